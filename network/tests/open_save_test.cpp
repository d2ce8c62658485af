// Both network editors say when an Open could not read a file, keep the
// network shown when nothing was read, and ask before a Save replaces a file
// that an Open did not read whole.
#include "network/ui/corrector_form.h"
#include "network/ui/shapes_form.h"
#include "network/tests/picture_events.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace nuva;
using test::crlf;
using test::TempDir;
using ui::Answer;

namespace {

// Ten connections in a row; the third cannot be read (a letter in its finish x).
std::string damagedNetwork() {
    std::string text;
    for (int line = 0; line < 15; ++line) text += "header\r\n";
    text += crlf({
        "   1   100   100   200   100     2     4     1     1 => Naryn <> Fergana <=",
        "   2   200   100   300   100     6     5     1     1 => Gate <> Aral <=",
        "   3   300   100   40x   100     1     1     1     1 => c <> d <=",
    });
    for (int n = 4; n <= 10; ++n)
        text += "   " + std::to_string(n) + "   " + std::to_string(n * 100) + "   100   " +
                std::to_string(n * 100 + 100) + "   100     1     1     1     1 => e <> f <=\r\n";
    return text;
}

const std::string kDamagedMessage =
    "File: klav.out: line 18 cannot be read as a connection. The reading ended there: 2 connections were read.";
const std::string kQuestion = "File: klav.out has not been read whole (line 18 cannot be read as a connection; "
                              "2 connections were read). Replace it with the network shown here?";

int records(const std::string& file) { return static_cast<int>(std::count(file.begin(), file.end(), '\n')) - 15; }

struct Folders {
    TempDir start, work;
    test::ScriptedDialogs dialogs;
    Folders() {
        start.write("location.in", work.path().string() + "/\r\n");
        work.write("klav.out", damagedNetwork());
    }
    void choose(const std::string& name) { dialogs.files = {QString::fromStdString((work / name).string())}; }
};

void stroke(QWidget& form, int y) {
    QWidget* picture = form.findChild<QWidget*>("Image2");
    test::pressOn(picture, 600, y, Qt::LeftButton);
    test::moveOn(picture, 700, y);
    test::releaseOn(picture, 800, y, Qt::LeftButton);
}

// The Save over `file`, which the Open did not read whole: asked with
// `question`, No the default, before anything is written; the file still
// holds `bytes`.
void expectAskedAndKept(const Folders& f, const std::string& file, const std::string& question,
                        const std::string& bytes) {
    ASSERT_EQ(f.dialogs.calls.size(), 2u);
    EXPECT_EQ(f.dialogs.calls[0].kind, test::DialogCall::Save);
    EXPECT_EQ(f.dialogs.calls[1].text.toStdString(), question);
    EXPECT_EQ(f.dialogs.calls[1].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(f.dialogs.calls[1].defaultButton, Answer::No);
    EXPECT_EQ(f.work.read(file), bytes);
    EXPECT_FALSE(f.work.exists("klav.bak"));
}

void expectAskedAndKept(const Folders& f) { expectAskedAndKept(f, "klav.out", kQuestion, damagedNetwork()); }

}  // namespace

TEST(OpenAndSave, NetmakerSaysWhereTheReadingEndedAndAsksBeforeReplacingTheFile) {
    Folders f;
    netmaker::TShapesForm form(f.start.path());
    form.show();
    f.choose("klav.out");
    form.Load1Click();
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{kDamagedMessage});
    EXPECT_EQ(form.table().count(), 2);

    stroke(form, 500);  // simple nodes, which a save needs
    f.dialogs.calls.clear();
    f.choose("klav.out");
    form.Saveas1Click();  // Enter on the question: No
    expectAskedAndKept(f);
    EXPECT_TRUE(form.modified());

