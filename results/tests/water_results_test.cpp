// The water results viewer's Open over hand-written working folders.
#include "results/core/water_results.h"

#include "common/core/pascal_text.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;
using namespace nuva::results;
using nuva::limits::Fixed;
using nuva::limits::Lower;
using nuva::limits::Upper;
using nuva::test::crlf;
using nuva::test::TempDir;

namespace {

const fs::path kExample = fs::path(NUVA_SOURCE_DIR) / "examples" / "work";

std::string prefixOf(const TempDir& dir) { return dir.path().string() + "/"; }

// A block of the base: two node lines with their name lines, the title and
// head lines, 36 step lines with the same limits and flags, the footer.
std::vector<std::string> block(const std::string& node1, const std::string& name1, const std::string& node2,
                               const std::string& name2, const std::string& step) {
    std::vector<std::string> b = {node1, "  " + name1 + " <  ", name1 + " <> first", node2, "  " + name2 + " <  ",
                                  "second node", "title", "rule", "head", "head", "rule"};
    for (int s = 1; s <= 36; ++s) b.push_back(" m" + std::to_string(s) + (s < 10 ? "   " : "  ") + step);
    b.push_back("footer");
    return b;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// One lake at (10, 10) and two connections; 3 monthly steps of 30 days.
void smallFolder(const TempDir& dir) {
    std::vector<std::string> base = {"    0    0    1    0    0    0    0    0    0    2 last"};
    append(base, block("    3    1    0   10   10", "V1", "    3    1    0   10   10", "V1",
                       "    1.000     5.000     2.000  1  0  1"));
    append(base, block("    3    1    0   10   10", "V1", "    4    1    0   21   31", "UG12",
                       "    1.500     7.000     3.000  1  1  0"));
    append(base, block("    4    1    0   21   31", "U1", "    5    2    0   40   50", "R1",
                       "    0.000     0.000     9.000  0  0  2"));
    dir.write("LIMITALL", crlf(base));
    dir.write("OUT.OUT", crlf({"  0  0  1  1  1  0  0  0  0  3", "heading", "   1    10    10     3     1     7  V1<>Lake",
                               "   2    21    31     4     1     8  U1<>User", "   3    40    50     5     2     9  R1<>Mouth"}));
    dir.write("STEPS.IN", crlf({"  3  1", "  1  30.0  0.0", "  2  31.0  0.0", "  3  30.0  0.0"}));
    dir.write("DEMO.NEW", crlf({"     11.00    M1        V1        ", "     12.50    M2        V1        ",
                                "     13.50    M3        V1        ", "      1.25    M1        U1_V1           1.00",
                                "", "      2.50    M2        U1_V1           1.00",
                                "      3.75    M3        U1_V1           1.00", "     -4.00    M1        R1_U1           2.00",
                                "     -4.50    M2        R1_U1           2.00", "     -5.50    M3        R1_U1           2.00",
                                "      0.00    M1        outside         3.00"}));
}

// user.in with the users given as (x, y, flag, requirement of every step).
std::string users(const std::vector<std::array<double, 4>>& list) {
    std::vector<std::string> lines = {"  " + std::to_string(list.size())};
    for (const auto& u : list) {
        lines.push_back("   1 " + std::to_string(int(u[0])) + " " + std::to_string(int(u[1])));
        lines.push_back("  " + std::to_string(int(u[2])) + "  0");
        for (int s = 1; s <= 36; ++s) lines.push_back("  " + std::to_string(s) + "  " + std::to_string(u[3]) + "  0.5");
        lines.insert(lines.end(), {"* return", "  1  0.2", "  2  0.0"});
    }
    return crlf(lines);
}

std::vector<std::string> texts(const OpenOutcome& outcome) {
    return {outcome.messages.begin(), outcome.messages.end()};
}

}  // namespace

TEST(WaterResults, ExampleFolderShowsLimitsResultsAndUsers) {
    WaterSource source;
    const OpenOutcome outcome = source.open(kExample.string() + "/");
    EXPECT_TRUE(texts(outcome).empty());
    EXPECT_TRUE(outcome.enough);
    EXPECT_TRUE(outcome.stepsWhole);
    const WaterResults& d = source.data();
    ASSERT_EQ(d.itemCount, 12);  // 2 lakes, 10 connections
    EXPECT_EQ(d.listingTotal, 12);
    EXPECT_EQ(source.steps(), 7);
    // Lake V1: limits in use, its volumes from the lake rows.
    EXPECT_EQ(d.item(1).step(1).value, (std::array<double, 3>{10, 120, 100}));
    EXPECT_EQ(d.item(2).step(7).value[Fixed], 42.0);
    // Connection 2 (V1 to V2) takes the second arc block: the back
    // connection's row, which carries the forward flow too.
    EXPECT_EQ(d.item(3).step(1).value[Fixed], 30.0);
    EXPECT_EQ(d.item(4).step(2).value[Fixed], 25.75);
    EXPECT_EQ(d.item(12).step(7).value[Fixed], 30.0);
    // The irrigation canal's upper curve is user U1's requirement times the
    // step factor (flag 1), the town's is U2's unscaled (flag 0).
    EXPECT_NEAR(d.item(8).step(1).value[Upper], 1.5 * 31 * 86400e-6, 1e-9);
    EXPECT_EQ(d.item(8).step(1).value[Lower], 2.0);
    EXPECT_EQ(d.item(11).step(3).value[Upper], 0.5);
    // A connection's NodeCodes and names; the listing's nodes follow the items.
    const Panel p = source.panel(2);
    EXPECT_EQ(p.first.code, "I1");
    EXPECT_EQ(p.first.externalName, "Upper river inflow");
    EXPECT_EQ(p.second.kindWord, "lake   ");
    EXPECT_EQ(p.number, 0);
    EXPECT_EQ(d.item(13).listingNumber, 1);
    EXPECT_EQ(d.item(13).midx, 200);
    // The grid rounds halves to even: 4.0176 gives 4, 0.5 gives 0.
    const std::vector<GridRow> rows = source.rows(10);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].upper, 0);
    EXPECT_EQ(source.rows(7)[0].upper, 4);
}

