#pragma once
// The editing rules the constraint editors share over one item's 36 steps:
// the text a value box shows, the values it accepts and how its editing
// ends, and the use flags set or cleared over all steps.

#include "limit_items.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::limits {

// "month", "decade", "day", "hour" for StepUnitCodes 1 to 4; empty otherwise.
std::string_view stepKindWord(int unitCode);

// The values a value box accepts, in all three editors: numbers from
// -kLargestLimitValue to kLargestLimitValue with at most kValueDecimals
// decimals. Two decimals are what a box shows and what the bound files
// write (the bases write three), and such numbers keep every digit in a
// double: an accepted value is shown, saved and read back whole.
inline constexpr double kLargestLimitValue = 1e8;
inline constexpr int kValueDecimals = 2;
bool limitValueAccepted(double value);
// The rule in the help windows' words.
inline constexpr std::string_view kValueBoxHelp =
    "A value is a number from -100000000 to 100000000 with at most two decimals; "
    "a box left holding anything else gets its value back.";
static_assert(kLargestLimitValue == 1e8 && kValueDecimals == 2, "the help's words name the range");

// The accepted value a box's whole text holds (blanks around the number
// allowed), or nullopt: a lone sign or point, an empty box, "1e", "12,5",
// a number out of range or with more decimals are none.
std::optional<double> acceptedBoxValue(std::string_view text);

// A computed value (Multiply, Divide) as a box holds it: rounded to two
// decimals; nullopt when the result is out of range.
std::optional<double> roundedBoxValue(double value);

// A value as a value box shows it: 2 decimals right-aligned in 10; a wider
// value is shown whole. Showing never changes the value.
std::string valueBoxText(double value);

// The editing of one value box. Each change of its text stores the number
// it makes, when that is accepted, and nothing otherwise (the text stays as
// typed). When the editing ends, a text that holds no accepted number gives
// back the value held when the editing began. The value edited must outlive
// the editing: the windows end it before another item, step or base is shown.
class ValueBoxEditing {
public:
    // A change of the box's text by the user, in the box of `value`; the
    // first change begins the editing.
    void changed(std::string_view text, double& value);
    // The editing ends with the box's text. The value given back into the
    // item, for the box to show; nullopt when the text stands or no editing
    // was under way.
    std::optional<double> ended(std::string_view text);
    bool editing() const { return value_ != nullptr; }

private:
    double* value_ = nullptr;
    double began_ = 0.0;
};

// "Use in all time steps": each chosen bound gets flag 1 and the value of
// step `from` in steps 1 to nSteps; the others stay as they are.
void useInAllSteps(StepLimits& steps, int from, int nSteps, const std::array<bool, 3>& bounds);
// "Don't use in all time steps": every flag of steps 1 to nSteps becomes 0.
void dropInAllSteps(StepLimits& steps, int nSteps);

}  // namespace nuva::limits
