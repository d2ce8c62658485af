#include "limits/tests/twins_notice.h"
#include "limits/ui/salbase_form.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using nuva::limits::TForm1;
using nuva::test::ScriptedDialogs;
using nuva::test::TempDir;

namespace {

const fs::path kData = fs::path(NUVA_TEST_DATA) / "salbase";

// A start-up folder whose location.in names a working folder with the basin.
struct Folders {
    TempDir start;
    TempDir work;
    ScriptedDialogs dialogs;
    std::string path() const { return work.path().string(); }
    Folders() {
        nuva::test::copyFolder(kData / "basin", work.path());
        start.write("location.in", path() + "/\r\n");
    }
};

std::string text(const TForm1& form, const char* name) {
    auto* label = form.findChild<QLabel*>(name);
    return label ? label->text().toStdString() : "<missing " + std::string(name) + ">";
}

bool shown(const TForm1& form, const char* name) {
    auto* w = form.findChild<QWidget*>(name);
    return w && !w->isHidden();
}

QImage picture(const TForm1& form, const char* name) {
    auto* label = form.findChild<QLabel*>(name);
    return label ? label->pixmap().toImage() : QImage();
}

// The picture shown after EXECUTION tells success only when the base was
// written: otherwise it is the picture of the start, without the tick.
bool showsSuccess(const TForm1& form) {
    EXPECT_TRUE(shown(form, "Image1"));
    EXPECT_FALSE(shown(form, "Image2"));
    return picture(form, "Image1") != picture(form, "Image2");
}

}  // namespace

TEST(SalbaseForm, StartsWithTheWarningTheWorkingFolderInItsCaptionAndEXECUTIONReady) {
    Folders s;
    nuva::test::ScopedCurrentFolder in(s.start.path());
    TForm1 form;
    EXPECT_EQ(form.windowTitle().toStdString(),
              "Inside limitation database creation module  location:" + s.path() + "//");
    EXPECT_EQ(form.workingPrefix(), s.path() + "//");
    EXPECT_EQ(form.size(), QSize(987, 715));
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "A t t e n t i o n  !"},
        {"Label8", "Execution is possible only if  "},
        {"Label9", "OUT.OUT and KLAV.OUT exist and "},
        {"Label11", "If previous database "},
        {"Label12", "\"LIMITALS\""},
        {"Label13", "EXIST"},
        {"Label14", "it will be automatically deleted"},
    };
    for (const auto& [name, expected] : labels) EXPECT_EQ(text(form, name), expected) << name;
    EXPECT_EQ(form.findChild<QPushButton*>("Button1")->text(), "E x i t ");
    EXPECT_EQ(form.findChild<QPushButton*>("Button2")->text(), "EXECUTION");
    EXPECT_TRUE(shown(form, "Button2"));
    EXPECT_FALSE(shown(form, "Image1"));
    EXPECT_TRUE(shown(form, "Image2"));
    if (const char* dir = std::getenv("NUVA_SCREENSHOTS")) {
        form.show();
        QApplication::processEvents();
        form.grab().save(QString(dir) + "/salbase.png");
    }
}

TEST(SalbaseForm, ExecutionIgnoresTheDialogsAnswerWritesTheBaseAndRunsOnce) {
    // Cancel, and another folder's network file: the working folder's is read.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "another file");
        Folders s;
        TempDir elsewhere;
        elsewhere.write("klav.out", "not a network\r\n");
        if (!cancel) s.dialogs.files.push_back(QString::fromStdString((elsewhere / "klav.out").string()));
        nuva::test::ScopedCurrentFolder in(s.start.path());
        TForm1 form;
        form.findChild<QPushButton*>("Button2")->click();

        ASSERT_FALSE(s.dialogs.calls.empty());
        EXPECT_EQ(s.dialogs.calls[0].kind, nuva::test::DialogCall::Open);
        EXPECT_EQ(s.dialogs.calls[0].text, "Open please klav.out");
        EXPECT_EQ(s.dialogs.calls[0].folder.toStdString(), s.path() + "/klav.out");
        EXPECT_EQ(s.dialogs.messages(), std::vector<std::string>{"Previous inside database not exist"});
        EXPECT_EQ(s.dialogs.calls.back().icon, nuva::ui::Icon::None);
        EXPECT_EQ(s.work.read("LIMITALS"), nuva::test::readBytes(kData / "expected" / "LIMITALS"));
        EXPECT_TRUE(showsSuccess(form));
        EXPECT_FALSE(shown(form, "Button2"));
    }
}

TEST(SalbaseForm, AStopHidesEXECUTIONToo) {
    Folders s;
    fs::remove(s.work / "out.out");
    nuva::test::ScopedCurrentFolder in(s.start.path());
    TForm1 form;
    form.Button2Click();
    EXPECT_EQ(s.dialogs.messages(), (std::vector<std::string>{"Previous inside database not exist",
                                                              " OUT.OUT not found. restart and show the WAY"}));
    EXPECT_FALSE(s.work.exists("LIMITALS"));
    EXPECT_FALSE(shown(form, "Button2"));
    EXPECT_FALSE(showsSuccess(form));
}

