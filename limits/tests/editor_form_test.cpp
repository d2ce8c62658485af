// hydbound and salbound driven as a user drives them: Open of a working
// folder, the pointer over the picture, the value panel, and Save.
#include "limits/core/bound_file.h"
#include "limits/ui/editor_form.h"
#include "limits/ui/hover_picture.h"
#include "common/ui/three_series_chart.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace fs = std::filesystem;
using namespace nuva;
using namespace nuva::limits;
using limits::editor::TShapesForm;
using test::TempDir;

namespace {

std::string dataFile(const std::string& name) { return test::readBytes(fs::path(NUVA_TEST_DATA) / name); }

class EditorTest : public ::testing::Test {
protected:
    void start(const LimitProfile& profile, const char* folder = nullptr) {
        if (folder) test::copyFolder(fs::path(NUVA_TEST_DATA) / folder, work.path());
        startup.write("location.in", work.path().string() + "/\r\n");
        form = std::make_unique<TShapesForm>(profile, startup.path());
        form->show();
    }

    template <class T = QWidget>
    T* widget(const char* name) { return test::child<T>(*form, name); }
    QString text(const char* name) { return test::text(*form, name); }
    bool checked(const char* name) { return widget<QCheckBox>(name)->isChecked(); }
    void click(const char* name) { QTest::mouseClick(widget<QPushButton>(name), Qt::LeftButton); }
    void tick(const char* name) { QTest::mouseClick(widget<QCheckBox>(name), Qt::LeftButton, {}, QPoint(5, 5)); }
    void type(const char* name, const QString& typed) {
        QLineEdit* e = widget<QLineEdit>(name);
        e->selectAll();
        QTest::keyClicks(e, typed);
    }
    void stepUp() { QTest::mouseClick(widget<QWidget>("UpDown1")->findChild<QToolButton*>("up"), Qt::LeftButton); }
    QWidget* image2() { return widget("Image2"); }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(image2(), b, Qt::NoModifier, QPoint(x, y));
    }
    void move(int x, int y) {
        QPoint p(x, y);
        QMouseEvent e(QEvent::MouseMove, p, image2()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image2(), &e);
    }
    QList<QPointF> series(int k) {
        return widget<ui::ThreeSeriesChart>("Chart1")->series(k)->points();
    }
    QColor pixel(int x, int y) { return form->picture()->canvas().image().pixelColor(x, y); }
    const LimitItem& item(int i) { return form->data().item(i); }

    TempDir startup, work;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TShapesForm> form;
};

QList<QPointF> points(std::initializer_list<double> ys) {
    QList<QPointF> p;
    double x = 1;
    for (double y : ys) p.append(QPointF(x++, y));
    return p;
}

}  // namespace

