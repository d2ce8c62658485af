/*
 * Runs the whole INPUT command on task folders copied into a temporary directory. It checks the
 * model file riv_new.gms that the command writes, the messages and texts shown in a MemoryView,
 * and the links made for included files. Work bundles a fresh folder, a TaskState and the view.
 * One test instead calls startInput, readMainFiles and writeModelFile in turn and must get the
 * same bytes and the same CommandEnd as the whole command. Smallest holds a minimal task; each
 * case changes its listing, tables or files, then checks the CommandEnd returned and how much of
 * the model file stays written.
 */
#include "common/core/files.h"
#include "taskbuild/core/commands.h"
#include "taskbuild/core/main_files.h"
#include "taskbuild/core/model_file.h"
#include "taskbuild/core/task_tables.h"
#include "tests/support/test_support.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;
using nuva::test::crlf;
using nuva::test::readExpected;
using nuva::test::TempDir;

namespace {

// The model test data holds the expected files and the smallest task folder. kExample is the
// example work folder that the whole-basin test copies.
const fs::path kData = fs::path(NUVA_TEST_DATA) / "model";
const fs::path kExample = fs::path(NUVA_SOURCE_DIR) / "examples" / "work";


// Each Work owns its own temporary folder, so cases cannot see each other's files.
struct Work {
    TempDir dir;
    // The prefix is taken from dir, which works only because dir is declared first: members are
    // initialised in declaration order.
    std::string prefix = dir.prefix();
    TaskState state;
    MemoryView view;

    // Runs the full INPUT command as hydtask on this folder, with this view.
    CommandEnd input() { return runInput(state, Program::hydtask, view, prefix); }
    std::string model() const { return dir.read("riv_new.gms"); }
};

}  // namespace

// The example basin must give the expected file byte for byte, with no message and no standard
// output. The final window shows the finished texts, Label16 and Image1 shown, and Image3 hidden.
TEST(ModelFile, ExampleBasinWritesTheWholeFileWithoutAMessage) {
    Work w;
    nuva::test::copyFolder(kExample, w.dir.path());
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), readExpected(kData / "expected" / "basin.gms", w.prefix));
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    EXPECT_TRUE(w.view.output.empty());
    EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    EXPECT_EQ(w.view.text("Edit12"), "creation finished ");
    EXPECT_EQ(w.view.text("Edit1"), "creation start");
    EXPECT_EQ(w.view.text("Edit11"), "10");
    EXPECT_EQ(w.view.text("Edit24"), "   enough     ");
    EXPECT_TRUE(w.view.visible["Label16"]);
    EXPECT_TRUE(w.view.visible["Image1"]);
    EXPECT_FALSE(w.view.visible["Image3"]);
}

TEST(ModelFile, WrittenInPiecesTheFileIsTheSame) {
    // Every block written out as soon as it is built, and a stop part-way.
    for (const char* stop : {"", "steps.in"}) {
        Work w;
        nuva::test::copyFolder(kExample, w.dir.path());
        // Without steps.in the command ends before the whole file is written. Both paths must
        // still end the same way and leave the same bytes.
        if (*stop) fs::remove(w.dir / stop);
        // The second folder is copied after the removal, so both runs start from the same files.
        Work whole;
        nuva::test::copyFolder(w.dir.path(), whole.dir.path());
        const CommandEnd wholeEnd = whole.input();

        // The stepwise path takes the same order as the whole command: start, read the main files,
        // then write. ASSERT stops the case if reading fails, since writing would make no sense.
        startInput(w.state, Program::hydtask, w.view);
        CommandFiles files(w.prefix);
        ASSERT_TRUE(readMainFiles(w.state, Program::hydtask, w.view, files));
        EXPECT_EQ(writeModelFile(w.state, Program::hydtask, w.view, std::move(files), 1), wholeEnd) << stop;
        std::string expected = whole.model();  // with this folder's name in the includes
        // Each occurrence of the other folder's prefix is swapped for this one, so only the folder
        // names differ between the two files.
        for (std::size_t at; (at = expected.find(whole.prefix)) != std::string::npos;)
            expected.replace(at, whole.prefix.size(), w.prefix);
        EXPECT_EQ(w.model(), expected) << stop;
    }
}

