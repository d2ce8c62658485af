/*
 * Draws powbound's energy network and its hover markers onto a canvas. drawEnergyNetwork walks
 * owners 1..kEnergyOwners; for each it draws a glyph at every object's midpoint, then that owner's
 * lines through drawEnergyLines. drawEnergyMarkers draws one marker per object of the owners in
 * use, its outer square set by the item's use within nSteps and its inner colour by hovering. The
 * glyph and fill tables are built once, on first use, and shared by every later call.
 */
#include "energy_drawing.h"

#include "limits/ui/limit_drawing.h"

#include <algorithm>

namespace nuva::limits {

namespace {

const QColor kYellow(255, 255, 0), kBlue(0, 0, 255);

// The glyphs of the water pictures for the energy kinds 1..5; the
// collection and distribution nodes have none of their own.
const ui::GlyphTable& energyGlyphs() {
    // Built on the first call only: a copy of itemGlyphs() with the collection and distribution
    // types given empty figure lists, so those two types draw nothing.
    static const ui::GlyphTable table = [] {
        ui::GlyphTable t = itemGlyphs();
        t.setFigures(CollectionNode, {});
        t.setFigures(DistributionNode, {});
        return t;
    }();
    return table;
}

const ui::GlyphFills& energyFills() {
    static const ui::GlyphFills fills = [] {
        ui::GlyphFills f;
        // Only the users' entry is set here; the other types keep what a default GlyphFills holds.
        f.fill[EnergyUsers] = QColor(0, 128, 0);
        return f;
    }();
    return fills;
}

}  // namespace

void drawEnergyLines(ui::Canvas& canvas, const EnergyTable& table, int owner) {
    canvas.setPen(kLineGreen);
    for (int object = 1; object <= kEnergyObjects; ++object) {
        const EnergyItem& item = table.item(owner, object);
        canvas.line(item.start.x, item.start.y, item.end.x, item.end.y);
    }
}

void drawEnergyNetwork(ui::Canvas& canvas, const EnergyTable& table) {
    for (int owner = 1; owner <= kEnergyOwners; ++owner) {
        for (int object = 1; object <= kEnergyObjects; ++object) {
            const EnergyItem& item = table.item(owner, object);
            canvas.setBrush(kAqua);
            // A line's cross is the control node's glyph of the water pictures.
            const int glyph = isEnergyNodeObject(object) ? item.start.type : int(Control);
            ui::drawNodeGlyph(canvas, isEnergyNodeObject(object) ? energyGlyphs() : itemGlyphs(), glyph, item.midx,
                              item.midy, &energyFills());
        }
        // Each owner's lines come after its glyphs and crosses, so they lie over them.
        drawEnergyLines(canvas, table, owner);
    }
}

void drawEnergyMarkers(ui::Canvas& canvas, const EnergyTable& table, int ownerCount, int nSteps, int hoveredObject,
                       int currentOwner) {
    // An owner count of 7 draws owners 1..5; zero or a negative count draws nothing.
    const int owners = std::clamp(ownerCount, 0, kEnergyOwners);
    for (int owner = 1; owner <= owners; ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object) {
            const EnergyItem& item = table.item(owner, object);
            // With object 3 of owner 2 hovered and owner 2 current, only that marker is yellow;
            // with kEnergyOutsideObject hovered, every drawn marker is.
            const bool hovered =
                (object == hoveredObject && owner == currentOwner) || hoveredObject == kEnergyOutsideObject;
            drawMarker(canvas, item.midx, item.midy,
                       item.usedIn(nSteps) ? std::optional<QColor>(kYellow) : std::nullopt,
                       hovered ? kYellow : kBlue);
        }
}

}  // namespace nuva::limits
