#pragma once
// The hover rule of the pictures that show items at their midpoints (the
// constraint editors and the results viewers): the item under the pointer is
// the first, in the table's order, whose midpoint lies within a square reach
// of the pointer.

#include "common/core/pascal_text.h"

#include <cstdlib>
#include <span>

namespace nuva {

struct Midpoint {
    int x = 0;
    int y = 0;
};

// One coordinate of the midpoint of two ends: Round((a + b) * 0.5), halves
// to the even integer.
inline int midpointOf(int a, int b) {
    return static_cast<int>(roundHalfEven((static_cast<double>(a) + static_cast<double>(b)) * 0.5));
}

// True when (x, y) lies strictly within `reach` pixels of the midpoint in
// both directions: |x - mid.x| < reach and |y - mid.y| < reach.
// The differences are taken wide: a midpoint from a file may lie anywhere.
constexpr bool withinReach(Midpoint mid, int x, int y, int reach) {
    const long long dx = static_cast<long long>(x) - mid.x, dy = static_cast<long long>(y) - mid.y;
    return (dx < 0 ? -dx : dx) < reach && (dy < 0 ? -dy : dy) < reach;
}

// The index of the first midpoint within reach of (x, y); -1 when none is.
inline int firstWithinReach(std::span<const Midpoint> midpoints, int x, int y, int reach) {
    for (std::size_t i = 0; i < midpoints.size(); ++i)
        if (withinReach(midpoints[i], x, y, reach)) return static_cast<int>(i);
    return -1;
}

}  // namespace nuva
