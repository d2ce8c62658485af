// The viewers' window: Open, hover, grid, chart and the mouse buttons,
// over copies of the example working folder.
#include "results/ui/results_form.h"

#include "common/core/files.h"
#include "common/ui/three_series_chart.h"
#include "limits/ui/hover_picture.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::results;
using nuva::test::child;
using nuva::test::copyFolder;
using nuva::test::crlf;
using nuva::test::ScriptedDialogs;
using nuva::test::TempDir;
using nuva::test::text;

namespace {

// A start-up folder whose location.in names a copy of the example folder.
struct Folders {
    TempDir start;
    fs::path work = nuva::test::nameWorkingFolder(start, "work");
    explicit Folders(bool example = true) {
        if (example) copyFolder(fs::path(NUVA_SOURCE_DIR) / "examples" / "work", work);
    }
    void point(const fs::path& folder) const { start.write("location.in", folder.string() + "/\r\n"); }
};

QString cell(QWidget& form, int column, int row) {
    const QTableWidgetItem* item = child<QTableWidget>(form, "StringGrid1")->item(row, column);
    return item ? item->text() : QString();
}

QList<QPointF> points(QWidget& form, int series) {
    return child<nuva::ui::ThreeSeriesChart>(form, "Chart1")->series(series)->points();
}

void hoverAt(TShapesForm& form, int item) {
    const nuva::Midpoint m = form.source().hoverMidpoints()[static_cast<std::size_t>(item)];
    form.Image2MouseMove(m.x + 1, m.y - 1);
}

// Saves what the window shows when NUVA_GRAB_DIR names a folder.
void grab(QWidget& form, const char* name) {
    const QByteArray dir = qgetenv("NUVA_GRAB_DIR");
    if (!dir.isEmpty()) form.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace

TEST(Hydviz, StartUpWindowAndDesignTexts) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(kHydviz, f.start.path());
    EXPECT_EQ(form.windowTitle(), "NUVA Program - Water Model Graphic Results         location:= " +
                                      QString::fromStdString(f.work.string()) + "/");
    EXPECT_EQ(form.size(), QSize(999, 748));
    EXPECT_EQ(text(form, "Edit1"), "External name of start node");
    EXPECT_EQ(text(form, "Edit6"), "  types");
    EXPECT_EQ(text(form, "Edit19"), "36");
    EXPECT_FALSE(child<QLineEdit>(form, "Edit3")->isEnabled());
    for (const char* a : {"Load1", "Exit1", "About", "HELP2"}) child<QAction>(form, a);
    for (const char* w : {"ScrollBox1", "Image2", "StringGrid1", "Chart1"}) child<QWidget>(form, w);
    EXPECT_EQ(child<QTableWidget>(form, "StringGrid1")->columnWidth(2), 101);
    EXPECT_EQ(child<QWidget>(form, "Image2")->size(), QSize(1928, 2000));
    // Before Open and a left click, moves change nothing.
    form.Image2MouseMove(100, 150);
    EXPECT_FALSE(form.windowTitle().contains("(x="));
}

TEST(Hydviz, HoverShowsTheItemInPanelGridAndChart) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(kHydviz, f.start.path());
    form.show();
    form.Load1Click();
    ASSERT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.calls.front().text, "open the LIMITALL");
    EXPECT_EQ(dialogs.calls.front().folder, QString::fromStdString((f.work / "LIMITALL").string()));
    EXPECT_EQ(text(form, "Edit6"), "month");
    EXPECT_EQ(text(form, "Edit19"), "7");
    EXPECT_EQ(child<QTableWidget>(form, "StringGrid1")->rowCount(), 8);
    // Tracking stays off until a left click.
    hoverAt(form, 7);
    EXPECT_EQ(text(form, "Edit1"), "External name of start node");
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    hoverAt(form, 7);  // K1 to U1, the irrigation canal
    const nuva::Midpoint m = form.source().hoverMidpoints()[7];
    EXPECT_EQ(form.windowTitle(),
              QString("NUVA Program - WATER RESULTS DEMO MODULE  (x=%1, y=%2)").arg(m.x + 1).arg(m.y - 1));
    EXPECT_EQ(text(form, "Edit1"), "Main junction");
    EXPECT_EQ(text(form, "Edit2"), "    1");
    EXPECT_EQ(text(form, "Edit3"), "simple ");
    EXPECT_EQ(text(form, "Edit4"), "0");
    EXPECT_EQ(text(form, "Edit5"), "K1");
    EXPECT_EQ(text(form, "Edit8"), "Irrigation canal");
    EXPECT_EQ(text(form, "Edit10"), "!1");
    EXPECT_EQ(text(form, "Edit11"), "user   ");
    EXPECT_EQ(text(form, "Edit9"), "U1");
    EXPECT_EQ(form.currentItem(), 7);
    EXPECT_EQ(cell(form, 1, 0), "Lo");
    EXPECT_EQ(cell(form, 2, 0), "Result");
    EXPECT_EQ(cell(form, 3, 0), "Up");
    EXPECT_EQ(cell(form, 0, 1), "        1");
    // Lower 2 in use; result 4.00; upper the user's 1.5 times 2.6784.
    EXPECT_EQ(cell(form, 1, 1), "2");
    EXPECT_EQ(cell(form, 2, 1), "4");
    EXPECT_EQ(cell(form, 3, 1), "4");
    EXPECT_EQ(cell(form, 2, 7), "6");  // 5.50 rounds to even
    const auto up = points(form, 1), result = points(form, 2), lo = points(form, 3);
    ASSERT_EQ(result.size(), 7);
    EXPECT_EQ(result[6], QPointF(7, 6));
    EXPECT_EQ(up[0], QPointF(1, 4));
    EXPECT_EQ(lo[0], QPointF(1, 2));
    // The hovered marker's inner square is yellow, an item in use has a red outer square.
    const QImage& picture = form.picture()->canvas().image();
    EXPECT_EQ(picture.pixelColor(m.x, m.y), QColor(255, 255, 0));
    EXPECT_EQ(picture.pixelColor(m.x - 5, m.y), QColor(255, 0, 0));
    grab(form, "hydviz");

    // Away from every midpoint: "not choice".
    form.Image2MouseMove(5, 5);
    EXPECT_EQ(text(form, "Edit1"), "not choice");
    EXPECT_EQ(text(form, "Edit9"), "not choice");
    EXPECT_EQ(text(form, "Edit6"), "month");
    // The right button freezes the choice, the left one resumes.
    hoverAt(form, 0);
    form.Image2MouseDown(Qt::RightButton, 0, 0);
    hoverAt(form, 7);
    EXPECT_EQ(text(form, "Edit1"), "Upper reservoir");
    EXPECT_EQ(text(form, "Edit3"), "lake   ");
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    hoverAt(form, 7);
    EXPECT_EQ(text(form, "Edit1"), "Main junction");
}

