/*
 * Tests the INPUT readers alone and together. startInput resets the step data and the error flag.
 * readStepFile reads steps.in, readConnections reads klav.out and readListingFile reads out.out,
 * while readMainFiles runs all three and writes a closing note when any failed. Each test writes
 * files into a temporary folder, runs one reader for a program and checks the TaskState filled and
 * the texts, messages and events MemoryView records. Message wording differs by program, letter
 * case included. Further tests cover the count board, the name cut and the NodesByPoint lookup.
 */
#include "taskbuild/core/main_files.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

using namespace nuva::taskbuild;
using nuva::test::crlf;
using nuva::test::TempDir;

namespace {

// A working folder and the prefix the builders put before file names.
struct Work {
    TempDir dir;
    std::string prefix = dir.prefix();
    TaskState state;
    MemoryView view;

    // startInput runs first because it resets the step arrays and errorFlag that readStepFile then
    // fills.
    void steps(Program p = Program::hydtask) {
        startInput(state, p, view);
        readStepFile(state, p, view, CommandFiles(prefix));
    }
    void network(Program p = Program::hydtask) { readConnections(state, p, view, CommandFiles(prefix)); }
    void listing(Program p = Program::hydtask) { readListingFile(state, p, view, CommandFiles(prefix)); }
};

std::vector<std::string> header15() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 15; ++i) lines.push_back("header line " + std::to_string(i));
    return lines;
}

std::string network(const std::vector<std::string>& records) {
    std::vector<std::string> lines = header15();
    lines.insert(lines.end(), records.begin(), records.end());
    return crlf(lines);
}

const char* const kListingHead = "        C1  C2  C3  C4  C5  C6  C7  C8  C9  total";

}  // namespace