// A base that cannot be replaced (here a folder of that name) is an error
// shown before anything is written: the older backup and its note stay as
// they were, and EXECUTION may be tried again.
TEST(SalbaseForm, BaseThatCannotBeReplacedKeepsTheBackupsAndLeavesEXECUTIONShown) {
    Folders s;
    fs::create_directory(s.work / "LIMITALS");
    s.work.write("LIMITALS/inside", "x");
    const std::string olderBackup = "   1   0   1\r\nolder base\r\n";
    const std::string note = "yes -> bak_copy of Salt limitation base     exist\r\n";
    s.work.write("LIMITALS.bak", olderBackup);
    s.work.write("copy_3.bak", note);
    nuva::test::ScopedCurrentFolder in(s.start.path());
    TForm1 form;
    form.Button2Click();
    EXPECT_EQ(s.work.read("LIMITALS.bak"), olderBackup);
    EXPECT_EQ(s.work.read("copy_3.bak"), note);
    EXPECT_TRUE(fs::is_directory(s.work / "LIMITALS"));
    EXPECT_EQ(s.work.read("LIMITALS/inside"), "x");
    ASSERT_EQ(s.dialogs.messages().size(), 1u);
    EXPECT_NE(s.dialogs.messages()[0].find((s.work / "LIMITALS").string()), std::string::npos)
        << s.dialogs.messages()[0];
    EXPECT_EQ(s.dialogs.calls.back().icon, nuva::ui::Icon::Error);
    EXPECT_TRUE(shown(form, "Button2"));
    EXPECT_FALSE(showsSuccess(form));

    // The user clears the way and tries again: now the base is written.
    fs::remove_all(s.work / "LIMITALS");
    form.findChild<QPushButton*>("Button2")->click();
    EXPECT_EQ(s.work.read("LIMITALS"), nuva::test::readBytes(kData / "expected" / "LIMITALS"));
    EXPECT_TRUE(showsSuccess(form));
    EXPECT_FALSE(shown(form, "Button2"));
}

// The network and the base each in two spellings, as copies from another
// machine leave them: the base is built from the newer network, the base
// read is the one replaced (its backup made of it), the older files stay as
// they were, and one box names each pair.
TEST(SalbaseForm, ExecutionTakesTheNewerOfTwoSpellingsAndNamesEachPairOnce) {
    for (bool baseInCapitals : {true, false}) {
        SCOPED_TRACE(baseInCapitals ? "LIMITALS the newer" : "limitals the newer");
        const std::string base = baseInCapitals ? "LIMITALS" : "limitals";
        const std::string olderBase = baseInCapitals ? "limitals" : "LIMITALS";
        Folders s;
        fs::rename(s.work / "klav.out", s.work / "KLAV.OUT");
        // Another network: the basin's without its last two connections.
        std::string otherNetwork = s.work.read("KLAV.OUT");
        otherNetwork.erase(otherNetwork.find("   4   300"));
        s.work.write("klav.out", otherNetwork);
        s.work.age("klav.out", 60);
        const std::string lastBase = "   0   0   0 the base of the last run\r\n", olderBytes = "an older base\r\n";
        s.work.write(base, lastBase);
        s.work.write(olderBase, olderBytes);
        s.work.age(olderBase, 60);
        nuva::test::ScopedCurrentFolder in(s.start.path());
        TForm1 form;
        form.findChild<QPushButton*>("Button2")->click();

        const nuva::test::TwinNames pairs = {{"KLAV.OUT", "klav.out"}, {base, olderBase}};
        nuva::test::expectTwinsNoticeLast(s.dialogs, {}, nuva::test::twinsOf(s.work.path(), pairs));
        EXPECT_EQ(s.work.read(base), nuva::test::readBytes(kData / "expected" / "LIMITALS"));
        EXPECT_FALSE(fs::is_symlink(s.work / base));
        EXPECT_EQ(s.work.read("LIMITALS.bak"), lastBase);
        EXPECT_EQ(s.work.read("copy_3.bak"), "yes -> bak_copy of Salt limitation base     exist\r\n");
        nuva::test::expectUntouched(s.work / olderBase, olderBytes);
        nuva::test::expectUntouched(s.work / "klav.out", otherNetwork);
        EXPECT_TRUE(showsSuccess(form));
    }
}

TEST(SalbaseForm, ExitClosesTheWindow) {
    Folders s;
    nuva::test::ScopedCurrentFolder in(s.start.path());
    TForm1 form;
    form.show();
    form.findChild<QPushButton*>("Button1")->click();
    EXPECT_FALSE(form.isVisible());
}
