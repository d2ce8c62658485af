/*
 * The network creator's main window. The constructor reads the start-up settings and the owner
 * names, then builds a scrolled picture, a side panel (name and owner fields, type and owner radio
 * groups, owner list, command buttons) and a palette of draggable node images. drawMode_ switches
 * the mouse between two roles. In draw mode a left press begins a stroke in table_, moves drag a
 * green band and refresh the hover selection, and the release either adds a connection or cancels
 * the stroke. A right press leaves draw mode, which freezes the selection for the Update, Delete
 * and Insert buttons; those buttons and Return go back to drawing. All drawing goes into canvas_,
 * which the picture shows after repaintPicture. modified_ gates the discard questions, and drawn_
 * is handed to saveRefusal.
 */
#include "shapes_form.h"

#include "common/core/files.h"
#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/help_menu.h"
#include "common/ui/read_only_box.h"
#include "common/ui/system_names.h"
#include "network/core/creator.h"
#include "network/core/network_save.h"
#include "network/core/owner_list.h"
#include "network/ui/editor_colours.h"
#include "network/ui/editor_menus.h"
#include "network/ui/help_form.h"
#include "network/ui/owners_form.h"
#include "network/ui/network_files.h"
#include "network/ui/network_picture.h"
#include "network/ui/palette_image.h"
#include "network/ui/stored_text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace nuva::netmaker {

using network::Connection;
using network::Hover;
using network::NetworkPicture;
using network::PaletteImage;
using namespace network::colours;
using ui::dialogs;
using ui::fromBytes;

namespace {

// readStartup is given this caption together with the start-up folder, and the window title is
// then taken from the startup_.caption it returns.
const char* const kDesignCaption = "NUVA Program - NETWORK CREATOR";

}  // namespace

// ---------------------------------------------------------------------------

TShapesForm::TShapesForm(const fs::path& startupFolder, QWidget* parent) : QMainWindow(parent) {
    setObjectName("TShapesForm");
    // FormCreate; the rest of the starting state is in the member initializers.
    // Like every command, the start says once which files it met under one name.
    ui::CaseTwinsNotice notice(this);
    // This must run first, because startup_.prefix locates owner.lst and startup_.caption titles
    // the window.
    startup_ = folders::readStartup(folders::Program::netmaker, startupFolder, kDesignCaption);
    // backupFolder_ starts at the start-up folder and later follows the folder of each file opened
    // or saved.
    backupFolder_ = startupFolder;
    owners_ = network::creatorOwnerNames(taskFile(startup_.prefix, "owner.lst"));
    // buildWindow creates listBox1_, which refillOwnerList fills, so these two calls must stay in
    // this order.
    buildWindow(startup_.caption);
    refillOwnerList();
    // The help window is made once and stays hidden until HELP2Click shows it.
    form2_ = new TForm2(this);
    // form1_ is made here already; Button3Click makes it again only if it is null.
    form1_ = new TForm1(*this, this);
}

TShapesForm::~TShapesForm() = default;

