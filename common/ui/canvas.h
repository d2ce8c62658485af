#pragma once
// A drawing surface that keeps what was drawn and the pen and brush set last,
// as the network pictures need: every figure is drawn with the current pen as
// a one-pixel outline and the current brush as fill, and nothing is cleared
// unless asked. Figures are drawn without smoothing, straight into the
// picture's pixels, so that a full redraw of a large network stays fast.

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace nuva::ui {

class Canvas {
public:
    Canvas(int width, int height, QColor background = Qt::white);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // The picture as drawn so far.
    const QImage& image() const { return image_; }

    void setPen(QColor color) { pen_ = color.rgb(); }
    void setBrush(QColor color) { brush_ = color.rgb(); }
    QColor pen() const { return QColor::fromRgb(pen_); }
    QColor brush() const { return QColor::fromRgb(brush_); }

    // Coordinates come from files and may lie anywhere: every figure is
    // clipped to the picture in 64-bit arithmetic before it is drawn, and
    // only its pixels inside the picture are visited.

    // A line of the current pen, both end points included.
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // A rectangle or an ellipse inside the bounding box from (left, top) to
    // (right, bottom), the right column and the bottom row not included:
    // outline of the pen, inside of the brush.
    void rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    void ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // The same for the square box reaching `half` pixels from (x, y) each way.
    void rectangleAround(std::int64_t x, std::int64_t y, int half) { rectangle(x - half, y - half, x + half, y + half); }
    void ellipseAround(std::int64_t x, std::int64_t y, int half) { ellipse(x - half, y - half, x + half, y + half); }
    void pixel(std::int64_t x, std::int64_t y, QColor color);
    // Fills the whole picture; the pen and the brush stay as they were.
    void clear(QColor color = Qt::white);

private:
    // Per row of an ellipse's box: the run of pixels inside it and the part
    // of that run that is inside without touching the edge.
    struct Row {
        int from = 0, to = -1;        // inside, box-relative; empty when from > to
        int innerFrom = 0, innerTo = -1;
    };
    const std::vector<Row>& ellipseRows(int width, int height);
    // Every figure starts here: the picture's pixels, unshared.
    void prepare() { bits_ = reinterpret_cast<QRgb*>(image_.bits()); }
    bool inside(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void span(std::int64_t y, std::int64_t x0, std::int64_t x1, QRgb color) {
        if (y < 0 || y >= height_) return;
        x0 = std::max<std::int64_t>(x0, 0);
        x1 = std::min<std::int64_t>(x1, width_ - 1);
        QRgb* row = bits_ + static_cast<std::ptrdiff_t>(y) * stride_;
        for (std::int64_t x = x0; x <= x1; ++x) row[x] = color;
    }
    void plot(std::int64_t x, std::int64_t y, QRgb color) {
        if (!inside(x, y)) return;
        bits_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = color;
    }

    QImage image_;
    QRgb* bits_ = nullptr;
    int width_ = 0, height_ = 0;
    std::ptrdiff_t stride_ = 0;
    QRgb pen_;
    QRgb brush_;
    std::map<std::pair<int, int>, std::vector<Row>> ellipses_;
};

}  // namespace nuva::ui
