// The network editing without a window: strokes, the selection under the
// pointer and the save command's steps, as tables of cases.
#include "network/core/creator.h"
#include "network/core/network_file.h"
#include "network/core/network_save.h"
#include "network/core/owner_list.h"
#include "network/core/selection.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace nuva::network;
using nuva::NodeType;
using nuva::test::TempDir;

namespace {

// Fills one slot by hand, bypassing the stroke rules. Slots count from 1. The midpoint is
// recomputed after both ends are set because the selection and split cases read midx and midy. The
// count is raised to the slot, never lowered: filling slot 4 with a count of 2 gives 4, and
// refilling slot 1 leaves it at 4.
void put(ConnectionTable& table, int slot, NodeEnd from, NodeEnd to) {
    table[slot].start = std::move(from);
    table[slot].finish = std::move(to);
    table[slot].updateMidpoint();
    table.setCount(std::max(table.count(), slot));
}

}  // namespace

// A stroke is kept when the release is at least 50 pixels from the press. (30, 40) is exactly 50
// and is kept. (36, 36) is about 50.9 and is kept, while (35, 35) is about 49.5 and is cancelled.
TEST(Stroke, FinishesFrom50PixelsAndCancelsBelow) {
    struct Case {
        int dx, dy;
        bool made;
    } cases[] = {{49, 0, false}, {0, 49, false}, {30, 40, true}, {51, 0, true}, {36, 36, true}, {35, 35, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
        ConnectionTable table = ConnectionTable::creator();
        // beginStroke takes slot 1 at once, so the count is already 1 before the release.
        const StrokeStart stroke = beginStroke(table, 300, 500);
        EXPECT_FALSE(stroke.message);
        ASSERT_EQ(table.count(), 1);
        std::optional<NodeEnd> finish = finishStroke(table, stroke.start, 300 + k.dx, 500 + k.dy);
        EXPECT_EQ(finish.has_value(), k.made);
        // A cancelled stroke gives its slot back, so the count returns to 0.
        EXPECT_EQ(table.count(), k.made ? 1 : 0);
        if (!k.made) continue;
        const Connection& c = table[1];
        EXPECT_EQ(c.start.type, NodeType::Simple);
        EXPECT_EQ(c.finish.x, 300 + k.dx);
        EXPECT_EQ(c.finish.y, 500 + k.dy);
        // A release that snaps to no end gets the name "unknown".
        EXPECT_EQ(c.finish.name, "unknown");
        // midx comes from midpointOf on the two x values, which is the same rounding the split
        // cases rely on.
        EXPECT_EQ(c.midx, midpointOf(300, 300 + k.dx));
    }
}

TEST(Stroke, EndsSnapButTheFinishNeverToItsOwnSlot) {
    ConnectionTable table = ConnectionTable::creator();
    put(table, 1, {100, 100, 1, 1, "a"}, {300, 100, NodeType::Mouth, 3, "Aral"});
    // 14 pixels away snaps, 15 does not.
    EXPECT_EQ(beginStroke(table, 114, 86).start.name, "a");
    // cancelStroke frees the slot beginStroke took, so the next press again lands in slot 2.
    cancelStroke(table);
    EXPECT_EQ(beginStroke(table, 285, 100).start.x, 285);
    cancelStroke(table);
    // The finish takes the end's type, owner and name.
    StrokeStart stroke = beginStroke(table, 300, 300);
    // The release at (300, 110) is 10 pixels from slot 1's finish at (300, 100), so the new finish
    // takes that end's place and fields, 200 pixels from the press.
    std::optional<NodeEnd> finish = finishStroke(table, stroke.start, 300, 110);
    ASSERT_TRUE(finish);
    EXPECT_EQ(table[2].finish.x, 300);
    EXPECT_EQ(table[2].finish.y, 100);
    EXPECT_EQ(table[2].finish.type, NodeType::Mouth);
    EXPECT_EQ(table[2].finish.owner, 3);
    EXPECT_EQ(table[2].finish.name, "Aral");
    // A slot taken again still holds its former finish: the release does not snap to it.
    cancelStroke(table);
    // The freed slot 2 is given a finish 5 pixels from the coming release. If finishStroke
    // searched the stroke's own slot, the finish would become (600, 600) "stale".
    table[2].finish = {600, 600, NodeType::Lake, 2, "stale"};
    stroke = beginStroke(table, 1000, 1000);
    ASSERT_EQ(table.count(), 2);
    finish = finishStroke(table, stroke.start, 605, 605);
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->x, 605);
    EXPECT_EQ(table[2].finish.name, "unknown");
}