namespace {

// A folder holding the smallest complete task (one supply, one user, one
// simple node, one step) with the changes a case makes to it.
struct Smallest : Work {
    // Each case starts from a fresh copy of the smallest task.
    Smallest() { nuva::test::copyFolder(kData / "smallest", dir.path()); }
    // Writes out.out as the counts line, a fixed column header and the given records, each line
    // ending in CRLF.
    void listing(const std::string& counts, const std::vector<std::string>& records) {
        std::vector<std::string> lines{counts, "   N     x     y  type owner number  name"};
        lines.insert(lines.end(), records.begin(), records.end());
        dir.write("out.out", crlf(lines));
    }
    std::string head() const { return readExpected(kData / "expected" / "smallest.gms", prefix); }
    // The expected file up to and including the line that starts with `last`.
    std::string headUpTo(const std::string& last) const {
        std::string all = head();
        // at points at the CRLF before the wanted line, so at + 2 is the line's first character.
        // The next CRLF found from there ends the line, and + 2 keeps that CRLF in the result.
        std::size_t at = all.find("\r\n" + last);
        return all.substr(0, all.find("\r\n", at + 2) + 2);
    }
};

// Listing lines in the header's columns: number, x, y, type, owner, number and name. Each node has
// its own point.
const char* const kK1 = "   1   200   100     1     1     1  K1<>Junction";
const char* const kI1 = "   2   100   100     2     1     2  I1<>Spring";
const char* const kU1 = "   3   300   100     4     1     3  U1<>Farm";

}  // namespace

TEST(ModelFile, SmallestTaskWithStepNodeSetAndUnscaledSupply) {
    Smallest w;
    // The priority file exists only under the upper-case name here, and the model must still equal
    // the expected file.
    w.dir.write("DIGITS.IN", nuva::test::readBytes(kData / "smallest" / "digits.in"));
    fs::remove(w.dir / "digits.in");
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), w.head());
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    EXPECT_TRUE(w.view.output.empty());
    EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    // The stage texts came after their tables.
    const auto& e = w.view.events;
    // find returns end() when a text was never set. So second < e.end() proves the second text was
    // set, and first < second proves the order.
    auto first = std::find(e.begin(), e.end(), "Edit23=First stage OK");
    auto second = std::find(e.begin(), e.end(), "Edit23=Second stage OK");
    EXPECT_TRUE(first < second && second < e.end());
}

TEST(ModelFile, EachStopWritesTheBlocksBeforeItAndSaysSo) {
    struct Case {
        const char* name;
        std::string counts;
        std::vector<std::string> records;
        std::string steps;
        std::string file;  // empty: the smallest file up to `last`
        std::string last;
        const char* control;
        const char* text;
    };
    // The counts lines drop the supplies, the users, or the simple and control nodes. The "no
    // step" case keeps the listing and replaces steps.in. An empty file field means the smallest
    // expected file, kept up to the line starting with last.
    const Case cases[] = {
        {"no supply", "  1  0  0  1  0  0  0  0  0    2", {kK1, kU1}, "",
         crlf({"SETS nt        /K1,U1,total /; ", "SETS n1(nt)    /K1,U1,total /; ", "SETS i(n1) supplies /  ", " /; "}),
         "", "Edit14", "SUPPLY is absent"},
        {"no user", "  1  1  0  0  0  0  0  0  0    2", {kK1, kI1}, "",
         crlf({"SETS nt        /K1,I1,total /; ", "SETS n1(nt)    /K1,I1,total /; ", "SETS i(n1) supplies /  ", "I1",
               " /; ", "SETS r(n1) users    /  ", " /; "}),
         "", "Edit12", "user too small "},
        {"no simple or control node", "  0  1  0  1  0  0  0  0  0    2", {kI1, kU1}, "",
         crlf({"SETS nt        /I1,U1,total /; ", "SETS n1(nt)    /I1,U1,total /; ", "SETS i(n1) supplies /  ", "I1",
               " /; ", "SETS r(n1) users    /  ", "U1", " /; ", "SETS rl(n1) mouth    /  ", " /; "}),
         "", "Edit17", "must be just 1"},
        {"no step", "", {}, crlf({"  0  3"}), "", "SETS V(n1) lakes", "Edit19", "TOO SMALL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Smallest w;
        if (!c.counts.empty()) w.listing(c.counts, c.records);
        if (!c.steps.empty()) w.dir.write("steps.in", c.steps);
        // A stop is not a failure: the blocks written so far stay in the file, and the message is
        // a plain one.
        EXPECT_EQ(w.input(), CommandEnd::Stopped);
        EXPECT_EQ(w.model(), c.file.empty() ? w.headUpTo(c.last) : c.file);
        EXPECT_EQ(w.view.text(c.control), c.text);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{"model creation impossible "});
        // Two more events follow the message at the end of the log; which two is not checked here.
        EXPECT_EQ(w.view.events.end()[-3], "plain:model creation impossible ");
        EXPECT_EQ(w.view.text("Edit23"), " ready ");
        EXPECT_EQ(w.view.text("Edit1"), "creation start");
        EXPECT_FALSE(w.view.visible["Label16"]);
        EXPECT_TRUE(w.view.visible["Image1"]);
        EXPECT_FALSE(w.view.visible["Image3"]);
    }
}

