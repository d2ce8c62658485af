/*
 * The main constraint-editor window and its help window. The constructor reads the start-up
 * settings, lays out the widgets and leaves no item current. A hover on the picture, or Open,
 * picks the current item through makeCurrent. That choice switches the value boxes and the IN USE
 * boxes on or off, and the panel, strips and chart are then filled from data_. Every handler that
 * changes data calls valueBoxes_->endEditing() first, so a half-typed value is stored before
 * anything else is read. saved_.take(data_) runs after each Open and successful Save, and
 * saved_.unsaved(data_) is what Open and closing consult before edits could be lost.
 */
#include "editor_form.h"

#include "hover_picture.h"
#include "limit_drawing.h"
#include "value_boxes.h"

#include "common/core/pascal_text.h"
#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/fixed_check.h"
#include "common/ui/help_menu.h"
#include "common/ui/read_only_box.h"
#include "common/ui/system_names.h"
#include "common/ui/three_series_chart.h"
#include "common/ui/up_down.h"
#include "network/ui/network_picture.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace nuva::limits::editor {

using ui::fromBytes;

namespace {

constexpr int kHoverReach = 15;
// Inner marker colours in drawMarkers: yellow for the hovered item, blue for every other item.
const QColor kYellow{255, 255, 0};
const QColor kBlue{0, 0, 255};
// Written into all ten node boxes when no item is under the pointer or when Open found too little
// to edit.
const QString kNotChoice = "not choice";
// Put before owner numbers: always in edit10_, and in edit3_ when the start node's type has no
// word and the profile asks for the owner.
const QString kOwnerMark = "!";

// An absent profile colour stays absent, so drawMarker gets std::nullopt as its outer colour
// rather than a default one.
std::optional<QColor> optionalColour(std::optional<std::uint32_t> rgb) {
    if (!rgb) return std::nullopt;
    return colour(*rgb);
}

}  // namespace

TShapesForm::TShapesForm(const LimitProfile& profile, const std::filesystem::path& startupFolder, QWidget* parent)
    : QMainWindow(parent), profile_(profile) {
    // The start-up reads location.in; the Open, the Save and a close that
    // saves each say once, at their end, which files they met under one
    // name but for letter case.
    ui::CaseTwinsNotice notice(this);
    // The start-up settings are read before buildWindow, and their caption sets the title; the
    // prefix is the folder that later Open and Save use.
    startup_ = folders::readStartup(profile_.window.program, startupFolder, profile_.window.designCaption);
    buildWindow();
    setWindowTitle(ui::systemText(startup_.caption));
    // Keeps the vertical position and puts the window at the left edge of the screen.
    move(0, y());
    // Nothing is loaded yet, so item 0 leaves the value boxes not taking input and the IN USE
    // boxes disabled until Open or a hover picks an item.
    makeCurrent(0);
}

// A box that loses its focus as the window goes finds no editing to end
// in the item table, which is gone by then.
TShapesForm::~TShapesForm() { valueBoxes_->endEditing(); }

