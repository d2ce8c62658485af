// The salinity task builder: its model file riv_news.gms (the water model
// file with the salinity changes), its equation file equatios, and the
// window's ALL MODEL and repeat-solver count. The shared readers are tested
// with the water builder.

#include "memory_view.h"
#include "taskbuild/core/commands.h"
#include "taskbuild/core/salinity_equations.h"
#include "taskbuild/ui/task_form.h"
#include "common/core/pascal_text.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;
using nuva::test::crlf;
using nuva::test::TempDir;

namespace {

const fs::path kData = fs::path(NUVA_TEST_DATA) / "saltask";
const fs::path kExample = fs::path(NUVA_SOURCE_DIR) / "examples" / "work";

// The expected file `name` of a case, with the working-folder prefix for <W>.
std::string expected(const char* folder, const char* name, const std::string& prefix) {
    return nuva::test::readExpected(kData / folder / "expected" / name, prefix);
}


struct Work {
    TempDir dir;
    // prefix is initialised from dir, which is only valid because dir is declared first;
    // reordering these members would read an unbuilt TempDir.
    std::string prefix = dir.prefix();
    TaskState state;
    MemoryView view;

    // Each Work copies its inputs into a fresh temporary folder, so a case's edits never reach the
    // shared test data.
    explicit Work(const fs::path& inputs) {
        nuva::test::copyFolder(inputs, dir.path());
        // Sets the repeat-solver count field before any command runs, since the commands read it
        // from the view.
        view.texts["Edit26"] = "1";
    }
    // input() and equations() share one TaskState, so EQUATIONS after INPUT on the same Work sees
    // what INPUT stored.
    CommandEnd input() { return runInput(state, Program::saltask, view, prefix); }
    CommandEnd equations() { return runEquations(state, Program::saltask, view, prefix); }
    std::string model() const { return dir.read("riv_news.gms"); }
    std::string equationFile() const { return dir.read("equatios"); }
    // Counts exact matches of one recorded event string, such as "Edit23=First stage OK", over the
    // whole run.
    long shown(const std::string& event) const { return std::count(view.events.begin(), view.events.end(), event); }
};

}  // namespace

// Runs INPUT and then EQUATIONS on the one_lake case, checking each file and the board texts after
// each command.
TEST(SalinityTask, OneLakeBasinWritesBothFiles) {
    Work w(kData / "one_lake");
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), expected("one_lake", "riv_news.gms", w.prefix));
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    EXPECT_EQ(w.view.text("Edit1"), "creation  start");
    EXPECT_EQ(w.view.text("Edit12"), "creation finish ");
    EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    EXPECT_EQ(w.view.text("Edit11"), "4");
    EXPECT_EQ(w.view.text("Edit13"), "    enough     ");
    EXPECT_TRUE(w.view.visible["Label16"]);
    // Each stage text once, after its salinity table.
    EXPECT_EQ(w.shown("Edit23=First stage OK"), 1);
    EXPECT_EQ(w.shown("Edit23=Second stage OK"), 1);

    // The second command reuses the same view, so the text and visibility checks below see what
    // EQUATIONS left.
    EXPECT_EQ(w.equations(), CommandEnd::Completed);
    EXPECT_EQ(w.equationFile(), expected("one_lake", "equatios", w.prefix));
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    EXPECT_EQ(w.view.text("Edit1"), "out.out read");
    EXPECT_EQ(w.view.text("Edit10"), "5");
    EXPECT_TRUE(w.view.visible["Label19"]);
}

TEST(SalinityTask, TwoLakesWithAGateLossesAndLagsOverSevenSteps) {
    // The example basin: V1 to V2 through a gate, a loss node, a time lag.
    Work w(kExample);
    // On the example basin the full path must produce no messages and no output, besides matching
    // both expected files.
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), expected("basin", "riv_news.gms", w.prefix));
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    EXPECT_TRUE(w.view.output.empty());
    EXPECT_EQ(w.equations(), CommandEnd::Completed);
    EXPECT_EQ(w.equationFile(), expected("basin", "equatios", w.prefix));
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
}

