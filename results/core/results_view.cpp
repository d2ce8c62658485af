#include "results_view.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <cmath>

namespace nuva::results {

namespace {

// A value beyond what an integer cell holds shows as the nearest it holds.
long long cellValue(double v) {
    if (std::isnan(v)) return 0;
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

FileState fileState(limits::BaseStatus status) {
    switch (status) {
    case limits::BaseStatus::NotFound: return FileState::NotFound;
    case limits::BaseStatus::IncorrectFormat: return FileState::IncorrectFormat;
    case limits::BaseStatus::Read: break;
    }
    return FileState::Read;
}

FileState readViewerSteps(const std::filesystem::path& file, limits::StepTable& steps) {
    return fileState(limits::readEditorSteps(limits::kHydbound, file, steps));
}

void addFileMessages(OpenOutcome& outcome, std::initializer_list<std::pair<FileState, FileTexts>> files) {
    for (const auto& [state, texts] : files) {
        if (state == FileState::NotFound) outcome.messages.push_back(texts.notFound);
        if (state == FileState::IncorrectFormat) outcome.messages.push_back(texts.incorrect);
    }
}

std::string stepCellText(int t) { return "        " + std::to_string(t); }

}  // namespace nuva::results
