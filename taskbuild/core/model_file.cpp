#include "model_file.h"

namespace nuva::taskbuild {

CommandEnd writeModelFile(TaskState&, Program, TaskView&, const std::string&) { return CommandEnd::Completed; }

}  // namespace nuva::taskbuild
