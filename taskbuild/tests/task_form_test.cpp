/*
 * Tests the three task builders' main form, TForm1, each built for one Program while the current
 * folder is a temporary start-up folder. Each test first lays out files (location.in, the owner
 * count, a copy of the example basin, or pairs of files whose names differ only in letter case).
 * It then records message boxes through ScriptedDialogs, clicks buttons with QTest, and checks
 * captions, edit texts, whether the OK labels and the busy and idle pictures are shown, and the
 * files written. StubForm overrides the two working commands so the order in which ALL MODEL runs
 * them can be watched without a real build. Helpers strip node types from a listing and build
 * folders of case twins.
 */
#include "common/core/files.h"
#include "taskbuild/ui/task_form.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;
using nuva::test::child;
using nuva::test::ScopedCurrentFolder;
using nuva::test::ScriptedDialogs;
using nuva::test::TempDir;

namespace {

// A start-up folder whose location.in names a working folder beside it.
struct Folders {
    // Declared before work, because members are initialised in declaration order and work's
    // initialiser needs start to exist.
    TempDir start;
    // The forms take this folder as their working folder: DesignOfEachProgram expects it, followed
    // by "/", at the end of each caption.
    std::filesystem::path work = nuva::test::nameWorkingFolder(start, "work");
};

// The example basin as the working folder of a start-up folder.
void exampleWorkingFolder(const TempDir& start) {
    // Copies the example basin from the source tree into "work" under the start folder.
    nuva::test::copyFolder(std::filesystem::path(NUVA_SOURCE_DIR) / "examples" / "work", start / "work");
    // location.in names the copy with a trailing "/" and a CRLF line end, the form the forms read
    // at start-up.
    start.write("location.in", (start / "work").string() + "/\r\n");
}

}  // namespace

TEST(TaskForm, DesignOfEachProgram) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    ScriptedDialogs dialogs;
    // For each program: window size, caption prefix, text of the repeat label, name and text of
    // the extra-equation box, and whether the repeat-count edit is read-only.
    struct Case { Program p; QSize size; QString caption; const char* repeat; const char* extraBox; QString extraText; bool readOnly; };
    const Case cases[] = {
        {Program::hydtask, {603, 505}, "NUVA Program - WATER TASK CREATION MODULE         Directory: ", "repeat solver",
         "CheckBox1", "additional equation", false},
        {Program::saltask, {998, 743}, "MODUL FOR BUILDING SALINITY TASK          location:= ", "solver repeating",
         "CheckBox1", "additional equation", true},
        {Program::powtask, {999, 748}, "NUVA Program - ENERGY MODEL BUILD MODULE         Working directory: ",
         "solver repeating", "CheckBox2", "addtitional equation", false},
    };
    for (const Case& c : cases) {
        // A valid owner count in the working folder, so powtask raises no box and the closing
        // check of no messages holds.
        f.start.write("work/how_many.own", "2\r\n");
        TForm1 form(c.p);
        EXPECT_EQ(form.size(), c.size);
        EXPECT_EQ(form.windowTitle(), c.caption + QString::fromStdString(f.work.string()) + "/");
        EXPECT_EQ(child<QLabel>(form, "Label1")->text(), "M O D E L     C R E A T I O N");
        EXPECT_EQ(child<QLabel>(form, "Label21")->text(), c.repeat);
        EXPECT_EQ(child<QCheckBox>(form, c.extraBox)->text(), c.extraText);
        // The repeat count starts at "1" in every builder; only saltask's edit takes no typing.
        EXPECT_EQ(child<QLineEdit>(form, "Edit26")->text(), "1");
        EXPECT_EQ(child<QLineEdit>(form, "Edit26")->isReadOnly(), c.readOnly);
        // The lake number edit starts as four underscores.
        EXPECT_EQ(child<QLineEdit>(form, "Edit20")->text(), "____");
        // The three OK labels carry their text from the start but stay hidden until a command
        // succeeds.
        for (const char* ok : {"Label16", "Label19", "Label20"}) {
            EXPECT_EQ(child<QLabel>(form, ok)->text(), "OK");
            EXPECT_TRUE(child<QLabel>(form, ok)->isHidden()) << ok;
        }
        // Only looked up: each button, and Edit1 to Edit25, must exist under these names and
        // types.
        for (const char* b : {"BitBtn1", "BitBtn2", "Button1", "Button2", "Button3", "Button4"})
            child<QPushButton>(form, b);
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
            child<QLineEdit>(form, ("Edit" + std::to_string(i)).c_str());
        // Image3 is the busy picture and Image1 the idle one, so at rest only Image1 shows.
        EXPECT_TRUE(child<QLabel>(form, "Image3")->isHidden());
        EXPECT_FALSE(child<QLabel>(form, "Image1")->isHidden());
    }
    // Only powtask's CheckBox1 is the water-energy link box. The form comes from make_unique and
    // is destroyed at the end of the statement.
    EXPECT_EQ(child<QCheckBox>(*std::make_unique<TForm1>(Program::powtask), "CheckBox1")->text(),
              " Connect water and energy");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(TaskForm, LocationMessagesOfEachProgram) {
    struct Case { Program p; const char* missing; const char* incorrect; };
    const Case cases[] = {
        {Program::hydtask, "File: \"location.in\" not found", "File: \"location.in\" has incorrect format"},
        {Program::saltask, "File \"location.in\" not found", "File \"location.in\" has incorrect format"},
        {Program::powtask, "File: location.in not found", "File: location.in has incorrect format"},
    };
    for (const Case& c : cases) {
        TempDir start;
        // With no location.in, the start folder also serves as the working folder, so powtask
        // finds its owner count here and raises only the location box.
        start.write("how_many.own", "1\r\n");
        ScopedCurrentFolder cwd(start.path());
        {
            // Each block has its own recorder and form, so each block's message list holds only
            // that form's boxes.
            ScriptedDialogs dialogs;
            TForm1 form(c.p);
            EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.missing});
            // With location.in missing, the caption falls back to the start folder.
            EXPECT_TRUE(form.windowTitle().endsWith(QString::fromStdString(start.path().string())));
            EXPECT_EQ(form.workingPrefix(), start.path().string() + "/");
        }
        // An empty first line counts as an incorrect format, not as a missing file.
        start.write("location.in", "\r\n");
        {
            ScriptedDialogs dialogs;
            TForm1 form(c.p);
            EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.incorrect});
            EXPECT_EQ(form.workingPrefix(), start.path().string() + "/");  // never the root folder
        }
        std::filesystem::remove(start / "location.in");
    }
}