    f.dialogs.calls.clear();
    f.choose("other.out");
    form.Saveas1Click();
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{});
    EXPECT_EQ(records(f.work.read("other.out")), 3);

    stroke(form, 700);
    f.dialogs.calls.clear();
    f.choose("klav.out");
    f.dialogs.answers = {Answer::Yes, Answer::No};  // replace it; no backup set
    form.Saveas1Click();
    EXPECT_EQ(f.dialogs.messages(), (std::vector<std::string>{kQuestion, " DO YOU WANT CREATE BACK COPIES"}));
    EXPECT_EQ(records(f.work.read("klav.out")), 4);
    EXPECT_EQ(f.work.read("klav.bak"), damagedNetwork());

    // The file holds the network shown now: the next save asks nothing more.
    stroke(form, 900);
    f.dialogs.calls.clear();
    f.choose("klav.out");
    f.dialogs.answers = {Answer::No};
    form.Saveas1Click();
    EXPECT_EQ(f.dialogs.messages(), (std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES",
                                                              "You must delete or use old bak copy from folder"}));
    EXPECT_EQ(records(f.work.read("klav.out")), 5);
}

TEST(OpenAndSave, RegimesSaysWhereTheReadingEndedAndAsksBeforeReplacingTheFile) {
    Folders f;
    regimes::TShapesForm form(f.start.path());
    form.show();
    f.choose("klav.out");
    form.Load1Click();
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{kDamagedMessage});
    EXPECT_EQ(form.table().count(), 2);

    f.dialogs.calls.clear();
    f.choose("klav.out");
    form.Saveas1Click();  // Enter on the question: No
    expectAskedAndKept(f);

    f.dialogs.calls.clear();
    f.choose("other.out");
    form.Saveas1Click();
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{});
    EXPECT_EQ(records(f.work.read("other.out")), 2);

    f.dialogs.calls.clear();
    f.choose("klav.out");
    f.dialogs.answers = {Answer::Yes};
    form.Saveas1Click();
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(f.work.read("klav.out"), f.work.read("other.out"));

    f.dialogs.calls.clear();
    f.choose("klav.out");
    form.Saveas1Click();
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{}) << "the file holds the network shown now";
}

// A folder in place of the file opens but cannot be read, also for root, who
// reads a file without read permission.
TEST(OpenAndSave, AFileThatCannotBeReadIsNamedAndTheNetworkShownStays) {
    Folders f;
    std::filesystem::create_directory(f.work / "folder.out");
    const std::string message = "File: " + (f.work / "folder.out").string() + " cannot be read (" +
                                std::strerror(EISDIR) + "). The network shown stays as it was.";

    netmaker::TShapesForm creator(f.start.path());
    creator.show();
    stroke(creator, 500);
    f.dialogs.answers = {Answer::Yes};  // drop the changes
    f.choose("folder.out");
    creator.Load1Click();
    EXPECT_EQ(f.dialogs.messages(), (std::vector<std::string>{"Delete current image?", message}));
    EXPECT_EQ(creator.table().count(), 1);
    EXPECT_TRUE(creator.modified()) << "the network shown is still to be saved";

    f.dialogs.calls.clear();
    regimes::TShapesForm corrector(f.start.path());
    corrector.show();
    f.work.write("whole.out", test::readBytes(NUVA_TEST_DATA "/regimes/klav.out"));
    f.choose("whole.out");
    corrector.Load1Click();
    QWidget* picture = corrector.findChild<QWidget*>("Image2");
    test::pressOn(picture, 100, 100, Qt::LeftButton);  // the node moves
    test::moveOn(picture, 100, 150);
    test::releaseOn(picture, 100, 150, Qt::LeftButton);
    f.dialogs.answers = {Answer::Yes};
    f.choose("folder.out");
    corrector.Load1Click();
    EXPECT_EQ(f.dialogs.messages(), (std::vector<std::string>{"Delete current image?", message}));
    EXPECT_EQ(corrector.table().count(), 5);
    EXPECT_EQ(corrector.table()[1].start.y, 150);
    EXPECT_TRUE(corrector.modified());
}

