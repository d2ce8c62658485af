/*
 * Drives the salinity base creator on a small basin copied into a temporary folder, and compares
 * the LIMITALS it writes byte for byte with a stored reference. It also checks the backup
 * LIMITALS.bak and its note copy_3.bak, the message of every stop, and that any failed write or
 * failed step of putting files in place leaves the folder exactly as it was. Basin gives each test
 * a fresh copy with line-level edits, and listingNode and networkRecord build the fixed-width
 * records the creator parses. InjectedFaults installs a file-step hook only for its own lifetime,
 * so each run that needs a fault is scoped inside one. The last tests read the written base back
 * through readLimitBase and openLimits with the salinity profile, and check that saveEditor
 * reproduces it.
 */
#include "limits/core/salinity_base_creator.h"
#include "limits/core/limit_base.h"
#include "limits/core/limit_editor.h"
#include "common/core/files.h"
#include "common/core/pascal_text.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace fs = std::filesystem;
using namespace nuva::limits;
using nuva::test::TempDir;
using nuva::test::crlf;

namespace {

// The basin folder holds the creator's inputs, and expected holds the reference bases the output
// is compared against.
const fs::path kData = fs::path(NUVA_TEST_DATA) / "salbase";

// Read again on each call, so the reference bytes are never shared state between tests.
std::string expectedBase() { return nuva::test::readBytes(kData / "expected" / "LIMITALS"); }

// A working folder holding the small basin: two lakes, six nodes, five
// connections, the network file ending in a blank line.
struct Basin {
    TempDir dir;
    // Each Basin copies the whole basin anew, so edits made by one case never reach another.
    Basin() { nuva::test::copyFolder(kData / "basin", dir.path()); }
    std::string prefix() const { return dir.prefix(); }
    SalbaseRun run() const { return runSalinityBaseCreator(prefix()); }
    std::string read(const std::string& name) const { return dir.read(name); }
    // Replaces line `n` (1-based) of a file of the folder.
    void replaceLine(const std::string& name, std::size_t n, const std::string& line) const {
        std::vector<std::string> lines = linesOf(dir.read(name));
        // n is 1-based, so n = 1 edits index 0; at() throws for a line past the end (or n = 0,
        // which wraps), instead of writing out of range.
        lines.at(n - 1) = line;
        dir.write(name, crlf(lines));
    }
    void appendLines(const std::string& name, const std::vector<std::string>& lines) const {
        // The new lines are appended to the bytes as they stand, each ended by CRLF through crlf.
        dir.write(name, dir.read(name) + crlf(lines));
    }

    // Splits at every CRLF: "a\r\n\r\nb" gives {"a", ""}, with the unterminated tail "b" dropped;
    // an empty string gives no lines.
    static std::vector<std::string> linesOf(const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
            lines.push_back(bytes.substr(start, p - start));
        return lines;
    }
};

std::string listingNode(int n, int x, int y, int type, const std::string& names) {
    // Node number in 4 columns, then x, y and type in 6 each, owner fixed at 1 and node number
    // repeated as n, then the name text as given. For example, listingNode(7, 100, 50, 6, …) puts
    // node 7 at point (100, 50).
    auto field = [](int v) { return nuva::formatInt(v, 6); };
    return nuva::formatInt(n, 4) + field(x) + field(y) + field(type) + field(1) + field(n) + names;
}

std::string networkRecord(int n, int x1, int y1, int x2, int y2) {
    // Connection number, start point, finish point, then four fields of 1 and a fixed name part.
    // The creator ties each end to the listing node at that point.
    auto field = [](int v) { return nuva::formatInt(v, 6); };
    return nuva::formatInt(n, 4) + field(x1) + field(y1) + field(x2) + field(y2) + field(1) + field(1) + field(1) +
           field(1) + " => a <> b <=";
}

}  // namespace

