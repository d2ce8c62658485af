#pragma once
// The node glyphs: the figure drawn around a node by its NodeType. Every
// program that draws the network takes the shapes from here; each may change
// the sizes of a shape (a copy of the standard table) and chooses its colours.

#include "common/ui/canvas.h"

#include <QColor>

#include <array>
#include <optional>
#include <vector>

namespace nuva::ui {

// One rectangle or ellipse given by its bounding box relative to the node.
struct GlyphFigure {
    enum Kind { Rectangle, Ellipse } kind;
    int left, top, right, bottom;
};

class GlyphTable {
public:
    // The shapes and sizes of the network editors.
    static GlyphTable standard();

    // The figures of a NodeType, in drawing order; none for an unknown type.
    const std::vector<GlyphFigure>& figures(int nodeType) const;
    void setFigures(int nodeType, std::vector<GlyphFigure> figures);

private:
    std::array<std::vector<GlyphFigure>, 10> figures_;  // index: NodeType 0 to 9
};

// Optional fill colours by NodeType; a type without one is drawn with the
// canvas's current brush. A fill colour is left set on the canvas.
struct GlyphFills {
    std::array<std::optional<QColor>, 10> fill;
};

// Draws the glyph of nodeType around (x, y) with the canvas's current pen
// and brush (or the fill given for the type).
void drawNodeGlyph(Canvas& canvas, const GlyphTable& table, int nodeType, int x, int y,
                   const GlyphFills* fills = nullptr);

}  // namespace nuva::ui
