/*
 * Draws the viewers' pictures and hover markers on a ui::Canvas. drawWaterPicture passes the water
 * source's items to the limits network drawer. drawEnergyPicture draws the energy network from the
 * energy base's table, with glyphs built once from the item glyphs. Both picture functions
 * static_cast the ResultsSource to a concrete source, so each must be paired with the profile
 * whose makeSource builds that type.
 */
#include "viewer_drawing.h"

#include "common/ui/node_glyphs.h"
#include "limits/ui/limit_drawing.h"

#include <algorithm>

namespace nuva::results {

namespace {

using limits::kEnergyObjects;
using limits::kEnergyOwners;

const QColor kRed{255, 0, 0}, kYellow{255, 255, 0}, kBlue{0, 0, 255};

// The energy glyphs: the water pictures' shapes with a taller heat station,
// a wider hydro station and a wider users' box.
const ui::GlyphTable& energyGlyphs() {
    // Built once on first use; the function-local static is initialised only once, even when
    // threads race.
    static const ui::GlyphTable table = [] {
        using F = ui::GlyphFigure;
        // The item glyphs with types 2, 3 and 4 replaced by the energy shapes.
        ui::GlyphTable t = limits::itemGlyphs();
        t.setFigures(2, {F{F::Ellipse, -4, -4, 4, 4}, F{F::Ellipse, -3, -8, 3, -2}, F{F::Ellipse, -2, -11, 2, -7}});
        t.setFigures(3, {F{F::Ellipse, -11, -5, 11, 5}});
        t.setFigures(4, {F{F::Rectangle, -9, -5, 9, 5}});
        return t;
    }();
    return table;
}

void endSquare(ui::Canvas& canvas, int x, int y) { canvas.rectangleAround(x, y, 2); }

void objectLine(ui::Canvas& canvas, const limits::EnergyItem& item) {
    canvas.line(item.start.x, item.start.y, item.end.x, item.end.y);
    endSquare(canvas, item.start.x, item.start.y);
    endSquare(canvas, item.end.x, item.end.y);
}

void groundSymbol(ui::Canvas& canvas) {
    canvas.line(194, 133, 140, 133);
    canvas.line(140, 133, 140, 143);
    canvas.line(130, 143, 150, 143);
    canvas.line(135, 145, 145, 145);
    canvas.line(138, 147, 142, 147);
}

}  // namespace

void drawWaterPicture(ui::Canvas& canvas, const ResultsSource& source, bool enough) {
    if (!enough) return;
    // There is no type check: this holds only for the WaterSource that kHydviz builds.
    const WaterResults& d = static_cast<const WaterSource&>(source).data();
    canvas.setBrush(limits::kAqua);
    limits::drawItemNetwork(canvas, d.items, d.itemCount, d.itemCount, d.listingTotal);
}

void drawEnergyPicture(ui::Canvas& canvas, const ResultsSource& source, bool enough) {
    const auto& energy = static_cast<const EnergySource&>(source);
    const limits::EnergyTable& table = energy.data().table;
    canvas.setPen(limits::kLineGreen);
    // Lines are drawn for every owner, whether or not the Open found enough.
    for (int owner = 1; owner <= kEnergyOwners; ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object) objectLine(canvas, table.item(owner, object));
    groundSymbol(canvas);
    if (!enough) return;
    // Glyphs are drawn only for owners up to ownersShown.
    for (int owner = 1; owner <= energy.ownersShown(); ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object) {
            const limits::EnergyItem& item = table.item(owner, object);
            canvas.setBrush(limits::kAqua);
            ui::drawNodeGlyph(canvas, energyGlyphs(), item.start.type, item.midx, item.midy, &limits::itemGlyphFills());
        }
    canvas.setBrush(limits::kAqua);
    canvas.setPen(limits::kLineGreen);
    // The lines from kEnergyOutsideObject on are drawn again, so they lie over the glyphs just
    // drawn.
    for (int owner = 1; owner <= energy.ownersShown(); ++owner)
        for (int object = limits::kEnergyOutsideObject; object <= kEnergyObjects; ++object)
            objectLine(canvas, table.item(owner, object));
}

void drawMarkers(ui::Canvas& canvas, const std::vector<Marker>& markers) {
    for (const Marker& m : markers)
        limits::drawMarker(canvas, m.x, m.y, m.inUse ? kRed : QColor(Qt::white), m.hovered ? kYellow : kBlue);
}

}  // namespace nuva::results