TEST(TaskForm, OwnerCountOfTheWaterEnergyBuilder) {
    struct Case { const char* file; int count; std::vector<std::string> messages; };
    // "3" gives 3 owners. Text, trailing words, zero and an empty file each give "has errors" and
    // 1 owner. A null file means the file is absent, which gives "not found" and 1 owner.
    const Case cases[] = {
        {"3\r\n", 3, {}},
        {"x\r\n", 1, {"File: HOW_MANY.OWN has errors, 1 owner assumed"}},
        // No model declares other counts of owners: they are named, as the other energy programs name them.
        {"  7 owners\r\n", 1, {"File: HOW_MANY.OWN has errors, 1 owner assumed"}},
        {"0\r\n", 1, {"File: HOW_MANY.OWN has errors, 1 owner assumed"}},
        {"", 1, {"File: HOW_MANY.OWN has errors, 1 owner assumed"}},
        {nullptr, 1, {"File: HOW_MANY.OWN not found, 1 owner assumed"}},
    };
    for (const Case& c : cases) {
        TempDir start;
        ScopedCurrentFolder cwd(start.path());
        // A null pointer leaves the file unwritten, which is the "not found" case.
        if (c.file) start.write("HOW_MANY.OWN", c.file);
        ScriptedDialogs dialogs;
        TForm1 form(Program::powtask);
        EXPECT_EQ(form.state().ownerCount, c.count) << (c.file ? c.file : "missing");
        // The owner-count message comes before the location message.
        std::vector<std::string> expected = c.messages;
        // There is no location.in here, so the location box always comes last.
        expected.emplace_back("File: location.in not found");
        EXPECT_EQ(dialogs.messages(), expected);
        // The owner-count boxes are plain; the location box is an information box.
        ASSERT_EQ(dialogs.calls.size(), expected.size());
        // The condition i + 1 < size stops before the last call, the location box, which carries
        // the information icon.
        for (std::size_t i = 0; i + 1 < dialogs.calls.size(); ++i)
            EXPECT_EQ(dialogs.calls[i].icon, nuva::ui::Icon::None) << dialogs.messages()[i];
        EXPECT_EQ(dialogs.calls.back().icon, nuva::ui::Icon::Information);
        // Every box here, owner count or location, offers only OK.
        for (const nuva::test::DialogCall& call : dialogs.calls) EXPECT_EQ(call.buttons, nuva::ui::Buttons::Ok);
    }
}

namespace {

// Stands in for the two working commands to watch ALL MODEL steer them.
class StubForm : public TForm1 {
public:
    using TForm1::TForm1;
    // Names of the commands run, in order. A name has "(idle picture)" appended if the form did
    // not show its busy picture when the command ran.
    std::vector<std::string> ran;
    // What each stubbed command reports; the tests set these before clicking.
    CommandEnd inputEnd = CommandEnd::Completed, equationsEnd = CommandEnd::Completed;

protected:
    // Replaces the real INPUT command: it records the run and returns the end chosen by the test.
    CommandEnd runInputCommand() override {
        ran.push_back(busy("INPUT"));
        return inputEnd;
    }
    // Replaces the real EQUATIONS command in the same way.
    CommandEnd runEquationsCommand() override {
        ran.push_back(busy("EQUATIONS"));
        return equationsEnd;
    }

private:
    // Returns the name alone only while Image3 is visible and Image1 hidden, relative to the form.
    // A plain name in the expected lists therefore also proves that ALL MODEL switched to the busy
    // picture before each command.
    std::string busy(const std::string& name) {
        bool shows = findChild<QLabel*>("Image3")->isVisibleTo(this) && !findChild<QLabel*>("Image1")->isVisibleTo(this);
        return name + (shows ? "" : "(idle picture)");
    }
};

}  // namespace

TEST(TaskForm, AllModelOrderAndItsOk) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    f.start.write("work/how_many.own", "1\r\n");
    ScriptedDialogs dialogs;
    using E = CommandEnd;
    struct Case { Program p; E in, eq; std::vector<std::string> ran; bool ok; };
    // hydtask and powtask run INPUT then EQUATIONS, and saltask runs them in reverse. For example,
    // hydtask with INPUT Failed records only {"INPUT"} and shows no OK, while INPUT Stopped still
    // records {"INPUT", "EQUATIONS"} without an OK.
    const Case cases[] = {
        {Program::hydtask, E::Completed, E::Completed, {"INPUT", "EQUATIONS"}, true},
        {Program::powtask, E::Completed, E::Completed, {"INPUT", "EQUATIONS"}, true},
        {Program::saltask, E::Completed, E::Completed, {"EQUATIONS", "INPUT"}, true},
        {Program::hydtask, E::Stopped, E::Completed, {"INPUT", "EQUATIONS"}, false},   // a stop ends only INPUT
        {Program::hydtask, E::Completed, E::Stopped, {"INPUT", "EQUATIONS"}, false},
        {Program::hydtask, E::Failed, E::Completed, {"INPUT"}, false},                 // a failure ends ALL MODEL
        {Program::saltask, E::Completed, E::Failed, {"EQUATIONS"}, false},
    };
    for (const Case& c : cases) {
        StubForm form(c.p);
        // Shown so that the isVisible checks below reflect what ALL MODEL set.
        form.show();
        form.inputEnd = c.in;
        form.equationsEnd = c.eq;
        // Label20 is shown beforehand, so a false expectation proves that ALL MODEL hid it.
        form.findChild<QLabel*>("Label20")->show();  // an earlier run's OK goes first
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_EQ(form.ran, c.ran);
        EXPECT_EQ(form.findChild<QLabel*>("Label20")->isVisible(), c.ok);
        // Whatever the end, the idle picture is back and the busy one hidden after the click.
        EXPECT_TRUE(form.findChild<QLabel*>("Image1")->isVisible());
        EXPECT_FALSE(form.findChild<QLabel*>("Image3")->isVisible());
    }
}