TEST(SalinityTask, BackConnectionsCarryTheLakeNamesWhole) {
    // The example basin with its upper lake named V12345678: the water task
    // would cut it to V123456 in the back connection.
    Work w(kExample);
    std::string listing = w.dir.read("out.out");
    // Replaces exactly the 6 characters of "V1  <>" with "V12345678 <>", so the rest of the
    // listing line keeps its layout.
    listing.replace(listing.find("V1  <>"), 6, "V12345678 <>");
    w.dir.write("out.out", listing);
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    const std::string model = w.model();
    // Each pair of lines must name the lake in full, in both directions, in every set that carries
    // a back connection.
    for (const char* line : {"V2_V12345678\r\nV12345678_V2\r\n",             // duga, gates, manage
                             "V2_V12345678.V2\r\nV12345678_V2.V12345678\r\n",  // conec_du
                             "V12345678.V2_V12345678\r\nV2.V12345678_V2\r\n",  // conec_ud
                             "V2_V12345678      0.35\r\nV12345678_V2      0.35\r\n"})
        EXPECT_NE(model.find(line), std::string::npos) << line;
    EXPECT_EQ(model.find("V123456_"), std::string::npos);
}

TEST(SalinityTask, WithoutLakesNoStartValuesAndNoPowerArcsOfLakes) {
    Work w(kData / "one_lake");
    // A listing with one each of junction, spring, farm and mouth and no lake line; its first line
    // gives the node counts.
    w.dir.write("out.out", crlf({"  1   1   0   1   1   0   0   0   0    4", "head",
                                 "   1   200   300     1     1     1  K1<>Junction",
                                 "   2   100   100     2     1     2  I1<>Spring",
                                 "   4   300   300     4     1     4  U1<>Farm",
                                 "   5   200   400     5     1     5  R1<>Mouth"}));
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    const std::string model = w.model();
    // With no lake there must be no V_BEG at all in the model file.
    EXPECT_EQ(model.find("V_BEG"), std::string::npos);
    // The two conec_udp lines are padded to 36 and 71 characters, the widths the model file is
    // expected to use.
    const std::string udp = "Set  conec_UDP(N1,DUGA)  ;    \r\n" + nuva::padRight("conec_udp1(N1,duga)=no;", 36) +
                            "\r\n" + nuva::padRight("conec_udp2(duga,N1)=yes$(conec_du(duga,N1) and c(n1));", 71);
    EXPECT_NE(model.find(udp), std::string::npos);
}

TEST(SalinityTask, WithoutTimeStepFileThirtySixOneDaySteps) {
    Work w(kData / "one_lake");
    // With steps.in removed, INPUT still completes but reports the file and falls back to its
    // default steps.
    fs::remove(w.dir / "steps.in");
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), expected("no_steps", "riv_news.gms", w.prefix));
    // Exactly one message, naming the file in the wording the command uses.
    EXPECT_EQ(w.view.messages, std::vector<std::string>{"File \"STEPs.IN\"  not found"});
    EXPECT_EQ(w.view.text("Edit19"), "   enough ");
    EXPECT_EQ(w.view.text("Label17"), "In files \"steps.in \",\"klav.out\",\"out.out\" exist errors");
    EXPECT_EQ(w.view.text("Label18"), "and  all actions  will be stop");
}