// Ends are clamped onto x 1 to 1979 and y 1 to 1999 before the 50-pixel rule is applied. Extreme
// ints clamp without wrapping. Press (30, 300) released at (-30, 300) finishes at x 1, only 29
// across, so it is cancelled. (20, 20) to (1, 1) is 19 by 19, about 26.9, so it is cancelled too.
TEST(Stroke, EndsBeyondThePictureAreTakenOnItsEdge) {
    struct Case {
        int x1, y1, x2, y2;  // press and release
        bool made;
        int sx, sy, fx, fy;  // the connection made
    } cases[] = {
        {100, 300, -40, 300, true, 100, 300, 1, 300},
        {100, 300, 0, 300, true, 100, 300, 1, 300},  // the first column: the corrector could never pick it
        {1900, 300, 2100, 2500, true, 1900, 300, 1979, 1999},
        {100, 100, 100, -5, true, 100, 100, 100, 1},
        {100, 100, -2147483647 - 1, 2147483647, true, 100, 100, 1, 1999},
        {0, -10, 300, 300, true, 1, 1, 300, 300},
        {30, 300, -30, 300, false, 0, 0, 0, 0},     // 29 pixels on the picture: cancelled
        {20, 20, -1000, -1000, false, 0, 0, 0, 0},  // 19 and 19
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.x2) + "," + std::to_string(k.y2));
        ConnectionTable table = ConnectionTable::creator();
        const StrokeStart stroke = beginStroke(table, k.x1, k.y1);
        std::optional<NodeEnd> finish = finishStroke(table, stroke.start, k.x2, k.y2);
        EXPECT_EQ(finish.has_value(), k.made);
        ASSERT_EQ(table.count(), k.made ? 1 : 0);
        if (!k.made) continue;
        EXPECT_EQ(table[1].start.x, k.sx);
        EXPECT_EQ(table[1].start.y, k.sy);
        EXPECT_EQ(table[1].finish.x, k.fx);
        EXPECT_EQ(table[1].finish.y, k.fy);
    }
}

// Here the save leaves out a connection of squared length 968 and keeps one of 1058, and a stroke
// the save would drop is cancelled instead.
TEST(Stroke, CancelledWhenTheSaveWouldLeaveItOut) {
    ConnectionTable table = ConnectionTable::creator();
    put(table, 1, {122, 122, 1, 1, "a"}, {122, 400, 1, 1, "b"});
    put(table, 2, {100, 100, 1, 1, "c"}, {100, 400, 1, 1, "d"});
    // Released 50.9 pixels from (100, 100), the finish snaps to (122, 122):
    // 22 and 22 across, 968 squared.
    StrokeStart stroke = beginStroke(table, 100, 100);
    // The release is 36 and 36 from the press, about 50.9, so it passes the stroke rule. It is 14
    // and 14 off (122, 122) and snaps there, leaving only 22 and 22 from the start.
    EXPECT_FALSE(finishStroke(table, stroke.start, 136, 136));
    EXPECT_EQ(table.count(), 2);
    // Snapped to (123, 123) it is kept: 23 and 23, 1058.
    table[1].start = {123, 123, 1, 1, "a"};
    stroke = beginStroke(table, 100, 100);
    EXPECT_TRUE(finishStroke(table, stroke.start, 136, 136));
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(table[3].finish.x, 123);
    // An end left of the picture, from a file written elsewhere: a stroke
    // from it would be left out by the save.
    put(table, 4, {100, 600, 1, 1, "e"}, {-10, 600, 1, 1, "far"});
    // The press is 13 off the end at x -10 and snaps to it, so the stroke starts off the picture.
    stroke = beginStroke(table, 3, 600);
    EXPECT_EQ(stroke.start.x, -10);
    EXPECT_FALSE(finishStroke(table, stroke.start, 300, 600));
    EXPECT_EQ(table.count(), 4);
}

