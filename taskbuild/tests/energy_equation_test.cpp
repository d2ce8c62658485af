/*
 * Tests runEquations for powtask, which writes the energy equation file "equatioe" from the
 * listing out.out and the window's check boxes. Each Work holds a temporary folder, the task state
 * and a MemoryView. Its defaults are two owners, Edit26 set to "1" and the link box ticked. Whole
 * files are compared with expected texts, over the example basin after a real INPUT and over small
 * listings built with node(). Further tests check the owner sets, that owners come only from the
 * current listing, and what a missing or malformed listing does to the file, the state and the
 * window.
 */
#include "taskbuild/core/commands.h"
#include "taskbuild/core/energy_equations.h"
#include "tests/support/test_support.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;
using nuva::test::crlf;

namespace {

const fs::path kData = fs::path(NUVA_TEST_DATA) / "energy";
// The column header line, which comes second in each listing, after the count line.
const char* const kListingHead = "   N     x     y  type owner number  name";

std::string expected(const std::string& name, const std::string& prefix) {
    return nuva::test::readExpectedCrLf(kData / name, prefix);
}

// One run's working set: a temporary folder, its prefix, the state and the view, all made fresh
// for each case.
struct Work {
    nuva::test::TempDir dir;
    std::string prefix = dir.prefix();
    TaskState state;
    MemoryView view;

    explicit Work(int owners = 2) {
        state.ownerCount = owners;
        view.texts["Edit26"] = "1";
        view.checked["CheckBox1"] = true;  // the link box starts ticked
    }
    // Runs as the powtask program, the one that writes the energy equations.
    CommandEnd run() { return runEquations(state, Program::powtask, view, prefix); }
    std::string file() const { return dir.read("equatioe"); }
};

// A node line of the listing: number, x, y, type, owner, number, names.
std::string node(int n, int type, int owner, const std::string& name) {
    // Example: node(3, 3, 2, "V1") gives "  3  30  10  3  2  3  V1<>V1". x is ten times the number
    // and y is always 10.
    return "  " + std::to_string(n) + "  " + std::to_string(10 * n) + "  10  " + std::to_string(type) + "  " +
           std::to_string(owner) + "  " + std::to_string(n) + "  " + name + "<>" + name;
}

// A basin of two owners: one lake of owner 2, three users of owners 1, none
// and 2.
const std::vector<std::string> kTwoOwnerBasin = {
    "  1  1  1  3  1  0  0  0  0  7", kListingHead, node(1, 1, 1, "K1"), node(2, 2, 1, "I1"), node(3, 3, 2, "V1"),
    node(4, 4, 1, "U1"), node(5, 4, 0, "U2"), node(6, 4, 2, "U3"), node(7, 5, 2, "R1")};

}  // namespace

// The example folder is copied first and INPUT must complete, so EQUATIONS here works on what a
// real INPUT left in the state.
TEST(EnergyEquationFile, ExampleBasinAfterInput) {
    Work w;
    nuva::test::copyFolder(fs::path(NUVA_SOURCE_DIR) / "examples" / "work", w.dir.path());
    ASSERT_EQ(runInput(w.state, Program::powtask, w.view, w.prefix), CommandEnd::Completed);
    EXPECT_EQ(w.run(), CommandEnd::Completed);
    EXPECT_EQ(w.file(), expected("equatioe_basin.txt", w.prefix));
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    EXPECT_TRUE(w.view.visible["Label19"]);
}