TEST_F(EditorTest, HydboundOpenHoverEditAndSaveWriteTheExpectedFiles) {
    start(kHydbound, "editor_hyd");
    EXPECT_EQ(form->windowTitle(),
              "NUVA Program - CONSTRAINT MODULE     Directory: " + QString::fromStdString(work.path().string()) + "/");
    form->Load1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(dialogs.calls.size(), 1u);  // the open dialog, whose answer is not used
    EXPECT_EQ(dialogs.calls[0].text, "open the LIMITALL");
    EXPECT_EQ(text("Edit6"), "month");
    EXPECT_EQ(text("Edit19"), "12");
    EXPECT_EQ(text("Edit18"), "1");
    EXPECT_EQ(text("Edit15"), "   2.59200");
    EXPECT_EQ(form->currentItem(), 1);
    // The network: the lake's glyph from the listing, the connection's green line.
    EXPECT_EQ(pixel(125, 240), QColor(0, 255, 255));
    EXPECT_EQ(pixel(150, 100), QColor(0, 128, 0));
    EXPECT_EQ(pixel(300, 101), QColor(0, 128, 0));  // the user's glyph

    move(205, 95);  // tracking is off until a left click
    EXPECT_EQ(form->currentItem(), 1);
    press(10, 10);
    move(20, 20);
    EXPECT_EQ(form->currentItem(), 0);
    EXPECT_EQ(text("Edit1"), "not choice");
    EXPECT_EQ(text("Edit9"), "not choice");
    move(214, 86);  // 14 pixels from the connection's midpoint (200, 100)
    EXPECT_EQ(form->windowTitle(), "NUVA Program - WATER CONSTRAINT MODULE (x=214, y=86)");
    EXPECT_EQ(form->currentItem(), 2);
    EXPECT_EQ(text("Edit1"), "Upper river");
    EXPECT_EQ(text("Edit2"), "    1");
    EXPECT_EQ(text("Edit3"), "simple ");
    EXPECT_EQ(text("Edit5"), "K1");
    EXPECT_EQ(text("Edit8"), "Town intake");
    EXPECT_EQ(text("Edit10"), "!2");
    EXPECT_EQ(text("Edit11"), "user   ");
    EXPECT_EQ(text("Edit9"), "U1");
    EXPECT_EQ(text("Edit4"), "0");
    EXPECT_EQ(text("Edit13"), "      1.24");  // 1.236 shown, and kept as shown
    EXPECT_DOUBLE_EQ(item(2).step(1).value[Upper], 1.24);
    EXPECT_EQ(pixel(200, 100), QColor(255, 255, 0));  // the hovered item's inner marker
    EXPECT_EQ(pixel(195, 100), QColor(255, 0, 0));   // flags set in step 5: the outer marker red
    EXPECT_EQ(pixel(120, 270), QColor(0, 0, 255));   // the gate's connection: flags only beyond step 12
    EXPECT_EQ(pixel(115, 270), QColor(255, 255, 255));
    EXPECT_EQ(series(1), points({0, 0, 0, 0, 35.125, 0, 0, 0, 0, 0, 0, 0}));  // the stored value in use in step 5
    EXPECT_EQ(series(2), points({0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(series(3), points({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    press(10, 10, Qt::RightButton);  // frozen
    move(500, 500);
    EXPECT_EQ(form->currentItem(), 2);

    stepUp();
    EXPECT_EQ(text("Edit18"), "2");
    EXPECT_EQ(text("Edit12"), "      1.00");
    type("Edit12", "7.5");
    EXPECT_DOUBLE_EQ(item(2).step(2).value[Lower], 7.5);
    tick("CheckBox1");
    EXPECT_EQ(item(2).step(2).flag[Lower], 1);
    click("Button3");  // only the lower bound is ticked
    for (int t = 1; t <= 12; ++t) {
        EXPECT_EQ(item(2).step(t).flag[Lower], 1) << t;
        EXPECT_DOUBLE_EQ(item(2).step(t).value[Lower], 7.5) << t;
    }
    EXPECT_EQ(item(2).step(13).flag[Lower], 0);
    EXPECT_EQ(series(3), points({7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5}));
    click("Button4");  // Multiply by the step's coefficient 2.592
    EXPECT_EQ(text("Edit12"), "     19.44");
    EXPECT_EQ(text("Edit13"), "      2.59");
    EXPECT_DOUBLE_EQ(item(2).step(2).value[Upper], 2.59);
    EXPECT_EQ(series(3)[1], QPointF(2, 19.44));

    form->Saveas1Click();  // the save dialog is cancelled: hydbound saves all the same
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.calls.back().kind, test::DialogCall::Save);
    EXPECT_EQ(work.read("LIMITALL"), dataFile("expected/hyd_limitall"));
    EXPECT_EQ(work.read("cnstr"), dataFile("expected/hyd_cnstr"));
    EXPECT_EQ(work.read("CNSTR"), dataFile("expected/hyd_cnstr"));
    // The names are kept whole: a second Save and a new Open give them back
    // with every blank, and the base byte for byte.
    form->Saveas1Click();
    EXPECT_EQ(work.read("LIMITALL"), dataFile("expected/hyd_limitall"));
    form->Load1Click();
    EXPECT_EQ(item(1).first.externalName, "Big  lake   north");
    EXPECT_EQ(item(1).second.externalName, "Big  lake   north");
    press(10, 10);
    move(120, 240);
    EXPECT_EQ(text("Edit1"), "Big  lake   north");
    form->Saveas1Click();
    EXPECT_EQ(work.read("LIMITALL"), dataFile("expected/hyd_limitall"));
}

TEST_F(EditorTest, EveryValueABoxAcceptsSurvivesSaveAndOpen) {
    start(kHydbound, "editor_hyd");
    form->Load1Click();
    ASSERT_EQ(form->currentItem(), 1);
    // Each text is put in whole, as a paste puts it.
    struct Case { const char* box; Bound bound; const char* typed; std::optional<double> kept; };
    const Case cases[] = {
        {"Edit12", Lower, "100000000", 1e8},  // the largest magnitude accepted
        {"Edit13", Upper, "-100000000", -1e8},
        {"Edit14", Fixed, "100000000.01", std::nullopt},  // the smallest refused
        {"Edit14", Fixed, "-100000000.01", std::nullopt},
        {"Edit14", Fixed, "1e61", std::nullopt},
        {"Edit14", Fixed, "-1e39", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const double before = item(1).step(1).value[c.bound];
        QLineEdit* box = widget<QLineEdit>(c.box);
        box->selectAll();
        box->insert(c.typed);
        if (c.kept) {
            EXPECT_EQ(item(1).step(1).value[c.bound], *c.kept);
            EXPECT_EQ(box->text(), c.typed);
        } else {
            // Refused: the stored value is shown again, and kept as shown.
            const std::string shown = valueBoxText(before);
            EXPECT_EQ(box->text().toStdString(), shown);
            EXPECT_EQ(item(1).step(1).value[c.bound], *boxNumber(shown, 40));
        }
    }
    const double fixed = item(1).step(1).value[Fixed];
    form->Saveas1Click();
    dialogs.calls.clear();
    form->Load1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(item(1).step(1).value, (std::array<double, 3>{1e8, -1e8, fixed}));
    form->Saveas1Click();
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(EditorTest, ATypedStepIsTheCurrentStepAtOnce) {
    start(kHydbound, "editor_hyd");
    form->Load1Click();
    ASSERT_EQ(form->currentItem(), 1);
    LimitItem& lake = form->data().item(1);
    lake.step(5).value = {2.0, 3.0, 4.0};
    lake.step(5).flag = {0, 1, 0};
    lake.step(6).value[Lower] = 6.0;
    const QList<QPointF> before = series(2);
    QLineEdit* step = widget<QLineEdit>("Edit18");
    step->selectAll();
    QTest::keyClicks(step, "5");
    EXPECT_EQ(form->currentStep(), 5);
    EXPECT_EQ(text("Edit12"), "      2.00");  // the step's values and boxes, as the arrows show them
    EXPECT_TRUE(checked("CheckBox2"));
    EXPECT_EQ(text("Edit15"), "   2.59200");
    type("Edit13", "44");
    EXPECT_EQ(lake.step(5).value[Upper], 44.0);
    EXPECT_EQ(lake.step(1).value[Upper], item(1).step(1).value[Upper]);
    EXPECT_EQ(series(2)[4], QPointF(5, 44));
    EXPECT_EQ(series(2)[0], before[0]);  // step 1's upper limit is untouched

    // Anything but a step of the task puts the current step back.
    for (const char* typed : {"13", "0", "x"}) {
        step->selectAll();
        step->insert(typed);
        EXPECT_EQ(step->text(), "5") << typed;
        EXPECT_EQ(form->currentStep(), 5) << typed;
    }
    // The arrow keys step as the arrows do.
    QTest::keyClick(step, Qt::Key_Up);
    EXPECT_EQ(form->currentStep(), 6);
    EXPECT_EQ(text("Edit18"), "6");
    EXPECT_EQ(text("Edit12"), "      6.00");
    QTest::keyClick(step, Qt::Key_Down);
    QTest::keyClick(step, Qt::Key_Down);
    EXPECT_EQ(form->currentStep(), 4);
}

TEST_F(EditorTest, SalboundShowsItemOneAndSavesToTheChosenFile) {
    start(kSalbound, "editor_sal");
    form->Load1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{std::string(kSalbound.messages.stepsNotFound)});
    EXPECT_EQ(text("Edit6"), "hour");
    EXPECT_EQ(text("Edit19"), "36");
    EXPECT_TRUE(checked("CheckBox1"));  // item 1's flags of step 1
    EXPECT_TRUE(checked("CheckBox2"));
    EXPECT_FALSE(checked("CheckBox3"));
    EXPECT_EQ(widget<QPushButton>("Button2")->text(), "Don't use in all time steps");

    dialogs.answers.clear();
    form->Saveas1Click();  // Cancel cancels the save
    EXPECT_FALSE(work.exists("cnstr_s"));
    const std::string chosen = (work / "LIMITALS.new").string();
    dialogs.files = {QString::fromStdString(chosen)};
    form->Saveas1Click();
    EXPECT_EQ(dialogs.calls.back().text.toStdString(), chosen);  // the chosen name is shown first
    EXPECT_EQ(work.read("LIMITALS.new"), dataFile("editor_sal/LIMITALS"));
    EXPECT_EQ(work.read("cnstr_s"), dataFile("expected/sal_cnstr_s"));
    EXPECT_EQ(work.read("LIMITALS"), dataFile("editor_sal/LIMITALS"));

    // The outer marker of an item with flags is yellow; "Use in all" copies
    // the bounds flagged in the current step.
    press(10, 10);
    move(110, 170);
    EXPECT_EQ(form->currentItem(), 2);
    EXPECT_EQ(pixel(105, 170), QColor(255, 255, 0));
    for (int i = 0; i < 6; ++i) stepUp();
    EXPECT_EQ(text("Edit18"), "7");
    click("Button3");
    for (int t = 1; t <= 36; ++t) {
        EXPECT_EQ(item(2).step(t).flag, (std::array<int, 3>{1, 1, t == 7 ? 0 : 0})) << t;
        EXPECT_DOUBLE_EQ(item(2).step(t).value[Upper], 0.9) << t;
    }
}

TEST_F(EditorTest, OpenMessagesInOrderAndNothingToEdit) {
    for (const LimitProfile* p : {&kHydbound, &kSalbound}) {
        dialogs.calls.clear();
        start(*p);
        QAction* load1 = form->findChild<QAction*>("Load1");
        ASSERT_TRUE(load1);
        load1->trigger();  // the menu item keeps its check mark
        EXPECT_TRUE(load1->isChecked());
        const auto& m = p->messages;
        EXPECT_EQ(dialogs.messages(),
                  (std::vector<std::string>{std::string(m.baseNotFound), std::string(m.listingNotFound),
                                            std::string(m.stepsNotFound), std::string(m.notEnough)}));
        EXPECT_TRUE(form->picture()->tracking());
        EXPECT_EQ(form->currentItem(), 0);
    }
}

TEST_F(EditorTest, SaveNeverWritesOverABaseItDidNotReadWhole) {
    start(kHydbound, "editor_hyd");
    form->Saveas1Click();  // before any Open
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{std::string(kHydbound.messages.notSaved)});
    EXPECT_EQ(work.read("LIMITALL"), dataFile("editor_hyd/LIMITALL"));
    EXPECT_FALSE(work.exists("cnstr"));

    // An Open that stops on a damaged line.
    std::string damaged = dataFile("editor_hyd/LIMITALL");
    damaged.replace(damaged.find("40.000"), 6, "4O.000");
    work.write("LIMITALL", damaged);
    form->Load1Click();
    dialogs.calls.clear();
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{std::string(kHydbound.messages.notSaved)});
    EXPECT_EQ(work.read("LIMITALL"), damaged);
    EXPECT_FALSE(work.exists("cnstr"));
}

TEST_F(EditorTest, BoxesSetByTheProgramNeverWriteIntoAnotherItem) {
    start(kSalbound, "editor_sal");
    form->Load1Click();
    press(10, 10);
    move(110, 170);  // item 2, whose step-1 flags are 0 0 0
    EXPECT_FALSE(checked("CheckBox1"));
    press(10, 10, Qt::RightButton);
    form->Load1Click();  // shows item 1's flags 1 1 0 while item 2 is still current
    EXPECT_TRUE(checked("CheckBox1"));
    EXPECT_EQ(item(2).step(1).flag, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(item(1).step(1).flag, (std::array<int, 3>{1, 1, 0}));

    // With no current item the boxes and buttons change nothing.
    press(10, 10);
    move(600, 600);
    EXPECT_EQ(form->currentItem(), 0);
    tick("CheckBox3");
    type("Edit12", "99");
    click("Button3");
    click("Button2");
    for (int i = 1; i <= 2; ++i)
        for (int t = 1; t <= 36; ++t) {
            EXPECT_EQ(item(i).step(t).flag[Fixed], 0);
            EXPECT_NE(item(i).step(t).value[Lower], 99);
        }
}

TEST_F(EditorTest, LowerAboveUpperIsWarnedAndSaved) {
    start(kHydbound, "editor_hyd");
    form->Load1Click();
    press(10, 10);
    move(120, 240);  // the lake
    EXPECT_EQ(form->currentItem(), 1);
    stepUp();
    type("Edit12", "500");  // above the upper 300 in step 2, both in use
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{
                  " IN POINT 1 IN TIME STEP 2 HAS LOWER LIMIT MORE THEN UPPER, COMPUTATION IMPOSSIBLE "});
    EXPECT_NE(work.read("cnstr").find("vol.lo('V1','m2') =      500.00;"), std::string::npos);

    click("Button2");  // "Don't use in all time steps"
    EXPECT_FALSE(checked("CheckBox1"));
    EXPECT_FALSE(inUse(item(1), 12));
    EXPECT_DOUBLE_EQ(item(1).step(2).value[Lower], 500);
    click("Button5");  // Divide: 500 / 2.592
    EXPECT_EQ(text("Edit12"), "    192.90");
}

TEST_F(EditorTest, DivideByAStepCoefficientOfZeroDoesNothingAndMultiplyZeroes) {
    start(kHydbound, "editor_hyd");
    std::string steps = "12 1\r\n1 0.0 0.0\r\n";  // step 1 has no length: its coefficient is 0
    for (int j = 2; j <= 12; ++j) steps += std::to_string(j) + " 30.0 0.0\r\n";
    work.write("steps.in", steps);
    form->Load1Click();
    press(10, 10);
    move(200, 100);  // the connection, item 2
    ASSERT_EQ(form->currentItem(), 2);
    type("Edit12", "1.234");
    type("Edit13", "abc");
    click("Button5");  // Divide by 0: nothing at all, the boxes keep their texts
    EXPECT_EQ(text("Edit12"), "1.234");
    EXPECT_EQ(text("Edit13"), "abc");
    EXPECT_DOUBLE_EQ(item(2).step(1).value[Lower], 1.234);
    click("Button4");  // Multiply by 0: the lower value only, as the upper box holds no number
    EXPECT_EQ(text("Edit12"), "      0.00");
    EXPECT_DOUBLE_EQ(item(2).step(1).value[Lower], 0);
    EXPECT_DOUBLE_EQ(item(2).step(1).value[Upper], 1.24);
}

TEST_F(EditorTest, AboutHelpAndTheProfilesTexts) {
    struct Case { const LimitProfile* profile; const char* about; const char* help; const char* lower; const char* save; };
    const Case cases[] = {
        {&kHydbound, "NUVA Program - CONSTRAINT MODULE", "HELP for Entering Water Model Constraints", "LOWER  LIMIT",
         "Save"},
        {&kSalbound, "NUVA Program - Salinity Constraint Module", "HELP", "LOWER LIMIT", "Save..."},
    };
    for (const Case& c : cases) {
        dialogs.calls.clear();
        start(*c.profile);
        form->AboutClick();
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].text, c.about);
        EXPECT_EQ(dialogs.calls[0].icon, ui::Icon::Information);
        EXPECT_EQ(form->helpForm(), nullptr);  // made at the first Help
        form->HELP2Click();
        QWidget* help = form->helpForm();
        ASSERT_TRUE(help);
        EXPECT_EQ(help->windowTitle(), c.help);
        bool tellsOfMultiply = false;  // only hydbound multiplies and divides
        for (QLabel* l : help->findChildren<QLabel*>()) tellsOfMultiply = tellsOfMultiply || l->text().contains("Multiply");
        EXPECT_EQ(tellsOfMultiply, c.profile->editing.coefficients);
        help->close();
        form->HELP2Click();
        EXPECT_EQ(form->helpForm(), help);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(form->findChild<QAction*>("Saveas1")->text(), c.save);
        for (const char* name : {"Load1", "Exit1", "About", "HELP2"}) EXPECT_TRUE(form->findChild<QAction*>(name)) << name;
        EXPECT_EQ(text("Edit12"), " 1   ");
        bool labelled = false;
        for (QLabel* l : form->findChildren<QLabel*>()) labelled = labelled || l->text() == c.lower;
        EXPECT_TRUE(labelled) << c.lower;
    }
}

// A window that has been shown, opened a base and closed leaves nothing
// behind. The sanitizer tree's leak check at the end of the run reports any
// object the window made and lost; Qt lets go of such an object only once
// the window has run the events of its showing and closing.
TEST_F(EditorTest, AShownAndClosedWindowLeavesNothingBehind) {
    const std::pair<const LimitProfile*, const char*> editors[] = {{&kHydbound, "editor_hyd"},
                                                                  {&kSalbound, "editor_sal"}};
    for (const auto& [profile, folder] : editors) {
        start(*profile, folder);
        form->Load1Click();
        EXPECT_EQ(form->currentItem(), 1);
        QApplication::processEvents();
        form->close();
        QApplication::processEvents();
        form.reset();
    }
}
