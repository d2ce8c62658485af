#pragma once
// Drawing shared by the constraint editors and the results viewers: the
// listing's nodes and the items' lines, the markers at the items'
// midpoints and the use strips.

#include "common/ui/canvas.h"
#include "common/ui/node_glyphs.h"
#include "common/core/node_type.h"
#include "limits/core/limit_items.h"

#include <QColor>

#include <cstdint>
#include <optional>

namespace nuva::limits {

inline const QColor kAqua{0, 255, 255};
inline const QColor kLineGreen{0, 128, 0};
inline const QColor kPurple{128, 0, 128};

inline QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The node glyphs of these pictures: the editors' shapes with a small
// square for a simple node, aqua, users green, losses and time lags purple.
const ui::GlyphTable& itemGlyphs();
const ui::GlyphFills& itemGlyphFills();

// The listing's nodes (items first + 1 to first + count) with their glyphs,
// then the lines of items 1 to lines in green (a lake's line of no length
// shows nothing); the pen stays green.
void drawItemNetwork(ui::Canvas& canvas, const ItemTable& items, int lines, int first, int count);

// The marker of one item: the outer square of 6 pixels around the midpoint
// filled with outer (nothing drawn without one), then the inner square of 4
// filled with inner. Outlines take the canvas's pen; the fill stays set.
void drawMarker(ui::Canvas& canvas, int midx, int midy, std::optional<QColor> outer, QColor inner);

// The use strips beside the value boxes: 77 x 9 pixels, one tick per step.
inline constexpr int kStripWidth = 77;
inline constexpr int kStripHeight = 9;
// Fills a strip white.
void clearUseStrip(ui::Canvas& strip);
// The tick of step t: black for flag 1, red for 0, in the last colour used
// otherwise; three pixels wide at x = 2t + 1.
void drawUseTick(ui::Canvas& strip, int t, int flag);

}  // namespace nuva::limits