TEST(Hydviz, SecondOpenOfASmallerFolderShowsNothingOfTheFirst) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(kHydviz, f.start.path());
    form.Load1Click();
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    hoverAt(form, 7);
    const nuva::Midpoint old = form.source().hoverMidpoints()[7];
    // The same working folder with only a base of one lake left.
    for (const char* name : {"DEMO.NEW", "steps.in", "out.out", "user.in"}) fs::remove(f.work / name);
    std::vector<std::string> base = {"    0    0    1    0    0    0    0    0    0    0"};
    for (const std::string& l : {std::string("    3    1    0  500  500"), std::string("  V9 <"), std::string("Far lake"),
                                 std::string("    3    1    0  500  500"), std::string("  V9 <  "), std::string("Far lake")})
        base.push_back(l);
    for (int k = 0; k < 5; ++k) base.push_back("head");
    for (int s = 1; s <= 36; ++s) base.push_back(" m" + std::to_string(s) + "   1.0  2.0  3.0  0  0  0");
    base.push_back("footer");
    f.start.write("work/LIMITALL", crlf(base));
    form.Load1Click();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"File: OUT.OUT not found! Rerun LISTING module.",
                                        "File: STEPS.IN not found! Rerun TIME STEP module.",
                                        "File: DEMO.NEW not found! Resolve GAMS model",
                                        "File: USER.IN not found! Rerun DATA INPUT module."}));
    EXPECT_EQ(text(form, "Edit1"), "External name of start node");
    EXPECT_EQ(cell(form, 2, 1), "");
    EXPECT_TRUE(points(form, 2).empty());
    EXPECT_EQ(form.picture()->canvas().image().pixelColor(old.x, old.y), QColor(Qt::white));
    hoverAt(form, 0);
    EXPECT_EQ(text(form, "Edit1"), "Far lake");
    EXPECT_EQ(cell(form, 2, 1), "");  // no steps: no rows
    EXPECT_EQ(form.source().hoverMidpoints().size(), 1u);
}

