/*
 * Reads each task file at most once per command: read looks the name up in byName_, and otherwise
 * finds the file through the folder listing and looks that path up in byFile_. Names that differ
 * only in case therefore share one reading. A failed reading stays cached as null and is not tried
 * again.
 */
#include "command_files.h"

namespace nuva::taskbuild {

const CommandFiles::Bytes& CommandFiles::read(std::string_view name) const {
    if (auto known = byName_.find(name); known != byName_.end()) return known->second;
    const std::filesystem::path file = folder_.find(name);
    auto found = byFile_.find(file.native());
    if (found == byFile_.end()) {
        std::optional<std::string> bytes = readFileBytes(file);
        found = byFile_.emplace(file.native(), bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr).first;
    }
    return byName_.emplace(std::string(name), found->second).first->second;
}

const std::string* CommandFiles::bytes(std::string_view name) const { return read(name).get(); }

std::optional<TextReader> CommandFiles::reader(std::string_view name) const {
    const Bytes& bytes = read(name);
    if (!bytes) return std::nullopt;
    return TextReader(bytes);
}

}  // namespace nuva::taskbuild