TEST(TaskForm, HelpWindowIsOneWindowShownAgain) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    f.start.write("work/how_many.own", "1\r\n");
    ScriptedDialogs dialogs;
    struct Case { Program p; bool atStart; const char* caption; };
    // hydtask and powtask create their hidden help window at construction; saltask creates it at
    // the first click on Button2.
    for (const Case& c : {Case{Program::hydtask, true, "Help for Water Model Build Module"},
                          Case{Program::saltask, false, "HELP FOR SALINITY MODULE"},
                          Case{Program::powtask, true, "HELP for ENERGY BUILD MODULE"}}) {
        TForm1 form(c.p);
        EXPECT_EQ(form.helpWindow() != nullptr, c.atStart);
        if (form.helpWindow()) {
            EXPECT_FALSE(form.helpWindow()->isVisible());
        }
        QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        TForm2* help = form.helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), c.caption);
        help->close();
        EXPECT_FALSE(help->isVisible());
        // After closing, a second Button2 click must show the same TForm2 again, not make a new
        // one.
        QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        EXPECT_EQ(form.helpWindow(), help);
        EXPECT_TRUE(help->isVisible());
    }
}

TEST(TaskForm, AboutAndExit) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    ScriptedDialogs dialogs;
    TForm1 form(Program::hydtask);
    form.show();
    // Button4 raises exactly one box, with only an OK button.
    QTest::mouseClick(form.findChild<QPushButton*>("Button4"), Qt::LeftButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].buttons, nuva::ui::Buttons::Ok);
    // Button3 hides the main form.
    QTest::mouseClick(form.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST(TaskForm, ExitEndsTheProgramAlsoWithTheHelpWindowOpen) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    f.start.write("work/how_many.own", "1\r\n");
    ScriptedDialogs dialogs;
    for (Program p : {Program::hydtask, Program::saltask, Program::powtask}) {
        TForm1 form(p);
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
        ASSERT_TRUE(form.helpWindow()->isVisible());
        // EXIT inside the running program: its event loop must end (0), not
        // wait for the help window until the guard gives up (1).
        QTimer::singleShot(0, &form, [&] {
            QTest::mouseClick(form.findChild<QPushButton*>("Button3"), Qt::LeftButton);
        });
        QTimer guard;
        guard.setSingleShot(true);
        // If EXIT does not end the loop within 3000 ms, the guard ends it with 1, so a hang fails
        // the test instead of blocking it.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(3000);
        // A result of 0 means Button3's exit ended the loop before the guard fired.
        EXPECT_EQ(QApplication::exec(), 0) << static_cast<int>(p);
        EXPECT_FALSE(form.isVisible());
        form.helpWindow()->close();
    }
}

TEST(TaskForm, LakeNumberEditShowsLowerCase) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    ScriptedDialogs dialogs;
    TForm1 form(Program::hydtask);
    // text and setText reach an edit by its object name.
    EXPECT_EQ(form.text("Edit20"), "____");
    form.setText("Edit20", "V3 Lake");
    // Letters are lowered ("V3 Lake" becomes "v3 lake") and digits are left as they are.
    EXPECT_EQ(form.text("Edit20"), "v3 lake");
    form.setText("Edit20", "12");
    EXPECT_EQ(form.text("Edit20"), "12");
}

TEST(TaskForm, CheckBoxTextsFitTheirBoxes) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    f.start.write("work/how_many.own", "1\r\n");
    ScriptedDialogs dialogs;
    for (Program p : {Program::hydtask, Program::saltask, Program::powtask}) {
        TForm1 form(p);
        form.show();
        for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
            // Each box is at least as wide as its size hint, lies inside the window and its
            // parent, and overlaps no visible sibling.
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
            const QRect inWindow(box->mapTo(&form, QPoint(0, 0)), box->size());
            EXPECT_TRUE(form.rect().contains(inWindow)) << box->objectName().toStdString();
            const QRect onParent = box->geometry();
            EXPECT_TRUE(box->parentWidget()->rect().contains(onParent)) << box->objectName().toStdString();
            for (QWidget* other : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Hidden siblings are skipped, since they may share space with the box.
                if (other == box || !other->isVisibleTo(&form)) continue;
                EXPECT_FALSE(other->geometry().intersects(onParent))
                    << box->objectName().toStdString() << " and " << other->objectName().toStdString();
            }
        }
    }
}