TEST(SalinityBaseCreator, BasinWithoutOldBaseGivesTheBaseByteForByteAndNoBackup) {
    Basin basin;
    SalbaseRun run = basin.run();
    // With no old base, the only message is that none exists, and no backup or note is made.
    EXPECT_EQ(run.messages, std::vector<std::string>{"Previous inside database not exist"});
    EXPECT_FALSE(run.writeFailed);
    EXPECT_EQ(basin.read("LIMITALS"), expectedBase());
    EXPECT_FALSE(basin.dir.exists("LIMITALS.bak"));
    EXPECT_FALSE(basin.dir.exists("copy_3.bak"));
}

TEST(SalinityBaseCreator, OldBaseIsCopiedByteForByteLongLinesIncluded) {
    Basin basin;
    // A line far longer than 100 characters, and a last line without its end.
    const std::string old = "   9   9" + std::string(180, 'x') + "\r\nsecond line\r\nlast";
    basin.dir.write("LIMITALS", old);
    SalbaseRun run = basin.run();
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(basin.read("LIMITALS.bak"), old);
    EXPECT_EQ(basin.read("copy_3.bak"), "yes -> bak_copy of Salt limitation base     exist\r\n");
    EXPECT_EQ(basin.read("LIMITALS"), expectedBase());
}

TEST(SalinityBaseCreator, OldBaseEndingInAReadErrorKeepsWhatWasReadAndSaysNo) {
    Basin basin;
    // buildSalinityBase works on bytes in memory, so the old base's partial read can be given
    // directly instead of staged on disk.
    SalbaseInput in;
    in.network = basin.read("klav.out");
    in.listing = basin.read("out.out");
    in.oldBase = {true, false, "   1   0   1\r\npart of a li"};
    SalbaseOutput out = buildSalinityBase(in);
    ASSERT_TRUE(out.built);
    EXPECT_TRUE(out.messages.empty());
    // The partial old base becomes the backup exactly as read, cut mid-line, while the note takes
    // its "no" form; the new base is unaffected.
    EXPECT_EQ(out.backup, "   1   0   1\r\npart of a li");
    EXPECT_EQ(out.backupNote, "no  -> bak_copy of Salt limitation base not exist\r\n");
    EXPECT_EQ(out.base, expectedBase());
}

TEST(SalinityBaseCreator, ListingWithoutLakesGivesHeaderAndConnectionBlocksOnly) {
    Basin basin;
    // The third count, the lakes, is 0 here; the other counts stay as they were.
    basin.replaceLine("out.out", 1, "  1  1  0  1  1  0  0  0  0    4");
    basin.run();
    std::vector<std::string> expected = Basin::linesOf(expectedBase());
    expected.erase(expected.begin() + 1, expected.begin() + 1 + 2 * 48);
    // The header's last number is 5, the network's connection count, although the counts line set
    // above ends in 4.
    expected[0] = "   1   1   0   1   1   0   0   0   0   5  last digit = number of connection";
    EXPECT_EQ(basin.read("LIMITALS"), crlf(expected));
}

