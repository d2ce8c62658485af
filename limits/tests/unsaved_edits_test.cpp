// No edit is lost without a word: Exit, the close box and Open ask first in
// the three constraint editors, driven as a user drives them (the menu, the
// close box, a click on the picture and a value typed into a box).
#include "limits/core/saved_copy.h"
#include "limits/tests/energy_fixture.h"
#include "limits/tests/picture_choice.h"
#include "limits/tests/twins_notice.h"
#include "limits/ui/editor_form.h"
#include "limits/ui/energy_form.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

namespace fs = std::filesystem;
using namespace nuva;
using namespace nuva::limits;
using test::DialogCall;
using test::ScriptedDialogs;
using test::TempDir;
using ui::Answer;

namespace {

// One editor as the tests drive it.
struct Editor {
    const char* name;
    const char* base;  // the base in the working folder that Open reads and Save writes
    // Fills the working folder with what an Open reads (a damaged base when asked).
    std::function<void(const fs::path& work, bool damaged)> files;
    std::function<std::unique_ptr<QMainWindow>(const fs::path& start)> make;
    // The first item (object 1 of owner 1): its lower limit of step 1 as held.
    std::function<double(QMainWindow&)> lowerOfFirst;
    // Where the first item's marker is on the picture.
    std::function<QPoint(QMainWindow&)> firstMarker;
    // A Save's answers beyond the question: the save dialog's file, if any.
    std::function<void(ScriptedDialogs&, const fs::path& work)> saveAnswers;
};

template <class Form>
Form& as(QMainWindow& w) { return static_cast<Form&>(w); }

std::vector<Editor> editors() {
    using Water = limits::editor::TShapesForm;
    using Energy = powbound::TShapesForm;
    auto waterFiles = [](const char* folder, const char* base) {
        return [folder, base](const fs::path& work, bool damaged) {
            test::copyFolder(fs::path(NUVA_TEST_DATA) / folder, work);
            if (!damaged) return;
            std::string bytes = test::readBytes(work / base);
            bytes.replace(bytes.rfind("1.000"), 5, "1.O00");  // the last block stops the Open
            std::ofstream(work / base, std::ios::binary) << bytes;
        };
    };
    auto waterLower = [](QMainWindow& w) { return as<Water>(w).data().item(1).step(1).value[Lower]; };
    auto waterMarker = [](QMainWindow& w) {
        return QPoint(as<Water>(w).data().item(1).midx, as<Water>(w).data().item(1).midy);
    };
    return {
        {"hydbound", "LIMITALL", waterFiles("editor_hyd", "LIMITALL"),
         [](const fs::path& start) { return std::make_unique<Water>(kHydbound, start); }, waterLower, waterMarker,
         [](ScriptedDialogs&, const fs::path&) {}},
        {"salbound", "LIMITALS", waterFiles("editor_sal", "LIMITALS"),
         [](const fs::path& start) { return std::make_unique<Water>(kSalbound, start); }, waterLower, waterMarker,
         [](ScriptedDialogs& d, const fs::path& work) {
             d.files = {QString::fromStdString((work / "LIMITALS").string())};
         }},
        {"powbound", "LIMITALE",
         [](const fs::path& work, bool damaged) {
             std::ofstream(work / "LIMITALE", std::ios::binary) << (damaged ? "1 2 x\r\n" : test::energyStartBase());
             std::ofstream(work / "how_many.own", std::ios::binary) << "5\r\n";
             std::ofstream(work / "STEPS.IN", std::ios::binary) << "12 2\r\n";
             std::ofstream(work / "demand.in", std::ios::binary) << test::energyDemand(5 * 36);
         },
         [](const fs::path& start) { return std::make_unique<Energy>(start); },
         [](QMainWindow& w) { return as<Energy>(w).data().table.item(1, 1).step(1).value[Lower]; },
         [](QMainWindow& w) {
             const EnergyItem& item = as<Energy>(w).data().table.item(1, 1);
             return QPoint(item.midx, item.midy);
         },
         [](ScriptedDialogs&, const fs::path&) {}},
    };
}

// A working folder named in a start-up folder, and the editor's window on it.
class Session {
public:
    explicit Session(const Editor& e, bool damaged = false) : editor_(e) {
        work_ = test::nameWorkingFolder(start_, "work");
        e.files(work_, damaged);
        before_ = start_.read(std::string("work/") + e.base);
        window = e.make(start_.path());
        window->show();
    }

