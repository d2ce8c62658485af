#pragma once
// What the energy editor's tests share: the base powbound writes at start,
// made by hand from the base's layout, and the bound file's first line.

#include "tests/support/test_support.h"

#include <filesystem>
#include <string>
#include <vector>

namespace nuva::test {

inline const std::string kEnergyBoundHead = "*   You can see below constrains in energy system \r\n";

inline std::string energyStartBase() {
    return readBytes(std::filesystem::path(NUVA_TEST_DATA) / "powbound" / "LIMITALE_start");
}

// demand.in of comment lines, as the energy model file needs them.
inline std::string energyDemand(int lines) {
    std::vector<std::string> out;
    for (int s = 1; s <= lines; ++s) out.push_back("* " + std::to_string(10 * s));
    return crlf(out);
}

}  // namespace nuva::test
