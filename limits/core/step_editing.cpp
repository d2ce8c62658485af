#include "step_editing.h"

#include "common/core/pascal_text.h"

#include <algorithm>

namespace nuva::limits {

std::string_view stepKindWord(int unitCode) {
    static constexpr std::string_view kWords[] = {"month", "decade", "day", "hour"};
    if (unitCode < 1 || unitCode > 4) return {};
    return kWords[unitCode - 1];
}

std::string valueBoxText(double value) { return formatReal(value, 10, 2).substr(0, 10); }

std::optional<double> valueBoxNumber(std::string_view text, std::size_t maxLength) {
    text = text.substr(0, std::min(text.size(), maxLength));
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return parseReal(text);
}

void useInAllSteps(StepLimits& steps, int from, int nSteps, const std::array<bool, 3>& bounds) {
    if (from < 1 || from > kSteps) return;
    const StepLimit source = steps[static_cast<std::size_t>(from - 1)];
    for (int t = 1; t <= std::min(nSteps, kSteps); ++t)
        for (std::size_t k = 0; k < 3; ++k) {
            if (!bounds[k]) continue;
            steps[static_cast<std::size_t>(t - 1)].flag[k] = 1;
            steps[static_cast<std::size_t>(t - 1)].value[k] = source.value[k];
        }
}

void dropInAllSteps(StepLimits& steps, int nSteps) {
    for (int t = 1; t <= std::min(nSteps, kSteps); ++t) steps[static_cast<std::size_t>(t - 1)].flag = {0, 0, 0};
}

}  // namespace nuva::limits
