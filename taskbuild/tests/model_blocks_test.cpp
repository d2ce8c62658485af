/*
 * Checks each model-block writer on its own against exact expected bytes: node name sets, arc
 * sets, per-node and per-step parameter lists, column tables, and the lake start-volume and curve
 * blocks. Small helpers build node and connection records. Each test passes them to a writer with
 * a nuva::TextWriter and compares out.bytes() with lines joined by crlf, so every blank, comma and
 * line break is checked. The last test runs two blocks through a ModelContext backed by a
 * MemoryView, then reads the window's texts, its event log and the TaskState values the blocks
 * changed.
 */
#include "taskbuild/core/model_blocks.h"
#include "taskbuild/core/model_file.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace nuva::taskbuild;
using nuva::test::crlf;

namespace {

// Sets only the point, type and name of a listing record. In the arc tests, the connection ends
// find their nodes by these coordinates.
NodeRecord node(const std::string& name, int x, int y, int type) {
    NodeRecord n;
    n.x = x;
    n.y = y;
    n.type = type;
    n.name = name;
    return n;
}

// A connection from (x1,y1) to (x2,y2). type1 and type2 are the types the network file gives its
// two ends, and one test below makes them disagree with the listing.
ConnectionRecord arc(int x1, int y1, int x2, int y2, int type1, int type2) {
    ConnectionRecord c;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.type1 = type1;
    c.type2 = type2;
    return c;
}

// Makes count nodes of type 1 named K1..Kcount, each at its own point (i, i). A count of 0 gives
// an empty vector.
std::vector<NodeRecord> simpleNodes(int count) {
    std::vector<NodeRecord> nodes;
    for (int i = 1; i <= count; ++i) nodes.push_back(node("K" + std::to_string(i), i, i, 1));
    return nodes;
}

}  // namespace

// The first line after the prefix takes 29 names and each later line takes 30. "total /; " always
// closes the last line; for example, 60 nodes give lines K1..K29, K30..K59 and K60.
TEST(NodeNames, TwentyNineOnTheFirstLineThenThirty) {
    // Each name is followed by a comma, the same way the writer separates entries, so the cases
    // can be built by joining ranges.
    auto names = [](int from, int to) {
        std::string s;
        for (int i = from; i <= to; ++i) s += "K" + std::to_string(i) + ",";
        return s;
    };
    struct Case { int count; std::string text; };
    // The cases sit on each side of the breaks: 0 and 29 stay on one line, 30 starts a second line
    // and 60 starts a third.
    const Case cases[] = {
        {0, crlf({"SETS nt        /total /; "})},
        {29, crlf({"SETS nt        /" + names(1, 29) + "total /; "})},
        {30, crlf({"SETS nt        /" + names(1, 29), names(30, 30) + "total /; "})},
        {60, crlf({"SETS nt        /" + names(1, 29), names(30, 59), names(60, 60) + "total /; "})},
    };
    for (const Case& c : cases) {
        nuva::TextWriter out;
        writeNodeNames(out, "SETS nt        /", simpleNodes(c.count));
        // Streaming the count tells which case failed.
        EXPECT_EQ(out.bytes(), c.text) << c.count;
    }
}

// A single lake-to-lake connection from V2 to V12345678, with 7 passed as the cut. In duga the
// back connection comes first with both names whole. The forward one cuts the finish name to seven
// characters (V2_V123456), and conec_ud cuts the node name the same way.
TEST(ArcSets, BackConnectionsCarryTheLakeNamesCutToSeven) {
    const std::vector<NodeRecord> listing{node("V2", 0, 0, 3), node("V12345678", 100, 0, 3)};
    const NodesByPoint nodes(listing);
    const std::vector<ConnectionRecord> arcs{arc(0, 0, 100, 0, 3, 3)};
    nuva::TextWriter out;
    ArcCount count = writeArcs(out, nodes, arcs, 7);
    // Every gate gets friction 0.5 and manage 0.7. Both directions of the gate show "0.50" and
    // both are managed, but only the back connection is in gates_back.
    writeGateArcs(out, nodes, arcs, 7, [](int) { return 0.5; }, [](int) { return 0.7; });
    writeArcsEntering(out, nodes, arcs, 7, true);
    writeArcsLeaving(out, nodes, arcs, 7, true);
    EXPECT_EQ(out.bytes(), crlf({
        "SETS duga          /  ", "V12345678_V2", "V2_V123456", "outside /; ",
        "SET  gates(duga)                   /  ", "V12345678_V2", "V2_V123456", " /; ",
        "SET  gates_back(duga)                   /  ", "V12345678_V2", " /; ",
        "PARAMETERS  friction(duga)                   /  ", "V12345678_V2      0.50", "V2_V123456      0.50", " /; ",
        "SET  manage(duga)                   /  ", "V12345678_V2", "V2_V123456", " /; ",
        "Set  conec_du(duga,N1)/", "V12345678_V2.V12345678", "V2_V123456.V2", "/;",
        "Set  conec_ud(N1,duga)/", "V2.V12345678_V2", "V123456.V2_V123456", "/;",
    }));
    // One arc is counted for the pair of directions, and nodeAtEnd is reported true for this
    // lake-to-lake case.
    EXPECT_EQ(count.arcs, 1);
    EXPECT_TRUE(count.nodeAtEnd);
}

