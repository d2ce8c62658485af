#pragma once
// EQUATIONS: the GAMS equation file.

#include "commands.h"
#include "equation_rows.h"

#include <optional>
#include <string>
#include <string_view>

namespace nuva::taskbuild {

// The repeat-solver count from the text of Edit26: its first characters (the
// profile's solve-count width) as one integer, leading blanks and a sign allowed, "$" for
// hexadecimal; a value beyond the signed 32-bit range or any other text
// gives 1.
int solveCountFromText(std::string_view text, Program program);
// The same text when it is a whole number above that range (a count typed
// far too large, which the conversion would take as 1): its value in
// decimal digits; nullopt for any other text.
std::optional<std::string> solveCountAboveRange(std::string_view text, Program program);

// The rows of the water equation file `equation`, blocks E1 to E24.
const EquationRows& waterEquationRows();

CommandEnd writeEquationFile(TaskState& state, Program program, TaskView& view, const std::string& prefix);

}  // namespace nuva::taskbuild
