#pragma once
// The nine node types of the suite and the per-type counts that the node
// listing's first line, the task builders and the limitation bases carry.
// The numbers are the ones stored in every file: never renumber them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace nuva {

// 1 to 8 are drawn in the network editors; Gates occurs only in the node
// listing (a connection from one lake to another).
enum NodeType : int {
    Simple = 1,
    Supply = 2,
    Lake = 3,
    User = 4,
    Mouth = 5,
    Control = 6,
    Losses = 7,
    TimeLag = 8,
    Gates = 9,
};

inline constexpr int kNodeTypeCount = 9;

// The largest basin the suite's tables are made for: nodes of the listing
// and connections of the network.
inline constexpr int kListingNodeLimit = 500;
inline constexpr int kConnectionLimit = 500;

constexpr bool isNodeType(int value) { return value >= Simple && value <= Gates; }

// One count per node type, indexed by the type itself.
struct NodeCounts {
    std::array<int, kNodeTypeCount> byType{};

    int& operator[](NodeType type) { return byType[static_cast<std::size_t>(type - 1)]; }
    int operator[](NodeType type) const { return byType[static_cast<std::size_t>(type - 1)]; }

    // In 64 bits: the counts come from files and may be anything.
    std::int64_t sum() const {
        std::int64_t total = 0;
        for (int count : byType) total += count;
        return total;
    }
};

}  // namespace nuva
