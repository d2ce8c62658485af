#pragma once
// The two working commands of the task builders, over the window as data.

#include "task_data.h"
#include "task_view.h"

#include <functional>
#include <string>
#include <string_view>

namespace nuva::taskbuild {

enum class CommandEnd {
    Completed,  // ran to its end (perhaps with messages)
    Stopped,    // one of the command's own stops ("model creation impossible ")
    Failed      // an output failure ended it with an error box; ALL MODEL stops too
};

// INPUT (BitBtn1): reads the task's files and writes the GAMS model file.
CommandEnd runInput(TaskState& state, Program program, TaskView& view, const std::string& prefix);
// The largest repeat-solver count EQUATIONS writes; a larger one, also one
// beyond the range of a whole number, is refused with solveCountRefusal()
// (the count in decimal) and nothing is written.
inline constexpr int kMaxSolveCount = 10000;
std::string solveCountRefusal(std::string_view solveCount);

// EQUATIONS (BitBtn2): writes the GAMS equation file.
CommandEnd runEquations(TaskState& state, Program program, TaskView& view, const std::string& prefix);

// ALL MODEL, after EQUATIONS has followed a stopped INPUT: a stop that showed
// no message box has only its status text to tell why the model file ends
// early, and EQUATIONS has written over it, so it is shown again.
void keepInputStopInView(const TaskState& state, Program program, TaskView& view);

// ALL MODEL (Button1): both commands in the program's order (saltask's
// EQUATIONS first). A stop ends only its own command; a failure ends ALL
// MODEL there. Its "OK" (Label20) shows only when both ran through, which is
// also when it ends Completed; Failed when a command failed, else Stopped.
// The commands are given so that the window runs its own (a test, stand-ins).
CommandEnd runAllModel(const TaskState& state, Program program, TaskView& view,
                       const std::function<CommandEnd()>& input, const std::function<CommandEnd()>& equations);

}  // namespace nuva::taskbuild