TEST(ModelFile, AFailingTableEndsTheCommandWithItsNameAndKeepsWhatWasWritten) {
    {
        SCOPED_TRACE("supplies.in missing");
        Smallest w;
        // The supply table is missing, so the command fails while writing it. Only the table's
        // name line and its first column header are left after the earlier blocks.
        fs::remove(w.dir / "supplies.in");
        EXPECT_EQ(w.input(), CommandEnd::Failed);
        std::string head = w.headUpTo("table supl(n1,m) ");
        EXPECT_EQ(w.model(), head + "              m1         \r\n");
        EXPECT_EQ(w.view.messages, std::vector<std::string>{"File: SUPPLIES.IN not found"});
        // A missing file is shown as an error message, unlike a stop.
        EXPECT_EQ(w.view.events.end()[-3], "error:File: SUPPLIES.IN not found");
        EXPECT_TRUE(w.view.visible["Image1"]);
        EXPECT_FALSE(w.view.visible["Image3"]);
        EXPECT_EQ(w.view.text("Edit23"), " ready ");
    }
    {
        // The first pass takes two numbers a step line, the second three:
        // only the second meets the bad third number.
        SCOPED_TRACE("user.in bad in its second pass");
        Smallest w;
        std::string user = w.dir.read("user.in");
        // The replacement is as long as the text it replaces, so the rest of the file keeps its
        // layout.
        user.replace(user.find("  2  2.0  0.0"), 13, "  2  2.0  bad");
        w.dir.write("user.in", user);
        EXPECT_EQ(w.input(), CommandEnd::Failed);
        EXPECT_EQ(w.model(), w.headUpTo("table reqr(n1,m) ") + "              m1         \r\n");
        EXPECT_EQ(w.view.messages, std::vector<std::string>{"File: USER.IN has incorrect format in line 5"});
        // The first stage has finished by the time the second pass fails, and Edit23 keeps its
        // text.
        EXPECT_EQ(w.view.text("Edit23"), "First stage OK");
        EXPECT_TRUE(w.view.visible["Image1"]);
    }
}

