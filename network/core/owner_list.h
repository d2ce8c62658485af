#pragma once
// The owner-names file owner.lst: five lines, one owner name a line.

#include "network/core/network_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::network {

inline constexpr std::size_t kOwnerNameLength = 20;

// Gives owner `index` (0 to 4) the name cut to kOwnerNameLength; true when
// the name changed (a save then has something to write).
bool renameOwner(OwnerNames& names, int index, std::string_view name);

// The creator's names before any owner.lst is read.
OwnerNames defaultOwnerNames();

// Five names read from the file, each cut to 20 characters; lines missing at
// the end give empty names. nullopt when the file does not open.
std::optional<OwnerNames> readOwnerList(const std::filesystem::path& file);
// The same from the file's bytes.
OwnerNames ownerListFromText(std::string_view bytes);

// The creator at start: the file's names, or the defaults when it is missing.
OwnerNames creatorOwnerNames(const std::filesystem::path& file);
// The corrector at save: the file's names, or five empty names.
OwnerNames correctorOwnerNames(const std::filesystem::path& file);

// The file's bytes: the five names as held, CR LF after each.
std::string ownerListText(const OwnerNames& names);
// Writes the file whole; the error text, or nullopt on success.
std::optional<std::string> writeOwnerList(const std::filesystem::path& file, const OwnerNames& names);

}  // namespace nuva::network
