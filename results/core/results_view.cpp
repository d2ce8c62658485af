#include "results_view.h"

#include "common/core/files.h"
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
    int held = 0;
    FileState state = limits::readEditorSteps(limits::kHydbound, file, steps, held);
    if (state == FileState::NotFound) return state;
    // End of file never makes a step line of zeros.
    if (held < steps.count) state = FileState::IncorrectFormat;
    for (int t = held + 1; t <= steps.count; ++t) steps.coefficient[static_cast<std::size_t>(t - 1)] = kNoValue;
    return state;
}

std::optional<double> readResultRow(TextReader& r, const std::vector<std::string>& labels) {
    if (r.restOfFileBlank()) return std::nullopt;
    const double value = r.readReal();
    const std::string given = r.readRestOfLine();
    r.readLn();
    if (r.takeFailure()) return std::nullopt;
    std::size_t pos = 0;
    if (nextToken(given, pos).empty()) return value;
    pos = 0;
    for (const std::string& label : labels)
        if (!sameIgnoringCase(nextToken(given, pos), label)) return std::nullopt;
    return value;
}

std::string stepCellText(int t) { return "        " + std::to_string(t); }

}  // namespace nuva::results