// Every stop: its message, and the old base and its backup as they were.
TEST(SalinityBaseCreator, EveryStopShowsItsMessageAndKeepsTheOldBaseWhole) {
    const std::string previous = "Previous inside database not exist";
    struct Case {
        const char* name;
        std::function<void(const Basin&)> spoil;
        std::vector<std::string> messages;
    };
    // Both limit messages are kept in variables because the loop below compares against
    // tooManyConnections to place the "previous base" message.
    const std::string tooManyNodes = " OUT.OUT has more than 500 nodes: the base cannot hold them";
    const std::string tooManyConnections = " KLAV.OUT has more than 500 connections: the base cannot hold them";
    const Case cases[] = {
        {"no network file", [](const Basin& b) { fs::remove(b.dir / "klav.out"); },
         {" KLAV.OUT not found. restart and show the WAY"}},
        {"no listing", [](const Basin& b) { fs::remove(b.dir / "out.out"); },
         {" OUT.OUT not found. restart and show the WAY"}},
        {"bad counts line", [](const Basin& b) { b.replaceLine("out.out", 1, "  1  1  two  1  1  0  0  0  0    6"); },
         {" \"OUT.OUT\" has non correct format ."}},
        {"bad simple zone", [](const Basin& b) { b.replaceLine("out.out", 3, "   1   200   1x0     1     1     1  K1"); },
         {" \"OUT.OUT\" has non correct format in simple zone ."}},
        {"bad supply zone", [](const Basin& b) { b.replaceLine("out.out", 4, "   2   100    5o     2     1     2  I1"); },
         {" \"OUT.OUT\" has non correct format in supply zone."}},
        {"bad lake zone", [](const Basin& b) { b.replaceLine("out.out", 6, "   4   300   200     3     two"); },
         {" \"OUT.OUT\" has non correct format in lake zone."}},
        {"more lakes counted than listed",
         [](const Basin& b) {
             // Nine lakes are claimed while the listing holds only two, so the lake zone runs into
             // nodes that are not lakes.
             b.replaceLine("out.out", 1, "  1  1  9  1  1  0  0  0  0    13");
         },
         {" \"OUT.OUT\" has non correct format in lake zone."}},
        {"bad node after the lakes", [](const Basin& b) { b.replaceLine("out.out", 8, "   6   300   4oo     5     2     6"); },
         {" <OUT.OUT> has non correct format"}},
        {"bad connection record",
         [](const Basin& b) { b.replaceLine("klav.out", 18, "   3   200   120   3oo   200     1     3     1     2"); },
         {" KLAV.OUT has non correct format"}},
        {"connection end at no node",
         [](const Basin& b) { b.replaceLine("klav.out", 19, networkRecord(4, 300, 200, 250, 300)); },
         {" KLAV.OUT connection 4: no node of OUT.OUT at its finish point x = 250, y = 300"}},
        {"connection end at two nodes",
         [](const Basin& b) { b.appendLines("out.out", {listingNode(7, 100, 50, 6, "      C1  <> Gauge")}); },
         {" KLAV.OUT connection 1: 2 nodes of OUT.OUT at its start point x = 100, y = 50"}},
        {"more than 500 nodes",
         [](const Basin& b) {
             std::vector<std::string> more;
             // Nodes 7 to 501 join the basin's six, giving 501, one past the limit; each gets its
             // own point (1007..1501, 900).
             for (int n = 7; n <= 501; ++n) more.push_back(listingNode(n, 1000 + n, 900, 1, "  K<>k"));
             b.appendLines("out.out", more);
         },
         {tooManyNodes}},
        {"more than 500 connections",
         [](const Basin& b) {
             std::vector<std::string> more;
             // Connections 6 to 501 join the basin's five, giving 501 records.
             for (int n = 6; n <= 501; ++n) more.push_back(networkRecord(n, 100, 50, 100, 200));
             b.appendLines("klav.out", more);
         },
         {tooManyConnections}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each stop is tried both with and without an old base, because the "previous base"
        // message and the files that must survive differ between the two.
        for (bool oldBase : {false, true}) {
            SCOPED_TRACE(oldBase ? "with an old base" : "without an old base");
            Basin basin;
            const std::string old = "old base\r\n";
            if (oldBase) basin.dir.write("LIMITALS", old);
            c.spoil(basin);
            std::vector<std::string> expected = c.messages;
            // The missing old base is told before anything of the listing.
            const bool networkStop = expected.front().find("KLAV.OUT not found") != std::string::npos ||
                                     expected.front() == tooManyConnections;
            // Stops on the network file, a missing KLAV.OUT or too many connections, come without
            // the "previous base" message; every other stop is preceded by it when no old base
            // exists.
            if (!oldBase && !networkStop) expected.insert(expected.begin(), previous);
            SalbaseRun run = basin.run();
            EXPECT_EQ(run.messages, expected);
            EXPECT_FALSE(run.writeFailed);
            // A stop writes no base: LIMITALS exists afterwards only if it existed before, and
            // then with its old bytes.
            EXPECT_EQ(basin.dir.exists("LIMITALS"), oldBase);
            if (oldBase) {
                EXPECT_EQ(basin.read("LIMITALS"), old);
            }
            // No backup or note is written on any stop, even when an old base was there to copy.
            EXPECT_FALSE(basin.dir.exists("LIMITALS.bak"));
            EXPECT_FALSE(basin.dir.exists("copy_3.bak"));
        }
    }
}

// A file that cannot be written ends the command with the system's error
// and leaves the base and both older backups exactly as they were: a base
// that cannot be replaced must not cost the backup of the one before.
TEST(SalinityBaseCreator, AFailedWriteLeavesTheBaseAndBothBackupsAsTheyWere) {
    const std::string names[] = {"LIMITALS", "LIMITALS.bak", "copy_3.bak"};
    struct Case {
        const char* name;
        const char* folder;          // the file that is a folder, if any
        // Used to build a FileSizeLimit; 0 means no limit is set.
        unsigned long long fullDisk;  // no file grows beyond this, if not 0
        const char* named;           // the file the error names
    };
    const Case cases[] = {
        {"a folder named LIMITALS", "LIMITALS", 0, "LIMITALS"},
        {"a folder named LIMITALS.bak", "LIMITALS.bak", 0, "LIMITALS.bak"},
        {"a folder named copy_3.bak", "copy_3.bak", 0, "copy_3.bak"},
        {"a disk full before the new base", nullptr, 1000, "LIMITALS"},
    };
    // What stands under a name: a folder, or the bytes of a file.
    auto state = [](const Basin& b, const std::string& name) {
        // A folder stands in for a file that cannot be replaced, so it is recorded as "<folder>"
        // rather than read.
        return fs::is_directory(b.dir / name) ? std::string("<folder>") : b.read(name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Basin basin;
        basin.dir.write("LIMITALS", "old base\r\n");
        basin.dir.write("LIMITALS.bak", "older base\r\n");
        basin.dir.write("copy_3.bak", "yes -> bak_copy of Salt limitation base     exist\r\n");
        if (c.folder) {
            // The plain file written above is removed first, so that a non-empty folder takes its
            // name.
            fs::remove(basin.dir / c.folder);
            fs::create_directory(basin.dir / c.folder);
            basin.dir.write(std::string(c.folder) + "/inside", "x");
        }
        std::map<std::string, std::string> before;
        for (const std::string& name : names) before[name] = state(basin, name);

        SalbaseRun run;
        {
            // The size limit lives only inside this block, so the reads and checks that follow run
            // without it.
            std::optional<nuva::test::FileSizeLimit> full;
            if (c.fullDisk) full.emplace(c.fullDisk);
            run = basin.run();
        }
        EXPECT_TRUE(run.writeFailed);
        ASSERT_FALSE(run.messages.empty());
        // The last message must name the full path of the file that failed, not just its short
        // name.
        EXPECT_NE(run.messages.back().find((basin.dir / c.named).string()), std::string::npos) << run.messages.back();
        for (const std::string& name : names) EXPECT_EQ(state(basin, name), before[name]) << name;
        if (c.folder) {
            EXPECT_EQ(basin.read(std::string(c.folder) + "/inside"), "x");
        }
        // No entry may start with '.'; that is how this test detects a temporary file left behind.
        for (const auto& e : fs::directory_iterator(basin.dir.path())) {  // no temporary file left behind
            EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
        }
    }
}

namespace {

// Failures put into steps of putting files in place, for as long as they
// live: each fails its step with its errno for the file of its name (any
// file when the name is empty).
struct Fault {
    nuva::FileStep step;
    std::string name;
    int err;
};
class InjectedFaults {
public:
    InjectedFaults(std::vector<Fault> faults) {
        // The fault list is captured by value, so the hook stays valid after the constructor's
        // argument is gone. The first fault matching both step and file name gives its errno, and
        // 0 lets the step go ahead.
        nuva::setFileStepFault([faults](nuva::FileStep step, const fs::path& file) {
            for (const Fault& f : faults)
                if (f.step == step && (f.name.empty() || file.filename() == f.name)) return f.err;
            return 0;
        });
    }
    // An empty hook stops injecting faults, so later tests run with real file steps. Copies are
    // deleted so that no second object can clear the hook early.
    ~InjectedFaults() { nuva::setFileStepFault({}); }
    InjectedFaults(const InjectedFaults&) = delete;
    InjectedFaults& operator=(const InjectedFaults&) = delete;
};

// Every entry of the folder with its bytes ("<none>" for a missing file of
// the three): what a failed EXECUTION must leave exactly as it found.
std::map<std::string, std::string> folderState(const Basin& b) {
    std::map<std::string, std::string> state;
    for (const char* name : {"LIMITALS", "LIMITALS.bak", "copy_3.bak"}) state[name] = "<none>";
    // Every entry of the folder is recorded, so any stray extra file also makes the states differ.
    for (const auto& e : fs::directory_iterator(b.dir.path())) {
        const std::string name = e.path().filename().string();
        state[name] = b.read(name);
    }
    return state;
}

}  // namespace

// The base and both backups change together or not at all: a sync, the
// keeping of an old file, a rename or the folder's sync that fails, at any
// of the three files, leaves every byte of the folder as it was.
TEST(SalinityBaseCreator, AFailureAtAnyStepOfPuttingTheFilesInPlaceChangesNothing) {
    using nuva::FileStep;
    struct Case {
        FileStep step;
        const char* file;  // empty: the folder
        int err;
    };
    const Case cases[] = {
        {FileStep::Sync, "LIMITALS.bak", EIO},   {FileStep::Sync, "copy_3.bak", EIO},
        {FileStep::Sync, "LIMITALS", EIO},       {FileStep::Keep, "LIMITALS.bak", EIO},
        {FileStep::Keep, "copy_3.bak", EIO},     {FileStep::Keep, "LIMITALS", EIO},
        {FileStep::Place, "LIMITALS.bak", EACCES}, {FileStep::Place, "copy_3.bak", EACCES},
        {FileStep::Place, "LIMITALS", EACCES},   {FileStep::FolderSync, "", EIO},
    };
    // Each case runs both with the older backup and note present and without them.
    for (bool olderBackup : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (olderBackup ? "with" : "without") << " an older backup, step "
                                            << static_cast<int>(c.step) << " of '" << c.file << "'");
            Basin basin;
            basin.dir.write("LIMITALS", "old base\r\n");
            if (olderBackup) {
                basin.dir.write("LIMITALS.bak", "older base\r\n");
                basin.dir.write("copy_3.bak", "no  -> bak_copy of Salt limitation base not exist\r\n");
            } else if (c.step == FileStep::Keep && std::string(c.file) != "LIMITALS") {
                continue;  // nothing there to keep
            }
            const auto before = folderState(basin);
            SalbaseRun run;
            {
                // The fault is removed at the end of this block, before the folder is inspected.
                InjectedFaults fault({{c.step, c.file, c.err}});
                run = basin.run();
            }
            EXPECT_TRUE(run.writeFailed);
            EXPECT_FALSE(run.written);
            ASSERT_FALSE(run.messages.empty());
            // An empty file name stands for the folder itself, and the message then names the
            // folder's path.
            const fs::path named = *c.file ? basin.dir / c.file : basin.dir.path();
            // The message must carry "path: " followed by the system's text for the injected
            // errno, for example the EACCES text for a refused Place.
            EXPECT_NE(run.messages.back().find(named.string() + ": " + std::strerror(c.err)), std::string::npos)
                << run.messages.back();
            // The whole folder, every file and byte, must match its state before the run.
            EXPECT_EQ(folderState(basin), before);
        }
    }
}

