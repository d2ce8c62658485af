// Both network editors take a network file and owner.lst as every program
// takes them: one file whatever the letter case of its name, and of several
// such files the one changed last, which the command names.
#include "common/core/files.h"
#include "common/ui/system_names.h"
#include "network/core/network_file.h"
#include "network/core/owner_list.h"
#include "network/ui/corrector_form.h"
#include "network/ui/shapes_form.h"
#include "network/tests/picture_events.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva;
using test::crlf;
using test::TempDir;
using ui::Answer;

namespace {

// A network of `records` connections along row y, from a supply through a
// user and a control node to a mouth; the simple nodes a save also needs
// come with a stroke.
std::string networkText(int records, int y) {
    static const int types[][2] = {{2, 4}, {4, 6}, {6, 5}};
    std::string text = network::headerText(network::Editor::Creator, network::defaultOwnerNames());
    for (int n = 1; n <= records; ++n) {
        const auto [from, to] = types[n - 1];
        text += crlf({"   " + std::to_string(n) + "   " + std::to_string(n * 200 - 100) + "   " + std::to_string(y) +
                      "   " + std::to_string(n * 200 + 100) + "   " + std::to_string(y) + "     " +
                      std::to_string(from) + "     " + std::to_string(to) + "     1     1 => a <> b <="});
    }
    return text;
}

int records(const std::string& file) { return static_cast<int>(std::count(file.begin(), file.end(), '\n')) - 15; }

const std::string kTaken = networkText(3, 100);  // the newer file: the one every program takes
const std::string kStale = networkText(2, 400);

// The working folder, named in the start-up folder's location.in.
struct Folder {
    TempDir start, work;
    test::ScriptedDialogs dialogs;
    Folder() { start.write("location.in", work.path().string() + "/\r\n"); }

    // `stale` written first and made an hour older, then `taken`.
    void writeTwins(const std::string& stale, const std::string& staleBytes, const std::string& taken,
                    const std::string& takenBytes) const {
        work.write(stale, staleBytes);
        work.age(stale, 60);
        work.write(taken, takenBytes);
    }
    // A menu command, the file dialog giving `name` in the working folder.
    void command(QWidget& form, const char* action, const std::string& name) {
        dialogs.calls.clear();
        dialogs.files = {ui::pathText(work / name)};
        QAction* a = form.findChild<QAction*>(action);
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    // The files of the folder named `name` but for letter case.
    std::vector<std::string> spellings(const std::string& name) const {
        std::vector<std::string> found;
        for (const fs::directory_entry& e : fs::directory_iterator(work.path()))
            if (sameIgnoringCase(e.path().filename().string(), name)) found.push_back(e.path().filename().string());
        return found;
    }
    // The command's word on the twins met: pairs of the file taken and the stale one.
    std::string notice(const std::vector<std::pair<std::string, std::string>>& twins) const {
        std::vector<CaseTwins> met;
        for (const auto& [used, stale] : twins) met.push_back({work.path(), used, {stale}});
        return caseTwinsMessage(met);
    }
};

// A stroke across empty picture: netmaker draws a connection of simple nodes,
// regimes takes it as a change.
void stroke(QWidget& form) {
    QWidget* picture = form.findChild<QWidget*>("Image2");
    test::pressOn(picture, 600, 700, Qt::LeftButton);
    test::moveOn(picture, 700, 700);
    test::releaseOn(picture, 800, 700, Qt::LeftButton);
}

std::string replaceQuestion(const std::string& name) { return name + " already exists.\nDo you want to replace it?"; }

// What differs between the editors around a Save over an existing file.
struct Editor {
    const char* name;
    int savedRecords;                          // the Save writes the newer file's 3 connections and the stroke's
    std::vector<std::string> afterTheQuestion;  // netmaker asks about backups before it writes
};

template <class Form>
void openAndSaveBesideAStaleSpelling(const Editor& editor) {
    SCOPED_TRACE(editor.name);
    Folder f;
    f.writeTwins("klav.out", kStale, "KLAV.OUT", kTaken);
    f.writeTwins("owner.lst", crlf({"Stale"}), "OWNER.LST", crlf({"Amu Darya", "Syr Darya"}));
    Form form(f.start.path());
    form.show();

    // The dialog gives the stale spelling: the newer file is opened, and said once.
    f.command(form, "Load1", "klav.out");
    EXPECT_EQ(form.table().count(), 3);
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{f.notice({{"KLAV.OUT", "klav.out"}})});
    ASSERT_FALSE(f.dialogs.calls.empty());
    EXPECT_EQ(f.dialogs.calls.back().icon, ui::Icon::Warning);
    EXPECT_EQ(f.dialogs.calls.back().buttons, ui::Buttons::Ok);