namespace {

// Files that hold no network: cut inside the 15 header lines, a header line
// lost so that a record stands in it, the first record damaged. Each is said
// with its line, the network shown stays, and a save over the file asks.
struct Unusable {
    const char* what;
    std::string bytes;
    std::string where;
};

std::vector<Unusable> unusableFiles() {
    const std::string record = "   1   100   100   300   100     2     6     1     1 => Naryn <> Gate <=\r\n";
    auto headerLines = [](int n) {
        std::string text;
        for (int line = 1; line <= n; ++line) text += "header\r\n";
        return text;
    };
    return {
        {"empty", "", "line 1 of the 15 header lines is missing"},
        {"one line", headerLines(1), "line 2 of the 15 header lines is missing"},
        {"14 lines", headerLines(14), "line 15 of the 15 header lines is missing"},
        {"a header line lost", headerLines(14) + record + record, "line 15 of the 15 header lines holds a connection"},
        {"first record damaged", headerLines(15) + "   1   100   100   3OO   100     2     6     1     1\r\n" + record,
         "line 16 cannot be read as a connection"},
    };
}

std::string keptMessage(const Unusable& k) {
    return "File: cut.out: " + k.where +
           ". The reading ended there: 0 connections were read. The network shown stays as it was.";
}

void expectAskedAndUnchanged(const Folders& f, const Unusable& k) {
    SCOPED_TRACE(k.what);
    expectAskedAndKept(f, "cut.out",
                       "File: cut.out has not been read whole (" + k.where +
                           "; 0 connections were read). Replace it with the network shown here?",
                       k.bytes);
}

}  // namespace

TEST(OpenAndSave, NetmakerKeepsTheNetworkShownWhenAFileHoldsNone) {
    for (const Unusable& k : unusableFiles()) {
        Folders f;
        f.work.write("cut.out", k.bytes);
        netmaker::TShapesForm form(f.start.path());
        form.show();
        stroke(form, 500);
        f.dialogs.answers = {Answer::Yes};  // drop the changes
        f.choose("cut.out");
        form.Load1Click();
        EXPECT_EQ(f.dialogs.messages(), (std::vector<std::string>{"Delete current image?", keptMessage(k)}))
            << k.what;
        ASSERT_EQ(form.table().count(), 1) << k.what;
        EXPECT_EQ(form.table()[1].start.x, 600) << k.what;
        EXPECT_TRUE(form.modified()) << k.what << ": the network shown is still to be saved";

        f.dialogs.calls.clear();
        f.choose("cut.out");
        form.Saveas1Click();  // Enter on the question: No
        expectAskedAndUnchanged(f, k);
    }
}

TEST(OpenAndSave, RegimesKeepsTheNetworkShownWhenAFileHoldsNone) {
    for (const Unusable& k : unusableFiles()) {
        Folders f;
        f.work.write("cut.out", k.bytes);
        f.work.write("whole.out", test::readBytes(NUVA_TEST_DATA "/regimes/klav.out"));
        regimes::TShapesForm form(f.start.path());
        form.show();
        f.choose("whole.out");
        form.Load1Click();
        f.dialogs.calls.clear();
        f.choose("cut.out");
        form.Load1Click();
        EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{keptMessage(k)}) << k.what;
        ASSERT_EQ(form.table().count(), 5) << k.what;
        EXPECT_EQ(form.table()[5].finish.x, 500) << k.what;

        f.dialogs.calls.clear();
        f.choose("cut.out");
        form.Saveas1Click();
        expectAskedAndUnchanged(f, k);
        // The file the network came from is still saved over without a question.
        f.dialogs.calls.clear();
        f.choose("whole.out");
        form.Saveas1Click();
        EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{}) << k.what;
    }
}

// The header is passed by count: its text, numbers and all, is for people.
TEST(OpenAndSave, AHeaderWhoseTextIsDamagedOpensWhole) {
    std::string bytes = test::readBytes(NUVA_TEST_DATA "/regimes/klav.out");
    for (const char* from : {"simple 1", "owners: 1", "supply 2", "   N     x"}) {
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, std::string_view(from).size(), std::string(std::string_view(from).size(), '?'));
    }
    Folders f;
    f.work.write("odd.out", bytes);
    netmaker::TShapesForm creator(f.start.path());
    f.choose("odd.out");
    creator.Load1Click();
    regimes::TShapesForm corrector(f.start.path());
    f.choose("odd.out");
    corrector.Load1Click();
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{});
    EXPECT_EQ(creator.table().count(), 5);
    EXPECT_EQ(corrector.table().count(), 5);
}