// A folder that takes no hard links keeps the old files by a copy instead,
// and puts them back from it as well.
TEST(SalinityBaseCreator, OldFilesAreKeptByACopyWhereTheFolderTakesNoLinks) {
    for (bool baseRefused : {true, false}) {
        SCOPED_TRACE(baseRefused ? "the base refused" : "all put in place");
        Basin basin;
        basin.dir.write("LIMITALS", "old base\r\n");
        basin.dir.write("LIMITALS.bak", "older base\r\n");
        basin.dir.write("copy_3.bak", "no  -> bak_copy of Salt limitation base not exist\r\n");
        const auto before = folderState(basin);
        // Keep fails with EPERM for every file, as on a folder without hard links; the creator
        // then keeps the old files by copying them.
        std::vector<Fault> faults = {{nuva::FileStep::Keep, "", EPERM}};
        // With the base's Place also refused, the copies must restore everything, so the folder
        // ends exactly as before.
        if (baseRefused) faults.push_back({nuva::FileStep::Place, "LIMITALS", EACCES});
        SalbaseRun run;
        {
            InjectedFaults noLinks(faults);
            run = basin.run();
        }
        EXPECT_EQ(run.written, !baseRefused);
        auto expected = before;
        if (!baseRefused) {
            expected["LIMITALS"] = expectedBase();
            // On success, the old base becomes LIMITALS.bak and the note switches to its "yes"
            // form.
            expected["LIMITALS.bak"] = "old base\r\n";
            expected["copy_3.bak"] = "yes -> bak_copy of Salt limitation base     exist\r\n";
        }
        EXPECT_EQ(folderState(basin), expected);
    }
}

