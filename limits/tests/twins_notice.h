#pragma once
// What the limits programs say of different files met under one name but
// for letter case (copies from another machine): one warning box at the end
// of the command, naming each pair once.

#include "common/core/files.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace nuva::test {

// Pairs of one folder, in the order the command meets them: the file every
// program takes, and the stale one beside it.
using TwinNames = std::vector<std::pair<std::string, std::string>>;

inline std::vector<CaseTwins> twinsOf(const std::filesystem::path& folder, const TwinNames& pairs) {
    std::vector<CaseTwins> twins;
    for (const auto& [used, stale] : pairs) twins.push_back({folder, used, {stale}});
    return twins;
}

// The message boxes of a command: `before` (its own messages), then the one
// warning with OK that names the twins.
inline void expectTwinsNoticeLast(const ScriptedDialogs& dialogs, std::vector<std::string> before,
                                  const std::vector<CaseTwins>& twins) {
    before.push_back(caseTwinsMessage(twins));
    EXPECT_EQ(dialogs.messages(), before);
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls.back().icon, ui::Icon::Warning);
    EXPECT_EQ(dialogs.calls.back().buttons, ui::Buttons::Ok);
}

// A regular file left as it was: its bytes, and no link in its place.
inline void expectUntouched(const std::filesystem::path& file, const std::string& bytes) {
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << file;
    EXPECT_TRUE(readBytes(file) == bytes) << file << " was changed";
}

}  // namespace nuva::test