void TShapesForm::buildWindow() {
    const auto& w = profile_.window;
    auto* fileMenu = menuBar()->addMenu("&File");
    QAction* load = fileMenu->addAction("&Open...", this, &TShapesForm::Load1Click);
    load->setObjectName("Load1");
    ui::keepChecked(load);
    fileMenu->addAction(fromBytes(w.saveItem), this, &TShapesForm::Saveas1Click)->setObjectName("Saveas1");
    fileMenu->addSeparator();
    fileMenu->addAction("&Exit", this, &TShapesForm::Exit1Click)->setObjectName("Exit1");
    ui::addHelpMenu(this);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    scrollBox1_ = new HoverPicture(w.pictureWidth, w.pictureHeight, w.scrollWidth, w.scrollHeight, kHoverReach,
                                   central);
    // found is a zero-based index into the midpoints given by Load1Click, or negative when nothing
    // is within reach; hover turns it into an item number.
    scrollBox1_->onHover = [this](int x, int y, int found) { hover(x, y, found); };
    row->addWidget(scrollBox1_, 0, Qt::AlignTop);

    auto* panel = new QWidget(central);
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(2);
    int r = 0;
    // Adds at the current row r without advancing it; callers move r on themselves.
    auto label = [&](const QString& text, int col, int span = 1) {
        grid->addWidget(new QLabel(text, panel), r, col, 1, span);
    };
    // The start (first) node, then the finish (second) node: the external
    // name, then owner, type word, listing number and internal name.
    auto node = [&](std::string_view caption, std::array<const char*, 5> names, std::array<QLineEdit**, 5> boxes,
                    bool heads) {
        label(fromBytes(caption), 0, 4);
        ++r;
        *boxes[0] = ui::panelBox(panel, names[0]);
        grid->addWidget(*boxes[0], r++, 0, 1, 4);
        // Only the start node gets the column headings, so the one heading row also labels the
        // finish node's four boxes below.
        if (heads) {
            const char* headTexts[4] = {"Owner", "Type", "N", " Internal name"};
            for (int k = 0; k < 4; ++k) label(headTexts[k], k);
            ++r;
        }
        const char* texts[4] = {"1", "simple", "N", "name"};
        for (int k = 0; k < 4; ++k) {
            // Slot 0 is the external-name box, so the four small boxes take slots 1 to 4.
            const auto box = static_cast<std::size_t>(k + 1);
            *boxes[box] = ui::panelBox(panel, names[box], texts[k]);
            grid->addWidget(*boxes[box], r, k);
        }
        ++r;
    };
    node(w.startNameLabel, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, {&edit1_, &edit2_, &edit3_, &edit4_, &edit5_},
         true);
    // The finish node's boxes are listed so that slot 2 (owner) is edit10_, slot 3 (type) edit11_,
    // slot 4 (number) edit7_ and slot 5 (name) edit9_, which is how showPanel fills them.
    node(w.finishNameLabel, {"Edit8", "Edit10", "Edit11", "Edit7", "Edit9"},
         {&edit8_, &edit10_, &edit11_, &edit7_, &edit9_}, false);

    // Time steps.
    label(fromBytes(w.stepLabel), 0);
    label("Quantity", 2);
    ++r;
    edit6_ = ui::panelBox(panel, "Edit6", "  types");
    edit19_ = ui::panelBox(panel, "Edit19", "36");
    edit18_ = new QLineEdit(panel);
    edit18_->setObjectName("Edit18");
    // Steps run from 1 to kSteps at first; Load1Click lowers or raises the maximum to the loaded
    // step count, and currentStep reads this position.
    upDown1_ = new ui::UpDown(1, kSteps, 1, panel, ui::UpDown::Typing::Position);
    upDown1_->setObjectName("UpDown1");
    upDown1_->setAssociate(edit18_);
    upDown1_->setFixedWidth(20);
    connect(upDown1_, &ui::UpDown::clicked, this, &TShapesForm::UpDown1Click);
    auto* stepBox = new QWidget(panel);
    auto* stepRow = new QHBoxLayout(stepBox);
    stepRow->setContentsMargins(0, 0, 0, 0);
    stepRow->addWidget(edit18_);
    stepRow->addWidget(upDown1_);
    grid->addWidget(edit6_, r, 0);
    grid->addWidget(stepBox, r, 1);
    grid->addWidget(edit19_, r++, 2);

    // The limits of the current step, their IN USE boxes and use strips.
    const char* valueNames[3] = {"Edit12", "Edit13", "Edit14"};
    const char* boxNames[3] = {"CheckBox1", "CheckBox2", "CheckBox3"};
    const char* stripNames[3] = {"Image1", "Image3", "Image4"};
    const char* stripLabels[3] = {"LO", "U P", "FIX"};
    const std::string_view valueLabels[3] = {w.lowerLabel, w.upperLabel, w.fixedLabel};
    // k both indexes the arrays and is cast to Bound, and CheckBoxClick casts the bound back to
    // the same index, so box k, strip k and flag[k] belong together.
    for (int k = 0; k < 3; ++k) {
        const auto u = static_cast<std::size_t>(k);
        const Bound bound = static_cast<Bound>(k);
        label(fromBytes(valueLabels[u]), 0);
        values_[u] = new QLineEdit(" 1   ", panel);
        values_[u]->setObjectName(valueNames[u]);
        grid->addWidget(values_[u], r, 1);
        inUse_[u] = new QCheckBox(fromBytes(w.inUseLabel), panel);
        inUse_[u]->setObjectName(boxNames[u]);
        // The bound is captured by value, so each box reports its own bound rather than the loop's
        // last value.
        connect(inUse_[u], &QCheckBox::clicked, this, [this, bound] { CheckBoxClick(bound); });
        grid->addWidget(inUse_[u], r, 2);
        strips_[u] = std::make_unique<ui::Canvas>(kStripWidth, kStripHeight);
        stripImages_[u] = new network::NetworkPicture(*strips_[u], panel);
        stripImages_[u]->setObjectName(stripNames[u]);
        auto* stripBox = new QWidget(panel);
        auto* stripRow = new QHBoxLayout(stripBox);
        stripRow->setContentsMargins(0, 0, 0, 0);
        stripRow->addWidget(new QLabel(stripLabels[u], stripBox));
        stripRow->addWidget(stripImages_[u]);
        grid->addWidget(stripBox, r++, 3);
    }

    // The three value boxes are handed over together. editedOf names the item, step and bound an
    // edit belongs to, from current_ and the up-down at the moment it is asked. valueAt reads that
    // value out of data_, and stored refreshes the chart once a value is written.
    valueBoxes_ = new ValueBoxes(values_, this);
    valueBoxes_->editedOf = [this](Bound bound) -> std::optional<EditedValue> {
        // With no current item there is nowhere for an edit to land, so nothing is named.
        if (!current()) return std::nullopt;
        return EditedValue{
            .filling = data_.filling.number(), .item = current_, .step = currentStep(), .bound = bound};
    };
    valueBoxes_->valueAt = [this](const EditedValue& edited) { return editedValue(data_, edited); };
    valueBoxes_->stored = [this] { refreshChart(); };

    // Each button is wired to a member handler taken as a pointer to a no-argument TShapesForm
    // method.
    auto button = [&](const char* name, const QString& text, void (TShapesForm::*handler)()) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    // Both editors' Button2 clears every flag of the item in all steps, and says so.
    grid->addWidget(button("Button2", "Don't use in all time steps", &TShapesForm::Button2Click), r, 0, 1, 2);
    grid->addWidget(button("Button3", "Use in all time steps", &TShapesForm::Button3Click), r++, 2, 1, 2);
    label("Coefficient", 0);
    ++r;
    const char* coefficientNames[3] = {"Edit15", "Edit16", "Edit17"};
    // showCoefficient writes the same step coefficient into all three boxes.
    for (std::size_t k = 0; k < 3; ++k) {
        coefficients_[k] = ui::panelBox(panel, coefficientNames[k]);
        grid->addWidget(coefficients_[k], r, static_cast<int>(k));
    }
    ++r;
    grid->addWidget(button("Button4", "Multiply", &TShapesForm::Button4Click), r, 0);
    grid->addWidget(button("Button5", "Divide", &TShapesForm::Button5Click), r++, 1);

    const auto& c = profile_.chart;
    ui::ChartStyle style;
    style.title = fromBytes(c.chartTitle);
    for (std::size_t k = 0; k < 3; ++k)
        style.series[k] = ui::SeriesStyle{fromBytes(c.title[k]), colour(c.colour[k]), c.penWidth};
    chart1_ = new ui::ThreeSeriesChart(style, panel);
    chart1_->setObjectName("Chart1");
    chart1_->setMinimumSize(380, 260);
    grid->addWidget(chart1_, r++, 0, 1, 4);
    // The empty row below the chart takes the spare height, keeping the rows packed at the top.
    grid->setRowStretch(r, 1);

    row->addWidget(panel, 1);
    setCentralWidget(central);
    // The width leaves room for the panel beside the picture, and the height is at least 760: a
    // scroll height of 800 gives 860, one of 500 gives 760.
    resize(w.scrollWidth + 420, std::max(w.scrollHeight + 60, 760));
}

