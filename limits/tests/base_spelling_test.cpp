// The limitation base is one file whatever the letter case of its name:
// what hydbound's and salbound's Save write is what their next Open reads.
#include "limits/ui/editor_form.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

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
    Editor(const LimitProfile& profile, const char* folder) {
        test::copyFolder(fs::path(NUVA_TEST_DATA) / folder, work.path());
        startup.write("location.in", work.path().string() + "/\r\n");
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
        QWidget* picture = form->findChild<QWidget*>("Image2");
        ASSERT_TRUE(picture);
        const QPoint marker(form->data().item(1).midx, form->data().item(1).midy);
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QMouseEvent moved(QEvent::MouseMove, marker, picture->mapToGlobal(marker), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(picture, &moved);
        QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
        ASSERT_EQ(form->currentItem(), 1);
        auto* box = form->findChild<QLineEdit*>("Edit12");
        ASSERT_TRUE(box);
        box->selectAll();
        QTest::keyClicks(box, "7");
    }
    double lowerOfItemOne() { return form->data().item(1).step(1).value[Lower]; }

    TempDir startup, work;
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
        if (std::string(c.base) != "LIMITALL") fs::rename(e.work / "LIMITALL", e.work / c.base);
        if (c.other) e.work.write(c.other, "an old copy\r\n");
        e.menu("Load1");
        ASSERT_EQ(e.dialogs.messages(), std::vector<std::string>{});
        e.typeSevenIntoItemOne();
        e.menu("Saveas1");
        EXPECT_NE(e.work.read(c.base).find(kSevenInStepOne), std::string::npos);
        if (c.other) {
            EXPECT_EQ(e.work.read(c.other), "an old copy\r\n");
        } else {
            EXPECT_FALSE(e.work.exists("limitall") || e.work.exists("LIMITALL"));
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
    };
    const Case cases[] = {
        {"replaced", nullptr, "limitals", true, Answer::Yes},
        {"not replaced (Enter)", nullptr, "limitals", true, Answer::No},
        {"the base Open reads beside another spelling", "limitals", "limitals", true, Answer::Yes},
        {"the exact spelling, asked about by the dialog", nullptr, "LIMITALS", false, Answer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(kSalbound, "editor_sal");
        if (c.other) e.work.write(c.other, "an old copy\r\n");
        const std::string before = e.work.read("LIMITALS");
        e.menu("Load1");
        e.typeSevenIntoItemOne();
        e.dialogs.calls.clear();
        e.dialogs.files = {QString::fromStdString((e.work / c.chosen).string())};
        if (c.asked && c.answer == Answer::Yes) e.dialogs.answers = {Answer::Yes};
        e.menu("Saveas1");
        const bool replaced = c.answer == Answer::Yes;
        std::vector<std::string> shown;
        if (c.asked) shown.push_back("LIMITALS already exists.\nDo you want to replace it?");
        if (replaced) shown.push_back((e.work / "LIMITALS").string());
        EXPECT_EQ(e.dialogs.messages(), shown);
        if (c.asked) {
            ASSERT_GE(e.dialogs.calls.size(), 2u);
            EXPECT_EQ(e.dialogs.calls[1].buttons, ui::Buttons::YesNo);
            EXPECT_EQ(e.dialogs.calls[1].defaultButton, Answer::No);
        }
        EXPECT_EQ(e.work.read("LIMITALS").find(kSevenInStepOne) != std::string::npos, replaced);
        if (!replaced) {
            EXPECT_EQ(e.work.read("LIMITALS"), before);
        }
        EXPECT_EQ(e.work.exists("cnstr_s"), replaced);
        if (c.other) {
            EXPECT_EQ(e.work.read(c.other), "an old copy\r\n");
        } else {
            EXPECT_FALSE(e.work.exists("limitals"));
        }
        if (!replaced) continue;
        e.menu("Load1");
        EXPECT_EQ(e.lowerOfItemOne(), 7.0);
    }
}