TEST(ArcSets, GatesTakeTheirEntryInNetworkOrderAndOnlyManagedOnesAreManaged) {
    const std::vector<NodeRecord> listing{node("K1", 0, 0, 1), node("V1", 0, 100, 3), node("V2", 0, 200, 3),
                                          node("V3", 0, 300, 3)};
    const NodesByPoint nodes(listing);
    const std::vector<ConnectionRecord> arcs{arc(0, 0, 0, 100, 1, 3), arc(0, 100, 0, 200, 3, 3),
                                             arc(0, 200, 0, 300, 3, 3)};
    // Index g is the gate number the writer passes. The expected text shows gate 1 on the second
    // connection and gate 2 on the third, because the first connection has a non-lake end and is
    // no gate. Index 0 only fills the array.
    const double friction[] = {0, 1.25, 12345.678};
    const double manage[] = {0, 0.2, 0.5};
    nuva::TextWriter out;
    writeGateArcs(out, nodes, arcs, 7, [&](int g) { return friction[g]; }, [&](int g) { return manage[g]; });
    // Friction is printed with two decimals in a field of ten (12345.678 becomes "  12345.68"),
    // and each direction of a gate carries the same value. The gate with manage 0.2 is left out of
    // manage, while the one with 0.5 is put in.
    EXPECT_EQ(out.bytes(), crlf({
        "SET  gates(duga)                   /  ", "V2_V1", "V1_V2", "V3_V2", "V2_V3", " /; ",
        "SET  gates_back(duga)                   /  ", "V2_V1", "V3_V2", " /; ",
        "PARAMETERS  friction(duga)                   /  ", "V2_V1      1.25", "V1_V2      1.25",
        "V3_V2  12345.68", "V2_V3  12345.68", " /; ",
        "SET  manage(duga)                   /  ", "V3_V2", "V2_V3", " /; ",
    }));
}

TEST(ArcSets, AConnectionWithoutAListedFinishNode) {
    // After a lake-to-lake connection the back mark is still set, so the
    // back connection comes once more.
    const std::vector<NodeRecord> listing{node("K1", 0, 0, 1), node("V1", 0, 100, 3), node("V2", 0, 200, 3)};
    const NodesByPoint nodes(listing);
    // The second connection ends at (50,50), where no node is listed. duga then shows "K1"
    // followed by "V1_V2" repeated, conec_du ends in "K1." with nothing after the dot, and
    // conec_ud pairs K1 with itself.
    const std::vector<ConnectionRecord> arcs{arc(0, 100, 0, 200, 3, 3), arc(0, 0, 50, 50, 1, 1)};
    nuva::TextWriter out;
    ArcCount count = writeArcs(out, nodes, arcs, 7);
    writeArcsEntering(out, nodes, arcs, 7, true);
    writeArcsLeaving(out, nodes, arcs, 7, true);
    EXPECT_EQ(out.bytes(), crlf({
        "SETS duga          /  ", "V2_V1", "V1_V2", "K1", "V1_V2", "outside /; ",
        "Set  conec_du(duga,N1)/", "V2_V1.V2", "V1_V2.V1", "K1./;",
        "Set  conec_ud(N1,duga)/", "V1.V2_V1", "V2.V1_V2", "K1.K1", "/;",
    }));
    // Only the lake-to-lake connection is counted as an arc.
    EXPECT_EQ(count.arcs, 1);
}