    void menu(const char* action) {
        QAction* a = window->findChild<QAction*>(action);
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    // The first item chosen (tracking on, pointed at, frozen) and 7 typed
    // over its lower limit of step 1.
    void edit() {
        test::freezeChoiceAt(*window, editor_.firstMarker(*window));
        auto* box = window->findChild<QLineEdit*>("Edit12");
        ASSERT_TRUE(box);
        box->selectAll();
        QTest::keyClicks(box, "7");
        ASSERT_EQ(lower(), 7.0);
    }
    double lower() { return editor_.lowerOfFirst(*window); }
    std::string base() const { return start_.read(std::string("work/") + editor_.base); }
    const std::string& baseBefore() const { return before_; }
    const fs::path& work() const { return work_; }

    ScriptedDialogs dialogs;
    std::unique_ptr<QMainWindow> window;

private:
    const Editor& editor_;
    TempDir start_;
    fs::path work_;
    std::string before_;
};

// The questions about unsaved edits among the calls.
std::vector<DialogCall> questions(const ScriptedDialogs& d) {
    std::vector<DialogCall> asked;
    for (const DialogCall& c : d.calls)
        if (c.kind == DialogCall::Message && c.buttons == ui::Buttons::SaveDiscardCancel) asked.push_back(c);
    return asked;
}

}  // namespace

TEST(UnsavedEdits, ExitAndTheCloseBoxAskFirstAndCancelKeepsTheWindow) {
    for (const Editor& e : editors()) {
        SCOPED_TRACE(e.name);
        Session s(e);
        s.menu("Load1");
        const double opened = s.lower();
        // A text that is no number ends its editing at Exit by giving the
        // value back: nothing edited, so Exit closes at once.
        auto* box = s.window->findChild<QLineEdit*>("Edit12");
        ASSERT_TRUE(box);
        box->selectAll();
        QTest::keyClicks(box, "5x");
        s.menu("Exit1");
        EXPECT_FALSE(s.window->isVisible());
        EXPECT_TRUE(questions(s.dialogs).empty());
        EXPECT_EQ(s.lower(), opened);

        s.window->show();
        s.edit();
        s.menu("Exit1");  // Enter: Cancel
        const std::vector<DialogCall> asked = questions(s.dialogs);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.back().text, kUnsavedLimitsQuestion);
        EXPECT_EQ(asked.back().defaultButton, Answer::Cancel);
        EXPECT_TRUE(s.window->isVisible());
        EXPECT_EQ(s.lower(), 7.0);
        EXPECT_FALSE(s.window->close());  // the close box: Cancel again
        EXPECT_TRUE(s.window->isVisible());
        EXPECT_EQ(questions(s.dialogs).size(), 2u);

        s.dialogs.answers = {Answer::Discard};
        EXPECT_TRUE(s.window->close());
        EXPECT_FALSE(s.window->isVisible());
        EXPECT_EQ(s.base(), s.baseBefore());
    }
}

TEST(UnsavedEdits, SaveAnsweredWritesTheBaseAndThenClosesOrOpens) {
    for (const Editor& e : editors()) {
        SCOPED_TRACE(e.name);
        Session s(e);
        s.menu("Load1");
        s.edit();
        s.dialogs.answers = {Answer::Save};
        e.saveAnswers(s.dialogs, s.work());
        s.menu("Load1");  // saves, then opens what was saved
        EXPECT_EQ(questions(s.dialogs).size(), 1u);
        EXPECT_NE(s.base(), s.baseBefore());
        EXPECT_EQ(s.lower(), 7.0);

        s.menu("Exit1");  // saved: nothing to ask
        EXPECT_EQ(questions(s.dialogs).size(), 1u);
        EXPECT_FALSE(s.window->isVisible());

        // A value typed over and typed back as it was saved: nothing to lose.
        s.window->show();
        auto* box = s.window->findChild<QLineEdit*>("Edit12");
        box->selectAll();
        QTest::keyClicks(box, "12");
        EXPECT_EQ(s.lower(), 12.0);
        box->selectAll();
        QTest::keyClicks(box, "7");
        EXPECT_TRUE(s.window->close());
        EXPECT_EQ(questions(s.dialogs).size(), 1u);
    }
}

TEST(UnsavedEdits, OpenAsksFirstAndDiscardReadsTheBaseAgain) {
    for (const Editor& e : editors()) {
        SCOPED_TRACE(e.name);
        Session s(e);
        s.menu("Load1");
        const double opened = s.lower();
        s.edit();
        s.menu("Load1");  // Enter: Cancel, and the edit stays
        EXPECT_EQ(questions(s.dialogs).size(), 1u);
        EXPECT_EQ(s.lower(), 7.0);
        s.dialogs.answers = {Answer::Discard};
        s.menu("Load1");
        EXPECT_EQ(questions(s.dialogs).size(), 2u);
        EXPECT_EQ(s.lower(), opened);
        EXPECT_EQ(s.base(), s.baseBefore());
        EXPECT_TRUE(s.window->close());  // read again: nothing to ask
        EXPECT_EQ(questions(s.dialogs).size(), 2u);
    }
}

