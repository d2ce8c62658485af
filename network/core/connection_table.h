#pragma once
// The network editors' in-memory network: a fixed table of connection slots.
// A node is not stored; it is every end, in any slot, at one (x, y).

#include "common/core/midpoints.h"
#include "common/core/node_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace nuva::network {

enum class Editor { Creator, Corrector };

// The creator has 2000 slots but keeps at most 1999 connections; the
// corrector has 200.
inline constexpr int kCreatorSlots = 2000;
inline constexpr int kCreatorLimit = 1999;
inline constexpr int kCorrectorSlots = 200;
inline constexpr std::size_t kNameLength = 50;

// The editors draw and offer node types Simple to TimeLag; Gates appears only in listings.
using nuva::NodeType;

struct NodeEnd {
    int x = 0;
    int y = 0;
    int type = 0;
    int owner = 1;
    std::string name;  // at most kNameLength characters
};

struct Connection {
    NodeEnd start;   // flow runs from start ...
    NodeEnd finish;  // ... to finish
    int midx = 0;
    int midy = 0;

    // Recomputed whenever an end moves; halves go to the even integer.
    void updateMidpoint();
};

using nuva::midpointOf;

class ConnectionTable {
public:
    ConnectionTable(int slots, int limit, const std::string& defaultName);
    static ConnectionTable creator();
    static ConnectionTable corrector();

    int slotCount() const { return static_cast<int>(slots_.size()); }
    // The most connections the editor keeps (creator 1999, corrector 200).
    int limit() const { return limit_; }
    int count() const { return count_; }
    // Clamped to 0 .. slotCount(): the count never names a slot that is not there.
    void setCount(int count);

    // Slots are numbered from 1; a number outside 1 .. slotCount() throws.
    Connection& operator[](int slot);
    const Connection& operator[](int slot) const;

    // Every slot to the program-start contents: coordinates, midpoints and
    // NodeTypes 0, owners 1, the default name; count 0.
    void reset();
    const std::string& defaultName() const { return defaultName_; }

private:
    std::vector<Connection> slots_;
    int limit_;
    int count_ = 0;
    std::string defaultName_;
};

// Cuts a name to the kNameLength characters a table entry holds.
std::string cutName(std::string_view name);

}  // namespace nuva::network