TEST(ModelFile, ThePriorityIncludeFollowsItsFileWhenTheFileIsRenamed) {
    Smallest w;
    // After the rename, only the mixed-case name exists, and INPUT links the upper-case include
    // name to it.
    fs::rename(w.dir / "digits.in", w.dir / "Digits.in");
    const std::string priorities = w.dir.read("Digits.in");
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    ASSERT_EQ(fs::read_symlink(w.dir / "DIGITS.IN"), "Digits.in");
    // Renamed either way between two INPUTs: the link leads to it again,
    // and the file is read through its new name.
    for (const char* renamed : {"digits.in", "Digits.in"}) {
        SCOPED_TRACE(renamed);
        // now is the file's present name, which is the other spelling from the one it is renamed
        // to.
        const fs::path now = w.dir / (std::string(renamed) == "digits.in" ? "Digits.in" : "digits.in");
        fs::rename(now, w.dir / renamed);
        // Clears output so the check below sees only this run's lines.
        w.view.output.clear();
        EXPECT_EQ(w.input(), CommandEnd::Completed);
        EXPECT_EQ(fs::read_symlink(w.dir / "DIGITS.IN"), renamed);
        EXPECT_EQ(w.dir.read("DIGITS.IN"), priorities);
        EXPECT_TRUE(w.view.output.empty()) << w.view.output.size();
        EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    }
    // A new priority file beside the old one under another spelling: the
    // include leads to the file INPUT reads and checks, not to the old one.
    const std::string newer = "* priorities\r\n*  1 2 3 4 5\r\np1=1; p2=2; p3=3; p4=4; P5=5;\r\n";
    ASSERT_EQ(fs::read_symlink(w.dir / "DIGITS.IN"), "Digits.in");
    // digits.in is written beside Digits.in, which is still there.
    w.dir.write("digits.in", newer);
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(fs::read_symlink(w.dir / "DIGITS.IN"), "digits.in");
    EXPECT_EQ(w.dir.read("DIGITS.IN"), newer);
    // A file of the include's own spelling is never replaced by a link.
    w.dir.write("DIGITS.IN.tmp", "own file");
    // Renaming over DIGITS.IN replaces the link itself. Writing to that name directly would go
    // through the link into its target.
    fs::rename(w.dir / "DIGITS.IN.tmp", w.dir / "DIGITS.IN");
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_FALSE(fs::is_symlink(w.dir / "DIGITS.IN"));
    EXPECT_EQ(w.dir.read("DIGITS.IN"), "own file");
}

TEST(ModelFile, MissingPriorityFileOnlyWritesTheDefaultLine) {
    Smallest w;
    fs::remove(w.dir / "digits.in");
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), w.head());
    // With no priority file, the default line is the only output and no link is made.
    EXPECT_EQ(w.view.output, std::vector<std::string>{"                                    DEFAULT PRIORITY"});
    EXPECT_TRUE(w.view.messages.empty());
    EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    EXPECT_FALSE(fs::is_symlink(w.dir / "DIGITS.IN"));
}

// EQUATION is written in upper case and digits.in in lower case. INPUT links each to the other
// spelling, so reading through either name gives the same bytes.
TEST(ModelFile, IncludedFilesGetTheSpellingGamsLooksFor) {
    Smallest w;  // holds digits.in in lower case
    w.dir.write("EQUATION", "* equations\r\n");
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    ASSERT_TRUE(fs::is_symlink(w.dir / "DIGITS.IN"));
    EXPECT_EQ(fs::read_symlink(w.dir / "DIGITS.IN"), "digits.in");
    EXPECT_EQ(w.dir.read("DIGITS.IN"), w.dir.read("digits.in"));
    ASSERT_TRUE(fs::is_symlink(w.dir / "equation"));
    EXPECT_EQ(w.dir.read("equation"), "* equations\r\n");
    // A second INPUT leaves the links as they are.
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    // A second run leaves the existing links in place, so nothing is written to standard output.
    EXPECT_TRUE(w.view.output.empty());
}

TEST(ModelFile, SupplyRowsFollowTheListingsCountEvenBeyondTheTable) {
    Smallest w;
    // The second count names three supplies, but only I1 is listed and the supply table has one
    // row. The table still gets rows i2 and i3 at 0.000, right after i1.
    w.listing("  1  3  0  1  0  0  0  0  0    5", {kK1, kI1, kU1});
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    std::string file = w.head();
    const std::string row = "i1          5.000  \r\n";
    file.insert(file.find(row) + row.size(), "i2          0.000  \r\ni3          0.000  \r\n");
    EXPECT_EQ(w.model(), file);
    EXPECT_TRUE(w.view.messages.empty());
}