// Files cut short after the solve: each gets its message, and what they do
// not give shows no number in the grid and no point in the chart.
TEST(Hydviz, ResultsAndStepsPastTheEndOfTheirFilesShowNoNumber) {
    Folders f;
    auto firstLines = [](const std::string& bytes, int lines) {
        std::size_t end = 0;
        for (int k = 0; k < lines; ++k) end = bytes.find("\r\n", end) + 2;
        return bytes.substr(0, end);
    };
    // 80 of the 84 rows the 2 lakes and 10 connections of 7 steps ask for,
    // and 3 of the 7 step lines.
    f.start.write("work/DEMO.NEW", firstLines(f.start.read("work/DEMO.NEW"), 80));
    f.start.write("work/steps.in", firstLines(f.start.read("work/steps.in"), 4));
    ScriptedDialogs dialogs;
    TShapesForm form(kHydviz, f.start.path());
    form.show();
    form.Load1Click();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"File: STEPS.IN has incorrect format! Rerun TIME STEP module.",
                                        "File: DEMO.NEW has incorrect format! Resolve GAMS model"}));
    EXPECT_EQ(text(form, "Edit19"), "7");
    form.Image2MouseDown(Qt::LeftButton, 0, 0);

    // The last connection: its rows stop after step 3.
    hoverAt(form, 11);
    ASSERT_EQ(form.currentItem(), 11);
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(cell(form, 2, t).isEmpty(), t > 3) << t << ": " << cell(form, 2, t).toStdString();
        EXPECT_FALSE(cell(form, 1, t).isEmpty()) << t;
        EXPECT_FALSE(cell(form, 3, t).isEmpty()) << t;
    }
    EXPECT_EQ(points(form, 2).size(), 3);
    EXPECT_EQ(points(form, 3).size(), 7);

    // The irrigation canal: its user's requirement is scaled by step lengths
    // that end after step 3; its lower limit and results are whole.
    hoverAt(form, 7);
    ASSERT_EQ(form.currentItem(), 7);
    EXPECT_EQ(cell(form, 3, 1), "4");
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(cell(form, 3, t).isEmpty(), t > 3) << t << ": " << cell(form, 3, t).toStdString();
        EXPECT_EQ(cell(form, 1, t), "2") << t;
        EXPECT_FALSE(cell(form, 2, t).isEmpty()) << t;
    }
    const auto up = points(form, 1);
    ASSERT_EQ(up.size(), 3);
    EXPECT_EQ(up.back(), QPointF(3, cell(form, 3, 3).toDouble()));
    EXPECT_EQ(points(form, 2).size(), 7);
}