int TShapesForm::currentStep() const { return upDown1_->position(); }

// Items are numbered from 1; current_ of 0 (or below) means no item, and callers must check for
// nullptr.
LimitItem* TShapesForm::current() { return current_ >= 1 ? &data_.item(current_) : nullptr; }

void TShapesForm::makeCurrent(int item) {
    // A box edited for one item ends before another is shown.
    if (item != current_) valueBoxes_->endEditing();
    current_ = item;
    // Input is allowed only while an item is current, so typing or ticking with nothing chosen has
    // no effect on data_.
    const bool any = current() != nullptr;
    valueBoxes_->setTakingInput(any);
    for (QCheckBox* box : inUse_) box->setEnabled(any);
}

// ---------------------------------------------------------------------------
// The picture.

// The picture switches tracking itself; the handlers let a caller act as the mouse.
void TShapesForm::Image2MouseDown(Qt::MouseButton button, int x, int y) { scrollBox1_->pointerPress(button, x, y); }

void TShapesForm::Image2MouseMove(int x, int y) { scrollBox1_->pointerMove(x, y); }

void TShapesForm::Image2MouseUp(Qt::MouseButton, int, int) {}

// The title always shows the pointer position, formatted with the profile's tracking caption as a
// printf pattern taking x then y.
void TShapesForm::hover(int x, int y, int found) {
    setWindowTitle(QString::asprintf(std::string(profile_.window.trackingCaption).c_str(), x, y));
    // Before anything is loaded, only the title follows the pointer.
    if (data_.counts.items == 0) return;
    if (found < 0) {
        showNotChoice();
        makeCurrent(0);
        return;
    }
    // The picture's zero-based index becomes an item number: found 0 is item 1.
    const int h = found + 1;
    drawMarkers(h);
    const LimitItem& item = data_.item(h);
    // makeCurrent comes before the panel is refilled, so a box edited for the previous item is
    // ended while current_ still names that item.
    makeCurrent(h);
    showPanel(item);
    // The step may lie outside 1 to kSteps; showFlags checks and does nothing then.
    const int s = currentStep();
    showValues();
    showFlags(item, s);
    drawStrips(item);
    refreshChart();
    // Repaints the picture so the markers just drawn are seen.
    scrollBox1_->refresh();
}

