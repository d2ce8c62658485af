/*
 * Supplies the fixed GAMS owner block for one to five owners, and rebuilds from one naming rule
 * the order of set j, the pairs of ener and the row layout of the energy result file.
 * ownerBlockLines hands out one of five stored texts whole and unparsed. The other functions build
 * their labels afresh through element, which joins a kind from kKinds or kOwnerPairs to ownerLabel
 * and leaves O1_all without an owner. energyElements fixes the order, energyPairs sorts the
 * per-owner pairs by it, and energyResultRows walks owners and then pairs. The lists agree with
 * the text only while kKinds, kOwnerPairs and the five texts name the same labels.
 */
#include "owner_block.h"

#include <algorithm>
#include <array>

namespace nuva::taskbuild {

namespace {

// The five texts as GAMS reads them, trailing blanks included. They differ
// in more than the owner count (commas, blanks, the place of the G1 labels
// in ki); each is kept as it stands.
constexpr std::string_view kOwners1[] = {
    "SETS owner  / owner1 /;                     ",
    "SETS j        / X1owner1           ",
    "                A1owner1           ",
    "                H1owner1           ",
    "                G1owner1           ",
    "                O1_all,                                        ",
    "                F1owner1           ",
    "                F2owner1  /;        ",
    "SETS ki  / X1_1                              ",
    "           A1_1                          ",
    "           H1_1                           ",
    "           G1_1                           ",
    "           O1,                                            ",
    "           F1_1                           ",
    "           F2_1 /;                          ",
    "alias(j,j1);                                                    ",
    "SETS owner_has(owner,j) /                                       ",
    "owner1.X1owner1",
    "owner1.A1owner1",
    "owner1.H1owner1",
    "owner1.G1owner1",
    "owner1.O1_all  ",
    "owner1.F1owner1",
    "owner1.F2owner1",
    "                        /;                                      ",
    "SETS me_H(j) / H1owner1           ",
    "               X1owner1        /; ",
    "SETS me_G(j) / G1owner1        /; ",
    "SETS mf(j)   / F1owner1           ",
    "                F2owner1,o1_all/; ",
    "SETS ma(j)    / A1owner1       /; ",
    "SETS mx(j)    / X1owner1       /; ",
    "SETS mo(j)    / O1_all  /;        ",
    "SETS ener(j,j1)   /                                                      ",
    "G1owner1.F1owner1,F1owner1.G1owner1,H1owner1.F1owner1,F1owner1.H1owner1,  ",
    "X1owner1.F1owner1,F1owner1.X1owner1,F1owner1.F2owner1,F2owner1.F1owner1, ",
    "A1owner1.F2owner1,F2owner1.A1owner1,F2owner1.O1_all,    O1_all.F2owner1  ",
    "                                                                         ",
    "/;                                                                          ",
};

// Two owners: each set line holds both owners' labels side by side, and ener gives the owner-1
// group of twelve pairs, a blank line, then the same group for owner 2. Several set lines end
// without a comma before the next line's labels, since GAMS also takes a line end inside a label
// list as a separator.
constexpr std::string_view kOwners2[] = {
    "SETS owner  /owner1,owner2/;                ",
    "SETS j        / X1owner1,X1owner2           ",
    "                A1owner1,A1owner2           ",
    "                H1owner1,H1owner2           ",
    "                G1owner1,G1owner2           ",
    "                O1_all,                     ",
    "                F1owner1,F1owner2           ",
    "                F2owner1,F2owner2 /;        ",
    "SETS ki  / X1_1,X1_2                        ",
    "           A1_1,A1_2                        ",
    "           H1_1,H1_2                        ",
    "           O1,                              ",
    "           F1_1,F1_2                        ",
    "           F2_1,F2_2                        ",
    "           G1_1,G1_2 /;                     ",
    "alias(j,j1);                                                    ",
    "SETS owner_has(owner,j) /                                       ",
    "owner1.X1owner1,owner2.X1owner2,",
    "owner1.A1owner1,owner2.A1owner2,",
    "owner1.H1owner1,owner2.H1owner2,",
    "owner1.G1owner1,owner2.G1owner2,",
    "owner1.O1_all  ,owner2.O1_all  ,",
    "owner1.F1owner1,owner2.F1owner2,",
    "owner1.F2owner1,owner2.F2owner2 ",
    "                        /;                                      ",
    "SETS me_H(j) / H1owner1,H1owner2,       ",
    "                X1owner1,X1owner2    /; ",
    "SETS me_G(j) / G1owner1 ,G1owner2    /; ",
    "SETS mf(j)   / F1owner1,F1owner2        ",
    "                F2owner1,F2owner2,o1_all/;   ",
    "SETS ma(j)    / A1owner1,A1owner2       /;   ",
    "SETS mx(j)    / X1owner1,X1owner2       /;   ",
    "SETS mo(j)    / O1_all  /;                                              ",
    "SETS ener(j,j1)   /                                                      ",
    "G1owner1.F1owner1,F1owner1.G1owner1,H1owner1.F1owner1,F1owner1.H1owner1,  ",
    "X1owner1.F1owner1,F1owner1.X1owner1,F1owner1.F2owner1,F2owner1.F1owner1, ",
    "A1owner1.F2owner1,F2owner1.A1owner1,F2owner1.O1_all,    O1_all.F2owner1  ",
    "                                                                         ",
    "G1owner2.F1owner2,F1owner2.G1owner2,H1owner2.F1owner2,F1owner2.H1owner2, ",
    "X1owner2.F1owner2,F1owner2.X1owner2,F1owner2.F2owner2,F2owner2.F1owner2, ",
    "A1owner2.F2owner2,F2owner2.A1owner2,F2owner2.O1_all,    O1_all.F2owner2  ",
    "                                                                         ",
    "/;                                                                          ",
};

// Three owners: the layout of the two-owner text with a third label in each set line and a third
// group of twelve ener pairs. ki again keeps its G1 labels last, unlike the one-owner text.
constexpr std::string_view kOwners3[] = {
    "SETS owner  /owner1,owner2,owner3/;                  ",
    "SETS j        / X1owner1,X1owner2,X1owner3           ",
    "                A1owner1,A1owner2,A1owner3           ",
    "                H1owner1,H1owner2,H1owner3           ",
    "                G1owner1,G1owner2,G1owner3           ",
    "                O1_all,                              ",
    "                F1owner1,F1owner2,F1owner3           ",
    "                F2owner1,F2owner2,F2owner3  /;       ",
    "SETS ki  / X1_1,X1_2,X1_3,                           ",
    "                A1_1,A1_2,A1_3,                      ",
    "                H1_1,H1_2,H1_3,                      ",
    "                O1,                                  ",
    "                F1_1,F1_2,F1_3                       ",
    "                F2_1,F2_2,F2_3                       ",
    "                G1_1,G1_2,G1_3 /;                    ",
    "alias(j,j1);                                                    ",
    "SETS owner_has(owner,j) /                                       ",
    "owner1.X1owner1,owner2.X1owner2,owner3.X1owner3,",
    "owner1.A1owner1,owner2.A1owner2,owner3.A1owner3,",
    "owner1.H1owner1,owner2.H1owner2,owner3.H1owner3,",
    "owner1.G1owner1,owner2.G1owner2,owner3.G1owner3,",
    "owner1.O1_all  ,owner2.O1_all  ,owner3.O1_all  ,",
    "owner1.F1owner1,owner2.F1owner2,owner3.F1owner3,",
    "owner1.F2owner1,owner2.F2owner2,owner3.F2owner3 ",
    "                        /;                      ",
    "SETS me_H(j) / H1owner1,H1owner2,H1owner3       ",
    "                X1owner1,X1owner2,X1owner3   /; ",
    "SETS me_G(j) / G1owner1,G1owner2,G1owner3    /; ",
    "SETS mf(j)   / F1owner1,F1owner2,F1owner3",
    "                F2owner1,F2owner2,F2owner3,o1_all/; ",
    "SETS ma(j)    / A1owner1,A1owner2,A1owner3     /;   ",
    "SETS mx(j)    / X1owner1,X1owner2,X1owner3     /;   ",
    "SETS mo(j)    / O1_all  /;                                              ",
    "SETS ener(j,j1)   /                                                      ",
    "G1owner1.F1owner1,F1owner1.G1owner1,H1owner1.F1owner1,F1owner1.H1owner1,  ",
    "X1owner1.F1owner1,F1owner1.X1owner1,F1owner1.F2owner1,F2owner1.F1owner1, ",
    "A1owner1.F2owner1,F2owner1.A1owner1,F2owner1.O1_all,    O1_all.F2owner1  ",
    "                                                                         ",
    "G1owner2.F1owner2,F1owner2.G1owner2,H1owner2.F1owner2,F1owner2.H1owner2, ",
    "X1owner2.F1owner2,F1owner2.X1owner2,F1owner2.F2owner2,F2owner2.F1owner2, ",
    "A1owner2.F2owner2,F2owner2.A1owner2,F2owner2.O1_all,    O1_all.F2owner2  ",
    "                                                                         ",
    "G1owner3.F1owner3,F1owner3.G1owner3,H1owner3.F1owner3,F1owner3.H1owner3, ",
    "X1owner3.F1owner3,F1owner3.X1owner3,F1owner3.F2owner3,F2owner3.F1owner3, ",
    "A1owner3.F2owner3,F2owner3.A1owner3,F2owner3.O1_all,    O1_all.F2owner3  ",
    "                                                                         ",
    "/;                                                                          ",
};

// Four owners: here the j, ki and me_H lines end in commas, and the fourth group of ener pairs
// runs straight into the closing "/;" with no blank line before it.
constexpr std::string_view kOwners4[] = {
    "SETS owner  /owner1,owner2,owner3,owner4/;                     ",
    "SETS j        / X1owner1,X1owner2,X1owner3,X1owner4,           ",
    "                A1owner1,A1owner2,A1owner3,A1owner4,           ",
    "                H1owner1,H1owner2,H1owner3,H1owner4,           ",
    "                G1owner1,G1owner2,G1owner3,G1owner4,           ",
    "                O1_all,                                        ",
    "                F1owner1,F1owner2,F1owner3,F1owner4,           ",
    "                F2owner1,F2owner2,F2owner3,F2owner4  /;        ",
    "SETS ki  / X1_1,X1_2,X1_3,X1_4,                                ",
    "                A1_1,A1_2,A1_3,A1_4,                           ",
    "                H1_1,H1_2,H1_3,H1_4,                           ",
    "                O1,                                            ",
    "                F1_1,F1_2,F1_3,F1_4,                           ",
    "                F2_1,F2_2,F2_3,F2_4,                           ",
    "                G1_1,G1_2,G1_3,G1_4 /;                         ",
    "alias(j,j1);                                                    ",
    "SETS owner_has(owner,j) /                                       ",
    "owner1.X1owner1,owner2.X1owner2,owner3.X1owner3,owner4.X1owner4,",
    "owner1.A1owner1,owner2.A1owner2,owner3.A1owner3,owner4.A1owner4,",
    "owner1.H1owner1,owner2.H1owner2,owner3.H1owner3,owner4.H1owner4,",
    "owner1.G1owner1,owner2.G1owner2,owner3.G1owner3,owner4.G1owner4, ",
    "owner1.O1_all  ,owner2.O1_all  ,owner3.O1_all  ,owner4.O1_all  ,",
    "owner1.F1owner1,owner2.F1owner2,owner3.F1owner3,owner4.F1owner4,",
    "owner1.F2owner1,owner2.F2owner2,owner3.F2owner3,owner4.F2owner4 ",
    "                        /;                                      ",
    "SETS me_H(j) / H1owner1,H1owner2,H1owner3,H1owner4,        ",
    "                X1owner1,X1owner2,X1owner3,X1owner4   /;    ",
    "SETS me_G(j) / G1owner1,G1owner2,G1owner3,G1owner4     /; ",
    "SETS mf(j)   / F1owner1,F1owner2,F1owner3,F1owner4,",
    "                F2owner1,F2owner2,F2owner3,F2owner4,o1_all/;         ",
    "SETS ma(j)    / A1owner1,A1owner2,A1owner3,A1owner4      /;           ",
    "SETS mx(j)    / X1owner1,X1owner2,X1owner3,X1owner4      /;            ",
    "SETS mo(j)    / O1_all  /;                                              ",
    "SETS ener(j,j1)   /                                                      ",
    "G1owner1.F1owner1,F1owner1.G1owner1,H1owner1.F1owner1,F1owner1.H1owner1,  ",
    "X1owner1.F1owner1,F1owner1.X1owner1,F1owner1.F2owner1,F2owner1.F1owner1, ",
    "A1owner1.F2owner1,F2owner1.A1owner1,F2owner1.O1_all,    O1_all.F2owner1  ",
    "                                                                         ",
    "G1owner2.F1owner2,F1owner2.G1owner2,H1owner2.F1owner2,F1owner2.H1owner2, ",
    "X1owner2.F1owner2,F1owner2.X1owner2,F1owner2.F2owner2,F2owner2.F1owner2, ",
    "A1owner2.F2owner2,F2owner2.A1owner2,F2owner2.O1_all,    O1_all.F2owner2  ",
    "                                                                         ",
    "G1owner3.F1owner3,F1owner3.G1owner3,H1owner3.F1owner3,F1owner3.H1owner3, ",
    "X1owner3.F1owner3,F1owner3.X1owner3,F1owner3.F2owner3,F2owner3.F1owner3, ",
    "A1owner3.F2owner3,F2owner3.A1owner3,F2owner3.O1_all,    O1_all.F2owner3  ",
    "                                                                         ",
    "G1owner4.F1owner4,F1owner4.G1owner4,H1owner4.F1owner4,F1owner4.H1owner4,  ",
    "X1owner4.F1owner4,F1owner4.X1owner4,F1owner4.F2owner4,F2owner4.F1owner4,    ",
    "A1owner4.F2owner4,F2owner4.A1owner4,F2owner4.O1_all,    O1_all.F2owner4     ",
    "/;                                                                          ",
};

// Five owners, the largest text and the bound kMaxOwners sets for energyElements and
// energyResultRows; set j here declares 6 * 5 + 1 = 31 labels and ener 12 * 5 = 60 pairs.
constexpr std::string_view kOwners5[] = {
    "SETS owner  /owner1,owner2,owner3,owner4,owner5/;                     ",
    "SETS j        / X1owner1,X1owner2,X1owner3,X1owner4,X1owner5           ",
    "                A1owner1,A1owner2,A1owner3,A1owner4,A1owner5           ",
    "                H1owner1,H1owner2,H1owner3,H1owner4,H1owner5           ",
    "                G1owner1,G1owner2,G1owner3,G1owner4,G1owner5           ",
    "                O1_all,                                        ",
    "                F1owner1,F1owner2,F1owner3,F1owner4,F1owner5            ",
    "                F2owner1,F2owner2,F2owner3,F2owner4,F2owner5  /;        ",
    "SETS ki  / X1_1,X1_2,X1_3,X1_4,X1_5,                                 ",
    "           A1_1,A1_2,A1_3,A1_4,A1_5,                           ",
    "           H1_1,H1_2,H1_3,H1_4,H1_5,                           ",
    "           O1,                                                 ",
    "           F1_1,F1_2,F1_3,F1_4,F1_5,                           ",
    "           F2_1,F2_2,F2_3,F2_4,F2_5,                           ",
    "           G1_1,G1_2,G1_3,G1_4,G1_5      /;                    ",
    "alias(j,j1);                                                    ",
    "SETS owner_has(owner,j) /                                       ",
    "owner1.X1owner1,owner2.X1owner2,owner3.X1owner3,owner4.X1owner4,owner5.X1owner5, ",
    "owner1.A1owner1,owner2.A1owner2,owner3.A1owner3,owner4.A1owner4,owner5.A1owner5, ",
    "owner1.H1owner1,owner2.H1owner2,owner3.H1owner3,owner4.H1owner4,owner5.H1owner5, ",
    "owner1.G1owner1,owner2.G1owner2,owner3.G1owner3,owner4.G1owner4,owner5.G1owner5, ",
    "owner1.O1_all  ,owner2.O1_all  ,owner3.O1_all  ,owner4.O1_all  ,owner5.O1_all  , ",
    "owner1.F1owner1,owner2.F1owner2,owner3.F1owner3,owner4.F1owner4,owner5.F1owner5, ",
    "owner1.F2owner1,owner2.F2owner2,owner3.F2owner3,owner4.F2owner4,owner5.F2owner5 ",
    "                        /;                                      ",
    "SETS me_H(j) / H1owner1,H1owner2,H1owner3,H1owner4,H1owner5     ",
    "               X1owner1,X1owner2,X1owner3,X1owner4,X1owner5  /; ",
    "SETS me_G(j) / G1owner1,G1owner2,G1owner3,G1owner4,G1owner5  /; ",
    "SETS mf(j)   / F1owner1,F1owner2,F1owner3,F1owner4,F1owner5     ",
    "               F2owner1,F2owner2,F2owner3,F2owner4,F2owner5,o1_all/;",
    "SETS ma(j)   / A1owner1,A1owner2,A1owner3,A1owner4,A1owner5       /;     ",
    "SETS mx(j)   / X1owner1,X1owner2,X1owner3,X1owner4,X1owner5      /;     ",
    "SETS mo(j)   / O1_all  /;                                      ",
    "SETS ener(j,j1)   /                                             ",
    "G1owner1.F1owner1,F1owner1.G1owner1,H1owner1.F1owner1,F1owner1.H1owner1,  ",
    "X1owner1.F1owner1,F1owner1.X1owner1,F1owner1.F2owner1,F2owner1.F1owner1, ",
    "A1owner1.F2owner1,F2owner1.A1owner1,F2owner1.O1_all,    O1_all.F2owner1  ",
    "                                                                         ",
    "G1owner2.F1owner2,F1owner2.G1owner2,H1owner2.F1owner2,F1owner2.H1owner2, ",
    "X1owner2.F1owner2,F1owner2.X1owner2,F1owner2.F2owner2,F2owner2.F1owner2, ",
    "A1owner2.F2owner2,F2owner2.A1owner2,F2owner2.O1_all,    O1_all.F2owner2  ",
    "                                                                         ",
    "G1owner3.F1owner3,F1owner3.G1owner3,H1owner3.F1owner3,F1owner3.H1owner3, ",
    "X1owner3.F1owner3,F1owner3.X1owner3,F1owner3.F2owner3,F2owner3.F1owner3, ",
    "A1owner3.F2owner3,F2owner3.A1owner3,F2owner3.O1_all,    O1_all.F2owner3  ",
    "                                                                         ",
    "G1owner4.F1owner4,F1owner4.G1owner4,H1owner4.F1owner4,F1owner4.H1owner4,  ",
    "X1owner4.F1owner4,F1owner4.X1owner4,F1owner4.F2owner4,F2owner4.F1owner4,    ",
    "A1owner4.F2owner4,F2owner4.A1owner4,F2owner4.O1_all,    O1_all.F2owner4     ",
    "                                                                         ",
    "G1owner5.F1owner5,F1owner5.G1owner5,H1owner5.F1owner5,F1owner5.H1owner5,  ",
    "X1owner5.F1owner5,F1owner5.X1owner5,F1owner5.F2owner5,F2owner5.F1owner5,    ",
    "A1owner5.F2owner5,F2owner5.A1owner5,F2owner5.O1_all,    O1_all.F2owner5     ",
    "/;                                                                          ",
};
// The element kinds of one owner in the order of set j; O1_all is one
// element shared by all owners.
constexpr std::array<std::string_view, 7> kKinds = {"X1", "A1", "H1", "G1", "O1_all", "F1", "F2"};
// The one kind that carries no owner suffix; element and energyElements compare kinds against it
// to give the single shared label.
constexpr std::string_view kOutside = "O1_all";

// Builds one label of set j from a kind and an owner number. For example element("F1", 3) gives
// "F1owner3", while element("O1_all", 3) gives "O1_all" for any owner. It serves both kKinds and
// the halves of kOwnerPairs, which spell O1_all the same way.
std::string element(std::string_view kind, int owner) {
    // The comparison is by content, because std::string_view's == compares characters, so any
    // "O1_all" view matches, not only kOutside itself.
    return kind == kOutside ? std::string(kOutside) : std::string(kind) + ownerLabel(owner);
}

// The twelve pairs of ener for one owner, as the block lists them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kOwnerPairs = {{
    {"G1", "F1"}, {"F1", "G1"}, {"H1", "F1"}, {"F1", "H1"}, {"X1", "F1"}, {"F1", "X1"},
    {"F1", "F2"}, {"F2", "F1"}, {"A1", "F2"}, {"F2", "A1"}, {"F2", "O1_all"}, {"O1_all", "F2"},
}};

}  // namespace