TEST(Hydviz, OpenWithNothingToShowSwitchesTrackingOn) {
    Folders f(false);
    ScriptedDialogs dialogs;
    TShapesForm form(kHydviz, f.start.path());
    form.Load1Click();
    EXPECT_EQ(dialogs.messages().back(), "Not enough nodes or lines in KLAV.OUT or OUT.OUT");
    EXPECT_TRUE(form.picture()->tracking());
    form.Image2MouseMove(10, 20);
    EXPECT_EQ(form.windowTitle(), "NUVA Program - WATER RESULTS DEMO MODULE  (x=10, y=20)");
    EXPECT_EQ(text(form, "Edit1"), "External name of start node");
}

TEST(Powviz, StartUpOwnerLabels) {
    Folders f;
    f.start.write("work/owner.lst", crlf({"Uzbekistan Republic", "Kyrgyz"}));
    ScriptedDialogs dialogs;
    TShapesForm form(kPowviz, f.start.path());
    EXPECT_EQ(form.windowTitle(), "NUVA Program - Energy Model Graphic Results Module         Working directory: " +
                                      QString::fromStdString(f.work.string()) + "/");
    EXPECT_EQ(child<QLabel>(form, "Label7")->text(), "1->Uzbekistan Repu");
    EXPECT_EQ(child<QLabel>(form, "Label8")->text(), "2->Kyrgyz");
    EXPECT_EQ(child<QLabel>(form, "Label11")->text(), "5->");
    EXPECT_EQ(child<QTableWidget>(form, "StringGrid1")->columnWidth(2), 97);
}

// The start reads location.in (and powviz owner.lst) as a command does: the
// newer of two spellings, said once.
TEST(Viewers, TheStartTakesTheNewerSpellingAndSaysSo) {
    for (const ViewerProfile* profile : {&kHydviz, &kPowviz}) {
        SCOPED_TRACE(profile == &kHydviz ? "hydviz" : "powviz");
        Folders f;
        f.start.write("LOCATION.IN", f.work.string() + "/\r\n");
        f.start.write("location.in", "/nowhere/\r\n");
        f.start.age("location.in", 60);
        f.start.write("work/owner.lst", crlf({"Stale"}));
        f.start.age("work/owner.lst", 60);
        f.start.write("work/OWNER.LST", crlf({"Uzbekistan Republic", "Kyrgyz"}));
        ScriptedDialogs dialogs;
        TShapesForm form(*profile, f.start.path());
        std::vector<nuva::CaseTwins> met{{f.start.path(), "LOCATION.IN", {"location.in"}}};
        if (profile == &kPowviz) {
            EXPECT_EQ(child<QLabel>(form, "Label7")->text(), "1->Uzbekistan Repu");
            met.push_back({f.work, "OWNER.LST", {"owner.lst"}});
        }
        EXPECT_TRUE(form.windowTitle().endsWith(QString::fromStdString(f.work.string()) + "/"))
            << form.windowTitle().toStdString();
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{nuva::caseTwinsMessage(met)});
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].icon, nuva::ui::Icon::Warning);
    }
}

TEST(Powviz, OpenTracksAtOnceAndHoverShowsTheObject) {
    Folders f;
    ScriptedDialogs dialogs;
    TShapesForm form(kPowviz, f.start.path());
    form.show();
    form.Load1Click();
    ASSERT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.calls.front().text, "open the LIMITALL");
    EXPECT_EQ(dialogs.calls.front().folder, QString::fromStdString((f.work / "LIMITALE").string()));
    EXPECT_TRUE(form.picture()->tracking());
    // Owner 1's outside systems stand on the ground symbol.
    form.Image2MouseMove(160, 140);
    EXPECT_EQ(form.windowTitle(), "NUVA Program - ENERGY RESULTS DEMO MODULE (x=160, y=140)");
    EXPECT_EQ(text(form, "Edit3"), "OUTSIDE");
    EXPECT_EQ(text(form, "Edit2"), "    1");
    EXPECT_EQ(text(form, "Edit4"), "0");
    EXPECT_EQ(text(form, "Edit5"), "O1");
    // F2 to A1 of owner 1: its results with the sign of their rows reversed.
    const nuva::Midpoint m = form.source().hoverMidpoints()[9];
    form.Image2MouseMove(m.x, m.y);
    EXPECT_EQ(text(form, "Edit3"), "DISTRIB");
    EXPECT_EQ(text(form, "Edit11"), "USER   ");
    EXPECT_EQ(text(form, "Edit10"), "!1");
    EXPECT_EQ(cell(form, 2, 1), "-13");
    EXPECT_EQ(points(form, 2)[1], QPointF(2, -14));
    // The users of owner 2: demand as the upper curve.
    const nuva::Midpoint users2 = form.source().hoverMidpoints()[11 + 3];
    form.Image2MouseMove(users2.x, users2.y);
    EXPECT_EQ(text(form, "Edit1"), "  USERS                           owner N  2");
    EXPECT_EQ(cell(form, 3, 1), "6");
    EXPECT_EQ(cell(form, 2, 1), "20");  // 20.50 rounds to even
    grab(form, "powviz");
    form.Image2MouseMove(1900, 1900);
    EXPECT_EQ(text(form, "Edit8"), "not choice");
}

