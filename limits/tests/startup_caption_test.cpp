// The limits programs name the working folder as the file system spells it,
// also outside ASCII: in their captions and as their dialogs' starting folder.
#include "limits/ui/editor_form.h"
#include "limits/ui/energy_form.h"
#include "limits/ui/salbase_form.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace nuva;

TEST(StartupCaption, LimitsProgramsShowTheWorkingFolderAsNamed) {
    test::TempDir start;
    const QString path = QString::fromStdString(test::nameWorkingFolder(start, "Wässer Ölfeld").string()) + "/";
    test::ScriptedDialogs dialogs;
    const std::pair<const limits::LimitProfile*, QString> editors[] = {
        {&limits::kHydbound, "NUVA Program - CONSTRAINT MODULE     Directory: "},
        {&limits::kSalbound, "NUVA Program - Salt Model Constraint Module         location:= "},
    };
    for (const auto& [profile, caption] : editors) {
        limits::editor::TShapesForm form(*profile, start.path());
        EXPECT_EQ(form.windowTitle().toStdString(), (caption + path).toStdString());
        if (!profile->window.openDialog) continue;
        form.Load1Click();
        ASSERT_FALSE(dialogs.calls.empty());
        EXPECT_EQ(dialogs.calls.front().kind, test::DialogCall::Open);
        EXPECT_EQ(dialogs.calls.front().folder.toStdString(), (path + "/").toStdString());
        dialogs.calls.clear();
    }
    EXPECT_EQ(powbound::TShapesForm(start.path()).windowTitle().toStdString(),
              ("NUVA Program - Energy Constraints Module         Working directory: " + path).toStdString());
    test::ScopedCurrentFolder cwd(start.path());
    EXPECT_EQ(limits::TForm1().windowTitle().toStdString(),
              ("Inside limitation database creation module  location:" + path + "/").toStdString());
}