TEST(TaskForm, RepeatSolverUpDown) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    f.start.write("work/how_many.own", "1\r\n");
    ScriptedDialogs dialogs;
    struct Case { Program p; int clicksUp; const char* afterUp; int clicksDown; const char* afterDown; };
    // hydtask's arrows stop at 10 and 1, so 12 ups from 1 give 10 and 15 downs give 1. saltask's
    // stop at 100 and 0. powtask's 3 ups give 4 and 1 down gives 3, so no limit is reached.
    for (const Case& c : {Case{Program::hydtask, 12, "10", 15, "1"}, Case{Program::saltask, 120, "100", 120, "0"},
                          Case{Program::powtask, 3, "4", 1, "3"}}) {
        TForm1 form(c.p);
        QWidget* upDown = form.findChild<QWidget*>("UpDown1");
        ASSERT_NE(upDown, nullptr);
        auto* edit = form.findChild<QLineEdit*>("Edit26");
        for (int i = 0; i < c.clicksUp; ++i) QTest::mouseClick(upDown->findChild<QToolButton*>("up"), Qt::LeftButton);
        EXPECT_EQ(edit->text(), c.afterUp);
        for (int i = 0; i < c.clicksDown; ++i) QTest::mouseClick(upDown->findChild<QToolButton*>("down"), Qt::LeftButton);
        EXPECT_EQ(edit->text(), c.afterDown);
    }
    // A number typed into the editable edit is kept as typed.
    TForm1 form(Program::hydtask);
    auto* edit = form.findChild<QLineEdit*>("Edit26");
    // Cleared first, so "25" replaces the starting "1"; 25 lies above the arrows' top of 10 but
    // stays as typed.
    edit->clear();
    QTest::keyClicks(edit, "25");
    EXPECT_EQ(form.text("Edit26"), "25");
    // The Up and Down keys in the edit step it like the arrows, in every
    // builder; saltask's edit takes no typing but its keys step it.
    QTest::keyClick(edit, Qt::Key_Down);
    // Down from 25 gives 9, one below the top of 10, not 24.
    EXPECT_EQ(form.text("Edit26"), "9");
    for (Program p : {Program::hydtask, Program::saltask, Program::powtask}) {
        TForm1 builder(p);
        auto* repeat = builder.findChild<QLineEdit*>("Edit26");
        // Typing after the "1" gives "17" in hydtask and powtask. Then Up, Up, Down: 17 goes to
        // 10, stays 10, and ends at 9. In saltask the text stays "1", then goes 2, 3, and back to
        // 2.
        QTest::keyClicks(repeat, "7");  // "17", beyond the arrows' range, where saltask's stays "1"
        QTest::keyClick(repeat, Qt::Key_Up);
        QTest::keyClick(repeat, Qt::Key_Up);
        QTest::keyClick(repeat, Qt::Key_Down);
        EXPECT_EQ(builder.text("Edit26"), p == Program::saltask ? "2" : "9") << builder.windowTitle().toStdString();
    }
}

TEST(TaskForm, RepeatCountBoxShowsFiveDigitsWhole) {
    Folders f;
    ScopedCurrentFolder cwd(f.start.path());
    f.start.write("work/how_many.own", "1\r\n");
    ScriptedDialogs dialogs;
    for (Program p : {Program::hydtask, Program::saltask, Program::powtask}) {
        TForm1 form(p);
        form.show();
        auto* edit = form.findChild<QLineEdit*>("Edit26");
        ASSERT_NE(edit, nullptr);
        // "20000" with the cursor after it and the glyphs' overhang, in the
        // room the box has for its text.
        EXPECT_GE(textRoom(edit), textWidthNeeded(edit, "20000")) << form.windowTitle().toStdString();
        // Its arrows beside it, not over it.
        QWidget* upDown = form.findChild<QWidget*>("UpDown1");
        ASSERT_NE(upDown, nullptr);
        // The arrows sit beside the edit inside the window, and the repeat label does not overlap
        // the edit.
        EXPECT_FALSE(upDown->geometry().intersects(edit->geometry()));
        EXPECT_TRUE(form.rect().contains(upDown->geometry()));
        EXPECT_FALSE(form.findChild<QLabel*>("Label21")->geometry().intersects(edit->geometry()));
    }
    // Typed in hydtask, the count is there whole, and EQUATIONS refuses it
    // as it refuses any count too large.
    TForm1 form(Program::hydtask);
    form.show();
    auto* edit = form.findChild<QLineEdit*>("Edit26");
    // Selected first, so the typing replaces the starting "1".
    edit->selectAll();
    QTest::keyClicks(edit, "99999999999");
    // All eleven digits are kept; the edit does not cut the text.
    EXPECT_EQ(form.text("Edit26"), "99999999999");
    // BitBtn2 runs EQUATIONS, which checks the count against its maximum of 10000 before writing
    // anything.
    QTest::mouseClick(form.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"The repeat count 99999999999 is too large: at most 10000. "
                                                           "The equation file was not written."});
    // work/equation is hydtask's equation file, which must not have been created.
    EXPECT_FALSE(f.start.exists("work/equation"));
}

TEST(TaskForm, AllModelOnTheExampleBasin) {
    struct Case { Program p; const char* model; const char* equations; std::vector<std::string> stopMessages; };
    // Each case lists the builder's model file, its equation file and the boxes its stop raises;
    // powtask's stop raises none.
    const Case cases[] = {
        {Program::hydtask, "work/riv_new.gms", "work/equation", {"model creation impossible "}},
        {Program::powtask, "work/riv_newe.gms", "work/equatioe", {}},  // its stops are silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TempDir start;
        exampleWorkingFolder(start);
        ScopedCurrentFolder cwd(start.path());
        ScriptedDialogs dialogs;
        TForm1 form(c.p);
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        // On failure, the unexpected box texts are printed.
        EXPECT_TRUE(dialogs.messages().empty()) << ::testing::PrintToString(dialogs.messages());
        EXPECT_TRUE(form.findChild<QLabel*>("Label20")->isVisible());
        EXPECT_TRUE(form.findChild<QLabel*>("Label19")->isVisible());
        // After a full run, Edit23 holds the all-OK text.
        EXPECT_EQ(form.text("Edit23"), "A L L    OK");
        EXPECT_TRUE(start.exists(c.model));
        EXPECT_TRUE(start.exists(c.equations));

        // A task of no time steps cannot be built: EQUATIONS still runs, and
        // ALL MODEL shows no OK.
        start.write("work/steps.in", "0 1\r\n");
        std::filesystem::remove(start / c.equations);
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_EQ(dialogs.messages(), c.stopMessages);
        // A stop box, when there is one, has no icon.
        for (const nuva::test::DialogCall& call : dialogs.calls) EXPECT_EQ(call.icon, nuva::ui::Icon::None);
        EXPECT_TRUE(start.exists(c.equations));
        EXPECT_FALSE(form.findChild<QLabel*>("Label20")->isVisible());
        EXPECT_TRUE(form.findChild<QLabel*>("Image1")->isVisible());
    }
}

