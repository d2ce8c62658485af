// The network picture shared by the editors and viewers: the hover
// switch, the item under the pointer, and what is drawn on it.
#include "limits/ui/hover_picture.h"
#include "limits/ui/limit_drawing.h"

#include <QMouseEvent>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace nuva;
using namespace nuva::limits;

namespace {

void moveOver(QWidget* w, int x, int y) {
    QPoint p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QColor at(const ui::Canvas& c, int x, int y) { return c.image().pixelColor(x, y); }

}  // namespace

TEST(HoverPicture, MovesFindItemsOnlyWhileTrackingLeftOnRightOff) {
    HoverPicture picture(400, 300, 200, 150, 15);
    EXPECT_EQ(picture.objectName(), "ScrollBox1");
    QWidget* image = picture.picture();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->objectName(), "Image2");
    EXPECT_EQ(image->size(), QSize(400, 300));
    picture.setMidpoints({{50, 50}, {60, 55}});
    std::vector<std::tuple<int, int, int>> hovers;
    std::vector<Qt::MouseButton> presses;
    picture.onHover = [&](int x, int y, int item) { hovers.emplace_back(x, y, item); };
    picture.onPress = [&](Qt::MouseButton b, int, int) { presses.push_back(b); };
    picture.show();

    moveOver(image, 50, 50);
    EXPECT_TRUE(hovers.empty());  // tracking is off at start
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(picture.tracking());
    moveOver(image, 62, 57);
    moveOver(image, 100, 100);
    QTest::mousePress(image, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(picture.tracking());
    moveOver(image, 50, 50);  // frozen
    QTest::mousePress(image, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(picture.tracking());
    EXPECT_EQ(hovers, (std::vector<std::tuple<int, int, int>>{{62, 57, 0}, {100, 100, -1}}));
    EXPECT_EQ(presses, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
}

TEST(LimitDrawing, MarkersStripsAndTheNetworkOfItems) {
    ui::Canvas c(300, 300);
    c.setPen(kLineGreen);
    drawMarker(c, 100, 100, QColor(255, 0, 0), QColor(0, 0, 255));
    EXPECT_EQ(at(c, 94, 94), kLineGreen);              // the outer outline
    EXPECT_EQ(at(c, 95, 100), QColor(255, 0, 0));      // outer fill
    EXPECT_EQ(at(c, 100, 100), QColor(0, 0, 255));     // inner fill
    EXPECT_EQ(at(c, 96, 96), kLineGreen);              // the inner outline
    drawMarker(c, 100, 100, std::nullopt, QColor(255, 255, 0));  // no outer square: the red stays
    EXPECT_EQ(at(c, 95, 100), QColor(255, 0, 0));
    EXPECT_EQ(at(c, 100, 100), QColor(255, 255, 0));

    ui::Canvas strip(kStripWidth, kStripHeight);
    clearUseStrip(strip);
    drawUseTick(strip, 1, 1);
    drawUseTick(strip, 2, 0);
    drawUseTick(strip, 3, 2);  // another flag keeps the last colour
    EXPECT_EQ(at(strip, 2, 4), QColor(Qt::black));
    EXPECT_EQ(at(strip, 4, 8), QColor(255, 0, 0));     // step 2 at x = 5, three pixels wide
    EXPECT_EQ(at(strip, 7, 0), QColor(255, 0, 0));
    EXPECT_EQ(at(strip, 8, 4), QColor(255, 0, 0));
    EXPECT_EQ(at(strip, 9, 4), QColor(Qt::white));

    // A line item and three listing nodes: a simple node is a small square,
    // a user green, a loss purple, a gate nothing.
    ItemTable items = newItemTable();
    items[0].first.x = 20, items[0].first.y = 200, items[0].second.x = 120, items[0].second.y = 200;
    const int nodes[][3] = {{Simple, 50, 50}, {User, 150, 50}, {Losses, 250, 50}, {Gates, 50, 150}};
    for (int j = 0; j < 4; ++j) {
        LimitItem& node = items[static_cast<std::size_t>(1 + j)];
        node.first.nodeType = nodes[j][0];
        node.midx = nodes[j][1];
        node.midy = nodes[j][2];
    }
    ui::Canvas net(300, 300);
    drawItemNetwork(net, items, 1, 1, 4);
    EXPECT_EQ(at(net, 48, 48), QColor(Qt::black));  // outlines in the pen of before the lines
    EXPECT_EQ(at(net, 50, 50), kAqua);
    EXPECT_EQ(at(net, 47, 50), QColor(Qt::white));  // a simple node here is 4 pixels wide
    EXPECT_EQ(at(net, 150, 50), QColor(0, 128, 0));
    EXPECT_EQ(at(net, 250, 50), kPurple);
    EXPECT_EQ(at(net, 50, 150), QColor(Qt::white));
    EXPECT_EQ(at(net, 70, 200), kLineGreen);
    EXPECT_EQ(net.pen(), kLineGreen);
}