void TShapesForm::showNotChoice() {
    for (QLineEdit* e : {edit1_, edit2_, edit3_, edit4_, edit5_, edit8_, edit10_, edit11_, edit7_, edit9_})
        e->setText(kNotChoice);
}

// Every item gets a marker. Its outer colour comes from whether it is in use over the loaded
// steps, and may be none. Its inner colour is yellow only for the item numbered hovered: with
// hovered 3, item 3 is yellow and the rest are blue.
void TShapesForm::drawMarkers(int hovered) {
    ui::Canvas& canvas = scrollBox1_->canvas();
    const auto inUseOuter = optionalColour(profile_.editing.outerInUse);
    const auto idleOuter = optionalColour(profile_.editing.outerIdle);
    for (int i = 1; i <= data_.counts.items; ++i) {
        const LimitItem& item = data_.item(i);
        drawMarker(canvas, item.midx, item.midy, inUse(item, data_.steps.count) ? inUseOuter : idleOuter,
                   i == hovered ? kYellow : kBlue);
    }
}

// edit2_ shows the owner after four spaces, while edit10_ and the fallback in edit3_ prefix it
// with the mark. An owner of 12 gives "    12" and "!12". When a type has no word, the box keeps
// whatever text it had.
void TShapesForm::showPanel(const LimitItem& item) {
    const QString owner1 = kOwnerMark + QString::number(item.first.owner);
    edit1_->setText(fromBytes(item.first.externalName));
    edit2_->setText("    " + QString::number(item.first.owner));
    const std::string_view word1 = typeWord(item.first.nodeType);
    if (!word1.empty()) edit3_->setText(fromBytes(word1));
    else if (profile_.editing.ownerForUnknownType) edit3_->setText(owner1);
    edit4_->setText(QString::number(item.listingNumber));
    edit5_->setText(fromBytes(item.first.nodeCode));
    edit8_->setText(fromBytes(item.second.externalName));
    edit10_->setText(kOwnerMark + QString::number(item.second.owner));
    edit7_->setText(QString::number(item.listingNumber));
    edit9_->setText(fromBytes(item.second.nodeCode));
    const std::string_view word2 = typeWord(item.second.nodeType);
    if (!word2.empty()) edit11_->setText(fromBytes(word2));
}

