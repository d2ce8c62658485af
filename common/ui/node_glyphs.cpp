/*
 * Keeps, for each node type, a list of rectangles and ellipses placed relative to the node. It
 * draws them at a node's position, after optionally switching the canvas brush to that type's
 * fill.
 */
#include "node_glyphs.h"

namespace nuva::ui {

// Only types 1 to 8 get figures. Types 0 and 9 stay empty, so they draw nothing until setFigures
// gives them some.
GlyphTable GlyphTable::standard() {
    using F = GlyphFigure;
    GlyphTable t;
    t.figures_[1] = {F{F::Rectangle, -5, -5, 5, 5}};                                              // simple
    // Figures are drawn in list order, so each later ellipse is painted over the earlier ones.
    t.figures_[2] = {F{F::Ellipse, -4, -4, 4, 4}, F{F::Ellipse, -3, -8, 3, -2}, F{F::Ellipse, -2, -9, 2, -5}};  // supply
    t.figures_[3] = {F{F::Ellipse, -9, -5, 9, 5}};                                                // lake
    t.figures_[4] = {F{F::Rectangle, -7, -5, 7, 5}};                                              // user
    t.figures_[5] = {F{F::Ellipse, -9, -9, 9, 9}};                                                // mouth
    t.figures_[6] = {F{F::Rectangle, -9, -2, 9, 2}, F{F::Rectangle, -2, -9, 2, 9}};                // control
    t.figures_[7] = {F{F::Ellipse, -5, -5, 5, 5}};                                                // losses
    t.figures_[8] = {F{F::Rectangle, -2, -6, 2, 6}};                                              // time lag
    return t;
}

const std::vector<GlyphFigure>& GlyphTable::figures(int nodeType) const {
    // A static empty vector, so the reference returned for an out-of-range type stays valid.
    static const std::vector<GlyphFigure> none;
    if (nodeType < 0 || nodeType >= static_cast<int>(figures_.size())) return none;
    return figures_[static_cast<std::size_t>(nodeType)];
}

void GlyphTable::setFigures(int nodeType, std::vector<GlyphFigure> figures) {
    // An out-of-range type is ignored without any report.
    if (nodeType < 0 || nodeType >= static_cast<int>(figures_.size())) return;
    figures_[static_cast<std::size_t>(nodeType)] = std::move(figures);
}

void drawNodeGlyph(Canvas& canvas, const GlyphTable& table, int nodeType, int x, int y, const GlyphFills* fills) {
    const std::vector<GlyphFigure>& figures = table.figures(nodeType);
    // With no figures the call returns before any fill is set, leaving the brush unchanged.
    if (figures.empty()) return;
    // The brush changes only when fills is given, the type indexes the fill array and a colour is
    // present; otherwise the current brush is used.
    if (fills && nodeType >= 0 && nodeType < static_cast<int>(fills->fill.size()))
        if (const std::optional<QColor>& fill = fills->fill[static_cast<std::size_t>(nodeType)]) canvas.setBrush(*fill);
    for (const GlyphFigure& f : figures) {
        // Coordinates are widened to int64 before the offsets are added, so x plus left cannot
        // overflow int. Example: a node at (100, 50) with Rectangle -5,-5,5,5 draws rectangle(95,
        // 45, 105, 55).
        if (f.kind == GlyphFigure::Rectangle)
            canvas.rectangle(std::int64_t{x} + f.left, std::int64_t{y} + f.top, std::int64_t{x} + f.right, std::int64_t{y} + f.bottom);
        else
            canvas.ellipse(std::int64_t{x} + f.left, std::int64_t{y} + f.top, std::int64_t{x} + f.right, std::int64_t{y} + f.bottom);
    }
}

}  // namespace nuva::ui
