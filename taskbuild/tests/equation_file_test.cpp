/*
 * Checks the equation-file builder end to end. Each test fills a temporary working folder with an
 * out.out listing, sets window texts in a MemoryView, and runs writeEquationFile or runEquations.
 * It then compares the written "equation" file byte for byte with a hand-written data file, after
 * <W> becomes the folder prefix and LF becomes CR LF. The Work fixture keeps folder, prefix,
 * TaskState and view together, so a test may change any of them before run(). The last tests edit
 * and emit the row tables directly and check which rows each lake count switches on.
 */
#include "taskbuild/core/energy_equations.h"
#include "taskbuild/core/equation_file.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace nuva::taskbuild;
using nuva::test::crlf;
using nuva::test::readBytes;
using nuva::test::TempDir;

namespace {

// The solve line exactly as the expected files hold it, trailing spaces included; withSolveLines
// searches for it with CR LF, so one space more or less here breaks every repeat-count comparison.
const char* const kSolve = "solve NUVA using DNLP maximazing OBJ;          ";

// An expected file of tests/data: LF lines become CR LF, <W> the prefix.
std::string expected(const std::string& name, const std::string& prefix) {
    return nuva::test::readExpectedCrLf(std::filesystem::path(NUVA_TEST_DATA) / name, prefix);
}

// The same file with its one solve line written `times` times.
std::string withSolveLines(std::string file, int times) {
    // Only the first copy is replaced. For times 3 the line appears three times in a row; for 0 or
    // any negative value the loop adds nothing and the line disappears, as the SolveCount 0 and -2
    // cases expect.
    const std::string one = std::string(kSolve) + "\r\n";
    std::string many;
    for (int i = 0; i < times; ++i) many += one;
    std::size_t at = file.find(one);
    EXPECT_NE(at, std::string::npos);
    file.replace(at, one.size(), many);
    return file;
}

struct Work {
    TempDir dir;
    // Initialised from dir, which works only because dir is declared first; swapping the two
    // members would read a folder not yet built.
    std::string prefix = dir.prefix();
    TaskState state;
    MemoryView view;

    // A repeat count of 1 by default, matching the single solve line the expected files hold.
    Work() { view.texts["Edit26"] = "1"; }
    // Reads prefix at call time, so a test that overwrites prefix after construction changes the
    // file rows written.
    CommandEnd run() { return writeEquationFile(state, Program::hydtask, view, prefix); }
    std::string file() const { return dir.read("equation"); }
};

const char* const kListingHead = "        C1  C2  C3  C4  C5  C6  C7  C8  C9  total";

// Three lakes, the first two joined both ways round by a gate, the third
// named longer than the pair lines keep.
void lakesAndGate(TaskState& s) {
    // Node fields follow the listing record order (n, x, y, type, owner, number, name); all nodes
    // lie on y 10, so each one is found by its x alone, and the three type 3 nodes are the lakes.
    s.nodes = {
        {1, 10, 10, 1, 1, 1, "K1", ""},
        {2, 20, 10, 2, 1, 2, "I1", ""},
        {3, 30, 10, 3, 1, 3, "V1", ""},
        {4, 40, 10, 3, 1, 4, "V2", ""},
        {5, 50, 10, 3, 1, 5, "V123456789012345678901", ""},
        {6, 60, 10, 4, 1, 6, "U1", ""},
    };
    // Connection fields are n, both end points, both end types and both owners. Connections 2 and
    // 4 both run from a type 3 point to V2 at (40,10) and yield the two pair lines; 1 and 3 each
    // have one end that is not a lake.
    s.connections = {
        {1, 20, 10, 30, 10, 2, 3, 1, 1},
        {2, 30, 10, 40, 10, 3, 3, 1, 1},
        {3, 40, 10, 60, 10, 3, 4, 1, 1},
        {4, 50, 10, 40, 10, 3, 3, 1, 1},
        {5, 70, 10, 40, 10, 3, 3, 1, 1},  // no lake at its start: no pair line
    };
}

}  // namespace

