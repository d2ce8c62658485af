#pragma once
// The task files of the working folder as one command reads them: each file
// is read from disk once, at the first pass that asks for it. The bytes
// cannot change between the passes of one command, and a table read again
// by a later pass (user.in for its check and for its GAMS tables) gives that
// pass what a reading of its own would give. Names are matched without
// regard to case against one listing of the folder: the only entries the
// command makes meanwhile are its temporary model file and the spelling
// links of its includes, and a link names the file a match finds anyway.

#include "common/core/files.h"
#include "common/core/pascal_text.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::taskbuild {

class CommandFiles {
public:
    explicit CommandFiles(std::string prefix) : prefix_(std::move(prefix)), folder_(folderOfPrefix(prefix_)) {}

    const std::string& prefix() const { return prefix_; }
    // The file `name` after the prefix, found without regard to case in the
    // command's one listing of the folder.
    std::filesystem::path find(std::string_view name) const { return folder_.find(name); }

    // The bytes of the file `name` after the prefix, found without regard to
    // case; nullptr when it does not open or cannot be read to its end.
    const std::string* bytes(std::string_view name) const;
    // A reader from the file's start over those bytes; nullopt when it does
    // not open.
    std::optional<TextReader> reader(std::string_view name) const;

private:
    using Bytes = std::shared_ptr<const std::string>;  // null when nothing could be read
    const Bytes& read(std::string_view name) const;

    std::string prefix_;
    FolderListing folder_;
    // What was read, by the name asked and by the file found (its path as
    // text: compared as paths they would be taken apart at every step).
    mutable std::map<std::string, Bytes, std::less<>> byName_;
    mutable std::map<std::string, Bytes, std::less<>> byFile_;
};

}  // namespace nuva::taskbuild
