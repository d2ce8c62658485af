#pragma once
// The editing rules the constraint editors share over one item's 36 steps:
// the text a value box shows, the values it accepts and how its editing
// ends, and the use flags set or cleared over all steps.

#include "limit_items.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Which filling of an item table its values belong to. An Open reads
// another base into the same table, and data assigned anew is other data:
// each takes a number never given before, so that an editing begun before
// names no value after it. No part of the limits: data holding the same
// limits are equal whatever their filling.
class TableFilling {
public:
    TableFilling() : number_(next()) {}
    TableFilling(const TableFilling&) : number_(next()) {}
    TableFilling& operator=(const TableFilling&) {
        number_ = next();
        return *this;
    }
    void renew() { number_ = next(); }
    std::uint64_t number() const { return number_; }
    bool operator==(const TableFilling&) const { return true; }

private:
    static std::uint64_t next() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }
    std::uint64_t number_;
};

// The value a box edits, named by where it stands in the data, never by its
// address: bound `bound` of step `step` of item `item` (powbound: of object
// `item` of owner `owner`) in the table's filling `filling`.
struct EditedValue {
    std::uint64_t filling = 0;
    int owner = 0;  // 0 in the water and salinity editors
    int item = 0;
    int step = 0;
    Bound bound = Lower;
    bool operator==(const EditedValue&) const = default;
};

// The value a key names in an editor's data now, or nullptr when it names
// none: another filling, or an item, step or bound outside the table.
using ValueAt = std::function<double*(const EditedValue&)>;
// The value of the key's step and bound in the steps of its item; nullptr
// for a step outside 1 to 36 or no bound.
double* stepValue(StepLimits& steps, const EditedValue& edited);

// The editing of one value box. Each change of its text stores the number
// it makes, when that is accepted, and nothing otherwise (the text stays as
// typed). When the editing ends, a text that holds no accepted number gives
// back the value held when the editing began. The editing holds which value
// it edits and reaches it through `valueAt` at each change and at its end:
// a value no longer there (the data opened again since) is never written.
class ValueBoxEditing {
public:
    // A change of the box's text by the user, in the box of `edited`; the
    // first change begins the editing. A change for another value first
    // ends the editing under way as its last text would.
    void changed(std::string_view text, const EditedValue& edited, const ValueAt& valueAt);
    // The editing ends with the box's text. The value given back into the
    // item, for the box to show; nullopt when the text stands, no editing
    // was under way or its value is gone.
    std::optional<double> ended(std::string_view text, const ValueAt& valueAt);
    bool editing() const { return edited_.has_value(); }

private:
    // The value held when the editing of `edited` began goes back into it,
    // when it is still there.
    std::optional<double> giveBack(const EditedValue& edited, const ValueAt& valueAt) const;

    std::optional<EditedValue> edited_;
    double began_ = 0.0;
    bool lastRefused_ = false;  // the last change's text held no accepted number
};

// "Use in all time steps": each chosen bound gets flag 1 and the value of
// step `from` in steps 1 to nSteps; the others stay as they are.
void useInAllSteps(StepLimits& steps, int from, int nSteps, const std::array<bool, 3>& bounds);
// "Don't use in all time steps": every flag of steps 1 to nSteps becomes 0.
void dropInAllSteps(StepLimits& steps, int nSteps);

}  // namespace nuva::limits