TEST(Stroke, AFullTableTakesTheLastSlotAgainAndSaysSo) {
    ConnectionTable table = ConnectionTable::creator();
    // Only the count is raised; the slots in between stay as the creator left them.
    table.setCount(kCreatorLimit);
    const StrokeStart stroke = beginStroke(table, 100, 100);
    EXPECT_EQ(stroke.message, kLimitMessage);
    EXPECT_EQ(table.count(), kCreatorLimit);
    // The last slot is overwritten by the new stroke, and the slot past the limit is not touched.
    EXPECT_EQ(table[kCreatorLimit].start.x, 100);
    EXPECT_EQ(table[kCreatorLimit + 1].start.x, 0);
}

// The midpoint halves to even. From x 100 to 163 the midpoint is 131.5, which becomes 132, giving
// parts of 32 and 31. Any part with a squared length of 968 or less is refused, while 1024 passes.
TEST(Split, RefusedWhenAPartWouldBeTooShortToSave) {
    // A connection from (100, 100) split at its midpoint (halves to even).
    struct Case {
        int dx, dy;
        bool split;
    } cases[] = {
        {63, 0, false},   // parts 32 and 31 across: 31 * 31 = 961
        {64, 0, true},    // 32 and 32: 1024
        {0, -64, true},   // either direction
        {45, 45, false},  // parts (22, 22) and (23, 23): 968 and 1058
        {46, 46, true},   // (23, 23) twice: 1058
        {50, 0, false},   // a stroke's shortest connection
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
        ConnectionTable table = ConnectionTable::creator();
        put(table, 1, {100, 100, NodeType::Supply, 2, "Spring"}, {100 + k.dx, 100 + k.dy, NodeType::Mouth, 1, "Aral"});
        const Connection before = table[1];
        const int px = table[1].midx, py = table[1].midy;
        // splitRefusal and splitConnection must agree: the refusal message is given exactly when
        // the split returns false.
        EXPECT_EQ(splitRefusal(table, 1, px, py), k.split ? std::nullopt : std::optional(kShortSplitMessage));
        EXPECT_EQ(splitConnection(table, 1, px, py), k.split);
        ASSERT_EQ(table.count(), k.split ? 2 : 1);
        // A refused split leaves the original connection whole.
        if (!k.split) {
            EXPECT_EQ(table[1].finish.x, before.finish.x);
            EXPECT_EQ(table[1].finish.y, before.finish.y);
            continue;
        }
        // Both parts are written by the save.
        ConnectionTable saved = table;
        applySaveFilter(saved, Editor::Creator);
        EXPECT_GE(saved[1].start.x, 0);
        EXPECT_GE(saved[2].start.x, 0);
    }
    // A full table is refused first.
    ConnectionTable table = ConnectionTable::creator();
    put(table, 1, {100, 100, 1, 1, ""}, {400, 100, 1, 1, ""});
    table.setCount(kCreatorLimit);
    EXPECT_EQ(splitRefusal(table, 1, 250, 100), kLimitMessage);
    EXPECT_FALSE(splitConnection(table, 1, 250, 100));
}

