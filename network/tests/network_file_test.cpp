// The network file and owner.lst, checked against bytes written out by hand.
#include "network/core/network_file.h"
#include "network/core/owner_list.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

using namespace nuva::network;
using nuva::test::crlf;
using nuva::test::TempDir;

namespace {

// Builds a run of n copies of c; the expected lines use it for underscore padding and blank runs,
// so counts in the expectations read directly as field widths.
std::string s(std::size_t n, char c) { return std::string(n, c); }
// The single byte used as the column bar in the header; the header test below counts it on each
// line and checks where it stands.
const std::string B3 = "\xB3";

// The table: (x1, y1, x2, y2, type1, type2, owner1, owner2, name1, name2).
struct Conn {
    // Brace lists in the test tables fill these in declaration order, so each entry reads as x1,
    // y1, x2, y2, type1, type2, owner1, owner2, then the two names.
    int x1, y1, x2, y2, t1, t2, o1, o2;
    std::string n1, n2;
};

// The editor's table at program start.
ConnectionTable tableOf(Editor editor) {
    // The two tables differ in size and default names: the creator has 2000 slots and the
    // corrector 200, as the midpoint test below checks.
    return editor == Editor::Creator ? ConnectionTable::creator() : ConnectionTable::corrector();
}

// Loads conns into slots 1, 2, … in order and sets the count to the number loaded. Slots past that
// count keep whatever they held, and a list longer than the table makes table[] throw
// out_of_range.
void fill(ConnectionTable& table, const std::vector<Conn>& conns) {
    int slot = 0;
    for (const Conn& c : conns) {
        // Pre-increment makes the first connection land in slot 1; slots are 1-based, and table[0]
        // throws.
        Connection& k = table[++slot];
        k.start = {c.x1, c.y1, c.t1, c.o1, c.n1};
        k.finish = {c.x2, c.y2, c.t2, c.o2, c.n2};
        // Runs after both ends are set, because midx and midy are derived from the new
        // coordinates, not kept from the slot's earlier contents.
        k.updateMidpoint();
    }
    // Without this the table's count would stay at whatever it was, and writers and readers would
    // walk the wrong number of slots.
    table.setCount(slot);
}

std::vector<std::string> expectedHeader(bool creator, const OwnerNames& o) {
    return {
        s(39, '_') + "  ",
        "types:  simple 1 " + B3 + "  owners: 1 " + o[0],
        "        supply 2 " + B3 + "          2 " + o[1],
        "        lakes  3 " + B3 + "          3 " + o[2],
        "        intake 4 " + B3 + "          4 " + o[3],
        "        mouth  5 " + B3 + "          5 " + o[4],
        "        contrl 6 " + B3 + s(22, ' '),
        "        losses 7 " + B3 + s(22, ' '),
        "        T_LAG. 8 " + B3 + s(22, ' '),
        creator ? "________Gates. 9 (can appear in out.out)" : s(39, '_') + " ",
        s(56, '_') + " ",
        "             connections          types      owners      ",
        s(56, '_') + " ",
        "   N     x     y     x     y     1     2     1     2       name1 (second   in this way >) " + B3 +
            "   name2",
        s(56, '_') + " ",
    };
}

// Five names, matching what creatorOwnerNames returns when owner.lst is missing, as the owner list
// test at the end shows.
OwnerNames someOwners() { return {"Uzbekistan", "Kirgizstan", "Tadgikistan", "Kazahstan", "Turkmenistan"}; }

// Splits written bytes at each CR LF. An empty input gives no lines. Trailing bytes without a CR
// LF fail the expectation and are dropped, so a missing terminator shows up both as a failure and
// as a short line count.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find("\r\n", at);
        // Every writer in these tests must end each line, the last included, with CR LF.
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

}  // namespace

// The header is written for both editors, and each line is checked three ways: its length, its
// exact bytes, and the place of the bar.
TEST(NetworkHeader, LinesAndLengthsOfBothEditors) {
    for (bool creator : {true, false}) {
        OwnerNames owners = someOwners();
        std::vector<std::string> want = expectedHeader(creator, owners);
        // Lengths counted from the layout: owner lines are 30 plus the name.
        std::vector<std::size_t> lengths = {41, 40, 40, 41, 39, 42, 40, 40, 40, 40, 57, 57, 57, 99, 57};
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(want[k].size(), lengths[k]) << "line " << k + 1;
        std::string got = headerText(creator ? Editor::Creator : Editor::Corrector, owners);
        EXPECT_EQ(got, crlf(want));
        // The bar is the single byte B3 on lines 2 to 9 and 14.
        std::vector<std::string> lines = linesOf(got);
        // The header is exactly 15 lines; readers skip that many lines before the first record.
        ASSERT_EQ(lines.size(), 15u);
        for (std::size_t k = 0; k < 15; ++k) {
            std::size_t bars = std::count(lines[k].begin(), lines[k].end(), '\xB3');
            bool withBar = (k >= 1 && k <= 8) || k == 13;
            EXPECT_EQ(bars, withBar ? 1u : 0u) << "line " << k + 1;
        }
        EXPECT_EQ(lines[1].find('\xB3'), 17u);
        EXPECT_EQ(lines[13].find('\xB3'), 90u);
    }
}

// Layout of a creator record: a 4-wide N field, eight 6-wide integer fields (52 characters in
// all), " => ", a 45-character name field, " <> ", another 45-character field, then " <=".
TEST(NetworkRecord, CreatorRecordIs153CharactersAnd152WithAnEmptyName) {
    Connection c;
    c.start = {100, 200, 2, 1, "Toktogul"};
    c.finish = {400, 250, 5, 3, "Aral"};
    // Traced: 52 + 4 + (8 + 37) + 4 + (4 + 41) + 3 = 153.
    std::string want = "   1   100   200   400   250     2     5     1     3 => Toktogul" + s(37, '_') + " <> Aral" +
                       s(41, '_') + " <=";
    EXPECT_EQ(want.size(), 153u);
    EXPECT_EQ(recordLine(Editor::Creator, 1, c), want);

    c.finish.name = "";
    // An empty finish name is written as 44 underscores, one short of the padded width, so the
    // line is 152 characters.
    std::string empty = "   1   100   200   400   250     2     5     1     3 => Toktogul" + s(37, '_') + " <> " +
                        s(44, '_') + " <=";
    EXPECT_EQ(empty.size(), 152u);
    EXPECT_EQ(recordLine(Editor::Creator, 1, c), empty);

    // Wide values push the rest of the line to the right, each with one blank before it.
    c.start.x = 1234567;
    c.finish.name = "Aral";
    // The N field of 12345 overflows its 4-wide field and gets one leading blank, giving " 12345".
    // x1 likewise becomes " 1234567", and y1 keeps its normal "   200".
    EXPECT_EQ(recordLine(Editor::Creator, 12345, c).substr(0, 20), " 12345 1234567   200");
}