namespace {

// The example listing without its nodes of the given types, with line 1
// counting what is left.
std::string listingWithout(const std::string& listing, std::initializer_list<int> types) {
    std::istringstream in(listing);
    std::string line, head, nodes;
    // The first line of counts is dropped; it is rebuilt below from the nodes kept.
    std::getline(in, line);
    // The second line is kept unchanged as the header.
    std::getline(in, head);
    std::array<int, 10> counts{};
    int total = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int n = 0, x = 0, y = 0, type = 0;
        // Each node line starts with number, x, y and type; only the type is used.
        fields >> n >> x >> y >> type;
        if (std::find(types.begin(), types.end(), type) != types.end()) continue;
        // Nodes kept are counted per type and in total.
        ++counts[static_cast<std::size_t>(type)];
        ++total;
        nodes += line + "\n";
    }
    std::string first;
    // The new first line holds the counts of types 1 to 9, each after two spaces, then the total.
    for (int type = 1; type <= 9; ++type) first += "  " + std::to_string(counts[static_cast<std::size_t>(type)]);
    // getline drops only the "\n", so a CRLF line keeps its "\r" and gets its line end back whole
    // when "\n" is appended.
    return first + "  " + std::to_string(total) + "\r\n" + head + "\n" + nodes;
}

}  // namespace

