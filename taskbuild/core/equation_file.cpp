#include "equation_file.h"

namespace nuva::taskbuild {

CommandEnd writeEquationFile(TaskState&, Program, TaskView&, const std::string&) { return CommandEnd::Completed; }

}  // namespace nuva::taskbuild
