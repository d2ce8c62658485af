#pragma once
// The two working commands of the task builders, over the window as data.

#include "task_data.h"
#include "task_view.h"

#include <string>

namespace nuva::taskbuild {

enum class CommandEnd {
    Completed,  // ran to its end (perhaps with messages)
    Stopped,    // one of the command's own stops ("model creation impossible ")
    Failed      // an output failure ended it with an error box; ALL MODEL stops too
};

// INPUT (BitBtn1): reads the task's files and writes the GAMS model file.
CommandEnd runInput(TaskState& state, Program program, TaskView& view, const std::string& prefix);
// The largest repeat-solver count EQUATIONS writes; a larger one is refused
// with solveCountRefusal() and nothing is written.
inline constexpr int kMaxSolveCount = 10000;
std::string solveCountRefusal(int solveCount, Program program);

// EQUATIONS (BitBtn2): writes the GAMS equation file.
CommandEnd runEquations(TaskState& state, Program program, TaskView& view, const std::string& prefix);

}  // namespace nuva::taskbuild
