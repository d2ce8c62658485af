#pragma once
// The time-step file (steps.in): a first line with the step count and the
// unit code, then one line per step: its line code, its length and its
// evaporation.

#include <string_view>
#include <vector>

namespace nuva::taskbuild {

struct StepLine {
    int lineCode = 0;
    double length = 0.0;  // in days, or hours for unit code 4, as written
    double evaporation = 0.0;
};

enum class StepsFailure {
    None,
    FirstLine,  // the count or the unit code is no number
    StepLine,   // step `failedStep` could not be read
    TooMany,    // the count is beyond the tables; failedStep is the first step beyond them
};

struct StepsRead {
    int count = 0;     // as written, also after a failed first line
    int unitCode = 0;
    // The step lines up to the failed one, which is kept as far as it was read.
    std::vector<StepLine> lines;
    StepsFailure failure = StepsFailure::None;
    int failedStep = 0;
};

// Reads the file's bytes; at most maxSteps step lines. A step line's
// numbers are free format, so a short line takes its missing numbers from
// the next line, as the builders have always read it.
StepsRead readSteps(std::string_view bytes, int maxSteps);

}  // namespace nuva::taskbuild
