#pragma once
// Expected files of the task builders' tests, written by hand: the
// working-folder prefix stands as <W>, and lines may end in LF alone, which
// the builders write as CR LF.

#include "tests/support/test_support.h"

#include <filesystem>
#include <string>

namespace nuva::taskbuild::test {

inline std::string expectedFile(const std::filesystem::path& file, const std::string& prefix) {
    const std::string text = nuva::test::readBytes(file);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "<W>") == 0) {
            out += prefix;
            i += 2;
        } else if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace nuva::taskbuild::test
