#pragma once
// The salinity equation file `equatios` as rows, blocks S1 to S33: the
// salinity equations, the water part, the objective, the bound-file
// includes, the solves, the report `rivers.new` and the result files
// `DEMO_S.new` and `DEMO.new`. It is a text of its own, not the water
// equation file with changes, so its rows stand whole.

#include "equation_rows.h"

namespace nuva::taskbuild {

const EquationRows& salinityEquationRows();

}  // namespace nuva::taskbuild