namespace {

// A listing node line of the given type, with its name and a point of its own.
std::string nodeLine(int n, int type, const std::string& name) {
    // Every node gets x = 1000 + n and y 500, so no two share a point. For example, n 4, type 3
    // and name V1 give "   4  1004   500     3     1     4  V1<>V1".
    char line[128];
    std::snprintf(line, sizeof line, "%4d %5d   500 %5d     1 %5d  %s<>%s", n, 1000 + n, type, n, name.c_str(),
                  name.c_str());
    return line;
}

// The smallest task with nodes of one type up to `count` of them, named
// letter + k, after its three nodes; `counts` is the listing's first line.
void addNodes(Smallest& w, const std::string& counts, int type, char letter, int count) {
    // The new records are numbered on from 4 after K1, I1 and U1. For users, numbering starts at
    // U2 because U1 is already there.
    std::vector<std::string> records{kK1, kI1, kU1};
    for (int k = type == nuva::User ? 2 : 1; k <= count; ++k)  // U1 is there
        records.push_back(nodeLine(static_cast<int>(records.size()) + 1, type, letter + std::to_string(k)));
    w.listing(counts, records);
}

// The line of the model file that starts with `start` (empty when none does).
std::string lineStarting(const std::string& file, const std::string& start) {
    // rfind picks the last line with this start. A match on the file's very first line is not
    // found, since no CRLF comes before it.
    std::size_t at = file.rfind("\r\n" + start);
    if (at == std::string::npos) return {};
    at += 2;
    return file.substr(at, file.find("\r\n", at) - at);
}

}  // namespace

