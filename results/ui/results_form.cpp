/*
 * The results viewer's main window. buildWindow lays it out once from the profile: a HoverPicture
 * on the left, and on the right a panel of boxes, a four-column grid and a three-series chart. The
 * picture reports each hover to hover(), which draws markers, fills the panel and grid from the
 * source and then repaints. Load1Click reopens the source for the start-up prefix, resets
 * everything to the design texts and sizes the grid to the source's steps. It then lets the
 * profile draw the picture. The ResultsSource that the profile's makeSource built is the data both
 * paths read, and current_ keeps the last index hovered.
 */
#include "results_form.h"

#include "viewer_drawing.h"

#include "common/core/files.h"
#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/fixed_check.h"
#include "common/ui/help_menu.h"
#include "common/ui/read_only_box.h"
#include "common/ui/system_names.h"
#include "common/ui/three_series_chart.h"
#include "limits/core/energy_base.h"
#include "limits/core/limit_editor.h"
#include "limits/ui/hover_picture.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuva::results {

using ui::fromBytes;

namespace {

// The picture's full size, passed to HoverPicture ahead of the profile's scroll width and height,
// which are far smaller for both viewers.
constexpr int kPictureWidth = 1928;
constexpr int kPictureHeight = 2000;
// The grid's rows until an Open gives whole steps: row 0 for the Lo, Result and Up heads, plus one
// row per step.
constexpr int kDesignRows = kSteps + 1;
// Owner labels are cut to this many characters including the "k->" prefix, so "1->" leaves 15
// characters of the owner's name.
constexpr std::size_t kOwnerLabelLength = 18;
// Written into every start and finish box when a hover finds no item.
const QString kNotChoice = "not choice";

}  // namespace

// profile_ is a reference, so the profile must outlive the window; the global kHydviz and kPowviz
// do.
TShapesForm::TShapesForm(const ViewerProfile& profile, const std::filesystem::path& startupFolder, QWidget* parent)
    : QMainWindow(parent), profile_(profile), source_(profile.makeSource()) {
    setObjectName("TShapesForm");
    // Like every command, the start says once which files it met under one name.
    ui::CaseTwinsNotice notice(this);
    // This must run before buildWindow, because the owner labels read owner.lst under
    // startup_.prefix and the title uses startup_.caption.
    startup_ = folders::readStartup(profile_.window.program, startupFolder, profile_.window.designCaption);
    buildWindow();
    setWindowTitle(ui::systemText(startup_.caption));
    // Puts the window at the screen's left edge and keeps its vertical position.
    move(0, y());
}

TShapesForm::~TShapesForm() = default;

