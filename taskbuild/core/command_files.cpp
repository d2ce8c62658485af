#include "command_files.h"

#include "common/core/files.h"

namespace nuva::taskbuild {

const std::string* CommandFiles::bytes(std::string_view name) const {
    const std::filesystem::path file = taskFile(prefix_, name);
    auto found = read_.find(file);
    if (found == read_.end()) found = read_.emplace(file, readFileBytes(file)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<TextReader> CommandFiles::reader(std::string_view name) const {
    const std::string* read = bytes(name);
    if (!read) return std::nullopt;
    return TextReader(*read);
}

}  // namespace nuva::taskbuild