void TShapesForm::showValues() { valueBoxes_->show(); }

// Flag 0 clears the box and flag 1 ticks it; any other flag value, or a step out of range, leaves
// the boxes as they were.
void TShapesForm::showFlags(const LimitItem& item, int s) {
    if (s < 1 || s > kSteps) return;
    for (std::size_t k = 0; k < 3; ++k) {
        const int flag = item.step(s).flag[k];
        if (flag == 0) inUse_[k]->setChecked(false);
        if (flag == 1) inUse_[k]->setChecked(true);
    }
}

// When the profile has no coefficients, the boxes keep their text.
void TShapesForm::showCoefficient(int s) {
    if (!profile_.editing.coefficients) return;
    for (QLineEdit* e : coefficients_) e->setText(fromBytes(formatReal(data_.steps.coefficientOf(s), 10, 5)));
}

// Only the bounds set in which are redrawn. Each gets a tick per step up to the smaller of the
// loaded count and kSteps, so a count above kSteps draws only kSteps ticks.
void TShapesForm::drawStrips(const LimitItem& item, std::array<bool, 3> which) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (!which[k]) continue;
        for (int t = 1; t <= std::min(data_.steps.count, kSteps); ++t)
            drawUseTick(*strips_[k], t, item.step(t).flag[k]);
        stripImages_[k]->update();
    }
}

// With no item current, the chart is emptied rather than left showing the last item.
void TShapesForm::refreshChart() {
    if (const LimitItem* item = current()) chart1_->setAll(chartSeries(*item, data_.steps.count));
    else chart1_->clearAll();
}

// ---------------------------------------------------------------------------
// The value panel.

void TShapesForm::UpDown1Click() {
    // Editing ends before the boxes, flags and chart are refilled for the step the up-down now
    // shows.
    valueBoxes_->endEditing();
    const int s = currentStep();
    showCoefficient(s);
    showValues();
    if (const LimitItem* item = current()) showFlags(*item, s);
    refreshChart();
}

// Stores the box's tick as flag 1 or 0 of the current step only, then redraws just that bound's
// strip.
void TShapesForm::CheckBoxClick(Bound bound) {
    valueBoxes_->endEditing();
    LimitItem* item = current();
    const int s = currentStep();
    if (!item || s < 1 || s > kSteps) return;
    const auto k = static_cast<std::size_t>(bound);
    item->step(s).flag[k] = inUse_[k]->isChecked() ? 1 : 0;
    std::array<bool, 3> which{};
    which[k] = true;
    drawStrips(*item, which);
    refreshChart();
}

void TShapesForm::Button3Click() {
    valueBoxes_->endEditing();
    LimitItem* item = current();
    const int s = currentStep();
    if (!item || s < 1 || s > kSteps) return;
    std::array<bool, 3> bounds{};
    for (std::size_t k = 0; k < 3; ++k)
        bounds[k] = profile_.editing.useInAllByFlag ? item->step(s).flag[k] == 1 : inUse_[k]->isChecked();
    // Spreads from step s over the loaded step count, then every strip is redrawn because any step
    // may have changed.
    useInAllSteps(item->steps, s, data_.steps.count, bounds);
    drawStrips(*item);
    refreshChart();
}

void TShapesForm::Button2Click() {
    valueBoxes_->endEditing();
    LimitItem* item = current();
    if (!item) return;
    dropInAllSteps(item->steps, data_.steps.count);
    // A ticked box that is cleared clears its flag of the current step too.
    const int s = currentStep();
    for (std::size_t k = 0; k < 3; ++k) {
        if (!inUse_[k]->isChecked()) continue;
        inUse_[k]->setChecked(false);
        if (s >= 1 && s <= kSteps) item->step(s).flag[k] = 0;
    }
    drawStrips(*item);
    refreshChart();
}

void TShapesForm::Button4Click() { scaleByStepCoefficient(false); }

void TShapesForm::Button5Click() { scaleByStepCoefficient(true); }