TEST(ModelFile, EveryTableValueReachesTheModelForAsManyNodesAsTheListingHolds) {
    {
        SCOPED_TRACE("43 lakes");
        Smallest w;
        addNodes(w, "  1  1 43  1  0  0  0  0  0   46", nuva::Lake, 'V', 43);
        // Lake k: start volume 100 + k; row r of the others A = r, B = r + 0.25.
        std::vector<std::string> lakes{"lakes"};
        for (int k = 1; k <= 43; ++k) {
            lakes.insert(lakes.end(), {"lake " + std::to_string(k), "rows"});
            lakes.push_back(std::to_string(100 + k) + ".0  0.5");
            for (int r = 2; r <= 7; ++r) lakes.push_back(std::to_string(r) + ".0  " + std::to_string(r) + ".25");
        }
        w.dir.write("lakes.in", crlf(lakes));
        EXPECT_EQ(w.input(), CommandEnd::Completed);
        const std::string model = w.model();
        // Lake 43's start volume, 100 + 43, is the last entry of its list.
        EXPECT_NE(model.find("\r\nV43      143.00\r\n /; \r\n"), std::string::npos);
        EXPECT_EQ(w.view.text("Edit22"), "  ");  // no start volume is too small
        // Each head is paired with the value that V43's entry must show in that list, taken from
        // the rows written above.
        const std::pair<const char*, const char*> lists[] = {
            {"PARAMETERS    en_up(n1)   /  ", "2.0000"}, {"PARAMETERS    en_lo(n1)   /  ", "2.2500"},
            {"PARAMETERS    H_0(n1)     /  ", "4.0000"}, {"PARAMETERS    kpda(n1)    /  ", "5.0000"},
            {"PARAMETERS    kpdb(n1)    /  ", "6.0000"}, {"PARAMETERS    kpdc(n1)    /  ", "7.0000"},
            {"PARAMETERS    k_nba(n1)   /  ", "5.2500"}, {"PARAMETERS    k_nbb(n1)   /  ", "6.2500"},
            {"PARAMETERS    k_nbc(n1)   /  ", "7.2500"}, {"PARAMETERS    a11(n1)        /  ", "3.0000"},
            {"PARAMETERS    b11(n1)        /  ", "3.2500"}, {"PARAMETERS    hh(n1)        /  ", "4.0000"},
            {"PARAMETERS   kpd(n1)        /  ", "4.2500"}};
        for (const auto& [head, value] : lists) {
            const std::string line = lineStarting(model, head);
            // The leading comma shows that V43 follows other entries rather than standing alone.
            EXPECT_TRUE(line.ends_with(std::string(",V43   ") + value + " /; ")) << line;
        }
    }
    {
        SCOPED_TRACE("101 users");
        Smallest w;
        addNodes(w, "  1  1  0 101  0  0  0  0  0  103", nuva::User, 'U', 101);
        std::vector<std::string> users{"101"};
        for (int u = 1; u <= 101; ++u) {
            // Each user block is a point line, a "  0  0" line, 36 step lines, and return lines
            // with 1.5 for the last user and 1.25 for every other.
            users.insert(users.end(), {"   3   300   100", "  0  0"});
            for (int k = 1; k <= 36; ++k) users.push_back(std::to_string(k) + "  2.0  0.0");
            users.insert(users.end(), {"* return", "  1  0.3", u == 101 ? "  2  1.5" : "  2  1.25"});
        }
        w.dir.write("user.in", crlf(users));
        EXPECT_EQ(w.input(), CommandEnd::Completed);
        const std::string model = w.model();
        // The reb list wraps over several lines, so it is cut out up to the next block instead of
        // taken with lineStarting.
        const std::size_t reb = model.find("PARAMETERS   reb(n1)        /  "), end = model.find("\r\nscalar cek");
        ASSERT_TRUE(reb < end && end != std::string::npos);
        EXPECT_TRUE(model.substr(reb, end - reb).ends_with(",U100   1.2500,U101   1.5000 /; "));
    }
    {
        SCOPED_TRACE("101 time lag nodes");
        Smallest w;
        addNodes(w, "  1  1  0  1  0  0  0 101  0  104", nuva::TimeLag, 'T', 101);
        w.dir.write("steps.in", crlf({"  1  1", "  1  1.0  0.25"}));  // the lag table is read
        std::vector<std::string> lags{"101"};
        // Each lag block ends in "1.0  0", except T101's, which ends in "1.0  2".
        for (int k = 1; k <= 101; ++k) lags.insert(lags.end(), {"lag", "node", k == 101 ? "1.0  2" : "1.0  0", "end"});
        w.dir.write("lagtime.in", crlf(lags));
        EXPECT_EQ(w.input(), CommandEnd::Completed);
        const std::string line = lineStarting(w.model(), "PARAMETERS    LAGTIME(n1)        /  ");
        // Only T101's entry differs, so its value shows that the 101st row reached the model.
        EXPECT_TRUE(line.ends_with(",T100   1.0000,T101   0.1389 /; ")) << line;
    }
    {
        SCOPED_TRACE("101 loss nodes");
        Smallest w;
        addNodes(w, "  1  1  0  1  0  0 101  0  0  104", nuva::Losses, 'P', 101);
        std::vector<std::string> losses{"losses"};
        for (int k = 1; k <= 101; ++k)
            losses.insert(losses.end(), {"loss", "node", k == 101 ? "50  0.2" : "0  0", "end"});
        w.dir.write("losses.in", crlf(losses));
        EXPECT_EQ(w.input(), CommandEnd::Completed);
        const std::string line = lineStarting(w.model(), "PARAMETERS    LLxKP(n1)        /  ");
        EXPECT_TRUE(line.ends_with(",P100   0.0000,P101   0.0100 /; ")) << line;
        EXPECT_TRUE(w.view.messages.empty()) << w.view.messages.size();
    }
}