// The span refers to a static constexpr array, so it stays valid for the whole run and nothing is
// copied. A count of 0, 6 or a negative count falls to the empty span, and the block then declares
// no owner.
std::span<const std::string_view> ownerBlockLines(int ownerCount) {
    switch (ownerCount) {
    case 1: return kOwners1;
    case 2: return kOwners2;
    case 3: return kOwners3;
    case 4: return kOwners4;
    case 5: return kOwners5;
    // An empty span has size 0, so a caller that writes every line writes nothing for such a
    // count.
    default: return {};
    }
}

// No range check is made: 3 gives "owner3" and 0 gives "owner0". Every label with an owner takes
// its suffix from here through element, so a change here renames all owner labels at once.
std::string ownerLabel(int owner) { return "owner" + std::to_string(owner); }

// Always returns 7 labels in kKinds order, one per kind. O1_all is included for every owner, just
// as each owner has an O1_all entry in owner_has. Unlike energyElements, this function does not
// check the owner number.
std::vector<std::string> ownerElements(int owner) {
    std::vector<std::string> elements;
    // Walking kKinds keeps the order of one owner's elements equal to their order within set j.
    for (std::string_view kind : kKinds) elements.push_back(element(kind, owner));
    return elements;
}

// Gives 6 * n + 1 labels for n owners, grouped by kind. For n = 2 the list is X1owner1, X1owner2,
// A1owner1, A1owner2, H1owner1, H1owner2, G1owner1, G1owner2, O1_all, F1owner1, F1owner2,
// F2owner1, F2owner2, which is 13 labels at positions 0 to 12.
std::vector<std::string> energyElements(int ownerCount) {
    std::vector<std::string> elements;
    // Counts outside 1 to kMaxOwners give an empty list, which energyPairs relies on to return no
    // pairs.
    if (ownerCount < 1 || ownerCount > kMaxOwners) return elements;
    // Kinds form the outer loop and owners the inner loop, so all labels of one kind stand
    // together, as in the stored set j.
    for (std::string_view kind : kKinds) {
        // The shared O1_all goes in once, between the G1 and F1 groups, not once per owner.
        if (kind == kOutside) {
            elements.emplace_back(kOutside);
            continue;
        }
        for (int owner = 1; owner <= ownerCount; ++owner) elements.push_back(element(kind, owner));
    }
    return elements;
}