TEST(NetworkRecord, NameFieldsOfBothEditors) {
    // Creator: pads to 45 with underscores, but an empty name gives 44, and anything longer is cut
    // to 45. Corrector: pads to 44, leaves exactly 45 as is, and cuts anything longer to 45.
    const std::string n44 = s(44, 'a'), n45 = s(45, 'b'), n46 = s(46, 'c');
    struct Case {
        std::string name, creator, corrector;
    } cases[] = {
        {"", s(44, '_'), s(44, '_')},
        {"Naryn", "Naryn" + s(40, '_'), "Naryn" + s(39, '_')},
        {n44, n44 + "_", n44},
        {n45, n45, n45},
        {n46, s(45, 'c'), s(45, 'c')},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(nameField(Editor::Creator, k.name), k.creator) << k.name;
        EXPECT_EQ(nameField(Editor::Corrector, k.name), k.corrector) << k.name;
    }
    Connection c;
    c.start = {1, 2, 3, 4, n45};
    c.finish = {5, 6, 7, 8, "x"};
    // The corrector writes "=>" and "<>" with no blank after them. "x" is padded to 44, and the
    // 45-character start name is kept whole.
    EXPECT_EQ(recordLine(Editor::Corrector, 7, c),
              "   7     1     2     5     6     3     7     4     8 =>" + n45 + " <>x" + s(43, '_') + " <=");
}

// Both editors' whole files are checked against hand-built bytes, using the same three
// connections.
TEST(NetworkWriter, WholeFilesOfBothEditors) {
    // Slot 2 repeats slot 1 and is left out; N still runs 1, 2.
    std::vector<Conn> conns = {
        {100, 100, 300, 100, 2, 1, 1, 1, "spring", "junction"},
        {100, 100, 300, 100, 2, 1, 1, 1, "again", "again"},
        {300, 100, 300, 400, 1, 5, 1, 2, "junction", ""},
    };
    // An empty owner name leaves its header line ending at the "3 " with nothing after it.
    OwnerNames owners = {"A", "Bb", "", "Dddd", "E"};
    std::string rec1 = "   1   100   100   300   100     2     1     1     1";
    std::string rec2 = "   2   300   100   300   400     1     5     1     2";

    ConnectionTable creator = ConnectionTable::creator();
    fill(creator, conns);
    std::vector<std::string> want = expectedHeader(true, owners);
    // "spring" is 6 + 39 and "junction" 8 + 37, each a full 45-character creator field.
    want.push_back(rec1 + " => spring" + s(39, '_') + " <> junction" + s(37, '_') + " <=");
    // The empty finish name on the second record gives 44 underscores, as for any empty creator
    // name.
    want.push_back(rec2 + " => junction" + s(37, '_') + " <> " + s(44, '_') + " <=");
    TempDir dir;
    // writeNetworkFile returns a value that is false on success; the failure tests below expect
    // true.
    ASSERT_FALSE(writeNetworkFile(dir / "klav.out", creator, Editor::Creator, owners));
    EXPECT_EQ(dir.read("klav.out"), crlf(want));

    ConnectionTable corrector = ConnectionTable::corrector();
    fill(corrector, conns);
    want = expectedHeader(false, owners);
    // Corrector fields are one shorter: "spring" is 6 + 38 = 44.
    want.push_back(rec1 + " =>spring" + s(38, '_') + " <>junction" + s(36, '_') + " <=");
    want.push_back(rec2 + " =>junction" + s(36, '_') + " <>" + s(44, '_') + " <=");
    ASSERT_FALSE(writeNetworkFile(dir / "corr.out", corrector, Editor::Corrector, owners));
    EXPECT_EQ(dir.read("corr.out"), crlf(want));
}

