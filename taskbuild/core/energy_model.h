#pragma once
// The blocks of the water-energy model file riv_newe.gms that the water
// model file has not: the owner block and the energy demand and prices that
// open it. The step sets follow the owner block there; the rest of the file
// is the water model's blocks as the water-energy profile lists them.

#include "model_file.h"

#include <string>

namespace nuva::taskbuild {

BlockEnd ownerBlock(ModelContext& m);       // owner, j, ki ... and me_HG
BlockEnd energyDemand(ModelContext& m);     // potr, from demand.in
BlockEnd energyPrices(ModelContext& m);     // price, from MONEY.IN
BlockEnd energyPrologueEnd(ModelContext& m);  // a line of seven blanks

// The warning INPUT shows for an owner count that selects no owner block.
std::string ownerCountWarning(int ownerCount);

}  // namespace nuva::taskbuild
