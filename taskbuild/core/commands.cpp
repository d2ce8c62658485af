#include "commands.h"

#include "equation_file.h"
#include "main_files.h"
#include "model_file.h"
#include "task_profile.h"

#include <optional>

namespace nuva::taskbuild {

CommandEnd runInput(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    startInput(state, program, view);
    // One listing of the folder and one reading of each file serve the
    // whole command.
    CommandFiles files(prefix);
    if (!readMainFiles(state, program, view, files)) return CommandEnd::Stopped;
    return writeModelFile(state, program, view, std::move(files));
}

std::string solveCountRefusal(std::string_view solveCount) {
    return "The repeat count " + std::string(solveCount) + " is too large: at most " +
           std::to_string(kMaxSolveCount) + ". The equation file was not written.";
}

CommandEnd runEquations(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    // Every solve is a line of the file: a huge count would fill the disk
    // (or the memory) before GAMS ever sees it.
    // A count beyond the range of a whole number converts to 1: it is
    // refused as what was typed, not written as one solve.
    const std::string text = view.text("Edit26");
    std::optional<std::string> tooLarge = solveCountAboveRange(text, program);
    if (const int solveCount = solveCountFromText(text, program); !tooLarge && solveCount > kMaxSolveCount)
        tooLarge = std::to_string(solveCount);
    if (tooLarge) {
        view.setVisible("Label19", false);
        view.message(solveCountRefusal(*tooLarge));
        return CommandEnd::Stopped;
    }
    return writeEquationFile(state, program, view, prefix);
}

void keepInputStopInView(const TaskState& state, Program program, TaskView& view) {
    if (taskProfile(program).model.stopMessage || state.inputStop.control.empty()) return;
    view.setText(state.inputStop.control, state.inputStop.text);
}

CommandEnd runAllModel(const TaskState& state, Program program, TaskView& view,
                       const std::function<CommandEnd()>& input, const std::function<CommandEnd()>& equations) {
    view.setVisible("Label20", false);
    view.showBusy(true);
    const bool equationsFirst = taskProfile(program).window.equationsFirst;
    const CommandEnd first = equationsFirst ? equations() : input();
    CommandEnd second = CommandEnd::Failed;
    // An output failure ends the whole command; a stop ends only its own.
    if (first != CommandEnd::Failed) second = equationsFirst ? input() : equations();
    if (!equationsFirst && first == CommandEnd::Stopped) keepInputStopInView(state, program, view);
    CommandEnd end = CommandEnd::Stopped;
    if (first == CommandEnd::Completed && second == CommandEnd::Completed) end = CommandEnd::Completed;
    else if (first == CommandEnd::Failed || second == CommandEnd::Failed) end = CommandEnd::Failed;
    if (end == CommandEnd::Completed) view.setVisible("Label20", true);
    view.showBusy(false);
    return end;
}

}  // namespace nuva::taskbuild
