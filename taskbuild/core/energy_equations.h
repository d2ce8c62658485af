#pragma once
// The water-energy equation file equatioe: the water equation file's rows
// with the energy builder's replacements, insertions and drops (the owners'
// sets EN1, the energy equations EN2, the energy report tables EN3 and the
// energy result file POWVIZ.NEW, EN4), and the owners EQUATIONS reads for it.

#include "equation_rows.h"
#include "listing_file.h"
#include "task_data.h"

#include <string_view>

namespace nuva::taskbuild {

const EquationRows& energyEquationRows();

// Reads the listing's counts and its node lines, keeping the owner of every
// lake and of every user in listing order. The line is not sound when any
// line failed; the owners are then those of the nodes before it.
CountsLine readNodeOwners(TextReader listing, TaskState& state);

}  // namespace nuva::taskbuild
