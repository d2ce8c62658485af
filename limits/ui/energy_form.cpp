/*
 * powbound's main window: it reads the start-up, builds its widgets and lets FormCreate reset the
 * energy limits. Moving over the picture resolves the nearest midpoint to an owner and object,
 * makes that object current, redraws the markers and fills the info panel and the step's boxes.
 * Typing goes through ValueBoxes, whose callbacks address one limit in data_ by filling, owner,
 * object, step and bound; the use boxes and the two buttons change the items' per-step flags and
 * redraw the strips. saved_ keeps a copy of the data as last opened or saved, and Open and closing
 * compare against it before dropping edits. Every command that changes the shown item or step
 * first ends the box editing, so text lands on the item and step it was typed for.
 */
#include "energy_form.h"

#include "common/core/files.h"
#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/fixed_check.h"
#include "common/ui/help_menu.h"
#include "common/ui/read_only_box.h"
#include "common/ui/system_names.h"
#include "common/ui/up_down.h"
#include "limits/core/step_editing.h"
#include "limits/ui/energy_drawing.h"
#include "limits/ui/hover_picture.h"
#include "limits/ui/limit_drawing.h"
#include "limits/ui/value_boxes.h"
#include "network/ui/network_picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace nuva::powbound {

using limits::Bound;
using limits::EnergyItem;
using ui::dialogs;
using ui::fromBytes;

namespace {

const char* const kDesignCaption = "NUVA Program - Energy Constraints Module";
// %1 and %2 are filled with the pointer's picture coordinates on each hover.
const char* const kTrackingCaption = "INPUT LIMITATION DATA MODULE (x=%1, y=%2)";
// The picture is far larger than the scrolled view it sits in.
constexpr int kPictureWidth = 1928, kPictureHeight = 2000;
constexpr int kScrollWidth = 778, kScrollHeight = 577;
// currentItem still returns an item for this slot, so the info panel has something to show, while
// editableItem returns null for any object above kEnergyObjects.
constexpr int kPlaceholderObject = limits::kEnergySlots;  // current when the pointer is over no object

// %1 is filled by TForm2 with the value boxes' own help text.
const char* const kHelpText =
    "How to enter the limits of the energy system\n\n"
    "1. Choose File, Open... to load the limitation base LIMITALE with the owner count, the time steps "
    "and the energy demand of the task. The energy network of the five owners is drawn.\n\n"
    "2. Press the left mouse button on the picture and move the mouse over the network: the object under "
    "the pointer (a station, the users, the outside systems or a line) is shown with its names, owner and "
    "type, and its limits in the current time step.\n\n"
    "3. Press the right mouse button to freeze the choice, then move to the limits. Type the LOWER, UPPER "
    "or FIXED value and tick \"In Use\" for the limits the task is to take. %1 Change the time step with the "
    "arrows. \"Use in all time steps\" copies the ticked limits of this step to every step; \"Don't use in "
    "all time steps\" drops all three limits in every step. A left click on the picture starts the choice "
    "again.\n\n"
    "4. Choose File, Save: all changes go to the limitation base \"LIMITALE\" and the limits in use to "
    "the GAMS file \"CNSTR_E\". Exit, closing the window and Open ask first whether to save changes not yet "
    "saved.";

// The label is parented to parent, which owns it under Qt's ownership rules; the default size is
// 160 by 18.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 160, int h = 18) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

}  // namespace

// ---------------------------------------------------------------------------

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TForm2");
    setWindowTitle("HELP");
    resize(560, 420);
    // So the help window does not count toward the application quitting when windows close.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QString(kHelpText).arg(fromBytes(limits::kValueBoxHelp)), this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text);
}

// ---------------------------------------------------------------------------

