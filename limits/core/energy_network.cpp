/*
 * Builds the fixed energy network: each of five owners gets eleven objects whose start and end
 * kinds come from kObjects, with positions from kPositions and names from kind and owner.
 * builtInEnergyTable fills the table from these and computes each object's midpoint. The hover
 * list runs object by object with the owners inside, and energyHoverItem maps an index back by
 * dividing by the owner count, so both calls need the same ownerCount.
 */
#include "energy_network.h"

#include "common/core/pascal_text.h"

#include <algorithm>

namespace nuva::limits {

namespace {

// Positions by owner and kind 1..7 (the outside systems at one point for all).
constexpr PicturePoint kPositions[kEnergyOwners][7] = {
    {{132, 17}, {70, 39}, {69, 96}, {195, 47}, {194, 133}, {110, 59}, {143, 83}},
    {{53, 203}, {67, 243}, {102, 271}, {99, 140}, {194, 133}, {103, 218}, {138, 179}},
    {{203, 284}, {252, 266}, {290, 232}, {170, 225}, {194, 133}, {226, 223}, {214, 188}},
    {{334, 199}, {358, 150}, {357, 101}, {264, 187}, {194, 133}, {308, 142}, {256, 138}},
    {{253, 14}, {314, 29}, {319, 66}, {279, 105}, {194, 133}, {263, 55}, {229, 92}},
};

// The internal name of a kind for owner n: X1ownerN ..., the shared O1_all.
std::string internalName(EnergyNodeType type, int owner) {
    // Indexed by type - 1. The outside systems' stem is never used with an owner, since that kind
    // returns early as the one node shared by all owners.
    static constexpr std::string_view kStems[7] = {"X1", "H1", "G1", "A1", "O1_all", "F1", "F2"};
    if (type == OutsideSystems) return "O1_all";
    // HeatStation for owner 3 gives H1owner3.
    return std::string(kStems[type - 1]) + "owner" + std::to_string(owner);
}

const std::string kCollection = "Node for collection of energy" + std::string(4, ' ');
const std::string kDistribution = "Node for energy distribution  ";

// The external name a node carries as the start or the end of an object;
// the few objects that name a node otherwise are handled by the caller.
std::string externalName(EnergyNodeType type) {
    switch (type) {
    case SmallStation: return "Small station (not calculated)";
    case HeatStation: return "Heat station  (calculated    )";
    case HydroStations: return "HYDROSTATIONS" + std::string(17, ' ');
    case EnergyUsers: return "USERS" + std::string(26, ' ');
    case OutsideSystems: return "OUTSIDE SYSTEMS" + std::string(16, ' ');
    case CollectionNode: return kCollection;
    case DistributionNode: return kDistribution;
    }
    // Reached only for an integer outside the seven kinds.
    return "unknown";
}

struct ObjectShape {
    EnergyNodeType start;
    EnergyNodeType end;
};

// Objects 1..11: five nodes, then the lines into the collection node, from it
// to the distribution node and from there to the users and the outside.
constexpr ObjectShape kObjects[kEnergyObjects] = {
    {SmallStation, SmallStation},     {HeatStation, HeatStation},
    {HydroStations, HydroStations},   {EnergyUsers, EnergyUsers},
    {OutsideSystems, OutsideSystems}, {SmallStation, CollectionNode},
    {HeatStation, CollectionNode},    {HydroStations, CollectionNode},
    {CollectionNode, DistributionNode}, {DistributionNode, EnergyUsers},
    {DistributionNode, OutsideSystems},
};

// number stays 0, so the built-in table carries no node numbers until a base is read.
EnergyNode builtInNode(EnergyNodeType type, int owner) {
    EnergyNode node;
    node.type = type;
    node.owner = owner;
    node.x = energyNodePosition(owner, type).x;
    node.y = energyNodePosition(owner, type).y;
    node.internalName = internalName(type, owner);
    node.externalName = externalName(type);
    return node;
}

}  // namespace

std::string_view energyKindWord(int type) {
    static constexpr std::string_view kWords[7] = {"heat_lt", "HEAT_bg", "HYDRO  ", "user   ",
                                                   "outside", "collect", "distrib"};
    if (type < 1 || type > 7) return {};
    return kWords[type - 1];
}

bool EnergyItem::usedIn(int nSteps) const { return anyInUse(steps, nSteps); }

// No range check: owner must be 1..5 and type 1..7.
PicturePoint energyNodePosition(int owner, EnergyNodeType type) { return kPositions[owner - 1][type - 1]; }

EnergyTable builtInEnergyTable() {
    EnergyTable table;
    for (int owner = 1; owner <= kEnergyOwners; ++owner) {
        for (int object = 1; object <= kEnergyObjects; ++object) {
            EnergyItem& item = table.item(owner, object);
            const ObjectShape& shape = kObjects[object - 1];
            item.start = builtInNode(shape.start, owner);
            item.end = builtInNode(shape.end, owner);
            // For the node objects 1 to 5, start and end are the same kind, so the midpoint is the
            // node's own position.
            item.midx = midpointOf(item.start.x, item.end.x);
            item.midy = midpointOf(item.start.y, item.end.y);
        }
        // The names that have always differed from the rest.
        if (owner == 1) {
            table.item(1, 6).end.externalName = "Node for collection of energy ";
            table.item(1, 7).end.externalName = "Node for collection of energy ";
        }
        if (owner == 2) {
            table.item(2, 6).start.externalName = "Heat station  (non calculated)";
            table.item(2, 7).start.externalName = "Heat station  (    calculated)";
        }
    }
    return table;
}

std::vector<Midpoint> energyHoverMidpoints(const EnergyTable& table, int ownerCount) {
    // 0 owners gives an empty list, so nothing can be hovered.
    const int owners = std::clamp(ownerCount, 0, kEnergyOwners);
    std::vector<Midpoint> midpoints;
    for (int object = 1; object <= kEnergyObjects; ++object)
        for (int owner = 1; owner <= owners; ++owner) {
            const EnergyItem& item = table.item(owner, object);
            midpoints.push_back({item.midx, item.midy});
        }
    return midpoints;
}

EnergyHit energyHoverItem(int index, int ownerCount) {
    // Clamped to at least 1 so the division cannot be by zero. With three owners, index 7 gives
    // object 3, owner 2, matching the list order of energyHoverMidpoints.
    const int owners = std::clamp(ownerCount, 1, kEnergyOwners);
    return {index / owners + 1, index % owners + 1};
}

std::optional<EnergyHit> energyItemAt(const EnergyTable& table, int ownerCount, int x, int y) {
    const int index = firstWithinReach(energyHoverMidpoints(table, ownerCount), x, y, kEnergyHoverReach);
    // A negative index from firstWithinReach means no midpoint lies within reach.
    if (index < 0) return std::nullopt;
    return energyHoverItem(index, ownerCount);
}

EnergyOwnerNames defaultEnergyOwnerNames() {
    return {"Uzbekistan", "Kirgizstan", "Tadjikistan", "Kazahstan", "Turkmenistan"};
}

}  // namespace nuva::limits
