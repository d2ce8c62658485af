#include "common/ui/up_down.h"
#include "limits/ui/energy_form.h"
#include "limits/tests/energy_fixture.h"
#include "limits/tests/twins_notice.h"
#include "limits/tests/value_box_keys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nuva::limits;
using nuva::powbound::TShapesForm;
using nuva::test::child;
using nuva::test::crlf;
using nuva::test::readBytes;
using nuva::test::ScriptedDialogs;
using nuva::test::TempDir;
using nuva::test::text;

namespace {

const std::string& kBoundHead = nuva::test::kEnergyBoundHead;
std::string startBase() { return nuva::test::energyStartBase(); }
std::string demand(int lines) { return nuva::test::energyDemand(lines); }

// A start-up folder whose location.in names a working folder beside it,
// with the task files an Open reads.
struct Folders {
    TempDir start;
    fs::path work = nuva::test::nameWorkingFolder(start, "work");
    Folders(bool withBase = true, const std::string& owners = "5\r\n", const std::string& steps = "12 2\r\n") {
        if (withBase) start.write("work/LIMITALE", startBase());
        start.write("work/how_many.own", owners);
        start.write("work/STEPS.IN", steps);
        start.write("work/demand.in", demand(5 * 36));
    }
    std::string read(const std::string& name) const { return start.read("work/" + name); }
};

// Types into a value box as a user does: the text replaced, then the change.
void type(QWidget& form, const char* edit, const QString& typed) {
    QLineEdit* box = child<QLineEdit>(form, edit);
    box->selectAll();
    QTest::keyClicks(box, typed);
}

// Points at an object's midpoint with tracking on.
void hover(TShapesForm& form, int owner, int object) {
    const EnergyItem& item = form.data().table.item(owner, object);
    form.Image2MouseMove(item.midx, item.midy);
}

// Chooses an object as a user does: tracking on, the pointer on it, and the
// choice frozen by the right button.
void freeze(TShapesForm& form, int owner, int object) {
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    hover(form, owner, object);
    form.Image2MouseDown(Qt::RightButton, 0, 0);
}

void stepTo(TShapesForm& form, int step) {
    while (form.currentStep() < step) child<QToolButton>(form, "up")->click();
}

}  // namespace

TEST(EnergyForm, StartUpDesignAndOwnerNames) {
    Folders f;
    f.start.write("work/owner.lst", crlf({"Uzbekistan Republic", "Kyrgyz", "", "Kazakh"}));
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    EXPECT_EQ(form.size(), QSize(999, 760));
    EXPECT_EQ(form.windowTitle(), "NUVA Program - Energy Constraints Module         Working directory: " +
                                      QString::fromStdString(f.work.string()) + "/");
    EXPECT_EQ(child<QLabel>(form, "Label16")->text(), "1->Uzbekistan Repu");
    EXPECT_EQ(child<QLabel>(form, "Label17")->text(), "2->Kyrgyz");
    EXPECT_EQ(child<QLabel>(form, "Label18")->text(), "3->");
    EXPECT_EQ(child<QLabel>(form, "Label20")->text(), "5->");
    for (const char* box : {"Edit12", "Edit13", "Edit14"}) EXPECT_EQ(text(form, box), " 1   ");
    EXPECT_EQ(text(form, "Edit18"), "1");
    EXPECT_EQ(text(form, "Edit19"), "36");
    EXPECT_EQ(child<QCheckBox>(form, "CheckBox1")->text(), "In Use");
    EXPECT_EQ(child<QPushButton>(form, "Button3")->text(), "Use in all time steps");
    EXPECT_EQ(child<QPushButton>(form, "Button2")->text(), "Don't use in all time steps");
    for (const char* w : {"ScrollBox1", "Image2", "Image1", "Image3", "Image4", "UpDown1"}) child<QWidget>(form, w);
    for (const char* a : {"Load1", "Saveas1", "Exit1", "About", "HELP2"}) child<QAction>(form, a);
    EXPECT_EQ(form.currentObject(), 0);
    EXPECT_FALSE(form.tracking());
    // Before any object is current the boxes and buttons change nothing.
    type(form, "Edit12", "7");
    child<QCheckBox>(form, "CheckBox1")->click();
    form.Button3Click();
    EXPECT_EQ(form.data().table.item(1, 1).step(1).value[Lower], 1.0);
    EXPECT_EQ(form.data().table.item(1, 1).step(1).flag[Lower], 0);

    TShapesForm defaults(TempDir().path());
    EXPECT_EQ(child<QLabel>(defaults, "Label18")->text(), "3->Tadjikistan");
}

