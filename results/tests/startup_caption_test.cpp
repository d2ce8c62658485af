// The viewers name the working folder as the file system spells it, also
// outside ASCII: in their captions and as their open dialog's file.
#include "results/ui/results_form.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace nuva;

TEST(StartupCaption, ViewersShowTheWorkingFolderAsNamed) {
    struct Case {
        const results::ViewerProfile* profile;
        std::string caption;
        std::string dialogFile;
    };
    const Case cases[] = {
        {&results::kHydviz, "NUVA Program - Water Model Graphic Results         location:= ", "LIMITALL"},
        {&results::kPowviz, "NUVA Program - Energy Model Graphic Results Module         Working directory: ",
         "LIMITALE"},
    };
    for (const char* name : {"Нарын", "Río"}) {
        test::TempDir start;
        // The form gets only the start folder, yet the caption and dialog must show this working
        // folder's path, so the viewer resolves it from the start folder as the file system names
        // it.
        const fs::path work = test::nameWorkingFolder(start, name);
        test::copyFolder(fs::path(NUVA_SOURCE_DIR) / "examples" / "work", work);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.dialogFile);
            test::ScriptedDialogs dialogs;
            results::TShapesForm form(*c.profile, start.path());
            // Expected caption is the profile's caption text, then the working folder's path, then
            // a trailing "/".
            EXPECT_EQ(form.windowTitle().toStdString(), c.caption + work.string() + "/");
            form.Load1Click();
            EXPECT_EQ(dialogs.messages(), std::vector<std::string>{});
            // Stops the case before front() is read from an empty call list.
            ASSERT_FALSE(dialogs.calls.empty());
            EXPECT_EQ(dialogs.calls.front().kind, test::DialogCall::Open);
            // The open dialog must name the profile's file inside the working folder, e.g.
            // LIMITALL for the water viewer.
            EXPECT_EQ(dialogs.calls.front().folder.toStdString(), (work / c.dialogFile).string());
        }
    }
}
