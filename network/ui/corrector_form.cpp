#include "corrector_form.h"

#include "common/core/files.h"
#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/read_only_box.h"
#include "common/ui/system_names.h"
#include "network/core/creator.h"
#include "network/core/network_file.h"
#include "network/core/owner_list.h"
#include "network/core/network_save.h"
#include "network/ui/editor_colours.h"
#include "network/ui/editor_menus.h"
#include "network/ui/help_form.h"
#include "network/ui/network_files.h"
#include "network/ui/network_picture.h"
#include "network/ui/palette_image.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace fs = std::filesystem;

namespace nuva::regimes {

using network::Connection;
using namespace network::colours;
using ui::dialogs;
using ui::fromBytes;

namespace {

const char* const kDesignCaption = "NUVA Program - NET CORRECTOR";

// The corrector fills its glyphs by NodeType.
const ui::GlyphFills& glyphFills() {
    static const ui::GlyphFills fills = [] {
        ui::GlyphFills f;
        for (int type : {1, 2, 5, 6}) f.fill[static_cast<std::size_t>(type)] = kRed;
        f.fill[3] = kAqua;
        f.fill[4] = kGreen;
        f.fill[7] = f.fill[8] = kPurple;
        return f;
    }();
    return fills;
}

// The palette: image name, NodeType set by its drop, top edge, word beside it.
struct PaletteRow {
    const char* name;
    int type;
    int top;
    const char* label;
};
constexpr PaletteRow kPalette[] = {
    {"Image1", 1, 0, "simple"},   {"Image3", 2, 40, "supply"}, {"Image4", 3, 80, "reservoire"},
    {"Image5", 4, 120, "user"},   {"Image9", 5, 160, "mouth"}, {"Image7", 6, 200, "control"},
    {"Image6", 7, 240, "losses"}, {"Image8", 8, 280, "timelag"},
};

}  // namespace

TShapesForm::TShapesForm(const fs::path& startupFolder, QWidget* parent) : QMainWindow(parent) {
    setObjectName("TShapesForm");
    // Like every command, the start says once which files it met under one name.
    ui::CaseTwinsNotice notice(this);
    startup_ = folders::readStartup(folders::Program::regimes, startupFolder, kDesignCaption);
    buildWindow();
    form2_ = new TForm2(this);
}

TShapesForm::~TShapesForm() = default;

void TShapesForm::buildWindow() {
    setWindowTitle(ui::systemText(startup_.caption));
    resize(999, 748);

    network::addEditorMenus(this);

    auto* central = new QWidget(this);
    setCentralWidget(central);

    scrollBox1_ = new QScrollArea(central);
    scrollBox1_->setObjectName("ScrollBox1");
    scrollBox1_->setGeometry(0, 0, 745, 601);
    image2_ = new network::NetworkPicture(canvas_, scrollBox1_);
    image2_->setObjectName("Image2");
    scrollBox1_->setWidget(image2_);
    image2_->handTo(this, &TShapesForm::FileList1EndDrag);

    auto readOnly = [](const char* name, const char* text, QWidget* parent, QRect at) {
        QLineEdit* edit = ui::readOnlyBox(parent, name, text);
        edit->setGeometry(at);
        return edit;
    };
    auto label = [](const char* text, QWidget* parent, QRect at) {
        auto* l = new QLabel(text, parent);
        l->setGeometry(at);
        return l;
    };
    label("Name  of  Node", central, QRect(8, 612, 200, 18));
    edit1_ = readOnly("Edit1", "name", central, QRect(8, 632, 361, 24));
    // A name shows what the save writes of it: its first characters, as many
    // as the file's name field holds.
    edit1_->setMaxLength(static_cast<int>(network::kNameFieldWidth));
    label("Owner", central, QRect(384, 612, 60, 18));
    edit2_ = readOnly("Edit2", "1", central, QRect(384, 632, 73, 24));

    auto* panel1 = new QFrame(central);
    panel1->setObjectName("Panel1");
    panel1->setFrameShape(QFrame::Panel);
    panel1->setFrameShadow(QFrame::Raised);
    panel1->setGeometry(472, 608, 273, 56);
    label("Type of Node                                      N   ", panel1, QRect(6, 4, 262, 18));
    edit3_ = readOnly("Edit3", "Type =", panel1, QRect(6, 26, 161, 24));
    edit4_ = readOnly("Edit4", " N", panel1, QRect(196, 26, 65, 24));

    for (const PaletteRow& row : kPalette) {
        auto* image = new network::PaletteImage(row.type, 33, 33, central);
        image->setObjectName(row.name);
        image->move(936, row.top);
        label(row.label, central, QRect(860, row.top + 8, 72, 18))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TShapesForm::repaintPicture() { image2_->update(); }

// ---------------------------------------------------------------------------
// Drawing

void TShapesForm::marker(const Connection& c) { canvas_.rectangleAround(c.midx, c.midy, 3); }

void TShapesForm::glyph(int nodeType, int x, int y) {
    ui::drawNodeGlyph(canvas_, glyphs_, nodeType, x, y, &glyphFills());
    if (nodeType == User || nodeType == Losses || nodeType == TimeLag)
        canvas_.setBrush(kAqua);
}

// Dot j (1 to 10) with the pen and brush as they stand; the two farthest
// from the node are white.
void TShapesForm::arrowDot(const network::FlowArrow& arrow, int j) {
    if (j >= 9) {
        canvas_.setPen(kWhite);
        canvas_.setBrush(kWhite);
    }
    const network::ArrowDot& d = arrow[static_cast<std::size_t>(j - 1)];
    canvas_.ellipseAround(d.x, d.y, d.r);
}

// Open's and the drop's pass: the markers, black arrows and black lines.
void TShapesForm::arrowPass() {
    for (int slot = 1; slot <= table_.count(); ++slot) {
        const Connection& c = table_[slot];
        canvas_.setBrush(kWhite);
        marker(c);
        canvas_.setBrush(kBlack);
        if (std::optional<network::FlowArrow> arrow = network::flowArrow(c))
            for (int j = 1; j <= network::kArrowDots; ++j) arrowDot(*arrow, j);
        canvas_.setPen(kBlack);
        canvas_.line(c.start.x, c.start.y, c.finish.x, c.finish.y);
    }
}

// Every move: the glyphs and blue lines over what is drawn, and the hover
// markers. The picture is not cleared, so the arrows of the last full
// redraw stay.
void TShapesForm::hoverRedraw(int x, int y) {
    const network::Selection selection = network::selectionAt(table_, x, y);
    auto hit = selection.hits.begin();
    for (int slot = 1; slot <= table_.count(); ++slot) {
        const Connection& c = table_[slot];
        canvas_.setBrush(kWhite);
        marker(c);
        glyph(c.start.type, c.start.x, c.start.y);
        canvas_.setPen(kBlue);
        canvas_.line(c.start.x, c.start.y, c.finish.x, c.finish.y);
        glyph(c.finish.type, c.finish.x, c.finish.y);
        canvas_.setBrush(kWhite);
        marker(c);
        if (hit == selection.hits.end() || hit->slot != slot) continue;
        // The part under the pointer: a red midpoint, or a yellow end.
        if (hit->part == network::Hover::Midpoint) {
            canvas_.setBrush(kRed);
            marker(c);
        } else {
            const network::NodeEnd& e = hit->part == network::Hover::Start ? c.start : c.finish;
            canvas_.setBrush(kYellow);
            canvas_.ellipseAround(e.x, e.y, 5);
        }
        ++hit;
    }
    const network::CorrectorSelection selected = network::correctorSelection(selection);
    selStart_ = selected.start;
    selFinish_ = selected.finish;
    selConn_ = selected.connection;
}

// Release: the whole picture again, each connection with its arrow; the
// dots take the fill the glyphs of the round before left in the brush.
void TShapesForm::releaseRedraw() {
    canvas_.clear(kWhite);
    for (int slot = 1; slot <= table_.count(); ++slot) {
        const Connection& c = table_[slot];
        const std::optional<network::FlowArrow> arrow = network::flowArrow(c);
        canvas_.setBrush(kBlack);
        for (int j = 1; j <= network::kArrowDots; ++j) {
            if (arrow) arrowDot(*arrow, j);
            canvas_.setBrush(kWhite);
            marker(c);
            canvas_.setPen(kBlue);
            glyph(c.start.type, c.start.x, c.start.y);
            canvas_.line(c.start.x, c.start.y, c.finish.x, c.finish.y);
            glyph(c.finish.type, c.finish.x, c.finish.y);
        }
    }
}

void TShapesForm::showPointerInfo() {
    const network::PointerInfo info = network::pointerInfo(table_, selStart_, selFinish_, selConn_ != network::kNoConnection);
    edit1_->setText(fromBytes(info.name));
    edit2_->setText(fromBytes(info.owner));
    edit3_->setText(fromBytes(info.type));
    edit4_->setText(fromBytes(info.number));
}

void TShapesForm::openNetwork(const fs::path& file) {
    network::ReadResult read = network::readNetworkFile(file, table_, network::Editor::Corrector);
    network::showReadMessages(this, read);
    opened_.read(file, read);
    // A file that gave nothing, or is refused, leaves the network shown as
    // it was, its changes still to be saved.
    if (read.tableKept) return;
    selStart_ = selFinish_ = 0;
    selConn_ = network::kNoConnection;
    dragged_.clear();
    canvas_.clear(kWhite);
    modified_ = false;
    for (int slot = 1; slot <= table_.count(); ++slot) {
        const Connection& c = table_[slot];
        canvas_.setBrush(kWhite);
        marker(c);
        glyph(c.start.type, c.start.x, c.start.y);
        glyph(c.finish.type, c.finish.x, c.finish.y);
    }
    arrowPass();
    locked_ = false;
    repaintPicture();
}

void TShapesForm::Load1Click() {
    ui::CaseTwinsNotice notice(this);
    // Unsaved changes are not dropped without asking; No keeps them, and so
    // does a cancelled file dialog.
    if (modified_ && dialogs().confirm(this, "Delete current image?") != ui::Answer::Yes) return;
    QString chosen =
        dialogs().openFile(this, "Open", ui::systemText(startup_.path), "Text files (*.out);;Any files (*.*)");
    if (!chosen.isEmpty()) openNetwork(network::openedFile(chosen));
    locked_ = false;
}

void TShapesForm::Image2MouseDown(Qt::MouseButton button, int x, int y) {
    if (locked_) return;
    modified_ = true;
    dragged_.clear();
    dragging_ = leftPress_ = false;
    if (button == Qt::LeftButton) {
        leftPress_ = dragging_ = true;
        picked_ = QPoint(-100, -100);
        if (std::optional<network::NodeEnd> end = network::snapEnd(table_, x, y)) picked_ = QPoint(end->x, end->y);
        previousPicked_ = picked_;
        canvas_.setBrush(kYellow);
        canvas_.rectangleAround(picked_.x(), picked_.y(), 5);
    } else if (button == Qt::RightButton) {
        network::reverseConnection(table_, selConn_);
    }
    // A right press marks again the ends at the last left press's point.
    if (picked_.x() >= 1 && picked_.y() >= 1) {
        modified_ = true;
        dragged_.markAt(table_, picked_.x(), picked_.y());
    }
    repaintPicture();
}

void TShapesForm::Image2MouseMove(int x, int y, bool shift) {
    if (locked_) return;
    setWindowTitle(QString("NET CORRECTOR (x=%1, y=%2)").arg(x).arg(y));
    if (dragging_) {
        previousPicked_ = picked_;
        picked_ = QPoint(x, y);
        for (int slot = 1; slot <= table_.count(); ++slot) {
            const Connection& c = table_[slot];
            // The rubber line runs from the end that stays: red to a dragged
            // start end, green to a dragged finish end.
            const network::DraggedEnds::Mark mark = dragged_.mark(slot);
            if (mark == network::DraggedEnds::None) continue;
            const network::NodeEnd* fixed = mark == network::DraggedEnds::Start ? &c.finish : &c.start;
            const QColor band = mark == network::DraggedEnds::Start ? kRed : kGreen;
            canvas_.setPen(kWhite);
            canvas_.line(fixed->x, fixed->y, previousPicked_.x(), previousPicked_.y());
            canvas_.setPen(band);
            canvas_.line(fixed->x, fixed->y, x, y);
        }
    } else if (shift) {
        canvas_.pixel(x, y, kRed);
    }
    hoverRedraw(x, y);
    showPointerInfo();
    repaintPicture();
}

void TShapesForm::Image2MouseUp(Qt::MouseButton, int, int) {
    if (locked_) return;
    if (leftPress_ && network::landingAllowed(table_, picked_.x(), picked_.y(), kPictureWidth, kPictureHeight))
        network::moveDraggedEnds(table_, dragged_, picked_.x(), picked_.y());
    releaseRedraw();
    modified_ = true;
    dragging_ = false;
    repaintPicture();
}

void TShapesForm::FileList1EndDrag(int nodeType, int x, int y) {
    std::optional<network::EndRef> end = network::dropTarget(table_, x, y);
    if (!end) return;
    const int ex = network::endOf(table_, *end).x, ey = network::endOf(table_, *end).y;
    canvas_.setPen(kWhite);
    canvas_.setBrush(kWhite);
    canvas_.ellipseAround(ex, ey, 15);
    canvas_.setPen(kBlue);
    canvas_.setBrush(kRed);
    canvas_.ellipseAround(ex, ey, 5);
    network::retypeNode(table_, ex, ey, nodeType);
    arrowPass();
    // A retyped node is a change to save like any other.
    modified_ = true;
    repaintPicture();
}

void TShapesForm::Saveas1Click() {
    ui::CaseTwinsNotice notice(this);
    // An empty network is refused as the creator refuses it, not dropped in silence.
    if (std::optional<std::string_view> refusal = network::saveRefusal(table_, true)) {
        dialogs().plain(this, *refusal);
        return;
    }
    QString chosen =
        dialogs().saveFile(this, "Save as", ui::systemText(startup_.path), "klav.out", "text file (*.out)");
    if (chosen.isEmpty()) return;
    const std::optional<fs::path> target = network::chosenSaveFile(this, chosen);
    if (!target) return;
    const fs::path& file = *target;
    if (!network::mayReplace(this, opened_, file)) return;
    // owner.lst as it is at this moment: the corrector keeps no owner names.
    network::SaveOutcome saved = network::saveNetwork(
        table_, {.file = file,
                 .editor = network::Editor::Corrector,
                 .owners = network::correctorOwnerNames(taskFile(startup_.prefix, "owner.lst")),
                 .ownerList = std::nullopt,
                 .checkNodeTypes = false});
    if (dialogs().writeError(this, saved.error)) return;
    opened_.saved(file);
    modified_ = false;
}

void TShapesForm::Exit1Click() {
    if (modified_) dialogs().information(this, QString("Did you save your changes?"));
    close();
}

void TShapesForm::closeEvent(QCloseEvent* event) {
    if (!(table_.count() > 0 && !modified_) &&
        dialogs().confirm(this, "Are you sure you want to close without saving the current image?") != ui::Answer::Yes) {
        event->ignore();
        return;
    }
    if (form2_) form2_->close();
    event->accept();
}

void TShapesForm::AboutClick() { dialogs().information(this, QString("NUVA Model - NETWORK CORRECTOR")); }

void TShapesForm::HELP2Click() {
    form2_->show();
    form2_->raise();
}

}  // namespace nuva::regimes