void TShapesForm::buildWindow(const std::string& caption) {
    setWindowTitle(ui::systemText(caption));
    resize(1060, 760);

    // Passing New1Click gives the File menu a New item ahead of Open.
    network::addEditorMenus(this, &TShapesForm::New1Click);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);

    scrollBox1_ = new QScrollArea(central);
    scrollBox1_->setObjectName("ScrollBox1");
    image2_ = new NetworkPicture(canvas_, scrollBox1_);
    image2_->setObjectName("Image2");
    scrollBox1_->setWidget(image2_);
    scrollBox1_->setMinimumSize(400, 300);
    row->addWidget(scrollBox1_, 1);
    // From here on, presses, moves and releases reach Image2MouseDown/Move/Up, and palette drops
    // reach imageDragDrop.
    image2_->handTo(this, &TShapesForm::imageDragDrop);

    auto* panel = new QWidget(central);
    auto* grid = new QGridLayout(panel);
    int r = 0;
    grid->addWidget(new QLabel("Input the name of node", panel), r++, 0, 1, 2);
    edit1_ = new QLineEdit("name", panel);
    edit1_->setObjectName("Edit1");
    network::limitToKeptName(edit1_);
    grid->addWidget(edit1_, r++, 0, 1, 2);
    grid->addWidget(new QLabel("    owner", panel), r++, 0, 1, 2);
    edit2_ = ui::readOnlyBox(panel, "Edit2", "1");
    grid->addWidget(edit2_, r++, 0, 1, 2);

    // Button ids run from 0 in item order, so an id is the node type or owner number minus one.
    auto makeGroup = [panel](const char* name, const char* title, const QStringList& items, QButtonGroup*& group) {
        auto* box = new QGroupBox(title, panel);
        box->setObjectName(name);
        auto* layout = new QVBoxLayout(box);
        layout->setSpacing(0);
        group = new QButtonGroup(box);
        int id = 0;
        for (const QString& item : items) {
            auto* button = new QRadioButton(item, box);
            group->addButton(button, id++);
            layout->addWidget(button);
        }
        // The first item starts checked, so checkedId begins at 0 and not -1.
        group->button(0)->setChecked(true);
        return box;
    };
    // Ids 0–7 stand for node types 1–8; showSelection subtracts one and Button1Click adds one.
    radioGroup2Box_ = makeGroup("RadioGroup2", "       types  of  nodes       ",
                                {"simple", "supply", "reservoir", "user", "mouth", "control", "losses", "timelag"},
                                radioGroup2_);
    radioGroup1Box_ =
        makeGroup("RadioGroup1", "Owner", {"Owner 1", "Owner 2", "Owner 3", "Owner 4 ", "Owner 5"}, radioGroup1_);
    grid->addWidget(radioGroup2Box_, r, 0);
    grid->addWidget(radioGroup1Box_, r++, 1, Qt::AlignTop);

    listBox1_ = new QListWidget(panel);
    listBox1_->setObjectName("ListBox1");
    listBox1_->setMaximumHeight(95);
    grid->addWidget(listBox1_, r++, 0, 1, 2);

    auto makeButton = [panel](const char* name, const char* text) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        return b;
    };
    button1_ = makeButton("Button1", "Update");
    bitBtn1_ = makeButton("BitBtn1", "Return");
    delete_ = makeButton("DELETE", "DELETE");
    button4_ = makeButton("Button4", "INSERT");
    button2_ = makeButton("Button2", "CHEKING");
    button3_ = makeButton("Button3", "change");
    // INSERT starts hidden; Image2MouseMove swaps it with DELETE when the selection offers a
    // split.
    button4_->hide();
    grid->addWidget(button1_, r, 0);
    grid->addWidget(bitBtn1_, r++, 1);
    grid->addWidget(delete_, r, 0);
    grid->addWidget(button4_, r++, 1);
    grid->addWidget(button2_, r, 0);
    grid->addWidget(button3_, r++, 1);
    grid->setRowStretch(r, 1);
    connect(button1_, &QPushButton::clicked, this, &TShapesForm::Button1Click);
    connect(bitBtn1_, &QPushButton::clicked, this, &TShapesForm::BitBtn1Click);
    connect(delete_, &QPushButton::clicked, this, &TShapesForm::DELETEClick);
    connect(button4_, &QPushButton::clicked, this, &TShapesForm::Button4Click);
    connect(button2_, &QPushButton::clicked, this, &TShapesForm::Button2Click);
    connect(button3_, &QPushButton::clicked, this, &TShapesForm::Button3Click);

    // The palette: drag an image onto a node to give the node its type.
    auto* palette = new QWidget(central);
    auto* paletteColumn = new QVBoxLayout(palette);
    paletteColumn->setSpacing(7);
    const struct {
        const char* name;
        int type, height;
    } images[] = {{"Image3", 1, 33}, {"Image1", 2, 33}, {"Image9", 3, 33}, {"Image5", 4, 33},
                  {"Image6", 5, 25}, {"Image4", 6, 25}, {"Image7", 7, 33}, {"Image8", 8, 33}};
    for (const auto& i : images) {
        auto* image = new PaletteImage(i.type, 33, i.height, palette);
        image->setObjectName(i.name);
        image->setToolTip(radioGroup2_->button(i.type - 1)->text());
        paletteColumn->addWidget(image);
    }
    paletteColumn->addStretch(1);

    row->addWidget(panel, 0);
    row->addWidget(palette, 0);
    setCentralWidget(central);
}

