/*
 * Tests reading and writing of limit bases: CRLF text files with one header line of ten counts,
 * then 48 lines per block, under the kHydbound and kSalbound profiles. The helpers split bytes
 * into lines, pick a line of a given block, and write bytes into a temporary directory so that
 * readLimitBase can fill an Opened with status, counts and item table. The cases cover
 * byte-for-byte round trips, the parsing of node codes and external names, and field widths on
 * writing. They also cover files that are truncated, too long or malformed, and what each of those
 * leaves in the counts and the table.
 */
#include "limits/core/limit_base.h"
#include "common/core/files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;
using namespace nuva::limits;
using nuva::test::TempDir;
using nuva::test::crlf;

namespace {

// Fixtures come from the directory named by NUVA_TEST_DATA and are kept as raw bytes, CRLFs
// included, so every comparison below is exact to the byte.
std::string dataFile(const std::string& name) { return nuva::test::readBytes(fs::path(NUVA_TEST_DATA) / name); }

// Splits only on CRLF; text after the last CRLF is dropped, so "a\r\nb" gives {"a"}, and a lone LF
// stays inside its line.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each line is cut at the CRLF found, and the search resumes two bytes later, past the CR and
    // LF.
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    return lines;
}

// Line `line` (1-based) of block `b` (1-based) in a base's bytes.
std::string blockLine(const std::string& bytes, int b, int line) {
    return linesOf(bytes).at(static_cast<std::size_t>(1 + (b - 1) * 48 + line - 1));
}

// The table starts as newItemTable(), so whatever the reader leaves untouched shows the table's
// default content.
struct Opened {
    BaseReading reading;
    LimitCounts counts;
    ItemTable items = newItemTable();
};

// The file is always named "base"; the TempDir is removed on return, after readLimitBase has
// finished with it.
Opened openBytes(const LimitProfile& profile, const std::string& bytes) {
    TempDir d;
    d.write("base", bytes);
    Opened o;
    o.reading = readLimitBase(profile, d / "base", o.counts, o.items);
    return o;
}

}  // namespace

