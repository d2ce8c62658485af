/*
 * Builds the glyph table and fills once and draws with them on a caller's canvas. drawItemNetwork
 * draws every glyph before any line, so lines lie over glyphs, and it leaves brush aqua and pen
 * green for the markers drawn next.
 */
#include "limit_drawing.h"

namespace nuva::limits {

const ui::GlyphTable& itemGlyphs() {
    // The lambda runs on the first call only; every later call returns the same table.
    static const ui::GlyphTable table = [] {
        ui::GlyphTable t = ui::GlyphTable::standard();
        t.setFigures(Simple, {ui::GlyphFigure{ui::GlyphFigure::Rectangle, -2, -2, 2, 2}});
        return t;
    }();
    return table;
}

const ui::GlyphFills& itemGlyphFills() {
    static const ui::GlyphFills fills = [] {
        ui::GlyphFills f;
        for (int type : {Simple, Supply, Lake, Mouth, Control}) f.fill[static_cast<std::size_t>(type)] = kAqua;
        f.fill[User] = QColor(0, 128, 0);
        f.fill[Losses] = f.fill[TimeLag] = kPurple;
        return f;
    }();
    return fills;
}

void drawItemNetwork(ui::Canvas& canvas, const ItemTable& items, int lines, int first, int count) {
    const int size = static_cast<int>(items.size());
    // The range is clamped to the table: with first -3, count 5 and 10 items, j runs over 0 and 1
    // only.
    for (int j = std::max(first, 0); j < std::min(first + count, size); ++j) {
        const LimitItem& node = items[static_cast<std::size_t>(j)];
        ui::drawNodeGlyph(canvas, itemGlyphs(), node.first.nodeType, node.midx, node.midy, &itemGlyphFills());
    }
    canvas.setBrush(kAqua);
    canvas.setPen(kLineGreen);
    // A lines count above the table size is cut to the size, so no index past the end is read.
    for (int i = 0; i < std::min(lines, size); ++i) {
        const LimitItem& item = items[static_cast<std::size_t>(i)];
        // A lake's line has no length and shows nothing: the lake is its glyph.
        if (item.first.x == item.second.x && item.first.y == item.second.y) continue;
        canvas.line(item.first.x, item.first.y, item.second.x, item.second.y);
    }
}

void drawMarker(ui::Canvas& canvas, int midx, int midy, std::optional<QColor> outer, QColor inner) {
    if (outer) {
        canvas.setBrush(*outer);
        canvas.rectangleAround(midx, midy, 6);
    }
    canvas.setBrush(inner);
    canvas.rectangleAround(midx, midy, 4);
}

void clearUseStrip(ui::Canvas& strip) { strip.clear(Qt::white); }

void drawUseTick(ui::Canvas& strip, int t, int flag) {
    if (flag == 1) strip.setPen(Qt::black);
    if (flag == 0) strip.setPen(QColor(255, 0, 0));
    // Ticks are 2 pixels apart and 3 wide, so neighbours share a column: step 0 covers x 0 to 2,
    // step 1 covers x 2 to 4.
    const int x = 2 * t + 1;
    for (int dx = -1; dx <= 1; ++dx) strip.line(x + dx, 0, x + dx, 10);
}

}  // namespace nuva::limits
