// The limitation base is one file whatever the letter case of its name:
// what hydbound's and salbound's Save write is what their next Open reads.
#include "common/ui/system_names.h"
#include "limits/core/bound_file.h"
#include "limits/tests/picture_choice.h"
#include "limits/tests/twins_notice.h"
#include "limits/ui/editor_form.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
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
    // Sets the time a file was last changed to `minutes` before now.
    void age(const std::string& name, int minutes) const {
        fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
    }
    // An old copy: written an hour before the base, so that the base is the file every program takes.
    void writeOldCopy(const char* name) const {
        write(name, "an old copy\r\n");
        age(name, 60);
    }
    bool exists(const char* name) const { return fs::exists(dir / name); }
    // The working folder as the programs name it in their messages.
    fs::path folder() const { return (dir / "x").parent_path(); }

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
        // Beside the old copy the Open says which of the two files it took.
        if (c.other)
            test::expectTwinsNoticeLast(e.dialogs, {}, test::twinsOf(e.folder(), {{c.base, c.other}}));
        else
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

// The base kept in another folder, reached from the working folder through
// a link to a link: Save writes the base at the chain's end, both links stay
// links, and the next Open shows the value typed.
TEST(BaseSpelling, HydboundSavesThroughAChainOfLinksIntoTheBaseAtItsEnd) {
    Editor e(kHydbound, "editor_hyd", "work");
    const fs::path kept = e.work.path() / "kept" / "base";
    fs::create_directories(kept.parent_path());
    fs::rename(e.dir / "LIMITALL", kept);
    fs::create_symlink(kept, e.dir / "mid");
    fs::create_symlink("mid", e.dir / "LIMITALL");
    e.menu("Load1");
    ASSERT_EQ(e.dialogs.messages(), std::vector<std::string>{});
    e.typeSevenIntoItemOne();
    e.menu("Saveas1");
    EXPECT_NE(test::readBytes(kept).find(kSevenInStepOne), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(e.dir / "LIMITALL"));
    ASSERT_TRUE(fs::is_symlink(e.dir / "mid"));
    EXPECT_EQ(fs::read_symlink(e.dir / "mid"), kept);
    e.menu("Load1");
    EXPECT_EQ(e.lowerOfItemOne(), 7.0);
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
        // The Save that writes LIMITALS beside the old copy names the two.
        if (replaced && c.other)
            shown << QString::fromStdString(
                caseTwinsMessage(test::twinsOf(e.folder(), {{"LIMITALS", c.other}})));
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

namespace {

std::string smallLetters(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The base with item 1's lower limit of step 1 (the field after the label
// " m1" and three blanks) replaced.
std::string withFirstLower(std::string base, const char* field) {
    const std::size_t m1 = base.find("\r\n m1   ");
    EXPECT_NE(m1, std::string::npos);
    return base.replace(m1 + 8, 10, field);
}

double firstLowerOf(const std::string& base) {
    const std::size_t m1 = base.find("\r\n m1   ");
    return m1 == std::string::npos ? -1.0 : std::stod(base.substr(m1 + 8, 10));
}

}  // namespace

// A working folder as copies from another machine leave it: the base in two
// spellings of other contents and times, and the bound file in two with a
// spelling link beside them. Open, a typed value, Save and Open again go to
// the base the Open read; the other files stay as they were, the links stay
// links and lead to the bound file written; each command names the files it
// met once.
TEST(BaseSpelling, TwoSpellingsOfBaseAndBoundFileOpenTypeSaveOpen) {
    struct Case {
        const char* name;
        bool newerInCapitals;      // the base read is spelt as the Open asks (LIMITALL), the older in small letters
        bool otherWrittenAgain;    // the other spelling is written again, newer, while the editor is open
        bool linkToSmallLetters;   // the bound file: a link in capitals to the file in small letters, a newer
                                   // file in one capital; else a link in small letters to the newer file in
                                   // capitals, an older file in one capital
    };
    const Case cases[] = {
        {"newer in capitals", true, false, true},
        {"newer in small letters", false, false, false},
        {"the other written again after the Open", true, true, true},
    };
    for (const LimitProfile* profile : {&kHydbound, &kSalbound}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(profile->files.baseName) + ", " + c.name);
            Editor e(*profile, profile == &kHydbound ? "editor_hyd" : "editor_sal");
            const std::string capitals(profile->files.baseName), small = smallLetters(capitals);
            const std::string opened = c.newerInCapitals ? capitals : small;
            const std::string other = c.newerInCapitals ? small : capitals;
            const std::string base = e.read(capitals.c_str());
            const double firstLower = firstLowerOf(base);
            fs::rename(e.dir / capitals, e.dir / opened);
            const std::string otherBytes = withFirstLower(base, "     3.000");
            e.write(other.c_str(), otherBytes);
            e.age(other, 60);

            const std::string boundSmall(profile->files.boundFile), boundCapitals(profile->files.boundSpelling);
            std::string boundOneCapital = boundSmall;
            boundOneCapital[0] = 'C';
            const std::string staleBound = "* the bounds of another task\r\n";
            const std::string& boundWritten = c.linkToSmallLetters ? boundOneCapital : boundCapitals;
            const std::string& boundStale = c.linkToSmallLetters ? boundSmall : boundOneCapital;
            const std::string& linkName = c.linkToSmallLetters ? boundCapitals : boundSmall;
            if (c.linkToSmallLetters) {
                e.write(boundSmall.c_str(), staleBound);
                e.age(boundSmall, 60);
                fs::create_symlink(boundSmall, e.dir / boundCapitals);
                e.write(boundOneCapital.c_str(), "* newer bounds\r\n");
            } else {
                e.write(boundCapitals.c_str(), "* newer bounds\r\n");
                fs::create_symlink(boundCapitals, e.dir / boundSmall);
                e.write(boundOneCapital.c_str(), staleBound);
                e.age(boundOneCapital, 60);
            }

            // The Open's own messages (salbound's folder has no time steps), then the notice.
            std::vector<std::string> openSays;
            if (!e.exists("steps.in")) openSays.emplace_back(profile->messages.stepsNotFound);
            e.menu("Load1");
            test::expectTwinsNoticeLast(e.dialogs, openSays, test::twinsOf(e.folder(), {{opened, other}}));
            EXPECT_EQ(e.lowerOfItemOne(), firstLower);
            e.typeSevenIntoItemOne();
            if (c.otherWrittenAgain) {
                e.write(other.c_str(), otherBytes);
                e.age(opened, 30);
            }
            e.dialogs.calls.clear();
            std::vector<std::string> saveSays;
            if (profile->save.chosenFile) {
                e.dialogs.files = {ui::pathText(e.dir / opened)};
                saveSays.push_back((e.dir / opened).string());
            }
            e.menu("Saveas1");
            test::expectTwinsNoticeLast(e.dialogs, saveSays,
                                        test::twinsOf(e.folder(), {{opened, other}, {boundWritten, boundStale}}));
            EXPECT_NE(e.read(opened.c_str()).find(kSevenInStepOne), std::string::npos);
            test::expectUntouched(e.dir / other, otherBytes);
            EXPECT_FALSE(fs::is_symlink(e.dir / opened));
            // The bound file written is the one every program takes; the link
            // stays a link and leads to it; the stale file stays.
            const EditorData& data = e.form->data();
            EXPECT_FALSE(fs::is_symlink(e.dir / boundWritten));
            EXPECT_EQ(e.read(boundWritten.c_str()),
                      boundFileBytes(*profile, data.counts, data.items, data.steps.count));
            ASSERT_TRUE(fs::is_symlink(e.dir / linkName));
            EXPECT_EQ(fs::read_symlink(e.dir / linkName), fs::path(boundWritten));
            test::expectUntouched(e.dir / boundStale, staleBound);

            e.dialogs.calls.clear();
            e.menu("Load1");
            test::expectTwinsNoticeLast(e.dialogs, openSays, test::twinsOf(e.folder(), {{opened, other}}));
            EXPECT_EQ(e.lowerOfItemOne(), 7.0);
        }
    }
}
