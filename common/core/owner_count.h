#pragma once
// how_many.own, written by the listing module: the number of owners in use.
// The water-energy builder, the energy editor and the energy viewer read it
// by this one rule, so a count one of them refuses is refused by all.

#include <filesystem>

namespace nuva {

// Every owner table of the suite holds owners 1 to 5.
inline constexpr int kOwnerLimit = 5;

enum class OwnerCountStatus { Read, NotFound, IncorrectFormat };

// The first number of the file (free-format, the rest of its line not
// looked at). Only a whole number from 1 to kOwnerLimit is a count: an empty
// file, a text, 0 or 6 is IncorrectFormat. ownerCount changes only when the
// file reads; otherwise the caller's count stays.
OwnerCountStatus readOwnerCount(const std::filesystem::path& file, int& ownerCount);

}  // namespace nuva