// Each case lists the x1 of the records that survive the save filter, in output order, for each
// editor.
TEST(NetworkWriter, SaveFilterCases) {
    struct Case {
        const char* what;
        std::vector<Conn> conns;
        std::vector<int> creatorWrites, correctorWrites;  // the x1 of the records written
    } cases[] = {
        {"31 across, 6 down is short for the creator", {{10, 10, 41, 16, 1, 1, 1, 1, "", ""}}, {}, {10}},
        {"30 across, 10 down is long enough", {{10, 10, 40, 20, 1, 1, 1, 1, "", ""}}, {10}, {10}},
        {"zero length", {{50, 50, 50, 50, 1, 1, 1, 1, "", ""}}, {}, {}},
        {"later duplicate", {{10, 0, 200, 0, 1, 1, 1, 1, "", ""}, {10, 0, 200, 0, 1, 1, 1, 1, "", ""}}, {10}, {10}},
        {"later reverse", {{10, 0, 200, 0, 1, 1, 1, 1, "", ""}, {200, 0, 10, 0, 1, 1, 1, 1, "", ""}}, {10}, {10}},
        {"reverse drawn first stays",
         {{200, 0, 10, 0, 1, 1, 1, 1, "", ""}, {10, 0, 200, 0, 1, 1, 1, 1, "", ""}},
         {200},
         {200}},
        {"gaps keep N running",
         {{10, 0, 200, 0, 1, 1, 1, 1, "", ""},
          {5, 5, 5, 5, 1, 1, 1, 1, "", ""},
          {10, 0, 200, 0, 1, 1, 1, 1, "", ""},
          {300, 0, 300, 300, 1, 1, 1, 1, "", ""}},
         {10, 300},
         {10, 300}},
    };
    // Every case runs through both editors, each on a freshly built table.
    for (const Case& k : cases) {
        for (Editor editor : {Editor::Creator, Editor::Corrector}) {
            ConnectionTable table = tableOf(editor);
            fill(table, k.conns);
            // networkFileText applies the save filter to the table it is given, as the mark count
            // after it shows.
            std::string text = networkFileText(table, editor, someOwners());
            std::vector<std::string> lines = linesOf(text);
            const std::vector<int>& want = editor == Editor::Creator ? k.creatorWrites : k.correctorWrites;
            ASSERT_EQ(lines.size(), 15 + want.size()) << k.what;
            for (std::size_t r = 0; r < want.size(); ++r) {
                const std::string& line = lines[15 + r];
                // Columns 0 to 3 are the N field and columns 4 to 9 the x1 field. N counts the
                // written records from 1, with no gaps for dropped slots.
                EXPECT_EQ(std::stoi(line.substr(0, 4)), static_cast<int>(r) + 1) << k.what;
                EXPECT_EQ(std::stoi(line.substr(4, 6)), want[r]) << k.what;
            }
            // The marks stay and the count is unchanged; a second save is the same.
            EXPECT_EQ(table.count(), static_cast<int>(k.conns.size()));
            // Dropped slots are marked by a negative start x instead of being removed, so the
            // count stays and each marked slot matches one dropped connection.
            int marked = 0;
            // The marks stay in place across calls, so a second save over the marked table gives
            // the same bytes.
            for (int slot = 1; slot <= table.count(); ++slot) marked += table[slot].start.x < 0;
            EXPECT_EQ(marked, static_cast<int>(k.conns.size() - want.size())) << k.what;
            EXPECT_EQ(networkFileText(table, editor, someOwners()), text) << k.what;
        }
    }
    // The creator marks a short connection at both ends.
    ConnectionTable table = ConnectionTable::creator();
    // 31 across and 6 down falls below the creator's length rule, while the corrector keeps it, as
    // in the first filter case.
    fill(table, {{10, 10, 41, 16, 1, 1, 1, 1, "", ""}});
    // The resulting start becomes (-10, -10) and the finish becomes (-20, -20), as the four checks
    // below spell out.
    applySaveFilter(table, Editor::Creator);
    EXPECT_EQ(table[1].start.x, -10);
    EXPECT_EQ(table[1].start.y, -10);
    EXPECT_EQ(table[1].finish.x, -20);
    EXPECT_EQ(table[1].finish.y, -20);
}

// Marks must come only after the file is written; otherwise a failed save would lose connections
// from the table.
TEST(NetworkWriter, FailedWriteLeavesOldFileAndTable) {
    TempDir dir;
    ConnectionTable table = ConnectionTable::creator();
    fill(table, {{10, 10, 41, 16, 1, 1, 1, 1, "", ""}});
    // The parent folder does not exist, so the write fails, returns true, and leaves start x at
    // 10.
    EXPECT_TRUE(writeNetworkFile(dir / "missing/klav.out", table, Editor::Creator, someOwners()));
    EXPECT_EQ(table[1].start.x, 10) << "the filter's marks come only with a written file";
}

