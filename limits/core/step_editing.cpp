/*
 * Implements the value-box rules the limit editors share: it turns box text into accepted values
 * within ±kLargestLimitValue with two decimals, keeps one editing session per box that stores
 * accepted numbers as typed and puts back the starting value when a refused text is left, and sets
 * or clears flags over all steps. The session never keeps a pointer to the value. It asks
 * `valueAt` for it at each change and at the end, so after a reopen the lookup gives nullptr and
 * nothing is written.
 */
#include "step_editing.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nuva::limits {

std::string_view stepKindWord(int unitCode) {
    static constexpr std::string_view kWords[] = {"month", "decade", "day", "hour"};
    if (unitCode < 1 || unitCode > 4) return {};
    return kWords[unitCode - 1];
}

bool limitValueAccepted(double value) {
    // The negated test also refuses NaN, since every comparison with NaN is false.
    if (!(value >= -kLargestLimitValue && value <= kLargestLimitValue)) return false;
    // No more decimals than the box and the bound files write: the value
    // reads back from its own two-decimal text.
    return parseReal(formatReal(value, 0, kValueDecimals)) == value;
}

std::optional<double> acceptedBoxValue(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Only spaces are trimmed, so a tab stays in the text handed to parseReal.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::optional<double> number = parseReal(text);
    if (!number || !limitValueAccepted(*number)) return std::nullopt;
    return number;
}

std::optional<double> roundedBoxValue(double value) {
    // Half a hundredth beyond the limit still rounds outside it; NaN fails too.
    if (!(std::fabs(value) <= kLargestLimitValue + 1)) return std::nullopt;
    const std::optional<double> rounded = parseReal(formatReal(value, 0, kValueDecimals));
    if (!rounded || !limitValueAccepted(*rounded)) return std::nullopt;
    return rounded;
}

std::string valueBoxText(double value) { return formatReal(value, 10, kValueDecimals); }

double* stepValue(StepLimits& steps, const EditedValue& edited) {
    const int bound = static_cast<int>(edited.bound);
    if (edited.step < 1 || edited.step > kSteps || bound < Lower || bound > Fixed) return nullptr;
    return &steps[static_cast<std::size_t>(edited.step - 1)].value[static_cast<std::size_t>(bound)];
}

void ValueBoxEditing::changed(std::string_view text, const EditedValue& edited, const ValueAt& valueAt) {
    // Moving to another value first closes the session under way: if its last text was refused,
    // its starting value is written back.
    if (edited_ && *edited_ != edited) {
        if (lastRefused_) giveBack(*edited_, valueAt);
        edited_.reset();
    }
    double* const value = valueAt(edited);
    if (!value) {
        edited_.reset();
        return;
    }
    // began_ is set only on the first change, so later changes keep the value from before any
    // typing.
    if (!edited_) {
        edited_ = edited;
        began_ = *value;
    }
    const std::optional<double> typed = acceptedBoxValue(text);
    if (typed) *value = *typed;
    lastRefused_ = !typed;
}

std::optional<double> ValueBoxEditing::ended(std::string_view text, const ValueAt& valueAt) {
    const std::optional<EditedValue> edited = std::exchange(edited_, std::nullopt);
    // std::exchange ends the session in every case; an accepted final text needs no restore
    // because changed already stored it.
    if (!edited || acceptedBoxValue(text)) return std::nullopt;
    return giveBack(*edited, valueAt);
}

std::optional<double> ValueBoxEditing::giveBack(const EditedValue& edited, const ValueAt& valueAt) const {
    double* const value = valueAt(edited);
    if (!value) return std::nullopt;
    *value = began_;
    return began_;
}

void useInAllSteps(StepLimits& steps, int from, int nSteps, const std::array<bool, 3>& bounds) {
    if (from < 1 || from > kSteps) return;
    // The source step is copied before the loop. An nSteps above kSteps is clamped, and zero or a
    // negative nSteps changes nothing.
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