// how_many.own raised after the solve: POWVIZ.NEW holds no rows for the
// third owner's last blocks, which show no number, never a 0 as if solved.
TEST(Powviz, AnOwnerAddedAfterTheSolveShowsNoResults) {
    Folders f;
    f.start.write("work/how_many.own", "3\r\n");
    ScriptedDialogs dialogs;
    TShapesForm form(kPowviz, f.start.path());
    form.show();
    form.Load1Click();
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"File: POWVIZ.NEW has incorrect format! Resolve GAMS model."});
    hoverAt(form, 2 * 11 + 8);  // owner 3's collection to distribution
    ASSERT_EQ(form.currentItem(), 30);
    EXPECT_EQ(text(form, "Edit2"), "    3");
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(cell(form, 2, t), "") << t;
        EXPECT_FALSE(cell(form, 1, t).isEmpty()) << t;
        EXPECT_FALSE(cell(form, 3, t).isEmpty()) << t;
    }
    EXPECT_TRUE(points(form, 2).isEmpty());
    EXPECT_EQ(points(form, 1).size(), 7);
}

namespace {

// Two spellings of a task file in the working folder: the older left by an
// earlier solve or copied in from another machine, the newer the one every
// other program takes.
struct Twin {
    const char* older;
    const char* newer;
    std::string from, to;  // what the newer copy changes in the example file
};

// Keeps the example file under its older spelling, an hour old, and writes
// the newer spelling beside it with one change.
void writeTwin(const Folders& f, const Twin& twin) {
    std::string bytes = f.start.read("work/" + std::string(twin.older));
    const std::size_t at = bytes.find(twin.from);
    ASSERT_NE(at, std::string::npos) << twin.from;
    f.start.write("work/" + std::string(twin.newer), bytes.replace(at, twin.from.size(), twin.to));
    f.start.age("work/" + std::string(twin.older), 60);
}

std::string twinsText(const Folders& f, const std::vector<Twin>& twins) {
    std::string text;
    for (const Twin& t : twins) {
        const std::string older = t.older, newer = t.newer;
        const auto [first, second] = std::minmax(older, newer);
        text += std::string(text.empty() ? "" : "\n\n") + "Folder " + f.work.string() +
                " holds different files whose names differ only in letter case: " + first + " and " + second +
                ". Every program takes " + t.newer + ", the one changed last; remove the file that is stale.";
    }
    return text;
}

}  // namespace