TEST(SalinityBaseCreator, BlankLinesOfTheNetworkFileAreNoConnections) {
    Basin basin;
    // A blank line between records too; the fixture already ends in one.
    std::vector<std::string> lines = Basin::linesOf(basin.read("klav.out"));
    lines.insert(lines.begin() + 17, "");
    basin.dir.write("klav.out", crlf(lines));
    basin.run();
    EXPECT_EQ(basin.read("LIMITALS"), expectedBase());
}

TEST(SalinityBaseCreator, NamesOfAListingLineSplitAtTheirPair) {
    // after is the listing line's text following the numeric fields, and keep bounds how much of
    // the name part is kept; tag and name are the expected split.
    struct Case { const char* after; std::size_t keep; const char* tag; const char* name; };
    const Case cases[] = {
        {"      V1  <> Big lake", 100, " V1  ", " Big lake"},  // the internal name within the tag's reach
        {"  V2<>Lower reservoir", 100, "  V2<", ">Lower reservoir"},  // "<" taken by the tag: no pair left
        {"     <>x", 100, "<", "x"},
        {"   K1 plain name", 100, "   K1", " plain name"},
        {"  K1", 100, "  K1", ""},
        {"     " "0123456789", 4, "     ", "0123"},
        {"     abc<>defgh", 4, "     ", "abc<"},  // the pair is sought in what was kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // From the cases: with keep 4, "0123456789" yields the name "0123", and the "<>" pair is
        // sought only in the kept text, so "abc<>defgh" gives "abc<".
        ListingNames names = splitListingNames(c.after, c.keep);
        EXPECT_EQ(names.tag, c.tag);
        EXPECT_EQ(names.name, c.name);
    }
}