TShapesForm::TShapesForm(const fs::path& startupFolder, QWidget* parent)
    : QMainWindow(parent),
      strips_{ui::Canvas(limits::kStripWidth, limits::kStripHeight),
              ui::Canvas(limits::kStripWidth, limits::kStripHeight),
              ui::Canvas(limits::kStripWidth, limits::kStripHeight)} {
    setObjectName("TShapesForm");
    // The start-up reads location.in and owner.lst; the Open, the Save and a
    // close that saves each say once, at their end, which files they met
    // under one name but for letter case.
    ui::CaseTwinsNotice notice(this);
    startup_ = folders::readStartup(folders::Program::powbound, startupFolder, kDesignCaption);
    // buildWindow must come first: FormCreate writes to the owner labels, value boxes, up-down and
    // picture that it creates.
    buildWindow();
    FormCreate();
}

// A box that loses its focus as the window goes finds no editing to end
// in the item table, which is gone by then.
TShapesForm::~TShapesForm() { editing_->endEditing(); }

void TShapesForm::FormCreate() {
    // A fresh, empty set of limits; owner 1 becomes current again.
    data_ = limits::EnergyLimits{};
    currentOwner_ = 1;
    setWindowTitle(ui::systemText(startup_.caption));
    // Owner names come from owner.lst under the task prefix; each label reads e.g. "2->" followed
    // by owner 2's name.
    data_.ownerNames = limits::readEnergyOwnerNames(taskFile(startup_.prefix, "owner.lst"));
    for (int o = 0; o < limits::kEnergyOwners; ++o)
        ownerLabels_[static_cast<std::size_t>(o)]->setText(
            QString("%1->").arg(o + 1) + fromBytes(data_.ownerNames[static_cast<std::size_t>(o)]));
    for (QLineEdit* box : valueBoxes_) {
        // Signals are blocked so the placeholder text does not reach ValueBoxes as an edit.
        QSignalBlocker block(box);
        box->setText(" 1   ");
    }
    // Object 0 means no item is current, so the value and use boxes take no input until one is
    // chosen.
    makeCurrent(1, 0);
    upDown1_->setPosition(1);
    picture_->setTracking(false);
    // Midpoints of the empty table, so hovering finds only what the table holds now.
    setHoverMidpoints();
    // The copy is taken after every initial write, so an untouched window has no unsaved edits.
    saved_.take(data_);
    // The window goes to the screen's left edge, keeping its vertical place.
    move(0, y());
}

