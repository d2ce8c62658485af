/*
 * Reads steps.in through TextReader: the count and unit code first, then up to count lines, each
 * holding a line code, a length and evaporation. A failed first line returns with no lines. A bad
 * step line, or a step beyond maxSteps, stops the loop and records the step. For example, a count
 * of 40 with maxSteps 36 keeps 36 lines and sets failedStep to 37.
 */
#include "steps_file.h"

#include "common/core/pascal_text.h"

#include <string>

namespace nuva::taskbuild {

StepsRead readSteps(std::string_view bytes, int maxSteps) {
    StepsRead read;
    TextReader in{std::string(bytes)};
    read.count = in.readInt();
    read.unitCode = in.readInt();
    in.readLn();
    if (in.takeFailure()) {
        read.failure = StepsFailure::FirstLine;
        return read;
    }
    for (int k = 1; k <= read.count; ++k) {
        if (k > maxSteps) {
            read.failure = StepsFailure::TooMany;
            read.failedStep = k;
            break;
        }
        StepLine& line = read.lines.emplace_back();
        line.lineCode = in.readInt();
        line.length = in.readReal();
        line.evaporation = in.readReal();
        in.readLn();
        if (in.takeFailure()) {
            read.failure = StepsFailure::StepLine;
            read.failedStep = k;
            break;
        }
    }
    return read;
}

}  // namespace nuva::taskbuild
