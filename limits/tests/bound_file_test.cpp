/*
 * Checks the bound file the editors write from a limit table. boundFileBytes turns each flagged
 * bound of the first blocks items, step by step, into one statement, with lakes first.
 * writeBoundFile and saveLimits put those bytes on disk. The Fixture supplies two items and
 * counts, and each test sets flags into them or changes the counts. Files go into temporary
 * folders, where the tests also check which spelling of the bound file is a real file and which is
 * a link.
 */
#include "limits/core/bound_file.h"
#include "limits/core/limit_base.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <utility>

namespace fs = std::filesystem;
using namespace nuva::limits;
using nuva::test::TempDir;
using nuva::test::crlf;

namespace {

// Only the node code is set, the one part of a node the expected statements show.
NodePart node(const char* code) {
    NodePart n;
    n.nodeCode = code;
    return n;
}

// Lake V1, then the connection from K1 to U2; no flag set.
struct Fixture {
    LimitCounts counts;
    ItemTable items = newItemTable();

    Fixture() {
        // With one lake, item 1 is written as a lake statement and item 2, the second block, as a
        // connection.
        counts.items = counts.blocks = 2;
        counts.lakes = counts.lakeItems = 1;
        items[0].first = items[0].second = node("V1");
        items[1].first = node("K1");
        // Connection names put the second node first: K1 to U2 prints as U2_K1.
        items[1].second = node("U2");
    }
    // Items and steps count from 1, so item 1 is index 0. Each call marks the bound in use with
    // flag 1, so only bounds set here, or flagged by hand, reach the output.
    void set(int item, int step, Bound k, double value) {
        StepLimit& s = items[static_cast<std::size_t>(item - 1)].step(step);
        s.value[k] = value;
        s.flag[k] = 1;
    }
};

}  // namespace

// One table gives the same statements under both profiles except for the prefixes. Flags set out
// of order come out sorted by step, then lo, up, fx. An exact half such as 0.125 comes out as
// 0.13, rounded up.
TEST(BoundFile, StatementsInStepThenLoUpFxOrderWithTheCommentAfterTheLakes) {
    Fixture f;
    f.set(1, 2, Lower, 2.0);
    f.set(1, 1, Fixed, 15.0);
    f.set(1, 1, Upper, 20.0);
    f.set(1, 1, Lower, 12.5);
    f.set(2, 12, Upper, 3.0);
    f.set(2, 1, Fixed, 0.125);
    f.items[0].step(3).flag[Lower] = 2;  // any flag but 0 is in use
    f.items[0].step(3).value[Lower] = 1.0;
    EXPECT_EQ(boundFileBytes(kHydbound, f.counts, f.items, 12), crlf({
        "vol.lo('V1','m1') =       12.50;",
        "vol.up('V1','m1') =       20.00;",
        "vol.fx('V1','m1') =       15.00;",
        "vol.lo('V1','m2') =        2.00;",
        "vol.lo('V1','m3') =        1.00;",
        "*_________________________________",
        "flow.fx('U2_K1','m1') =      0.13;",
        "flow.up('U2_K1','m12') =      3.00;",
    }));
    EXPECT_EQ(boundFileBytes(kSalbound, f.counts, f.items, 12), crlf({
        "KNOT_S.lo('V1','m1') =       12.50;",
        "KNOT_S.up('V1','m1') =       20.00;",
        "KNOT_S.fx('V1','m1') =       15.00;",
        "KNOT_S.lo('V1','m2') =        2.00;",
        "KNOT_S.lo('V1','m3') =        1.00;",
        "*_________________________________",
        "flow_S.fx('U2_K1','m1') =      0.13;",
        "flow_S.up('U2_K1','m12') =      3.00;",
    }));
}

