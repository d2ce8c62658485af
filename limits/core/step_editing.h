#pragma once
// The editing rules the constraint editors share over one item's 36 steps:
// the text a value box shows, the number it holds, and the use flags set or
// cleared over all steps.

#include "limit_items.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::limits {

// "month", "decade", "day", "hour" for StepUnitCodes 1 to 4; empty otherwise.
std::string_view stepKindWord(int unitCode);

// The largest magnitude of a limit a value box accepts. A box shows a value
// in 10 characters and keeps what it shows, so larger values would lose
// digits at their next showing; the bases, the bound files, the chart and
// the grid all take this range with room to spare.
inline constexpr double kLargestLimitValue = 1e8;
// A typed (or computed) value the editors keep: at most kLargestLimitValue
// either side of 0. Any other number is refused and the stored value stays.
inline bool limitValueAccepted(double value) {
    return value >= -kLargestLimitValue && value <= kLargestLimitValue;
}

// A value as a value box shows it: 2 decimals right-aligned in 10, cut to 10.
std::string valueBoxText(double value);
// The number a box's text holds, read from its first maxLength characters;
// blanks around it are allowed, nothing else. nullopt when it holds none.
std::optional<double> valueBoxNumber(std::string_view text, std::size_t maxLength);

// "Use in all time steps": each chosen bound gets flag 1 and the value of
// step `from` in steps 1 to nSteps; the others stay as they are.
void useInAllSteps(StepLimits& steps, int from, int nSteps, const std::array<bool, 3>& bounds);
// "Don't use in all time steps": every flag of steps 1 to nSteps becomes 0.
void dropInAllSteps(StepLimits& steps, int nSteps);

}  // namespace nuva::limits
