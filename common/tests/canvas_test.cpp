// The drawing surface of the network pictures and the node glyphs.
#include "common/ui/canvas.h"
#include "common/ui/node_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using nuva::ui::Canvas;
using nuva::ui::GlyphFigure;
using nuva::ui::GlyphFills;
using nuva::ui::GlyphTable;

namespace {

// Colours are plain 24-bit RGB values with no alpha byte, so they compare directly with what at()
// returns.
const QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x008000;

// Masks off the alpha byte that QImage::pixel returns, so a pixel compares equal to the 24-bit
// constants above.
QRgb at(const Canvas& c, int x, int y) { return c.image().pixel(x, y) & 0xFFFFFF; }

// The smallest box holding every pixel that is not white.
QRect drawnBox(const Canvas& c) {
    // A default QRect is null, and united() with a null rect gives the other rect, so the first
    // non-white pixel starts the box; an untouched canvas gives a null box.
    QRect box;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (at(c, x, y) != kWhite) box = box.united(QRect(x, y, 1, 1));
    return box;
}

}  // namespace

TEST(Canvas, RectangleFillsItsBoxWithoutTheRightColumnAndBottomRow) {
    Canvas c(40, 40);
    c.setPen(QColor(kGreen));
    c.setBrush(QColor(kBlue));
    c.rectangle(10, 10, 20, 15);
    // The right and bottom coordinates are exclusive: rectangle(10, 10, 20, 15) covers columns 10
    // to 19 and rows 10 to 14, outlined with the pen and filled with the brush inside.
    EXPECT_EQ(drawnBox(c), QRect(QPoint(10, 10), QPoint(19, 14)));
    EXPECT_EQ(at(c, 10, 10), kGreen);
    EXPECT_EQ(at(c, 19, 14), kGreen);
    EXPECT_EQ(at(c, 15, 10), kGreen);
    EXPECT_EQ(at(c, 15, 12), kBlue);
    EXPECT_EQ(at(c, 11, 11), kBlue);
}

TEST(Canvas, EllipseStaysInsideItsBox) {
    for (QRect box : {QRect(QPoint(5, 5), QPoint(22, 14)), QRect(QPoint(3, 4), QPoint(9, 10)),
                      QRect(QPoint(0, 0), QPoint(17, 17))}) {
        Canvas c(30, 30);
        c.setPen(QColor(kRed));
        c.setBrush(QColor(kBlue));
        // ellipse takes exclusive right and bottom ends, hence the +1, so the drawn pixels must
        // fill exactly the inclusive box under test.
        c.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        EXPECT_EQ(drawnBox(c), box);
        QPoint centre = box.center();
        EXPECT_EQ(at(c, centre.x(), centre.y()), kBlue);
        EXPECT_EQ(at(c, box.left(), centre.y()), kRed);
        EXPECT_EQ(at(c, box.left(), box.top()), kWhite) << "the corners stay outside";
    }
}

TEST(Canvas, PenAndBrushStayUntilChangedAndNothingIsClearedUnasked) {
    Canvas c(30, 30);
    c.setPen(QColor(kRed));
    c.setBrush(QColor(kGreen));
    c.rectangle(0, 0, 10, 10);
    // clear() wipes the pixels but keeps pen and brush, which the following draws rely on without
    // setting them again.
    c.clear();
    EXPECT_EQ(at(c, 5, 5), kWhite);
    EXPECT_EQ(c.pen(), QColor(kRed));
    EXPECT_EQ(c.brush(), QColor(kGreen));
    c.line(2, 20, 12, 20);
    c.rectangle(20, 20, 26, 26);  // drawn over what is there, with the pen and brush set last
    EXPECT_EQ(at(c, 2, 20), kRed);
    EXPECT_EQ(at(c, 12, 20), kRed);
    // A line sets both its end pixels and nothing past them: (12, 20) is red, (13, 20) stays
    // white.
    EXPECT_EQ(at(c, 13, 20), kWhite);
    EXPECT_EQ(at(c, 22, 22), kGreen);
    // Figures reaching past the picture are cut, not refused.
    c.ellipse(-5, -5, 5, 5);
    c.line(-100, 29, 100, 29);
    EXPECT_EQ(at(c, 0, 0), kGreen);
    EXPECT_EQ(at(c, 29, 29), kRed);
}