TEST(EnergyForm, OpenSetsStepsAndTheBoxesOfObjectOneWithoutWritingIntoTheHoveredItem) {
    Folders f;
    std::string base = startBase();
    // Owner 1's small station: lower flag on in step 1.
    const std::size_t step1 = base.find("M1           1.000     1.000     1.000  0  0  0");
    base.replace(step1, 47, "M1           1.000     1.000     1.000  1  0  0");
    f.start.write("work/LIMITALE", base);
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    // Before the Open, the user hovered owner 1's hydro stations and ticked nothing there.
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    hover(form, 1, 3);
    EXPECT_EQ(form.currentObject(), 3);
    form.Load1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form.currentObject(), 1);
    EXPECT_TRUE(child<QCheckBox>(form, "CheckBox1")->isChecked());
    EXPECT_EQ(form.data().table.item(1, 3).step(1).flag[Lower], 0);
    EXPECT_EQ(form.data().table.item(1, 1).step(1).flag[Lower], 1);
    EXPECT_EQ(text(form, "Edit6"), "decade");
    EXPECT_EQ(text(form, "Edit19"), "12");
    EXPECT_EQ(child<nuva::ui::UpDown>(form, "UpDown1")->maximum(), 12);
    // The strips show object 1's flags for steps 1..12: black, then red.
    EXPECT_EQ(form.strip(Lower).image().pixelColor(3, 4), QColor(Qt::black));
    EXPECT_EQ(form.strip(Lower).image().pixelColor(5, 4), QColor(255, 0, 0));
    EXPECT_EQ(form.strip(Lower).image().pixelColor(2 * 13 + 1, 4), QColor(Qt::white));
    // The network is drawn: the users' glyph of owner 1 is filled green.
    EXPECT_EQ(form.canvas().image().pixelColor(195, 47), QColor(0, 128, 0));
}