void TShapesForm::setOwnerName(int index, const std::string& name) {
    // A renamed owner is a change to save: owner.lst and the network file's header.
    if (network::renameOwner(owners_, index, name)) {
        modified_ = true;
        drawn_ = true;
    }
}

void TShapesForm::refillOwnerList() {
    listBox1_->clear();
    for (std::size_t k = 0; k < owners_.size(); ++k) {
        // The item is cut to 20 bytes. "owner1 -> " takes 10 of them, which leaves 10 for the
        // name.
        std::string item = "owner" + std::to_string(k + 1) + " -> " + owners_[k];
        listBox1_->addItem(fromBytes(item.substr(0, 20)));
    }
}

void TShapesForm::setDrawMode(bool drawMode) { drawMode_ = drawMode; }

void TShapesForm::clearSelection() {
    // Zero and kNoConnection are the "nothing selected" values that the selection code starts
    // from.
    selStart_ = selFinish_ = 0;
    selConn_ = network::kNoConnection;
}

void TShapesForm::repaintPicture() { image2_->update(); }

// Fills the picture white; the brush stays as it was.
void TShapesForm::clearPicture() { canvas_.clear(kWhite); }

// When no button is checked, checkedId returns -1.
int TShapesForm::itemIndex(QButtonGroup* group) const { return group->checkedId(); }

// An index with no button (for example a type of 0, which gives index -1) leaves the group with
// nothing checked.
void TShapesForm::setItemIndex(QButtonGroup* group, int index) {
    if (QAbstractButton* b = group->button(index)) {
        b->setChecked(true);
        return;
    }
    // No item: uncheck the one that is checked.
    group->setExclusive(false);
    if (QAbstractButton* checked = group->checkedButton()) checked->setChecked(false);
    group->setExclusive(true);
}

// ---------------------------------------------------------------------------
// The mouse on the picture

// Paints the band of a cancelled stroke and its start marker white again.
void TShapesForm::eraseBand() {
    // The pen and brush are left white afterwards; every later drawing step sets its own colours
    // first.
    canvas_.setPen(kWhite);
    canvas_.line(bandOrigin_.x(), bandOrigin_.y(), bandEnd_.x(), bandEnd_.y());
    canvas_.setBrush(kWhite);
    canvas_.ellipseAround(bandOrigin_.x(), bandOrigin_.y(), 5);
}

void TShapesForm::Image2MouseDown(Qt::MouseButton button, int x, int y) {
    // A press while a stroke is still pending (a right press with the left
    // button down) ends that stroke first, so no slot keeps an unset finish.
    if (pressPending_) {
        // The band is erased and the stroke cancelled in table_ before any new stroke can begin.
        eraseBand();
        network::cancelStroke(table_);
        bandActive_ = false;
    }
    pressPending_ = false;
    // Only a left press in draw mode starts a stroke. beginStroke may move the start, so the band
    // begins at the returned point rather than at the pointer.
    if (button == Qt::LeftButton && drawMode_) {
        pressPending_ = true;
        everPressed_ = true;
        drawn_ = true;
        network::StrokeStart stroke = network::beginStroke(table_, x, y);
        if (stroke.message) dialogs().information(this, *stroke.message);
        strokeStart_ = stroke.start;
        bandActive_ = true;
        bandOrigin_ = bandEnd_ = QPoint(strokeStart_.x, strokeStart_.y);
    }
    // A right press leaves draw mode. Image2MouseMove then returns at once, so the selection found
    // before this press stays fixed for the panel buttons.
    if (button == Qt::RightButton) setDrawMode(false);
    // Any press counts as a change, even one that draws nothing.
    modified_ = true;
    drawn_ = true;
    repaintPicture();
}

