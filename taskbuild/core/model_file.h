#pragma once
// The rest of INPUT: the task tables and the GAMS model file.

#include "commands.h"

namespace nuva::taskbuild {

CommandEnd writeModelFile(TaskState& state, Program program, TaskView& view, const std::string& prefix);

}  // namespace nuva::taskbuild