void TShapesForm::buildWindow() {
    resize(999, 760);

    auto* fileMenu = menuBar()->addMenu("File");
    QAction* load = fileMenu->addAction("Open...", this, &TShapesForm::Load1Click);
    load->setObjectName("Load1");
    ui::keepChecked(load);
    fileMenu->addAction("Save", this, &TShapesForm::Saveas1Click)->setObjectName("Saveas1");
    fileMenu->addAction("&Exit", this, &TShapesForm::Exit1Click)->setObjectName("Exit1");
    ui::addHelpMenu(this, "Help");

    auto* central = new QWidget(this);
    setCentralWidget(central);

    picture_ = new limits::HoverPicture(kPictureWidth, kPictureHeight, kScrollWidth, kScrollHeight,
                                        limits::kEnergyHoverReach, central);
    // HoverPicture::move is the pointer's move; the widget is placed as a QWidget.
    picture_->move(4, 4);
    // Only a left press acts here: it redraws the current owner's lines in green over the markers.
    picture_->onPress = [this](Qt::MouseButton button, int, int) {
        if (button == Qt::LeftButton) {
            drawEnergyLines(picture_->canvas(), data_.table, currentOwner_);
            picture_->refresh();
        }
    };
    picture_->onHover = [this](int x, int y, int index) {
        setWindowTitle(QString(kTrackingCaption).arg(x).arg(y));
        // A negative index means no midpoint within reach: the placeholder object becomes current
        // and the owner stays as it was.
        int hovered = kPlaceholderObject;
        int owner = currentOwner_;
        if (index >= 0) {
            const limits::EnergyHit hit = limits::energyHoverItem(index, data_.ownerCount);
            hovered = hit.object;
            owner = hit.owner;
        }
        // makeCurrent runs first so the markers and the panel use the owner the hit just chose.
        makeCurrent(owner, hovered);
        drawEnergyMarkers(picture_->canvas(), data_.table, data_.ownerCount, data_.nSteps, hovered, currentOwner_);
        picture_->refresh();
        showInfo(data_.table.item(currentOwner_, hovered));
        refreshStep();
    };

    // The owner legend, right of the picture.
    const int right = 786;
    // right = 786 places the panel just past the scroll area, which ends at 4 + 778 = 782.
    label(central, "OWNER", right, 6, 120);
    for (int o = 0; o < limits::kEnergyOwners; ++o) {
        QLabel* l = label(central, QString(), right, 26 + 18 * o, 200);
        // The five owner labels are named Label16 to Label20.
        l->setObjectName(QString("Label%1").arg(16 + o));
        ownerLabels_[static_cast<std::size_t>(o)] = l;
    }

    // The value panel: upper, lower, fixed, each with its use box and strip.
    struct ValueRow {
        Bound bound;
        const char* caption;
        const char* box;
        const char* check;
        const char* strip;
        const char* stripCaption;
    };
    // Rows are listed in screen order, upper first, but every array is indexed by Bound, so the
    // order does not change which box belongs to which limit.
    const ValueRow rows[] = {
        {limits::Upper, "UPPER LIMIT", "Edit13", "CheckBox2", "Image3", "U P"},
        {limits::Lower, "LOWER  LIMIT", "Edit12", "CheckBox1", "Image1", "LO"},
        {limits::Fixed, "FIXED VALUE", "Edit14", "CheckBox3", "Image4", "FIX"},
    };
    // Rows sit 56 apart: at y 130, 186 and 242; the time step follows at 298 and the buttons at
    // 354.
    int y = 130;
    for (const ValueRow& row : rows) {
        label(central, row.caption, right, y, 120);
        auto* check = new QCheckBox("In Use", central);
        check->setObjectName(row.check);
        check->setGeometry(right + 100, y, 80, 18);
        auto* box = new QLineEdit(central);
        box->setObjectName(row.box);
        box->setGeometry(right, y + 20, 96, 22);
        label(central, row.stripCaption, right + 100, y + 22, 24);
        auto* strip = new network::NetworkPicture(strips_[row.bound], central);
        strip->setObjectName(row.strip);
        strip->setAcceptDrops(false);
        strip->move(right + 124, y + 26);
        valueBoxes_[row.bound] = box;
        useBoxes_[row.bound] = check;
        stripImages_[row.bound] = strip;
        const Bound bound = row.bound;
        // clicked is emitted only by the user's click, not by setChecked, so refreshing the boxes
        // never calls useChanged.
        connect(check, &QCheckBox::clicked, this, [this, bound] { useChanged(bound); });
        y += 56;
    }

    // ValueBoxes receives the three boxes in Bound order.
    editing_ = new limits::ValueBoxes(valueBoxes_, this);
    editing_->editedOf = [this](Bound bound) -> std::optional<limits::EditedValue> {
        // With no editable item, typing addresses no value and nothing in data_ changes.
        if (!editableItem()) return std::nullopt;
        return limits::EditedValue{.filling = data_.filling.number(), .owner = currentOwner_,
                                   .item = currentObject_, .step = currentStep(), .bound = bound};
    };
    // Reads the addressed limit's present value from data_, for ValueBoxes to show and compare.
    editing_->valueAt = [this](const limits::EditedValue& edited) { return limits::editedValue(data_, edited); };

    label(central, "Time step", right, y, 80);
    edit18_ = new QLineEdit(central);
    edit18_->setObjectName("Edit18");
    edit18_->setGeometry(right, y + 20, 50, 22);
    // The range starts at 1..kSteps; Open narrows the maximum to the task's step count.
    upDown1_ = new ui::UpDown(1, limits::kSteps, 1, central, ui::UpDown::Typing::Position);
    upDown1_->setObjectName("UpDown1");
    upDown1_->setAssociate(edit18_);
    upDown1_->setGeometry(right + 52, y + 18, 20, 26);
    connect(upDown1_, &ui::UpDown::clicked, this, &TShapesForm::UpDown1Click);
    y += 56;
    auto* button3 = new QPushButton("Use in all time steps", central);
    button3->setObjectName("Button3");
    button3->setGeometry(right, y, 195, 26);
    connect(button3, &QPushButton::clicked, this, &TShapesForm::Button3Click);
    auto* button2 = new QPushButton("Don't use in all time steps", central);
    button2->setObjectName("Button2");
    button2->setGeometry(right, y + 32, 195, 26);
    connect(button2, &QPushButton::clicked, this, &TShapesForm::Button2Click);

    // The info panel under the picture: columns of a caption over the start
    // node's box (upper row) and the end node's box (lower row).
    struct InfoColumn {
        int x, width;
        const char* upperCaption;
        QLineEdit** upper;
        const char* upperName;
        const char* lowerCaption;
        QLineEdit** lower;
        const char* lowerName;
    };
    const InfoColumn columns[] = {
        {8, 260, "External name of starting node", &edit1_, "Edit1", "External name of ending node", &edit8_, "Edit8"},
        {276, 100, " Internal name", &edit5_, "Edit5", nullptr, &edit9_, "Edit9"},
        {384, 70, "Owner", &edit2_, "Edit2", nullptr, &edit10_, "Edit10"},
        {462, 80, "Type", &edit3_, "Edit3", nullptr, &edit11_, "Edit11"},
        {550, 40, "N", &edit4_, "Edit4", nullptr, &edit7_, "Edit7"},
        {610, 80, "Time Step", &edit6_, "Edit6", "Quantity", &edit19_, "Edit19"},
    };
    // The info panel starts below the scroll area, which ends at 4 + 577 = 581.
    const int top = 592;
    for (const InfoColumn& c : columns) {
        label(central, c.upperCaption, c.x, top, c.width);
        *c.upper = ui::readOnlyBox(central, c.upperName);
        (*c.upper)->setGeometry(c.x, top + 18, c.width, 22);
        // Only the first and last columns have captions over their lower boxes.
        if (c.lowerCaption) label(central, c.lowerCaption, c.x, top + 48, c.width);
        *c.lower = ui::readOnlyBox(central, c.lowerName);
        (*c.lower)->setGeometry(c.x, top + 66, c.width, 22);
    }
    // The Quantity box keeps this text until Open writes the task's step count there.
    edit19_->setText("36");
}