TEST(SalinityBaseCreator, SalinityEditorOpensTheBaseSalbaseWrites) {
    Basin basin;
    basin.run();
    LimitCounts counts;
    ItemTable items = newItemTable();
    // The base the creator wrote is read back by the salinity editor's reader, showing that the
    // two agree on its layout.
    BaseReading reading = readLimitBase(kSalbound, basin.dir / "LIMITALS", counts, items);
    ASSERT_EQ(reading.status, BaseStatus::Read);
    // The ten header counts; the last, 5, is the connection count.
    EXPECT_EQ(counts.c, (std::array<int, 10>{1, 1, 2, 1, 1, 0, 0, 0, 0, 5}));
    // 7 items: the 2 lakes followed by the 5 connections.
    EXPECT_EQ(counts.items, 7);
    EXPECT_EQ(counts.lakeItems, 2);
    EXPECT_EQ(counts.blocks, 7);

    // items is indexed from 0 here, whereas EditorData::item counts from 1.
    const LimitItem& lake = items[0];
    EXPECT_EQ(lake.first.nodeCode, "V1");
    EXPECT_EQ(lake.first.externalName, " Big lake ");
    EXPECT_EQ(lake.second.nodeNumber, 3);
    // items[2] is the first connection, running from the spring I1 at (100, 50) into lake V1.
    const LimitItem& spring = items[2];
    EXPECT_EQ((std::array<int, 5>{spring.first.nodeType, spring.first.owner, spring.first.nodeNumber,
                                  spring.first.x, spring.first.y}),
              (std::array<int, 5>{2, 1, 2, 100, 50}));
    EXPECT_EQ(spring.first.nodeCode, "I1");
    EXPECT_EQ(spring.first.externalName, " Spring");
    EXPECT_EQ(spring.second.nodeCode, "V1");
    EXPECT_EQ(items[6].second.nodeCode, "R1");
    // The first and last items, at first, middle and last steps, carry the creator's defaults:
    // bounds 0, 10 and 0 with every flag off.
    for (int i : {0, 6})
        for (int s : {1, 9, 10, 36}) {
            SCOPED_TRACE(testing::Message() << "item " << i + 1 << " step " << s);
            EXPECT_EQ(items[static_cast<std::size_t>(i)].step(s).value, (std::array<double, 3>{0.0, 10.0, 0.0}));
            EXPECT_EQ(items[static_cast<std::size_t>(i)].step(s).flag, (std::array<int, 3>{0, 0, 0}));
        }
}

