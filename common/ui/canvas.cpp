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

// Cuts the segment from (x1, y1) to (x2, y2) to the box from (left, top) to
// (right, bottom); false when it misses the box.
bool clipToBox(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
               double bottom) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

}  // namespace

void Canvas::line(int x1, int y1, int x2, int y2) {
    prepare();
    // A line wholly outside the picture draws nothing; skip walking it.
    if (std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= width_ || std::min(y1, y2) >= height_)
        return;
    long long ax = x1, ay = y1, bx = x2, by = y2;
    // A line to a point far off the picture is first cut to a frame one pixel
    // round the picture, so it is walked no farther than one across it. Lines
    // of about the picture's size are walked whole, pixel for pixel as drawn.
    const long long reach = 4LL * std::max(width_, height_);
    if (std::llabs(bx - ax) > reach || std::llabs(by - ay) > reach) {
        double cx1 = static_cast<double>(ax), cy1 = static_cast<double>(ay);
        double cx2 = static_cast<double>(bx), cy2 = static_cast<double>(by);
        if (!clipToBox(cx1, cy1, cx2, cy2, -1, -1, width_, height_)) return;
        ax = std::llround(cx1), ay = std::llround(cy1), bx = std::llround(cx2), by = std::llround(cy2);
    }
    const long long dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long long err = dx + dy;
    for (;;) {
        plot(static_cast<int>(ax), static_cast<int>(ay), pen_);
        if (ax == bx && ay == by) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right - left < 1 || bottom - top < 1) return;
    prepare();
    const int r = right - 1, b = bottom - 1;
    span(top, left, r, pen_);
    for (int y = top + 1; y < b; ++y) {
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

void Canvas::ellipse(int left, int top, int right, int bottom) {
    const int w = right - left, h = bottom - top;
    if (w < 1 || h < 1) return;
    prepare();
    const std::vector<Row>& rows = ellipseRows(w, h);
    for (int j = 0; j < h; ++j) {
        const Row& row = rows[static_cast<std::size_t>(j)];
        if (row.from > row.to) continue;
        const int y = top + j;
        if (row.innerFrom > row.innerTo) {
            span(y, left + row.from, left + row.to, pen_);
            continue;
        }
        span(y, left + row.from, left + row.innerFrom - 1, pen_);
        span(y, left + row.innerFrom, left + row.innerTo, brush_);
        span(y, left + row.innerTo + 1, left + row.to, pen_);
    }
}

void Canvas::pixel(int x, int y, QColor color) {
    prepare();
    plot(x, y, color.rgb());
}

void Canvas::clear(QColor color) { image_.fill(color); }

}  // namespace nuva::ui