    // The Save offers klav.out: the file replaced is the one opened, after
    // the question the dialog did not ask about it.
    stroke(form);
    f.dialogs.answers = {Answer::Yes, Answer::No};
    f.command(form, "Saveas1", "klav.out");
    std::vector<std::string> shown{replaceQuestion("KLAV.OUT")};
    shown.insert(shown.end(), editor.afterTheQuestion.begin(), editor.afterTheQuestion.end());
    shown.push_back(f.notice({{"KLAV.OUT", "klav.out"}, {"OWNER.LST", "owner.lst"}}));
    EXPECT_EQ(f.dialogs.messages(), shown);
    EXPECT_FALSE(form.modified());
    const std::string saved = f.work.read("KLAV.OUT");
    EXPECT_EQ(records(saved), editor.savedRecords);
    EXPECT_NE(saved.find("owners: 1 Amu Darya\r\n"), std::string::npos) << "the owner names of the newer owner.lst";
    EXPECT_EQ(f.work.read("klav.out"), kStale);
    EXPECT_EQ(f.work.read("owner.lst"), crlf({"Stale"}));
    // The task builders and salbase read the file written.
    EXPECT_EQ(taskFile(f.work.prefix(), "KLAV.out"), f.work / "KLAV.OUT");
    EXPECT_EQ(taskFile(f.work.prefix(), "klav.out"), f.work / "KLAV.OUT");
}

template <class Form>
void saveAsANameInOtherLetters(const Editor& editor) {
    struct Case {
        const char* chosen;
        Answer answer;
    } cases[] = {{"KLAV.OUT", Answer::Yes}, {"KLAV.OUT", Answer::No}, {"Klav", Answer::Yes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(editor.name) + " saving as " + c.chosen +
                     (c.answer == Answer::Yes ? ", replaced" : ", not replaced (Enter)"));
        Folder f;
        f.work.write("klav.out", kTaken);
        Form form(f.start.path());
        form.show();
        f.command(form, "Load1", "klav.out");
        ASSERT_EQ(form.table().count(), 3);
        stroke(form);

        if (c.answer == Answer::Yes) f.dialogs.answers = {Answer::Yes, Answer::No};
        f.command(form, "Saveas1", c.chosen);
        std::vector<std::string> shown{replaceQuestion("klav.out")};
        if (c.answer == Answer::Yes)
            shown.insert(shown.end(), editor.afterTheQuestion.begin(), editor.afterTheQuestion.end());
        EXPECT_EQ(f.dialogs.messages(), shown);
        ASSERT_GE(f.dialogs.calls.size(), 2u);
        EXPECT_EQ(f.dialogs.calls[1].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(f.dialogs.calls[1].defaultButton, Answer::No);
        EXPECT_EQ(f.spellings("klav.out"), std::vector<std::string>{"klav.out"}) << "no second spelling";
        if (c.answer == Answer::No) {
            EXPECT_EQ(f.work.read("klav.out"), kTaken);
            EXPECT_FALSE(f.work.exists("klav.bak"));
            EXPECT_TRUE(form.modified());
            continue;
        }
        EXPECT_EQ(records(f.work.read("klav.out")), editor.savedRecords);
        EXPECT_FALSE(form.modified());
        // The task builders ask for KLAV.out, salbase for klav.out: both read the file written.
        EXPECT_EQ(taskFile(f.work.prefix(), "KLAV.out"), f.work / "klav.out");
        EXPECT_EQ(taskFile(f.work.prefix(), "klav.out"), f.work / "klav.out");
    }
}

// A folder is no file of the name: a name chosen in the Save dialog whose
// other spelling is a folder is written as chosen, with no question about
// the folder.
template <class Form>
void saveAsANameWhoseOtherSpellingIsAFolder(const Editor& editor) {
    SCOPED_TRACE(editor.name);
    Folder f;
    f.work.write("net.out", kTaken);
    fs::create_directory(f.work / "klav.out");
    Form form(f.start.path());
    form.show();
    f.command(form, "Load1", "net.out");
    ASSERT_EQ(form.table().count(), 3);
    stroke(form);
    f.command(form, "Saveas1", "KLAV.OUT");
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{});
    EXPECT_EQ(records(f.work.read("KLAV.OUT")), editor.savedRecords);
    EXPECT_TRUE(fs::is_directory(f.work / "klav.out"));
    EXPECT_FALSE(form.modified());
    EXPECT_EQ(taskFile(f.work.prefix(), "klav.out"), f.work / "KLAV.OUT");
}

const Editor kNetmaker{"netmaker", 4, {" DO YOU WANT CREATE BACK COPIES"}};
const Editor kRegimes{"regimes", 3, {}};

}  // namespace

TEST(CaseTwins, OpenAndSaveTakeTheNewerSpellingAndSaySo) {
    openAndSaveBesideAStaleSpelling<netmaker::TShapesForm>(kNetmaker);
    openAndSaveBesideAStaleSpelling<regimes::TShapesForm>(kRegimes);
}

TEST(CaseTwins, ANameChosenInOtherLettersIsTheFileThere) {
    saveAsANameInOtherLetters<netmaker::TShapesForm>(kNetmaker);
    saveAsANameInOtherLetters<regimes::TShapesForm>(kRegimes);
}

TEST(CaseTwins, ANameWhoseOtherSpellingIsAFolderIsWrittenAsChosen) {
    saveAsANameWhoseOtherSpellingIsAFolder<netmaker::TShapesForm>(kNetmaker);
    saveAsANameWhoseOtherSpellingIsAFolder<regimes::TShapesForm>(kRegimes);
}

// The start reads location.in (and netmaker owner.lst) as a command does,
// and says once what it met.
TEST(CaseTwins, TheStartTakesTheNewerSpellingAndSaysSo) {
    Folder f;
    TempDir stale;
    f.start.write("location.in", stale.path().string() + "/\r\n");
    f.start.age("location.in", 60);
    f.start.write("LOCATION.IN", f.work.path().string() + "/\r\n");
    f.writeTwins("owner.lst", crlf({"Stale"}), "OWNER.LST", crlf({"Amu Darya", "Syr Darya"}));
    const CaseTwins location{f.start.path(), "LOCATION.IN", {"location.in"}};
    {
        netmaker::TShapesForm form(f.start.path());
        EXPECT_EQ(form.ownerNames()[0], "Amu Darya");
        EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{caseTwinsMessage(
                                            {location, {f.work.path(), "OWNER.LST", {"owner.lst"}}})});
        ASSERT_EQ(f.dialogs.calls.size(), 1u);
        EXPECT_EQ(f.dialogs.calls[0].icon, ui::Icon::Warning);
    }
    f.dialogs.calls.clear();
    regimes::TShapesForm form(f.start.path());
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{caseTwinsMessage({location})});
}
