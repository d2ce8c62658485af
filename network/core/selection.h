#pragma once
// What lies under the pointer on a network picture: the hover test of one
// connection and the selection over a whole table. Both network editors
// select this way; the windows only show the result.

#include "network/core/connection_table.h"

#include <optional>
#include <vector>

namespace nuva::network {

// The pointer hovers over an end or a midpoint closer than this in x and in y.
inline constexpr int kHoverBox = 5;
// The selected connection when no midpoint is selected.
inline constexpr int kNoConnection = -100;

enum class Hover { None, Midpoint, Start, Finish };
// What of one connection the pointer is over; the midpoint first, then the start end.
Hover hoverTest(const Connection& c, int x, int y);

// One end of a connection: its slot, and whether it is the start end.
struct EndRef {
    int slot = 0;
    bool start = true;
    bool operator==(const EndRef&) const = default;
};
NodeEnd& endOf(ConnectionTable& table, EndRef end);
const NodeEnd& endOf(const ConnectionTable& table, EndRef end);

// One slot the pointer is over, and what of it.
struct HoverHit {
    int slot = 0;
    Hover part = Hover::None;
    bool operator==(const HoverHit&) const = default;
};

// The hover test over slots 1 to the count, made once per pointer position.
// Where several slots match, the later one wins each field.
struct Selection {
    std::vector<HoverHit> hits;  // every slot the pointer is over, in slot order
    // The last slot whose start end is hit, or minus the slot whose midpoint
    // is hit, whichever comes later; 0 when neither.
    int start = 0;
    int finish = 0;  // the last slot whose finish end is hit; 0 when none
    // The slot of the midpoint hit when the last hit is a midpoint,
    // kNoConnection when it is an end. Means nothing when nothing is hit.
    int connection = kNoConnection;

    bool empty() const { return hits.empty(); }
    // The last hit decides what can be done: a midpoint is split (INSERT), an end deleted (DELETE).
    bool offersSplit() const { return !hits.empty() && hits.back().part == Hover::Midpoint; }
};
Selection selectionAt(const ConnectionTable& table, int x, int y);

// The end that the node fields show and Update changes, from a selected
// start and finish slot: the finish end wins; nullopt when neither names a
// connection.
std::optional<EndRef> selectedEnd(const ConnectionTable& table, int start, int finish);

// The first end within the hover box of (x, y), in slot order, start before finish.
std::optional<EndRef> dropTarget(const ConnectionTable& table, int x, int y);

}  // namespace nuva::network
