#pragma once
// The GAMS bound files cnstr (water) and cnstr_s (salinity): one statement
// per bound in use, lakes first, then a comment line, then connections.

#include "limit_items.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::limits {

// The statements for blocks 1 to counts.blocks over steps 1 to nSteps
// (at most the 36 of a block); the comment line follows block counts.lakes.
std::string boundFileBytes(const LimitProfile& profile, const LimitCounts& counts, const ItemTable& items,
                           int nSteps);

// Writes the bound file whole into the working folder given by its prefix
// and makes sure the task programs find it under both spellings they include
// (cnstr and CNSTR, cnstr_s and CNSTR_S). The error text, or nullopt.
std::optional<std::string> writeBoundFile(const LimitProfile& profile, std::string_view prefix,
                                          const LimitCounts& counts, const ItemTable& items, int nSteps);

// An external name as the bound file's writing leaves it: cut to 45
// characters, every run of k blanks cut to k / 2 (rounded down).
std::string compactName(std::string_view name);

// Save: the base to baseFile, then, only when that succeeded, the external
// names of the blocks compacted (a later Save writes them so) and the bound
// file written.
std::optional<std::string> saveLimits(const LimitProfile& profile, const std::filesystem::path& baseFile,
                                      std::string_view prefix, const LimitCounts& counts, ItemTable& items,
                                      int nSteps);

}  // namespace nuva::limits