int TShapesForm::currentStep() const { return upDown1_->position(); }

bool TShapesForm::tracking() const { return picture_->tracking(); }

const ui::Canvas& TShapesForm::canvas() const { return picture_->canvas(); }

EnergyItem* TShapesForm::currentItem() {
    // Object 0 (none) or anything past kEnergySlots gives no item.
    if (currentObject_ < 1 || currentObject_ > limits::kEnergySlots) return nullptr;
    return &data_.table.item(currentOwner_, currentObject_);
}

EnergyItem* TShapesForm::editableItem() {
    if (currentObject_ < 1 || currentObject_ > limits::kEnergyObjects) return nullptr;
    return currentItem();
}

void TShapesForm::makeCurrent(int owner, int object) {
    // A box edited for one item ends before another is shown.
    if (owner != currentOwner_ || object != currentObject_) editing_->endEditing();
    currentOwner_ = owner;
    currentObject_ = object;
    const bool any = editableItem() != nullptr;
    // The value and use boxes take input only while an editable object is current.
    editing_->setTakingInput(any);
    for (QCheckBox* box : useBoxes_) box->setEnabled(any);
}

// ---------------------------------------------------------------------------
// The picture.

void TShapesForm::Image2MouseDown(Qt::MouseButton button, int x, int y) { picture_->pointerPress(button, x, y); }

void TShapesForm::Image2MouseMove(int x, int y) { picture_->pointerMove(x, y); }