TEST(ModelFile, ACountNoTableCanHoldStopsInputWithTheTablesMessage) {
    struct Case { const char* counts; const char* message; };
    // The fourth count is users, the third lakes and the ninth gates. Each table holds at most
    // 500, and the last case uses the largest 32-bit int.
    const Case cases[] = {
        {"  1  1  0 501  0  0  0  0  0  503",
         "File: USER.IN has incorrect format: OUT.OUT counts 501 users, its table holds at most 500"},
        {"  1  1  9000  1  0  0  0  0  0  9003",
         "File: LAKES.IN has incorrect format: OUT.OUT counts 9000 lakes, its table holds at most 500"},
        {"  1  1  0  1  0  0  0  0 2147483647  3",
         "File: GATES.IN has incorrect format: OUT.OUT counts 2147483647 gates, its table holds at most 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts);
        Smallest w;
        // The old model file stays untouched, which shows INPUT stops before the model file is
        // opened.
        w.dir.write("riv_new.gms", "old model\r\n");
        w.listing(c.counts, {kK1, kI1, kU1});
        EXPECT_EQ(w.input(), CommandEnd::Stopped);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(w.model(), "old model\r\n");
        EXPECT_FALSE(w.view.visible["Label16"]);
        EXPECT_TRUE(w.view.visible["Image1"]);
        EXPECT_FALSE(w.view.visible["Image3"]);
    }
}

TEST(ModelFile, AModelFileThatCannotBeCreatedEndsTheCommandBeforeTheFirstBlock) {
    // A folder in its place, or the file marked Read Only.
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "write-protected");
        Smallest w;
        if (folder) {
            fs::create_directory(w.dir / "riv_new.gms");
        } else {
            w.dir.write("riv_new.gms", "old model\r\n");
            fs::permissions(w.dir / "riv_new.gms", fs::perms::owner_write, fs::perm_options::remove);
        }
        EXPECT_EQ(w.input(), CommandEnd::Failed);
        ASSERT_EQ(w.view.messages.size(), 1u);
        // One message, naming the model file.
        EXPECT_NE(w.view.messages[0].find("riv_new.gms"), std::string::npos) << w.view.messages[0];
        // The file is created right after "creation start": no block ran.
        const auto& e = w.view.events;
        // "creation start" is followed by an emptied Edit12 and then the error, with nothing from
        // any block in between. Edit9 stays empty.
        EXPECT_EQ(e.end()[-5], "Edit1=creation start");
        EXPECT_EQ(e.end()[-4], "Edit12=");
        EXPECT_EQ(e.end()[-3].substr(0, 6), "error:");
        EXPECT_EQ(w.view.text("Edit9"), "");
        EXPECT_EQ(w.view.text("Edit23"), " ready ");
        EXPECT_FALSE(w.view.visible["Label16"]);
        EXPECT_TRUE(w.view.visible["Image1"]);
        EXPECT_FALSE(w.view.visible["Image3"]);
        if (!folder) {
            EXPECT_EQ(w.model(), "old model\r\n");
        }
    }
}

TEST(ModelFile, AStopEmptiesTheModelFileOfAnEarlierInput) {
    Smallest w;
    w.dir.write("riv_new.gms", "old model\r\n");
    w.listing("  1  0  0  1  0  0  0  0  0    2", {kK1, kU1});
    // This stop happens after the model file was created, so the old content is replaced by the
    // blocks written before the stop.
    EXPECT_EQ(w.input(), CommandEnd::Stopped);
    EXPECT_EQ(w.model(), crlf({"SETS nt        /K1,U1,total /; ", "SETS n1(nt)    /K1,U1,total /; ",
                               "SETS i(n1) supplies /  ", " /; "}));
}

TEST(ModelFile, AWriteThatFailsOnAFullDiskLeavesTheOldModelFileWhole) {
    Smallest w;
    const std::string old = "old model\r\n";
    w.dir.write("riv_new.gms", old);
    {
        // The size limit holds only inside this scope, so the checks below can read files
        // normally.
        nuva::test::FileSizeLimit fullDisk(100);  // far less than the model
        EXPECT_EQ(w.input(), CommandEnd::Failed);
    }
    ASSERT_EQ(w.view.messages.size(), 1u);
    EXPECT_NE(w.view.messages[0].find("riv_new.gms"), std::string::npos) << w.view.messages[0];
    // The last event hides Image3, and Edit23 does not report success.
    EXPECT_EQ(w.view.events.back(), "hide:Image3");
    EXPECT_NE(w.view.text("Edit23"), "A L L    OK");
    EXPECT_EQ(w.model(), old);
    // Nothing else is left behind in the folder.
    std::vector<std::string> names;
    // Collects the name of every entry left in the folder after the failed write.
    for (const fs::directory_entry& e : fs::directory_iterator(w.dir.path())) names.push_back(e.path().filename());
    // No name starting with a dot may remain in the folder.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n[0] == '.'; }), 0);
}
