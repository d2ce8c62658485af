#include "results_view.h"

#include "common/core/pascal_text.h"

#include <algorithm>

namespace nuva::results {

namespace {

// A value beyond what an integer cell holds shows as the nearest it holds
// (no number at all, as roundHalfEven gives it, as 0).
long long cellValue(double v) { return roundHalfEven(std::clamp(v, -9.0e18, 9.0e18)); }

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
    return limits::readEditorSteps(limits::kHydbound, file, steps);
}

std::string stepCellText(int t) { return "        " + std::to_string(t); }

}  // namespace nuva::results
