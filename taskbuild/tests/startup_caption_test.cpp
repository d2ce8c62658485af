// The task builders' captions name the working folder as the file system
// spells it, also outside ASCII.
#include "taskbuild/ui/task_form.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace nuva;
using taskbuild::Program;

TEST(StartupCaption, TaskBuildersShowTheWorkingFolderAsNamed) {
    test::TempDir start;
    const std::filesystem::path work = test::nameWorkingFolder(start, "Wässer Ölfeld");
    start.write("Wässer Ölfeld/how_many.own", "1\r\n");
    const QString path = QString::fromStdString(work.string()) + "/";
    test::ScopedCurrentFolder cwd(start.path());
    test::ScriptedDialogs dialogs;
    const std::pair<Program, QString> cases[] = {
        {Program::hydtask, "NUVA Program - WATER TASK CREATION MODULE         Directory: "},
        {Program::saltask, "MODUL FOR BUILDING SALINITY TASK          location:= "},
        {Program::powtask, "NUVA Program - ENERGY MODEL BUILD MODULE         Working directory: "},
    };
    for (const auto& [program, caption] : cases) {
        taskbuild::TForm1 form(program);
        EXPECT_EQ(form.windowTitle().toStdString(), (caption + path).toStdString());
        EXPECT_EQ(form.workingPrefix(), work.string() + "//");
    }
    EXPECT_TRUE(dialogs.messages().empty());
}
