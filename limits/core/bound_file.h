#pragma once
// The GAMS bound files cnstr (water) and cnstr_s (salinity): one statement
// per bound in use, lakes first, then a comment line, then connections.

#include "limit_items.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuva {
class TextWriter;
}

namespace nuva::limits {

// The comment line after the lakes (and, in cnstr_e, after the object where
// the last Open of the base stopped).
inline constexpr std::string_view kBoundComment = "*_________________________________";

// The statements of one item over steps 1 to nSteps (at most 36), and within
// a step lower, upper, fixed: one per flag that is not 0, as
// variable.lo(elements,'m<s>' closing value;  where elements are quoted and
// closing runs from the step's closing apostrophe to the value.
void writeBoundStatements(TextWriter& out, std::string_view variable, std::string_view elements,
                          std::string_view closing, const StepLimits& steps, int nSteps);

// The statements for blocks 1 to counts.blocks over steps 1 to nSteps
// (at most the 36 of a block); the comment line follows block counts.lakes.
std::string boundFileBytes(const LimitProfile& profile, const LimitCounts& counts, const ItemTable& items,
                           int nSteps);

// Writes the bound file whole into the working folder given by its prefix
// and makes sure the task programs find it under both spellings they include
// (cnstr and CNSTR, cnstr_s and CNSTR_S). The error text, or nullopt.
std::optional<std::string> writeBoundFile(const LimitProfile& profile, std::string_view prefix,
                                          const LimitCounts& counts, const ItemTable& items, int nSteps);

// Writes a GAMS include file whole into the working folder given by its
// prefix, under its name and linked under the spelling the task programs
// include it by. The error text, or nullopt.
std::optional<std::string> writeIncludedFile(std::string_view prefix, std::string_view name,
                                             std::string_view includedAs, std::string_view bytes);

// Save: the base to baseFile, then, only when that succeeded, the bound
// file. The external names are kept as they were read: the base holds them
// and a Save never changes them.
std::optional<std::string> saveLimits(const LimitProfile& profile, const std::filesystem::path& baseFile,
                                      std::string_view prefix, const LimitCounts& counts, const ItemTable& items,
                                      int nSteps);

}  // namespace nuva::limits