// Multiply and Divide share this; divide picks the direction.
void TShapesForm::scaleByStepCoefficient(bool divide) {
    valueBoxes_->endEditing();
    LimitItem* item = current();
    const int s = currentStep();
    if (profile_.editing.coefficients && item) {
        // The values held are scaled, never the boxes' shown texts.
        if (!scaleByCoefficient(*item, s, data_.steps.coefficientOf(s), divide)) return;
        showValues();
    }
    refreshChart();
}

// ---------------------------------------------------------------------------
// Open and Save.

void TShapesForm::Load1Click() {
    // The notice lives for the whole Open, so case-twin files met anywhere in it are reported once
    // at the end.
    ui::CaseTwinsNotice notice(this);
    valueBoxes_->endEditing();
    // Editing is ended first so a value still being typed counts when the unsaved check is made;
    // if the user cancels, nothing is loaded.
    if (!mayDropEdits()) return;
    const QString folder = ui::systemText(startup_.prefix);
    if (profile_.window.openDialog)
        ui::dialogs().openFile(this, "open the LIMITALL", folder, "(*.in)");  // the answer is not used
    // The base is read from the start-up prefix whatever the dialog returned, and its messages are
    // shown once the picture knows the midpoints.
    const OpenResult result = openLimits(profile_, startup_.prefix, data_);
    // The just-loaded data becomes the saved state, so it counts as unsaved only after an edit.
    saved_.take(data_);
    upDown1_->setMaximum(data_.steps.count);
    std::vector<Midpoint> midpoints;
    // Item i's midpoint sits at index i-1, which is why hover adds 1 to the found index.
    for (int i = 1; i <= data_.counts.items; ++i) midpoints.push_back({data_.item(i).midx, data_.item(i).midy});
    scrollBox1_->setMidpoints(std::move(midpoints));
    for (std::string_view message : result.messages) ui::dialogs().information(this, message);
    // Tracking is switched on so the pointer can still be moved over the picture after a load too
    // small to edit.
    if (!result.enough) {
        scrollBox1_->setTracking(true);
        // Nothing to edit: no item is current until the pointer picks one.
        showNotChoice();
        makeCurrent(0);
        return;
    }
    const std::string_view kind = stepKindWord(data_.steps.unitCode);
    // An unknown unit code gives no word, and edit6_ keeps its text.
    if (!kind.empty()) edit6_->setText(fromBytes(kind));
    upDown1_->setPosition(1);
    showCoefficient(1);
    drawItemNetwork(scrollBox1_->canvas(), data_.items, data_.counts.items, data_.counts.items,
                    data_.listingNodes);
    // All three strips are cleared before item 1's ticks are drawn, so no ticks remain from an
    // earlier base.
    for (auto& strip : strips_) clearUseStrip(*strip);
    edit19_->setText(QString::number(data_.steps.count));
    // Item 1 is current, and the panel, the boxes and the strips name it,
    // so that what is typed or ticked next lands where the panel says.
    const LimitItem& first = data_.item(1);
    makeCurrent(1);
    showPanel(first);
    showValues();
    showFlags(first, 1);
    drawStrips(first);
    refreshChart();
    scrollBox1_->refresh();
}

void TShapesForm::Saveas1Click() {
    ui::CaseTwinsNotice notice(this);
    save();
}