TEST(WaterResults, BlocksByPositionMidpointsCodesAndFlags) {
    TempDir dir;
    smallFolder(dir);
    WaterSource source;
    const OpenOutcome outcome = source.open(prefixOf(dir));
    ASSERT_EQ(texts(outcome), std::vector<std::string>{"File: USER.IN not found! Rerun DATA INPUT module."});
    const WaterResults& d = source.data();
    ASSERT_EQ(d.itemCount, 3);
    // Limits times their flags; the results replace the fixed values.
    EXPECT_EQ(d.item(1).step(1).value, (std::array<double, 3>{1, 0, 11}));
    EXPECT_EQ(d.item(2).step(2).value, (std::array<double, 3>{1.5, 7, 2.5}));  // the blank line is no row
    EXPECT_EQ(d.item(3).step(3).value, (std::array<double, 3>{0, 0, -5.5}));
    // Midpoints halve with ties to even: (10 + 21) / 2 = 15.5 gives 16,
    // (10 + 31) / 2 = 20.5 gives 20.
    EXPECT_EQ(source.hoverMidpoints()[1].x, 16);
    EXPECT_EQ(source.hoverMidpoints()[1].y, 20);
    // NodeCodes keep K I R U V C P T and digits, three of them; no gate letter.
    EXPECT_EQ(source.panel(1).second.code, "U12");
    // Items in use have a flag above 0 in steps 1..n.
    const auto markers = source.markers(1);
    EXPECT_TRUE(markers[0].inUse && markers[2].inUse);
    EXPECT_TRUE(markers[1].hovered && !markers[0].hovered);
    // Grid rows: lower, result, upper per step.
    EXPECT_EQ(source.rows(1)[2].result, 4);  // 3.75 rounds up
    EXPECT_EQ(source.rows(0)[1].result, 12);  // 12.50 rounds to even
}