TEST(Canvas, ALineToAPointFarOffThePictureDrawsItsPartInsideAtOnce) {
    // A network file may hold any coordinates: a line to a point far away
    // must not walk every pixel out there, nor overflow on its way.
    const int far = 2000000000;
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        std::vector<QPoint> drawn;  // the pixels inside the picture, in any order
    } cases[] = {
        {"to the right", 5, 10, far, 10, {}},
        {"from the left", -far, 12, 20, 12, {}},
        {"down and right", 0, 0, far, far, {}},
        {"across, top to bottom", 15, -2147483647, 15, 2147483647, {}},
        {"by the picture, outside it", -far, 100, far, 100, {}},
    };
    // Expected pixels: case 0 runs x 5..29 on row 10 (25 pixels), case 1 x 0..20 on row 12, case 2
    // the 30 diagonal pixels, case 3 all 30 rows of column 15; case 4 at row 100 sets none.
    for (int x = 5; x < 30; ++x) cases[0].drawn.push_back({x, 10});
    for (int x = 0; x <= 20; ++x) cases[1].drawn.push_back({x, 12});
    for (int k = 0; k < 30; ++k) cases[2].drawn.push_back({k, k});
    for (int y = 0; y < 30; ++y) cases[3].drawn.push_back({15, y});
    for (const Case& k : cases) {
        Canvas c(30, 30);
        c.setPen(QColor(kRed));
        c.line(k.x1, k.y1, k.x2, k.y2);
        // Counting every red pixel catches extra pixels anywhere, not only missing ones.
        int red = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) red += at(c, x, y) == kRed;
        EXPECT_EQ(red, static_cast<int>(k.drawn.size())) << k.what;
        for (const QPoint& p : k.drawn) EXPECT_EQ(at(c, p.x(), p.y()), kRed) << k.what << " " << p.x() << "," << p.y();
    }
}

TEST(NodeGlyphs, StandardShapesAndOwnSizes) {
    GlyphTable table = GlyphTable::standard();
    // In the standard table type 2 is built of three figures and type 6 of two; types 0, 9 and 42
    // have none and draw nothing.
    ASSERT_EQ(table.figures(2).size(), 3u);
    EXPECT_EQ(table.figures(6).size(), 2u);
    EXPECT_TRUE(table.figures(0).empty());
    EXPECT_TRUE(table.figures(9).empty());
    EXPECT_TRUE(table.figures(42).empty());

    struct Case {
        int type;
        QRect box;  // relative to the node at (20, 20)
    } cases[] = {{1, QRect(QPoint(-5, -5), QPoint(4, 4))},  {2, QRect(QPoint(-4, -9), QPoint(3, 3))},
                 {3, QRect(QPoint(-9, -5), QPoint(8, 4))},  {4, QRect(QPoint(-7, -5), QPoint(6, 4))},
                 {5, QRect(QPoint(-9, -9), QPoint(8, 8))},  {6, QRect(QPoint(-9, -9), QPoint(8, 8))},
                 {7, QRect(QPoint(-5, -5), QPoint(4, 4))},  {8, QRect(QPoint(-2, -6), QPoint(1, 5))}};
    for (const Case& k : cases) {
        Canvas c(40, 40);
        c.setPen(QColor(kGreen));
        c.setBrush(QColor(kBlue));
        nuva::ui::drawNodeGlyph(c, table, k.type, 20, 20);
        EXPECT_EQ(drawnBox(c), k.box.translated(20, 20)) << "type " << k.type;
    }

    // A viewer's own size and fill colour.
    table.setFigures(1, {GlyphFigure{GlyphFigure::Rectangle, -2, -2, 2, 2}});
    GlyphFills fills;
    fills.fill[1] = QColor(0, 255, 255);
    Canvas c(40, 40);
    c.setBrush(QColor(kBlue));
    nuva::ui::drawNodeGlyph(c, table, 1, 20, 20, &fills);
    // The figure from -2 to 2 around (20, 20) covers 18..21, since its right and bottom ends are
    // exclusive like rectangle's.
    EXPECT_EQ(drawnBox(c), QRect(QPoint(18, 18), QPoint(21, 21)));
    EXPECT_EQ(c.brush(), QColor(0, 255, 255)) << "the fill stays set";
    Canvas untouched(40, 40);
    nuva::ui::drawNodeGlyph(untouched, table, 0, 20, 20);
    EXPECT_TRUE(drawnBox(untouched).isNull());
}

