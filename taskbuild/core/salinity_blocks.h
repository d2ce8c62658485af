#pragma once
// The blocks the salinity model file `riv_news.gms` has beside those of the
// water model file: the lakes' start salinities, the alias of the arcs, and
// the salinity tables of the supplies and of the users' return water.

#include "model_file.h"

namespace nuva::taskbuild {

BlockEnd startSalinities(ModelContext& m);      // V_BEG_s, right after V_BEG
BlockEnd arcAlias(ModelContext& m);             // duga2, right after duga
BlockEnd supplySalinityTable(ModelContext& m);  // supls, right after supl
BlockEnd userSalinityTable(ModelContext& m);    // reqrs, right after reqr

}  // namespace nuva::taskbuild