// Each case writes its listing to out.out and sets the link box (CheckBox1) and the additional box
// (CheckBox2). The whole equatioe file is then compared with the case's expected text.
TEST(EnergyEquationFile, WholeFiles) {
    struct Case { const char* what; std::vector<std::string> listing; int owners; bool link; bool additional; const char* file; };
    const Case cases[] = {
        {"two owners and a lake", kTwoOwnerBasin, 2, true, false, "equatioe_lake.txt"},
        {"link box unticked", kTwoOwnerBasin, 2, false, false, "equatioe_lake_unlinked.txt"},
        {"two lakes with a gate, five owners", {"  1  1  3  1  1  0  0  0  1  8", kListingHead, node(1, 1, 1, "K1"),
          node(2, 2, 1, "I1"), node(3, 3, 1, "V1"), node(4, 3, 4, "V2"), node(5, 3, 5, "V3"), node(6, 4, 3, "U1"),
          node(7, 5, 1, "R1"), node(8, 9, 1, "G1")}, 5, true, true, "equatioe_gate.txt"},
        {"no lakes", {"  1  1  0  1  1  0  0  0  0  4", kListingHead, node(1, 1, 1, "K1"), node(2, 2, 1, "I1"),
          node(3, 4, 1, "U1"), node(4, 5, 1, "R1")}, 1, true, false, "equatioe_no_lakes.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Work w(c.owners);
        w.dir.write("out.out", crlf(c.listing));
        w.view.checked["CheckBox1"] = c.link;
        w.view.checked["CheckBox2"] = c.additional;
        // The pairs of frwrd_back come from the last INPUT's records: two
        // lakes joined by a gate, the second named longer than a pair keeps.
        w.state.nodes = {{3, 30, 10, 3, 1, 3, "V1", ""}, {4, 40, 10, 3, 4, 4, "V2", ""}, {5, 50, 10, 3, 5, 5, "V123456789012345678901", ""}};
        w.state.connections = {{1, 30, 10, 40, 10, 3, 3, 1, 1}, {2, 50, 10, 40, 10, 3, 3, 1, 1}};
        EXPECT_EQ(w.run(), CommandEnd::Completed);
        EXPECT_EQ(w.file(), expected(c.file, w.prefix));
        EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    }
}

// Owner counts 0 and 6 leave the HAS_line block with no owner line, while 2 gives exactly one.
// Only the file's opening block is compared.
TEST(EnergyEquationFile, OwnerLinesFollowTheOwnerCount) {
    struct Case { int owners; std::vector<std::string> lines; };
    const Case cases[] = {
        {0, {}},
        {6, {}},
        {2, {"owner1.o1_all.F2owner1,owner2.o1_all.F2owner2 "}},  // written 46 characters long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owners);
        Work w(c.owners);
        w.dir.write("out.out", crlf(kTwoOwnerBasin));
        EXPECT_EQ(w.run(), CommandEnd::Completed);
        // The block's lines keep their trailing blanks. Comparing a prefix of the file checks that
        // the file starts with exactly these lines.
        std::vector<std::string> block{"SETS HAS_line(owner,j,j1) /   "};
        block.insert(block.end(), c.lines.begin(), c.lines.end());
        block.push_back("                  /;  ");
        EXPECT_EQ(w.file().substr(0, crlf(block).size()), crlf(block));
    }
}

// Two runs in one folder: the second listing has a single user (owner 2) and a single lake (owner
// 1). The owner lists in the state must be replaced, not added to.
TEST(EnergyEquationFile, OwnersOfTheCurrentListingOnly) {
    Work w;
    w.dir.write("out.out", crlf(kTwoOwnerBasin));
    w.run();
    // A later listing with fewer users: only its users are listed.
    w.dir.write("out.out", crlf({"  1  1  1  1  1  0  0  0  0  5", kListingHead, node(1, 1, 1, "K1"), node(2, 2, 1, "I1"),
                                 node(3, 3, 1, "V1"), node(4, 4, 2, "U1"), node(5, 5, 2, "R1")}));
    w.run();
    const std::string file = w.file();
    // HAS_user lists only owner2.U1, and U3 from the first listing appears nowhere in the file.
    EXPECT_NE(file.find("SETS HAS_user(owner,n1) /                            \r\nowner2.U1\r\n        "),
              std::string::npos);
    EXPECT_EQ(file.find("U3"), std::string::npos);
    EXPECT_EQ(w.state.userOwners, std::vector<int>{2});
    EXPECT_EQ(w.state.lakeOwners, std::vector<int>{1});
}

// Without out.out, EQUATIONS stops with one message and leaves the earlier equatioe exactly as it
// was.
TEST(EnergyEquationFile, ListingMessagesAndTheWindow) {
    Work missing;
    missing.dir.write("equatioe", "earlier file\r\n");
    EXPECT_EQ(missing.run(), CommandEnd::Stopped);
    EXPECT_EQ(missing.view.messages, std::vector<std::string>{"File \"OUT.OUT\"  not found"});
    EXPECT_EQ(missing.file(), "earlier file\r\n");

    // A node line that fails: the message twice, the owners before it, the
    // file still written; the total is this command's own sum.
    Work bad;
    bad.state.total = 99;
    std::vector<std::string> listing = kTwoOwnerBasin;
    // Index 6 is node 5, user U2: index 0 is the count line, 1 the header, and nodes 1 to 5
    // follow. Its owner field is replaced by "x".
    listing[6] = "  5  50  10  4  x  5  U2<>U2";
    bad.dir.write("out.out", crlf(listing));
    EXPECT_EQ(bad.run(), CommandEnd::Completed);
    const std::string format = "File \"OUT.OUT\" has incorrect format in first line";
    EXPECT_EQ(bad.view.messages, (std::vector<std::string>{format, format}));
    EXPECT_EQ(bad.view.text("Edit12"), "error in 1 line ");
    // U1 before the bad line counts as owner 1. U2 is lost with its line, and U3 after it is not
    // among the user owners either.
    EXPECT_EQ(bad.state.userOwners, std::vector<int>{1});
    EXPECT_EQ(bad.state.lakeOwners, std::vector<int>{2});
    // Edit10 shows 7, not the 99 placed in state.total before the run.
    EXPECT_EQ(bad.view.text("Edit10"), "7");
    EXPECT_NE(bad.file().find("SETS HAS_user(owner,n1) /                            \r\nowner1.U1\r\n        "),
              std::string::npos);
    EXPECT_TRUE(bad.view.visible["Label19"]);
}