// powtask's stops show no box: after ALL MODEL the board must still say why
// the model file ends early, though EQUATIONS has run after the stop.
TEST(TaskForm, AllModelKeepsTheReasonOfASilentStopInView) {
    // Each case names the node types dropped from the listing, the time steps written over
    // steps.in (if any), the edit that shows the reason, and that reason's text.
    struct Case { const char* name; std::initializer_list<int> dropped; const char* steps; const char* control; const char* text; };
    const Case cases[] = {
        {"no supply", {2}, nullptr, "Edit14", "SUPPLY is absent"},
        {"no user", {4}, nullptr, "Edit12", "user too small "},
        {"no simple or control node", {1, 6}, nullptr, "Edit17", "must be just 1"},
        {"no step", {}, "  0  1\r\n", "Edit19", "TOO SMALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir start;
        exampleWorkingFolder(start);
        // The original listing and time steps are kept so that the second run can restore them.
        const std::string listing = start.read("work/out.out"), steps = start.read("work/steps.in");
        start.write("work/out.out", listingWithout(listing, c.dropped));
        if (c.steps) start.write("work/steps.in", c.steps);
        ScopedCurrentFolder cwd(start.path());
        ScriptedDialogs dialogs;
        TForm1 form(Program::powtask);
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        // The reason edit keeps the stop's text, although EQUATIONS ran after the stop.
        EXPECT_EQ(form.text(c.control), c.text);
        EXPECT_TRUE(start.exists("work/equatioe"));  // EQUATIONS ran after the stop
        EXPECT_TRUE(form.findChild<QLabel*>("Label19")->isVisible());
        EXPECT_FALSE(form.findChild<QLabel*>("Label20")->isVisible());
        // Edit23 must not show the all-OK text after a stopped run.
        EXPECT_NE(form.text("Edit23"), "A L L    OK");

        // Once the files are whole, ALL MODEL shows no stop of an earlier run.
        start.write("work/out.out", listing);
        start.write("work/steps.in", steps);
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_TRUE(form.findChild<QLabel*>("Label20")->isVisible());
        // After a whole run, Edit12 is emptied while the other reason edits read "NOT USE".
        EXPECT_EQ(form.text(c.control), std::string(c.control) == "Edit12" ? "" : "NOT USE");
    }
}

TEST(TaskForm, LinkBoxOfTheWaterEnergyBuilder) {
    TempDir start;
    exampleWorkingFolder(start);
    ScopedCurrentFolder cwd(start.path());
    ScriptedDialogs dialogs;
    TForm1 form(Program::powtask);
    // The link box starts ticked and the extra-equation box CheckBox2 unticked.
    EXPECT_TRUE(form.findChild<QCheckBox*>("CheckBox1")->isChecked());
    EXPECT_FALSE(form.findChild<QCheckBox*>("CheckBox2")->isChecked());
    QTest::mouseClick(form.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    // BitBtn2 writes equatioe, in which the water term appears as an active line.
    EXPECT_NE(start.read("work/equatioe").find("\r\n  water(owner,j,m),"), std::string::npos);
    // Unticked: water is stated only as comments.
    form.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    QTest::mouseClick(form.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    // The same line now starts with "*", so GAMS reads it as a comment.
    EXPECT_NE(start.read("work/equatioe").find("\r\n* water(owner,j,m),"), std::string::npos);
    EXPECT_TRUE(dialogs.messages().empty()) << ::testing::PrintToString(dialogs.messages());
}

TEST(TaskForm, WaterEnergyListingWithoutLakesEndsTheProgramAfterAllModel) {
    TempDir start;
    exampleWorkingFolder(start);
    // A listing with no lake node, which INPUT cannot build from.
    start.write("work/out.out", "  1  1  0  1  0  0  0  0  0    3\r\n head\r\n   1   200   400     1     1     1  K1<>a\r\n");
    ScopedCurrentFolder cwd(start.path());
    ScriptedDialogs dialogs;
    TForm1 form(Program::powtask);
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Lakes not exist -> computation impossible "});
    // The lakes message has no icon.
    EXPECT_EQ(dialogs.calls.front().icon, nuva::ui::Icon::None);
    // EQUATIONS ran before the program ends; the window closes once the command is over.
    EXPECT_TRUE(start.exists("work/equatioe"));
    EXPECT_FALSE(start.exists("work/riv_newe.gms"));
    // The window is still open right after the click, and closes once the event loop handles the
    // pending close.
    EXPECT_TRUE(form.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
}

// A newer OUT.OUT without lakes beside the out.out of the task: INPUT stops
// the program, and the word on the two files, which explains why, is said
// before the window closes, not inside a box the closing would end.
TEST(TaskForm, TheWordOnTwoSpellingsIsSaidBeforeTheProgramEnds) {
    // Both INPUT alone (BitBtn1) and ALL MODEL (Button1) must behave alike.
    for (const char* button : {"BitBtn1", "Button1"}) {
        SCOPED_TRACE(button);
        TempDir start;
        exampleWorkingFolder(start);
        // out.out is made older, so the newer OUT.OUT, which has no lakes, is the one taken.
        start.age("work/out.out", 60);
        start.write("work/OUT.OUT",
                    "  1  1  0  1  0  0  0  0  0    3\r\n head\r\n   1   200   400     1     1     1  K1<>a\r\n");
        ScopedCurrentFolder cwd(start.path());
        ScriptedDialogs dialogs;
        TForm1 form(Program::powtask);
        form.show();
        std::vector<bool> openWhileShown;
        // Runs while each box is shown: pending events are handled first, so a queued close would
        // already have hidden the form when its visibility is recorded.
        dialogs.whileShown = [&] {
            QCoreApplication::processEvents();
            openWhileShown.push_back(form.isVisible());
        };
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
        EXPECT_EQ(dialogs.messages(),
                  (std::vector<std::string>{"Lakes not exist -> computation impossible ",
                                            nuva::caseTwinsMessage({{start / "work", "OUT.OUT", {"out.out"}}})}));
        // The form was still visible during both boxes.
        EXPECT_EQ(openWhileShown, (std::vector<bool>{true, true}));
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
    }
}

TEST(TaskForm, EmptyOwnerCountFileIsNamedAtStartAndOneOwnerIsModelled) {
    TempDir start;
    exampleWorkingFolder(start);
    start.write("work/how_many.own", "");
    ScopedCurrentFolder cwd(start.path());
    ScriptedDialogs dialogs;
    TForm1 form(Program::powtask);
    // The empty owner file is reported at start-up as having errors.
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"File: HOW_MANY.OWN has errors, 1 owner assumed"});
    // The start-up box is cleared, so the INPUT run below is checked on its own.
    dialogs.calls.clear();
    QTest::mouseClick(form.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages().empty());
    // rfind with position 0 tests that the model file starts with the one-owner sets.
    EXPECT_EQ(start.read("work/riv_newe.gms").rfind("SETS owner  / owner1 /;                     \r\n"
                                                    "SETS j        / X1owner1           \r\n", 0), 0u);
    EXPECT_EQ(form.text("Edit23"), "A L L    OK");
}

namespace {

// Two files of one name but for letter case: `used` the newer, which every
// program takes; `stale` an older one of other contents.
struct Twin {
    // used is the name taken, stale the older spelling, and staleBytes the contents written under
    // that spelling.
    std::string used, stale, staleBytes;
};

std::string inCapitals(std::string name) {
    // Passing the char through unsigned char keeps negative chars out of toupper, where they are
    // undefined.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string inSmallLetters(std::string name) {
    // Passing the char through unsigned char keeps negative chars out of tolower, where they are
    // undefined.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// What each builder writes.
struct BuilderFiles {
    Program program;
    // Names of the model file and equation file the builder writes.
    std::string model, equations;
};
const BuilderFiles kBuilders[] = {{Program::hydtask, "riv_new.gms", "equation"},
                                  {Program::saltask, "riv_news.gms", "equatios"},
                                  {Program::powtask, "riv_newe.gms", "equatioe"}};

// The example working folder as it is after copies from another machine:
// the network, the listing, the priority file, the model and the equation
// file each newer under its name in capitals, beside an older copy of
// another task under the example's spelling (the equation file's older copy
// under one capital, "Equation", so that INPUT links the include's spelling).
std::vector<Twin> caseTwinFolder(const TempDir& start, const BuilderFiles& b) {
    const fs::path work = start / "work";
    // Another task's priorities, written under the small-letter spelling of the priority file.
    const std::string stalePriorities = "* other priorities\r\n*  1 1 1 1 1\r\np1=1; p2=1; p3=1; p4=1; P5=1;\r\n";
    std::string oneCapital = b.equations;
    // The equation name with only its first letter raised, for example "equation" becomes
    // "Equation".
    oneCapital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(oneCapital[0])));
    // The stale network and listing come from the smallest test model, not from the example basin.
    const fs::path smallest = fs::path(NUVA_TEST_DATA) / "model" / "smallest";
    const std::vector<Twin> twins = {
        {"KLAV.OUT", "klav.out", nuva::test::readBytes(smallest / "klav.out")},
        {"OUT.OUT", "out.out", nuva::test::readBytes(smallest / "out.out")},
        {"DIGITS.IN", "digits.in", stalePriorities},
        {inCapitals(b.model), b.model, "* the model of another network\r\n"},
        {inCapitals(b.equations), oneCapital, "* the equations of another network\r\n"},
    };
    // The rename below needs an equation file under the small-letter name, so one is written if
    // the example lacks it.
    if (!fs::exists(work / b.equations)) start.write("work/" + b.equations, "* equations of an earlier run\r\n");
    for (const Twin& t : twins) {
        // The example's own file moves to the capitals spelling and becomes the newer twin. The
        // older copy is then written under the stale spelling and aged.
        fs::rename(work / inSmallLetters(t.used), work / t.used);  // the example spells them in small letters
        start.write("work/" + t.stale, t.staleBytes);
        start.age("work/" + t.stale, 60);
    }
    return twins;
}

// One warning box for the whole command, naming each pair once.
void expectEachPairNamedOnce(const ScriptedDialogs& dialogs, const fs::path& folder, const std::vector<Twin>& twins) {
    ASSERT_EQ(dialogs.calls.size(), 1u) << ::testing::PrintToString(dialogs.messages());
    EXPECT_EQ(dialogs.calls[0].icon, nuva::ui::Icon::Warning);
    EXPECT_EQ(dialogs.calls[0].buttons, nuva::ui::Buttons::Ok);
    std::multiset<std::string> expected, named;
    // One caseTwinsMessage per pair is expected.
    for (const Twin& t : twins) expected.insert(nuva::caseTwinsMessage({{folder, t.used, {t.stale}}}));
    const std::string text = dialogs.messages()[0];
    // The box text is split at each blank line. When no blank line is left, substr takes the rest
    // of the text, so a pair named twice shows up twice in the multiset.
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find("\n\n", from);
        named.insert(text.substr(from, end - from));
        if (end == std::string::npos) break;
        from = end + 2;
    }
    EXPECT_EQ(named, expected);
}

// The older copies stay as they were, for the planner to remove.
void expectStaleCopiesUntouched(const TempDir& start, const std::vector<Twin>& twins) {
    for (const Twin& t : twins) {
        // A stale copy must not have been turned into a link, and its contents must be unchanged.
        EXPECT_FALSE(fs::is_symlink(start / "work" / t.stale)) << t.stale;
        EXPECT_EQ(start.read("work/" + t.stale), t.staleBytes) << t.stale;
    }
}

}  // namespace