// Steps beyond nSteps or beyond 36 are dropped, and so are items past the blocks count. The
// comment line follows the lakes even when no lake statement is printed. With no lakes, item 1
// becomes the connection V1_V1.
TEST(BoundFile, StepsBlocksAndLakesDecideWhatIsWritten) {
    struct Case { const char* name; int nSteps; int blocks, lakes; std::string bytes; };
    Fixture f;
    f.set(1, 30, Lower, 4.0);   // beyond a 12-step task
    f.set(2, 36, Upper, 9.0);
    f.set(3, 1, Lower, 5.0);    // a third item with a flag, never a block here
    const Case cases[] = {
        {"flag beyond the steps", 12, 2, 1, crlf({"*_________________________________"})},
        {"no steps", 0, 2, 1, crlf({"*_________________________________"})},
        {"all 36 steps", 36, 2, 1,
         crlf({"vol.lo('V1','m30') =        4.00;", "*_________________________________",
               "flow.up('U2_K1','m36') =      9.00;"})},
        {"more steps than a block holds", 40, 2, 1,
         crlf({"vol.lo('V1','m30') =        4.00;", "*_________________________________",
               "flow.up('U2_K1','m36') =      9.00;"})},
        {"no lakes: connections only, no comment", 36, 1, 0, crlf({"flow.lo('V1_V1','m30') =      4.00;"})},
        {"no blocks", 36, 0, 0, ""},
    };
    // The one Fixture is shared: each case changes only blocks and lakes, so the flags set above
    // hold in every case.
    for (const Case& c : cases) {
        f.counts.blocks = c.blocks;
        f.counts.lakes = c.lakes;
        EXPECT_EQ(boundFileBytes(kHydbound, f.counts, f.items, c.nSteps), c.bytes) << c.name;
    }
}

// A value too wide for its field pushes the field out: 10000000.00 takes the blank after the
// equals sign instead of being cut.
TEST(BoundFile, NegativeAndWideValues) {
    Fixture f;
    f.set(1, 1, Lower, -5.0);
    f.set(1, 1, Upper, 10000000.0);
    f.set(2, 1, Lower, -5.0);
    f.set(2, 1, Fixed, 10000000.0);
    EXPECT_EQ(boundFileBytes(kHydbound, f.counts, f.items, 1), crlf({
        "vol.lo('V1','m1') =       -5.00;",
        "vol.up('V1','m1') =  10000000.00;",
        "*_________________________________",
        "flow.lo('U2_K1','m1') =     -5.00;",
        "flow.fx('U2_K1','m1') =10000000.00;",
    }));
}

// writeBoundFile takes the folder as a string ending in a slash and returns an error only on
// failure. The file of boundFile's name holds the bytes, and boundSpelling becomes a link naming
// that file by its bare name, so reading either gives the same bytes.
TEST(BoundFile, WrittenIntoTheWorkingFolderUnderBothSpellings) {
    Fixture f;
    f.set(1, 1, Lower, 1.0);
    for (const LimitProfile* p : {&kHydbound, &kSalbound}) {
        TempDir d;
        const std::string file(p->files.boundFile), other(p->files.boundSpelling);
        d.write(file, "old contents\r\n");
        EXPECT_FALSE(writeBoundFile(*p, d.path().string() + "/", f.counts, f.items, 1).has_value());
        EXPECT_EQ(d.read(file), boundFileBytes(*p, f.counts, f.items, 1));
        ASSERT_TRUE(fs::is_symlink(d / other)) << other;
        EXPECT_EQ(fs::read_symlink(d / other), fs::path(file));
        EXPECT_EQ(d.read(other), d.read(file));
        // A second save keeps the link and writes through to the file.
        f.set(1, 1, Upper, 2.0);
        // The Upper flag set before this call changes the bytes, so reading through the link shows
        // whether the second write reached the file. That flag stays set for the next profile, but
        // every check compares with boundFileBytes of the same table.
        EXPECT_FALSE(writeBoundFile(*p, d.path().string() + "/", f.counts, f.items, 1).has_value());
        EXPECT_TRUE(fs::is_symlink(d / other));
        EXPECT_EQ(d.read(other), boundFileBytes(*p, f.counts, f.items, 1));
    }
}

// With both spellings present as regular files, the one changed last is the one written.
TEST(BoundFile, AFileOfTheOtherSpellingIsNeverReplaced) {
    Fixture f;
    // Both spellings are files of their own: the one changed last is
    // written, the other kept, whichever spelling is the newer.
    for (const auto& [newer, older] : {std::pair{"cnstr", "CNSTR"}, std::pair{"CNSTR", "cnstr"}}) {
        SCOPED_TRACE(newer);
        TempDir d;
        d.write(newer, "a");
        d.write(older, "keep");
        // Ten minutes older makes the other spelling the newer, whichever it is.
        d.age(older, 10);
        EXPECT_FALSE(writeBoundFile(kHydbound, d.path().string() + "/", f.counts, f.items, 1).has_value());
        // No flags are set, so the written file holds only the comment line that follows the one
        // lake.
        EXPECT_EQ(d.read(newer), crlf({"*_________________________________"}));
        EXPECT_EQ(d.read(older), "keep");
        EXPECT_FALSE(fs::is_symlink(d / newer));
        EXPECT_FALSE(fs::is_symlink(d / older));
    }
    {
        // Only the other spelling exists: it is the bound file, and gets the link.
        TempDir d;
        // Only the capital spelling exists, so it is written in place and the small spelling is
        // made a link to it.
        d.write("CNSTR_S", "old");
        EXPECT_FALSE(writeBoundFile(kSalbound, d.path().string() + "/", f.counts, f.items, 1).has_value());
        EXPECT_EQ(d.read("CNSTR_S"), crlf({"*_________________________________"}));
        ASSERT_TRUE(fs::is_symlink(d / "cnstr_s"));
        EXPECT_EQ(fs::read_symlink(d / "cnstr_s"), fs::path("CNSTR_S"));
    }
}

