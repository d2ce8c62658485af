// The limitation base is one file whatever the letter case of its name:
// what hydbound's and salbound's Save write is what their next Open reads.
#include "common/ui/system_names.h"
#include "limits/tests/picture_choice.h"
#include "limits/ui/editor_form.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;
using namespace nuva;
using namespace nuva::limits;
using limits::editor::TShapesForm;
using test::TempDir;
using ui::Answer;

namespace {

class Editor {
public:
    // The working folder is `place` in a temporary folder, or that folder.
    Editor(const LimitProfile& profile, const char* folder, const char* place = "") : dir(work.path() / place) {
        fs::create_directories(dir);
        test::copyFolder(fs::path(NUVA_TEST_DATA) / folder, dir);
        startup.write("location.in", dir.string() + "/\r\n");
        form = std::make_unique<TShapesForm>(profile, startup.path());
        form->show();
    }
    void menu(const char* action) {
        QAction* a = form->findChild<QAction*>(action);
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    // Item 1 chosen on the picture and frozen, then 7 typed over its lower limit of step 1.
    void typeSevenIntoItemOne() {
        test::freezeChoiceAt(*form, QPoint(form->data().item(1).midx, form->data().item(1).midy));
        ASSERT_EQ(form->currentItem(), 1);
        auto* box = form->findChild<QLineEdit*>("Edit12");
        ASSERT_TRUE(box);
        box->selectAll();
        QTest::keyClicks(box, "7");
    }
    double lowerOfItemOne() { return form->data().item(1).step(1).value[Lower]; }
    std::string read(const char* name) const { return test::readBytes(dir / name); }
    void write(const char* name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // An old copy: written an hour before the base, so that the base is the file every program takes.
    void writeOldCopy(const char* name) const {
        write(name, "an old copy\r\n");
        fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    bool exists(const char* name) const { return fs::exists(dir / name); }

    TempDir startup, work;
    fs::path dir;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TShapesForm> form;
};

constexpr const char* kSevenInStepOne = " m1        7.000";

}  // namespace

TEST(BaseSpelling, HydboundSavesTheBaseItsOpenRead) {
    struct Case {
        const char* name;
        const char* base;   // the spelling of the base
        const char* other;  // another file of the same name in another case, or none
    };
    const Case cases[] = {
        {"as the Open spells it, beside an old copy spelt as Save names it", "LIMITALL", "limitall"},
        {"in a case of its own", "Limitall", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(kHydbound, "editor_hyd");
        if (std::string(c.base) != "LIMITALL") fs::rename(e.dir / "LIMITALL", e.dir / c.base);
        if (c.other) e.writeOldCopy(c.other);
        e.menu("Load1");
        ASSERT_EQ(e.dialogs.messages(), std::vector<std::string>{});
        e.typeSevenIntoItemOne();
        e.menu("Saveas1");
        EXPECT_NE(e.read(c.base).find(kSevenInStepOne), std::string::npos);
        if (c.other) {
            EXPECT_EQ(e.read(c.other), "an old copy\r\n");
        } else {
            EXPECT_FALSE(e.exists("limitall") || e.exists("LIMITALL"));
        }
        e.menu("Load1");
        EXPECT_EQ(e.lowerOfItemOne(), 7.0);
    }
}

TEST(BaseSpelling, SalboundNameDifferingOnlyInCaseIsTheFileThere) {
    struct Case {
        const char* name;
        const char* other;   // a second file of the base's name in another case, or none
        const char* chosen;  // the name chosen in the save dialog
        bool asked;          // about replacing LIMITALS
        Answer answer;
        const char* place = "";  // the working folder's own name, if any
    };
    const Case cases[] = {
        {"replaced", nullptr, "limitals", true, Answer::Yes},
        {"not replaced (Enter)", nullptr, "limitals", true, Answer::No},
        {"the base Open reads beside another spelling", "limitals", "limitals", true, Answer::Yes},
        {"the exact spelling, asked about by the dialog", nullptr, "LIMITALS", false, Answer::Yes},
        {"in a folder named outside ASCII", nullptr, "Limitals", true, Answer::Yes, "\u041d\u0430\u0440\u044b\u043d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(kSalbound, "editor_sal", c.place);
        if (c.other) e.writeOldCopy(c.other);
        const std::string before = e.read("LIMITALS");
        e.menu("Load1");
        e.typeSevenIntoItemOne();
        e.dialogs.calls.clear();
        e.dialogs.files = {ui::pathText(e.dir / c.chosen)};
        if (c.asked && c.answer == Answer::Yes) e.dialogs.answers = {Answer::Yes};
        e.menu("Saveas1");
        const bool replaced = c.answer == Answer::Yes;
        QStringList shown;
        if (c.asked) shown << "LIMITALS already exists.\nDo you want to replace it?";
        if (replaced) shown << ui::pathText(e.dir / "LIMITALS");
        QStringList messages;
        for (const test::DialogCall& call : e.dialogs.calls)
            if (call.kind == test::DialogCall::Message) messages << call.text;
        EXPECT_EQ(messages, shown);
        if (c.asked) {
            ASSERT_GE(e.dialogs.calls.size(), 2u);
            EXPECT_EQ(e.dialogs.calls[1].buttons, ui::Buttons::YesNo);
            EXPECT_EQ(e.dialogs.calls[1].defaultButton, Answer::No);
        }
        EXPECT_EQ(e.read("LIMITALS").find(kSevenInStepOne) != std::string::npos, replaced);
        if (!replaced) {
            EXPECT_EQ(e.read("LIMITALS"), before);
        }
        EXPECT_EQ(e.exists("cnstr_s"), replaced);
        if (c.other) {
            EXPECT_EQ(e.read(c.other), "an old copy\r\n");
        } else {
            EXPECT_FALSE(e.exists("limitals") || e.exists("Limitals"));
        }
        if (!replaced) continue;
        e.menu("Load1");
        EXPECT_EQ(e.lowerOfItemOne(), 7.0);
    }
}