TEST(ArcSets, LakeTestOfTheEnteringAndLeavingSetsUsesTheListing) {
    // The network file calls both ends lakes, the listing does not: no back
    // pair in conec_du and conec_ud, but duga has its back connection.
    const std::vector<NodeRecord> listing{node("K1", 0, 0, 1), node("V1", 0, 100, 3)};
    const NodesByPoint nodes(listing);
    // Both ends are typed 3 here, although K1 is type 1 in the listing.
    const std::vector<ConnectionRecord> arcs{arc(0, 0, 0, 100, 3, 3)};
    nuva::TextWriter out;
    writeArcs(out, nodes, arcs, 7);
    writeArcsEntering(out, nodes, arcs, 7, true);
    writeArcsLeaving(out, nodes, arcs, 7, true);
    EXPECT_EQ(out.bytes(), crlf({
        "SETS duga          /  ", "V1_K1", "K1_V1", "outside /; ",
        "Set  conec_du(duga,N1)/", "V1_K1.V1", "/;",
        "Set  conec_ud(N1,duga)/", "K1.V1_K1", "/;",
    }));
}

// The prefix gains "PARAMETERS " in front. userListBreak is true for 9, 19, 29 and 79 and false
// for 8, 10, 89 and 99, so the test checks those values directly instead of assuming a break after
// every number ending in 9.
TEST(ParameterLists, UserListsBreakAfterNineNineteenAndSoOn) {
    std::vector<NodeRecord> nodes;
    for (int u = 1; u <= 21; ++u) nodes.push_back(node("U" + std::to_string(u), u, 0, 4));
    nuva::TextWriter out;
    writeNodeParameter(out, "  ret(n1)        /  ", nodes, nuva::User, 21, [](int u) { return u * 0.5; }, userListBreak);
    std::string line1 = "PARAMETERS   ret(n1)        /  ", line2, line3;
    for (int u = 1; u <= 21; ++u) {
        // Each entry is the name, a blank and the value in 8 columns with 4 decimals: user 1 gives
        // "U1   0.5000". The comma is left off only after the 21st, which is the count passed in.
        std::string e = "U" + std::to_string(u) + " " + nuva::formatReal(u * 0.5, 8, 4) + (u < 21 ? "," : "");
        (u <= 9 ? line1 : u <= 19 ? line2 : line3) += e;
    }
    EXPECT_EQ(out.bytes(), crlf({line1, line2, line3 + " /; "}));
    // The start of the first line is also pinned literally, so a change in formatReal alone cannot
    // keep the test passing.
    EXPECT_EQ(line1.substr(0, 45), "PARAMETERS   ret(n1)        /  U1   0.5000,U2");
    for (int u : {9, 19, 29, 79}) EXPECT_TRUE(userListBreak(u)) << u;
    for (int u : {8, 10, 89, 99}) EXPECT_FALSE(userListBreak(u)) << u;
}

TEST(ParameterLists, CommasFollowTheListingsCountNotTheNodes) {
    nuva::TextWriter out;
    // C8 is 1 but no time-lag node is listed.
    writeNodeParameter(out, "   LAGTIME(n1)        /  ", simpleNodes(2), nuva::TimeLag, 1, [](int) { return 1.0; });
    // C8 is 3 but two are listed: a comma after the last.
    std::vector<NodeRecord> lags{node("T1", 1, 1, 8), node("T2", 2, 2, 8)};
    // The value function receives the node's position among the time-lag nodes, so T1 gets 0.1389
    // and T2 gets 1.0.
    writeNodeParameter(out, "   LAGTIME(n1)        /  ", lags, nuva::TimeLag, 3, [](int k) { return k == 1 ? 0.1389 : 1.0; });
    EXPECT_EQ(out.bytes(), crlf({"PARAMETERS    LAGTIME(n1)        /   /; ",
                                 "PARAMETERS    LAGTIME(n1)        /  T1   0.1389,T2   1.0000, /; "}));
}

// Step entries wrap after every fifth one and keep their trailing comma at the line end. m10 and
// m11 take the same value field, which leaves one blank less after the label. The mt set uses
// upper-case M and ends with total; m(mt) has no total.
TEST(ParameterLists, StepListsFiveEntriesALineAndLongStepLabels) {
    nuva::TextWriter out;
    writeStepParameter(out, "   ee(m)         /  ", 11, [](int s) { return s; });
    writeStepSetMt(out, 11);
    writeStepSetM(out, 11);
    EXPECT_EQ(out.bytes(), crlf({
        "PARAMETERS    ee(m)         /  m1   1.0000,m2   2.0000,m3   3.0000,m4   4.0000,m5   5.0000,",
        "m6   6.0000,m7   7.0000,m8   8.0000,m9   9.0000,m10  10.0000,",
        "m11  11.0000 /; ",
        "SETS mt        /M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11,total /; ",
        "SETS m(mt)    /M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11 /; ",
    }));
}

