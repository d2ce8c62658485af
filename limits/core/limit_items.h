#pragma once
// The item table of the water and salinity constraint editors and the one
// value per editor in which hydbound and salbound differ when they read and
// write a limitation base and its GAMS bound file.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::limits {

constexpr int kSteps = 36;       // step lines in every block, whatever the task's step count
constexpr int kItemSlots = 400;  // items of the editors' table
constexpr std::size_t kMaxNodeCode = 10;
constexpr std::size_t kMaxExternalName = 50;

enum Bound { Lower = 0, Upper = 1, Fixed = 2 };

// What distinguishes hydbound from salbound; everything else is shared.
struct LimitProfile {
    std::string_view baseName;        // the base as opened
    std::string_view saveName;        // the base's name when saved (salbound: the dialog's default)
    bool gateInConnections;           // G kept in the internal names of connection blocks
    std::string_view lakeTitle;       // line 7 of a lake block
    std::string_view connectionTitle; // line 7 of a connection block
    std::string_view lakeNodeNote;    // appended to the node lines of a lake block
    std::string_view boundFile;       // the GAMS bound file
    std::string_view boundSpelling;   // the other spelling the task programs include it by
    std::string_view lakeVariable;    // GAMS variable bounded for lakes
    std::string_view connectionVariable;
    std::string_view baseIncorrectFormat;  // messages of the base's reading
    std::string_view baseNotFound;
};

inline constexpr LimitProfile kHydbound{
    "LIMITALL",
    "limitall",
    true,
    "______________volume for lakes_________",
    "___ storage on connection between first and second knots____",
    "          type,owner,number,X,Y-coord",
    "cnstr",
    "CNSTR",
    "vol",
    "flow",
    "File: LIMITALL has incorrect format! Rerun INSIDE DATABASE CREATOR module.",
    "File: LIMITALL not found! Rerun INSIDE DATABASE CREATOR module.",
};

inline constexpr LimitProfile kSalbound{
    "LIMITALS",
    "LIMITALS",
    false,
    "______________SALINITY for lakes_________",
    " WATER SALINITY FLOW on connection between first and second knots____",
    "",
    "cnstr_s",
    "CNSTR_S",
    "KNOT_S",
    "flow_S",
    "limitals has incorrect format! Restart inside DATABASE CREATOR   module.",
    "limitals not found! Restart inside DATABASE CREATOR   module.",
};

// One node part of an item: a lake (both parts of a lake item) or one end
// of a connection (first the start node, second the finish node).
struct NodePart {
    int nodeType = 0;
    int owner = 1;
    int nodeNumber = 0;
    int x = 0;
    int y = 0;
    std::string nodeCode = "unk";          // filtered internal name, at most kMaxNodeCode
    std::string externalName = "unknown";  // at most kMaxExternalName
};

// The three limits of one step and their use flags (1 in the task, 0 kept
// in the base only; other values are kept as read).
struct StepLimit {
    std::array<double, 3> value{1.0, 1.0, 1.0};
    std::array<int, 3> flag{0, 0, 0};
};

// The limits of one item over the 36 steps: [s - 1] for step s.
using StepLimits = std::array<StepLimit, kSteps>;

// One entry of the item table: a block of the base, or a node of the
// listing drawn on the picture (then only midx, midy, the first node's type
// and owner and the listing number are used).
struct LimitItem {
    NodePart first;
    NodePart second;
    int listingNumber = 0;
    int midx = 0;
    int midy = 0;
    std::array<StepLimit, kSteps> steps{};  // steps[s - 1] for step s

    StepLimit& step(int s) { return steps[static_cast<std::size_t>(s - 1)]; }
    const StepLimit& step(int s) const { return steps[static_cast<std::size_t>(s - 1)]; }
};

// items[i - 1] is item i. Its size is the table's capacity.
using ItemTable = std::vector<LimitItem>;

// A table of kItemSlots items with their start values.
inline ItemTable newItemTable() { return ItemTable(kItemSlots); }

// The counts an editor holds between its Open and its Save.
struct LimitCounts {
    std::array<int, 10> c{};  // C1..C10 as c[0]..c[9]; C3 the lakes, C10 the connections
    int items = 0;       // n: blocks begun at the last Open, the one with an error included
    int lakeItems = 0;   // of these, the ones begun as lake blocks
    int blocks = 0;      // blocks whose 36 step lines were read
    int lakes = 0;       // of these, the lake blocks

    int& C(int k) { return c[static_cast<std::size_t>(k - 1)]; }
    int C(int k) const { return c[static_cast<std::size_t>(k - 1)]; }
};

}  // namespace nuva::limits
