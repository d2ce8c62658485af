#pragma once
// The network corrector's operations on its connection table: picking a node
// to drag and moving it, the rule that refuses a landing too close to any end,
// reversing a connection, the flow arrow before each finish node, and the
// texts that describe the end under the pointer.

#include "network/core/connection_table.h"
#include "network/core/selection.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::network {

// A dragged node may not land closer than this to any end, its own old
// place included, so a drag shorter than this never moves anything.
inline constexpr double kDragClearance = 10.0;

// The ends a left press picked: per slot 0 (not dragged), 1 (its start end)
// or 2 (its finish end). Index 0 is unused, so slots index it directly.
class DraggedEnds {
public:
    enum Mark : unsigned char { None = 0, Start = 1, Finish = 2 };

    // Marks every end of slots 1 to the count lying exactly at (x, y); a slot
    // with both ends there drags its finish end.
    void markAt(const ConnectionTable& table, int x, int y);
    void clear() { marks_.clear(); }
    Mark mark(int slot) const;
    bool any() const;

private:
    std::vector<Mark> marks_;
};

// Whether the dragged node may land at (x, y): inside the picture (from
// pixel 1 on, where a press can pick it again), and no end of slots 1 to the
// count closer than kDragClearance.
bool landingAllowed(const ConnectionTable& table, int x, int y, int pictureWidth, int pictureHeight);

// Moves every dragged end to (x, y), clears the marks and computes the
// midpoints of slots 1 to the count again.
void moveDraggedEnds(ConnectionTable& table, DraggedEnds& dragged, int x, int y);

// Swaps the two ends of a connection with their names, owners and NodeTypes;
// the midpoint stays. A slot outside 1 to the count is left alone.
void reverseConnection(ConnectionTable& table, int slot);

// One dot of a flow arrow: its centre and radius.
struct ArrowDot {
    int x = 0, y = 0, r = 0;
    bool operator==(const ArrowDot&) const = default;
};
inline constexpr int kArrowDots = 10;
using FlowArrow = std::array<ArrowDot, kArrowDots>;

// The ten dots on the connection before its finish end, growing with the
// distance from it (about 6 to 15 pixels away). A connection whose ends
// coincide has no direction and so no arrow.
std::optional<FlowArrow> flowArrow(const Connection& c);

// The eight-character word of a NodeType, "unknown" for any other code.
std::string_view typeWord(int type);

// The four information fields of the corrector: what lies under the pointer.
struct PointerInfo {
    std::string name;    // Edit1
    std::string owner;   // Edit2
    std::string type;    // Edit3
    std::string number;  // Edit4
    bool operator==(const PointerInfo&) const = default;
};
// startSlot, finishSlot: the selected ends (0 for none; the finish end wins);
// connectionSelected: the pointer is on a midpoint.
PointerInfo pointerInfo(const ConnectionTable& table, int startSlot, int finishSlot, bool connectionSelected);

// The corrector's reading of a selection: the last midpoint, start end and
// finish end hit, each on its own (an end hit after a midpoint does not
// drop the connection, as it does in the creator).
struct CorrectorSelection {
    int start = 0;
    int finish = 0;
    int connection = kNoConnection;
};
CorrectorSelection correctorSelection(const Selection& selection);

}  // namespace nuva::network