// Returns true only when the files were written; a refusal, a cancel or a write error returns
// false and leaves saved_ unchanged, so the edits still count as unsaved.
bool TShapesForm::save() {
    valueBoxes_->endEditing();
    if (std::optional<std::string_view> refusal = saveRefusal(profile_, data_)) {
        ui::dialogs().information(this, *refusal);
        return false;
    }
    if (profile_.editing.warnLowerAboveUpper)
        for (const auto& [item, step] : lowerAboveUpper(data_))
            ui::dialogs().information(this, lowerAboveUpperWarning(item, step));
    const QString folder = ui::systemText(startup_.prefix);
    const auto& save = profile_.save;
    // The base the Open read goes back where it came from.
    std::filesystem::path baseFile = data_.baseFile;
    if (save.chosenFile) {
        // The first Save offers the profile's save name; later ones offer the base chosen last
        // time.
        const QString held = chosenBase_.empty() ? fromBytes(profile_.files.saveName)
                                                 : ui::pathText(chosenBase_);
        const QString chosen = ui::dialogs().saveFile(this, fromBytes(save.dialogTitle), folder, held,
                                                      fromBytes(save.filter));
        if (chosen.isEmpty()) return false;  // Cancel cancels the save
        // A name that differs only in case stands for the file there, which
        // the dialog did not offer to replace.
        const std::optional<std::filesystem::path> target = ui::dialogs().confirmedSaveTarget(
            this, chosenBaseFile(profile_, data_.baseFile, std::filesystem::path(ui::systemBytes(chosen))));
        if (!target) return false;
        // Remembered, so the next Save offers the same file.
        chosenBase_ = *target;
        ui::dialogs().information(this, ui::pathText(chosenBase_));
        baseFile = chosenBase_;
    } else {
        // The dialog is shown as it always was; the base keeps its place.
        ui::dialogs().saveFile(this, QString(), folder, fromBytes(profile_.files.saveName), fromBytes(save.filter));
    }
    // saveEditor returns error text on failure and nothing on success.
    if (std::optional<std::string> error = saveEditor(profile_, baseFile, startup_.prefix, data_)) {
        ui::dialogs().message(this, windowTitle(), ui::systemText(*error), ui::Icon::Error, ui::Buttons::Ok);
        return false;
    }
    saved_.take(data_);
    return true;
}

bool TShapesForm::mayDropEdits() {
    // True at once when nothing is unsaved; otherwise the saveOrDiscard dialog decides, with
    // save() as its save action, and its result is returned.
    return !saved_.unsaved(data_) ||
           ui::dialogs().saveOrDiscard(this, kUnsavedLimitsQuestion, [this] { return save(); });
}

// Exit closes the window, which asks first when edits would be lost.
void TShapesForm::Exit1Click() { close(); }

// The value boxes' editing has ended when the close comes here (they
// watch the window's close), so what is compared is what they hold.
void TShapesForm::closeEvent(QCloseEvent* event) {
    ui::CaseTwinsNotice notice(this);
    if (!mayDropEdits()) {
        // Ignoring the event keeps the window open with its edits.
        event->ignore();
        return;
    }
    // The help window closes with the main window.
    if (form2_) form2_->close();
    event->accept();
}

void TShapesForm::AboutClick() {
    ui::dialogs().message(this, windowTitle(), fromBytes(profile_.window.about), ui::Icon::Information,
                          ui::Buttons::Ok);
}

void TShapesForm::HELP2Click() { ui::showHelpWindow(form2_, profile_, this); }

// ---------------------------------------------------------------------------

TForm2::TForm2(const LimitProfile& profile, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TForm2");
    setWindowTitle(fromBytes(profile.window.helpCaption));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("How to enter the constraints of the model.", this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    layout->addWidget(heading);
    // Both file names come from the profile, so the text names the files this profile reads and
    // writes.
    const QString base = fromBytes(profile.files.baseName);
    const QString bound = fromBytes(profile.files.boundSpelling);
    QStringList lines = {
        "Load the limitation base " + base + " with File, Open.",
        "Click the picture with the left mouse button, then move the mouse over the network:",
        "the lake or connection under it is shown.",
        "Press the right mouse button to freeze the choice (the left one goes on choosing); then you can:",
        "   - step through the time steps,",
        "   - type the lower limit, the upper limit and the fixed value,",
        "     " + fromBytes(kValueBoxHelp),
        "   - tick which of them are IN USE,",
        "   - use them in all time steps or in none.",
    };
    // The Multiply and Divide line is shown only when the profile enables coefficients, as the
    // buttons do nothing else.
    if (profile.editing.coefficients)
        lines << "   - Multiply or Divide them by the step's coefficient (m3/s to million m3 over the step and back).";
    lines << "All changes go to " + base + " and to the GAMS file " + bound + " when you Save."
          << "Exit, closing the window and Open ask first whether to save changes not yet saved.";
    for (const QString& line : lines) layout->addWidget(new QLabel(line, this));
    layout->addStretch(1);
}

}  // namespace nuva::limits::editor
