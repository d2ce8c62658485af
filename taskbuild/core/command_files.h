#pragma once
// The task files of the working folder as one command reads them: each file
// is read from disk once, at the first pass that asks for it. The bytes
// cannot change between the passes of one command, and a table read again
// by a later pass (user.in for its check and for its GAMS tables) gives that
// pass what a reading of its own would give.

#include "common/core/pascal_text.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::taskbuild {

class CommandFiles {
public:
    explicit CommandFiles(std::string prefix) : prefix_(std::move(prefix)) {}

    const std::string& prefix() const { return prefix_; }

    // The bytes of the file `name` after the prefix, found without regard to
    // case; nullptr when it does not open or cannot be read to its end.
    const std::string* bytes(std::string_view name) const;
    // A reader from the file's start; nullopt when it does not open.
    std::optional<TextReader> reader(std::string_view name) const;

private:
    std::string prefix_;
    // What was read, by the file found; remembered also when nothing could be.
    mutable std::map<std::filesystem::path, std::optional<std::string>> read_;
};

}  // namespace nuva::taskbuild
