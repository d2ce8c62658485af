#pragma once
// The pictures of the two results viewers: the water network of the
// listing's nodes and the base's items, the built-in energy network of the
// energy base's objects, and the markers at the items' midpoints.

#include "common/ui/canvas.h"
#include "results/core/energy_results.h"
#include "results/core/water_results.h"

#include <vector>

namespace nuva::results {

// Only when the Open found items: the listing's nodes with their glyphs,
// then the items' lines in green; the pen stays green.
void drawWaterPicture(ui::Canvas& canvas, const ResultsSource& source, bool enough);

// Always: every object's line with a small square around each end and the
// ground symbol. With enough: the glyphs of owners 1 to the owner count at
// the objects' midpoints, and the lines of objects 5 to 11 over them.
void drawEnergyPicture(ui::Canvas& canvas, const ResultsSource& source, bool enough);

// Each marker: the outer square red in use and white otherwise, the inner
// square yellow for the item hovered and blue for the others.
void drawMarkers(ui::Canvas& canvas, const std::vector<Marker>& markers);

}  // namespace nuva::results
