/*
 * Tests the model file riv_newe.gms that INPUT writes for powtask, over a fresh copy of the
 * example basin (two owners, two lakes joined by a gate). The whole file is compared with an
 * expected text. The other tests vary one input at a time: the owner count and its prologue, a
 * user's scaling flag, the spelling of included files, listings or step files that stop INPUT
 * without a word, a listing with no lakes, and broken tables. For each they check the file, the
 * messages, the event order and the window's controls.
 */
#include "taskbuild/core/commands.h"
#include "taskbuild/core/energy_model.h"
#include "tests/support/test_support.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;
using nuva::test::crlf;

namespace {

const fs::path kData = fs::path(NUVA_TEST_DATA) / "energy";
const fs::path kExample = fs::path(NUVA_SOURCE_DIR) / "examples" / "work";


// The example basin (two owners, two lakes joined by a gate) in a fresh folder.
struct Basin {
    // Each Basin gets its own temporary folder, so the cases do not share files.
    nuva::test::TempDir dir;
    std::string prefix = dir.prefix();
    TaskState state;
    MemoryView view;

    // The example is copied in before any command runs, and two owners match the example's
    // expected model file.
    Basin() {
        nuva::test::copyFolder(kExample, dir.path());
        state.ownerCount = 2;
    }
    CommandEnd input() { return runInput(state, Program::powtask, view, prefix); }
    std::string model() const { return dir.read("riv_newe.gms"); }
    std::string expected() const { return nuva::test::readExpectedCrLf(kData / "basin_riv_newe.gms", prefix); }
};

// The model file after its prologue (the line of seven blanks).
std::string afterPrologue(const std::string& file) {
    // The first CRLF, seven blanks, CRLF marks the prologue's end. Example: "x\r\n       \r\nrest"
    // gives "rest". A missing marker fails the test.
    const std::string end = "\r\n       \r\n";
    std::size_t at = file.find(end);
    EXPECT_NE(at, std::string::npos);
    return file.substr(at + end.size());
}

// The prologue for an owner count: its owner block as the expected texts give
// it, then the lines that follow it for the example's seven steps.
std::string prologue(int owners, const std::string& prefix) {
    // Only counts 1 to 5 have an owner block; 0 and 6 get none, and the rest of the prologue
    // follows either way. The seven M steps match the example's step file.
    std::string block;
    if (owners >= 1 && owners <= 5)
        block = nuva::test::readExpectedCrLf(kData / ("owner_block_" + std::to_string(owners) + ".txt"), prefix);
    return block + crlf({"SETS me_HG(j)  ;   me_HG(j)=me_H(j)+me_G(j); ",
                         "SETS mt        /M1,M2,M3,M4,M5,M6,M7,total /; ", "SETS m(mt)    /M1,M2,M3,M4,M5,M6,M7 /; ",
                         "parameter potr(owner,j,m);            ", "$INCLUDE '" + prefix + "demand.in';",
                         "PARAMETER price(owner,j)     ;        ", "$INCLUDE '" + prefix + "MONEY.IN';", "       "});
}

}  // namespace

// Besides the file, the window must show the finished texts and Label16, with the hourglass gone
// and no close asked for.
TEST(EnergyModelFile, ExampleBasinWritesTheWholeFileWithoutAMessage) {
    Basin w;
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), w.expected());
    EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
    EXPECT_EQ(w.view.text("Edit1"), "creation  start");
    EXPECT_EQ(w.view.text("Edit12"), "creation finish ");
    EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    EXPECT_TRUE(w.view.visible["Label16"]);
    EXPECT_FALSE(w.view.visible["Image3"]);
    EXPECT_FALSE(w.view.closing);
}

TEST(EnergyModelFile, EachOwnerCountOpensTheFileWithItsPrologue) {
    // Counts 1 and 5 have owner blocks while 0 and 6 do not. Everything after the prologue must
    // match the two-owner file, so the owner count changes only the prologue.
    for (int owners : {1, 5, 0, 6}) {
        SCOPED_TRACE(owners);
        Basin w;
        w.state.ownerCount = owners;
        EXPECT_EQ(w.input(), CommandEnd::Completed);
        EXPECT_EQ(w.model(), prologue(owners, w.prefix) + afterPrologue(w.expected()));
        // Without an owner block GAMS finds no owners: the user is told.
        const bool declared = owners >= 1 && owners <= 5;
        EXPECT_EQ(w.view.messages, declared ? std::vector<std::string>{}
                                            : std::vector<std::string>{ownerCountWarning(owners)});
        // The warning for a missing block arrives as a warning box, exactly once, and INPUT still
        // ends with the all-OK text.
        EXPECT_EQ(std::count(w.view.events.begin(), w.view.events.end(), "warning:" + ownerCountWarning(owners)),
                  declared ? 0 : 1);
        EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    }
}

TEST(EnergyModelFile, UserScaledOnlyByFlagOne) {
    Basin w;
    // The second user's flag 0 becomes 2: the water task would scale its
    // requirements, the water-energy task keeps them as read.
    std::string users = w.dir.read("user.in");
    const std::string flag0 = "\r\n  0  0\r\n";
    ASSERT_NE(users.find(flag0), std::string::npos);
    // Only the first "  0  0" record line is changed, to "  2  0". The expected file stays the
    // same, so flag 2 changes nothing in this model.
    users.replace(users.find(flag0), flag0.size(), "\r\n  2  0\r\n");
    w.dir.write("user.in", users);
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), w.expected());
}