void TShapesForm::Image2MouseMove(int x, int y, bool shift) {
    // Outside draw mode, moves change neither the picture nor the selection.
    if (!drawMode_) return;
    setWindowTitle(QString("NUVA Program - NETWORK CREATOR (x=%1, y=%2)").arg(x).arg(y));
    if (bandActive_) {
        // The new band is drawn green and the previous one painted white, and bandEnd_ keeps the
        // end for the next move and for eraseBand.
        canvas_.setPen(kGreen);
        canvas_.line(bandOrigin_.x(), bandOrigin_.y(), x, y);
        canvas_.setPen(kWhite);
        canvas_.line(bandOrigin_.x(), bandOrigin_.y(), bandEnd_.x(), bandEnd_.y());
        bandEnd_ = QPoint(x, y);
    }
    // Before the first press, holding Shift while moving leaves red dots.
    if (!everPressed_ && shift) canvas_.pixel(x, y, kRed);
    const network::Selection selection = network::selectionAt(table_, x, y);
    selStart_ = selection.start;
    selFinish_ = selection.finish;
    selPoint_ = QPoint(x, y);
    // selConn_ and the INSERT/DELETE swap change only on a non-empty selection, so the last
    // connection found stays chosen after the pointer leaves it.
    if (!selection.empty()) {
        selConn_ = selection.connection;
        button4_->setVisible(selection.offersSplit());
        delete_->setVisible(!selection.offersSplit());
    }
    // fullRedraw paints the hover marks, and showSelection then fills the fields from the
    // selStart_ and selFinish_ set above.
    fullRedraw(selection);
    showSelection();
    repaintPicture();
}

void TShapesForm::fullRedraw(const network::Selection& selection) {
    ui::Canvas& cv = canvas_;
    // A single iterator walks the hits alongside the slots, so the hits must come in rising slot
    // order. For hits on slots 2 and 5, slots 1, 3 and 4 get no mark.
    auto hit = selection.hits.begin();
    for (int slot = 1; slot <= table_.count(); ++slot) {
        const Connection& c = table_[slot];
        const int x1 = c.start.x, y1 = c.start.y, x2 = c.finish.x, y2 = c.finish.y;
        cv.setPen(kWhite);
        cv.setBrush(kWhite);
        // A white 9-pixel square clears the old glyph and any red or yellow mark at each end
        // before the glyph is drawn again.
        cv.rectangleAround(x1, y1, 9);
        cv.setBrush(kBlue);
        cv.ellipseAround(c.midx, c.midy, 3);
        ui::drawNodeGlyph(cv, glyphs_, c.start.type, x1, y1);
        // While a band is being dragged, the connection lines are not redrawn.
        if (!bandActive_) {
            cv.setPen(kBlue);
            cv.line(x1, y1, x2, y2);
        }
        cv.setPen(kWhite);
        cv.setBrush(kWhite);
        cv.rectangleAround(x2, y2, 9);
        cv.setPen(kGreen);
        cv.setBrush(kBlue);
        ui::drawNodeGlyph(cv, glyphs_, c.finish.type, x2, y2);
        if (hit == selection.hits.end() || hit->slot != slot) continue;
        // The part under the pointer: a yellow midpoint, or a red end.
        if (hit->part == Hover::Midpoint) {
            cv.setBrush(kYellow);
            cv.ellipseAround(c.midx, c.midy, 3);
        } else {
            const network::NodeEnd& e = hit->part == Hover::Start ? c.start : c.finish;
            cv.setBrush(kRed);
            cv.ellipseAround(e.x, e.y, 5);
        }
        ++hit;
    }
}

