#pragma once
// Files of the working folder: names matched without regard to letter case,
// and whole-file writes that never leave a half-written file behind.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuva {

// The file `name` in `folder`: the exact spelling when it exists, otherwise
// the one entry whose name matches without regard to letter case (the first
// in byte order when several do), otherwise folder/name as spelt.
std::filesystem::path findInFolder(const std::filesystem::path& folder, std::string_view name);

// The folder a working-folder prefix names: the prefix without the
// separators ("/" or "\") it ends in; "/" for a prefix of separators only.
std::filesystem::path folderOfPrefix(std::string_view prefix);

// A task file: the prefix followed by the name, found without regard to case.
std::filesystem::path taskFile(std::string_view prefix, std::string_view name);

// The whole contents of a file; nullopt when it does not open or cannot be
// read to its end.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// What could be read of a file: nothing when it does not open; otherwise its
// bytes up to its end, or up to a read error that ended the reading.
struct FileBytes {
    bool opened = false;
    bool whole = false;  // read to the end
    std::string bytes;
};
FileBytes readFileUpToError(const std::filesystem::path& file);

// Writes the file whole: first into a temporary file beside it, then renamed
// over it, so that a failed write leaves the old file as it was. Returns the
// error text (the system's message, naming the file) or nullopt on success.
std::optional<std::string> writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Copies a file whole with the same guarantee; nullopt on success.
std::optional<std::string> copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes `link` (a name in the same folder as `target`) a symbolic link to
// target's name, unless a file of exactly that name exists. GAMS on this
// system matches include names with their case; the suite does not.
void linkSpelling(const std::filesystem::path& folder, std::string_view target, std::string_view link);

}  // namespace nuva
