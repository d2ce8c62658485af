/*
 * Checks that a CaseTwinsNotice scope collects the case-twin files that findInFolder meets and
 * reports them through the dialogs given to setDialogs as a single warning when the scope ends,
 * naming the folder through pathText. A scope that met no twins shows nothing, and nothing is
 * shown while the scope is still open.
 */
#include "common/ui/case_twins_notice.h"
#include "common/ui/system_names.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

// A command's notice speaks once, at the command's end, with the folder and
// the names as the system spells them; a command that met no twins is silent.
TEST(CaseTwinsNotice, SaysOnceAtTheCommandsEndInTheSystemsSpelling) {
    nuva::test::TempDir d;
    // A non-ASCII folder name, so the message must carry the folder as pathText gives it.
    const fs::path folder = d / "\u041d\u0430\u0440\u044b\u043d";
    fs::create_directory(folder);
    nuva::test::ScriptedDialogs dialogs;
    nuva::ui::setDialogs(&dialogs);
    {
        nuva::ui::CaseTwinsNotice notice(nullptr);
        nuva::findInFolder(folder, "klav.out");
    }
    EXPECT_TRUE(dialogs.calls.empty());
    std::ofstream(folder / "klav.out") << "old";
    // klav.out is dated an hour back, so KLAV.OUT is the newer file that the message names as
    // taken.
    fs::last_write_time(folder / "klav.out", fs::file_time_type::clock::now() - std::chrono::hours(1));
    std::ofstream(folder / "KLAV.OUT") << "new";
    {
        nuva::ui::CaseTwinsNotice notice(nullptr);
        nuva::findInFolder(folder, "klav.out");
        nuva::findInFolder(folder, "KLAV.out");
        EXPECT_TRUE(dialogs.calls.empty());
    }
    nuva::ui::setDialogs(nullptr);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].icon, nuva::ui::Icon::Warning);
    EXPECT_EQ(dialogs.calls[0].text,
              "Folder " + nuva::ui::pathText(folder) +
                  " holds different files whose names differ only in letter case: KLAV.OUT and klav.out. Every "
                  "program takes KLAV.OUT, the one changed last; remove the file that is stale.");
}
