// The network editors name the working folder as the file system spells it,
// also outside ASCII: in their captions, as their dialogs' starting folder,
// and when they read and write files there.
#include "network/ui/corrector_form.h"
#include "network/ui/shapes_form.h"
#include "network/tests/picture_events.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nuva;

namespace {

// As Qt's file dialogs give a file of the folder: its name decoded as UTF-8,
// the encoding of the tests' process.
QString chosen(const std::filesystem::path& file) { return QString::fromUtf8(file.string()); }

// The dialogs of one Open, one Save into the folder and one Save into a
// subfolder that is not there, as the window asked and answered them.
void openSaveAndFail(test::ScriptedDialogs& dialogs, const std::filesystem::path& work,
                     const std::function<void()>& open, const std::function<void()>& change,
                     const std::function<void()>& save) {
    const QString folder = chosen(work) + "/";
    dialogs.files = {chosen(work / "klav.out")};
    open();
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls.front().kind, test::DialogCall::Open);
    EXPECT_EQ(dialogs.calls.front().folder.toStdString(), folder.toStdString());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{});

    dialogs.calls.clear();
    change();
    dialogs.files = {chosen(work / "saved.out")};
    save();
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls.front().kind, test::DialogCall::Save);
    EXPECT_EQ(dialogs.calls.front().folder.toStdString(), folder.toStdString());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(work / "saved.out"));

    dialogs.calls.clear();
    change();
    dialogs.files = {chosen(work / "gone" / "klav.out")};
    save();
    ASSERT_FALSE(dialogs.calls.empty());
    const test::DialogCall& error = dialogs.calls.back();
    EXPECT_EQ(error.kind, test::DialogCall::Message);
    EXPECT_TRUE(error.text.startsWith("File: " + chosen(work / "gone" / "klav.out") + ": "))
        << error.text.toStdString();
}

}  // namespace

TEST(StartupCaption, NetworkEditorsShowTheWorkingFolderAsNamed) {
    test::TempDir start;
    const QString path = QString::fromStdString(test::nameWorkingFolder(start, "Wässer Ölfeld").string()) + "/";
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(netmaker::TShapesForm(start.path()).windowTitle().toStdString(),
              ("NUVA Program - NETWORK CREATOR work way => " + path).toStdString());
    EXPECT_EQ(regimes::TShapesForm(start.path()).windowTitle().toStdString(),
              ("NUVA Program - NET CORRECTOR work way => " + path).toStdString());
}

TEST(WorkingFolder, NetworkEditorsOpenAndSaveInAFolderNamedOutsideAscii) {
    for (const char* name : {"Нарын", "Río"}) {
        SCOPED_TRACE(name);
        test::TempDir start;
        const std::filesystem::path work = test::nameWorkingFolder(start, name);
        std::filesystem::copy_file(NUVA_TEST_DATA "/regimes/klav.out", work / "klav.out");
        test::ScriptedDialogs dialogs;

        netmaker::TShapesForm creator(start.path());
        creator.show();
        QWidget* picture = creator.findChild<QWidget*>("Image2");
        ASSERT_NE(picture, nullptr);
        openSaveAndFail(
            dialogs, work, [&] { creator.Load1Click(); },
            [&] {  // a connection of simple nodes, which the file lacks
                test::pressOn(picture, 600, 500, Qt::LeftButton);
                test::moveOn(picture, 700, 500);
                test::releaseOn(picture, 800, 500, Qt::LeftButton);
            },
            [&] { creator.Saveas1Click(); });
        EXPECT_EQ(creator.table().count(), 7);
        EXPECT_TRUE(std::filesystem::exists(work / "owner.lst"));

        dialogs.calls.clear();
        regimes::TShapesForm corrector(start.path());
        corrector.show();
        picture = corrector.findChild<QWidget*>("Image2");
        ASSERT_NE(picture, nullptr);
        openSaveAndFail(
            dialogs, work, [&] { corrector.Load1Click(); },
            [&] {  // a move that lands nowhere
                test::pressOn(picture, 100, 100, Qt::LeftButton);
                test::releaseOn(picture, 102, 100, Qt::LeftButton);
            },
            [&] { corrector.Saveas1Click(); });
        EXPECT_EQ(corrector.table().count(), 5);
    }
}