// A Save that is refused or cancelled loses the edits no more than Cancel does.
TEST(UnsavedEdits, ASaveThatWritesNothingKeepsTheWindowAndTheEdits) {
    for (const Editor& e : editors()) {
        SCOPED_TRACE(e.name);
        // salbound: the save dialog cancelled. hydbound: a base its Open did
        // not read whole is never written over. powbound: asked whether to
        // replace such a base, No.
        const bool damaged = std::string(e.name) != "salbound";
        Session s(e, damaged);
        s.menu("Load1");
        s.edit();
        s.dialogs.answers = {Answer::Save};
        s.menu("Exit1");
        EXPECT_TRUE(s.window->isVisible());
        EXPECT_EQ(s.lower(), 7.0);
        s.dialogs.answers = {Answer::Save};
        s.menu("Load1");
        EXPECT_EQ(s.lower(), 7.0);  // not read again
        EXPECT_EQ(questions(s.dialogs).size(), 2u);
        EXPECT_EQ(s.base(), s.baseBefore());
        s.dialogs.answers = {Answer::Discard};
        EXPECT_TRUE(s.window->close());
    }
}

// An Open or a close that saves through the question, in a folder that
// holds an older copy of the base under another spelling, saves into the
// base the Open read and says once, at its end, which files it met.
TEST(UnsavedEdits, ACommandThatSavesNamesTheBasesTwoSpellingsOnce) {
    for (const Editor& e : editors()) {
        SCOPED_TRACE(e.name);
        Session s(e);
        std::string stale = e.base;
        for (char& c : stale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::ofstream(s.work() / stale, std::ios::binary) << "an old copy\r\n";
        fs::last_write_time(s.work() / stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
        const std::string notice = caseTwinsMessage(test::twinsOf(s.work(), {{e.base, stale}}));
        auto saidOnceAtTheEnd = [&] {
            const std::vector<std::string> said = s.dialogs.messages();
            EXPECT_EQ(std::count(said.begin(), said.end(), notice), 1) << ::testing::PrintToString(said);
            ASSERT_FALSE(said.empty());
            EXPECT_EQ(said.back(), notice);
            EXPECT_EQ(s.dialogs.calls.back().icon, ui::Icon::Warning);
        };
        s.menu("Load1");
        s.edit();
        s.dialogs.calls.clear();
        s.dialogs.answers = {Answer::Save};
        e.saveAnswers(s.dialogs, s.work());
        s.menu("Load1");  // saves, then opens what was saved
        saidOnceAtTheEnd();
        EXPECT_EQ(s.lower(), 7.0);

        auto* box = s.window->findChild<QLineEdit*>("Edit12");
        ASSERT_TRUE(box);
        box->selectAll();
        QTest::keyClicks(box, "8");
        s.dialogs.calls.clear();
        s.dialogs.answers = {Answer::Save};
        e.saveAnswers(s.dialogs, s.work());
        s.menu("Exit1");
        EXPECT_FALSE(s.window->isVisible());
        saidOnceAtTheEnd();
        test::expectUntouched(s.work() / stale, "an old copy\r\n");
        s.window->show();
        s.menu("Load1");
        EXPECT_EQ(s.lower(), 8.0);
    }
}

TEST(UnsavedEdits, TheSavedCopyTellsEditsFromWhatWasSaved) {
    EditorData data;
    SavedCopy<EditorData> saved(data);
    EXPECT_FALSE(saved.unsaved(data));
    data.item(3).step(36).flag[Fixed] = 1;
    EXPECT_TRUE(saved.unsaved(data));
    data.item(3).step(36).flag[Fixed] = 0;  // put back as it was
    EXPECT_FALSE(saved.unsaved(data));
    data.item(1500).first.externalName = "Renamed";
    EXPECT_TRUE(saved.unsaved(data));
    saved.take(data);
    EXPECT_FALSE(saved.unsaved(data));
    data.counts.C(3) = 2;
    EXPECT_TRUE(saved.unsaved(data));

    EnergyLimits energy;
    SavedCopy<EnergyLimits> savedEnergy(energy);
    energy.table.item(5, 11).step(1).value[Upper] = 0.25;
    EXPECT_TRUE(savedEnergy.unsaved(energy));
}