TEST(EnergyForm, HoverShowsTheObjectAndNeverChangesAValue) {
    Folders f(true, "2\r\n");
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    form.data().table.item(2, 6).step(1).value[Lower] = 1.2345;
    form.data().table.item(2, 6).step(1).flag[Upper] = 1;
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    ASSERT_TRUE(form.tracking());
    hover(form, 2, 6);
    EXPECT_EQ(form.currentObject(), 6);
    EXPECT_EQ(form.currentOwner(), 2);
    EXPECT_EQ(form.windowTitle(), QString("INPUT LIMITATION DATA MODULE (x=%1, y=%2)")
                                      .arg(form.data().table.item(2, 6).midx)
                                      .arg(form.data().table.item(2, 6).midy));
    EXPECT_EQ(text(form, "Edit1"), "Heat station  (non calculated)");
    EXPECT_EQ(text(form, "Edit8"), "Node for collection of energy    ");
    EXPECT_EQ(text(form, "Edit5"), "X1owner2");
    EXPECT_EQ(text(form, "Edit9"), "F1owner2");
    EXPECT_EQ(text(form, "Edit2"), "    2");
    EXPECT_EQ(text(form, "Edit10"), "  2");
    EXPECT_EQ(text(form, "Edit3"), "heat_lt");
    EXPECT_EQ(text(form, "Edit11"), "collect");
    EXPECT_EQ(text(form, "Edit4"), "0");
    EXPECT_EQ(text(form, "Edit12"), "      1.23");
    EXPECT_EQ(form.data().table.item(2, 6).step(1).value[Lower], 1.2345);
    EXPECT_TRUE(child<QCheckBox>(form, "CheckBox2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(form, "CheckBox1")->isChecked());

    // Owner 3 is drawn but not in use: pointing there selects nothing.
    hover(form, 3, 1);
    EXPECT_EQ(form.currentObject(), kEnergySlots);
    EXPECT_EQ(form.currentOwner(), 2);
    EXPECT_EQ(text(form, "Edit1"), "unknown");
    EXPECT_EQ(text(form, "Edit5"), "unk");
    EXPECT_EQ(text(form, "Edit3"), "heat_lt");  // no kind for the placeholder

    // The outside systems: owner 1's object, every inner marker yellow.
    form.Image2MouseMove(194, 133);
    EXPECT_EQ(form.currentObject(), 5);
    EXPECT_EQ(form.currentOwner(), 1);
    const EnergyItem& far = form.data().table.item(2, 9);
    EXPECT_EQ(form.canvas().image().pixelColor(far.midx, far.midy), QColor(255, 255, 0));

    // The right button freezes the choice.
    form.Image2MouseDown(Qt::RightButton, 0, 0);
    hover(form, 1, 2);
    EXPECT_EQ(form.currentObject(), 5);
}

TEST(EnergyForm, MarkersShowEachOwnersOwnFlags) {
    Folders f(true, "2\r\n");
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    form.data().table.item(2, 4).step(12).flag[Fixed] = 1;  // owner 2's users only
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    hover(form, 1, 1);
    const QImage& picture = form.canvas().image();
    const EnergyItem& used = form.data().table.item(2, 4);
    const EnergyItem& unused = form.data().table.item(1, 4);
    // The outer square's fill shows between its outline and the inner square's.
    EXPECT_EQ(picture.pixelColor(used.midx + 4, used.midy), QColor(255, 255, 0));
    EXPECT_EQ(picture.pixelColor(used.midx, used.midy), QColor(0, 0, 255));
    EXPECT_NE(picture.pixelColor(unused.midx + 4, unused.midy), QColor(255, 255, 0));
    EXPECT_EQ(picture.pixelColor(form.data().table.item(1, 1).midx, form.data().table.item(1, 1).midy),
              QColor(255, 255, 0));
    if (const char* dir = std::getenv("NUVA_SCREENSHOTS")) {
        form.show();
        QApplication::processEvents();
        form.grab().save(QString(dir) + "/powbound.png");
        form.HELP2Click();
        form.helpForm()->grab().save(QString(dir) + "/powbound_help.png");
    }
}

TEST(EnergyForm, ValueBoxesUseBoxesAndTheStepButtons) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    freeze(form, 3, 3);
    EnergyItem& item = form.data().table.item(3, 3);

    // An invalid text stays as typed, stores nothing, and gives the value
    // held back when the editing ends.
    stepTo(form, 4);
    item.step(4).value[Fixed] = 2.5;
    item.step(4).value[Upper] = 6.0;
    type(form, "Edit14", "abc");
    EXPECT_EQ(text(form, "Edit14"), "abc");
    EXPECT_EQ(item.step(4).value[Fixed], 2.5);
    QTest::keyClick(child<QLineEdit>(form, "Edit14"), Qt::Key_Return);
    EXPECT_EQ(text(form, "Edit14"), "      2.50");
    EXPECT_EQ(item.step(4).value[Fixed], 2.5);
    EXPECT_EQ(item.step(4).value[Upper], 6.0);

    type(form, "Edit13", "250.5");
    EXPECT_EQ(item.step(4).value[Upper], 250.5);
    child<QCheckBox>(form, "CheckBox2")->click();
    EXPECT_EQ(item.step(4).flag[Upper], 1);
    EXPECT_EQ(form.strip(Upper).image().pixelColor(9, 4), QColor(Qt::black));

    // "Use in all time steps" copies only the ticked upper limit of step 4.
    item.step(7).value[Lower] = 3.0;
    form.Button3Click();
    for (int s = 1; s <= 12; ++s) {
        EXPECT_EQ(item.step(s).flag[Upper], 1) << s;
        EXPECT_EQ(item.step(s).value[Upper], 250.5) << s;
        EXPECT_EQ(item.step(s).flag[Lower], 0) << s;
    }
    EXPECT_EQ(item.step(13).flag[Upper], 0);
    EXPECT_EQ(item.step(7).value[Lower], 3.0);

    // A step change shows that step.
    stepTo(form, 7);
    EXPECT_EQ(text(form, "Edit12"), "      3.00");
    EXPECT_TRUE(child<QCheckBox>(form, "CheckBox2")->isChecked());

    form.Button2Click();
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(item.step(s).flag, (std::array<int, 3>{0, 0, 0})) << s;
    EXPECT_FALSE(child<QCheckBox>(form, "CheckBox2")->isChecked());
    EXPECT_EQ(item.step(5).value[Upper], 250.5);
    EXPECT_EQ(form.strip(Upper).image().pixelColor(9, 4), QColor(255, 0, 0));
}

TEST(EnergyForm, ValuesTheBaseCannotHoldAreRefusedAndTheOthersSurviveSaveAndOpen) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    freeze(form, 2, 8);
    EnergyItem& item = form.data().table.item(2, 8);
    // Each text is put in whole, as a paste puts it.
    const auto paste = [&form](const char* edit, const QString& t) {
        QLineEdit* box = child<QLineEdit>(form, edit);
        box->selectAll();
        box->insert(t);
    };
    paste("Edit12", "100000000");  // the largest magnitude accepted
    paste("Edit13", "-100000000");
    EXPECT_EQ(item.step(1).value[Lower], 1e8);
    EXPECT_EQ(item.step(1).value[Upper], -1e8);
    for (const char* refused : {"100000000.01", "-100000000.01", "1e61", "1e39"}) {
        SCOPED_TRACE(refused);
        paste("Edit14", refused);
        EXPECT_EQ(text(form, "Edit14"), refused);
        EXPECT_EQ(item.step(1).value[Fixed], 1.0);
        QTest::keyClick(child<QLineEdit>(form, "Edit14"), Qt::Key_Return);
        EXPECT_EQ(text(form, "Edit14"), "      1.00");
        EXPECT_EQ(item.step(1).value[Fixed], 1.0);
    }
    form.Saveas1Click();
    TShapesForm reopened(f.start.path());
    dialogs.calls.clear();
    reopened.Load1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(reopened.data().table.item(2, 8).step(1).value, (std::array<double, 3>{1e8, -1e8, 1.0}));
}