namespace {

// The line as the picture drew it before clipping: the whole walk from
// (x1, y1), every pixel inside the picture set.
std::vector<QPoint> walkedLine(int x1, int y1, int x2, int y2, int width, int height) {
    std::vector<QPoint> points;
    // Bresenham's integer walk: dy is kept negative so err = dx + dy balances the two axes, and
    // each step moves x, y or both toward the end.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        // Every point of the walk is visited, but only those inside the picture are kept, giving
        // the reference that the clipped line must match.
        if (x1 >= 0 && y1 >= 0 && x1 < width && y1 < height) points.emplace_back(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
    return points;
}

std::vector<QPoint> drawnPoints(const Canvas& c) {
    std::vector<QPoint> points;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (at(c, x, y) != kWhite) points.emplace_back(x, y);
    return points;
}

}  // namespace

TEST(Canvas, ClippedLinesSetTheSamePixelsAsTheWholeWalk) {
    // Every direction, steep and flat, ends inside, outside and on the edges.
    const int w = 23, h = 17;
    const int coords[] = {-40, -9, -1, 0, 1, 5, 11, 16, 17, 22, 23, 24, 31, 57};
    for (int x1 : coords)
        for (int y1 : coords)
            for (int x2 : coords)
                for (int y2 : {-13, -1, 0, 3, 8, 16, 17, 40}) {
                    Canvas c(w, h);
                    c.setPen(QColor(kRed));
                    c.line(x1, y1, x2, y2);
                    std::vector<QPoint> expected = walkedLine(x1, y1, x2, y2, w, h);
                    // Sorted by row, then column, the order in which drawnPoints scans the canvas,
                    // so the two vectors compare element by element.
                    std::sort(expected.begin(), expected.end(),
                              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
                    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
                    ASSERT_EQ(drawnPoints(c), expected) << x1 << "," << y1 << " " << x2 << "," << y2;
                }
}

TEST(Canvas, FiguresFarOutsideThePictureNeitherCrashNorWalk) {
    // Held as 64-bit so that farthest + 3 and lowest are computed without overflow before being
    // passed on.
    const std::int64_t far = 2000000000, farthest = 2147483647, lowest = -2147483647 - 1;
    Canvas c(40, 30);
    c.setPen(QColor(kRed));
    c.setBrush(QColor(kBlue));
    // Ends beyond the picture: only the part inside is drawn, as a short line would be.
    c.line(100, 10, far, 10);
    c.ellipse(farthest - 3, 10, farthest + 3, 16);
    c.rectangleAround(farthest, lowest, 9);
    c.ellipseAround(lowest, farthest, 5);
    // A glyph placed at the largest int x: its figures lie wholly right of the picture and must
    // draw nothing.
    drawNodeGlyph(c, GlyphTable::standard(), 2, 2147483647, 5);
    EXPECT_TRUE(drawnBox(c).isEmpty());
    c.line(5, 5, farthest, lowest);
    // From (5, 5) toward the far upper right the line climbs one row per column, leaving the
    // picture at (10, 0), so the box is (5, 0) to (10, 5).
    EXPECT_EQ(drawnBox(c), QRect(QPoint(5, 0), QPoint(10, 5)));
    // A rectangle spanning the whole int range covers the picture, so both corners get the brush
    // colour.
    c.rectangle(lowest, lowest, farthest, farthest);
    EXPECT_EQ(at(c, 0, 0), kBlue);
    EXPECT_EQ(at(c, 39, 29), kBlue);
    // The diagonal through the picture: the pixels the short line gives.
    Canvas d(40, 30);
    // No pen is set on d, so the line is drawn in the default black; each pixel (i, i) for rows
    // 0..29 must be set, as the short diagonal would set it.
    d.line(lowest, lowest, farthest, farthest);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(at(d, i, i), 0x000000u) << i;
    Canvas e(40, 30);
    e.line(-1000000000, 15, 1000000000, 15);
    for (int x = 0; x < 40; ++x) EXPECT_EQ(at(e, x, 15), 0x000000u) << x;
}
