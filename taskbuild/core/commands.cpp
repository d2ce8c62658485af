#include "commands.h"

#include "equation_file.h"
#include "main_files.h"
#include "model_file.h"

namespace nuva::taskbuild {

CommandEnd runInput(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    startInput(state, program, view);
    if (!readMainFiles(state, program, view, prefix)) return CommandEnd::Stopped;
    return writeModelFile(state, program, view, prefix);
}

CommandEnd runEquations(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    return writeEquationFile(state, program, view, prefix);
}

}  // namespace nuva::taskbuild