// Decimals and negatives typed key by key over the values a box shows, each
// editing ended as a user ends it. A refused text stays as typed while it is
// edited and gives back, when the editing ends, the value held when it
// began. Every kept value survives Save and Open.
TEST(EnergyForm, TypedValuesAreKeptAsTypedAndRefusedOnesGiveBackTheValueHeld) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    freeze(form, 3, 3);
    EnergyItem& item = form.data().table.item(3, 3);
    item.step(2).value = {2.0, 9.0, 0.0};
    item.step(3).value[Lower] = 10.0;
    stepTo(form, 2);
    EXPECT_EQ(text(form, "Edit12"), "      2.00");
    enum class End { Enter, Tab, StepUp, Save };
    struct Case { int step; const char* box; Bound bound; const char* keys; End end; double kept; };
    const Case cases[] = {
        {2, "Edit12", Lower, "-5", End::Enter, -5},
        {2, "Edit13", Upper, "0,5", End::Tab, 9},
        {2, "Edit14", Fixed, ".25", End::StepUp, 0.25},
        {3, "Edit12", Lower, "", End::Enter, 10},  // emptied: 10, 1, nothing
        {3, "Edit13", Upper, "12345678.91", End::Enter, 12345678.91},
        {3, "Edit14", Fixed, "-1234567.89", End::Save, -1234567.89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        stepTo(form, c.step);
        QLineEdit* box = child<QLineEdit>(form, c.box);
        EXPECT_TRUE(nuva::test::retype(box, c.keys));
        switch (c.end) {
        case End::Enter: nuva::test::endWith(box, nuva::test::EditEnd::Enter); break;
        case End::Tab: nuva::test::endWith(box, nuva::test::EditEnd::Tab); break;
        case End::StepUp: stepTo(form, c.step + 1); break;
        case End::Save: form.Saveas1Click(); break;
        }
        EXPECT_EQ(item.step(c.step).value[c.bound], c.kept);
    }
    EXPECT_EQ(text(form, "Edit12"), "     10.00");  // given back
    EXPECT_EQ(text(form, "Edit13"), "12345678.91");
    form.Saveas1Click();
    // As the base's layout writes them, by hand.
    const std::string base = f.read("LIMITALE");
    EXPECT_NE(base.find("\r\nM2          -5.000     9.000     0.250  0  0  0\r\n"
                        "M3          10.000 12345678.910 -1234567.890  0  0  0\r\n"),
              std::string::npos);
    TShapesForm reopened(f.start.path());
    reopened.Load1Click();
    EXPECT_EQ(reopened.data().table.item(3, 3).step(3).value, (std::array<double, 3>{10, 12345678.91, -1234567.89}));
    EXPECT_EQ(reopened.data().table.item(3, 3).step(2).value, (std::array<double, 3>{-5, 9, 0.25}));
}