// Releasing the button does nothing; presses and moves are handled by the picture.
void TShapesForm::Image2MouseUp(Qt::MouseButton, int, int) {}

void TShapesForm::showInfo(const EnergyItem& item) {
    edit1_->setText(fromBytes(item.start.externalName));
    edit8_->setText(fromBytes(item.end.externalName));
    edit5_->setText(fromBytes(item.start.internalName));
    edit9_->setText(fromBytes(item.end.internalName));
    edit2_->setText("    " + QString::number(item.start.owner));
    edit10_->setText("  " + QString::number(item.end.owner));
    // Both N boxes are always set to "0".
    edit4_->setText("0");
    edit7_->setText("0");
    const std::string_view startWord = limits::energyKindWord(item.start.type);
    // An empty kind word leaves the type box with its previous text.
    if (!startWord.empty()) edit3_->setText(fromBytes(startWord));
    const std::string_view endWord = limits::energyKindWord(item.end.type);
    if (!endWord.empty()) edit11_->setText(fromBytes(endWord));
}

void TShapesForm::setHoverMidpoints() {
    // Only the owners in use give midpoints, so hovering cannot land on an owner beyond
    // ownerCount.
    picture_->setMidpoints(limits::energyHoverMidpoints(data_.table, data_.ownerCount));
}

// ---------------------------------------------------------------------------
// The current step: value boxes, use boxes and strips.

void TShapesForm::UpDown1Click() {
    // Editing ends before the step changes, so an unfinished entry is stored for the step it was
    // typed in.
    editing_->endEditing();
    refreshStep();
}

void TShapesForm::refreshStep() {
    // Values, then use boxes, then strips, all read from the current item at currentStep().
    showValues();
    showUseBoxes();
    drawStrips();
}

void TShapesForm::showValues() { editing_->show(); }

void TShapesForm::showUseBoxes() {
    EnergyItem* item = currentItem();
    // With no current item, the boxes keep whatever they showed.
    if (!item) return;
    const limits::StepLimit& limit = item->step(currentStep());
    for (Bound bound : {limits::Lower, limits::Upper, limits::Fixed}) {
        const int flag = limit.flag[bound];
        // A flag other than 0 or 1 leaves its box as it was.
        if (flag != 0 && flag != 1) continue;  // shown as it was
        QSignalBlocker block(useBox(bound));
        useBox(bound)->setChecked(flag == 1);
    }
}

void TShapesForm::drawStrip(Bound bound) {
    EnergyItem* item = currentItem();
    if (!item) return;
    // Only steps 1..min(nSteps, kSteps) are drawn: with 12 steps, ticks 1..12 are redrawn and the
    // rest of the strip stays as it was.
    for (int t = 1; t <= std::min(data_.nSteps, limits::kSteps); ++t)
        limits::drawUseTick(strips_[bound], t, item->step(t).flag[bound]);
    // The strip widget repaints from the canvas it was built on.
    stripImages_[bound]->update();
}

void TShapesForm::drawStrips() {
    for (Bound bound : {limits::Lower, limits::Upper, limits::Fixed}) drawStrip(bound);
}

void TShapesForm::useChanged(Bound bound) {
    editing_->endEditing();
    EnergyItem* item = editableItem();
    if (!item) return;
    // Only the current step's flag of this bound changes: 1 when ticked, 0 when cleared; then only
    // that strip is redrawn.
    item->step(currentStep()).flag[bound] = useBox(bound)->isChecked() ? 1 : 0;
    drawStrip(bound);
}

void TShapesForm::Button3Click() {
    editing_->endEditing();
    EnergyItem* item = currentItem();
    if (!item) return;
    const limits::StepLimit& now = item->step(currentStep());
    // The current step's flags count as in use only when exactly 1; useInAllSteps spreads them
    // over the task's nSteps.
    limits::useInAllSteps(item->steps, currentStep(), data_.nSteps,
                          {now.flag[limits::Lower] == 1, now.flag[limits::Upper] == 1, now.flag[limits::Fixed] == 1});
    drawStrips();
}