TEST(WaterResults, UsersReplaceTheUpperCurveOfItemsEndingAtThem) {
    TempDir dir;
    smallFolder(dir);
    // Two users at the connection's end (the last wins), one scaled; one at the lake.
    dir.write("user.in", users({{21, 31, 0, 8.0}, {21, 31, 1, 2.0}, {10, 10, 0, 6.0}}));
    WaterSource source;
    EXPECT_TRUE(texts(source.open(prefixOf(dir))).empty());
    const WaterResults& d = source.data();
    EXPECT_NEAR(d.item(2).step(1).value[Upper], 2.0 * 30 * 86400e-6, 1e-12);
    EXPECT_NEAR(d.item(2).step(2).value[Upper], 2.0 * 31 * 86400e-6, 1e-12);
    EXPECT_EQ(d.item(1).step(3).value[Upper], 6.0);
    EXPECT_EQ(d.item(1).step(4).value[Upper], 0.0);  // steps after n keep the base's value times its flag
    EXPECT_EQ(d.item(3).step(1).value[Upper], 0.0);
}

// A user table that ends before its count of users, or inside a user's
// requirements, gets its message; the end of the file makes no user of
// zeros and no requirement of 0.
TEST(WaterResults, AUserTableThatEndsEarlyMakesNoZeros) {
    TempDir dir;
    smallFolder(dir);
    std::string table = users({{21, 31, 0, 8.0}});
    table.replace(0, table.find("\r\n"), "  2");  // two users announced, one given
    dir.write("user.in", table);
    WaterSource source;
    EXPECT_EQ(texts(source.open(prefixOf(dir))),
              std::vector<std::string>{"File: USER.IN has incorrect format! Rerun DATA INPUT module."});
    EXPECT_EQ(source.rows(1)[2].upper, 8);

    // The user's lines end after its second step.
    dir.write("user.in", crlf({"  1", "   1 21 31", "  0  0", "  1  8.0  0.5", "  2  9.0  0.5"}));
    EXPECT_EQ(texts(source.open(prefixOf(dir))),
              std::vector<std::string>{"File: USER.IN has incorrect format! Rerun DATA INPUT module."});
    const std::vector<GridRow> rows = source.rows(1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].upper, 8);
    EXPECT_EQ(rows[1].upper, 9);
    EXPECT_FALSE(rows[2].upper.has_value());
}