// Builds the twelve pairs of each owner and then reorders them into the order a loop over j and j1
// meets them. That order is not the owner-grouped order in which the stored text lists ener.
std::vector<EnergyPair> energyPairs(int ownerCount) {
    // This list serves both as the range check and as the sort key. It is empty for counts outside
    // 1 to 5.
    const std::vector<std::string> order = energyElements(ownerCount);
    std::vector<EnergyPair> pairs;
    // Returning here keeps the generation loop from producing pairs whose labels the rank lambda
    // could not find.
    if (order.empty()) return pairs;
    // Pairs are produced owner by owner, twelve each in kOwnerPairs order, so there are 12 * n of
    // them before sorting.
    for (int owner = 1; owner <= ownerCount; ++owner)
        for (const auto& [from, to] : kOwnerPairs) pairs.push_back({element(from, owner), element(to, owner)});
    // A label's rank is its position in set j, found by a linear search. Every generated label is
    // in order, so no rank equals order.size(). The search is linear, but with at most 31 labels
    // and 60 pairs the cost stays small.
    const auto rank = [&](const std::string& e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
    // std::pair compares lexicographically, so pairs sort first by the rank of from and then by
    // the rank of to. With two owners the result starts X1owner1.F1owner1 (0, 9),
    // X1owner2.F1owner2 (1, 10), A1owner1.F2owner1 (2, 11), A1owner2.F2owner2 (3, 12). No two
    // generated pairs share both ranks, even the O1_all pairs, which differ in their F2 label, so
    // the sort never meets a tie.
    std::stable_sort(pairs.begin(), pairs.end(), [&](const EnergyPair& a, const EnergyPair& b) {
        return std::pair(rank(a.from), rank(a.to)) < std::pair(rank(b.from), rank(b.to));
    });
    return pairs;
}

// Lists every row the energy result file holds, in file order: 7 * n * steps rows in the first
// part and 12 * n * steps in the second. For n = 2 and steps = 36 that is 504 + 864 = 1368 rows. A
// steps value of 0 or below gives no rows at all.
std::vector<EnergyResultRow> energyResultRows(int ownerCount, int steps) {
    std::vector<EnergyResultRow> rows;
    // Checked here because ownerElements has no check of its own; energyPairs would already return
    // nothing for such a count.
    if (ownerCount < 1 || ownerCount > kMaxOwners) return rows;
    // The first part goes owner by owner through ownerElements, so O1_all appears once per owner,
    // labelled with that owner. The step is the innermost loop, so one element's steps 1 to steps
    // run together before the next element starts.
    for (int owner = 1; owner <= ownerCount; ++owner)
        for (const std::string& e : ownerElements(owner))
            for (int step = 1; step <= steps; ++step)
                rows.push_back({EnergyResultRow::OwnerElement, step, e, ownerLabel(owner)});
    // The second part follows the sorted pair order of energyPairs, again with all steps of one
    // pair in a row.
    for (const EnergyPair& pair : energyPairs(ownerCount))
        for (int step = 1; step <= steps; ++step)
            rows.push_back({EnergyResultRow::Transfer, step, pair.from, pair.to});
    return rows;
}

}  // namespace nuva::taskbuild