void TShapesForm::Button2Click() {
    editing_->endEditing();
    EnergyItem* item = currentItem();
    if (!item) return;
    // All three flags are dropped over the task's steps; the boxes are cleared with signals
    // blocked so useChanged does not run.
    limits::dropInAllSteps(item->steps, data_.nSteps);
    for (QCheckBox* box : useBoxes_) {
        QSignalBlocker block(box);
        box->setChecked(false);
    }
    drawStrips();
}

// ---------------------------------------------------------------------------
// Menu.

void TShapesForm::Load1Click() {
    // The notice lives for the whole Open and reports case twins once, at its end.
    ui::CaseTwinsNotice notice(this);
    editing_->endEditing();
    // On cancel nothing is loaded and the data stays as it was.
    if (!mayDropEdits()) return;
    const std::vector<std::string> messages = limits::openEnergyTask(startup_.prefix, data_);
    // The copy is taken straight after loading, so what Open read counts as saved before any
    // message is shown.
    saved_.take(data_);
    // The maximum shrinks before the position is reset to 1.
    upDown1_->setMaximum(data_.nSteps);
    for (const std::string& message : messages) dialogs().information(this, message);
    const std::string_view kind = limits::stepKindWord(data_.stepKind);
    // An empty kind word leaves the Time Step box with its previous text.
    if (!kind.empty()) edit6_->setText(fromBytes(kind));
    edit19_->setText(QString::number(data_.nSteps));
    upDown1_->setPosition(1);
    drawEnergyNetwork(picture_->canvas(), data_.table);
    picture_->refresh();
    setHoverMidpoints();
    // Cleared so ticks of an earlier task with more steps do not remain.
    for (ui::Canvas& strip : strips_) limits::clearUseStrip(strip);
    // Object 1 of the current owner (of owner 1 when that owner is no longer
    // in use) is current, and the panel and the boxes name it, so that what
    // is typed or ticked next lands where the panel says.
    makeCurrent(currentOwner_ <= data_.ownerCount ? currentOwner_ : 1, 1);
    showInfo(*currentItem());
    refreshStep();
}

void TShapesForm::Saveas1Click() {
    ui::CaseTwinsNotice notice(this);
    save();
}

bool TShapesForm::save() {
    // Editing ends first so the box text is in data_ when it is written.
    editing_->endEditing();
    // Warnings are only shown; they do not stop the save.
    for (const std::string& warning : limits::energyWarnings(data_)) dialogs().information(this, warning);
    dialogs().information(this, ui::systemText(folderWithSeparator(startup_.prefix)));
    // Replacing limits the user has not seen takes a Yes: Enter keeps them.
    if (const std::optional<std::string> question = limits::energySaveQuestion(startup_.prefix, data_);
        question &&
        dialogs().question(this, fromBytes(*question), ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return false;
    // On a write error the copy is not retaken, so the edits still count as unsaved.
    if (auto error = limits::saveEnergyTask(startup_.prefix, data_)) {
        dialogs().information(this, ui::systemText(*error));
        return false;
    }
    // The copy is taken only after both files were written.
    saved_.take(data_);
    return true;
}

bool TShapesForm::mayDropEdits() {
    return !saved_.unsaved(data_) ||
           dialogs().saveOrDiscard(this, limits::kUnsavedLimitsQuestion, [this] { return save(); });
}

// Exit closes the window, which asks first when edits would be lost.
void TShapesForm::Exit1Click() { close(); }

// The value boxes' editing has ended when the close comes here (they
// watch the window's close), so what is compared is what they hold.
void TShapesForm::closeEvent(QCloseEvent* event) {
    // The notice covers a save that the close may trigger.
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

void TShapesForm::AboutClick() { dialogs().information(this, std::string_view("NUVA Program - ENERGY CONSTRAINT MODULE")); }

void TShapesForm::HELP2Click() { ui::showHelpWindow(form2_, this); }

}  // namespace nuva::powbound