// The information controls show the end under the pointer (a finish end wins).
void TShapesForm::showSelection() {
    // These are the defaults when no end is under the pointer: "empty" as the name and the
    // connection count as the owner.
    edit1_->setText("empty");
    edit2_->setText(QString::number(table_.count()));
    const bool start = validSlot(selStart_), finish = validSlot(selFinish_);
    if (start) {
        const network::NodeEnd& e = table_[selStart_].start;
        setItemIndex(radioGroup2_, e.type - 1);
        setItemIndex(radioGroup1_, e.owner - 1);
    }
    // The finish end is applied after the start end, so when both are selected the radio groups
    // show the finish end.
    if (finish) {
        const network::NodeEnd& e = table_[selFinish_].finish;
        setItemIndex(radioGroup2_, e.type - 1);
        setItemIndex(radioGroup1_, e.owner - 1);
    }
    // A negative selStart_ stands for the midpoint of connection -selStart_; that midpoint becomes
    // the point where INSERT splits.
    if (selStart_ < 0 && validSlot(-selStart_)) splitPoint_ = QPoint(table_[-selStart_].midx, table_[-selStart_].midy);
    // selPoint_ moves to the end whose name is shown, and DELETEClick later deletes the node at
    // that point.
    if (std::optional<network::EndRef> shown = network::selectedEnd(table_, selStart_, selFinish_)) {
        const network::NodeEnd& e = network::endOf(table_, *shown);
        selPoint_ = QPoint(e.x, e.y);
        edit1_->setText(fromBytes(e.name));
        edit2_->setText(" " + QString::number(e.owner));
    }
}

void TShapesForm::Image2MouseUp(Qt::MouseButton, int x, int y) {
    if (pressPending_) {
        // From 50 pixels on the stroke makes a connection; a shorter one is cancelled.
        if (std::optional<network::NodeEnd> finish = network::finishStroke(table_, strokeStart_, x, y)) {
            canvas_.setPen(kWhite);
            canvas_.line(strokeStart_.x, strokeStart_.y, bandEnd_.x(), bandEnd_.y());
            canvas_.setBrush(kBlack);
            canvas_.ellipseAround(finish->x, finish->y, 5);
            canvas_.setPen(kRed);
            canvas_.line(strokeStart_.x, strokeStart_.y, finish->x, finish->y);
            bandEnd_ = bandOrigin_;
        } else {
            eraseBand();
        }
        pressPending_ = false;
    }
    // The band is switched off even when no stroke was pending.
    bandActive_ = false;
    modified_ = true;
    drawn_ = true;
    repaintPicture();
}

void TShapesForm::imageDragDrop(int nodeType, int x, int y) {
    // Both selections are reset first, so after the drop only the end that was hit, if any, is
    // selected.
    selStart_ = -100;
    selFinish_ = -100;
    std::optional<network::EndRef> end = network::dropTarget(table_, x, y);
    if (!end) return;
    const network::NodeEnd& e = network::endOf(table_, *end);
    const int ex = e.x, ey = e.y;
    canvas_.setBrush(kRed);
    canvas_.ellipseAround(ex, ey, 5);
    (end->start ? selStart_ : selFinish_) = end->slot;
    network::retypeNode(table_, ex, ey, nodeType);
    modified_ = true;
    drawn_ = true;
    repaintPicture();
}

// ---------------------------------------------------------------------------
// Commands

void TShapesForm::quickRedraw(bool withMidpoints) {
    // Each connection gets a green start dot, an optional midpoint square, a line in the current
    // pen and a red finish dot.
    for (int slot = 1; slot <= table_.count(); ++slot) {
        const Connection& c = table_[slot];
        canvas_.setBrush(kGreen);
        canvas_.ellipseAround(c.start.x, c.start.y, 5);
        if (withMidpoints) canvas_.rectangleAround(c.midx, c.midy, 3);
        canvas_.line(c.start.x, c.start.y, c.finish.x, c.finish.y);
        canvas_.setBrush(kRed);
        canvas_.ellipseAround(c.finish.x, c.finish.y, 5);
    }
}

