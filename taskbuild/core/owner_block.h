#pragma once
// The energy system of the water-energy task: the owner block that opens the
// model file riv_newe.gms (one of five fixed GAMS texts, chosen by the owner
// count of how_many.own) and the order of the energy elements it declares.
// GAMS orders a set's labels by their first appearance, and the block is the
// first text of the file, so the declaration order of set j is the order of
// every loop over the energy elements: the rows of the energy result file
// POWVIZ.NEW follow it, and the energy viewer reads those rows by position.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::taskbuild {

constexpr int kMaxOwners = 5;

// The owner block's lines (without line ends) for 1 to 5 owners; none for
// any other count, which declares no owner at all.
std::span<const std::string_view> ownerBlockLines(int ownerCount);

// The line that always follows the block.
inline constexpr std::string_view kProducerSetLine = "SETS me_HG(j)  ;   me_HG(j)=me_H(j)+me_G(j); ";

// "owner" + the owner number, the label of set owner.
std::string ownerLabel(int owner);

// The elements of one owner in owner_has, in the order of set j: X1, A1,
// H1, G1 (each + "owner" + number), O1_all, F1, F2.
std::vector<std::string> ownerElements(int owner);

// Set j (and its alias j1) in order: all X1, all A1, all H1, all G1, O1_all,
// all F1, all F2; empty outside 1 to 5 owners.
std::vector<std::string> energyElements(int ownerCount);

// The pairs of set ener in the order a loop over (j, j1) meets them: j in
// the order of set j and, within one j, j1 in that order.
struct EnergyPair {
    std::string from, to;
    bool operator==(const EnergyPair&) const = default;
};
std::vector<EnergyPair> energyPairs(int ownerCount);

// One row of POWVIZ.NEW as the solved program puts it. The first part has,
// per owner, per element of the owner and per step, the production plus the
// demand met (element, owner); the second, per pair of ener and per step,
// the transfer (element from, element to).
struct EnergyResultRow {
    enum Part { OwnerElement, Transfer } part = OwnerElement;
    int step = 1;          // 1-based; its label is "M" + step
    std::string element;   // j
    std::string other;     // the owner's label (first part) or j1 (second part)
    bool operator==(const EnergyResultRow&) const = default;
};
std::vector<EnergyResultRow> energyResultRows(int ownerCount, int steps);

}  // namespace nuva::taskbuild