// After every Open the info panel, the value boxes and the "In Use" boxes
// show object 1 of the current owner, and what is ticked or typed next goes
// there. With no object current the boxes take no input.
TEST(EnergyForm, AfterEveryOpenThePanelNamesTheObjectThatEditsGoTo) {
    Folders f(true, "2\r\n");
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    EXPECT_FALSE(child<QLineEdit>(form, "Edit14")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(form, "CheckBox3")->isEnabled());
    form.Load1Click();
    EXPECT_EQ(text(form, "Edit1"), "Small station (not calculated)");
    EXPECT_EQ(text(form, "Edit5"), "X1owner1");
    EXPECT_EQ(text(form, "Edit2"), "    1");
    EXPECT_EQ(text(form, "Edit14"), "      1.00");
    EXPECT_TRUE(child<QLineEdit>(form, "Edit14")->isEnabled());
    freeze(form, 2, 9);
    EXPECT_EQ(text(form, "Edit5"), "F1owner2");
    form.Load1Click();
    EXPECT_EQ(form.currentOwner(), 2);
    EXPECT_EQ(form.currentObject(), 1);
    EXPECT_EQ(text(form, "Edit1"), "Small station (not calculated)");
    EXPECT_EQ(text(form, "Edit5"), "X1owner2");
    EXPECT_EQ(text(form, "Edit9"), "X1owner2");
    EXPECT_EQ(text(form, "Edit2"), "    2");
    EXPECT_EQ(text(form, "Edit3"), "heat_lt");
    child<QCheckBox>(form, "CheckBox3")->click();
    ASSERT_TRUE(nuva::test::retype(child<QLineEdit>(form, "Edit14"), "4.5"));
    nuva::test::endWith(child<QLineEdit>(form, "Edit14"), nuva::test::EditEnd::Enter);
    EXPECT_EQ(form.data().table.item(2, 1).step(1).flag[Fixed], 1);
    EXPECT_EQ(form.data().table.item(2, 1).step(1).value[Fixed], 4.5);
    EXPECT_EQ(form.data().table.item(2, 9).step(1).flag[Fixed], 0);
    EXPECT_EQ(form.data().table.item(2, 9).step(1).value[Fixed], 1.0);

    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    form.Image2MouseMove(700, 500);  // over no object
    EXPECT_EQ(form.currentObject(), kEnergySlots);
    EXPECT_FALSE(child<QLineEdit>(form, "Edit14")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(form, "CheckBox3")->isEnabled());
}

TEST(EnergyForm, ATypedStepIsTheCurrentStepAtOnce) {
    Folders f(true, "1\r\n");
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    freeze(form, 1, 2);
    EnergyItem& item = form.data().table.item(1, 2);
    item.step(5).value[Lower] = 2.0;
    item.step(5).flag[Upper] = 1;
    QLineEdit* step = child<QLineEdit>(form, "Edit18");
    step->selectAll();
    QTest::keyClicks(step, "5");
    EXPECT_EQ(form.currentStep(), 5);
    EXPECT_EQ(text(form, "Edit12"), "      2.00");
    EXPECT_TRUE(child<QCheckBox>(form, "CheckBox2")->isChecked());
    type(form, "Edit13", "44");
    EXPECT_EQ(item.step(5).value[Upper], 44.0);
    EXPECT_EQ(item.step(1).value[Upper], 1.0);
    form.Saveas1Click();
    EXPECT_EQ(f.read("cnstr_e"), kBoundHead + crlf({"e.up('owner1','H1owner1','m5') =       44.00;"}));

    step->selectAll();
    step->insert("13");  // beyond the 12 steps of the task
    EXPECT_EQ(step->text(), "5");
    QTest::keyClick(step, Qt::Key_Up);
    EXPECT_EQ(form.currentStep(), 6);
    EXPECT_EQ(text(form, "Edit18"), "6");
}