void TShapesForm::Load1Click() {
    ui::CaseTwinsNotice notice(this);
    const QString folder = ui::systemText(startup_.path);
    // Unsaved changes are dropped only after a Yes.
    if (modified_ && dialogs().confirm(this, "Delete current image?") != ui::Answer::Yes) return;
    QString chosen = dialogs().openFile(this, "Open", folder, "Text files (*.out)");
    if (chosen.isEmpty()) return;
    // The file every program takes for the chosen name, whatever its letter case.
    const fs::path file = network::openedFile(chosen);
    // Later backups go beside the file that was opened.
    backupFolder_ = file.parent_path();
    network::ReadResult read = network::readNetworkFile(file, table_, network::Editor::Creator);
    network::showReadMessages(this, read);
    opened_.read(file, read);
    // A file that gave nothing leaves the network shown as it was, its
    // changes still to be saved.
    if (read.tableKept) return;
    // The old selection and picture are cleared before the new table is drawn.
    clearSelection();
    clearPicture();
    modified_ = false;
    quickRedraw(true);
    repaintPicture();
}

void TShapesForm::Button1Click() {
    setDrawMode(true);
    // Update always returns to draw mode, even when no node is selected.
    std::optional<network::EndRef> selected = network::selectedEnd(table_, selStart_, selFinish_);
    if (!selected) return;  // no node under the pointer: nothing to update
    const network::NodeEnd& e = network::endOf(table_, *selected);
    QStringList lost;
    // Radio indices become stored values by adding one; for example, "user" at index 3 gives type
    // 4.
    network::updateNode(table_, e.x, e.y, network::takeNameText(edit1_, lost), itemIndex(radioGroup2_) + 1,
                        itemIndex(radioGroup1_) + 1);
    modified_ = true;
    drawn_ = true;
    network::reportLostLetters(this, lost);
}

void TShapesForm::BitBtn1Click() { setDrawMode(true); }

void TShapesForm::DELETEClick() {
    // Deletion happens only outside draw mode, that is, after a right press froze selPoint_ on a
    // node.
    if (!drawMode_ && table_.count() > 0) {
        const int kept = network::deleteNode(table_, selPoint_.x(), selPoint_.y());
        setDrawMode(true);
        clearSelection();
        clearPicture();
        // The picture is redrawn only when connections remain.
        if (kept > 0) {
            modified_ = false;
            quickRedraw(false);
        }
        repaintPicture();
    }
    modified_ = true;
    drawn_ = true;
}

void TShapesForm::Button4Click() {
    if (!validSlot(selConn_)) return;
    // A refusal is shown to the user, and the connection stays selected and unchanged.
    if (std::optional<std::string_view> refusal =
            network::splitRefusal(table_, selConn_, splitPoint_.x(), splitPoint_.y())) {
        dialogs().information(this, *refusal);
        return;
    }
    setDrawMode(true);
    // Draw mode resumes before the split; the connection is deselected afterwards and INSERT gives
    // way to DELETE again.
    network::splitConnection(table_, selConn_, splitPoint_.x(), splitPoint_.y());
    selConn_ = network::kNoConnection;
    button4_->hide();
    delete_->show();
    modified_ = true;
    drawn_ = true;
}

void TShapesForm::Button2Click() {
    // Red rings of radius 9 are drawn first, so the yellow 5-pixel end dots drawn afterwards leave
    // a red border around each mismatched end.
    clearPicture();
    const std::vector<network::EndRef> marked = network::mismatchedEnds(table_);
    canvas_.setBrush(kRed);
    for (const network::EndRef& m : marked) {
        const network::NodeEnd& e = network::endOf(table_, m);
        canvas_.ellipseAround(e.x, e.y, 9);
    }
    for (int slot = 1; slot <= table_.count(); ++slot) {
        const Connection& c = table_[slot];
        canvas_.setBrush(kYellow);
        canvas_.ellipseAround(c.start.x, c.start.y, 5);
        canvas_.ellipseAround(c.finish.x, c.finish.y, 5);
        canvas_.setBrush(kBlue);
        canvas_.line(c.start.x, c.start.y, c.finish.x, c.finish.y);
    }
    repaintPicture();
}

