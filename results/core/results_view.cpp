#include "results_view.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <cmath>

namespace nuva::results {

namespace {

// A value beyond what an integer cell holds shows as the nearest it holds;
// no number at all (a value the files do not give) shows as none.
std::optional<long long> cellValue(double v) {
    if (std::isnan(v)) return std::nullopt;
    return roundHalfEven(std::clamp(v, -9.0e18, 9.0e18));
}

// The step lines of STEPS.IN that give a step its length: none after a
// count line that does not read or holds no count of steps, otherwise the
// lines up to the count until one does not read or the file ends.
int stepLinesHeld(const std::filesystem::path& file) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return 0;
    const int count = r->readInt();
    r->readInt();
    r->readLn();
    if (r->takeFailure() || count < 0 || count > kSteps) return 0;
    for (int j = 1; j <= count; ++j) {
        if (r->restOfFileBlank()) return j - 1;
        r->readInt();
        r->readReal();
        r->readLn();
        if (r->takeFailure()) return j - 1;
    }
    return count;
}

}  // namespace

GridRow gridRow(double lower, double result, double upper) {
    return {cellValue(lower), cellValue(result), cellValue(upper)};
}

std::vector<GridRow> gridRows(const limits::StepLimits& steps, int n) {
    std::vector<GridRow> rows;
    for (int t = 1; t <= std::min(n, kSteps); ++t) {
        const auto& v = steps[static_cast<std::size_t>(t - 1)].value;
        rows.push_back(gridRow(v[limits::Lower], v[limits::Fixed], v[limits::Upper]));
    }
    return rows;
}

FileState readViewerSteps(const std::filesystem::path& file, limits::StepTable& steps) {
    FileState state = limits::readEditorSteps(limits::kHydbound, file, steps);
    if (state == FileState::NotFound) return state;
    // End of file never makes a step line of zeros.
    const int held = stepLinesHeld(file);
    if (held < steps.count) state = FileState::IncorrectFormat;
    for (int t = held + 1; t <= steps.count; ++t) steps.coefficient[static_cast<std::size_t>(t - 1)] = kNoValue;
    return state;
}

std::string stepCellText(int t) { return "        " + std::to_string(t); }

}  // namespace nuva::results