// saveLimits writes the base to the path given, then the bound file into the prefix's folder.
TEST(BoundFile, SaveWritesTheBaseThenTheBoundFileAndNothingAfterAFailedBase) {
    Fixture f;
    f.set(2, 1, Upper, 3.0);
    TempDir d;
    const std::string prefix = d.prefix();
    EXPECT_FALSE(saveLimits(kHydbound, d / "limitall", prefix, f.counts, f.items, 1).has_value());
    EXPECT_EQ(d.read("limitall"), limitBaseBytes(kHydbound, f.counts, f.items));
    EXPECT_EQ(d.read("cnstr"), crlf({"*_________________________________", "flow.up('U2_K1','m1') =      3.00;"}));

    f.set(2, 1, Lower, 1.0);
    // The base's folder does not exist, so writing fails and the error names the base. The bound
    // file keeps its earlier bytes although item 2's Lower changed, so nothing is written after a
    // failed base.
    auto error = saveLimits(kHydbound, d / "missing" / "limitall", prefix, f.counts, f.items, 1);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("limitall"), std::string::npos);
    EXPECT_EQ(d.read("cnstr"), crlf({"*_________________________________", "flow.up('U2_K1','m1') =      3.00;"}));

    // Before any Open: the header alone and an empty bound file.
    TempDir e;
    // Default counts and a fresh table stand for a save before any Open.
    ItemTable none = newItemTable();
    EXPECT_FALSE(saveLimits(kSalbound, e / "LIMITALS", e.path().string() + "/", LimitCounts{}, none, 36).has_value());
    // Ten zero counts and nothing more. With no lakes, the bound file lacks even the comment line.
    EXPECT_EQ(e.read("LIMITALS"), "    0    0    0    0    0    0    0    0    0    0 last Number of connections\r\n");
    EXPECT_EQ(e.read("cnstr_s"), "");
}

TEST(BoundFile, LongInternalNamesReachTheirOwnElements) {
    // The first connection of the saved base runs from K100 to U12.
    std::string base = nuva::test::readBytes(fs::path(NUVA_TEST_DATA) / "hydbound_base");
    for (auto [from, to] : {std::pair<std::string, std::string>{"\r\n  K1 <  \r\n", "\r\n  K100 <  \r\n"},
                            {"\r\n  U1 <  \r\n", "\r\n  U12 <  \r\n"}}) {
        // Each text is replaced once and must be found, so changed test data stops the test
        // instead of leaving the base as it was.
        std::size_t p = base.find(from);
        ASSERT_NE(p, std::string::npos);
        base.replace(p, from.size(), to);
    }
    TempDir d;
    d.write("LIMITALL", base);
    LimitCounts counts;
    ItemTable items = newItemTable();
    // readLimitBase fills counts and items from the edited file, and only a Read status lets the
    // comparison run.
    ASSERT_EQ(readLimitBase(kHydbound, d / "LIMITALL", counts, items).status, BaseStatus::Read);
    // The connection prints as U12_K100, both codes whole, and statements in step 36 still appear.
    EXPECT_EQ(boundFileBytes(kHydbound, counts, items, 36), crlf({
        "vol.lo('V1','m2') =       12.50;",
        "vol.up('V1','m2') =      300.00;",
        "vol.lo('V1','m3') =       -5.00;",
        "vol.up('V1','m4') =        1.00;",
        "vol.up('V1','m12') =      250.50;",
        "*_________________________________",
        "flow.up('U12_K100','m5') =     40.00;",
        "flow.fx('U12_K100','m5') =     35.13;",
        "flow.lo('V1_G1','m36') =      7.00;",
        "flow.up('V1_G1','m36') =      8.00;",
        "flow.fx('V1_G1','m36') =      9.00;",
    }));
}