TEST(SalinityTask, EachStopIsSilentAndKeepsTheBlocksBeforeIt) {
    struct Case {
        const char* name;
        std::string counts;
        std::vector<std::string> drop;  // listing lines left out
        std::string steps;              // steps.in when not empty
        std::vector<std::string> file;
        const char* control;
        const char* text;
    };
    // The node sets written by the first case before it stops on the missing supply.
    const std::vector<std::string> sets{"SETS nt        /K1,V1,U1,R1,total /; ", "SETS n1(nt)    /K1,V1,U1,R1,total /; "};
    // Each case swaps in a counts line, drops the named nodes' lines and may replace steps.in.
    // `file` is the model text INPUT leaves at the stop, and control/text is the board field that
    // reports it.
    const Case cases[] = {
        {"no supply", "  1   0   1   1   1   0   0   0   0    4", {"I1"}, "",
         {sets[0], sets[1], "SETS i(n1) supplies /  ", " /; "}, "Edit14", "SUPPLY is absent"},
        {"no user", "  1   1   1   0   1   0   0   0   0    4", {"U1"}, "",
         {"SETS nt        /K1,I1,V1,R1,total /; ", "SETS n1(nt)    /K1,I1,V1,R1,total /; ", "SETS i(n1) supplies /  ",
          "I1", " /; ", "SETS r(n1) users    /  ", " /; "},
         "Edit12", "user too small "},
        {"no simple or control node", "  0   1   1   1   1   0   0   0   0    4", {"K1"}, "",
         {"SETS nt        /I1,V1,U1,R1,total /; ", "SETS n1(nt)    /I1,V1,U1,R1,total /; ", "SETS i(n1) supplies /  ",
          "I1", " /; ", "SETS r(n1) users    /  ", "U1", " /; ", "SETS rl(n1) mouth    /  ", "R1", " /; "},
         "Edit17", "must be just 1"},
        {"no time step", "  1   1   1   1   1   0   0   0   0    5", {}, "  0  1\r\n",
         {"SETS nt        /K1,I1,V1,U1,R1,total /; ", "SETS n1(nt)    /K1,I1,V1,U1,R1,total /; ",
          "SETS i(n1) supplies /  ", "I1", " /; ", "SETS r(n1) users    /  ", "U1", " /; ", "SETS rl(n1) mouth    /  ",
          "R1", " /; ", "SETS k(n1) simple+control/  ", "K1", " /; ", "SETS c(n1) control and supplies ",
          "                    /  ", "I1", " /; ", "SETS V(n1) lakes       ", "                    /  ", "V1", " /; "},
         "Edit19", "TOO SMALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work w(kData / "one_lake");
        std::string listing = w.dir.read("out.out");
        std::vector<std::string> lines{c.counts};
        // Starts after the first CRLF, skipping the original counts line, which c.counts replaces.
        std::size_t from = listing.find("\r\n") + 2;
        // Only lines ending in CRLF are taken, so a final line without one would be lost.
        for (std::size_t end; (end = listing.find("\r\n", from)) != std::string::npos; from = end + 2) {
            std::string line = listing.substr(from, end - from);
            bool dropped = std::any_of(c.drop.begin(), c.drop.end(),
                                       [&](const std::string& name) { return line.find(name + "<>") != std::string::npos; });
            if (!dropped) lines.push_back(line);
        }
        w.dir.write("out.out", crlf(lines));
        // An empty steps string keeps the copied steps.in.
        if (!c.steps.empty()) w.dir.write("steps.in", c.steps);

        // A stop gives CommandEnd::Stopped with no dialog message; the board and the partial model
        // file carry the reason.
        EXPECT_EQ(w.input(), CommandEnd::Stopped);
        EXPECT_EQ(w.model(), crlf(c.file));
        EXPECT_EQ(w.view.text(c.control), c.text);
        EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
        EXPECT_EQ(w.view.text("Edit23"), " ready ");
        EXPECT_EQ(w.view.text("Edit1"), "creation  start");
        EXPECT_FALSE(w.view.visible["Label16"]);
        EXPECT_TRUE(w.view.visible["Image1"]);
        EXPECT_FALSE(w.view.visible["Image3"]);

        // Mended, the next INPUT writes the whole file afresh.
        nuva::test::copyFolder(kData / "one_lake", w.dir.path());
        EXPECT_EQ(w.input(), CommandEnd::Completed);
        // The full expected file shows that the earlier partial blocks were replaced, not appended
        // to.
        EXPECT_EQ(w.model(), expected("one_lake", "riv_news.gms", w.prefix));
    }
}

TEST(SalinityTask, TableMessagesInTheSalinityWording) {
    // On the example basin (a time lag, a loss node, two lakes, a gate).
    struct Case {
        const char* name;
        const char* file;
        // A null value means the file is removed instead of rewritten.
        const char* bytes;  // nullptr: the file is missing
        std::string message;
        std::string note1, note2;  // the error note (Label17, Label18), when one
    };
    const std::string stop = "and  all actions  will be stop";
    const Case cases[] = {
        {"no lag table", "lagtime.in", nullptr, "File \"lagtime.in\"  not found", "In files \"lagtime.in \" exist errors", stop},
        {"empty lag table", "lagtime.in", "x\r\n", "File \"lagtime.in\"  is empty", "In files \"lagtime.in \" exist errors",
         stop},
        {"short lag record", "lagtime.in", "1\r\n11 300 600\r\nlength speed\r\n120.0 x\r\n",
         "File \"lagtime.in\"  has incorrect format in 1 table (first line)", "In files \"lagtime.in \" exist errors", stop},
        {"another lag count", "lagtime.in", "2\r\n11 300 600\r\nlength speed\r\n120.0 2.0\r\nend\r\n", "",
         "Strange situation: in \"lagtime.in\" quantity ", "knots-time_lag not equal same in \"out.out\""},
        {"user table's first line", "user.in", "x\r\n", "File \"user.in\"  has error in top line",
         "In files \"user.in \" exist errors", stop},
        {"no lake table", "lakes.in", nullptr, "File \"lakes.in\"  is empty in first line",
         "In files \"lakes.in \" exist errors", stop},
        {"no loss table", "losses.in", nullptr, "File \"losses.in\"  is empty in first line", "", ""},
        {"no gate table", "gates.in", nullptr, "File: GATES.IN not found", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work w(kExample);
        // Each case changes one table file on its own Work, so cases do not affect one another.
        if (c.bytes) w.dir.write(c.file, c.bytes);
        else fs::remove(w.dir / c.file);
        // The return value is ignored: some cases stop and some complete, and only messages and
        // notes are checked.
        w.input();
        // A case with no expected message must also show none.
        ASSERT_FALSE(c.message.empty() && !w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
        if (!c.message.empty()) {
            ASSERT_FALSE(w.view.messages.empty());
            EXPECT_EQ(w.view.messages.front(), c.message);
        }
        // Empty note texts mean the case leaves both labels blank.
        EXPECT_EQ(w.view.text("Label17"), c.note1);
        EXPECT_EQ(w.view.text("Label18"), c.note2);
    }
    // The count note names the listing's count in the progress line.
    Work w(kExample);
    // A lag table whose count (2) differs from the listing's count.
    w.dir.write("lagtime.in", "2\r\n");
    w.input();
    EXPECT_EQ(w.shown("Edit1=check \"lagtime.in\"1"), 1);
}

TEST(SalinityEquations, LakePairsOnlyForLakesAtBothEnds) {
    // V1 to V2, then a lake-to-lake connection whose finish point has no
    // lake in the listing: it writes no pair and borrows no names.
    Work w(kData / "one_lake");
    w.dir.write("out.out", crlf({"  0   0   3   0   0   0   0   0   1    4", "head"}));
    // Nodes are set straight into the state, with no INPUT run, so EQUATIONS reads them as given.
    w.state.nodes = {{1, 10, 10, 3, 1, 1, "V1", ""}, {2, 20, 10, 3, 1, 2, "V2", ""},
                     {3, 30, 10, 3, 1, 3, "V12345678901234567890123", ""}};
    // Connection 1 joins V1 and V2; connection 2 ends at (40,10), where no node sits, so it writes
    // nothing; connection 3 runs from the long-named lake to V1.
    w.state.connections = {{1, 10, 10, 20, 10, 3, 3, 1, 1},
                           {2, 30, 10, 40, 10, 3, 3, 1, 1},
                           {3, 30, 10, 10, 10, 3, 3, 1, 1}};
    EXPECT_EQ(w.equations(), CommandEnd::Completed);
    const std::string head = "SET frwrd_back(duga,duga11)   /\r\n";
    const std::string file = w.equationFile();
    ASSERT_NE(file.find(head), std::string::npos);
    // Names are cut to 20 characters, the pair's second element as a whole.
    const std::string pairs = "V1_V2.V2_V1\r\n"
                              "V1234567890123456789_V1.V1_V1234567890123456\r\n"
                              " /; \r\n";
    EXPECT_EQ(file.substr(file.find(head) + head.size(), pairs.size()), pairs);
}

namespace {

// The labels of the rows written under the given counts (C3 lakes, C7
// losses, C8 time lags, C9 gates).
std::set<std::string> rowsWritten(int lakes, int losses, int lags, int gates, bool additional = false) {
    // Only the four counts and the additional flag are set; the other fields keep their defaults.
    EquationContext c;
    c.counts[nuva::Lake] = lakes;
    c.counts[nuva::Losses] = losses;
    c.counts[nuva::TimeLag] = lags;
    c.counts[nuva::Gates] = gates;
    c.additional = additional;
    std::set<std::string> labels;
    for (const EquationRow& row : salinityEquationRows())
        if (!row.when || row.when(c)) labels.emplace(row.label);
    return labels;
}

}  // namespace

// Each case lists labels that must appear and labels that must not under its counts; labels it
// leaves out of both lists are not checked.
TEST(SalinityEquations, ConditionsOfTheRows) {
    struct Case {
        const char* name;
        std::set<std::string> labels;
        std::vector<std::string> in, out;
    };
    const Case cases[] = {
        {"nothing but the always rows", rowsWritten(0, 0, 0, 0),
         {"S1.3", "S2.7", "S8.4", "S19.31", "S24.13", "S32.17", "S33.9"},
         {"S1.2", "S1.4", "S2.5", "S3.4", "S3.6", "S3.7", "S3.15", "S5.1", "S6.1", "S8.1", "S8.2", "S8.3", "S9.1",
          "S11.1", "S13.1", "S14.1", "S15.1", "S17.1", "S20.4", "S28.1", "S32.3", "S32.6", "S33.6"}},
        {"lakes", rowsWritten(2, 0, 0, 0),
         {"S1.2", "S2.6", "S2.8", "S3.4", "S9.1", "S15.14", "S19.30", "S20.6", "S24.12", "S28.1", "S31.24", "S32.3"},
         {"S1.3", "S2.7", "S19.31", "S24.13", "S28.38"}},
        {"losses", rowsWritten(0, 1, 0, 0), {"S3.7", "S3.18", "S6.2", "S8.2", "S13.4"}, {"S8.1", "S8.3", "S8.4"}},
        {"lags", rowsWritten(0, 0, 3, 0), {"S3.6", "S3.19", "S5.3", "S8.1", "S14.4"}, {"S8.2", "S8.3", "S8.4"}},
        {"losses and lags", rowsWritten(0, 1, 1, 0), {"S8.3"}, {"S8.1", "S8.2", "S8.4"}},
        {"gates without lakes", rowsWritten(0, 0, 0, 1),
         {"S1.4", "S2.5", "S3.8", "S3.10", "S11.24", "S32.6", "S32.8", "S32.16", "S33.6", "S33.8"},
         {"S28.38", "S32.17", "S32.19", "S33.9", "S33.11"}},
        {"gates and lakes", rowsWritten(1, 0, 0, 1), {"S28.38", "S32.3", "S32.14"}, {"S32.17"}},
        {"additional", rowsWritten(0, 0, 0, 0, true), {"S3.15", "S17.1", "S17.4"}, {}},
        // A negative count (a damaged listing) satisfies neither member of a pair.
        {"negative counts", rowsWritten(-1, -1, 0, -1), {},
         {"S1.2", "S1.3", "S2.6", "S2.7", "S8.1", "S8.2", "S8.3", "S8.4", "S19.30", "S19.31", "S24.12", "S24.13",
          "S32.6", "S32.17", "S33.6", "S33.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& label : c.in) EXPECT_TRUE(c.labels.count(label)) << label;
        for (const std::string& label : c.out) EXPECT_FALSE(c.labels.count(label)) << label;
    }
}

TEST(SalinityEquations, CountsLineMessagesAndBoard) {
    // out.out missing: the message, nothing written, no OK.
    Work missing(kData / "one_lake");
    fs::remove(missing.dir / "out.out");
    EXPECT_EQ(missing.equations(), CommandEnd::Stopped);
    EXPECT_EQ(missing.view.messages, std::vector<std::string>{"File \"OUT.OUT\"  not found"});
    // Stopping at the missing listing leaves no equatios file behind.
    EXPECT_FALSE(missing.dir.exists("equatios"));
    EXPECT_FALSE(missing.view.visible["Label19"]);

    // A short first line: the message twice, the second after the lake
    // count, and the file is still written with the counts read.
    Work w(kData / "one_lake");
    // A first line that ends early at "x"; the counts before it are still read.
    w.dir.write("out.out", "  1  1  2  1  x\r\n");
    EXPECT_EQ(w.equations(), CommandEnd::Completed);
    const std::string message = "message:File \"OUT.OUT\" has incorrect format in first line";
    const std::vector<std::string> board{
        message,       "Edit1=out.out read", "Edit12=",       "Edit2=0",      "Edit6=0",       "Edit4=2",
        "Edit12=error in 1 line ", message,  "Edit3=1",       "Edit5=0",      "Edit7=1",       "Edit8=0",
        "Edit9=1",     "Edit10=5",           "Edit18=",       "Edit11=",      "Edit15=NOT USE", "Edit16=NOT USE",
        "Edit17=NOT USE", "Edit25=NOT USE",  "Edit14=NOT USE", "Edit13=NOT USE", "Edit19=NOT USE", "Edit24=NOT USE",
    };
    std::vector<std::string> events = w.view.events;
    // Drops hide: and show: events, so the board list compares only message and text events in
    // order.
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.rfind("hide:", 0) == 0 || e.rfind("show:", 0) == 0; }),
                 events.end());
    // The format message comes once as the listing is read and again after the lake count, with
    // Edit12 set to the error text between them.
    EXPECT_EQ(events, board);
    // Two lakes, no gates: the lake rows and the arc rows of all arcs.
    const std::string file = w.equationFile();
    EXPECT_NE(file.find("  main(n1)=K(n1)+I(N1)+v(n1); \r\n"), std::string::npos);
    EXPECT_NE(file.find("loop(duga,"), std::string::npos);
    EXPECT_TRUE(w.view.visible["Label19"]);
}

namespace {

// A start-up folder whose location.in names a copy of the given inputs.
struct WindowFolders {
    TempDir start;
    // work is initialised from start, so start must be declared first.
    fs::path work = nuva::test::nameWorkingFolder(start, "work");
    explicit WindowFolders(const fs::path& inputs) { nuva::test::copyFolder(inputs, work); }
};

void click(QWidget& form, const char* name) {
    // Finds the button by object name and clicks it with the left mouse button.
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
}

}  // namespace

TEST(SalinityWindow, AllModelOnTheExampleBasin) {
    WindowFolders f(kExample);
    // The form is expected to find its working folder from the current folder, so the test
    // switches into the start folder for the test's duration.
    nuva::test::ScopedCurrentFolder cwd(f.start.path());
    nuva::test::ScriptedDialogs dialogs;
    TForm1 form(Program::saltask);
    form.show();
    // Button1 runs ALL MODEL.
    click(form, "Button1");
    EXPECT_TRUE(dialogs.messages().empty()) << ::testing::PrintToString(dialogs.messages());
    EXPECT_TRUE(form.findChild<QLabel*>("Label20")->isVisible());
    // The model file must match the expected basin file, with the form's working-folder prefix put
    // in place of <W>.
    EXPECT_EQ(f.start.read("work/riv_news.gms"), expected("basin", "riv_news.gms", form.workingPrefix()));
    // EQUATIONS ran first, before any INPUT of the run: no lake pairs yet.
    EXPECT_NE(f.start.read("work/equatios").find("SET frwrd_back(duga,duga11)   /\r\n /; \r\n"), std::string::npos);
    // The second ALL MODEL takes them from the first one's INPUT.
    click(form, "Button1");
    EXPECT_TRUE(dialogs.messages().empty()) << ::testing::PrintToString(dialogs.messages());
    EXPECT_EQ(f.start.read("work/equatios"), expected("basin", "equatios", form.workingPrefix()));

    // A stop is silent, and a stopped ALL MODEL shows no OK.
    f.start.write("work/steps.in", "0 1\r\n");
    click(form, "Button1");
    EXPECT_TRUE(dialogs.messages().empty()) << ::testing::PrintToString(dialogs.messages());
    EXPECT_EQ(form.text("Edit19"), "TOO SMALL");
    // Label20, shown after the first run, is hidden again once a run stops.
    EXPECT_FALSE(form.findChild<QLabel*>("Label20")->isVisible());
    EXPECT_TRUE(form.findChild<QLabel*>("Label19")->isVisible());
    EXPECT_TRUE(form.findChild<QLabel*>("Image1")->isVisible());
}

TEST(SalinityWindow, SolveCountOnlyByTheArrows) {
    WindowFolders f(kData / "one_lake");
    nuva::test::ScopedCurrentFolder cwd(f.start.path());
    nuva::test::ScriptedDialogs dialogs;
    TForm1 form(Program::saltask);
    form.show();
    auto* edit = form.findChild<QLineEdit*>("Edit26");
    // Typing into the count field leaves it at "1", so only the arrows can change it.
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(edit->text(), "1");
    QWidget* upDown = form.findChild<QWidget*>("UpDown1");
    const std::string solve = nuva::padRight("solve NUVA using DNLP maximazing OBJ;", 47) + "\r\n";
    const std::string model = nuva::padRight("MODEL NUVA /ALL/;", 47) + "\r\n";
    struct Step { const char* arrow; int clicks; int solves; };
    // From 1, one click down gives 0 solve lines, three up gives 3, and two down gives 1.
    for (const Step& s : {Step{"down", 1, 0}, Step{"up", 3, 3}, Step{"down", 2, 1}}) {
        for (int i = 0; i < s.clicks; ++i) QTest::mouseClick(upDown->findChild<QToolButton*>(s.arrow), Qt::LeftButton);
        // Each BitBtn2 click rewrites equatios, which is then read back from the work folder.
        click(form, "BitBtn2");
        std::string file = f.start.read("work/equatios");
        std::string lines;
        for (int i = 0; i < s.solves; ++i) lines += solve;
        // The solve lines must sit between the MODEL line and the S_flow parameters, each padded
        // to 47 characters plus CRLF.
        EXPECT_NE(file.find(model + lines + "PARAMETERS S_flow(duga,m)"), std::string::npos) << s.solves;
    }
    EXPECT_TRUE(dialogs.messages().empty());
}