TEST(NetworkWriter, AFolderThatTakesNoFileLeavesTheOldFileAndTable) {
    // Permission bits do not stop root, so this case cannot fail the write when running as root.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a folder without write permission";
    TempDir dir;
    dir.write("sub/klav.out", "old");
    ConnectionTable table = ConnectionTable::creator();
    fill(table, {{10, 10, 41, 16, 1, 1, 1, 1, "", ""}});
    // With read and execute only, no file can be made inside the folder, so the earlier "old"
    // contents must survive the failed write.
    std::filesystem::permissions(dir / "sub", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_TRUE(writeNetworkFile(dir / "sub/klav.out", table, Editor::Creator, someOwners()));
    EXPECT_EQ(dir.read("sub/klav.out"), "old");
    EXPECT_EQ(table[1].start.x, 10) << "the filter's marks come only with a written file";
}

// Worked numbers: 1.5 rounds to 2, 2.5 to 2, 3.5 to 4, -0.5 to 0, and -1.5 to -2; 15 is exact.
TEST(NetworkTable, MidpointsRoundHalvesToEven) {
    struct Case {
        int a, b, mid;
    } cases[] = {{1, 2, 2}, {2, 3, 2}, {3, 4, 4}, {0, 5, 2}, {0, 7, 4}, {-1, 0, 0}, {-3, 0, -2}, {10, 20, 15}};
    for (const Case& k : cases) EXPECT_EQ(midpointOf(k.a, k.b), k.mid) << k.a << " " << k.b;
    ConnectionTable table = ConnectionTable::creator();
    // The creator has 2000 slots but a limit of 1999. Slot 2000 is never filled by reading, as the
    // 1999 test below shows.
    EXPECT_EQ(table.slotCount(), 2000);
    EXPECT_EQ(table.limit(), 1999);
    // The creator's default name has four leading blanks, while the corrector's default is plain
    // "unknown".
    EXPECT_EQ(table[2000].start.name, "    unknown");
    EXPECT_EQ(table[1].finish.owner, 1);
    // Slots are numbered from 1 to slotCount; both ends outside that range throw.
    EXPECT_THROW(table[2001], std::out_of_range);
    EXPECT_THROW(table[0], std::out_of_range);
    ConnectionTable corrector = ConnectionTable::corrector();
    EXPECT_EQ(corrector.slotCount(), 200);
    EXPECT_EQ(corrector[200].finish.name, "unknown");
}

namespace {

// The creator's header with the default owners. The reader skips the header by count, so the
// corrector tests use it too.
std::string header() { return crlf(expectedHeader(true, someOwners())); }

}  // namespace

// Each case gives the expected integer part by hand. A number filling its field exactly gets a
// blank when a number stands before it: 123456 after N becomes " 123456".
TEST(NetworkWriter, NumbersWiderThanTheirFieldKeepOneBlankInBothWriters) {
    // Records of a file from outside whose numbers need more than their
    // fields: the nine integers as each writer must write them, by hand. A
    // number filling its field exactly gets the blank too when a number
    // stands before it; numbers with room to spare keep today's bytes.
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // In the first case 1999 fits both its 4-wide and 6-wide fields, while 2147483647 and
    // -2147483648 overflow and each gets a single leading blank.
    struct Case {
        const char* what;
        int n;
        Conn conn;
        std::string integers;
    } cases[] = {
        {"wider than the field", 1999, {1999, most, least, 5, 1, 2, 1, 2, "a", "b"},
         "1999  1999 2147483647 -2147483648     5     1     2     1     2"},
        {"filling the field after a number", 1, {123456, -99999, 100, 100000, 3, 4, 5, 1, "a", "b"},
         "   1 123456 -99999   100 100000     3     4     5     1"},
        {"wide types and owners", 7, {10, 20, 300, 400, 12345678, 1, 1, -1234567, "a", "b"},
         "   7    10    20   300   400 12345678     1     1 -1234567"},
        {"room to spare", 200, {99999, -9999, 0, 1, 8, 8, 5, 5, "a", "b"},
         " 200 99999 -9999     0     1     8     8     5     5"},
    };
    // Each case is checked for both editors: the formatted line, the saved file, and reading the
    // line back.
    for (const Case& k : cases) {
        for (Editor editor : {Editor::Creator, Editor::Corrector}) {
            const bool creator = editor == Editor::Creator;
            // "a" pads to 45 for the creator (1 + 44) and to 44 for the corrector (1 + 43).
            const std::string names = creator ? " => a" + s(44, '_') + " <> b" + s(44, '_') + " <="
                                              : " =>a" + s(43, '_') + " <>b" + s(43, '_') + " <=";
            ConnectionTable table = creator ? ConnectionTable::creator() : ConnectionTable::corrector();
            fill(table, {k.conn});
            // k.n is written as N here; the save below numbers the record 1 instead.
            const std::string line = recordLine(editor, k.n, table[1]);
            EXPECT_EQ(line, k.integers + names) << k.what;

            // The save writes it (the creator's length rule included) ...
            std::string saved = networkFileText(table, editor, someOwners());
            // 15 header lines plus one record, so the creator's length rule keeps every one of
            // these connections.
            ASSERT_EQ(linesOf(saved).size(), 16u) << k.what;
            EXPECT_EQ(linesOf(saved)[15], recordLine(editor, 1, table[1])) << k.what;

            // ... and every reader gets the nine integers back.
            const std::string file = header() + line + "\r\n";
            ConnectionTable back = creator ? ConnectionTable::creator() : ConnectionTable::corrector();
            ASSERT_EQ(readNetworkText(file, "klav.out", back, editor).records, 1) << k.what;
            const Connection& c = back[1];
            EXPECT_EQ(std::vector<int>({c.start.x, c.start.y, c.finish.x, c.finish.y, c.start.type, c.finish.type,
                                        c.start.owner, c.finish.owner}),
                      std::vector<int>({k.conn.x1, k.conn.y1, k.conn.x2, k.conn.y2, k.conn.t1, k.conn.t2, k.conn.o1,
                                        k.conn.o2}))
                << k.what;
            // The free-format reader keeps each record's N, so the check includes k.n along with
            // the eight coordinates, types and owners.
            FreeFormatRead free = readNetworkFreeFormat(file, 500);
            EXPECT_EQ(free.failedRecord, 0) << k.what;
            ASSERT_EQ(free.records.size(), 1u) << k.what;
            const ConnectionRecord& r = free.records[0];
            EXPECT_EQ(std::vector<int>({r.n, r.x1, r.y1, r.x2, r.y2, r.type1, r.type2, r.owner1, r.owner2}),
                      std::vector<int>({k.n, k.conn.x1, k.conn.y1, k.conn.x2, k.conn.y2, k.conn.t1, k.conn.t2,
                                        k.conn.o1, k.conn.o2}))
                << k.what;
        }
    }
}

// Traced for n = 5: the first save writes "NNNNN" plus 40 underscores. Reading returns " NNNNN"
// plus 40 (46 characters). The second save cuts that to 45: " NNNNN" plus 39.
TEST(NetworkReader, NameRoundTripsThroughBothEditors) {
    for (int n : {1, 5, 20, 44}) {
        const std::string name = s(static_cast<std::size_t>(n), 'N');
        ConnectionTable creator = ConnectionTable::creator();
        fill(creator, {{100, 100, 400, 100, 1, 5, 1, 1, name, name}});
        std::string first = networkFileText(creator, Editor::Creator, someOwners());
        // Column 56 follows the 52 integer characters and " => ".
        EXPECT_EQ(linesOf(first)[15].substr(56, 45), name + s(45 - n, '_'));

        // Opened again: one blank and the 45-character field.
        ConnectionTable again = ConnectionTable::creator();
        ASSERT_EQ(readNetworkText(first, "klav.out", again, Editor::Creator).records, 1);
        EXPECT_EQ(again[1].start.name, " " + name + s(45 - n, '_'));
        EXPECT_EQ(again[1].finish.name, " " + name + s(45 - n, '_'));

        // The next save writes one blank, the name and 44 - n underscores; from then on it stays.
        std::string second = networkFileText(again, Editor::Creator, someOwners());
        // From the second save on, read and write give the same 45-character field, so a third
        // round trip reproduces the bytes.
        std::string field = " " + name + s(44 - n, '_');
        EXPECT_EQ(linesOf(second)[15].substr(56, 45), field);
        ConnectionTable third = ConnectionTable::creator();
        readNetworkText(second, "klav.out", third, Editor::Creator);
        EXPECT_EQ(networkFileText(third, Editor::Creator, someOwners()), second);

        // The corrector reads the creator's steady field as the creator does
        // and writes its first 45 characters: the same field, one blank shorter
        // before the name's separator.
        ConnectionTable corrector = ConnectionTable::corrector();
        readNetworkText(second, "klav.out", corrector, Editor::Corrector);
        // The corrector reads the creator's field unchanged: 45 characters beginning with the
        // blank.
        EXPECT_EQ(corrector[1].start.name, field);
        EXPECT_EQ(corrector[1].finish.name, field);
        std::string corrected = networkFileText(corrector, Editor::Corrector, someOwners());
        // The corrector writes its 45-character names whole; with "=>" carrying no trailing blank,
        // the name's own blank keeps the column.
        EXPECT_EQ(linesOf(corrected)[15].substr(52), " =>" + field + " <>" + field + " <=");
        ConnectionTable back = ConnectionTable::creator();
        readNetworkText(corrected, "klav.out", back, Editor::Creator);
        EXPECT_EQ(back[1].start.name, field);
        // Reading the corrector's file back with the creator and saving it gives the creator's
        // steady bytes.
        EXPECT_EQ(networkFileText(back, Editor::Creator, someOwners()), second);
    }
}

// Two corrector passes between creator saves must not shorten or shift a name of 0 to 44
// characters.
TEST(NetworkReader, NamesKeepTheirTextThroughAnyNumberOfCorrectorPasses) {
    // Creator, corrector, corrector, creator: every name of 0 to 44
    // characters comes back whole, as one blank, the name and underscores.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs";
    for (std::size_t n = 0; n <= 44; ++n) {
        const std::string name = letters.substr(0, n);
        ConnectionTable creator = ConnectionTable::creator();
        fill(creator, {{100, 100, 400, 100, 1, 5, 1, 1, name, "B" + name}});
        std::string text = networkFileText(creator, Editor::Creator, someOwners());
        for (int pass = 1; pass <= 2; ++pass) {
            ConnectionTable corrector = ConnectionTable::corrector();
            readNetworkText(text, "klav.out", corrector, Editor::Corrector);
            text = networkFileText(corrector, Editor::Corrector, someOwners());
            // Column 55 follows 52 integer characters and the corrector's " =>".
            EXPECT_EQ(linesOf(text)[15].substr(55, 45), " " + name + s(44 - n, '_')) << n << " pass " << pass;
        }
        ConnectionTable back = ConnectionTable::creator();
        readNetworkText(text, "klav.out", back, Editor::Creator);
        EXPECT_EQ(back[1].start.name, " " + name + s(44 - n, '_')) << n;
        // At n = 44, "B" plus the name is 45 characters and loses its last one, so only shorter
        // names are checked for the finish.
        if (n < 44) {
            EXPECT_EQ(back[1].finish.name, " B" + name + s(43 - n, '_')) << n;
        }
    }
    // A name that fills its field loses the one character that the blank
    // before it leaves no room for (as in the creator's own second save), and
    // no more however often it is corrected.
    ASSERT_EQ(letters.size(), 45u);
    // letters is 45 characters and fills the creator's field exactly, leaving no room for the
    // blank that reading adds.
    ConnectionTable creator = ConnectionTable::creator();
    fill(creator, {{100, 100, 400, 100, 1, 5, 1, 1, letters, "B"}});
    std::string text = networkFileText(creator, Editor::Creator, someOwners());
    for (int pass = 1; pass <= 3; ++pass) {
        ConnectionTable corrector = ConnectionTable::corrector();
        readNetworkText(text, "klav.out", corrector, Editor::Corrector);
        text = networkFileText(corrector, Editor::Corrector, someOwners());
        ConnectionTable back = ConnectionTable::creator();
        readNetworkText(text, "klav.out", back, Editor::Creator);
        // Only the 45th letter is lost, and each further correct-and-save pass keeps the same 44.
        EXPECT_EQ(back[1].start.name, " " + letters.substr(0, 44)) << "pass " << pass;
        text = networkFileText(back, Editor::Creator, someOwners());
    }
}

// Each case gives the split expected from the text after the integers; an unset result means
// splitNames returned no value.
TEST(NetworkReader, SplitRules) {
    struct Case {
        const char* text;
        bool set;
        std::string start, finish;
    } cases[] = {
        // Without "<=" the text runs to its end.
        {" => Syr <> Aral <", true, " Syr" + s(39, '_'), " Aral" + s(38, '_')},
        {" =>   Syr <> Aral <=", true, " Syr" + s(39, '_'), " Aral" + s(38, '_')},
        // A name not after a blank is dropped.
        {" =>Syr <>Aral <=", true, "", ""},
        {" => Syr Aral <=", false, "", ""},
        {" Syr <> Aral <=", true, "", " Aral" + s(38, '_')},
        {" => Syr <> <=", true, " Syr" + s(39, '_'), " <"},
        {" => a <= b <>", false, "", ""},
        {"", false, "", ""},
    };
    // The cases cover several situations: extra blanks after "=>" are dropped, text with no "<>"
    // or with "<=" before "<>" gives no split, and a missing "=>" still yields the finish name.
    for (const Case& k : cases) {
        auto names = splitNames(k.text);
        ASSERT_EQ(names.has_value(), k.set) << k.text;
        // No names to compare when the split gives no value.
        if (!k.set) continue;
        EXPECT_EQ(names->start, k.start) << k.text;
        EXPECT_EQ(names->finish, k.finish) << k.text;
    }
}

TEST(NetworkReader, RecordsBlankLinesAndBadRecords) {
    ConnectionTable table = ConnectionTable::creator();
    // Only the header: an empty table.
    table.setCount(5);
    // The header alone resets the count from 5 to 0, so a read never keeps counts from earlier
    // contents.
    ReadResult r = readNetworkText(header(), "klav.out", table, Editor::Creator);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(table.count(), 0);
    // Empty lines at the end make no record of zeros; a blank line inside is passed over.
    std::string text = header() + crlf({"   1    10    20    31    40     2     5     1     3 => a <> b <=", "",
                                        "   2    31    40   100   100     5     6     2     4", "", "   "});
    // The trailing "" and "   " lines add no records, and the blank line between the two records
    // is skipped.
    r = readNetworkText(text, "klav.out", table, Editor::Creator);
    EXPECT_EQ(r.records, 2);
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table[1].start.x, 10);
    EXPECT_EQ(table[1].finish.y, 40);
    EXPECT_EQ(table[1].start.type, 2);
    EXPECT_EQ(table[1].finish.type, 5);
    EXPECT_EQ(table[1].start.owner, 1);
    EXPECT_EQ(table[1].finish.owner, 3);
    // The midpoints are (10 + 31) / 2 = 20.5, which goes to 20, and (20 + 40) / 2 = 30.
    EXPECT_EQ(table[1].midx, 20);  // 20.5 to even
    EXPECT_EQ(table[1].midy, 30);
    // " a" is padded to 43 characters in all, the same width as " Syr" in the split rules.
    EXPECT_EQ(table[1].start.name, " a" + s(41, '_'));
    // No separators: the slot keeps the names it held.
    EXPECT_EQ(table[2].start.name, "    unknown");
    EXPECT_TRUE(r.messages.empty());
    // An empty unread string means the whole file was read.
    EXPECT_EQ(r.unread, "") << "blank lines leave nothing unread";
}