// File, Open with the dialog answered by the older spelling of the base:
// the viewer reads the newer file of each pair and says once, after the
// reading, which pairs it met.
TEST(Viewers, OpenReadsTheNewerOfTwoSpellingsAndNamesEachPair) {
    struct Case {
        const ViewerProfile* profile;
        std::vector<Twin> twins;  // in the order Open reads them
        int item;                 // the hovered item
        const char* nameBox;      // a box naming one of its nodes
        const char* name;         // that node's name in the newer base
        const char* result;       // its first result in the newer results file
        const char* upper;        // its first upper limit from the newer steps or demand
    };
    const Case cases[] = {
        {&kHydviz,
         {{"LIMITALL", "limitall", "U1 <> Irrigation canal", "U1 <> Orchard canal"},
          {"steps.in", "STEPS.IN", "  1  31.0  0.00", "  1  62.0  0.00"},
          {"DEMO.NEW", "demo.new", "      4.00    M1", "      9.00    M1"}},
         7, "Edit8", "Orchard canal", "9", "8"},
        {&kPowviz,
         {{"LIMITALE", "limitale", "  USERS                           owner N  2",
           "  CONSUMERS                       owner N  2"},
          {"POWVIZ.NEW", "powviz.new", "     20.50    M1        A1owner2", "     30.50    M1        A1owner2"},
          {"demand.in", "DEMAND.IN", "*2     6.00", "*2     7.00"}},
         11 + 3, "Edit1", "  CONSUMERS                       owner N  2", "30", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twins.front().older);
        Folders f;
        for (const Twin& twin : c.twins) writeTwin(f, twin);
        ScriptedDialogs dialogs;
        dialogs.files.push_back(QString::fromStdString((f.work / c.twins.front().older).string()));
        TShapesForm form(*c.profile, f.start.path());
        form.show();
        child<QAction>(form, "Load1")->trigger();
        // The dialog starts on the file every program takes.
        EXPECT_EQ(dialogs.calls.front().folder, QString::fromStdString((f.work / c.twins.front().newer).string()));
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{twinsText(f, c.twins)});
        EXPECT_EQ(dialogs.calls.back().icon, nuva::ui::Icon::Warning);
        form.Image2MouseDown(Qt::LeftButton, 0, 0);
        hoverAt(form, c.item);
        ASSERT_EQ(form.currentItem(), c.item);
        EXPECT_EQ(text(form, c.nameBox), c.name);
        EXPECT_EQ(cell(form, 2, 1), c.result);
        EXPECT_EQ(cell(form, 3, 1), c.upper);
    }
}

TEST(Viewers, AboutHelpAndExit) {
    for (const ViewerProfile* profile : {&kHydviz, &kPowviz}) {
        Folders f;
        ScriptedDialogs dialogs;
        TShapesForm form(*profile, f.start.path());
        form.AboutClick();
        EXPECT_EQ(dialogs.calls.back().text, profile == &kHydviz ? "NUVA Program - WATER TASK DEMO MODULE"
                                                                 : "NUVA Program - ENERGY RESULTS DEMO MODULE");
        form.HELP2Click();
        TForm2* help = form.helpForm();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->windowTitle(), "HELP");
        std::vector<std::string> lines;
        for (const QLabel* label : help->findChildren<QLabel*>()) lines.push_back(label->text().toStdString());
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "How to view model results.", "Load the results file with File, Open.",
                             "The network is displayed.",
                             "Click the picture with the left mouse button to start tracking the mouse.",
                             "Place the mouse on a node to see the results."}));
        grab(*help, profile == &kHydviz ? "hydviz_help" : "powviz_help");
        help->close();
        form.HELP2Click();
        EXPECT_EQ(form.helpForm(), help);
        form.show();
        form.Exit1Click();
        EXPECT_FALSE(form.isVisible());
    }
}

// A window that has been shown, opened the example folder and closed leaves
// nothing behind. The sanitizer tree's leak check at the end of the run
// reports any object the window made and lost; Qt lets go of such an object
// only once the window has run the events of its showing and closing.
TEST(Viewers, AShownAndClosedWindowLeavesNothingBehind) {
    Folders f;
    for (const auto* profile : {&kHydviz, &kPowviz}) {
        ScriptedDialogs dialogs;
        TShapesForm form(*profile, f.start.path());
        form.show();
        form.Load1Click();
        EXPECT_TRUE(dialogs.messages().empty());
        QApplication::processEvents();
        form.close();
        QApplication::processEvents();
    }
}
