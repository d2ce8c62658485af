#pragma once
// The built-in energy network on a picture: the glyphs of the five node
// objects, a cross at the middle of each line object and the lines, for all
// five owners; and the markers at the objects' midpoints while hovering.

#include "common/ui/canvas.h"
#include "limits/core/energy_network.h"

namespace nuva::limits {

// For each owner: glyphs and crosses filled aqua (users green) in the
// canvas's current pen, then the eleven lines in green.
void drawEnergyNetwork(ui::Canvas& canvas, const EnergyTable& table);

// The eleven lines of one owner in green.
void drawEnergyLines(ui::Canvas& canvas, const EnergyTable& table, int owner);

// The markers of owners 1..ownerCount: a yellow square around each object
// with a flag in steps 1..nSteps, then the inner square, yellow for the
// hovered object of the current owner (for all when it is the shared
// outside-systems node) and blue otherwise.
void drawEnergyMarkers(ui::Canvas& canvas, const EnergyTable& table, int ownerCount, int nSteps, int hoveredObject,
                       int currentOwner);

}  // namespace nuva::limits