TEST(SalinityBaseCreator, TheLargestBaseOpensInTheSalinityEditorAndSavesBack) {
    // As many lakes as the suite's listings hold, each at its own point, and
    // as many connections as the network holds, lake to lake.
    TempDir dir;
    // Uses the largest counts the suite's listings and networks allow.
    const int lakes = nuva::kListingNodeLimit, connections = nuva::kConnectionLimit;
    // Twenty lakes to a row, 70 apart, so each n gives a distinct point; n = 21 is at (80, 80).
    const auto x = [](int n) { return 10 + (n % 20) * 70; };
    const auto y = [](int n) { return 10 + (n / 20) * 70; };
    // The lake count sits in the third field, with all other counts 0.
    std::vector<std::string> listing = {"    0    0" + nuva::formatInt(lakes, 5) + "    0    0    0    0    0    0",
                                        "   N     x     y  type owner number  name"};
    for (int n = 1; n <= lakes; ++n)
        listing.push_back(listingNode(n, x(n), y(n), 3, "      V" + std::to_string(n % 10) + "  <> Lake"));
    dir.write("out.out", crlf(listing));
    std::vector<std::string> network(15, "header");
    for (int k = 1; k <= connections; ++k) {
        // Each connection joins two consecutive lakes, wrapping around; k = 1 runs from lake 2 to
        // lake 3.
        const int from = 1 + k % lakes, to = 1 + (k + 1) % lakes;
        network.push_back(networkRecord(k, x(from), y(from), x(to), y(to)));
    }
    dir.write("klav.out", crlf(network));
    // Only the "no previous base" message may appear; any limit or format stop would add another.
    ASSERT_EQ(runSalinityBaseCreator(dir.prefix()).messages,
              std::vector<std::string>{std::string(kSalbaseNoPreviousBase)});

    EditorData data;
    const OpenResult opened = openLimits(kSalbound, dir.prefix(), data);
    EXPECT_EQ(opened.base, BaseStatus::Read);
    EXPECT_EQ(opened.listing, BaseStatus::Read);
    EXPECT_EQ(data.counts.items, lakes + connections);
    EXPECT_EQ(data.counts.lakes, lakes);
    EXPECT_EQ(data.listingNodes, lakes);
    // The last connection's last step holds the default bounds.
    EXPECT_EQ(data.item(lakes + connections).step(36).value, (std::array<double, 3>{0.0, 10.0, 0.0}));
    // The listing's nodes follow the base's items in the table, so the last of them, numbered
    // lakes, sits at item lakes + connections + lakes.
    EXPECT_EQ(data.item(lakes + connections + lakes).listingNumber, lakes);
    // Saved by the editor, opened and saved again: the same bytes.
    const fs::path base = dir / "LIMITALS";
    ASSERT_FALSE(saveEditor(kSalbound, base, dir.prefix(), data));
    const std::string saved = dir.read("LIMITALS");
    EditorData again;
    // On reopening, only the steps file is reported missing; the salinity profile then uses its
    // own steps, and the base and listing are read whole.
    EXPECT_EQ(openLimits(kSalbound, dir.prefix(), again).messages,
              std::vector<std::string_view>{kSalbound.messages.stepsNotFound});
    ASSERT_FALSE(saveEditor(kSalbound, base, dir.prefix(), again));
    // A second save of the reopened data gives the same bytes as the first.
    EXPECT_EQ(dir.read("LIMITALS"), saved);
}

