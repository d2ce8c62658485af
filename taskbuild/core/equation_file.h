#pragma once
// EQUATIONS: the GAMS equation file.

#include "commands.h"

namespace nuva::taskbuild {

CommandEnd writeEquationFile(TaskState& state, Program program, TaskView& view, const std::string& prefix);

}  // namespace nuva::taskbuild