// A record that cannot be read ends the reading with a message naming its
// line and how many connections were read; the ones before it stay, and what
// the table lacks is kept for the question a save over the file asks.
TEST(NetworkReader, ARecordThatCannotBeReadEndsTheReadingAndSaysWhere) {
    const std::string good = "   1    10    20    31    40     2     5     1     3";
    struct Case {
        std::vector<std::string> records;
        int count;
        std::string unread;
    } cases[] = {
        {{good, "", "   2    10    20    31", good}, 1,
         "line 18 cannot be read as a connection; 1 connection was read"},
        {{"   1    10    20    31    40     2     5     1    x3"}, 0,
         "line 16 cannot be read as a connection; 0 connections were read"},
        {{good, good, "   3    10    20    31    40     2     5     1 99999999999 => a <> b <="}, 2,
         "line 18 cannot be read as a connection; 2 connections were read"},
    };
    // Both editors give the same count, unread text and message for each case.
    for (Editor editor : {Editor::Creator, Editor::Corrector}) {
        for (const Case& k : cases) {
            ConnectionTable table = tableOf(editor);
            ReadResult r = readNetworkText(header() + crlf(k.records), "klav.out", table, editor);
            EXPECT_EQ(table.count(), k.count) << k.unread;
            EXPECT_EQ(r.unread, k.unread);
            const std::string where = k.unread.substr(0, k.unread.find(';'));
            const std::string read = k.unread.substr(k.unread.find(';') + 2);
            // The sentence about the network shown is added only when no connection was read.
            const std::string kept = k.count == 0 ? " The network shown stays as it was." : "";
            EXPECT_EQ(r.messages, std::vector<std::string>{"File: klav.out: " + where +
                                                           ". The reading ended there: " + read + "." + kept});
        }
    }
    // Records beyond the creator's table are not read either.
    std::string text = header();
    for (int n = 1; n <= 2001; ++n) text += std::to_string(n) + " " + std::to_string(n) + " 0 1 500 1 1 1 1\r\n";
    ConnectionTable table = ConnectionTable::creator();
    EXPECT_EQ(readNetworkText(text + "x\r\n", "klav.out", table, Editor::Creator).unread,
              "line 2017 cannot be read as a connection; 2001 connections were read; it holds 2001 connections; "
              "1999 were kept");
    // Without the bad line, only the overflow note remains.
    EXPECT_EQ(readNetworkText(text, "klav.out", table, Editor::Creator).unread,
              "it holds 2001 connections; 1999 were kept");
}