TEST(EnergyForm, SaveWarnsPerOwnerAndStepAndWritesBothFiles) {
    Folders f(true, "2\r\n");
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    freeze(form, 1, 1);
    type(form, "Edit12", "5");
    child<QCheckBox>(form, "CheckBox1")->click();
    type(form, "Edit13", "3");
    child<QCheckBox>(form, "CheckBox2")->click();
    form.Saveas1Click();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{
                  " OWNER 1 IN TIME STEP 1 HAS LOWER LIMIT MORE THEN UPPER, COMPUTATION IMPOSSIBLE ",
                  f.work.string() + "/"}));  // the folder and one separator
    EXPECT_EQ(f.read("cnstr_e"), kBoundHead + crlf({
        "e.lo('owner1','X1owner1','m1') =        5.00;",
        "e.up('owner1','X1owner1','m1') =        3.00;",
    }));
    EXPECT_NE(f.read("LIMITALE").find("\r\nM1           5.000     3.000     1.000  1  1  0\r\n"), std::string::npos);
}

// LIMITALE in two spellings of other contents and times, as copies from
// another machine leave them: Open shows the newer and names both; a typed
// value is saved into the file the Open read, which the next Open shows; the
// other stays as it was, also when it is written again, newer, while the
// editor is open, or when both are dated in the future (copied from a
// machine whose clock is ahead). The bound file keeps its link.
TEST(EnergyForm, TwoSpellingsOfTheBaseOpenTypeSaveOpenKeepTheTypedValue) {
    struct Case {
        const char* opened;  // the newer at the Open
        const char* other;
        bool otherWrittenAgain;
        bool datedAhead = false;  // the other an hour ahead, the one opened two
    };
    const Case cases[] = {
        {"LIMITALE", "limitale", false},
        {"limitale", "LIMITALE", false},
        {"LIMITALE", "limitale", true},
        {"limitale", "LIMITALE", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opened) + (c.otherWrittenAgain ? ", the other written again" : "") +
                     (c.datedAhead ? ", dated ahead" : ""));
        Folders f(false);
        std::string otherBytes = startBase();
        otherBytes.replace(otherBytes.find("\r\nM1   ") + 10, 10, "     3.000");  // owner 1's small station
        f.start.write(std::string("work/") + c.opened, startBase());
        f.start.write(std::string("work/") + c.other, otherBytes);
        f.start.age(std::string("work/") + c.other, c.datedAhead ? -60 : 60);
        if (c.datedAhead) f.start.age(std::string("work/") + c.opened, -120);
        const auto twins = nuva::test::twinsOf(f.work, {{c.opened, c.other}});
        ScriptedDialogs dialogs;
        TShapesForm form(f.start.path());
        form.show();
        QAction* load = child<QAction>(form, "Load1");
        load->trigger();
        nuva::test::expectTwinsNoticeLast(dialogs, {}, twins);
        EXPECT_EQ(form.data().table.item(1, 1).step(1).value[Lower], 1.0);
        EXPECT_EQ(text(form, "Edit12").trimmed(), "1.00");
        type(form, "Edit12", "7");
        if (c.otherWrittenAgain) {
            f.start.write(std::string("work/") + c.other, otherBytes);
            f.start.age(std::string("work/") + c.opened, 30);
        }
        dialogs.calls.clear();
        child<QAction>(form, "Saveas1")->trigger();
        nuva::test::expectTwinsNoticeLast(dialogs, {f.work.string() + "/"}, twins);
        EXPECT_NE(f.read(c.opened).find("\r\nM1           7.000     1.000"), std::string::npos);
        EXPECT_FALSE(fs::is_symlink(f.work / c.opened));
        nuva::test::expectUntouched(f.work / c.other, otherBytes);
        nuva::test::expectUntouched(f.work / "cnstr_e", kBoundHead);
        ASSERT_TRUE(fs::is_symlink(f.work / "CNSTR_E"));
        EXPECT_EQ(fs::read_symlink(f.work / "CNSTR_E"), fs::path("cnstr_e"));

        dialogs.calls.clear();
        load->trigger();
        nuva::test::expectTwinsNoticeLast(dialogs, {}, twins);
        EXPECT_EQ(form.data().table.item(1, 1).step(1).value[Lower], 7.0);
    }
}

