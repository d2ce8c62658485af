#pragma once
// First stage of INPUT: the time-step file, the network file and the node
// listing, and the count board.

#include "task_data.h"
#include "task_view.h"

#include <string>

namespace nuva::taskbuild {

// The start of INPUT: busy picture, " ready ", the step arrays reset.
void startInput(TaskState& state, TaskView& view);
// Reads steps.in, klav.out and out.out and fills the count board.
void readMainFiles(TaskState& state, Program program, TaskView& view, const std::string& prefix);

}  // namespace nuva::taskbuild