// A file that ends inside its 15 header lines, or whose first record cannot
// be read, holds no network: the reading says where it ended, the network
// shown stays (an empty one in its place would lose it), and a save over the
// file asks first. The header is passed by count, whatever its text holds.
TEST(NetworkReader, AFileThatGivesNothingLeavesTheNetworkShownAndSaysWhere) {
    const std::vector<std::string> lines = expectedHeader(true, someOwners());
    // Takes the first n header lines, each ending in CR LF.
    auto firstLines = [&](std::size_t n) { return crlf({lines.begin(), lines.begin() + n}); };
    const std::string record = "   1    10    20    31    40     2     5     1     3 => a <> b <=";
    std::vector<std::string> damaged = lines;
    damaged[1] = "types:  simple ? " + B3 + "  owners: x Uzbekistan";
    damaged[13] = "   N     x     y     x     y     1     2     1";
    struct Case {
        const char* what;
        std::string bytes;
        std::string unread;  // empty: the file is read whole
        int count;
    } cases[] = {
        {"empty", "", "line 1 of the 15 header lines is missing; 0 connections were read", 1},
        {"one line", firstLines(1), "line 2 of the 15 header lines is missing; 0 connections were read", 1},
        {"one line without its end", lines[0], "line 2 of the 15 header lines is missing; 0 connections were read",
         1},
        {"14 lines", firstLines(14), "line 15 of the 15 header lines is missing; 0 connections were read", 1},
        {"14 lines and a record", firstLines(14) + record + "\r\n",
         "line 15 of the 15 header lines holds a connection; 0 connections were read", 1},
        {"first record damaged", header() + "   1    10    20    31    4O     2     5     1     3\r\n" + record,
         "line 16 cannot be read as a connection; 0 connections were read", 1},
        // The header's numbers are text for people.
        {"header text damaged", crlf(damaged) + record + "\r\n" + record + "\r\n", "", 2},
        {"15 lines, the last without its end", firstLines(14) + lines[14], "", 0},
    };
    // Each case starts from a table holding one connection, so a kept table shows x 100 and the
    // name "Gate".
    for (Editor editor : {Editor::Creator, Editor::Corrector}) {
        for (const Case& k : cases) {
            ConnectionTable table = tableOf(editor);
            fill(table, {{100, 100, 300, 100, 2, 6, 1, 1, "Naryn", "Gate"}});
            ReadResult r = readNetworkText(k.bytes, "cut.out", table, editor);
            EXPECT_TRUE(r.opened) << k.what;
            EXPECT_EQ(r.unread, k.unread) << k.what;
            // Whenever the reading stops short here, the table is kept; a whole read replaces it.
            EXPECT_EQ(r.tableKept, !k.unread.empty()) << k.what;
            ASSERT_EQ(table.count(), k.count) << k.what;
            // Read whole: no messages. The two-record case holds the file's first record, and the
            // 15-line case holds an empty table.
            if (k.unread.empty()) {
                EXPECT_EQ(r.messages, std::vector<std::string>{}) << k.what;
                if (k.count > 0) {
                    EXPECT_EQ(table[1].start.x, 10) << k.what;
                }
                continue;
            }
            const std::string where = k.unread.substr(0, k.unread.find(';'));
            EXPECT_EQ(r.messages, std::vector<std::string>{"File: cut.out: " + where +
                                                           ". The reading ended there: 0 connections were read. "
                                                           "The network shown stays as it was."})
                << k.what;
            // The earlier connection is still shown because nothing usable was read.
            EXPECT_EQ(table[1].start.x, 100) << k.what;
            EXPECT_EQ(table[1].finish.name, "Gate") << k.what;
        }
    }
}