TEST(EnergyModelFile, IncludesFoundUnderAnotherSpellingGetALink) {
    Basin w;
    fs::rename(w.dir / "MONEY.IN", w.dir / "money.in");
    fs::rename(w.dir / "demand.in", w.dir / "Demand.IN");
    // INPUT makes the names the model includes, MONEY.IN and demand.in, into links to the files
    // under their other spellings. The links point to the bare relative names.
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(fs::read_symlink(w.dir / "MONEY.IN"), fs::path("money.in"));
    EXPECT_EQ(fs::read_symlink(w.dir / "demand.in"), fs::path("Demand.IN"));
}

// Two ways INPUT stops without a message: a listing with no supplies, and a step file that starts
// "  0  1". In each case a control shows why, Edit23 returns to " ready ", and the model file ends
// at the set being written when the stop came.
TEST(EnergyModelFile, StopsAreSilent) {
    struct Case { const char* name; std::string listingLine1; std::string steps; const char* control; const char* text; std::string ending; };
    const Case cases[] = {
        {"no supply", "  1  0  2  2  1  1  1  1  1   10", "", "Edit14", "SUPPLY is absent",
         crlf({"SETS i(n1) supplies /  ", " /; "})},
        {"no step", "", crlf({"  0  1"}), "Edit19", "TOO SMALL",
         crlf({"SETS V(n1) lakes       ", "                    /  ", "V1", "V2", " /; "})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Basin w;
        if (!c.listingLine1.empty()) {
            // The supplies are taken out of the listing: their lines and their count.
            std::string listing = w.dir.read("out.out");
            // Only the count line is replaced; the substring keeps the CRLF that ended it along
            // with all later lines.
            listing = c.listingLine1 + listing.substr(listing.find("\r\n"));
            for (const char* supply : {"   2   100   100     2", "   3   300   200     2"}) {
                std::size_t at = listing.find(supply);
                ASSERT_NE(at, std::string::npos);
                // Removes the supply's whole line: from its start to just past its CRLF, hence the
                // + 2.
                listing.erase(at, listing.find("\r\n", at) + 2 - at);
            }
            w.dir.write("out.out", listing);
        }
        if (!c.steps.empty()) w.dir.write("steps.in", c.steps);
        EXPECT_EQ(w.input(), CommandEnd::Stopped);
        EXPECT_TRUE(w.view.messages.empty()) << ::testing::PrintToString(w.view.messages);
        EXPECT_EQ(w.view.text(c.control), c.text);
        EXPECT_EQ(w.view.text("Edit23"), " ready ");
        EXPECT_TRUE(w.view.visible["Image1"]);
        EXPECT_FALSE(w.view.visible["Image3"]);
        const std::string model = w.model();
        ASSERT_GE(model.size(), c.ending.size());
        EXPECT_EQ(model.substr(model.size() - c.ending.size()), c.ending);
    }
}

// A listing with no lakes stops INPUT, shows one plain message and then asks the window to close.
// The earlier riv_newe.gms is left untouched.
TEST(EnergyModelFile, AListingWithoutLakesEndsTheProgram) {
    Basin w;
    w.dir.write("riv_newe.gms", "an earlier file\r\n");
    w.dir.write("out.out", crlf({"  1  1  0  1  0  0  0  0  0    3", "   N     x     y  type owner number  name",
                                 "   1   200   400     1     1     1  K1<>Main junction"}));
    w.view.texts["Edit1"] = "before";
    EXPECT_EQ(w.input(), CommandEnd::Stopped);
    EXPECT_EQ(w.view.messages, std::vector<std::string>{"Lakes not exist -> computation impossible "});
    // The plain message must come just before the close request, which is the last event.
    EXPECT_EQ(w.view.events.end()[-2], "plain:Lakes not exist -> computation impossible ");
    EXPECT_EQ(w.view.events.back(), "close");
    EXPECT_TRUE(w.view.closing);
    EXPECT_EQ(w.dir.read("riv_newe.gms"), "an earlier file\r\n");
    // Edit1 must not claim the main files were read.
    EXPECT_NE(w.view.text("Edit1"), "main files were read");
}

// Each case removes one table and, when bytes are given, writes a broken version in its place;
// empty bytes means the file stays missing. A missing user.in gives two messages. Label17 names
// the file in each case, and for lakes.in it uses the plural "files".
TEST(EnergyModelFile, TableMessagesInTheirOwnWords) {
    struct Case { const char* name; const char* file; std::string bytes; std::vector<std::string> messages; const char* label17; };
    const Case cases[] = {
        {"lag table missing", "lagtime.in", "", {"File: lagtime.in not found"}, "In file \"lagtime.in \" exist errors"},
        {"lag table empty", "lagtime.in", "x\r\n", {"File \"lagtime.in\" is empty"}, "In file \"lagtime.in \" exist errors"},
        {"user table missing", "user.in", "", {"File \"user.in\" not found", "File: USER.IN not found"},
         "In file \"user.in \" exist errors"},
        {"user table top line", "user.in", "x\r\n", {"File \"user.in\" has error in top line"}, "In file \"user.in \" exist errors"},
        {"lake table", "lakes.in", "head\r\n\r\n\r\n1 x\r\n", {"File \"lakes.in\" is empty in first line"},
         "In files \"lakes.in \" exist errors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Basin w;
        fs::remove(w.dir / c.file);
        if (!c.bytes.empty()) w.dir.write(c.file, c.bytes);
        w.input();
        EXPECT_EQ(w.view.messages, c.messages);
        EXPECT_EQ(w.view.text("Label17"), c.label17);
        EXPECT_EQ(w.view.text("Label18"), "and all actions will be stopped");
    }
}
