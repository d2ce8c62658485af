// The corrector's rules on its table: where a dragged node may land, what
// moves with it, reversing, the flow arrow and the pointer's information.
#include "network/core/corrector.h"

#include <gtest/gtest.h>

using namespace nuva::network;

namespace {

ConnectionTable twoConnections() {
    // A at (100,100) -> B at (300,100) -> C at (300,300).
    ConnectionTable t = ConnectionTable::corrector();
    t[1].start = {100, 100, 2, 1, " A"};
    t[1].finish = {300, 100, 6, 2, " B"};
    t[2].start = {300, 100, 6, 2, " B"};
    t[2].finish = {300, 300, 8, 3, " C"};
    t[1].updateMidpoint();
    t[2].updateMidpoint();
    t.setCount(2);
    return t;
}

}  // namespace

TEST(CorrectorDrag, ALandingCloserThan10PixelsToAnyEndOrOffThePictureIsRefused) {
    const ConnectionTable t = twoConnections();
    struct Case {
        int x, y;
        bool allowed;
    } cases[] = {
        {109, 100, false}, {110, 100, true},   // its own old place
        {100, 91, false},  {100, 90, true},
        {306, 107, false}, {307, 108, true},   // another node: 9.22 and 10.63 away
        {1000, 1000, true},
        {-5, 500, false},  {500, -5, false}, {2000, 500, false}, {500, 2000, false},
        {0, 500, false},   {500, 0, false},  {1, 1, true},       {1999, 1999, true},
    };
    for (const Case& k : cases)
        EXPECT_EQ(landingAllowed(t, k.x, k.y, 2000, 2000), k.allowed) << k.x << "," << k.y;
}

TEST(CorrectorDrag, EveryEndOfTheNodeMovesAndTheMidpointsFollow) {
    ConnectionTable t = twoConnections();
    DraggedEnds dragged;
    dragged.markAt(t, 300, 100);
    EXPECT_EQ(dragged.mark(1), DraggedEnds::Finish);
    EXPECT_EQ(dragged.mark(2), DraggedEnds::Start);
    moveDraggedEnds(t, dragged, 400, 201);
    EXPECT_EQ(t[1].finish.x, 400);
    EXPECT_EQ(t[1].finish.y, 201);
    EXPECT_EQ(t[2].start.x, 400);
    EXPECT_EQ(t[2].start.y, 201);
    EXPECT_EQ(t[1].midx, 250);
    EXPECT_EQ(t[1].midy, 150);  // 150.5 to even
    EXPECT_EQ(t[2].midy, 250);  // 250.5 to even
    EXPECT_EQ(t[1].start.x, 100) << "the other ends stay";
    EXPECT_FALSE(dragged.any()) << "the marks are spent";
    // A slot with both ends at the point drags its finish end.
    t[2].finish = t[2].start;
    dragged.markAt(t, 400, 201);
    EXPECT_EQ(dragged.mark(2), DraggedEnds::Finish);
}

TEST(CorrectorReverse, SwapsEndsWithNamesOwnersAndTypesButNotTheMidpoint) {
    ConnectionTable t = twoConnections();
    t[2].midx = 7;  // reversing leaves the midpoint as it is
    reverseConnection(t, 2);
    EXPECT_EQ(t[2].start.x, 300);
    EXPECT_EQ(t[2].start.y, 300);
    EXPECT_EQ(t[2].start.type, 8);
    EXPECT_EQ(t[2].start.owner, 3);
    EXPECT_EQ(t[2].start.name, " C");
    EXPECT_EQ(t[2].finish.name, " B");
    EXPECT_EQ(t[2].finish.y, 100);
    EXPECT_EQ(t[2].midx, 7);
    for (int none : {-100, 0, 3}) reverseConnection(t, none);  // no connection selected
    EXPECT_EQ(t[1].start.name, " A");
}

TEST(CorrectorArrow, DotsLieOnTheLineBeforeTheFinishGrowingWithTheDistance) {
    const int radii[] = {1, 2, 3, 3, 3, 4, 5, 5, 5, 6};
    struct Case {
        int x1, y1, x2, y2;
        int dx, dy;  // direction from the finish end to the dots, per unit
    } cases[] = {
        {100, 100, 300, 100, -1, 0},
        {300, 100, 100, 100, 1, 0},
        {300, 100, 300, 300, 0, -1},
        {300, 300, 300, 100, 0, 1},
    };
    for (const Case& k : cases) {
        Connection c;
        c.start = {k.x1, k.y1, 1, 1, ""};
        c.finish = {k.x2, k.y2, 1, 1, ""};
        std::optional<FlowArrow> arrow = flowArrow(c);
        ASSERT_TRUE(arrow);
        for (int j = 1; j <= 10; ++j) {
            const ArrowDot& d = (*arrow)[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(d, (ArrowDot{k.x2 + k.dx * (j + 5), k.y2 + k.dy * (j + 5), radii[j - 1]}))
                << k.x1 << "," << k.y1 << " dot " << j;
        }
    }
    // A diagonal: both offsets round the unit direction's 0.7071 per step.
    Connection c;
    c.start = {0, 0, 1, 1, ""};
    c.finish = {100, 100, 1, 1, ""};
    std::optional<FlowArrow> arrow = flowArrow(c);
    ASSERT_TRUE(arrow);
    EXPECT_EQ((*arrow)[0], (ArrowDot{95, 95, 1}));   // 1 + 4
    EXPECT_EQ((*arrow)[2], (ArrowDot{94, 94, 3}));   // 2 + 4
    EXPECT_EQ((*arrow)[9], (ArrowDot{89, 89, 6}));   // 7 + 4
    // Ends that coincide give no direction and no arrow.
    c.finish = c.start;
    EXPECT_FALSE(flowArrow(c));
}

TEST(CorrectorInfo, FieldsForNothingAConnectionAndAnEnd) {
    const ConnectionTable t = twoConnections();
    EXPECT_EQ(pointerInfo(t, 0, 0, false), (PointerInfo{"empty", "2", "    ?", "    ?"}));
    EXPECT_EQ(pointerInfo(t, 0, 0, true), (PointerInfo{"connection", "2", "    ?", "    ?"}));
    EXPECT_EQ(pointerInfo(t, 1, 0, false), (PointerInfo{" A", "    1", "    supply  ", "  2"}));
    // The finish end wins over a start end.
    EXPECT_EQ(pointerInfo(t, 1, 2, true), (PointerInfo{" C", "    3", "    time_lag", "  8"}));
    const char* words[] = {"unknown",  "simple  ", "supply  ", "lakes   ", "intake  ",
                           "mouth   ", "control ", "losses  ", "time_lag", "unknown"};
    for (int type = 0; type <= 9; ++type) EXPECT_EQ(typeWord(type), words[type]) << type;
}