void TShapesForm::buildWindow() {
    auto* fileMenu = menuBar()->addMenu("&File");
    QAction* load = fileMenu->addAction("&Open...", this, &TShapesForm::Load1Click);
    load->setObjectName("Load1");
    ui::keepChecked(load);
    fileMenu->addAction("&Exit", this, &TShapesForm::Exit1Click)->setObjectName("Exit1");
    ui::addHelpMenu(this);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    const auto& w = profile_.window;
    scrollBox1_ = new limits::HoverPicture(kPictureWidth, kPictureHeight, w.scrollWidth, w.scrollHeight,
                                           w.hoverReach, central);
    // found is the hovered item's index, or negative when no midpoint lies within the profile's
    // hoverReach.
    scrollBox1_->onHover = [this](int x, int y, int found) { hover(x, y, found); };
    row->addWidget(scrollBox1_, 0, Qt::AlignTop);

    auto* panel = new QWidget(central);
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(2);
    // r is the grid row being filled. The label lambda captures it by reference, so every label
    // lands on the current row, and each section moves r on with ++r or r++.
    int r = 0;
    auto label = [&](std::string_view text, int col, int span = 1) {
        grid->addWidget(new QLabel(fromBytes(text), panel), r, col, 1, span);
    };
    label("External name of start node", 0, 4);
    ++r;
    edit1_ = ui::panelBox(panel, "Edit1");
    grid->addWidget(edit1_, r++, 0, 1, 4);
    label("Owner", 0);
    label("Type", 1);
    label(profile_.texts.internalName, 3);
    ++r;
    edit2_ = ui::panelBox(panel, "Edit2");
    edit3_ = ui::panelBox(panel, "Edit3");
    edit4_ = ui::panelBox(panel, "Edit4");
    edit5_ = ui::panelBox(panel, "Edit5");
    // Owner, Type, an unlabelled column 2 and the internal name; edit4 in column 2 shows the
    // panel's number.
    for (int k = 0; QLineEdit* e : {edit2_, edit3_, edit4_, edit5_}) grid->addWidget(e, r, k++);
    ++r;
    label("outside name of finish node", 0, 4);
    ++r;
    edit8_ = ui::panelBox(panel, "Edit8");
    grid->addWidget(edit8_, r++, 0, 1, 4);
    edit10_ = ui::panelBox(panel, "Edit10");
    edit11_ = ui::panelBox(panel, "Edit11");
    edit7_ = ui::panelBox(panel, "Edit7");
    edit9_ = ui::panelBox(panel, "Edit9");
    // The finish row mirrors the start row column by column, so edit10, edit11, edit7 and edit9
    // match edit2, edit3, edit4 and edit5.
    for (int k = 0; QLineEdit* e : {edit10_, edit11_, edit7_, edit9_}) grid->addWidget(e, r, k++);
    ++r;
    // Remembered so that the owner column can sit beside the step label and boxes in columns 2 and
    // 3.
    const int stepRow = r;
    label(profile_.texts.stepKind, 0);
    label("Quantity", 1);
    ++r;
    edit6_ = ui::panelBox(panel, "Edit6");
    edit19_ = ui::panelBox(panel, "Edit19");
    grid->addWidget(edit6_, r, 0);
    grid->addWidget(edit19_, r++, 1);

    if (w.ownerLabels) {
        // The owners' names as owner.lst gives them, read right after location.in.
        const limits::EnergyOwnerNames names = limits::readEnergyOwnerNames(taskFile(startup_.prefix, "owner.lst"));
        auto* owners = new QWidget(panel);
        auto* column = new QVBoxLayout(owners);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new QLabel(fromBytes(profile_.texts.ownerHead), owners));
        for (int k = 1; k <= limits::kEnergyOwners; ++k) {
            // names is 0-based and the labels are 1-based: k = 1 shows "1->" followed by names[0].
            // The object names run from Label7 upward.
            const std::string text = std::to_string(k) + "->" + names[static_cast<std::size_t>(k - 1)];
            auto* l = new QLabel(fromBytes(text.substr(0, kOwnerLabelLength)), owners);
            l->setObjectName(QString("Label%1").arg(k + 6));
            column->addWidget(l);
        }
        // The owner column spans three rows from stepRow. The ++r below gives it the third row, so
        // the grid does not overlap it.
        grid->addWidget(owners, stepRow, 2, 3, 2);
        ++r;
    }

    // Column 0 holds the step, and columns 1 to 3 hold Lo, Result and Up, the order that showRows
    // writes and reads back.
    stringGrid1_ = new QTableWidget(kDesignRows, 4, panel);
    stringGrid1_->setObjectName("StringGrid1");
    stringGrid1_->horizontalHeader()->hide();
    stringGrid1_->verticalHeader()->hide();
    stringGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 4; ++c) stringGrid1_->setColumnWidth(c, profile_.texts.gridWidths[static_cast<std::size_t>(c)]);
    stringGrid1_->verticalHeader()->setDefaultSectionSize(20);
    stringGrid1_->setMinimumHeight(200);
    grid->addWidget(stringGrid1_, r++, 0, 1, 4);

    ui::ChartStyle style;
    style.title = fromBytes(profile_.texts.chartTitle);
    style.series = {ui::SeriesStyle{"Up", QColor(255, 0, 0)}, ui::SeriesStyle{"Result", QColor(0, 128, 0)},
                    ui::SeriesStyle{"Lo", QColor(255, 255, 0)}};
    chart1_ = new ui::ThreeSeriesChart(style, panel);
    chart1_->setObjectName("Chart1");
    chart1_->setMinimumSize(380, 240);
    grid->addWidget(chart1_, r++, 0, 1, 4);
    // The stretch on the row below the chart keeps the panel packed at the top.
    grid->setRowStretch(r, 1);

    row->addWidget(panel, 1);
    setCentralWidget(central);
    showDesignTexts();
    resize(999, 748);
}