TEST(TaskForm, InputBuildsFromTheNewerOfTwoSpellingsAndNamesEachPairOnce) {
    for (const BuilderFiles& b : kBuilders) {
        SCOPED_TRACE(b.model);
        TempDir start;
        exampleWorkingFolder(start);
        ScopedCurrentFolder cwd(start.path());
        ScriptedDialogs dialogs;
        TForm1 form(b.program);
        form.show();
        // A first INPUT on the plain example raises no box; the model it writes is kept for
        // comparison.
        QTest::mouseClick(form.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        ASSERT_TRUE(dialogs.calls.empty()) << ::testing::PrintToString(dialogs.messages());
        const std::string model = start.read("work/" + b.model);

        const std::vector<Twin> twins = caseTwinFolder(start, b);
        // The newer priorities, which INPUT must leave as they are.
        const std::string priorities = start.read("work/DIGITS.IN");
        QTest::mouseClick(form.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        expectEachPairNamedOnce(dialogs, start / "work", twins);
        // The model of the newer network and listing, written over the newer model file.
        EXPECT_EQ(form.text("Edit23"), "A L L    OK");
        // The model under the capitals spelling equals the clean run's model, so it was built from
        // the renamed example files, not from the stale copies.
        EXPECT_EQ(start.read("work/" + inCapitals(b.model)), model);
        expectStaleCopiesUntouched(start, twins);
        // GAMS includes what INPUT took: the priority file it checked under
        // its own spelling, the newer equation file through a link.
        EXPECT_FALSE(fs::is_symlink(start / "work" / "DIGITS.IN"));
        EXPECT_EQ(start.read("work/DIGITS.IN"), priorities);
        // The small-letter equation name becomes a link to the capitals file.
        EXPECT_EQ(fs::read_symlink(start / "work" / b.equations), inCapitals(b.equations));
    }
}

TEST(TaskForm, AllModelNamesTheTwinsOfBothItsCommandsOnce) {
    for (const BuilderFiles& b : kBuilders) {
        SCOPED_TRACE(b.model);
        TempDir start;
        exampleWorkingFolder(start);
        ScopedCurrentFolder cwd(start.path());
        ScriptedDialogs dialogs;
        {
            // Built in its own scope, so this form is destroyed before the twins are laid out.
            TForm1 clean(b.program);
            clean.show();
            QTest::mouseClick(clean.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        }
        ASSERT_TRUE(dialogs.calls.empty()) << ::testing::PrintToString(dialogs.messages());
        const std::string model = start.read("work/" + b.model), equations = start.read("work/" + b.equations);

        const std::vector<Twin> twins = caseTwinFolder(start, b);
        // The capitals equation file is overwritten, so reading it after the run proves that
        // EQUATIONS rewrote it.
        start.write("work/" + inCapitals(b.equations), "* equations of an earlier run\r\n");
        TForm1 form(b.program);
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        expectEachPairNamedOnce(dialogs, start / "work", twins);
        EXPECT_TRUE(form.findChild<QLabel*>("Label20")->isVisible());
        EXPECT_EQ(start.read("work/" + inCapitals(b.model)), model);
        // EQUATIONS wrote the newer file, through the link INPUT made (before
        // or after it): the link stays a link.
        EXPECT_EQ(start.read("work/" + inCapitals(b.equations)), equations);
        EXPECT_EQ(fs::read_symlink(start / "work" / b.equations), inCapitals(b.equations));
        expectStaleCopiesUntouched(start, twins);

        // A link and the file it leads to are one file: nothing to say of them.
        for (const Twin& t : twins) fs::remove(start / "work" / t.stale);
        dialogs.calls.clear();
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_TRUE(dialogs.calls.empty()) << ::testing::PrintToString(dialogs.messages());
        EXPECT_EQ(fs::read_symlink(start / "work" / b.equations), inCapitals(b.equations));
    }
}

// Every include of the files ALL MODEL writes leads to the file every
// program takes for its name, also where the include's own spelling is an
// older file of its own (another task's priorities, bounds, equations,
// demand or prices): the include line then names the file taken, as it is
// spelt in the folder. The older files stay as they were, and the notice
// names each pair. A priority include whose spelling is a link to a path
// that is gone names the file taken too.
TEST(TaskForm, EveryIncludeLeadsToTheFileTakenBesideAnOlderFileOfItsSpelling) {
    struct Include {
        // For each include, the older spelling and the newer file taken.
        std::string spelt, taken;  // the include's spelling (an older file), the newer file taken
    };
    for (const BuilderFiles& b : kBuilders) {
        SCOPED_TRACE(b.model);
        TempDir start;
        exampleWorkingFolder(start);
        const fs::path work = start / "work";
        // Here the capitals DIGITS.IN is the older file and digits.in the one taken, the reverse
        // of caseTwinFolder.
        std::vector<Include> includes = {{"DIGITS.IN", "digits.in"}, {b.equations, inCapitals(b.equations)}};
        if (b.program == Program::hydtask) includes.push_back({"cnstr", "CNSTR"});
        if (b.program == Program::saltask) {
            includes.push_back({"CNSTR", "cnstr"});
            includes.push_back({"CNSTR_S", "cnstr_s"});
        }
        if (b.program == Program::powtask) {
            includes.push_back({"CNSTR", "cnstr"});
            includes.push_back({"CNSTR_E", "cnstr_e"});
            // powtask's demand and money files are renamed so that the name taken holds the
            // example's data.
            fs::rename(work / "demand.in", work / "DEMAND.IN");
            fs::rename(work / "MONEY.IN", work / "money.in");
            includes.push_back({"demand.in", "DEMAND.IN"});
            includes.push_back({"MONEY.IN", "money.in"});
        }
        std::vector<Twin> twins;
        for (const Include& i : includes) {
            if (!fs::exists(work / i.taken)) start.write("work/" + i.taken, "* bounds of this task\r\n");
            const std::string stale = "* " + i.spelt + " of another task\r\n";
            start.write("work/" + i.spelt, stale);
            start.age("work/" + i.spelt, 60);
            twins.push_back({i.taken, i.spelt, stale});
        }
        ScopedCurrentFolder cwd(start.path());
        ScriptedDialogs dialogs;
        TForm1 form(b.program);
        form.show();
        // The prefix that each include path starts with.
        const std::string w = form.workingPrefix();
        QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        expectEachPairNamedOnce(dialogs, work, twins);
        EXPECT_TRUE(form.findChild<QLabel*>("Label20")->isVisible());
        const std::string written = start.read("work/" + b.model) + start.read("work/" + inCapitals(b.equations));
        for (const Include& i : includes) {
            SCOPED_TRACE(i.spelt);
            // Every include names the taken spelling, and none names the stale one.
            EXPECT_NE(written.find("$INCLUDE '" + w + i.taken + "'"), std::string::npos);
            EXPECT_EQ(written.find("$INCLUDE '" + w + i.spelt + "'"), std::string::npos);
        }
        // The equation file contains at least one include.
        EXPECT_NE(start.read("work/" + inCapitals(b.equations)).find("$INCLUDE"), std::string::npos);
        expectStaleCopiesUntouched(start, twins);

        // The include's spelling a link to a path that is gone: the file taken is named.
        fs::remove(work / "DIGITS.IN");
        // DIGITS.IN becomes a link to a path that does not exist.
        fs::create_symlink("/nonexistent/DIGITS.IN", work / "DIGITS.IN");
        QTest::mouseClick(form.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        const std::string model = start.read("work/" + b.model);
        // The priority include then names digits.in, followed by ";".
        EXPECT_NE(model.find("$INCLUDE '" + w + "digits.in';"), std::string::npos);
        EXPECT_EQ(model.find("$INCLUDE '" + w + "DIGITS.IN';"), std::string::npos);
        // The dangling link is left as it was.
        EXPECT_EQ(fs::read_symlink(work / "DIGITS.IN"), "/nonexistent/DIGITS.IN");
    }
}

// Three spellings of the time steps changed at one time: INPUT reads the
// first name in byte order, and says that it took it for its name, not as
// the one changed last.
TEST(TaskForm, SpellingsOfOneTimeAreSaidToBeTakenForTheirName) {
    TempDir start;
    exampleWorkingFolder(start);
    const fs::path work = start / "work";
    // The first in byte order holds the steps of the task.
    fs::rename(work / "steps.in", work / "STEPS.IN");
    const std::string steps = start.read("work/STEPS.IN");
    start.write("work/steps.in", "garbage\r\n");
    start.write("work/Steps.in", "garbage\r\n");
    const auto now = fs::last_write_time(work / "STEPS.IN");
    // All three files get one modification time, so no file is newer.
    for (const char* name : {"steps.in", "Steps.in"}) fs::last_write_time(work / name, now);
    ScopedCurrentFolder cwd(start.path());
    ScriptedDialogs dialogs;
    TForm1 form(Program::hydtask);
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    // The garbage spellings are not read, so INPUT builds as usual.
    EXPECT_EQ(form.text("Edit23"), "A L L    OK");
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{
                  "Folder " + work.string() +
                  " holds different files whose names differ only in letter case: STEPS.IN, Steps.in and "
                  "steps.in. Every program takes STEPS.IN: STEPS.IN, Steps.in and steps.in were changed at the "
                  "same time, and its name comes first in byte order; remove the files that are stale."});
    // The file taken is left unchanged.
    EXPECT_EQ(start.read("work/STEPS.IN"), steps);
}

TEST(TaskForm, StartUpTakesTheNewerOfTwoSpellingsAndNamesThem) {
    for (Program p : {Program::hydtask, Program::saltask, Program::powtask}) {
        TempDir start;
        const fs::path work = start / "work", old = start / "old";
        fs::create_directories(work);
        fs::create_directories(old);
        // The older location.in names "old" and the newer LOCATION.IN names "work".
        start.write("location.in", old.string() + "/\r\n");
        start.age("location.in", 60);
        start.write("LOCATION.IN", work.string() + "/\r\n");
        start.write("work/how_many.own", "1\r\n");
        start.age("work/how_many.own", 60);
        // The newer owner count of 3 wins over the older 1.
        start.write("work/HOW_MANY.OWN", "3\r\n");
        ScopedCurrentFolder cwd(start.path());
        ScriptedDialogs dialogs;
        TForm1 form(p);
        // rfind with position 0 checks that the working prefix starts with work and "/".
        EXPECT_EQ(form.workingPrefix().rfind(work.string() + "/", 0), 0u) << form.workingPrefix();
        // The location pair lies in the current folder; only powtask also reads the owner count,
        // so only powtask adds that pair.
        std::vector<nuva::CaseTwins> met{{fs::current_path(), "LOCATION.IN", {"location.in"}}};
        if (p == Program::powtask) {
            EXPECT_EQ(form.state().ownerCount, 3);
            met.push_back({work, "HOW_MANY.OWN", {"how_many.own"}});
        }
        // All pairs met at start-up are named together in one warning box.
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{nuva::caseTwinsMessage(met)});
        ASSERT_FALSE(dialogs.calls.empty());
        EXPECT_EQ(dialogs.calls[0].icon, nuva::ui::Icon::Warning);
    }
}
