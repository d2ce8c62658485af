// hydbound and salbound driven as a user drives them: Open of a working
// folder, the pointer over the picture, the value panel, and Save.
#include "limits/core/bound_file.h"
#include "limits/ui/editor_form.h"
#include "limits/ui/hover_picture.h"
#include "limits/tests/value_box_keys.h"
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
    EXPECT_EQ(text("Edit13"), "      1.24");  // 1.236 shown, and kept as read
    EXPECT_EQ(item(2).step(1).value[Upper], 1.236);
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
        EXPECT_EQ(box->text(), c.typed);  // as typed while it is edited
        EXPECT_EQ(item(1).step(1).value[c.bound], c.kept.value_or(before));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(item(1).step(1).value[c.bound], c.kept.value_or(before));
        // Refused: the value held before comes back into the box.
        EXPECT_EQ(box->text().toStdString(), c.kept ? std::string(c.typed) : valueBoxText(before));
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

// Decimals and negatives typed key by key into the boxes of the lake (item
// 1), each editing ended as a user ends it. A refused text stays as typed
// while it is edited and gives back, when the editing ends, the value held
// when it began. Every kept value survives Save, Open, a hover and Save.
TEST_F(EditorTest, TypedValuesAreKeptAsTypedAndRefusedOnesGiveBackTheValueHeld) {
    start(kHydbound, "editor_hyd");
    form->Load1Click();
    ASSERT_EQ(form->currentItem(), 1);
    enum class End { Enter, Tab, StepUp, Save, OtherItem };
    struct Case { int step; const char* box; Bound bound; const char* keys; End end; double kept; };
    const Case cases[] = {
        {1, "Edit12", Lower, "-5", End::Enter, -5},
        {1, "Edit13", Upper, "0.5", End::Tab, 0.5},
        {1, "Edit14", Fixed, ".25", End::StepUp, 0.25},
        {2, "Edit12", Lower, "123456789", End::Enter, 12.5},  // beyond the range
        {2, "Edit13", Upper, "", End::Enter, 300},            // emptied: 300, 30, 3, nothing
        {2, "Edit14", Fixed, "2e9", End::StepUp, 0},
        {3, "Edit12", Lower, "12,5", End::Save, -5},
        {3, "Edit13", Upper, "12345678.91", End::Enter, 12345678.91},
        {3, "Edit14", Fixed, "-1234567.89", End::Tab, -1234567.89},
        {4, "Edit12", Lower, "150000000", End::Enter, 1},
        {4, "Edit12", Lower, "-", End::Tab, 1},
        {4, "Edit12", Lower, ".", End::Enter, 1},
        {4, "Edit13", Upper, "+", End::Enter, 1},
        {4, "Edit13", Upper, "1e", End::Enter, 1},
        {4, "Edit13", Upper, "3.14159", End::Enter, 1},  // more decimals than a box and the bound file hold
        {4, "Edit14", Fixed, "-", End::OtherItem, 1},
        {4, "Edit14", Fixed, "-0.01", End::Enter, -0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        while (form->currentStep() < c.step) stepUp();
        QLineEdit* box = widget<QLineEdit>(c.box);
        EXPECT_TRUE(test::retype(box, c.keys));
        bool number = false;
        const bool givenBack = QString(c.keys).toDouble(&number) != c.kept || !number;
        switch (c.end) {
        case End::Enter: test::endWith(box, test::EditEnd::Enter); break;
        case End::Tab: test::endWith(box, test::EditEnd::Tab); break;
        case End::StepUp: stepUp(); break;
        case End::Save: form->Saveas1Click(); break;
        case End::OtherItem:
            press(10, 10);
            move(200, 100);  // the connection, then the lake again, frozen
            EXPECT_EQ(form->currentItem(), 2);
            EXPECT_EQ(item(2).step(c.step).value[c.bound], 1);
            move(120, 240);
            press(10, 10, Qt::RightButton);
            break;
        }
        EXPECT_EQ(item(1).step(c.step).value[c.bound], c.kept);
        if (c.end != End::StepUp) {
            EXPECT_EQ(box->text().toStdString(), givenBack ? valueBoxText(c.kept) : std::string(c.keys));
        }
    }
    // As the base's layout writes them, by hand.
    const std::string steps = "\r\n m1       -5.000     0.500     0.250  0  0  0"
                              "\r\n m2       12.500   300.000     0.000  1  1  0"
                              "\r\n m3       -5.000 12345678.910 -1234567.890  1  0  0"
                              "\r\n m4        1.000     1.000    -0.010  0  2  0\r\n";
    form->Saveas1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    const std::string saved = work.read("LIMITALL");
    EXPECT_NE(saved.find(steps), std::string::npos) << saved;
    form->Load1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(item(1).step(3).value, (std::array<double, 3>{-5, 12345678.91, -1234567.89}));
    press(10, 10);
    for (int i = 0; i < 3; ++i) {
        move(120, 240);  // the lake, shown at each step
        for (int s = 1; s < 4; ++s) stepUp();
        move(20, 20);
    }
    form->Saveas1Click();
    EXPECT_EQ(work.read("LIMITALL"), saved);
}

// Multiply and Divide scale the values held: a box's rounded text, or a
// text being typed, is never read as a value.
TEST_F(EditorTest, MultiplyAndDivideScaleTheValuesHeldNotTheBoxTexts) {
    start(kHydbound, "editor_hyd");
    form->Load1Click();
    press(10, 10);
    move(200, 100);  // the connection, item 2: its upper limit of step 1 is 1.236
    ASSERT_EQ(form->currentItem(), 2);
    EXPECT_EQ(text("Edit13"), "      1.24");
    for (int i = 0; i < 3; ++i) {  // shown again and again, never changed
        move(20, 20);
        move(201, 99);
        stepUp();
        QTest::mouseClick(widget<QWidget>("UpDown1")->findChild<QToolButton*>("down"), Qt::LeftButton);
    }
    EXPECT_EQ(item(2).step(1).value[Upper], 1.236);
    ASSERT_TRUE(test::retype(widget<QLineEdit>("Edit12"), "abc"));
    click("Button4");  // Multiply by 2.592: the text typed gives back the lower limit 1 first
    EXPECT_EQ(item(2).step(1).value, (std::array<double, 3>{2.59, 3.2, 2.59}));
    EXPECT_EQ(text("Edit12"), "      2.59");
    EXPECT_EQ(text("Edit13"), "      3.20");
    click("Button5");  // Divide: 2.59 / 2.592 and 3.2 / 2.592, two decimals
    EXPECT_EQ(item(2).step(1).value, (std::array<double, 3>{1.0, 1.23, 1.0}));
}

// After every Open the panel, the value boxes and the IN USE boxes show item
// 1, and what is ticked or typed next goes there. With no item current the
// boxes take no input.
TEST_F(EditorTest, AfterEveryOpenThePanelNamesTheItemThatEditsGoTo) {
    struct Case { const LimitProfile* profile; const char* folder; QPoint second; };
    const Case cases[] = {{&kHydbound, "editor_hyd", {200, 100}}, {&kSalbound, "editor_sal", {110, 170}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        start(*c.profile, c.folder);
        EXPECT_FALSE(widget("Edit14")->isEnabled());  // no item before an Open
        EXPECT_FALSE(widget("CheckBox3")->isEnabled());
        const auto showsItemOne = [&] {
            EXPECT_EQ(form->currentItem(), 1);
            EXPECT_EQ(text("Edit1"), QString::fromStdString(item(1).first.externalName));
            EXPECT_EQ(text("Edit5"), QString::fromStdString(item(1).first.nodeCode));
            EXPECT_EQ(text("Edit8"), QString::fromStdString(item(1).second.externalName));
            EXPECT_EQ(text("Edit12"), QString::fromStdString(valueBoxText(item(1).step(1).value[Lower])));
            EXPECT_EQ(text("Edit14"), QString::fromStdString(valueBoxText(item(1).step(1).value[Fixed])));
            EXPECT_EQ(checked("CheckBox1"), item(1).step(1).flag[Lower] == 1);
            EXPECT_EQ(checked("CheckBox3"), item(1).step(1).flag[Fixed] == 1);
            EXPECT_TRUE(widget("Edit14")->isEnabled());
            EXPECT_TRUE(widget("CheckBox3")->isEnabled());
        };
        form->Load1Click();
        showsItemOne();
        press(10, 10);
        move(c.second.x(), c.second.y());
        press(10, 10, Qt::RightButton);
        ASSERT_EQ(form->currentItem(), 2);
        const LimitItem second = item(2);
        form->Load1Click();
        showsItemOne();
        tick("CheckBox3");
        ASSERT_TRUE(test::retype(widget<QLineEdit>("Edit14"), "4.5"));
        test::endWith(widget<QLineEdit>("Edit14"), test::EditEnd::Enter);
        EXPECT_EQ(item(1).step(1).flag[Fixed], 1);
        EXPECT_EQ(item(1).step(1).value[Fixed], 4.5);
        EXPECT_EQ(item(2).step(1).flag, second.step(1).flag);
        EXPECT_EQ(item(2).step(1).value, second.step(1).value);

        press(10, 10);
        move(600, 600);  // over no item
        EXPECT_EQ(form->currentItem(), 0);
        EXPECT_FALSE(widget("Edit14")->isEnabled());
        EXPECT_FALSE(widget("CheckBox3")->isEnabled());
        form.reset();
    }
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
    type("Edit12", "1.23");
    type("Edit13", "abc");
    click("Button5");  // Divide by 0: no value changes; the refused text gives its value back
    EXPECT_EQ(text("Edit12"), "1.23");
    EXPECT_EQ(text("Edit13"), "      1.24");
    EXPECT_EQ(item(2).step(1).value, (std::array<double, 3>{1.23, 1.236, 1}));
    click("Button4");  // Multiply by 0: every value held
    EXPECT_EQ(text("Edit12"), "      0.00");
    EXPECT_EQ(text("Edit13"), "      0.00");
    EXPECT_EQ(item(2).step(1).value, (std::array<double, 3>{0, 0, 0}));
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

// Exit ends the editing of a box like any other command; a window that goes
// while a box is being edited leaves nothing to give back into its table
// (the sanitizer tree checks that nothing freed is written).
TEST_F(EditorTest, ExitAndTheWindowGoingEndTheEditingOfABox) {
    const std::pair<const LimitProfile*, const char*> editors[] = {{&kHydbound, "editor_hyd"},
                                                                  {&kSalbound, "editor_sal"}};
    for (const auto& [profile, folder] : editors) {
        start(*profile, folder);
        form->Load1Click();
        QLineEdit* box = widget<QLineEdit>("Edit12");
        const std::string shown = valueBoxText(item(1).step(1).value[Lower]);
        QApplication::setActiveWindow(form.get());
        box->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(test::retype(box, "7-"));
        EXPECT_EQ(item(1).step(1).value[Lower], 7);
        form->Exit1Click();
        EXPECT_EQ(box->text().toStdString(), shown);
        EXPECT_EQ(valueBoxText(item(1).step(1).value[Lower]), shown);

        start(*profile, folder);
        form->Load1Click();
        QApplication::setActiveWindow(form.get());
        widget<QLineEdit>("Edit13")->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(test::retype(widget<QLineEdit>("Edit13"), "-"));
        form.reset();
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