TEST(SalinityBaseCreator, TheExampleBasinGivesItsLakesTheirNames) {
    TempDir dir;
    // Runs on the example work folder from the source tree, not on the test basin.
    nuva::test::copyFolder(fs::path(NUVA_SOURCE_DIR) / "examples" / "work", dir.path());
    EXPECT_EQ(runSalinityBaseCreator(dir.prefix()).messages,
              std::vector<std::string>{std::string(kSalbaseNoPreviousBase)});
    EXPECT_EQ(dir.read("LIMITALS"), nuva::test::readBytes(kData / "expected" / "example_LIMITALS"));
    // The salinity editor takes the lake's code and name from it.
    EditorData data;
    EXPECT_EQ(openLimits(kSalbound, dir.prefix(), data).base, BaseStatus::Read);
    EXPECT_EQ(data.item(1).first.nodeCode, "V1");
    // The lake's own item keeps a trailing blank after its name, while the connection's end at the
    // lake, checked below, has none.
    EXPECT_EQ(data.item(1).first.externalName, " Upper reservoir ");
    EXPECT_EQ(data.item(3).second.nodeCode, "V1");
    EXPECT_EQ(data.item(3).second.externalName, " Upper reservoir");
}

TEST(SalinityBaseCreator, NumbersThatFillTheirFieldStayApart) {
    Basin basin;
    // A node number of four digits fills a connection block's field.
    basin.replaceLine("out.out", 4, "   2   100    50     2     1  1234      I1  <> Spring");
    basin.run();
    const std::string base = basin.read("LIMITALS");
    // The connection block still shows the owner 1 and the number 1234 as separate fields.
    EXPECT_NE(base.find("\r\n   2   1 1234       100        50\r\n"), std::string::npos);
    LimitCounts counts;
    ItemTable items = newItemTable();
    ASSERT_EQ(readLimitBase(kSalbound, basin.dir / "LIMITALS", counts, items).status, BaseStatus::Read);
    // The reader splits them back into owner 1 and node number 1234, rather than running them
    // together.
    EXPECT_EQ(items[2].first.owner, 1);
    EXPECT_EQ(items[2].first.nodeNumber, 1234);
}
