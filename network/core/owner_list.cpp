/*
 * Reads and writes owner.lst, the five owner names saved with a network, through the shared text
 * reader and writer. Names are cut to 20 characters when read or renamed, but written as held.
 */
#include "owner_list.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"

namespace nuva::network {

bool renameOwner(OwnerNames& names, int index, std::string_view name) {
    // An index outside 0 to 4 changes nothing and reports no change.
    if (index < 0 || index >= static_cast<int>(names.size())) return false;
    std::string& held = names[static_cast<std::size_t>(index)];
    name = name.substr(0, kOwnerNameLength);
    // Compared after the cut: a 30-character name whose first 20 characters match the held name
    // reports no change.
    if (held == name) return false;
    held = name;
    return true;
}

OwnerNames defaultOwnerNames() { return {"Uzbekistan", "Kirgizstan", "Tadgikistan", "Kazahstan", "Turkmenistan"}; }

OwnerNames ownerListFromText(std::string_view bytes) {
    TextReader reader{std::string(bytes)};
    OwnerNames names;
    // readText stops at 20 characters and readLn moves on, so a longer line loses its tail.
    for (std::string& name : names) {
        name = reader.readText(kOwnerNameLength);
        reader.readLn();
    }
    return names;
}

std::optional<OwnerNames> readOwnerList(const std::filesystem::path& file) {
    std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) return std::nullopt;
    return ownerListFromText(*bytes);
}

OwnerNames creatorOwnerNames(const std::filesystem::path& file) {
    return readOwnerList(file).value_or(defaultOwnerNames());
}

// Unlike the creator, the corrector falls back on five empty names when the file cannot be read.
OwnerNames correctorOwnerNames(const std::filesystem::path& file) { return readOwnerList(file).value_or(OwnerNames{}); }

std::string ownerListText(const OwnerNames& names) {
    TextWriter w;
    for (const std::string& name : names) w.line(name);
    return w.take();
}

std::optional<std::string> writeOwnerList(const std::filesystem::path& file, const OwnerNames& names) {
    return writeFileAtomic(file, ownerListText(names));
}

}  // namespace nuva::network
