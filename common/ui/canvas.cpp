#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nuva::ui {

Canvas::Canvas(int width, int height, QColor background)
    : image_(width, height, QImage::Format_RGB32), pen_(QColor(Qt::black).rgb()), brush_(QColor(Qt::white).rgb()) {
    image_.fill(background);
    width_ = image_.width();
    height_ = image_.height();
    stride_ = image_.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(QRgb));
}

namespace {

__extension__ using Wide = __int128;

// floor(a / b) for b > 0.
std::int64_t floorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if (a % b != 0 && a < 0) --q;
    return static_cast<std::int64_t>(q);
}

// The steps 0 .. length of a line's major axis whose coordinate
// start + sign * step lies in 0 .. size - 1; empty (from > to) when none.
struct StepRange {
    std::int64_t from, to;
};
StepRange stepsInside(std::int64_t start, int sign, std::int64_t length, int size) {
    std::int64_t from = sign > 0 ? -start : start - (size - 1);
    std::int64_t to = sign > 0 ? size - 1 - start : start;
    return {std::max<std::int64_t>(from, 0), std::min(to, length)};
}

}  // namespace

// The pixels are those of the classic walk from (x1, y1) (Bresenham's, with
// the error dx + dy): along the major axis every step moves one pixel, and
// the minor coordinate after `step` steps is step * minor / major rounded
// half up. Computing it directly lets the walk start and end at the
// picture's edges instead of walking the whole line.
void Canvas::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    prepare();
    const std::int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y2 - y1 : y1 - y2;
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // A line wholly outside the picture draws nothing.
    if (std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= width_ || std::min(y1, y2) >= height_)
        return;
    const bool alongX = dx >= dy;
    const std::int64_t major = alongX ? dx : dy, minor = alongX ? dy : dx;
    const std::int64_t majorStart = alongX ? x1 : y1, minorStart = alongX ? y1 : x1;
    const int majorSign = alongX ? sx : sy, minorSign = alongX ? sy : sx;
    const int majorSize = alongX ? width_ : height_, minorSize = alongX ? height_ : width_;
    if (major == 0) {
        plot(x1, y1, pen_);
        return;
    }
    StepRange steps = stepsInside(majorStart, majorSign, major, majorSize);
    // The minor coordinate must be inside too: it moves monotonically, so
    // its range of steps bounds the walk as well (step * minor / major >= m
    // from step >= (2m - 1) * major / (2 minor) on, rounded up).
    if (minor > 0) {
        StepRange minorSteps = stepsInside(minorStart, minorSign, minor, minorSize);
        if (minorSteps.from > minorSteps.to) return;
        auto firstStepReaching = [&](std::int64_t m) -> std::int64_t {
            if (m <= 0) return 0;
            return -floorDiv(-(Wide{2} * m - 1) * major, Wide{2} * minor);
        };
        steps.from = std::max(steps.from, firstStepReaching(minorSteps.from));
        if (minorSteps.to < minor) steps.to = std::min(steps.to, firstStepReaching(minorSteps.to + 1) - 1);
    }
    if (steps.from > steps.to) return;
    // Minor offset at the first step: floor((2 * step * minor + major) / (2 * major)),
    // then kept as quotient and remainder while stepping.
    const std::int64_t twiceMajor = 2 * major, twiceMinor = 2 * minor;
    const Wide numerator = Wide{2} * steps.from * minor + major;
    std::int64_t offset = floorDiv(numerator, twiceMajor);
    std::int64_t remainder = static_cast<std::int64_t>(numerator - Wide{offset} * twiceMajor);
    for (std::int64_t step = steps.from; step <= steps.to; ++step) {
        const std::int64_t a = majorStart + majorSign * step, b = minorStart + minorSign * offset;
        if (alongX) plot(a, b, pen_);
        else plot(b, a, pen_);
        remainder += twiceMinor;
        if (remainder >= twiceMajor) {
            remainder -= twiceMajor;
            ++offset;
        }
    }
}

void Canvas::rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (right - left < 1 || bottom - top < 1) return;
    prepare();
    const std::int64_t r = right - 1, b = bottom - 1;
    span(top, left, r, pen_);
    // Only the rows inside the picture are visited.
    const std::int64_t first = std::max<std::int64_t>(top + 1, 0), last = std::min<std::int64_t>(b - 1, height_ - 1);
    for (std::int64_t y = first; y <= last; ++y) {
        plot(left, y, pen_);
        span(y, left + 1, r - 1, brush_);
        plot(r, y, pen_);
    }
    if (b > top) span(b, left, r, pen_);
}

const std::vector<Canvas::Row>& Canvas::ellipseRows(int width, int height) {
    auto key = std::make_pair(width, height);
    auto found = ellipses_.find(key);
    if (found != ellipses_.end()) return found->second;
    // A pixel is inside when its centre lies inside the ellipse that fits the box.
    std::vector<Row> rows(static_cast<std::size_t>(height));
    const double rx = width / 2.0, ry = height / 2.0;
    for (int j = 0; j < height; ++j) {
        const double v = (j + 0.5 - ry) / ry;
        const double t = 1.0 - v * v;
        Row& row = rows[static_cast<std::size_t>(j)];
        if (t < 0) continue;
        const double half = rx * std::sqrt(t);
        row.from = static_cast<int>(std::ceil(rx - half - 0.5));
        row.to = static_cast<int>(std::floor(rx + half - 0.5));
        row.from = std::max(row.from, 0);
        row.to = std::min(row.to, width - 1);
    }
    // The outline: pixels inside that touch a pixel outside, left, right, above or below.
    for (int j = 0; j < height; ++j) {
        Row& row = rows[static_cast<std::size_t>(j)];
        const Row none;
        const Row& above = j > 0 ? rows[static_cast<std::size_t>(j - 1)] : none;
        const Row& below = j + 1 < height ? rows[static_cast<std::size_t>(j + 1)] : none;
        row.innerFrom = std::max({row.from + 1, above.from, below.from});
        row.innerTo = std::min({row.to - 1, above.to, below.to});
    }
    return ellipses_.emplace(key, std::move(rows)).first->second;
}

void Canvas::ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const std::int64_t w = right - left, h = bottom - top;
    if (w < 1 || h < 1) return;
    // A box wholly outside the picture draws nothing.
    if (right <= 0 || bottom <= 0 || left >= width_ || top >= height_) return;
    prepare();
    // The figures are glyph-sized; boxes beyond the int range are not drawn.
    if (w > INT32_MAX || h > INT32_MAX) return;
    const std::vector<Row>& rows = ellipseRows(static_cast<int>(w), static_cast<int>(h));
    const std::int64_t first = std::max<std::int64_t>(0, -top), last = std::min<std::int64_t>(h - 1, height_ - 1 - top);
    for (std::int64_t j = first; j <= last; ++j) {
        const Row& row = rows[static_cast<std::size_t>(j)];
        if (row.from > row.to) continue;
        const std::int64_t y = top + j;
        if (row.innerFrom > row.innerTo) {
            span(y, left + row.from, left + row.to, pen_);
            continue;
        }
        span(y, left + row.from, left + row.innerFrom - 1, pen_);
        span(y, left + row.innerFrom, left + row.innerTo, brush_);
        span(y, left + row.innerTo + 1, left + row.to, pen_);
    }
}

void Canvas::pixel(std::int64_t x, std::int64_t y, QColor color) {
    prepare();
    plot(x, y, color.rgb());
}

void Canvas::clear(QColor color) { image_.fill(color); }

}  // namespace nuva::ui