// keptName keeps 44 characters after one leading blank: " " plus 44 is kept and one more is cut.
// Runs of leading blanks collapse to one. Each '<' becomes '?' and is reported once in replaced,
// while '>' and '=' stay.
TEST(Names, KeptAsTheFileGivesThemBackAfterSaveAndOpen) {
    const std::string n44(44, 'n'), w44(44, 'w');
    struct Case {
        std::string typed, kept, replaced;
        bool cut;
    } cases[] = {
        {"Naryn", "Naryn", "", false},
        {n44, n44, "", false},
        {n44 + "X", n44, "", true},
        {" " + w44, " " + w44, "", false},  // as a name read back holds it
        {" " + w44 + "X", " " + w44, "", true},
        {"   two blanks", " two blanks", "", false},
        {"Q<50", "Q?50", "<", false},
        {"c<>d<=e", "c?>d?=e", "<", false},
        {"=> and >", "=> and >", "", false},
        {"", "", "", false},
        {"   ", " ", "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("\"" + k.typed + "\"");
        const KeptName kept = keptName(k.typed);
        EXPECT_EQ(kept.name, k.kept);
        EXPECT_EQ(kept.replaced, k.replaced);
        EXPECT_EQ(kept.cut, k.cut);
        // Saved and opened twice, as both names of a connection: each time
        // one blank, the name whole, then only the file's underscores.
        const std::string body = kept.name.substr(kept.name.starts_with(' ') ? 1 : 0);
        ConnectionTable table = ConnectionTable::creator();
        put(table, 1, {100, 100, 1, 1, kept.name}, {400, 100, 1, 1, kept.name});
        std::string file = networkFileText(table, Editor::Creator, defaultOwnerNames());
        for (int pass = 1; pass <= 2; ++pass) {
            ConnectionTable opened = ConnectionTable::creator();
            // The file name passed to the reader is only a label here; the text is given directly.
            ASSERT_EQ(readNetworkText(file, "klav.out", opened, Editor::Creator).records, 1);
            for (const std::string& name : {opened[1].start.name, opened[1].finish.name}) {
                EXPECT_TRUE(name.starts_with(" " + body)) << pass << ": " << name;
                EXPECT_EQ(name.find_first_not_of('_', 1 + body.size()), std::string::npos) << pass << ": " << name;
            }
            // The opened table is written again, so the second pass shows that padding and blanks
            // do not grow across saves.
            file = networkFileText(opened, Editor::Creator, defaultOwnerNames());
        }
    }
}