namespace {

// Opening `name` in dir fails with the system's `error`: the table stays as
// it was and the message names the file.
void expectUnreadAndTableKept(const TempDir& dir, const std::string& name, int error) {
    // Labels failures in the shared checks with the file name.
    SCOPED_TRACE(name);
    ConnectionTable table = ConnectionTable::creator();
    fill(table, {{1, 2, 3, 4, 1, 1, 1, 1, "", ""}});
    // readNetworkFile opens from disk; the text readers above never open a file.
    ReadResult r = readNetworkFile(dir / name, table, Editor::Creator);
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(r.tableKept);
    // The system's own error text for the code is placed inside the message.
    EXPECT_EQ(r.unread, std::string("it cannot be read (") + std::strerror(error) + ")");
    EXPECT_EQ(r.messages, std::vector<std::string>{"File: " + (dir / name).string() + " cannot be read (" +
                                                   std::strerror(error) + "). The network shown stays as it was."});
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table[1].start.x, 1);
}

}  // namespace

// A file that does not open or cannot be read leaves the table as it was and
// says so, naming it.
TEST(NetworkReader, AFileThatCannotBeReadIsNamedAndLeavesTheTable) {
    TempDir dir;
    // A folder in place of the file opens but cannot be read, also for root.
    std::filesystem::create_directory(dir / "folder.out");
    // ENOENT for a missing file, EISDIR for a folder that opens but cannot be read.
    expectUnreadAndTableKept(dir, "missing.out", ENOENT);
    expectUnreadAndTableKept(dir, "folder.out", EISDIR);
}

TEST(NetworkReader, AFileWithoutReadPermissionIsNamedAndLeavesTheTable) {
    // Root reads past permission bits, so the EACCES case cannot occur as root.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
    TempDir dir;
    dir.write("locked.out", header());
    // Removing every permission bit makes opening fail with EACCES for other users.
    std::filesystem::permissions(dir / "locked.out", std::filesystem::perms::none);
    expectUnreadAndTableKept(dir, "locked.out", EACCES);
}

// The question is asked only for the file that was not read whole, and only until the network is
// saved over it.
TEST(NetworkReader, ASaveOverAFileNotReadWholeAsksFirst) {
    TempDir dir;
    dir.write("klav.out", "x");
    dir.write("other.out", "x");
    // Holds the path read and its unread text; a non-empty text is what makes a save over that
    // path ask.
    OpenedNetwork opened{dir / "klav.out", "line 18 cannot be read as a connection; 2 connections were read"};
    const std::string question = "File: klav.out has not been read whole (line 18 cannot be read as a connection; "
                                 "2 connections were read). Replace it with the network shown here?";
    EXPECT_EQ(opened.replaceQuestion(dir / "klav.out"), question);
    // The same file reached through "." still matches, so paths are not compared as plain strings.
    EXPECT_EQ(opened.replaceQuestion(dir / "." / "klav.out"), question) << "the same file, spelt otherwise";
    EXPECT_EQ(opened.replaceQuestion(dir / "other.out"), std::nullopt);
    EXPECT_EQ(opened.replaceQuestion(dir / "new.out"), std::nullopt);
    // Saving elsewhere leaves the note on klav.out.
    opened.saved(dir / "other.out");
    EXPECT_EQ(opened.replaceQuestion(dir / "klav.out"), question);
    // Saving over klav.out clears the note, since it now holds the network shown.
    opened.saved(dir / "klav.out");
    EXPECT_EQ(opened.replaceQuestion(dir / "klav.out"), std::nullopt) << "it holds the network shown now";
    // An empty unread text means the file was read whole, so no question is asked.
    EXPECT_EQ((OpenedNetwork{dir / "klav.out", ""}).replaceQuestion(dir / "klav.out"), std::nullopt);
}

// An Open that gave nothing leaves the table holding what an earlier Open
// read: a save over either file still asks, until an Open replaces the table.
TEST(NetworkReader, AFileThatGaveNothingIsNotedBesideTheOneShown) {
    // Each read result is built by hand; the files only need to exist.
    TempDir dir;
    for (const char* name : {"part.out", "cut.out", "whole.out"}) dir.write(name, "x");
    const std::string part = "line 18 cannot be read as a connection; 2 connections were read";
    const std::string cut = "line 15 of the 15 header lines is missing; 0 connections were read";
    auto question = [](const std::string& name, const std::string& unread) {
        return "File: " + name + " has not been read whole (" + unread + "). Replace it with the network shown here?";
    };
    auto result = [](bool tableKept, const std::string& unread) {
        ReadResult r;
        r.opened = true;
        r.tableKept = tableKept;
        r.unread = unread;
        return r;
    };
    OpenedNetwork opened;
    opened.read(dir / "part.out", result(false, part));
    // With tableKept, the earlier note on part.out stays beside the new one on cut.out.
    opened.read(dir / "cut.out", result(true, cut));
    EXPECT_EQ(opened.replaceQuestion(dir / "part.out"), question("part.out", part));
    EXPECT_EQ(opened.replaceQuestion(dir / "cut.out"), question("cut.out", cut));
    // Saving over cut.out clears only that note.
    opened.saved(dir / "cut.out");
    EXPECT_EQ(opened.replaceQuestion(dir / "cut.out"), std::nullopt);
    EXPECT_EQ(opened.replaceQuestion(dir / "part.out"), question("part.out", part));

    // cut.out is noted again; the next read replaces the table.
    opened.read(dir / "cut.out", result(true, cut));
    // A read that replaces the table drops every earlier note, including the one just made.
    opened.read(dir / "whole.out", result(false, ""));
    for (const char* name : {"part.out", "cut.out", "whole.out"})
        EXPECT_EQ(opened.replaceQuestion(dir / name), std::nullopt) << name;
}

// A record without names must not inherit names from an earlier file in the same table.
TEST(NetworkReader, EveryFileStartsFromEmptySlotsInBothEditors) {
    const std::string named = header() + crlf({"   1    10    20    31    40     2     5     1     3 => Naryn <> Chu <="});
    const std::string bare = header() + crlf({"   1    10    20    31    40     2     5     1     3"});
    for (Editor editor : {Editor::Creator, Editor::Corrector}) {
        ConnectionTable table = tableOf(editor);
        readNetworkText(named, "klav.out", table, editor);
        // The named read must have changed slot 1, or the check below would prove nothing.
        ASSERT_NE(table[1].start.name, table.defaultName());
        readNetworkText(bare, "other.out", table, editor);
        EXPECT_EQ(table[1].start.name, table.defaultName());
        EXPECT_EQ(table[1].finish.name, table.defaultName());
    }
}