// The cases trace the conversion rules. An optional sign, leading spaces and $ for hexadecimal are
// accepted ("-$10" gives -16). Any other character, a trailing space or tab, a decimal point, or a
// value outside the 32-bit signed range gives 1. In "                   5X" the 5 is the 20th
// character, so hydtask drops the X and reads 5; with 14 spaces only powtask's 15-character cut
// removes the X.
TEST(SolveCount, ConvertsTheEditTextAsOneInteger) {
    struct Case { const char* text; Program p; int count; };
    const Case cases[] = {
        {"1", Program::hydtask, 1},      {"25", Program::hydtask, 25},   {"12", Program::hydtask, 12},
        {"0", Program::hydtask, 0},      {"-3", Program::hydtask, -3},   {"+4", Program::hydtask, 4},
        {"   7", Program::hydtask, 7},   {"$1F", Program::hydtask, 31},  {"-$10", Program::hydtask, -16},
        {"2a", Program::hydtask, 1},     {"abc", Program::hydtask, 1},   {"", Program::hydtask, 1},
        {"7 ", Program::hydtask, 1},     {"\t7", Program::hydtask, 1},   {"1.0", Program::hydtask, 1},
        {"2147483647", Program::hydtask, 2147483647}, {"2147483648", Program::hydtask, 1},
        {"-2147483648", Program::hydtask, -2147483647 - 1},
        // hexadecimal values keep to the same range
        {"$7FFFFFFF", Program::hydtask, 2147483647}, {"$80000000", Program::hydtask, 1},
        {"$FFFFFFFF", Program::hydtask, 1},          {"+$a", Program::hydtask, 10},
        {"-$80000000", Program::hydtask, -2147483647 - 1}, {"-$80000001", Program::hydtask, 1},
        {"-$FFFFFFFF", Program::hydtask, 1},         {"$0", Program::hydtask, 0},
        {"$", Program::hydtask, 1},                  {"$1G", Program::hydtask, 1},
        // only the first 20 characters (15 in powtask) count
        {"                   5X", Program::hydtask, 5},
        {"              5X", Program::hydtask, 1},
        {"              5X", Program::powtask, 5},
        {"000000000000000000012", Program::hydtask, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(solveCountFromText(c.text, c.p), c.count) << '"' << c.text << '"';
}

TEST(EquationFile, WholeFiles) {
    struct Case {
        const char* what;
        const char* line1;
        bool ticked;
        const char* edit26;
        bool records;
        const char* file;
        int solveLines;
    };
    const Case cases[] = {
        {"no lakes, losses, lags or gates", "1 1 0 1 1 0 0 0 0 4", false, "1", false, "equation_plain.txt", 1},
        {"additional equation", "1 1 0 1 1 0 0 0 0 4", true, "1", false, "equation_additional.txt", 1},
        {"lakes with losses and lags", "1 1 2 1 1 0 1 1 0 8", false, "1", false, "equation_lakes.txt", 1},
        {"lakes and gates", "1 1 3 1 1 0 0 0 1 8", false, "1", true, "equation_lakes_gates.txt", 1},
        {"gates without lakes", "1 1 0 1 1 0 0 0 2 6", false, "1", true, "equation_gates.txt", 1},
        {"SolveCount 0", "1 1 0 1 1 0 0 0 0 4", false, "0", false, "equation_plain.txt", 0},
        {"SolveCount -2", "1 1 0 1 1 0 0 0 0 4", false, "-2", false, "equation_plain.txt", 0},
        {"SolveCount 3", "1 1 0 1 1 0 0 0 0 4", false, "3", false, "equation_plain.txt", 3},
        {"SolveCount 12", "1 1 0 1 1 0 0 0 0 4", false, "12", false, "equation_plain.txt", 12},
        {"SolveCount abc", "1 1 0 1 1 0 0 0 0 4", false, "abc", false, "equation_plain.txt", 1},
        {"line 1 going on in line 2", "1 1 0 1\r\n1 0 0 0 0", false, "1", false, "equation_plain.txt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Work w;
        w.dir.write("out.out", crlf({c.line1, kListingHead, "  1  10  10  1  1  1  K1<>a"}));
        w.view.texts["Edit26"] = c.edit26;
        w.view.checked["CheckBox1"] = c.ticked;
        if (c.records) lakesAndGate(w.state);
        EXPECT_EQ(w.run(), CommandEnd::Completed);
        // The solve line appears as often as the converted count says: "abc" gives one, while 0
        // and -2 leave none.
        EXPECT_EQ(w.file(), withSolveLines(expected(c.file, w.prefix), c.solveLines));
        EXPECT_TRUE(w.view.messages.empty());
    }
}

TEST(EquationFile, PairsNeedTheRecordsOfAnEarlierInput) {
    Work w;
    w.dir.write("out.out", crlf({"1 1 3 1 1 0 0 0 1 8", kListingHead}));
    w.run();
    std::string file = expected("equation_lakes_gates.txt", w.prefix);
    for (const char* pair : {"V1_V2.V2_V1\r\n", "V1234567890123456789_V2.V2_V1234567890123456\r\n"}) {
        std::size_t at = file.find(pair);
        ASSERT_NE(at, std::string::npos);
        file.erase(at, std::string(pair).size());
    }
    EXPECT_EQ(w.file(), file);
    EXPECT_NE(w.file().find("SET frwrd_back(duga,duga11)   /\r\n /; \r\n"), std::string::npos);
}

TEST(EquationFile, FileRowsCarryThePrefix) {
    Work w;
    // A prefix ending in "//" is joined to each file name as it stands, with no separator removed
    // or added, as the three finds below check.
    w.prefix = w.dir.path().string() + "//";  // a location.in line that ends in a separator
    w.dir.write("out.out", crlf({"1 1 0 1 1 0 0 0 0 4", kListingHead}));
    EXPECT_EQ(w.run(), CommandEnd::Completed);
    const std::string p = w.dir.path().string();
    const std::string file = w.file();
    EXPECT_NE(file.find("\r\n$INCLUDE '" + p + "//cnstr'\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nfile res /\"" + p + "//river.new\"/   \r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\nfile dem /\"" + p + "//DEMO.new\"/   \r\n"), std::string::npos);
}

// Counts 1 to 9 in out.out meet a state total of 17 and a tenth number of 45. Edit10 and nodeTotal
// both stay 17, so this builder takes the counts from the listing but keeps the earlier total.
TEST(EquationFile, WindowTexts) {
    Work w;
    w.state.total = 17;  // the total INPUT left
    w.view.texts["Edit18"] = "12";
    w.view.texts["Edit11"] = "30";
    w.view.texts["Edit12"] = "error in 1 line ";  // an earlier run's note goes
    w.dir.write("out.out", crlf({"1 2 3 4 5 6 7 8 9 45", kListingHead}));
    EXPECT_EQ(w.run(), CommandEnd::Completed);
    // Label19 is hidden first and shown last, around every other window change of a successful
    // run.
    EXPECT_EQ(w.view.events.front(), "hide:Label19");
    EXPECT_EQ(w.view.events.back(), "show:Label19");
    EXPECT_EQ(w.view.text("Edit1"), "out.out  was read");
    EXPECT_EQ(w.view.text("Edit12"), "");
    // Counts of types 1 to 8 each go to their own edit in this order; Edit10 shows the total, not
    // the ninth count.
    const std::pair<const char*, const char*> counts[] = {{"Edit7", "1"}, {"Edit9", "2"}, {"Edit4", "3"},
                                                          {"Edit3", "4"}, {"Edit5", "5"}, {"Edit8", "6"},
                                                          {"Edit6", "7"}, {"Edit2", "8"}, {"Edit10", "17"}};
    for (const auto& [edit, text] : counts) EXPECT_EQ(w.view.text(edit), text) << edit;
    EXPECT_EQ(w.view.text("Edit18"), "");
    EXPECT_EQ(w.view.text("Edit11"), "");
    for (const char* edit : {"Edit15", "Edit16", "Edit17", "Edit25", "Edit14", "Edit13", "Edit19", "Edit24"})
        EXPECT_EQ(w.view.text(edit), "NOT USE") << edit;
    for (int t = 1; t <= 9; ++t) EXPECT_EQ(w.state.counts.byType[static_cast<std::size_t>(t - 1)], t);
    EXPECT_EQ(w.state.nodeTotal(), 17);
}

// Without out.out the run stops before writing: the existing equation file and Edit1 stay as they
// were, and Label19 is never shown.
TEST(EquationFile, MissingListingWritesNothing) {
    Work w;
    w.dir.write("equation", "earlier file\r\n");
    w.view.texts["Edit1"] = "before";
    EXPECT_EQ(w.run(), CommandEnd::Stopped);
    EXPECT_EQ(w.view.messages, std::vector<std::string>{"File \"OUT.OUT\" not found"});
    EXPECT_EQ(w.file(), "earlier file\r\n");
    EXPECT_EQ(w.view.text("Edit1"), "before");
    EXPECT_FALSE(w.view.visible["Label19"]);
}

// The x in ninth place fails the first line, yet the run completes and writes the plain file from
// the counts read before the x.
TEST(EquationFile, MalformedFirstLineIsReportedTwiceAndTheFileStillWritten) {
    Work w;
    w.dir.write("out.out", crlf({"1 1 0 1 1 0 0 0 x 4", kListingHead}));
    EXPECT_EQ(w.run(), CommandEnd::Completed);
    const std::string message = "File \"OUT.OUT\" has incorrect format in first line";
    EXPECT_EQ(w.view.messages, (std::vector<std::string>{message, message}));
    EXPECT_EQ(w.view.text("Edit12"), "error in 1 line ");
    // Once after reading, before the window changes; once more after the note.
    const std::vector<std::string>& e = w.view.events;
    // At least five events keep the indexes counted from the back in range.
    ASSERT_GE(e.size(), 5u);
    EXPECT_EQ(e[0], "hide:Label19");
    EXPECT_EQ(e[1], "message:" + message);
    EXPECT_EQ(e[2], "Edit1=out.out  was read");
    EXPECT_EQ(e[e.size() - 3], "Edit12=error in 1 line ");
    EXPECT_EQ(e[e.size() - 2], "message:" + message);
    EXPECT_EQ(e[e.size() - 1], "show:Label19");
    EXPECT_EQ(w.file(), expected("equation_plain.txt", w.prefix));
    EXPECT_TRUE(w.view.visible["Label19"]);
}

TEST(EquationFile, AFailedWriteIsReportedAndLeavesTheOkHidden) {
    Work w;
    w.dir.write("out.out", crlf({"1 1 0 1 1 0 0 0 0 4", kListingHead}));
    // A directory named equation makes opening the file fail; it must still exist afterwards, so a
    // failed write removes nothing.
    std::filesystem::create_directory(w.dir / "equation");
    EXPECT_EQ(w.run(), CommandEnd::Failed);
    ASSERT_EQ(w.view.messages.size(), 1u);
    EXPECT_NE(w.view.messages[0].find("equation"), std::string::npos);
    // rfind from position 0 can only match at the start, so this checks that the last event begins
    // with error:.
    EXPECT_EQ(w.view.events.back().rfind("error:", 0), 0u);  // an error box, not an information box
    EXPECT_FALSE(w.view.visible["Label19"]);
    EXPECT_TRUE(std::filesystem::is_directory(w.dir / "equation"));
}

// runEquations refuses any count above 10000 in each program before Edit1 gets its read text. The
// old file stays and Label19, made visible first, ends hidden. The message shows the typed value
// even where conversion gives 1. "$2711" is reported as 10001. "  +00099999999999999999" keeps its
// first 20 characters, 14 nines after "  +000". powtask's "$FFFFFFFFF" is 16^9 - 1 = 68719476735.
TEST(EquationFile, ARepeatSolverCountAboveTenThousandIsRefusedInEveryBuilder) {
    struct Case { Program p; const char* text; std::string message; };
    // The refusal speaks of the count the user typed, not of the control.
    const Case cases[] = {
        {Program::hydtask, "2147483647",
         "The repeat count 2147483647 is too large: at most 10000. The equation file was not written."},
        {Program::hydtask, "10001", "The repeat count 10001 is too large: at most 10000. The equation file was not written."},
        {Program::saltask, "$2711", "The repeat count 10001 is too large: at most 10000. The equation file was not written."},
        {Program::powtask, "20000", "The repeat count 20000 is too large: at most 10000. The equation file was not written."},
        {Program::powtask, "10000000",
         "The repeat count 10000000 is too large: at most 10000. The equation file was not written."},
        // beyond the range of a whole number, which converts to 1 (of its
        // first 20 characters, 15 in powtask)
        {Program::hydtask, "99999999999",
         "The repeat count 99999999999 is too large: at most 10000. The equation file was not written."},
        {Program::hydtask, "2147483648",
         "The repeat count 2147483648 is too large: at most 10000. The equation file was not written."},
        {Program::hydtask, "  +00099999999999999999",
         "The repeat count 99999999999999 is too large: at most 10000. The equation file was not written."},
        {Program::powtask, "$FFFFFFFFF",
         "The repeat count 68719476735 is too large: at most 10000. The equation file was not written."},
    };
    for (const Case& c : cases) {
        Work w;
        w.dir.write("out.out", crlf({"1 1 0 1 1 0 0 0 0 4", kListingHead}));
        w.dir.write("equation", "earlier file\r\n");
        w.view.texts["Edit26"] = c.text;
        w.view.visible["Label19"] = true;
        EXPECT_EQ(runEquations(w.state, c.p, w.view, w.prefix), CommandEnd::Stopped) << c.text;
        EXPECT_EQ(w.view.messages, std::vector<std::string>{c.message});
        EXPECT_FALSE(w.view.visible["Label19"]);
        EXPECT_EQ(w.file(), "earlier file\r\n");
        EXPECT_EQ(w.view.text("Edit1"), "");
    }
}

// 10000 is the largest count accepted: every solve line is written and no message appears.
TEST(EquationFile, TenThousandSolvesAreStillWritten) {
    Work w;
    w.dir.write("out.out", crlf({"1 1 0 1 1 0 0 0 0 4", kListingHead}));
    w.view.texts["Edit26"] = "10000";
    EXPECT_EQ(runEquations(w.state, Program::hydtask, w.view, w.prefix), CommandEnd::Completed);
    EXPECT_EQ(w.file(), withSolveLines(expected("equation_plain.txt", w.prefix), 10000));
    EXPECT_TRUE(w.view.messages.empty());
}

TEST(EquationRows, LabelsInOrderAndTextsWithinTheirLength) {
    const EquationRows& rows = waterEquationRows();
    std::set<std::string_view> labels;
    int block = 0, line = 0;
    for (const EquationRow& row : rows) {
        EXPECT_TRUE(labels.insert(row.label).second) << row.label;
        // stoi reads the leading digits and stops at the dot, so "E11.3" gives block 11.
        const int b = std::stoi(std::string(row.label.substr(1)));
        const int l = std::stoi(std::string(row.label.substr(row.label.find('.') + 1)));
        // E3.4 may follow E3.3 and E4.1 may follow E3.9, but E4.2 may not follow E3.9.
        EXPECT_TRUE(b == block ? l == line + 1 : b == block + 1 && l == 1) << row.label;
        block = b;
        line = l;
        EXPECT_LE(row.text.size(), static_cast<std::size_t>(row.length > 0 ? row.length : 1000)) << row.label;
        EXPECT_NE(row.when, nullptr) << row.label;
    }
    EXPECT_EQ(block, 24);
}

// Applies every profile function to a copy of the water table and emits it with no lakes or gates.
// The new E1.1 has length 20, so " VARIABLES x;", 13 characters, gains 7 spaces. The 47 characters
// compared cover EN1.1, that padded line and the start of the next row.
TEST(EquationRows, ProfilesEditRowsByLabel) {
    EquationRows rows = waterEquationRows();
    replaceBlock(rows, "E1", {{"E1.1", " VARIABLES x;", 20, when::always}});
    replaceRow(rows, "E11.31", {{"E11.31", "   - price;", 0, when::always}, {"E11.33", "   ;", 0, when::linkOn}});
    insertAfter(rows, "E3.1", {{"EN2.1", "* energy", 0, when::always}});
    insertBefore(rows, "E1.1", {{"EN1.1", "SETS owners;", 0, when::always}});
    dropRows(rows, {"E11.32", "E22.2"});
    EquationContext context;
    context.counts = {{1, 1, 0, 1, 1, 0, 0, 0, 0}};
    const std::string file = emitEquationRows(rows, context);
    EXPECT_EQ(file.substr(0, 47), "SETS owners;\r\n VARIABLES x;       \r\n EQUATION  ");
    // The row inserted after E3.1 follows E3.1's padded text at once.
    EXPECT_NE(file.find("BEGIN  *" + std::string(20, ' ') + "\r\n* energy\r\n"), std::string::npos);
    // linkOn is off in a default context, so the new E11.33 is skipped; with E11.32 dropped, the
    // price row runs straight into the $INCLUDE row.
    EXPECT_NE(file.find("\r\n   - price;\r\n$INCLUDE"), std::string::npos);  // E11.32 gone, E11.33 off
    EXPECT_EQ(file.find("\r\n   ;\r\n"), std::string::npos);
    EXPECT_EQ(file.find("put dem;"), std::string::npos);
    // A label missing from the table throws std::logic_error rather than being ignored.
    EXPECT_THROW(dropRows(rows, {"E99.1"}), std::logic_error);
}

TEST(EquationFile, TheExampleFolderGivesAWholeProgram) {
    Work w;
    nuva::test::copyFolder(std::filesystem::path(NUVA_SOURCE_DIR) / "examples" / "work", w.dir.path());
    EXPECT_EQ(runInput(w.state, Program::hydtask, w.view, w.prefix), CommandEnd::Completed);
    // Both steps share one TaskState, so the records runInput reads are what give the pair line
    // checked below.
    EXPECT_EQ(runEquations(w.state, Program::hydtask, w.view, w.prefix), CommandEnd::Completed);
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    const std::string file = w.file();
    // The gate between the two reservoirs folds the back arc into the forward one.
    EXPECT_NE(file.find("SET frwrd_back(duga,duga11)   /\r\nV1_V2.V2_V1\r\n /; \r\n"), std::string::npos);
    // The file must end with this row: nothing is written after the last put row.
    const std::string last = "put  m.tl:10,put duga.tl:10,put ord(duga):10,  put /;); ); \r\n";
    EXPECT_EQ(file.substr(file.size() - last.size()), last);
}

TEST(EquationRows, ANegativeLakeCountIsNeitherLakesNorNoLakes) {
    // "no lakes" is a lake count of 0: a negative count (a damaged listing)
    // writes neither the lake rows nor the rows that stand in for them.
    struct Case {
        const char* name;
        const EquationRows& rows;
        int lakes, gates;
        std::vector<std::string_view> in, out;
    };
    // With no lakes E16.8 and E24.5 are written and E16.9 and E24.2 are not; a count of -1 writes
    // none of the four.
    const Case cases[] = {
        {"water, no lakes", waterEquationRows(), 0, 0, {"E16.8", "E24.5"}, {"E16.9", "E24.2"}},
        {"water, negative lakes", waterEquationRows(), -1, 0, {}, {"E16.8", "E16.9", "E24.2", "E24.5"}},
        {"water-energy, no lakes", energyEquationRows(), 0, 0, {"E24.5"}, {"E24.2"}},
        {"water-energy, negative lakes", energyEquationRows(), -1, 0, {}, {"E24.2", "E24.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationContext context;
        // The third count is the lake count and the ninth the gate count; a row counts as written
        // when its when test accepts this context.
        context.counts = {{1, 1, c.lakes, 1, 1, 0, 0, 0, c.gates}};
        std::set<std::string_view> written;
        for (const EquationRow& row : c.rows)
            if (row.when(context)) written.insert(row.label);
        for (std::string_view label : c.in) EXPECT_TRUE(written.count(label)) << label;
        for (std::string_view label : c.out) EXPECT_FALSE(written.count(label)) << label;
    }
}
