#include "main_files.h"

namespace nuva::taskbuild {

void startInput(TaskState&, TaskView&) {}

void readMainFiles(TaskState&, Program, TaskView&, const std::string&) {}

}  // namespace nuva::taskbuild
