// The limits programs name the working folder as the file system spells it,
// also outside ASCII: in their captions, as their dialogs' starting folder and in their boxes.
#include "limits/ui/editor_form.h"
#include "limits/ui/energy_form.h"
#include "limits/tests/twins_notice.h"
#include "limits/ui/salbase_form.h"
#include "tests/support/test_support.h"

#include <QLabel>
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

// location.in in two spellings naming two folders, as copies from another
// machine leave them: every limits program works in the folder of the newer
// and says once at its start which two files it met; powbound says so of
// its owner list in the same box.
TEST(StartupCaption, LimitsProgramsTakeTheNewerOfTwoLocationFilesAndNameThem) {
    namespace fs = std::filesystem;
    test::TempDir start;
    const fs::path work = start / "work";
    fs::create_directories(work);
    fs::create_directories(start / "old");
    start.write("location.in", (start / "old").string() + "/\r\n");
    start.age("location.in", 60);
    start.write("LOCATION.IN", work.string() + "/\r\n");
    start.write("work/OWNER.LST", test::crlf({"Amudarya", "Syrdarya", "", "", ""}));
    start.write("work/owner.lst", test::crlf({"Stale owner"}));
    start.age("work/owner.lst", 60);
    const std::vector<CaseTwins> location = test::twinsOf(start.path(), {{"LOCATION.IN", "location.in"}});
    test::ScriptedDialogs dialogs;
    for (const limits::LimitProfile* profile : {&limits::kHydbound, &limits::kSalbound}) {
        SCOPED_TRACE(profile->files.baseName);
        limits::editor::TShapesForm form(*profile, start.path());
        EXPECT_EQ(form.prefix(), work.string() + "//");
        test::expectTwinsNoticeLast(dialogs, {}, location);
        dialogs.calls.clear();
    }
    {
        powbound::TShapesForm form(start.path());
        EXPECT_EQ(form.prefix(), work.string() + "//");
        EXPECT_EQ(form.findChild<QLabel*>("Label16")->text(), "1->Amudarya");
        std::vector<CaseTwins> twins = location;
        twins.push_back({work, "OWNER.LST", {"owner.lst"}});
        test::expectTwinsNoticeLast(dialogs, {}, twins);
        dialogs.calls.clear();
    }
    test::ScopedCurrentFolder cwd(start.path());
    limits::TForm1 salbase;
    EXPECT_EQ(salbase.workingPrefix(), work.string() + "//");
    test::expectTwinsNoticeLast(dialogs, {}, location);
}

namespace {

// As Qt's file dialogs give a file: its name decoded as UTF-8, the encoding
// of the tests' process.
QString chosen(const std::filesystem::path& file) { return QString::fromUtf8(file.string()); }

// The box that shows the failed write of `file`.
void expectWriteError(const test::ScriptedDialogs& dialogs, const std::filesystem::path& file) {
    ASSERT_FALSE(dialogs.calls.empty());
    const QString text = dialogs.calls.back().text;
    EXPECT_TRUE(text.startsWith("File: " + chosen(file) + ": ")) << text.toStdString();
}

}  // namespace

TEST(WorkingFolder, LimitsProgramsNameAFolderOutsideAsciiInTheirBoxes) {
    namespace fs = std::filesystem;
    for (const char* name : {"Нарын", "Río"}) {
        SCOPED_TRACE(name);
        {
            // powbound's Save shows the folder with one separator after it.
            test::TempDir start;
            const fs::path work = test::nameWorkingFolder(start, name);
            test::ScriptedDialogs dialogs;
            powbound::TShapesForm form(start.path());
            form.Saveas1Click();
            ASSERT_EQ(dialogs.calls.size(), 1u);
            EXPECT_EQ(dialogs.calls.front().text.toStdString(), work.string() + "/");
            EXPECT_TRUE(fs::exists(work / "limitale"));
            fs::remove(work / "cnstr_e");
            fs::create_directory(work / "cnstr_e");
            dialogs.calls.clear();
            form.Saveas1Click();
            expectWriteError(dialogs, work / "cnstr_e");
        }
        {
            // salbound saves to the file chosen in the folder.
            test::TempDir start;
            const fs::path work = test::nameWorkingFolder(start, name);
            test::copyFolder(fs::path(NUVA_TEST_DATA) / "editor_sal", work);
            test::ScriptedDialogs dialogs;
            limits::editor::TShapesForm form(limits::kSalbound, start.path());
            form.Load1Click();
            dialogs.calls.clear();
            dialogs.files = {chosen(work / "gone" / "LIMITALS")};
            form.Saveas1Click();
            expectWriteError(dialogs, work / "gone" / "LIMITALS");
        }
        {
            // salbase's base that cannot be replaced.
            test::TempDir start;
            const fs::path work = test::nameWorkingFolder(start, name);
            test::copyFolder(fs::path(NUVA_TEST_DATA) / "salbase" / "basin", work);
            fs::create_directory(work / "LIMITALS");
            test::ScriptedDialogs dialogs;
            test::ScopedCurrentFolder cwd(start.path());
            limits::TForm1 form;
            form.Button2Click();
            expectWriteError(dialogs, work / "LIMITALS");
        }
    }
}