void TShapesForm::Button3Click() {
    // The window is made again if it is missing, and it always shows the current owner names.
    if (!form1_) form1_ = new TForm1(*this, this);
    form1_->showNames(owners_);
    form1_->show();
    form1_->raise();
}

void TShapesForm::New1Click() {
    // drawn_ is set even when the user then declines to discard the picture.
    drawn_ = true;
    if (modified_ && dialogs().confirm(this, "Are you sure you want to delete the current image?") != ui::Answer::Yes) return;
    clearPicture();
    modified_ = false;
    // The table, the stroke and the band are all reset, so no half-drawn stroke carries over into
    // the new network.
    network::clearForNew(table_);
    pressPending_ = false;
    bandActive_ = false;
    bandOrigin_ = bandEnd_ = QPoint(-100, -100);
    clearSelection();
    repaintPicture();
}

void TShapesForm::Exit1Click() {
    // Exit only reminds the user; the actual discard question comes from closeEvent.
    if (modified_) dialogs().information(this, QString("Did you forget to save your changes?"));
    close();
}

void TShapesForm::closeEvent(QCloseEvent* event) {
    // The window closes only after a Yes, and it then closes the owner and help windows as well.
    if (modified_ && dialogs().confirm(this, "Delete current image?") != ui::Answer::Yes) {
        event->ignore();
        return;
    }
    if (form1_) form1_->close();
    if (form2_) form2_->close();
    event->accept();
}

void TShapesForm::AboutClick() { dialogs().information(this, QString("\"NUVA Program - NETWORK CREATOR")); }

void TShapesForm::HELP2Click() { ui::showHelpWindow(form2_, this); }

void TShapesForm::Saveas1Click() {
    ui::CaseTwinsNotice notice(this);
    // After a refusal both flags are cleared, so leaving the program does not ask again.
    if (std::optional<std::string_view> refusal = network::saveRefusal(table_, drawn_)) {
        dialogs().plain(this, *refusal);
        modified_ = false;
        drawn_ = false;
        return;
    }
    QString chosen =
        dialogs().saveFile(this, "Save as", ui::systemText(startup_.path), "klav.out", "text file (*.out)");
    // A cancelled dialog leaves both flags set.
    if (chosen.isEmpty()) return;  // the network stays marked as changed
    const std::optional<fs::path> target = network::chosenSaveFile(this, chosen);
    if (!target) return;
    const fs::path& file = *target;
    if (!network::mayReplace(this, opened_, file)) return;
    backupFolder_ = file.parent_path();
    // The status files lie beside the file being saved, where the backups go;
    // read before klav.bak and new1.inf are written there.
    const bool allowed = network::backupsAllowed(backupFolder_);

    // The old file is backed up before anything is written; replaced tells whether a file was
    // there to replace.
    network::ReplacedFile replaced = network::backUpReplacedFile(file);
    if (dialogs().writeError(this, replaced.error)) return;
    if (replaced.replaced) {
        // Only Yes asks for backups; No and Cancel both leave them out.
        ui::Answer answer = dialogs().message(this, "Warning", fromBytes(network::kBackupQuestion), ui::Icon::Warning,
                                              ui::Buttons::YesNoCancel);
        network::BackupAnswer backups = network::answerBackupQuestion(backupFolder_, allowed, answer == ui::Answer::Yes);
        if (backups.refusal) dialogs().information(this, *backups.refusal);
        if (dialogs().writeError(this, backups.error)) return;
    }
    network::SaveOutcome saved = network::saveNetwork(table_, {.file = file,
                                                               .editor = network::Editor::Creator,
                                                               .owners = owners_,
                                                               .ownerList = taskFile(startup_.prefix, "owner.lst"),
                                                               .checkNodeTypes = true});
    // A failed node-type check stops the save and leaves both flags unchanged.
    if (saved.check) {
        dialogs().plain(this, *saved.check);
        return;
    }
    if (dialogs().writeError(this, saved.error)) return;
    // opened_ records the save, and mayReplace consults it before later saves.
    opened_.saved(file);
    modified_ = false;
    drawn_ = false;
}

}  // namespace nuva::netmaker