// Each editor's fixture is read, its counts are checked, and it is written again under the save
// name; blocks equals items here because every block is read whole.
TEST(LimitBase, SavedBaseOfEachEditorReadsAndWritesBackByteForByte) {
    struct Case { const char* name; const LimitProfile* profile; const char* file; int items, lakes; };
    const Case cases[] = {{"hydbound", &kHydbound, "hydbound_base", 3, 1},
                          {"salbound", &kSalbound, "salbound_base", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = dataFile(c.file);
        ASSERT_FALSE(expected.empty());
        TempDir d;
        d.write(std::string(c.profile->files.baseName), expected);
        LimitCounts counts;
        ItemTable items = newItemTable();
        // The path is built by taskFile from the directory with a trailing slash and the profile's
        // base name, the same name the fixture was written under.
        BaseReading r = readLimitBase(*c.profile, nuva::taskFile(d.path().string() + "/", c.profile->files.baseName),
                                      counts, items);
        EXPECT_EQ(r.status, BaseStatus::Read);
        EXPECT_EQ(counts.items, c.items);
        EXPECT_EQ(counts.blocks, c.items);
        EXPECT_EQ(counts.lakes, c.lakes);
        EXPECT_EQ(counts.lakeItems, c.lakes);
        // C is the 1-based accessor of counts.c; the width test below sets c[1] and reads C(2).
        EXPECT_EQ(counts.C(3), 1);
        // Written to the editor's save name: the existing spelling is rewritten.
        fs::path out = nuva::taskFile(d.path().string() + "/", c.profile->files.saveName);
        // An empty optional means the write succeeded; the next check reads the base name, so the
        // write must land on the file that was read.
        EXPECT_FALSE(writeLimitBase(*c.profile, out, counts, items).has_value());
        EXPECT_EQ(d.read(std::string(c.profile->files.baseName)), expected);
    }
}

TEST(LimitBase, BlockRecordsHoldWhatTheLinesSay) {
    Opened o = openBytes(kHydbound, dataFile("hydbound_base"));
    const LimitItem& lake = o.items[0];
    EXPECT_EQ(lake.first.nodeType, 3);
    EXPECT_EQ(lake.first.nodeNumber, 3);
    EXPECT_EQ(lake.first.nodeCode, "V1");
    EXPECT_EQ(lake.second.nodeCode, "V1");
    EXPECT_EQ(lake.first.externalName, "Big  lake   north");  // blanks kept as they are
    EXPECT_EQ(lake.midx, 120);
    EXPECT_EQ(lake.midy, 240);
    // step() is indexed from 1 like the m1 to m36 step lines, and Lower, Upper and Fixed index the
    // three values and flags of a step.
    EXPECT_DOUBLE_EQ(lake.step(3).value[Lower], -5.0);
    EXPECT_DOUBLE_EQ(lake.step(3).value[Upper], 10.25);
    EXPECT_EQ(lake.step(4).flag[Upper], 2);  // an odd flag is kept
    EXPECT_DOUBLE_EQ(lake.step(12).value[Upper], 250.5);

    const LimitItem& river = o.items[1];
    EXPECT_EQ(river.first.nodeNumber, 1);   // start node's number from line 1 ...
    EXPECT_EQ(river.second.nodeNumber, 4);  // ... the finish node's from line 4
    EXPECT_EQ(river.first.nodeCode, "K1");
    EXPECT_EQ(river.second.nodeCode, "U1");
    EXPECT_EQ(river.second.owner, 2);
    EXPECT_EQ(river.midx, 200);  // (100 + 300) / 2
    EXPECT_EQ(river.midy, 100);  // 100.5 goes to the even neighbour
    EXPECT_DOUBLE_EQ(river.step(5).value[Fixed], 35.125);
    EXPECT_EQ(o.items[2].first.nodeCode, "G1");  // a gate in hydbound's connections

    // salbound never keeps a G.
    Opened s = openBytes(kSalbound, dataFile("hydbound_base"));
    // The same hydbound fixture read under kSalbound drops the G from the gate's code, leaving
    // "1", while the other end still reads "V1".
    EXPECT_EQ(s.items[2].first.nodeCode, "1");
    EXPECT_EQ(s.items[2].second.nodeCode, "V1");
}

// The cases show the rules: lower-case letters, blanks and other characters are skipped; G is kept
// only when gate is true; the result is cut to 10 characters, so "KIRUVCPT0123" gives
// "KIRUVCPT01".
TEST(LimitBase, NodeCodeKeepsTheAllowedCharactersOfTheWholeName) {
    struct Case { const char* line; bool gate; const char* code; };
    const Case cases[] = {
        {"  V1 <", false, "V1"},       {"  K12 <  ", false, "K12"},  {"xV1", false, "V1"},
        {"  P3 <", false, "P3"},       {"  P3 <", true, "P3"},       {"  G1 <  ", true, "G1"},
        {"  G1 <  ", false, "1"},      {"  v1 k2", false, "12"},     {"  K100 <", false, "K100"},
        {"  U12 <", false, "U12"},     {"KIRUVCPT0123", true, "KIRUVCPT01"},
        {"", false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(nodeCode(c.line, c.gate), c.code) << c.line;

    // A lake's line keeps no G in either editor; the line is read whole, so a
    // code of 9 or 10 characters as the editors write it comes back whole.
    Opened o = openBytes(kHydbound, [] {
        std::string b = dataFile("hydbound_base");
        std::vector<std::string> l = linesOf(b);
        l[2] = "  G2V1 <";
        l[5] = "   V1234567890";
        l[50] = "  K123456789 <  ";
        l[53] = "  U12345678 <  ";
        return crlf(l);
    }());
    // "G2V1" is on a lake's line, so the G goes even under kHydbound; "V1234567890" is cut to its
    // first 10 kept characters.
    EXPECT_EQ(o.items[0].first.nodeCode, "2V1");
    EXPECT_EQ(o.items[0].second.nodeCode, "V123456789");
    EXPECT_EQ(o.items[1].first.nodeCode, "K123456789");
    EXPECT_EQ(o.items[1].second.nodeCode, "U12345678");
    // Writing puts the kept code back in the "  code <  " form, so a 10-character code survives a
    // round trip.
    EXPECT_EQ(blockLine(limitBaseBytes(kHydbound, o.counts, o.items), 2, 2), "  K123456789 <  ");
}

// In a connection, everything up to the first "<>" and the one character after it is dropped;
// anything else is kept as it stands, blanks included, and without a pair the line is unchanged.
TEST(LimitBase, ExternalNamesDropAnInternalNamePairOnlyInConnections) {
    struct Case { const char* line; bool connection; const char* name; };
    const Case cases[] = {
        {"V1 <> Big lake", true, "Big lake"},
        {"V1 <> Big lake", false, "V1 <> Big lake"},
        {"Big lake", true, "Big lake"},
        {"K1<>River", true, "iver"},  // the character after the pair always goes
        {"K1 <>", true, ""},
        {"a <> b <> c", true, "b <> c"},
        {"  two  blanks  ", true, "  two  blanks  "},
    };
    for (const Case& c : cases) EXPECT_EQ(externalName(c.line, c.connection), c.name) << c.line;
    // Both kinds of line are cut to 50 characters after any pair is removed.
    EXPECT_EQ(externalName(std::string(60, 'x'), false), std::string(50, 'x'));
    EXPECT_EQ(externalName("K1 <> " + std::string(60, 'y'), true), std::string(50, 'y'));
}

TEST(LimitBase, OutsideCreatorsTextsAreSkippedAndTheEditorsOwnWritten) {
    // A base as another program may write it: other notes, titles and head
    // lines, and the listing's name pairs in the connection's name lines.
    std::vector<std::string> l = linesOf(dataFile("salbound_base"));
    // A foreign note after the ten header counts; the writer replaces it with its own note, so the
    // output equals the untouched fixture.
    l[0] = "    1    0    1    0    0    0    0    0    0    1 connections follow";
    l[49] = "    1    1    1  100  100 start node";
    l[51] = "K1 <> Upper  river";
    l[54] = "V1 <> Salt lake";
    l[55] = "anything at all";
    l[57] = "head";
    l[58] = "";
    Opened o = openBytes(kSalbound, crlf(l));
    ASSERT_EQ(o.reading.status, BaseStatus::Read);
    EXPECT_EQ(o.items[1].first.externalName, "Upper  river");
    EXPECT_EQ(o.items[1].second.externalName, "Salt lake");
    std::string written = limitBaseBytes(kSalbound, o.counts, o.items);
    std::string expected = dataFile("salbound_base");
    // The header's note is the editors' own.
    EXPECT_EQ(written, expected);
}

TEST(LimitBase, WriterLinesOfEachEditor) {
    LimitCounts counts;
    counts.c = {1, 0, 1, 1, 0, 0, 0, 0, 0, 1};
    counts.items = 2;
    counts.lakeItems = 1;
    ItemTable items(2);
    // Fields in order are node type, owner, number, x, y, code and name, matching the note
    // "type,owner,number,X,Y-coord" that kHydbound writes after a lake's node lines.
    items[0].first = items[0].second = {3, 1, 2, 120, 240, "V1", "Lake"};
    items[1].first = {1, 1, 1, 100, 100, "K1", "Upper"};
    items[1].second = {3, 1, 2, 120, 240, "V1", "Lake"};
    items[1].step(1) = {{1.0, 1.0, 1.0}, {0, 0, 0}};
    items[1].step(12) = {{0.0, 250.5, 0.0}, {0, 1, 0}};

    const std::string hyd = limitBaseBytes(kHydbound, counts, items);
    EXPECT_EQ(linesOf(hyd)[0], "    1    0    1    1    0    0    0    0    0    1 last Number of connections");
    EXPECT_EQ(blockLine(hyd, 1, 1), "    3    1    2  120  240          type,owner,number,X,Y-coord");
    EXPECT_EQ(blockLine(hyd, 1, 4), "    3    1    2  120  240          type,owner,number,X,Y-coord");
    EXPECT_EQ(blockLine(hyd, 1, 2), "  V1 <");
    EXPECT_EQ(blockLine(hyd, 1, 5), "  V1 <  ");
    EXPECT_EQ(blockLine(hyd, 1, 7).size(), 39u);
    EXPECT_EQ(blockLine(hyd, 2, 1), "    1    1    1  100  100");
    EXPECT_EQ(blockLine(hyd, 2, 2), "  K1 <  ");
    EXPECT_EQ(blockLine(hyd, 2, 3), "Upper");
    EXPECT_EQ(blockLine(hyd, 2, 7), "___ storage on connection between first and second knots____");
    EXPECT_EQ(blockLine(hyd, 2, 7).size(), 60u);
    // Sizes are counted in bytes, so the non-ASCII byte in this head line counts as one.
    EXPECT_EQ(blockLine(hyd, 2, 9), " time   lower     upper     fixed \xA0    usage     1 - in  use");
    EXPECT_EQ(blockLine(hyd, 2, 9).size(), 60u);
    EXPECT_EQ(blockLine(hyd, 2, 10), " step   limit     limit     limit      in model  0 - not use");
    EXPECT_EQ(blockLine(hyd, 2, 10).size(), 60u);
    EXPECT_EQ(blockLine(hyd, 2, 8), std::string(60, '_'));
    EXPECT_EQ(blockLine(hyd, 2, 11), std::string(60, '_'));
    EXPECT_EQ(blockLine(hyd, 2, 48), std::string(60, '_'));
    EXPECT_EQ(blockLine(hyd, 2, 12), " m1        1.000     1.000     1.000  0  0  0");
    EXPECT_EQ(blockLine(hyd, 2, 23), " m12       0.000   250.500     0.000  0  1  0");
    // Step 36 was never set, yet it prints 1.000 values and zero flags, so that is what the
    // table's items hold by default.
    EXPECT_EQ(blockLine(hyd, 2, 47), " m36       1.000     1.000     1.000  0  0  0");
    // One header line and 48 lines per item; nothing follows the last block.
    EXPECT_EQ(linesOf(hyd).size(), 1u + 2 * 48);

    // kSalbound writes the same step lines but its own titles and no note on node lines.
    const std::string sal = limitBaseBytes(kSalbound, counts, items);
    EXPECT_EQ(blockLine(sal, 1, 1), "    3    1    2  120  240");
    EXPECT_EQ(blockLine(sal, 1, 7), "______________SALINITY for lakes_________");
    EXPECT_EQ(blockLine(sal, 1, 7).size(), 41u);
    EXPECT_EQ(blockLine(sal, 2, 7), " WATER SALINITY FLOW on connection between first and second knots____");
    EXPECT_EQ(blockLine(sal, 2, 7).size(), 69u);
    EXPECT_EQ(blockLine(sal, 2, 23), " m12       0.000   250.500     0.000  0  1  0");

    // Before any Open: the header of zeros and nothing else.
    EXPECT_EQ(limitBaseBytes(kHydbound, LimitCounts{}, newItemTable()),
              "    0    0    0    0    0    0    0    0    0    0 last Number of connections\r\n");
}

TEST(LimitBase, ValuesTooWideForTheirFieldStillReadBack) {
    struct Case { StepLimit limit; const char* line; };
    const Case cases[] = {
        {{{99999.0, -9999.0, 0.5}, {1, 0, 1}}, " m1    99999.000 -9999.000     0.500  1  0  1"},
        {{{0.0, 123456.0, 0.0}, {0, 0, 0}}, " m1        0.000 123456.000     0.000  0  0  0"},
        {{{0.0, 0.0, -99999.0}, {0, 0, 0}}, " m1        0.000     0.000 -99999.000  0  0  0"},
        {{{1234567.0, 10000000.0, 0.0}, {0, 0, 0}}, " m1    1234567.000 10000000.000     0.000  0  0  0"},
        {{{123456.0, 0.0, 0.0}, {100, -10, 7}}, " m1   123456.000     0.000     0.000 100 -10  7"},
        // With one place to spare nothing changes.
        {{{-99999.0, 99999.0, -9999.0}, {10, -1, 99}}, " m1   -99999.000 99999.000 -9999.000 10 -1 99"},
    };
    // Each step is written, its line is checked, and it is read back; the values must match, so a
    // field too wide for its column still parses.
    for (const Case& c : cases) {
        LimitCounts counts;
        counts.items = 1;
        ItemTable items(1);
        items[0].step(1) = c.limit;
        // A value that fills its column, such as 123456.000 or a flag of 100, is still written
        // after a blank, so it never runs into the field before it.
        const std::string bytes = limitBaseBytes(kSalbound, counts, items);
        EXPECT_EQ(blockLine(bytes, 1, 12), c.line);
        Opened o = openBytes(kSalbound, bytes);
        EXPECT_EQ(o.reading.status, BaseStatus::Read) << c.line;
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(o.items[0].step(1).value[static_cast<std::size_t>(k)],
                             c.limit.value[static_cast<std::size_t>(k)]);
            EXPECT_EQ(o.items[0].step(1).flag[static_cast<std::size_t>(k)], c.limit.flag[static_cast<std::size_t>(k)]);
        }
    }
    // Node and header numbers that fill their field get their blank too.
    LimitCounts counts;
    // 12345 fills a five-character field and still gets a leading blank, as the header line below
    // shows.
    counts.c[1] = 12345;
    counts.items = 1;
    counts.lakeItems = 1;
    ItemTable items(1);
    items[0].first = {3, 1, 2, 10000, 99999, "V1", "x"};
    const std::string bytes = limitBaseBytes(kSalbound, counts, items);
    EXPECT_EQ(linesOf(bytes)[0], "    0 12345    1    0    0    0    0    0    0    0 last Number of connections");
    EXPECT_EQ(blockLine(bytes, 1, 1), "    3    1    2 10000 99999");
    Opened o = openBytes(kSalbound, bytes);
    EXPECT_EQ(o.counts.C(2), 12345);
    EXPECT_EQ(o.items[0].first.x, 10000);
    EXPECT_EQ(o.items[0].first.y, 99999);

    // Node numbers with a place to spare keep their widths.
    items[0].first = {-999, 1, 2, 9999, -999, "V1", "x"};
    // -999 and 9999 fit with room to spare, so each stays in its five-character field.
    EXPECT_EQ(blockLine(limitBaseBytes(kSalbound, counts, items), 1, 1), " -999    1    2 9999 -999");
}

TEST(LimitBase, TwoLakesAndThreeConnectionsGiveFiveItemsInFileOrder) {
    const std::vector<std::string> data = linesOf(dataFile("hydbound_base"));
    // The fixture's three blocks are cut out by line ranges: 1 to 48 the lake, 49 to 96 the river,
    // 97 to 144 the gate.
    const std::vector<std::string> lake1(data.begin() + 1, data.begin() + 49);
    const std::vector<std::string> river(data.begin() + 49, data.begin() + 97);
    const std::vector<std::string> gate(data.begin() + 97, data.begin() + 145);
    std::vector<std::string> lake2 = lake1;
    lake2[1] = "  V2 <";
    lake2[2] = "V2 <> Small lake";  // a lake keeps its name line whole
    lake2[4] = "  V2 <  ";
    lake2[5] = lake2[2];
    std::vector<std::string> gate2 = gate;
    gate2[4] = "  K1 <  ";
    // The third header count announces two lakes, and the lake blocks come first; items keep file
    // order.
    std::vector<std::string> l{"    1    0    2    1    0    0    0    0    1    3 last Number of connections"};
    for (const std::vector<std::string>* b : std::initializer_list<const std::vector<std::string>*>{
             &lake1, &lake2, &river, &gate, &gate2})
        l.insert(l.end(), b->begin(), b->end());
    const std::string bytes = crlf(l);

    // A lake's name line has no pair removed, so "V2 <> Small lake" is read whole.
    Opened o = openBytes(kHydbound, bytes);
    ASSERT_EQ(o.reading.status, BaseStatus::Read);
    EXPECT_EQ(o.counts.items, 5);
    EXPECT_EQ(o.counts.blocks, 5);
    EXPECT_EQ(o.counts.lakes, 2);
    EXPECT_EQ(o.counts.lakeItems, 2);
    struct Item { const char *code1, *code2, *name1; };
    const Item expected[] = {{"V1", "V1", "Big  lake   north"}, {"V2", "V2", "V2 <> Small lake"},
                             {"K1", "U1", "Upper river"},       {"G1", "V1", "Gate one"},
                             {"G1", "K1", "Gate one"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(o.items[i].first.nodeCode, expected[i].code1) << i + 1;
        EXPECT_EQ(o.items[i].second.nodeCode, expected[i].code2) << i + 1;
        EXPECT_EQ(o.items[i].first.externalName, expected[i].name1) << i + 1;
    }
    // Writing the read counts and items gives back the assembled bytes exactly.
    EXPECT_EQ(limitBaseBytes(kHydbound, o.counts, o.items), bytes);
}

TEST(LimitBase, ReadingEndsAtTheEndOfTheFileWithoutAPhantomBlock) {
    const std::vector<std::string> all = linesOf(dataFile("hydbound_base"));
    const std::vector<std::string> header_lake(all.begin(), all.begin() + 49);
    struct Case { const char* name; std::string bytes; int items; };
    // Trailing blank or whitespace-only lines, a missing final CRLF and an empty file all read
    // without error, and no extra block is made.
    const Case cases[] = {
        {"ends after its lake", crlf(header_lake), 1},
        {"blank lines after its lake", crlf(header_lake) + "\r\n   \r\n\t\r\n", 1},
        {"blank lines after a connection", dataFile("hydbound_base") + "  \r\n\r\n", 3},
        {"no line end at the end", dataFile("hydbound_base").substr(0, dataFile("hydbound_base").size() - 2), 3},
        {"empty file", "", 0},
        {"header only", "    0    0    0    0    0    0    0    0    0    0 x\r\n", 0},
    };
    for (const Case& c : cases) {
        Opened o = openBytes(kHydbound, c.bytes);
        EXPECT_EQ(o.reading.status, BaseStatus::Read) << c.name;
        EXPECT_EQ(o.counts.items, c.items) << c.name;
        EXPECT_EQ(o.counts.blocks, c.items) << c.name;
    }
}

TEST(LimitBase, ABaseThatEndsInsideItsBlocksIsIncorrectNeverBlocksOfZeros) {
    const std::vector<std::string> all = linesOf(dataFile("hydbound_base"));
    auto upTo = [&](std::size_t lines) { return crlf(std::vector<std::string>(all.begin(), all.begin() + lines)); };
    struct Case { const char* name; std::string bytes; int items, blocks; };
    // items counts a block once it is begun, while blocks counts only finished ones: upTo(52)
    // gives 2 and 1.
    const Case cases[] = {
        // Two lakes announced, nothing after the header: no block at all.
        {"header announcing lakes", "    0    0    2    0    0    0    0    0    0    0\r\n", 0, 0},
        // The second lake announced, the file ends after the first.
        {"one lake of two", [&] {
             std::vector<std::string> l(all.begin(), all.begin() + 49);
             l[0] = "    1    0    2    1    0    0    0    0    1    2";
             return crlf(l);
         }(), 1, 1},
        {"inside a lake's step lines", upTo(30), 1, 0},
        {"inside a connection's node lines", upTo(52), 2, 1},
        {"before a connection's last step line", upTo(95), 2, 1},
    };
    // A header that announces more lakes than the file holds is incorrect, even when the lake read
    // is whole.
    for (const Case& c : cases) {
        Opened o = openBytes(kHydbound, c.bytes);
        EXPECT_EQ(o.reading.status, BaseStatus::IncorrectFormat) << c.name;
        EXPECT_EQ(o.counts.items, c.items) << c.name;
        EXPECT_EQ(o.counts.blocks, c.blocks) << c.name;
    }
    // Without its footer the last block is whole.
    Opened o = openBytes(kHydbound, upTo(144));
    EXPECT_EQ(o.reading.status, BaseStatus::Read);
    EXPECT_EQ(o.counts.blocks, 3);
}

TEST(LimitBase, FirstErrorEndsTheReadingAndKeepsWhatWasRead) {
    std::vector<std::string> l = linesOf(dataFile("hydbound_base"));
    // Step 5 of the first connection: its upper limit is no number.
    ASSERT_EQ(l[64], " m5        0.000    40.000    35.125  0  1  1");
    l[64] = " m5        0.000    4O.000    35.125  0  1  1";
    TempDir d;
    d.write("LIMITALL", crlf(l));
    LimitCounts counts;
    // The counts and items are seeded beforehand to show which ones the failed read overwrites and
    // which it leaves alone.
    counts.c[0] = 77;
    ItemTable items = newItemTable();
    items[1].midx = -1;
    items[1].step(6).value = {7.0, 7.0, 7.0};
    items[2].first.nodeCode = "old";
    BaseReading r = readLimitBase(kHydbound, d / "LIMITALL", counts, items);
    EXPECT_EQ(r.status, BaseStatus::IncorrectFormat);
    EXPECT_EQ(r.errorLine, 65u);
    // baseMessage takes only the profile and the status, so the file name in the text comes from
    // the profile, not from the path read.
    EXPECT_EQ(baseMessage(kHydbound, r.status),
              "File: LIMITALL has incorrect format! Rerun INSIDE DATABASE CREATOR module.");
    EXPECT_EQ(baseMessage(kSalbound, r.status),
              "limitals has incorrect format! Restart inside DATABASE CREATOR   module.");
    EXPECT_EQ(counts.C(1), 1);
    EXPECT_EQ(counts.items, 2);      // the block in error counts as an item ...
    EXPECT_EQ(counts.lakeItems, 1);
    EXPECT_EQ(counts.blocks, 1);     // ... but not as a block
    EXPECT_EQ(counts.lakes, 1);
    EXPECT_EQ(items[1].second.nodeCode, "U1");
    EXPECT_DOUBLE_EQ(items[1].step(4).value[Lower], 1.0);
    // The line in error keeps what it read.
    EXPECT_DOUBLE_EQ(items[1].step(5).value[Upper], 0.0);
    // The bad field reads as 0.0 and the fields after it are still taken from the same line.
    EXPECT_DOUBLE_EQ(items[1].step(5).value[Fixed], 35.125);
    EXPECT_EQ(items[1].step(5).flag[Fixed], 1);
    EXPECT_DOUBLE_EQ(items[1].step(6).value[Lower], 7.0);  // not reached
    // The midpoint of the block in error is not set, and the third item is never touched.
    EXPECT_EQ(items[1].midx, -1);
    EXPECT_EQ(items[2].first.nodeCode, "old");

    // In the header and in a lake's node line.
    struct Case { std::string bytes; std::size_t line; int items, blocks; };
    const Case cases[] = {
        {"    1    0    1    1    0    0    0    0    1    x\r\n", 1, 0, 0},
        {"    1    0    1    1    0    0    0    0    1    2\r\n    3    1    3  12O  240\r\n", 2, 1, 0},
    };
    for (const Case& c : cases) {
        Opened o = openBytes(kHydbound, c.bytes);
        EXPECT_EQ(o.reading.status, BaseStatus::IncorrectFormat);
        EXPECT_EQ(o.reading.errorLine, c.line);
        EXPECT_EQ(o.counts.items, c.items);
        EXPECT_EQ(o.counts.blocks, c.blocks);
    }
}

TEST(LimitBase, MissingBaseReadsNothingAndKeepsTheCounts) {
    TempDir d;
    LimitCounts counts;
    counts.c = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    counts.items = counts.blocks = counts.lakes = counts.lakeItems = 5;
    ItemTable items = newItemTable();
    // With no file, the header counts stay as they were while items, blocks and lakes are reset to
    // zero.
    BaseReading r = readLimitBase(kSalbound, d / "LIMITALS", counts, items);
    EXPECT_EQ(r.status, BaseStatus::NotFound);
    EXPECT_EQ(baseMessage(kSalbound, r.status), "limitals not found! Restart inside DATABASE CREATOR   module.");
    EXPECT_EQ(baseMessage(kHydbound, r.status), "File: LIMITALL not found! Rerun INSIDE DATABASE CREATOR module.");
    EXPECT_EQ(counts.c[9], 10);
    EXPECT_EQ(counts.items, 0);
    EXPECT_EQ(counts.blocks, 0);
    EXPECT_EQ(counts.lakes, 0);
    // The table keeps its default content and its full size of kItemSlots.
    EXPECT_EQ(items[0].first.nodeCode, "unk");
    EXPECT_EQ(items[0].first.externalName, "unknown");
    EXPECT_EQ(items.size(), static_cast<std::size_t>(kItemSlots));
}

TEST(LimitBase, MoreBlocksThanTheTableHoldsIsIncorrect) {
    const std::string base = dataFile("hydbound_base");  // three blocks
    TempDir d;
    d.write("LIMITALL", base);
    // The table's size is its capacity: with room for two, the third block makes the read
    // incorrect and is not counted.
    for (std::size_t capacity : {3u, 2u}) {
        LimitCounts counts;
        ItemTable items(capacity);
        BaseReading r = readLimitBase(kHydbound, d / "LIMITALL", counts, items);
        // In both runs items and blocks end equal to the capacity.
        EXPECT_EQ(r.status, capacity == 3 ? BaseStatus::Read : BaseStatus::IncorrectFormat);
        EXPECT_EQ(counts.items, static_cast<int>(capacity));
        EXPECT_EQ(counts.blocks, static_cast<int>(capacity));
    }
    // So are more lakes than it holds.
    LimitCounts counts;
    ItemTable items(1);
    TempDir e;
    std::vector<std::string> l = linesOf(base);
    // The third count announces three lakes, more than the one-slot table holds, which also fails.
    l[0] = "    1    0    3    1    0    0    0    0    1    2";
    e.write("b", crlf(l));
    EXPECT_EQ(readLimitBase(kHydbound, e / "b", counts, items).status, BaseStatus::IncorrectFormat);
    EXPECT_EQ(counts.items, 1);
    EXPECT_EQ(counts.blocks, 1);
}

TEST(LimitBase, SaveSplitsByTheLakeBlocksReadAndItsHeaderCountsThem) {
    // The listing read after the base may count other lakes; the saved base
    // keeps its blocks' kinds, and its header the lake blocks written, so it
    // reads back as it was saved.
    const std::string base = dataFile("hydbound_base");
    for (int listingLakes : {0, 2, 5}) {
        Opened o = openBytes(kHydbound, base);
        // C(3) is changed after the read and C(1) is set to 7, to show which header fields the
        // writer takes from the counts.
        o.counts.C(3) = listingLakes;
        o.counts.C(1) = 7;  // the other counts are the listing's
        std::vector<std::string> expected = linesOf(base);
        // The saved header shows 7 from C(1), but its third field is 1, the number of lake blocks
        // written, whatever C(3) holds.
        expected[0] = "    7    0    1    1    0    0    0    0    1    2 last Number of connections";
        const std::string saved = limitBaseBytes(kHydbound, o.counts, o.items);
        EXPECT_EQ(saved, crlf(expected)) << listingLakes;
        Opened again = openBytes(kHydbound, saved);
        // Read back, the saved base again gives one lake and three blocks for every value of C(3).
        EXPECT_EQ(again.counts.lakes, 1);
        EXPECT_EQ(again.counts.blocks, 3);
    }
}
