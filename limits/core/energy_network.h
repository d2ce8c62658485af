#pragma once
// The energy network built into the energy editor and the energy viewer: the
// same for every basin, five owners with eleven objects each (five nodes and
// six lines) at fixed picture positions, and the table of their limits.

#include "limit_items.h"

#include "common/core/midpoints.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::limits {

constexpr int kEnergyOwners = 5;
constexpr int kEnergyObjects = 11;      // objects 1..11 of each owner are in use
constexpr int kEnergyNodeObjects = 5;   // objects 1..5 are nodes, 6..11 lines
constexpr int kEnergySlots = 20;        // objects 12..20 keep their placeholders
constexpr int kEnergyOutsideObject = 5; // the outside systems, one node shared by all owners
constexpr int kEnergyHoverReach = 15;   // a midpoint is hovered when nearer than this in x and y
constexpr std::size_t kEnergyOwnerNameLength = 15;

// The kinds of energy node; the numbers are the ones stored in LIMITALE.
enum EnergyNodeType : int {
    SmallStation = 1,    // X1
    HeatStation = 2,     // H1
    HydroStations = 3,   // G1
    EnergyUsers = 4,     // A1
    OutsideSystems = 5,  // O1_all
    CollectionNode = 6,  // F1
    DistributionNode = 7 // F2
};

// The seven-character word shown for a kind; empty outside 1..7.
std::string_view energyKindWord(int type);


inline bool isEnergyNodeObject(int object) { return object >= 1 && object <= kEnergyNodeObjects; }

struct EnergyNode {
    int type = 0;
    int owner = 1;
    int number = 0;
    int x = 0;
    int y = 0;
    std::string internalName = "unk";      // at most 8 characters
    std::string externalName = "unknown";  // at most 150 characters

    bool operator==(const EnergyNode&) const = default;
};

// One object of one owner: a node (start = end) or a line from the start
// node to the end node, with its midpoint and the limits of 36 steps.
struct EnergyItem {
    EnergyNode start;
    EnergyNode end;
    int midx = 0;
    int midy = 0;
    StepLimits steps{};  // steps[s - 1] for step s

    StepLimit& step(int s) { return steps[static_cast<std::size_t>(s - 1)]; }
    const StepLimit& step(int s) const { return steps[static_cast<std::size_t>(s - 1)]; }
    // True when any of the three flags is above 0 in steps 1..nSteps.
    bool usedIn(int nSteps) const;
    bool operator==(const EnergyItem&) const = default;
};

// Items by owner 1..5 and object 1..20.
class EnergyTable {
public:
    EnergyItem& item(int owner, int object) { return items_[index(owner)][index(object)]; }
    const EnergyItem& item(int owner, int object) const { return items_[index(owner)][index(object)]; }
    bool operator==(const EnergyTable&) const = default;

private:
    static std::size_t index(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }
    // Every member has its initializer (an empty {} here crashes clang 14).
    std::array<std::array<EnergyItem, kEnergySlots>, kEnergyOwners> items_;
};

// The table at start: placeholders everywhere, objects 1..11 of all owners
// from the built-in network with their midpoints, limits 1.0, flags 0.
EnergyTable builtInEnergyTable();

// The position of the picture where an energy node of a kind stands for an owner.
struct PicturePoint {
    int x = 0;
    int y = 0;
};
PicturePoint energyNodePosition(int owner, EnergyNodeType type);

struct EnergyHit {
    int object = 0;
    int owner = 0;
};

// The midpoints in the order the hover searches them: objects 1..11, and
// within each the owners 1..ownerCount (at most five).
std::vector<Midpoint> energyHoverMidpoints(const EnergyTable& table, int ownerCount);
// The item at an index of that list.
EnergyHit energyHoverItem(int index, int ownerCount);

// The item hovered at (x, y): the first in hover order whose midpoint is
// nearer than the hover reach in both directions; nullopt when none is.
std::optional<EnergyHit> energyItemAt(const EnergyTable& table, int ownerCount, int x, int y);

// The owner names at start, in owner order.
using EnergyOwnerNames = std::array<std::string, kEnergyOwners>;
EnergyOwnerNames defaultEnergyOwnerNames();

}  // namespace nuva::limits