// Puts back the design-time placeholder texts. Every Open calls it, so nothing from the previous
// item stays in the boxes.
void TShapesForm::showDesignTexts() {
    edit1_->setText("External name of start node");
    edit8_->setText("External name of finish node");
    for (QLineEdit* e : {edit2_, edit10_}) e->setText("1");
    for (QLineEdit* e : {edit3_, edit11_}) e->setText("simple");
    for (QLineEdit* e : {edit4_, edit7_}) e->setText("N");
    for (QLineEdit* e : {edit5_, edit9_}) e->setText("name");
    edit6_->setText("  types");
    edit19_->setText("36");
}

// ---------------------------------------------------------------------------
// The picture.

// The picture switches tracking itself; the handlers let a caller act as the mouse.
void TShapesForm::Image2MouseDown(Qt::MouseButton button, int x, int y) {
    scrollBox1_->pointerPress(button, x, y);
}

void TShapesForm::Image2MouseMove(int x, int y) { scrollBox1_->pointerMove(x, y); }

// The caption changes on every hover, even when the source cannot be searched. trackingCaption
// must hold two %d, for x and then y.
void TShapesForm::hover(int x, int y, int found) {
    setWindowTitle(QString::asprintf(std::string(profile_.window.trackingCaption).c_str(), x, y));
    // An unsearchable source leaves the panel, grid and markers as they were.
    if (!source_->searchable()) return;
    if (found < 0) {
        showNotChoice();
        return;
    }
    // Markers are drawn on the canvas first and the picture is refreshed last, so one repaint
    // shows both the markers and the new item.
    drawMarkers(scrollBox1_->canvas(), source_->markers(found));
    showPanel(source_->panel(found));
    current_ = found;
    showRows(source_->rows(found));
    scrollBox1_->refresh();
}

void TShapesForm::showNotChoice() {
    // Only the ten boxes of the start and finish rows change; the step boxes, grid and chart keep
    // the last item's values.
    for (QLineEdit* e : {edit1_, edit2_, edit3_, edit4_, edit5_, edit8_, edit10_, edit11_, edit7_, edit9_})
        e->setText(kNotChoice);
}

// edit3 first gets "!" and the owner, and a non-empty kind word then replaces that. edit11 is
// written only when the finish kind word is non-empty, so otherwise it keeps its earlier text.
void TShapesForm::showPanel(const Panel& panel) {
    edit1_->setText(fromBytes(panel.first.externalName));
    edit3_->setText("!" + QString::number(panel.first.owner));
    if (!panel.first.kindWord.empty()) edit3_->setText(fromBytes(panel.first.kindWord));
    edit4_->setText(QString::number(panel.number));
    edit7_->setText(QString::number(panel.number));
    edit5_->setText(fromBytes(panel.first.code));
    edit8_->setText(fromBytes(panel.second.externalName));
    edit10_->setText("!" + QString::number(panel.second.owner));
    edit9_->setText(fromBytes(panel.second.code));
    if (!panel.second.kindWord.empty()) edit11_->setText(fromBytes(panel.second.kindWord));
    edit2_->setText("    " + QString::number(panel.first.owner));
}

// Takes the column before the row, the opposite of QTableWidget's order. Cells are created on
// first write, because clearContents leaves none.
void TShapesForm::setCell(int column, int row, const QString& text) {
    QTableWidgetItem* cell = stringGrid1_->item(row, column);
    if (!cell) stringGrid1_->setItem(row, column, cell = new QTableWidgetItem);
    cell->setText(text);
}

QString TShapesForm::cellText(int column, int row) const {
    const QTableWidgetItem* cell = stringGrid1_->item(row, column);
    return cell ? cell->text() : QString();
}

