// The energy results viewer's Open over hand-written working folders.
#include "results/core/energy_results.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;
using namespace nuva::results;
using nuva::limits::Fixed;
using nuva::limits::Lower;
using nuva::limits::Upper;
using nuva::test::copyFolder;
using nuva::test::crlf;
using nuva::test::TempDir;

namespace {

const fs::path kExample = fs::path(NUVA_SOURCE_DIR) / "examples" / "work";

std::string prefixOf(const TempDir& dir) { return dir.path().string() + "/"; }

std::vector<std::string> texts(const OpenOutcome& outcome) {
    return {outcome.messages.begin(), outcome.messages.end()};
}

const nuva::limits::EnergyItem& object(const EnergySource& s, int owner, int object) {
    return s.data().table.item(owner, object);
}

}  // namespace

// The rows of POWVIZ.NEW as the owner block orders them, for three owners
// and one step: per owner the seven elements X1 A1 H1 G1 O1_all F1 F2
// (objects 1 4 2 3 5, F1 and F2 not shown); then the five groups of one
// block per owner (objects 6 10 7 8 11); then per owner three skipped
// blocks and object 9; the distribution node's transfers are not shown.
TEST(EnergyResults, RowsOfTheResultFileGoToObjectsInPutOrder) {
    std::vector<int> objects, owners, signs;
    for (const auto& row : nuva::taskbuild::energyResultRows(3, 1)) {
        const auto target = energyRowTarget(row);
        objects.push_back(target ? target->object : 0);
        owners.push_back(target ? target->owner : 0);
        signs.push_back(target ? target->sign : 0);
    }
    const std::vector<int> expected = {1, 4, 2, 3, 5, 0, 0, 1, 4, 2, 3, 5, 0, 0, 1, 4, 2, 3, 5, 0, 0,
                                       6, 6, 6, 10, 10, 10, 7, 7, 7, 8, 8, 8, 11, 11, 11,
                                       0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9,
                                       0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(objects, expected);
    EXPECT_EQ(std::vector<int>(owners.begin(), owners.begin() + 7), (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(std::vector<int>(owners.begin() + 21, owners.begin() + 36),
              (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(owners[47], 3);
    EXPECT_EQ(signs[24], -1);  // A1 to F2 shows as F2 to A1
    EXPECT_EQ(signs[35], -1);  // O1_all to F2 shows as F2 to O1_all
    EXPECT_EQ(signs[21], 1);
}

TEST(EnergyResults, ExampleFolderShowsLimitsResultsAndDemand) {
    EnergySource source;
    const OpenOutcome outcome = source.open(kExample.string() + "/");
    EXPECT_TRUE(texts(outcome).empty());
    ASSERT_TRUE(outcome.enough);
    EXPECT_EQ(source.data().ownerCount, 2);
    EXPECT_EQ(source.data().objectCounter, 12);
    EXPECT_EQ(source.steps(), 7);
    // Small station of owner 1: limits in use, the result of its first rows.
    EXPECT_EQ(object(source, 1, 1).step(1).value, (std::array<double, 3>{2, 9, 6.5}));
    EXPECT_EQ(object(source, 1, 1).step(2).value[Fixed], 7.0);
    // Hydro stations of owner 2: the fixed flag makes both limits the fixed value.
    EXPECT_EQ(object(source, 2, 3).step(1).value, (std::array<double, 3>{7.5, 7.5, 70.5}));
    // The users' upper curve is the demand; owner 2's starts at 6.00.
    EXPECT_EQ(object(source, 1, 4).step(1).value[Upper], 12.5);
    EXPECT_EQ(object(source, 2, 4).step(1).value[Upper], 6.0);
    EXPECT_EQ(object(source, 1, 4).step(8).value[Upper], 0.0);  // after n: the base's value times its flag 0
    // Lines: collection to distribution, and the two from the distribution
    // node with the sign of their rows reversed.
    EXPECT_EQ(object(source, 1, 9).step(1).value[Fixed], 62.0);
    EXPECT_EQ(object(source, 1, 10).step(1).value[Fixed], -13.0);
    EXPECT_EQ(object(source, 2, 11).step(2).value[Fixed], -5.0);
    EXPECT_EQ(object(source, 2, 6).step(1).value[Fixed], 7.0);
    // Owners beyond the count keep the base's fixed value as read.
    EXPECT_EQ(object(source, 3, 1).step(1).value[Fixed], 1.0);
    // Positions and names from the base; owner 1's outside systems on the ground symbol.
    EXPECT_EQ(object(source, 1, 5).midx, 154);
    EXPECT_EQ(object(source, 1, 5).midy, 133);
    EXPECT_EQ(object(source, 2, 5).midx, 194);
    EXPECT_EQ(object(source, 1, 6).midx, 121);  // (132 + 110) / 2
    EXPECT_EQ(object(source, 1, 6).midy, 38);   // (17 + 59) / 2
    const Panel p = source.panel(5);             // owner 1, object 6
    EXPECT_EQ(p.first.externalName, "  Small station (not calculated) owner N  1");
    EXPECT_EQ(p.first.code, "X11");
    EXPECT_EQ(p.first.kindWord, "HEAT   ");
    EXPECT_EQ(p.second.kindWord, "COLLECT");
    EXPECT_EQ(p.number, 0);
    // Hover order: owner 1's objects 1..11, then owner 2's.
    ASSERT_EQ(source.hoverMidpoints().size(), 22u);
    EXPECT_EQ(source.hit(12).owner, 2);
    EXPECT_EQ(source.hit(12).object, 2);
    EXPECT_EQ(source.rows(9)[0].result, -13);
    EXPECT_EQ(source.markers(-1).size(), 22u);
}

TEST(EnergyResults, MessagesOfEveryFileInOrder) {
    TempDir empty;
    EnergySource source;
    EXPECT_EQ(texts(source.open(prefixOf(empty))),
              (std::vector<std::string>{"File: LIMITALE not found! Rerun DATABASE CREATION module.",
                                        "File: STEPS.IN not found! Rerun TIME STEP module.",
                                        "File: POWVIZ.NEW not found! Resolve GAMS model.",
                                        "File: DEMAND.IN not found! Rerun DATA module.",
                                        "File: HOW_MANY.OWN not found! Rerun LISTING module.",
                                        "Not enough nodes or lines in file: LIMITALE"}));
    EXPECT_FALSE(source.searchable());

    TempDir bad;
    copyFolder(kExample, bad.path());
    bad.write("LIMITALE", bad.read("LIMITALE").substr(0, 3000) + "x\r\n");
    bad.write("STEPS.IN", "  7 x\r\n");
    bad.write("POWVIZ.NEW", "   1.00\r\n  abc\r\n");
    bad.write("demand.in", "*1    x\r\n");
    bad.write("how_many.own", "two\r\n");
    const OpenOutcome outcome = source.open(prefixOf(bad));
    EXPECT_EQ(texts(outcome),
              (std::vector<std::string>{"File: LIMITALE has incorrect format! Rerun DATABASE CREATION module.",
                                        "File: STEPS.IN has incorrect format! Rerun TIME STEP module.",
                                        "File: POWVIZ.NEW has incorrect format! Resolve GAMS model.",
                                        "File: DEMAND.IN has incorrect format! Rerun DATA module.",
                                        "File: HOW_MANY.OWN has incorrect format! Rerun LISTING module."}));
    // The reading stopped in owner 1's second block; the hover searches up to it.
    EXPECT_EQ(source.data().objectCounter, 2);
    EXPECT_TRUE(outcome.enough);
    // The owner count is kept from before (1 at start).
    EXPECT_EQ(source.data().ownerCount, 1);
    EXPECT_EQ(source.hoverMidpoints().size(), 2u);
}

TEST(EnergyResults, DemandChangesOnlyTheStepsItHolds) {
    TempDir dir;
    copyFolder(kExample, dir.path());
    // 38 lines: owner 1 whole, owner 2's first two steps.
    std::vector<std::string> lines;
    for (int i = 1; i <= 38; ++i) lines.push_back("*1    " + std::to_string(i) + ".00");
    dir.write("demand.in", crlf(lines));
    EnergySource source;
    EXPECT_EQ(texts(source.open(prefixOf(dir))),
              std::vector<std::string>{"File: DEMAND.IN has incorrect format! Rerun DATA module."});
    EXPECT_EQ(object(source, 1, 4).step(7).value[Upper], 7.0);
    EXPECT_EQ(object(source, 2, 4).step(2).value[Upper], 38.0);
    EXPECT_EQ(object(source, 2, 4).step(3).value[Upper], 0.0);  // the base's upper limit times its flag 0

    fs::remove(dir / "demand.in");
    source.open(prefixOf(dir));
    EXPECT_EQ(object(source, 1, 4).step(1).value[Upper], 30.0);  // the base's, flag 1
}

TEST(EnergyResults, OwnerCountDecidesTheResultRowsAndTheHover) {
    TempDir dir;
    copyFolder(kExample, dir.path());
    dir.write("how_many.own", "1\r\n");
    EnergySource source;
    const std::string resultsMessage = "File: POWVIZ.NEW has incorrect format! Resolve GAMS model.";
    EXPECT_EQ(texts(source.open(prefixOf(dir))), std::vector<std::string>{resultsMessage});
    // With one owner the rows are read in the one-owner order: owner 1's
    // seven blocks, then its lines; what the file holds beyond is not read.
    EXPECT_EQ(object(source, 1, 1).step(1).value[Fixed], 6.5);
    // The file's eighth block (owner 2's small station) stands where the
    // one-owner file's first line is expected: no number from there on.
    EXPECT_TRUE(std::isnan(object(source, 1, 6).step(1).value[Fixed]));
    EXPECT_EQ(object(source, 2, 1).step(1).value[Fixed], 1.0);
    EXPECT_EQ(source.hoverMidpoints().size(), 11u);
    dir.write("how_many.own", "6\r\n");
    EXPECT_EQ(texts(source.open(prefixOf(dir))),
              (std::vector<std::string>{resultsMessage,
                                        "File: HOW_MANY.OWN has incorrect format! Rerun LISTING module."}));
    EXPECT_EQ(source.data().ownerCount, 1);
}

// An owner count raised after the solve asks for more rows than the file
// holds: the file gets its message, and the rows it does not give show no
// number, never a 0 as if solved.
TEST(EnergyResults, AResultFileThatEndsEarlyShowsNoNumberPastItsEnd) {
    TempDir dir;
    copyFolder(kExample, dir.path());
    dir.write("how_many.own", "3\r\n");
    EnergySource source;
    EXPECT_EQ(texts(source.open(prefixOf(dir))),
              std::vector<std::string>{"File: POWVIZ.NEW has incorrect format! Resolve GAMS model."});
    EXPECT_EQ(object(source, 1, 1).step(1).value[Fixed], 6.5);  // owner 1's first rows are where they were
    ASSERT_EQ(source.hoverMidpoints().size(), 33u);
    ASSERT_EQ(source.hit(30).owner, 3);
    ASSERT_EQ(source.hit(30).object, 9);
    const std::vector<GridRow> rows = source.rows(30);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t t = 0; t < rows.size(); ++t) {
        EXPECT_TRUE(std::isnan(object(source, 3, 9).step(static_cast<int>(t) + 1).value[Fixed])) << t;
        EXPECT_FALSE(rows[t].result.has_value()) << t;
        EXPECT_TRUE(rows[t].lower.has_value() && rows[t].upper.has_value()) << t;
    }

    // The file of the solve cut short, and the same with a row that does not read.
    dir.write("how_many.own", "2\r\n");
    const std::string whole = dir.read("POWVIZ.NEW");
    const std::size_t cut = whole.find("\r\n") + 2;  // after the first row
    for (const std::string& results : {whole.substr(0, cut), whole.substr(0, cut) + "  x\r\n" + whole.substr(cut)}) {
        dir.write("POWVIZ.NEW", results);
        EXPECT_EQ(texts(source.open(prefixOf(dir))),
                  std::vector<std::string>{"File: POWVIZ.NEW has incorrect format! Resolve GAMS model."});
        EXPECT_EQ(object(source, 1, 1).step(1).value[Fixed], 6.5);
        EXPECT_TRUE(std::isnan(object(source, 1, 1).step(2).value[Fixed]));
        EXPECT_TRUE(std::isnan(object(source, 2, 11).step(7).value[Fixed]));
        EXPECT_EQ(object(source, 3, 1).step(1).value[Fixed], 1.0);  // owners beyond the count: not asked for
    }
}

// Each row names its step, element and owner: a file solved for another
// owner count (how_many.own changed after the solve) has its rows where this
// count expects others. From the first row that is not the one expected,
// nothing shows a number, never another row's value.
TEST(EnergyResults, RowsOfAnotherOwnerCountShowNoNumber) {
    TempDir dir;
    copyFolder(kExample, dir.path());  // solved for 2 owners
    for (const char* count : {"1\r\n", "3\r\n"}) {
        dir.write("how_many.own", count);
        EnergySource source;
        EXPECT_EQ(texts(source.open(prefixOf(dir))),
                  std::vector<std::string>{"File: POWVIZ.NEW has incorrect format! Resolve GAMS model."})
            << count;
        EXPECT_EQ(object(source, 1, 1).step(7).value[Fixed], 9.5) << count;  // owner 1's elements come first
        for (int owner = 1; owner <= source.data().ownerCount; ++owner)
            for (int t = 1; t <= 7; ++t) {
                // The transfers follow the elements of every owner.
                EXPECT_TRUE(std::isnan(object(source, owner, 6).step(t).value[Fixed])) << count << owner << t;
                EXPECT_TRUE(std::isnan(object(source, owner, 9).step(t).value[Fixed])) << count << owner << t;
            }
    }
    dir.write("how_many.own", "3\r\n");
    EnergySource source;
    source.open(prefixOf(dir));
    EXPECT_EQ(object(source, 2, 1).step(1).value[Fixed], 12.5);
    EXPECT_TRUE(std::isnan(object(source, 3, 1).step(1).value[Fixed]));  // the rows there are owner 1's transfers
}

// An owner count outside 1 to 5 leaves nothing or too much to point at:
// each is named as a bad file, and the count of the last Open stays.
TEST(EnergyResults, AnOwnerCountOutsideOneToFiveIsIncorrect) {
    TempDir dir;
    copyFolder(kExample, dir.path());
    for (const char* bad : {"0\r\n", "", "\r\n\r\n", "-1\r\n", "6\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bad)));
        EnergySource source;
        dir.write("how_many.own", "2\r\n");
        ASSERT_TRUE(texts(source.open(prefixOf(dir))).empty());
        dir.write("how_many.own", bad);
        EXPECT_EQ(texts(source.open(prefixOf(dir))),
                  std::vector<std::string>{"File: HOW_MANY.OWN has incorrect format! Rerun LISTING module."});
        EXPECT_EQ(source.data().ownerCount, 2);
        EXPECT_EQ(source.hoverMidpoints().size(), 22u);
    }
}

TEST(EnergyResults, ShortBaseIsIncorrectAndBlankLinesMakeNoBlock) {
    TempDir dir;
    copyFolder(kExample, dir.path());
    const std::string base = dir.read("LIMITALE");
    // The header and owner 1's first block, then blank lines.
    std::size_t end = 0;
    for (int line = 0; line < 49; ++line) end = base.find("\r\n", end) + 2;
    dir.write("LIMITALE", base.substr(0, end) + "\r\n\r\n");
    EnergySource source;
    const OpenOutcome outcome = source.open(prefixOf(dir));
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.front(), "File: LIMITALE has incorrect format! Rerun DATABASE CREATION module.");
    EXPECT_EQ(source.data().objectCounter, 2);
    EXPECT_EQ(object(source, 1, 2).start.type, 0);  // no block of zeros read from the blank lines
    EXPECT_EQ(object(source, 1, 2).start.externalName, "unknown");
    // Every Open clears the owners first: those of the blocks not read stay 0.
    EXPECT_EQ(object(source, 1, 1).start.owner, 1);
    EXPECT_EQ(object(source, 1, 2).start.owner, 0);
    EXPECT_EQ(object(source, 5, 11).end.owner, 0);
    EXPECT_EQ(source.panel(1).first.owner, 0);
}

// The not-enough test adds the third and the eighth header value of
// LIMITALE as they stand in the file: any two values add up without
// overflowing, and only a true sum of 0 means nothing to show.
TEST(EnergyResults, HeaderValuesOfAnySizeAddUpForTheNotEnoughTest) {
    struct Case { const char* header; bool enough; };
    const Case cases[] = {
        {"    2    3    4    5    6    7    8    2147483647    3   10", true},
        {"    1    1 2147483647    1    1    1    1 2147483647    6    1", true},
        {"    1    1 -2147483648    1    1    1    1 -2147483648    6    1", true},
        {"    1    1    5    1    1    1    1   -5    6    1", false},
        {"    1    1    0    1    1    1    1    0    6    1", false},
    };
    TempDir dir;
    copyFolder(kExample, dir.path());
    const std::string base = dir.read("LIMITALE");
    const std::string blocks = base.substr(base.find("\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        dir.write("LIMITALE", c.header + blocks);
        EnergySource source;
        const OpenOutcome outcome = source.open(prefixOf(dir));
        EXPECT_EQ(source.data().objectCounter, kCounterComplete);
        EXPECT_EQ(outcome.enough, c.enough);
        EXPECT_EQ(texts(outcome), c.enough ? std::vector<std::string>{}
                                           : std::vector<std::string>{"Not enough nodes or lines in file: LIMITALE"});
    }
}