// The reader keeps at most 100 characters after the nine integers.
TEST(NetworkReader, TheRestOfTheLineIsReadAsAtMost100Characters) {
    // The creator's own record has 101 characters after its integers; the final "=" is not read.
    std::string nine = "   1    10    20    31    40     2     5     1     3";
    std::string line = nine + " => " + s(45, 'a') + " <> " + s(45, 'b') + " <=";
    // The creator's own line has 153 - 52 = 101 characters after the integers, so the last '='
    // falls outside the text.
    auto rec = parseRecordLine(line);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->text.size(), 100u);
    EXPECT_EQ(rec->text.back(), '<');
    // A "<=" past the 100th character is not seen, so c is the text's length.
    std::string longer = nine + " => a <> " + s(95, 'b') + " <=";
    // " => a <> " is 9 characters, so the 100-character text holds 91 b's and no "<=". The finish
    // still comes back as a blank and 49 b's.
    auto split = splitNames(parseRecordLine(longer)->text);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->finish, " " + s(49, 'b'));
}

// Every record past 1999 overwrites slot 1999, so after 2001 records it holds the last one.
TEST(NetworkReader, CreatorKeepsRecordsBeyond1999InSlot1999) {
    std::string text = header();
    for (int n = 1; n <= 2001; ++n)
        text += "   " + std::to_string(n) + " " + std::to_string(n) + " 0 " + std::to_string(n) + " 500 1 1 1 1 => x <> y <=\r\n";
    // The count stops at 1999, the creator's limit, not at the 2000 slots.
    ConnectionTable table = ConnectionTable::creator();
    ReadResult r = readNetworkText(text, "klav.out", table, Editor::Creator);
    EXPECT_EQ(table.count(), 1999);
    EXPECT_EQ(table[1998].start.x, 1998);
    EXPECT_EQ(table[1999].start.x, 2001);
    // Slot 2000 keeps its initial start x of 0.
    EXPECT_EQ(table[2000].start.x, 0) << "the slot past the limit is never written";
    ASSERT_EQ(r.messages.size(), 1u) << "one message, however many records lie beyond the limit";
    // The table holds 1999 records; the note beyond the first line gives the file's total.
    EXPECT_EQ(r.messages[0], "all more then 1999 connection will be delete!\nFile: klav.out holds 2001 connections; 1999 were kept.");
    // At the limit itself nothing is said.
    text = header();
    // Exactly 1999 records: no message.
    for (int n = 1; n <= 1999; ++n)
        text += "   " + std::to_string(n) + " " + std::to_string(n) + " 0 " + std::to_string(n) + " 500 1 1 1 1 => x <> y <=\r\n";
    EXPECT_TRUE(readNetworkText(text, "klav.out", table, Editor::Creator).messages.empty());
    EXPECT_EQ(table.count(), 1999);
}

// Two hundred records fit the corrector's table; 201 are refused as a whole and the table is left
// as it was.
TEST(NetworkReader, CorrectorRefusesMoreThan200Connections) {
    auto file = [](int records) {
        std::string text = header();
        for (int n = 1; n <= records; ++n)
            text += std::to_string(n) + " " + std::to_string(n) + " 0 " + std::to_string(n) + " 500 1 1 1 1 =>x <>y <=\r\n";
        // The trailing blank line must not count as a record.
        return text + "\r\n";
    };
    ConnectionTable table = ConnectionTable::corrector();
    ReadResult r = readNetworkText(file(200), "klav.out", table, Editor::Corrector);
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(table.count(), 200);
    EXPECT_EQ(table[200].start.x, 200);

    fill(table, {{1, 2, 3, 4, 1, 1, 1, 1, "", ""}});
    // The table is filled first so that a refusal can be seen to keep it.
    r = readNetworkText(file(201), "klav.out", table, Editor::Corrector);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.tableKept);
    EXPECT_EQ(r.unread, "it holds more than 200 connections; none were read");
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("klav.out"), std::string::npos);
    EXPECT_NE(r.messages[0].find("line 216"), std::string::npos);
    EXPECT_EQ(table.count(), 1) << "a refused file leaves the table as it was";
    EXPECT_EQ(table[1].start.x, 1);
}

// Covers reading owner.lst for each editor and writing it back.
TEST(OwnerList, ReadAndWrite) {
    TempDir dir;
    // Missing: the creator keeps its defaults, the corrector has empty names.
    EXPECT_EQ(creatorOwnerNames(dir / "owner.lst"), someOwners());
    // A missing list gives the corrector empty names, not the creator's defaults.
    EXPECT_EQ(correctorOwnerNames(dir / "owner.lst"), OwnerNames{});

    // Fewer than five lines leave the remaining names empty.
    dir.write("owner.lst", crlf({"One", "Two", "Three"}));
    OwnerNames three = {"One", "Two", "Three", "", ""};
    EXPECT_EQ(creatorOwnerNames(dir / "owner.lst"), three);
    EXPECT_EQ(correctorOwnerNames(dir / "owner.lst"), three);

    dir.write("owner.lst", crlf({"ABCDEFGHIJKLMNOPQRSTUVWXY", "b", "c", "d", "e", "f"}));
    // Names are cut to 20 characters and lines after the fifth are ignored.
    EXPECT_EQ(creatorOwnerNames(dir / "owner.lst"), (OwnerNames{"ABCDEFGHIJKLMNOPQRST", "b", "c", "d", "e"}));

    // Every one of the five names is written on its own CR LF line, an empty one included, and
    // false means the write succeeded.
    ASSERT_FALSE(writeOwnerList(dir / "owner.lst", {"Uzbekistan", "", "Tadgikistan", "K", "Turkmenistan"}));
    EXPECT_EQ(dir.read("owner.lst"), "Uzbekistan\r\n\r\nTadgikistan\r\nK\r\nTurkmenistan\r\n");
}