TEST(EnergyForm, SaveAsksBeforeReplacingABaseThisRunHasNotRead) {
    struct Case { const char* name; bool open; std::string base; nuva::ui::Answer answer; bool asked, replaced; };
    const Case cases[] = {
        {"no Open, answered No", false, "my base\r\n", nuva::ui::Answer::No, true, false},
        {"no Open, answered Yes", false, "my base\r\n", nuva::ui::Answer::Yes, true, true},
        {"damaged base opened", true, "1 2 x\r\n", nuva::ui::Answer::No, true, false},
        {"base read whole", true, startBase(), nuva::ui::Answer::No, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders f;
        f.start.write("work/LIMITALE", c.base);
        ScriptedDialogs dialogs;
        TShapesForm form(f.start.path());
        if (c.open) form.Load1Click();
        dialogs.calls.clear();
        dialogs.answers = {nuva::ui::Answer::Ok, c.answer};
        form.Saveas1Click();
        EXPECT_EQ(dialogs.calls.size(), c.asked ? 2u : 1u);
        if (c.asked) {
            EXPECT_EQ(dialogs.calls[1].text.toStdString(),
                      std::string("File LIMITALE in the working folder has not been ") +
                          (c.open ? "read whole" : "opened") + ". Replace it with the limits shown here?");
            EXPECT_EQ(dialogs.calls[1].buttons, nuva::ui::Buttons::YesNo);
            EXPECT_EQ(dialogs.calls[1].defaultButton, nuva::ui::Answer::No);  // Enter keeps the base
        }
        EXPECT_EQ(f.read("LIMITALE") != c.base, c.replaced);
        EXPECT_EQ(f.start.exists("work/cnstr_e"), c.replaced);
    }
    // Enter (the default button) on the question after an Open that
    // stopped on the base leaves the base as it was.
    {
        Folders f;
        f.start.write("work/LIMITALE", "1 2 x\r\n");
        ScriptedDialogs dialogs;
        TShapesForm form(f.start.path());
        form.Load1Click();
        form.Saveas1Click();
        EXPECT_EQ(f.read("LIMITALE"), "1 2 x\r\n");
        EXPECT_FALSE(f.start.exists("work/cnstr_e"));
    }
    // Without a base in the folder nothing is asked.
    Folders f(false);
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Saveas1Click();
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(f.read("limitale"), startBase());
}

TEST(EnergyForm, OpenShowsItsMessagesInOrder) {
    Folders f(false, "x\r\n", "");
    fs::remove(f.work / "demand.in");
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    form.Load1Click();
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{
                                      "File LIMITALE not found! Rerun DATABASE CREATION module.",
                                      "File: STEPS.IN has incorrect format! Rerun TIME STEP module.",
                                      "File: DEMAND.DEM not found! Rerun DEMAND module.",
                                      "File: HOW_MANY.OWN not found! Rerun LISTING module.",
                                  }));
    // The count of the start stays: owner 1 can be chosen, owner 2 cannot.
    EXPECT_EQ(form.data().ownerCount, 1);
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    hover(form, 2, 1);
    EXPECT_EQ(form.currentObject(), kEnergySlots);
    hover(form, 1, 1);
    EXPECT_EQ(form.currentObject(), 1);
}

TEST(EnergyForm, HelpAboutAndExit) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(f.start.path());
    EXPECT_EQ(form.helpForm(), nullptr);
    form.HELP2Click();
    auto* help = form.helpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "HELP");
    help->close();
    form.HELP2Click();
    EXPECT_EQ(form.helpForm(), help);
    EXPECT_TRUE(help->isVisible());
    form.AboutClick();
    EXPECT_EQ(dialogs.messages().back(), "NUVA Program - ENERGY CONSTRAINT MODULE");
    form.show();
    form.Exit1Click();
    EXPECT_FALSE(form.isVisible());
}