TEST(ColumnTables, GroupsOfFiveStepsWithMouthValuesShiftedByTen) {
    nuva::TextWriter out;
    int reads = 0;
    // Step s reads index s of a row, so m1 is rows[0][1]. The vector value-initialises the arrays,
    // so every step not set below is 0.
    std::vector<std::array<double, kMaxSteps + 1>> rows(1);
    rows[0][1] = 0;
    rows[0][2] = -3.5;
    rows[0][3] = 2.25;
    // shiftedMouthValue moves each value ten away from zero in its own direction: 0 becomes
    // 10.000, -3.5 becomes -13.500, 2.25 becomes 12.250 and -0.001 becomes -10.001.
    rows[0][11] = -0.001;
    bool complete = writeColumnTable(
        out, "table reqm(n1,m) ", 11, 'r',
        [&] {
            ++reads;
            return TableGroupRows{rows, false};
        },
        shiftedMouthValue, {});
    EXPECT_TRUE(complete);
    // With 11 steps there are three groups of at most five: m1..m5, m6..m10 and m11. The groups
    // after the first are headed with "+", separated by a blank line, and " ;" ends the table.
    EXPECT_EQ(reads, 3);  // the table is read again for every group
    EXPECT_EQ(out.bytes(), crlf({
        "table reqm(n1,m) ",
        "              m1        m2        m3        m4        m5         ",
        "r1         10.000   -13.500    12.250    10.000    10.000  ",
        "",
        "      +       m6        m7        m8        m9        m10        ",
        "r1         10.000    10.000    10.000    10.000    10.000  ",
        "",
        "      +       m11        ",
        "r1        -10.001  ",
        " ;",
    }));
}

TEST(ColumnTables, RowLabelsOfEveryWidthPaddedToSeven) {
    // One step, rows 1..1000: each label is the letter and the row number,
    // blanks up to 7 characters (a longer one is kept whole).
    nuva::TextWriter out;
    std::vector<std::array<double, kMaxSteps + 1>> rows(1000);
    // With no value function, the zeroed rows print as 0.000. Labels from i1 to i1000 are each
    // padded to seven characters.
    writeColumnTable(out, "table supl(n1,m) ", 1, 'i', [&] { return TableGroupRows{rows, false}; }, {}, {});
    std::string expected = crlf({"table supl(n1,m) ", "              m1         "});
    for (int j = 1; j <= 1000; ++j)
        expected += nuva::padRight("i" + std::to_string(j), 7) + "     0.000  \r\n";
    expected += crlf({" ;"});
    EXPECT_EQ(out.bytes(), expected);
}

TEST(ModelBlocks, StartVolumeWarningBelowOneHundredthAndCurveFloor) {
    TaskState state;
    state.nodes = {node("V1", 0, 0, 3), node("V2", 1, 1, 3)};
    // The lake count tells the blocks how many lakes to walk, and lake k is row k of lakeA and
    // lakeB.
    state.counts[nuva::Lake] = 2;
    state.lakeA[1][1] = 0.01;
    state.lakeA[2][1] = 0.009;
    state.lakeA[1][3] = 0;      // a11
    state.lakeB[1][3] = 2;      // b11
    state.lakeA[2][3] = 1.5;
    state.lakeB[2][3] = -1;
    MemoryView view;
    std::string prefix = "/w/";
    // hydtask's profile and prefix "/w/" are passed in; the fields left empty or zero are not used
    // by what this test checks.
    ModelContext m{state, taskProfile(Program::hydtask), view, prefix, {}, 2, 0, false, {}};
    startVolumes(m);
    EXPECT_EQ(view.text("Label15"), "in lake ");
    EXPECT_EQ(view.text("Edit20"), "2");
    EXPECT_EQ(view.text("Edit21"), "start volume");
    EXPECT_EQ(view.text("Edit22"), "TOO SMALL !");
    // Edit20 is set exactly once and never to "1": V1's 0.01 is not too small, while V2's 0.009 is
    // below it.
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "Edit20=2"), 1);
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "Edit20=1"), 0);

    curveCoefficients(m);
    std::string text = m.out.bytes();
    // 0.009 prints as 0.01 at two decimals. Curve coefficients of 0 or below are printed as
    // 0.0001.
    EXPECT_NE(text.find("V1        0.01\r\nV2        0.01\r\n /; \r\n"), std::string::npos);
    EXPECT_NE(text.find("PARAMETERS    a11(n1)        /  V1   0.0001,V2   1.5000 /; \r\n"), std::string::npos);
    EXPECT_NE(text.find("PARAMETERS    b11(n1)        /  V1   2.0000,V2   0.0001 /; \r\n"), std::string::npos);
    // The raised values stay for the rest of the run.
    EXPECT_EQ(state.lakeA[1][3], 0.0001);
    EXPECT_EQ(state.lakeB[2][3], 0.0001);
}
