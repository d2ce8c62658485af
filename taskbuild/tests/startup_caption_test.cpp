// The task builders' captions name the working folder as the file system
// spells it, also outside ASCII, and so do their error boxes.
#include "taskbuild/ui/task_form.h"
#include "tests/support/test_support.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace nuva;
using taskbuild::Program;

TEST(StartupCaption, TaskBuildersShowTheWorkingFolderAsNamed) {
    test::TempDir start;
    // The working folder's name has letters outside ASCII, so the caption check below only passes
    // if the form keeps them exactly as work.string() spells them.
    const std::filesystem::path work = test::nameWorkingFolder(start, "Wässer Ölfeld");
    // The owner-count file holds one owner so that powtask raises no start-up box; the last check
    // of the test expects no box from any of the three forms.
    start.write("Wässer Ölfeld/how_many.own", "1\r\n");
    // The caption ends in the folder and one "/", while the working prefix checked below ends in
    // "//".
    const QString path = QString::fromStdString(work.string()) + "/";
    // Each form looks for its start-up files in the current folder, so that folder is set to the
    // start folder for as long as cwd lives.
    test::ScopedCurrentFolder cwd(start.path());
    // Every message box the forms raise is recorded here, for all three programs in turn.
    test::ScriptedDialogs dialogs;
    const std::pair<Program, QString> cases[] = {
        {Program::hydtask, "NUVA Program - WATER TASK CREATION MODULE         Directory: "},
        {Program::saltask, "MODUL FOR BUILDING SALINITY TASK          location:= "},
        {Program::powtask, "NUVA Program - ENERGY MODEL BUILD MODULE         Working directory: "},
    };
    for (const auto& [program, caption] : cases) {
        taskbuild::TForm1 form(program);
        // Both sides are converted to UTF-8 std::string, so a failure prints the non-ASCII letters
        // readably.
        EXPECT_EQ(form.windowTitle().toStdString(), (caption + path).toStdString());
        EXPECT_EQ(form.workingPrefix(), work.string() + "//");
    }
    // One recorder spans all three forms, so a box from any builder fails the test.
    EXPECT_TRUE(dialogs.messages().empty());
}

// A model file that cannot be written is named in the error box as the
// folder is named.
TEST(WorkingFolder, TaskBuildersNameAFolderOutsideAsciiInTheirErrors) {
    // Each builder's model file, which the test blocks from being written.
    const std::pair<Program, const char*> cases[] = {
        {Program::hydtask, "riv_new.gms"}, {Program::saltask, "riv_news.gms"}, {Program::powtask, "riv_newe.gms"}};
    // Two folder names outside ASCII, one of them in a non-Latin script.
    for (const char* name : {"Нарын", "Río"}) {
        for (const auto& [program, model] : cases) {
            // Failures are labelled with the folder name and model file of the case.
            SCOPED_TRACE(std::string(name) + " " + model);
            test::TempDir start;
            const std::filesystem::path work = test::nameWorkingFolder(start, name);
            test::copyFolder(std::filesystem::path(NUVA_SOURCE_DIR) / "examples" / "work", work);
            // A directory under the model file's name makes the model file unwritable, and that
            // raises the error box.
            std::filesystem::create_directory(work / model);
            test::ScopedCurrentFolder cwd(start.path());
            test::ScriptedDialogs dialogs;
            taskbuild::TForm1 form(program);
            form.show();
            // Button1 runs the whole build, which reaches the write of the model file.
            QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
            const auto error = std::find_if(dialogs.calls.begin(), dialogs.calls.end(),
                                            [](const test::DialogCall& c) { return c.icon == ui::Icon::Error; });
            ASSERT_NE(error, dialogs.calls.end());
            // Other boxes may come first, so only the first box with the error icon is checked.
            // Its text must begin with "File: ", the model path as UTF-8 and ": ", while the rest
            // of the text is left open.
            EXPECT_TRUE(error->text.startsWith("File: " + QString::fromUtf8((work / model).string()) + ": "))
                << error->text.toStdString();
        }
    }
}
