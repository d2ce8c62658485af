/*
 * Checks that readOwnerCount takes a whole number from 1 to 5 from the first token of the file,
 * even after blank lines or with words after it. Any other content reports IncorrectFormat and an
 * absent file reports NotFound, and in both cases the caller's count is left as it was.
 */
#include "common/core/owner_count.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using nuva::OwnerCountStatus;
using nuva::test::TempDir;

TEST(OwnerCount, OnlyAWholeCountOfOneToFiveIsRead) {
    struct Case { const char* file; OwnerCountStatus status; int count; };
    const Case cases[] = {
        {"3\r\n", OwnerCountStatus::Read, 3},
        {"  1 owner in use\r\n", OwnerCountStatus::Read, 1},
        {"\r\n\t5", OwnerCountStatus::Read, 5},
        {"", OwnerCountStatus::IncorrectFormat, 4},
        {"\r\n\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"0\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"6\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"  7 owners\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"-2\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"x\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"2x\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"2.5\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {"4294967298\r\n", OwnerCountStatus::IncorrectFormat, 4},
        {nullptr, OwnerCountStatus::NotFound, 4},
    };
    for (const Case& c : cases) {
        // Labels each failure with the file's quoted contents, or "missing" for the case with no
        // file.
        SCOPED_TRACE(c.file ? testing::PrintToString(std::string(c.file)) : "missing");
        TempDir dir;
        // A null file writes nothing, so the read meets a missing file.
        if (c.file) dir.write("HOW_MANY.OWN", c.file);
        int count = 4;  // what the program held before
        EXPECT_EQ(nuva::readOwnerCount(dir / "HOW_MANY.OWN", count), c.status);
        // On every failure the count must still be 4, so only a successful read may change it.
        EXPECT_EQ(count, c.count);
    }
}