// A line of a user that does not read gets the file's message and makes no
// requirement of 0: the requirements from that line on are none, and a user
// whose point does not read changes no item.
TEST(WaterResults, AUserLineThatDoesNotReadMakesNoZeros) {
    TempDir dir;
    smallFolder(dir);
    const std::string table = users({{21, 31, 0, 8.0}});
    auto damaged = [&table](const std::string& line, const std::string& by) {
        std::string t = table;
        t.replace(t.find(line), line.size(), by);
        return t;
    };
    using Uppers = std::vector<std::optional<long long>>;
    const struct {
        const char* what;
        std::string table;
        Uppers uppers;
    } cases[] = {
        {"point", damaged("   1 21 31\r\n", "   1 21 31x\r\n"), {7, 7, 7}},
        {"flag", damaged("\r\n  0  0\r\n", "\r\n  x  0\r\n"), {std::nullopt, std::nullopt, std::nullopt}},
        {"step 2", damaged("  2  8.000000", "  2  8.0x0000"), {8, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        dir.write("user.in", c.table);
        WaterSource source;
        EXPECT_EQ(texts(source.open(prefixOf(dir))),
                  std::vector<std::string>{"File: USER.IN has incorrect format! Rerun DATA INPUT module."})
            << c.what;
        Uppers uppers;
        for (const GridRow& row : source.rows(1)) uppers.push_back(row.upper);
        EXPECT_EQ(uppers, c.uppers) << c.what;
    }
}

TEST(WaterResults, MessagesOfEveryFileInOrder) {
    TempDir empty;
    WaterSource source;
    EXPECT_EQ(texts(source.open(prefixOf(empty))),
              (std::vector<std::string>{"File: LIMITALL not found! Rerun INSIDE DATABASE CREATOR module.",
                                        "File: OUT.OUT not found! Rerun LISTING module.",
                                        "File: STEPS.IN not found! Rerun TIME STEP module.",
                                        "File: DEMO.NEW not found! Resolve GAMS model",
                                        "File: USER.IN not found! Rerun DATA INPUT module.",
                                        "Not enough nodes or lines in KLAV.OUT or OUT.OUT"}));
    TempDir bad;
    smallFolder(bad);
    bad.write("LIMITALL", crlf({"    0    0    1    0    0    0    0    0    0    2", "    3    1    x"}));
    bad.write("OUT.OUT", crlf({"  0  0  1  1  1  0  0  0  0  3", "heading", "   1    a"}));
    bad.write("STEPS.IN", crlf({"  3  1", "  1  30.0", "  2  x"}));
    bad.write("DEMO.NEW", crlf({"  y"}));
    bad.write("user.in", crlf({"  1", "  1  2  3", "  z"}));
    const OpenOutcome outcome = source.open(prefixOf(bad));
    EXPECT_EQ(texts(outcome),
              (std::vector<std::string>{"File: LIMITALL has incorrect format! Rerun inside DATABASE CREATOR   module.",
                                        "File: OUT.OUT has incorrect format! Rerun LISTING module",
                                        "File: STEPS.IN has incorrect format! Rerun TIME STEP module.",
                                        "File: DEMO.NEW has incorrect format! Resolve GAMS model",
                                        "File: USER.IN has incorrect format! Rerun DATA INPUT module."}));
    // The block in error counts: one item, shown.
    EXPECT_TRUE(outcome.enough);
    EXPECT_EQ(source.data().itemCount, 1);
    EXPECT_FALSE(outcome.stepsWhole);
}

// A results file that ends before the rows of the network and the steps,
// or holds a row that does not read, gets its message, and what it does
// not give shows no number: never a 0 as if solved.
TEST(WaterResults, AResultFileThatEndsEarlyShowsNoNumberPastItsEnd) {
    struct Case { const char* name; std::vector<std::string> rows; int position, step; };
    const Case cases[] = {
        {"ends after one row", {"     11.00    M1        V1        "}, 1, 2},
        {"ends inside a connection", {"  11.0", "  12.5", "  13.5", "  1.25", "  2.50"}, 2, 3},
        {"blank lines at its end", {"  11.0", "  12.5", "  13.5", "  1.25", "", "  2.50", "", ""}, 2, 3},
        {"a row that does not read", {"  11.0", "  12.5", "  13.5", "  1.25", "  x"}, 2, 2},
        {"empty", {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        smallFolder(dir);
        dir.write("user.in", "  0\r\n");
        dir.write("DEMO.NEW", crlf(c.rows));
        WaterSource source;
        EXPECT_EQ(texts(source.open(prefixOf(dir))),
                  std::vector<std::string>{"File: DEMO.NEW has incorrect format! Resolve GAMS model"});
        const WaterResults& d = source.data();
        // 3 items of 3 steps: the rows read keep their results, the rest have none.
        for (int position = 1; position <= 3; ++position)
            for (int t = 1; t <= 3; ++t) {
                const double result = d.item(position).step(t).value[Fixed];
                const bool given = position < c.position || (position == c.position && t < c.step);
                EXPECT_EQ(std::isnan(result), !given) << position << " " << t << ": " << result;
                const GridRow row = source.rows(position - 1)[static_cast<std::size_t>(t - 1)];
                EXPECT_EQ(row.result.has_value(), given) << position << " " << t;
                EXPECT_TRUE(row.lower.has_value() && row.upper.has_value());
            }
        if (c.position > 1) {
            EXPECT_EQ(d.item(1).step(3).value[Fixed], 13.5);
        }
    }
}

// Each row names its step: a file solved for another step count (STEPS.IN
// changed after the solve) has its rows where this count expects others.
// From the first row of another step, nothing shows a number, never the
// value of another step or item.
TEST(WaterResults, RowsOfAnotherStepCountShowNoNumber) {
    const struct {
        const char* name;
        std::vector<std::string> steps;
        int position, step;  // the first result not given
    } cases[] = {
        {"two steps", {"  2  1", "  1  30.0  0.0", "  2  31.0  0.0"}, 2, 1},
        {"four steps", {"  4  1", "  1  30.0  0.0", "  2  31.0  0.0", "  3  30.0  0.0", "  4  31.0  0.0"}, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        smallFolder(dir);  // solved for 3 steps
        dir.write("STEPS.IN", crlf(c.steps));
        dir.write("user.in", "  0\r\n");
        WaterSource source;
        EXPECT_EQ(texts(source.open(prefixOf(dir))),
                  std::vector<std::string>{"File: DEMO.NEW has incorrect format! Resolve GAMS model"});
        const int n = static_cast<int>(c.steps.size()) - 1;
        for (int position = 1; position <= 3; ++position)
            for (int t = 1; t <= n; ++t) {
                const double result = source.data().item(position).step(t).value[Fixed];
                const bool given = position < c.position || (position == c.position && t < c.step);
                EXPECT_EQ(std::isnan(result), !given) << position << " " << t << ": " << result;
            }
        EXPECT_EQ(source.data().item(1).step(2).value[Fixed], 12.5);
    }
}

// A STEPS.IN that ends before its count of step lines gets its message;
// the steps past its end have no length, so a requirement scaled by it
// shows no number, while an unscaled one and the base's limits still show.
TEST(WaterResults, AStepFileThatEndsEarlyGivesNoFactorPastItsEnd) {
    for (const std::string& steps : {crlf({"  3  1", "  1  30.0  0.0"}), crlf({"  3  1", "  1  30.0  0.0", "", ""}),
                                     crlf({"  3  1", "  1  30.0  0.0", "  2  x"})}) {
        SCOPED_TRACE(testing::PrintToString(steps));
        TempDir dir;
        smallFolder(dir);
        dir.write("STEPS.IN", steps);
        dir.write("user.in", users({{21, 31, 1, 2.0}, {40, 50, 0, 6.0}}));
        WaterSource source;
        const OpenOutcome outcome = source.open(prefixOf(dir));
        EXPECT_EQ(texts(outcome),
                  std::vector<std::string>{"File: STEPS.IN has incorrect format! Rerun TIME STEP module."});
        EXPECT_FALSE(outcome.stepsWhole);
        ASSERT_EQ(source.steps(), 3);
        EXPECT_NEAR(source.data().steps.coefficientOf(1), 30 * 86400e-6, 1e-12);
        EXPECT_TRUE(std::isnan(source.data().steps.coefficientOf(2)));
        const std::vector<GridRow> scaled = source.rows(1), unscaled = source.rows(2);
        ASSERT_EQ(scaled.size(), 3u);
        ASSERT_EQ(unscaled.size(), 3u);
        EXPECT_EQ(scaled[0].upper, 5);  // 2.0 times 2.592, rounded
        for (std::size_t t = 1; t < 3; ++t) {
            EXPECT_FALSE(scaled[t].upper.has_value()) << t;
            EXPECT_EQ(scaled[t].lower, 2);
            EXPECT_EQ(unscaled[t].upper, 6);
        }
        EXPECT_EQ(scaled[2].result, 4);  // 3.75 from DEMO.NEW
    }
}

TEST(WaterResults, EveryOpenStartsFromEmptyTables) {
    TempDir big;
    smallFolder(big);
    big.write("user.in", users({{21, 31, 1, 2.0}}));
    TempDir small;
    // Only a base with one lake: no listing, no steps, no results.
    std::vector<std::string> base = {"    0    0    1    0    0    0    0    0    0    0"};
    append(base, block("    3    1    0   10   10", "V1", "    3    1    0   10   10", "V1",
                       "    0.000     0.000     0.000  0  0  0"));
    small.write("LIMITALL", crlf(base));
    small.write("user.in", users({{10, 10, 1, 2.0}}));
    WaterSource source;
    source.open(prefixOf(big));
    const OpenOutcome outcome = source.open(prefixOf(small));
    EXPECT_TRUE(outcome.enough);
    const WaterResults& d = source.data();
    EXPECT_EQ(d.itemCount, 1);
    EXPECT_EQ(d.steps.count, 0);
    // No step factor of the earlier Open is used again.
    EXPECT_EQ(d.steps.coefficientOf(1), 0.0);
    EXPECT_TRUE(source.rows(0).empty());
    EXPECT_EQ(d.item(2).midx, 0);  // the earlier items and listing nodes are gone
    EXPECT_EQ(d.item(4).listingNumber, 0);
    EXPECT_EQ(source.hoverMidpoints().size(), 1u);
}

TEST(WaterResults, TablesNeverOverrun) {
    TempDir dir;
    smallFolder(dir);
    std::vector<std::string> steps = {" 37  4"};
    for (int s = 1; s <= 37; ++s) steps.push_back("  1  1.0");
    dir.write("STEPS.IN", crlf(steps));
    std::vector<std::array<double, 4>> many(201, {1, 1, 0, 1.0});
    dir.write("user.in", users(many));
    WaterSource source;
    // The 36 steps kept ask DEMO.NEW for more rows than its 3 steps give.
    EXPECT_EQ(texts(source.open(prefixOf(dir))),
              (std::vector<std::string>{"File: STEPS.IN has incorrect format! Rerun TIME STEP module.",
                                        "File: DEMO.NEW has incorrect format! Resolve GAMS model",
                                        "File: USER.IN has incorrect format! Rerun DATA INPUT module."}));
    EXPECT_LE(source.steps(), kSteps);

    // A base of one block more than the table holds, and a listing beyond the table's end.
    TempDir full;
    std::vector<std::string> base = {"    0    0    0    0    0    0    0    0    0" +
                                     nuva::formatInt(kWaterPositions + 1, 5)};
    for (int b = 0; b < kWaterPositions + 1; ++b)
        append(base, block("    1    1    0    1    1", "K1", "    1    1    0    3    3", "K2",
                           "    0.000     0.000     0.000  0  0  0"));
    full.write("LIMITALL", crlf(base));
    full.write("OUT.OUT", crlf({"  0  0  0  0  0  0  0  0  0  9", "heading"}));
    const OpenOutcome outcome = source.open(prefixOf(full));
    ASSERT_GE(outcome.messages.size(), 2u);
    EXPECT_EQ(outcome.messages[0], "File: LIMITALL has incorrect format! Rerun inside DATABASE CREATOR   module.");
    EXPECT_EQ(outcome.messages[1], "File: OUT.OUT has incorrect format! Rerun LISTING module");
    EXPECT_EQ(source.data().itemCount, kWaterPositions);
}

TEST(WaterResults, BlankLinesAfterTheLastBlockAreNoItem) {
    TempDir dir;
    smallFolder(dir);
    dir.write("LIMITALL", dir.read("LIMITALL") + "\r\n\r\n");
    dir.write("user.in", "  0\r\n");
    WaterSource source;
    EXPECT_TRUE(texts(source.open(prefixOf(dir))).empty());
    EXPECT_EQ(source.data().itemCount, 3);
}

TEST(WaterResults, GridRowsRoundHalvesToEven) {
    const GridRow r = gridRow(0.5, 2.5, -3.5);
    EXPECT_EQ(r.lower, 0);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.upper, -4);
    EXPECT_EQ(gridRow(1e30, -1e30, 7.49).result, -9000000000000000000);
    EXPECT_EQ(stepCellText(12), "        12");
}

// The not-enough test adds the base's connection count C10 and the lake
// count C3 of the listing as they stand in the files: any two values add up
// without overflowing, and only a true sum of 0 means nothing to draw.
TEST(WaterResults, CountsOfAnySizeAddUpForTheNotEnoughTest) {
    struct Case { const char* base; const char* listing; bool enough; };
    const Case cases[] = {
        {"    2    1    2    1    1    1    0    0    0    7", "    2    1    2147483647    1    1    1    0    0    0    8", true},
        {"    1    2    2    2    1    1    1    1    1 -2147483648", "  1   2   -2147483648   2   1   1   1   1   1   12", true},
        {"    1    2    2    2    1    1    1    1    1    5", "  1   2   -5   2   1   1   1   1   1   12", false},
    };
    TempDir dir;
    nuva::test::copyFolder(kExample, dir.path());
    auto rest = [](const std::string& bytes) { return bytes.substr(bytes.find("\r\n")); };
    const std::string base = rest(dir.read("LIMITALL")), listing = rest(dir.read("out.out"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listing);
        dir.write("LIMITALL", c.base + base);
        dir.write("out.out", c.listing + listing);
        WaterSource source;
        const OpenOutcome outcome = source.open(prefixOf(dir));
        ASSERT_GT(source.data().itemCount, 0);
        EXPECT_EQ(outcome.enough, c.enough);
        EXPECT_EQ(outcome.messages.empty() || outcome.messages.back() != "Not enough nodes or lines in KLAV.OUT or OUT.OUT",
                  c.enough);
    }
}