void TShapesForm::showRows(const std::vector<GridRow>& rows) {
    setCell(1, 0, "Lo");
    setCell(2, 0, "Result");
    setCell(3, 0, "Up");
    // Rows beyond the grid are dropped. For example, 36 rows in a 37-row grid all show, and a
    // 1-row grid shows only the heads.
    const int shown = std::min(static_cast<int>(rows.size()), stringGrid1_->rowCount() - 1);
    // A value the files do not give shows no number.
    auto number = [](const std::optional<long long>& v) { return v ? QString::number(*v) : QString(); };
    for (int t = 1; t <= shown; ++t) {
        const GridRow& g = rows[static_cast<std::size_t>(t - 1)];
        setCell(0, t, fromBytes(stepCellText(t)));
        setCell(1, t, number(g.lower));
        setCell(2, t, number(g.result));
        setCell(3, t, number(g.upper));
    }
    // The chart reads the grid back: x the step of column 0, y the columns
    // of "Lo" (Series3), "Result" (Series2) and "Up" (Series1); a cell with
    // no number gives no point.
    std::array<std::vector<double>, 3> series;
    // k = 0 reads column 3 (Up), k = 1 column 2 (Result) and k = 2 column 1 (Lo), matching the
    // order of style.series.
    for (int t = 1; t <= shown; ++t)
        for (int k = 0; k < 3; ++k) {
            bool isNumber = false;
            const double y = cellText(3 - k, t).toDouble(&isNumber);
            series[static_cast<std::size_t>(k)].push_back(isNumber ? y : kNoValue);
        }
    chart1_->setAll(series);
}

// At least one row stays, because row 0 holds the heads that showRows writes.
void TShapesForm::setGridRows(int rows) {
    stringGrid1_->clearContents();
    stringGrid1_->setRowCount(std::max(rows, 1));
}

// ---------------------------------------------------------------------------
// Open.

void TShapesForm::Load1Click() {
    // Two files under one name are said once, after the reading's own messages.
    ui::CaseTwinsNotice notice(this);
    // OpenDialog1 in the working folder with the base's name chosen; the answer is not used.
    const std::filesystem::path chosen = taskFile(startup_.prefix, profile_.window.openDialogFile);
    // The dialog's answer is discarded; the source always opens at startup_.prefix.
    ui::dialogs().openFile(this, "open the LIMITALL", ui::pathText(chosen), "(*.in)");
    const OpenOutcome outcome = source_->open(startup_.prefix);
    // Nothing of an earlier Open stays on show.
    current_ = -1;
    scrollBox1_->canvas().clear();
    showDesignTexts();
    chart1_->clearAll();
    // With whole steps the grid gets one row per step plus the head row, so 24 steps give 25 rows;
    // otherwise it goes back to kDesignRows.
    setGridRows(outcome.stepsWhole ? source_->steps() + 1 : kDesignRows);
    // The midpoints must be set before tracking can be switched on below, since hover indices
    // refer to them.
    scrollBox1_->setMidpoints(source_->hoverMidpoints());

    for (std::string_view message : outcome.messages) ui::dialogs().information(this, message);
    // The profile draws even when the Open found too little; drawWaterPicture then draws nothing.
    profile_.draw(scrollBox1_->canvas(), *source_, outcome.enough);
    if (!outcome.enough) {
        scrollBox1_->setTracking(true);
        move(1, y());
    } else {
        // An empty kind word for the unit code leaves Edit6 with its design text.
        const std::string_view kind = limits::stepKindWord(source_->unitCode());
        if (!kind.empty()) edit6_->setText(fromBytes(kind));
        edit19_->setText(QString::number(source_->steps()));
        // Without trackAfterOpen, tracking waits for a left click on the picture.
        if (profile_.window.trackAfterOpen) scrollBox1_->setTracking(true);
    }
    scrollBox1_->refresh();
}

void TShapesForm::Exit1Click() { close(); }

void TShapesForm::closeEvent(QCloseEvent* event) {
    // The help window is closed with the main one.
    if (form2_) form2_->close();
    event->accept();
}

void TShapesForm::AboutClick() {
    ui::dialogs().message(this, windowTitle(), fromBytes(profile_.window.about), ui::Icon::Information,
                          ui::Buttons::Ok);
}

void TShapesForm::HELP2Click() { ui::showHelpWindow(form2_, this); }

// ---------------------------------------------------------------------------

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TForm2");
    setWindowTitle("HELP");
    // Without auto-fill, the palette's grey window colour would not be painted.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("How to view model results.", this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    layout->addWidget(heading);
    // hydviz follows the mouse only after a left click on the picture, and a
    // right click freezes either viewer until the next left click.
    for (const char* line : {"Load the results file with File, Open.", "The network is displayed.",
                             "Click the picture with the left mouse button to start tracking the mouse.",
                             "Place the mouse on a node to see the results."})
        layout->addWidget(new QLabel(line, this));
    // Keeps the help lines at the top when the window grows.
    layout->addStretch(1);
}

}  // namespace nuva::results