// Units 1 to 3 multiply the length by 0.0864 (30 in unit 1 gives 2.592), unit 4 by 0.0036 (24
// gives 0.0864), and any other unit, 0 included, returns the length unchanged.
TEST(StepFile, CoefficientFromDaysOrHours) {
    struct Case { double length; int unit; double time; };
    const Case cases[] = {
        {30, 1, 2.592}, {10, 2, 0.864}, {1, 3, 0.0864}, {24, 4, 0.0864}, {7.5, 5, 7.5}, {3, 0, 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(stepCoefficient(c.length, c.unit), c.time) << c.length << " " << c.unit;
}

TEST(StepFile, ReadsStepsAndConvertsThem) {
    Work w;
    w.dir.write("steps.in", crlf({"3 1   months", "1 31 0.5 extra", "1 28.0 0.25", "2 30 1e-1", "9 99 99"}));
    w.steps();
    const StepData& s = w.state.steps;
    EXPECT_EQ(s.n, 3);
    EXPECT_EQ(s.unitCode, 1);
    // lastLineCode is the first number of the last step read, here 2.
    EXPECT_EQ(s.lastLineCode, 2);
    // Arrays are indexed from 1: step 1, length 31 in unit 1, gives 31 * 0.0864.
    EXPECT_DOUBLE_EQ(s.time[1], 31 * 0.0864);
    EXPECT_DOUBLE_EQ(s.time[2], 28 * 0.0864);
    EXPECT_DOUBLE_EQ(s.time[3], 2.592);
    EXPECT_DOUBLE_EQ(s.time[4], 1.0);  // reset at every INPUT, not converted
    EXPECT_DOUBLE_EQ(s.ee[1], 0.5);
    EXPECT_DOUBLE_EQ(s.ee[3], 0.1);
    EXPECT_EQ(w.view.text("Edit19"), "   enough ");
    EXPECT_TRUE(w.view.messages.empty());
    EXPECT_FALSE(w.state.errorFlag);
}

// Edit19 says not enough for a count of 0 or less and enough for 2; for 1 it is left as it was.
TEST(StepFile, StepStatusByCount) {
    struct Case { const char* line1; std::string edit19; };
    const Case cases[] = {{"1 4", "before"}, {"0 1", "not enough"}, {"-2 1", "not enough"}, {"2 4", "   enough "}};
    for (const Case& c : cases) {
        Work w;
        w.view.texts["Edit19"] = "before";
        w.dir.write("STEPS.IN", crlf({c.line1, "1 24 0", "1 24 0"}));
        w.steps();
        EXPECT_EQ(w.view.text("Edit19"), c.edit19) << c.line1;
        EXPECT_TRUE(w.view.messages.empty());
    }
}

// The step line "1 2" lacks its evaporation, so reading takes the next line's first number, 7, and
// drops the rest of that line. Step 2 then reads "1 1 0": length 1 in unit 3, 0.0864.
TEST(StepFile, ShortStepLineTakesTheNextLinesNumber) {
    Work w;
    w.dir.write("steps.in", crlf({"2 3", "1 2", "7 1 4 0.5", "1 1 0"}));
    w.steps();
    // Step 1 takes 7 as its evaporation; step 2 is read out of step from line 4.
    EXPECT_DOUBLE_EQ(w.state.steps.ee[1], 7.0);
    EXPECT_EQ(w.state.steps.lastLineCode, 1);
    EXPECT_DOUBLE_EQ(w.state.steps.time[2], 0.0864);
    EXPECT_TRUE(w.view.messages.empty());
}

TEST(StepFile, Messages) {
    struct Case { Program p; std::string file; std::string message; int n; };
    const Case cases[] = {
        {Program::hydtask, "", "File: STEPS.IN not found", 5},
        {Program::hydtask, crlf({"2 x"}), "File: STEPS.IN has incorrect format in first line", 2},
        {Program::hydtask, crlf({"3 1", "1 30 0", "1 3O 0", "1 30 0"}),
         "File: STEPS.IN has incorrect format in line 2 and below ", 3},
        {Program::saltask, "", "File \"STEPs.IN\"  not found", 36},
        {Program::saltask, crlf({"a 1"}), "File \"STEPs.IN\"  has incorrect format in first line", 0},
        {Program::saltask, crlf({"3 1", "1 30 0", "1 30 0", "1 30 y"}),
         "File \"STEPs.IN\"  has incorrect format in 3 line and below ", 3},
        {Program::powtask, crlf({"2 x"}), "File: STEPs.IN has incorrect format in first line", 2},
        {Program::powtask, crlf({"3 1", "1 30 0", "1 3O 0", "1 30 0"}),
         "File: STEPS.IN has incorrect format in 2 line and below ", 3},
    };
    for (const Case& c : cases) {
        Work w;
        w.state.steps.n = 5;  // left by an earlier INPUT
        if (!c.file.empty()) w.dir.write("steps.in", c.file);
        w.steps(c.p);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(w.state.errorFlag);
        EXPECT_EQ(w.state.steps.n, c.n) << c.message;
    }
}

// Salinity without steps.in goes on with 36 steps of unit 1 and reports enough.
TEST(StepFile, SalinityGoesOnWithThirtySixDaysWithoutTheFile) {
    Work w;
    w.steps(Program::saltask);
    EXPECT_EQ(w.state.steps.n, 36);
    EXPECT_EQ(w.state.steps.unitCode, 1);
    EXPECT_DOUBLE_EQ(w.state.steps.time[36], 0.0864);
    EXPECT_EQ(w.view.text("Edit19"), "   enough ");
}

// The table holds 36 steps. Of 40 requested, 36 are read, the count drops to 36 and the message
// names step 37. Step 36 is 36 hours, so 36 * 0.0036.
TEST(StepFile, MoreStepsThanTheTableHoldsAreRefused) {
    Work w;
    std::vector<std::string> lines{"40 4"};
    for (int k = 1; k <= 40; ++k) lines.push_back("1 " + std::to_string(k) + " 0");
    w.dir.write("steps.in", crlf(lines));
    w.steps();
    EXPECT_EQ(w.view.messages, std::vector<std::string>{"File: STEPS.IN has incorrect format in line 37 and below "});
    EXPECT_EQ(w.state.steps.n, 36);
    EXPECT_DOUBLE_EQ(w.state.steps.time[36], 36 * 0.0036);
    EXPECT_TRUE(w.state.errorFlag);
}

// Each record is nine integers (number, both end points, both end types, both owners) followed by
// names that are skipped whatever their length or word count.
TEST(NetworkFile, ReadsNineIntegersPerRecordAndSkipsTheNames) {
    Work w;
    w.dir.write("klav.out", network({
        "    1   120   340   200   340  2  3  1  2 Source river_____________________________ Lake one",
        "    2   200   340   300   400  3  4  2  2 x y",
    }));
    w.network();
    ASSERT_EQ(w.state.connections.size(), 2u);
    const ConnectionRecord& r = w.state.connections[0];
    EXPECT_EQ(r.n, 1);
    EXPECT_EQ(r.x1, 120);
    EXPECT_EQ(r.y1, 340);
    EXPECT_EQ(r.x2, 200);
    EXPECT_EQ(r.y2, 340);
    EXPECT_EQ(r.type1, 2);
    EXPECT_EQ(r.type2, 3);
    EXPECT_EQ(r.owner1, 1);
    EXPECT_EQ(r.owner2, 2);
    EXPECT_EQ(w.state.connections[1].x2, 300);
    EXPECT_EQ(w.view.text("Edit1"), "File: KLAV.OUT was read");
    EXPECT_TRUE(w.view.messages.empty());
}

// An empty file, a header alone, a file shorter than the header, and blank or whitespace-only
// lines between or after records: none makes a record or an error.
TEST(NetworkFile, BlankLinesAndTheEndOfTheFileMakeNoRecord) {
    struct Case { std::string bytes; std::size_t records; };
    const Case cases[] = {
        {"", 0},
        {network({}), 0},
        {crlf({"only", "a", "few"}), 0},
        {network({"1 1 1 2 2 1 1 1 1 a b", "", "   ", "2 2 2 3 3 1 1 1 1 a b", "", "\t", ""}), 2},
        {network({"1 1 1 2 2 1 1 1 1 a b"}) + "  ", 1},
    };
    for (const Case& c : cases) {
        Work w;
        w.dir.write("KLAV.OUT", c.bytes);
        w.network();
        EXPECT_EQ(w.state.connections.size(), c.records);
        EXPECT_TRUE(w.view.messages.empty());
        EXPECT_FALSE(w.state.errorFlag);
    }
}

// The second record has z as its ninth integer, so the first stays and reading stops; the third,
// with eight integers, is never reached. Earlier records are cleared even when the file is
// missing, and Edit1 gets its read text in every case.
TEST(NetworkFile, Messages) {
    struct Case { Program p; bool present; std::string message; std::string edit1; };
    const Case cases[] = {
        {Program::hydtask, false, "File: KLAV.OUT not found", "File: KLAV.OUT was read"},
        {Program::hydtask, true, "File: KLAV.OUT has incorrect format in line 2 and below ", "File: KLAV.OUT was read"},
        {Program::saltask, false, "File \"klav.out\"  not found", "klav.out read"},
        {Program::saltask, true, "File \"KLAV.OUT\"  has incorrect format in 2 line and below ", "klav.out read"},
        {Program::powtask, true, "File: KLAV.OUT has incorrect format in 2 line and below ", "File: \"klav.out\" was read"},
    };
    for (const Case& c : cases) {
        Work w;
        w.state.connections.resize(7);  // an earlier INPUT's records never stay
        if (c.present) w.dir.write("klav.out", network({"1 1 1 2 2 1 1 1 1 a", "2 1 1 2 2 1 1 1 z a", "3 1 1 2 2 1 1 1 1"}));
        w.network(c.p);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(w.state.connections.size(), c.present ? 1u : 0u);
        EXPECT_EQ(w.view.text("Edit1"), c.edit1);
        EXPECT_TRUE(w.state.errorFlag);
    }
}

// After 500 kept records, record 501 is refused and named in the message; exactly 500 records
// followed by blank lines give no message.
TEST(NetworkFile, AFileLongerThanTheTableIsRefusedAtRecord501) {
    Work w;
    std::vector<std::string> records;
    for (int j = 1; j <= 502; ++j) records.push_back(std::to_string(j) + " 1 1 2 2 1 1 1 1 a b");
    w.dir.write("klav.out", network(records));
    w.network();
    EXPECT_EQ(w.state.connections.size(), 500u);
    EXPECT_EQ(w.state.connections.back().n, 500);
    EXPECT_EQ(w.view.messages, std::vector<std::string>{"File: KLAV.OUT has incorrect format in line 501 and below "});

    Work exact;  // exactly 500 records are fine
    records.resize(500);
    exact.dir.write("klav.out", network(records) + "\r\n\r\n");
    exact.network();
    EXPECT_EQ(exact.state.connections.size(), 500u);
    EXPECT_TRUE(exact.view.messages.empty());
}

// internalName takes the text before the first "<>", or the whole text without one. It keeps only
// the program's name letters and digits, dropping spaces, signs and lower case: " I 3<>x" gives
// I3. Salinity and power have no G among their letters, so "G1" keeps only 1.
TEST(ListingFile, InternalNames) {
    struct Case { const char* rest; const char* water; const char* salinity; };
    const Case cases[] = {
        {" K12<>River K2", "K12", "K12"},
        {"V1 river", "V1", "V1"},
        {" I 3<>x", "I3", "I3"},
        {"  G1<>Gate", "G1", "1"},
        {"  U1-a<>Uk", "U1", "U1"},  // lower case letters and signs go
        {"<>V2", "", ""},
        {"  R2 <> R3 <> R4", "R2", "R2"},
        {"", "", ""},
        {"  C1P2T3U4V5K6I7R8G9AB", "C1P2T3U4V5K6I7R8G9", "C1P2T3U4V5K6I7R89"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(internalName(c.rest, mainFileTexts(Program::hydtask).nameLetters), c.water) << c.rest;
        EXPECT_EQ(internalName(c.rest, mainFileTexts(Program::saltask).nameLetters), c.salinity) << c.rest;
        EXPECT_EQ(internalName(c.rest, mainFileTexts(Program::powtask).nameLetters), c.salinity) << c.rest;
    }
    // Names are cut to 40 characters. With 99 spaces before V1, the V is the 100th character and
    // its 1 falls outside the part read.
    EXPECT_EQ(internalName(std::string(50, 'K') + "<>", "K"), std::string(40, 'K'));
    // Only the first 100 characters of the line count.
    EXPECT_EQ(internalName(std::string(99, ' ') + "V1", "V"), "V");
}

TEST(ListingFile, ReadsCountsAndNodeRecords) {
    Work w;
    w.dir.write("out.out", crlf({
        "  1  1  1  1  1  0  0  0  0  5  99",
        kListingHead,
        "  1  100  200  1  1  1  K1<>Crossing",
        "  2  150  220  2  1  2  I1<>Spring K2",
        "  3  170  240  3  2  3  V1<>Big lake",
        "  4  190  260  4  2  4  U1<>Town",
        "  5  210  280  5  1  5  R1<>Sea",
    }));
    w.listing();
    // counts is indexed by node type, 1 to 9.
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(w.state.counts[static_cast<nuva::NodeType>(t)], 1);
    EXPECT_EQ(w.state.counts[nuva::Control], 0);
    EXPECT_EQ(w.state.nodeTotal(), 5);  // the tenth number is not the total
    ASSERT_EQ(w.state.nodes.size(), 5u);
    const NodeRecord& v = w.state.nodes[2];
    EXPECT_EQ(v.n, 3);
    EXPECT_EQ(v.x, 170);
    EXPECT_EQ(v.y, 240);
    EXPECT_EQ(v.type, 3);
    EXPECT_EQ(v.owner, 2);
    EXPECT_EQ(v.number, 3);
    EXPECT_EQ(v.name, "V1");
    EXPECT_EQ(w.state.nodes[1].name, "I1");
    EXPECT_EQ(w.view.text("Edit1"), "Main files were read");
    EXPECT_TRUE(w.view.messages.empty());
}

// Blank and whitespace-only lines make no record, and a listing with only its counts line is
// accepted.
TEST(ListingFile, BlankLinesAndTheEndOfTheFileMakeNoRecord) {
    struct Case { std::string bytes; std::size_t records; };
    const Case cases[] = {
        {crlf({"0 0 0 0 0 0 0 0 0 0", kListingHead}), 0},
        {crlf({"0 0 0 0 0 0 0 0 0 0"}), 0},
        {crlf({"1 0 0 0 0 0 0 0 0 1", kListingHead, "1 1 1 1 1 1 K1<>a", "", "  ", ""}), 1},
        {crlf({"2 0 0 0 0 0 0 0 0 2", kListingHead, "1 1 1 1 1 1 K1<>a", "", "2 2 2 1 1 2 K2<>b"}), 2},
    };
    for (const Case& c : cases) {
        Work w;
        w.dir.write("out.out", c.bytes);
        w.listing();
        EXPECT_EQ(w.state.nodes.size(), c.records);
        EXPECT_TRUE(w.view.messages.empty());
    }
}

TEST(ListingFile, Messages) {
    struct Case { Program p; std::string file; std::string message; std::size_t records; };
    const std::string badRecord = crlf({"2 0 0 0 0 0 0 0 0", kListingHead, "1 1 1 1 1 1 K1<>a", "2 2 2 1 x 2 K2<>b"});
    const Case cases[] = {
        {Program::hydtask, "", "File: OUT.OUT not found", 0},
        {Program::hydtask, crlf({"1 2 3 4 5 6 7 8 z", kListingHead}), "File: OUT.OUT has incorrect format in first line", 0},
        {Program::hydtask, badRecord, "File: OUT.OUT has incorrect format in 2 table line and below ", 1},
        {Program::saltask, "", "File \"OUT.OUT\"  not found", 0},
        {Program::saltask, crlf({"1 2 3 4 5 6 7 8 z", kListingHead}), "File \"OUT.OUT\" has incorrect format in first line", 0},
        {Program::saltask, badRecord, "File \"OUT.OUT\"  has incorrect format in 2 table line and below ", 1},
        // powtask refuses a listing without lakes before its records
        {Program::powtask, crlf({"2 0 1 0 0 0 0 0 0", kListingHead, "1 1 1 1 1 1 K1<>a", "2 2 2 1 x 2 K2<>b"}),
         "File: OUT.OUT has incorrect format in 2 table line and below ", 1},
    };
    for (const Case& c : cases) {
        Work w;
        w.state.nodes.resize(3);  // an earlier INPUT's records never stay
        w.state.total = 77;
        if (!c.file.empty()) w.dir.write("out.out", c.file);
        w.listing(c.p);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(w.state.nodes.size(), c.records) << c.message;
        EXPECT_TRUE(w.state.errorFlag);
    }
    // TimeLag is the eighth count: the 8 read before the z is kept, while the total stays 77.
    Work bad;  // a failed line 1 keeps the old total and the counts as read
    bad.state.total = 77;
    bad.dir.write("out.out", crlf({"1 2 3 4 5 6 7 8 z", kListingHead}));
    bad.listing();
    EXPECT_EQ(bad.state.counts[nuva::TimeLag], 8);
    EXPECT_EQ(bad.state.nodeTotal(), 77);

    Work missing;  // a missing listing still ends with the read text and an empty Edit12
    missing.view.texts["Edit12"] = "user too small ";
    missing.listing();
    EXPECT_EQ(missing.view.text("Edit1"), "Main files were read");
    EXPECT_EQ(missing.view.events.back(), "Edit12=");
}

TEST(ListingFile, AFileLongerThanTheTableIsRefusedAtRecord501) {
    Work w;
    std::vector<std::string> lines{"502 0 0 0 0 0 0 0 0 502", kListingHead};
    // Each record carries its own number in its name, so the last kept name shows how far reading
    // went.
    for (int c = 1; c <= 502; ++c) lines.push_back(std::to_string(c) + " 1 1 1 1 " + std::to_string(c) + "  K" + std::to_string(c) + "<>n");
    w.dir.write("out.out", crlf(lines));
    w.listing();
    ASSERT_EQ(w.state.nodes.size(), 500u);
    EXPECT_EQ(w.state.nodes.back().name, "K500");
    EXPECT_EQ(w.view.messages, std::vector<std::string>{"File: OUT.OUT has incorrect format in 501 table line and below "});
}

TEST(ListingFile, NodesAtAPoint) {
    std::vector<NodeRecord> nodes(5);
    nodes[0] = {1, 10, 20, 1, 1, 1, "K1", ""};
    nodes[1] = {2, 20, 10, 3, 1, 2, "V1", ""};
    nodes[2] = {3, 10, 20, 3, 1, 3, "V2", ""};
    nodes[3] = {4, 10, 21, 4, 1, 4, "U1", ""};
    nodes[4] = {5, -10, 20, 4, 1, 5, "U2", ""};
    // at returns pointers to the nodes at exactly one point, in listing order; (10,21) and (21,10)
    // show that neither one matching coordinate nor swapped ones count.
    const NodesByPoint points(nodes);
    std::span<const NodeRecord* const> at = points.at(10, 20);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0]->name, "K1");  // in listing order, whatever lies between them
    EXPECT_EQ(at[1]->name, "V2");
    ASSERT_EQ(points.at(10, 21).size(), 1u);
    EXPECT_EQ(points.at(10, 21)[0]->name, "U1");
    ASSERT_EQ(points.at(-10, 20).size(), 1u);
    EXPECT_EQ(points.at(-10, 20)[0]->name, "U2");
    EXPECT_TRUE(points.at(21, 10).empty());
    EXPECT_TRUE(NodesByPoint({}).at(10, 20).empty());

    // Many nodes on few points (shared points, negative and far ones, probes
    // that collide): the same nodes in the same order as a scan finds them.
    std::vector<NodeRecord> many(700);
    std::mt19937 random(7);
    for (std::size_t i = 0; i < many.size(); ++i) {
        const int spread = i % 3 == 0 ? 2000000000 : 12;
        many[i].x = static_cast<int>(random() % 25) - 12 + (i % 7 == 0 ? spread : 0);
        many[i].y = static_cast<int>(random() % 25) - 12;
        many[i].name = "N" + std::to_string(i);
    }
    const NodesByPoint manyPoints(many);
    // Probes from -14 to 14 with the same three shifts include empty points; each result must
    // equal a plain scan in the same order.
    for (int x = -14; x <= 14; ++x)
        for (int y = -14; y <= 14; ++y)
            for (int dx : {0, 12, 2000000000}) {
                std::vector<std::string> scanned, found;
                for (const NodeRecord& n : many)
                    if (n.x == x + dx && n.y == y) scanned.push_back(n.name);
                for (const NodeRecord* n : manyPoints.at(x + dx, y)) found.push_back(n->name);
                ASSERT_EQ(found, scanned) << x + dx << " " << y;
            }
}

// Edit10 is the sum of the nine counts; Edit13 depends on the program. hydtask calls 4 too simple,
// leaves 5 as it was and calls 6 enough. Salinity already calls 4 enough and 1 too simple.
TEST(CountBoard, TotalsAndStatusTexts) {
    struct Case { Program p; std::vector<int> counts; std::string total; std::string edit13; };
    const std::string before = "before";
    const Case cases[] = {
        {Program::hydtask, {1, 1, 0, 1, 1, 0, 0, 0, 0}, "4", " NET TOO SIMPLE"},
        {Program::hydtask, {2, 1, 0, 1, 1, 0, 0, 0, 0}, "5", before},
        {Program::hydtask, {3, 1, 0, 1, 1, 0, 0, 0, 0}, "6", "    enough     "},
        {Program::saltask, {1, 1, 0, 1, 1, 0, 0, 0, 0}, "4", "    enough     "},
        {Program::saltask, {1, 1, 0, 0, 0, 0, 0, 0, 0}, "2", before},
        {Program::saltask, {1, 0, 0, 0, 0, 0, 0, 0, 0}, "1", " NET TOO SIMPLE"},
        {Program::powtask, {1, 1, 1, 1, 1, 0, 0, 0, 0}, "5", before},  // powtask needs a lake
    };
    for (const Case& c : cases) {
        Work w;
        w.view.texts["Edit13"] = before;
        std::string line1;
        // The tenth number, 99, follows the counts; the total shown does not use it.
        for (int n : c.counts) line1 += std::to_string(n) + " ";
        w.dir.write("out.out", crlf({line1 + "99", kListingHead}));
        w.listing(c.p);
        showCountBoard(w.state, c.p, w.view);
        EXPECT_EQ(w.view.text("Edit10"), c.total);
        EXPECT_EQ(w.view.text("Edit13"), c.edit13) << c.total;
    }
}

// Totals are summed without 32-bit overflow: nine counts of 2147483647 give 19327352823, and two
// of -2147483648 give -4294967296, which reads as too simple.
TEST(CountBoard, HugeCountsShowTheirTrueTotal) {
    struct Case { const char* line1; std::string total; std::string edit13; };
    const Case cases[] = {
        {"   1   2147483647   0   1   1   0   0   0   0     4", "2147483650", "    enough     "},
        {"2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 1",
         "19327352823", "    enough     "},
        {"-2147483648 -2147483648 0 0 0 0 0 0 0 1", "-4294967296", " NET TOO SIMPLE"},
    };
    for (const Case& c : cases) {
        Work w;
        w.dir.write("out.out", crlf({c.line1, kListingHead}));
        w.listing();
        showCountBoard(w.state, Program::hydtask, w.view);
        EXPECT_EQ(w.view.text("Edit10"), c.total);
        EXPECT_EQ(w.view.text("Edit13"), c.edit13) << c.total;
        EXPECT_TRUE(w.view.messages.empty());
    }
}

TEST(CountBoard, StatusFollowsEachCount) {
    struct Case { Program p; std::string notEnough; };
    // The not-enough wording has one space between its words in hydtask and two in salinity and
    // power.
    for (const Case& c : {Case{Program::hydtask, "  not enough     "}, Case{Program::saltask, "  not  enough     "},
                          Case{Program::powtask, "  not  enough     "}}) {
        Work w;
        w.dir.write("out.out", crlf({"3 0 0 2 0 4 0 0 0 9", kListingHead}));
        w.listing(c.p);
        showCountBoard(w.state, c.p, w.view);
        EXPECT_EQ(w.view.text("Edit7"), "3");
        EXPECT_EQ(w.view.text("Edit8"), "4");
        EXPECT_EQ(w.view.text("Edit14"), c.notEnough);  // supplies
        EXPECT_EQ(w.view.text("Edit17"), "    enough     ");  // simple nodes
        EXPECT_EQ(w.view.text("Edit15"), "    enough     ");  // users
        EXPECT_EQ(w.view.text("Edit16"), c.notEnough);  // mouths
        EXPECT_EQ(w.view.text("Edit25"), "    enough     ");  // control nodes
    }
}

TEST(MainFiles, StartOfInput) {
    Work w;
    w.state.errorFlag = true;
    w.state.steps.time[3] = 5;
    w.state.steps.ee[3] = 5;
    w.state.steps.n = 9;
    startInput(w.state, Program::hydtask, w.view);
    // startInput's window changes come in this order. It also clears errorFlag and resets each
    // step's time to 1 and evaporation to 0, but keeps the step count.
    EXPECT_EQ(w.view.events, (std::vector<std::string>{"hide:Image1", "show:Image3", "Edit23= ready ", "Edit21=  ", "Edit22=  "}));
    EXPECT_FALSE(w.state.errorFlag);
    EXPECT_DOUBLE_EQ(w.state.steps.time[3], 1.0);
    EXPECT_DOUBLE_EQ(w.state.steps.ee[3], 0.0);
    EXPECT_EQ(w.state.steps.n, 9);  // kept when steps.in cannot be read
}

TEST(MainFiles, AllThreeMissingGiveThreeMessagesAndTheNote) {
    struct Case { Program p; std::vector<std::string> messages; std::string note1, note2; };
    const Case cases[] = {
        {Program::hydtask, {"File: STEPS.IN not found", "File: KLAV.OUT not found", "File: OUT.OUT not found"},
         "In files: STEPS.IN, KLAV.OUT, OUT.OUT exist errors", "and all actions will be stoped"},
        {Program::saltask, {"File \"STEPs.IN\"  not found", "File \"klav.out\"  not found", "File \"OUT.OUT\"  not found"},
         "In files \"steps.in \",\"klav.out\",\"out.out\" exist errors", "and  all actions  will be stop"},
        {Program::powtask, {"File: STEPS.IN not found", "File: KLAV.OUT not found", "File: OUT.OUT not found"},
         "In files \"steps.in \",\"klav.out\",\"out.out\" exist errors", "and all actions will be stopped"},
    };
    // With no files each reader reports its own missing file, in steps, network, listing order,
    // and the closing note fills Label17 and Label18.
    for (const Case& c : cases) {
        Work w;
        startInput(w.state, c.p, w.view);
        readMainFiles(w.state, c.p, w.view, CommandFiles(w.prefix));
        EXPECT_EQ(w.view.messages, c.messages);
        EXPECT_EQ(w.view.text("Label17"), c.note1);
        EXPECT_EQ(w.view.text("Label18"), c.note2);
        EXPECT_FALSE(w.state.errorFlag);  // cleared after the note
    }
}

TEST(MainFiles, SoundFilesLeaveNoNote) {
    Work w;
    w.view.texts["Label17"] = "old note";
    // File names in mixed case are still found, and with no failure no note is written.
    w.dir.write("STEPs.IN", crlf({"2 1", "1 30 0", "1 31 0"}));
    w.dir.write("KLAV.out", network({"1 100 200 150 220 1 2 1 1 a b"}));
    w.dir.write("out.out", crlf({"1 1 0 1 1 0 0 0 0 4", kListingHead, "1 100 200 1 1 1 K1<>a", "2 150 220 2 1 2 I1<>b"}));
    startInput(w.state, Program::hydtask, w.view);
    readMainFiles(w.state, Program::hydtask, w.view, CommandFiles(w.prefix));
    EXPECT_TRUE(w.view.messages.empty());
    EXPECT_EQ(w.view.text("Label17"), "old note");  // an earlier note stays
    EXPECT_EQ(w.view.text("Edit1"), "Main files were read");
    EXPECT_EQ(w.state.connections.size(), 1u);
    EXPECT_EQ(w.state.nodes.size(), 2u);
    // The connection's end point (150,220) finds node I1 through NodesByPoint, so the two files
    // are linked by coordinates alone.
    EXPECT_EQ(NodesByPoint(w.state.nodes).at(w.state.connections[0].x2, w.state.connections[0].y2).front()->name, "I1");
}