// Slot 1's midpoint is (200, 100), since 100.5 halves to even. A hit needs the pointer within 4
// pixels on each axis. When several ends match, the last slot wins each field. A midpoint hit is
// held as a negative start, and only that case offers a split.
TEST(Selection, LastMatchWinsEachField) {
    ConnectionTable table = ConnectionTable::creator();
    put(table, 1, {100, 100, 1, 1, ""}, {300, 101, 1, 1, ""});  // midpoint (200, 100)
    put(table, 2, {200, 102, 1, 1, ""}, {200, 400, 1, 1, ""});  // starts beside slot 1's midpoint
    put(table, 3, {500, 500, 1, 1, ""}, {300, 100, 1, 1, ""});  // ends beside slot 1's finish
    struct Case {
        int x, y;
        std::vector<HoverHit> hits;
        int start, finish, connection;
        bool split;
    } cases[] = {
        {700, 700, {}, 0, 0, kNoConnection, false},
        {203, 97, {{1, Hover::Midpoint}}, -1, 0, 1, true},
        {202, 99, {{1, Hover::Midpoint}, {2, Hover::Start}}, 2, 0, kNoConnection, false},
        {197, 98, {{1, Hover::Midpoint}, {2, Hover::Start}}, 2, 0, kNoConnection, false},
        {200, 250, {{2, Hover::Midpoint}}, -2, 0, 2, true},
        {304, 97, {{1, Hover::Finish}, {3, Hover::Finish}}, 0, 3, kNoConnection, false},
        {305, 101, {}, 0, 0, kNoConnection, false},  // 5 pixels off is outside the box
        {499, 499, {{3, Hover::Start}}, 3, 0, kNoConnection, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
        const Selection s = selectionAt(table, k.x, k.y);
        EXPECT_EQ(s.hits, k.hits);
        EXPECT_EQ(s.start, k.start);
        EXPECT_EQ(s.finish, k.finish);
        // connection is checked only when something was hit.
        if (!s.empty()) {
            EXPECT_EQ(s.connection, k.connection);
        }
        EXPECT_EQ(s.offersSplit(), k.split);
    }
    // The end the node fields show: the finish end wins.
    EXPECT_EQ(selectedEnd(table, 2, 3), (EndRef{3, false}));
    EXPECT_EQ(selectedEnd(table, 2, 0), (EndRef{2, true}));
    EXPECT_EQ(selectedEnd(table, -1, 4), std::nullopt);
}

// Subtracting these coordinates from small pointer values would overflow an int, and a wrapped
// difference could look near.
TEST(Selection, EndsAtTheFarthestCoordinatesAreNeverNearThePointer) {
    // A damaged file may hold any integer; the differences must not wrap round.
    const int low = -2147483647, high = 2147483647;
    ConnectionTable table = ConnectionTable::creator();
    put(table, 1, {low, 1, 1, 1, "far"}, {1, low, 1, 1, "far"});
    put(table, 2, {high, 0, 1, 1, "far"}, {0, high, 1, 1, "far"});
    // The midpoints are set by hand to the extremes rather than derived from the ends.
    table[1].midx = table[1].midy = low;
    table[2].midx = table[2].midy = high;
    for (auto [x, y] : {std::pair{1, 1}, {0, 0}, {-1, -1}, {-2, 1}, {1, -2}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(selectionAt(table, x, y).empty());
        EXPECT_FALSE(dropTarget(table, x, y));
        EXPECT_FALSE(snapEnd(table, x, y));
    }
}

// saveRefusal reports kNothingToSave whenever its flag is false. With the flag true, it reports
// kNoPoint on an empty table and nothing once a connection exists.
TEST(Save, StepsSayWhatToShow) {
    ConnectionTable table = ConnectionTable::creator();
    EXPECT_EQ(saveRefusal(table, false), kNothingToSave);
    EXPECT_EQ(saveRefusal(table, true), kNoPoint);
    put(table, 1, {100, 100, 1, 1, ""}, {300, 100, 1, 1, ""});
    EXPECT_EQ(saveRefusal(table, false), kNothingToSave);
    EXPECT_EQ(saveRefusal(table, true), std::nullopt);
    // ".out" is added only to a name without an extension.
    EXPECT_EQ(networkFileName("/w/klav"), "/w/klav.out");
    EXPECT_EQ(networkFileName("/w/net.txt"), "/w/net.txt");

    TempDir work;
    // With no file to replace, no backup is made.
    EXPECT_FALSE(backUpReplacedFile(work / "klav.out").replaced);
    EXPECT_FALSE(work.exists("klav.bak"));
    work.write("klav.out", "old\r\n");
    work.write("limitall", "base\r\n");
    ReplacedFile replaced = backUpReplacedFile(work / "klav.out");
    EXPECT_TRUE(replaced.replaced);
    EXPECT_FALSE(replaced.error);
    EXPECT_EQ(work.read("klav.bak"), "old\r\n");

    // The first flag false refuses and copies nothing. True with the second flag false passes
    // without a copy. Both true copy limitall to limitall.bak.
    BackupAnswer refused = answerBackupQuestion(work.path(), false, true);
    EXPECT_EQ(refused.refusal, kBackupRefused);
    EXPECT_FALSE(work.exists("limitall.bak"));
    EXPECT_EQ(answerBackupQuestion(work.path(), true, false).refusal, std::nullopt);
    EXPECT_FALSE(work.exists("limitall.bak"));
    EXPECT_FALSE(answerBackupQuestion(work.path(), true, true).error);
    EXPECT_EQ(work.read("limitall.bak"), "base\r\n");

    // The check comes before any write.
    NetworkSave save{.file = work / "net.out", .editor = Editor::Creator, .owners = defaultOwnerNames(),
                     .ownerList = work / "owner.lst", .checkNodeTypes = true};
    // The node type check fails on the single Simple-typed connection and leaves both files
    // unwritten.
    SaveOutcome outcome = saveNetwork(table, save);
    EXPECT_EQ(outcome.check, "at least one supply  need");
    EXPECT_FALSE(work.exists("net.out"));
    EXPECT_FALSE(work.exists("owner.lst"));
    save.checkNodeTypes = false;
    // Without the check, both the network file and the owner list are written.
    EXPECT_TRUE(saveNetwork(table, save).saved());
    EXPECT_TRUE(work.exists("net.out"));
    EXPECT_TRUE(work.exists("owner.lst"));
}
