// dirkeep driven as a user drives it, in a temporary folder: the menu's
// commands with their dialogs and questions answered both ways, Create path,
// the status bar, the subfolder window and a drop on the outline.
#include "common/core/files.h"
#include "folders/core/startup.h"
#include "folders/ui/change_dlg.h"
#include "folders/ui/file_attr_form.h"
#include "folders/ui/fm_form.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva;
using folders::TFMForm;
using test::TempDir;
using ui::Answer;

namespace {

// Opens the file it is given instead of the desktop's program.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    Q_INVOKABLE void open(const QUrl& url) { urls << url; }
};

bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 10000) return false;
        QTest::qWait(10);
    }
    return true;
}

// Acts on the next modal dialog once it shows (the command waits in exec()).
void whenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
}

// Answers every modal dialog that shows while it lives: the Move/Copy/Rename
// dialog with `to` and OK, any other with Cancel. Counts them; a test that
// expects none leaves no answer pending for the next test.
class ModalAnswers {
public:
    explicit ModalAnswers(QString to) {
        QObject::connect(&poll_, &QTimer::timeout, [this, to] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            ++shown;
            if (auto* dlg = qobject_cast<folders::TChangeDlg*>(modal)) {
                dlg->toFileName()->setText(to);
                QTest::mouseClick(dlg->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        });
        poll_.start(5);
    }
    int shown = 0;

private:
    QTimer poll_;
};

class DirkeepTest : public ::testing::Test {
protected:
    DirkeepTest() {
        work.write("a.txt", "alpha\r\n");
        work.write("b.txt", "beta");
        fs::create_directories(work / "sub");
        form = std::make_unique<TFMForm>(start.path());
        form->show();
        form->showFolder(work.path());
    }

    template <class T = QWidget>
    T* widget(const char* name) { return test::child<T>(*form, name); }
    QAction* item(const char* name) { return widget<QAction>(name); }
    QString panel(const char* name) { return widget<QLabel>(name)->text(); }

    // Selects an entry of the file list once the list shows it.
    void select(const std::string& name) {
        auto* list = widget<QListView>("FileList");
        auto* model = static_cast<QFileSystemModel*>(list->model());
        const QString path = QString::fromStdString((work / name).string());
        ASSERT_TRUE(waitFor([&] {
            const QModelIndex entry = model->index(path);
            return entry.isValid() && entry.parent() == list->rootIndex() &&
                   entry.row() < model->rowCount(entry.parent());
        })) << name;
        list->setCurrentIndex(model->index(path));
        ASSERT_EQ(form->selectedFile(), work / name);
    }

    // Runs Move, Copy or Rename with the dialog filled in and closed by OK
    // (or Cancel).
    void change(const char* itemName, const QString& to, bool ok = true) {
        whenModal([&, to, ok](QWidget* modal) {
            auto* dlg = qobject_cast<folders::TChangeDlg*>(modal);
            ASSERT_TRUE(dlg);
            captions << dlg->windowTitle();
            centres << dlg->geometry().center() - dlg->screen()->availableGeometry().center();
            fromTexts << dlg->fromFileName()->text();
            dlg->toFileName()->setText(to);
            QTest::mouseClick(dlg->findChild<QPushButton*>(ok ? "OKBtn" : "CancelBtn"), Qt::LeftButton);
        });
        item(itemName)->trigger();
    }

    std::string w() const { return work.path().string(); }

    // Ticks "Read Only" in the chosen file's Properties and closes them with OK.
    void markReadOnly(const std::string& name) {
        select(name);
        auto* attr = form->fileAttrForm();
        whenModal([attr](QWidget*) {
            attr->readOnly()->setChecked(true);
            QTest::mouseClick(attr->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        });
        item("Properties1")->trigger();
    }

    // Where a folder of the work folder shows in the outline, once it shows there.
    QPoint outlinePoint(const std::string& folder) {
        auto* outline = widget<QTreeView>("DirectoryOutline");
        auto* model = static_cast<QFileSystemModel*>(outline->model());
        const QString path = QString::fromStdString((work / folder).string());
        QPoint at;
        EXPECT_TRUE(waitFor([&] {
            const QModelIndex entry = model->index(path);
            outline->scrollTo(entry);
            at = outline->visualRect(entry).center();
            return outline->visualRect(entry).isValid() && model->filePath(outline->indexAt(at)) == path;
        })) << folder;
        return at;
    }

    // Drags a file of the folder shown from the list onto a folder of the
    // outline and drops it there; the questions come after the drop.
    void dropOnOutline(const std::string& file, const std::string& folder) {
        auto* outline = widget<QTreeView>("DirectoryOutline");
        const QPoint at = outlinePoint(folder);
        ASSERT_FALSE(::testing::Test::HasFailure());
        QMimeData data;
        data.setData(folders::kFileDragFormat, QFile::encodeName(QString::fromStdString(w() + "/" + file)));
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(outline->viewport(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(outline->viewport(), &drop);
    }

    // The names in the folder shown, with their bytes (a folder as "<folder>").
    std::set<std::pair<std::string, std::string>> contents() const {
        std::set<std::pair<std::string, std::string>> names;
        for (const auto& e : fs::directory_iterator(work.path())) {
            const std::string name = e.path().filename().string();
            names.insert({name, e.is_directory() ? "<folder>" : work.read(name)});
        }
        return names;
    }

    // The entries the file list shows, once the list has caught up with the disk.
    int shownEntries() {
        auto* list = widget<QListView>("FileList");
        return list->model()->rowCount(list->rootIndex());
    }

    // Nothing chosen: no entry selected or current, an empty file panel and
    // every command on the chosen file disabled.
    void expectNothingChosen(const std::string& label) {
        auto* list = widget<QListView>("FileList");
        EXPECT_TRUE(form->selectedFile().empty()) << label << ": " << form->selectedFile();
        EXPECT_FALSE(list->currentIndex().isValid()) << label;
        EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty()) << label;
        EXPECT_EQ(panel("FilePanel").toStdString(), "") << label;
        for (const char* name : {"Open1", "Move1", "Copy1", "Rename1", "Delete1", "Properties1"})
            EXPECT_FALSE(item(name)->isEnabled()) << label << ": " << name;
    }

    // Every command on the chosen file, called as its key does, whatever the menu shows.
    std::vector<std::pair<const char*, std::function<void()>>> commands() {
        return {
            {"Open", [this] { form->Open1Click(); }},
            {"Move", [this] { form->FileChange(folders::FileOperation::Move); }},
            {"Copy", [this] { form->FileChange(folders::FileOperation::Copy); }},
            {"Rename", [this] { form->FileChange(folders::FileOperation::Rename); }},
            {"Delete", [this] { form->Delete1Click(); }},
            {"Properties", [this] { form->Properties1Click(); }},
        };
    }

    TempDir start, work;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TFMForm> form;
    QStringList captions, fromTexts;
    QList<QPoint> centres;  // of each dialog, from the screen's centre
};

// A dialog's centre lies within a pixel of the screen's (odd sizes round).
bool onScreenCentre(QPoint offset) { return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1; }

TEST_F(DirkeepTest, CreatePathWritesTheLineInTheStartupFolderAndSetsTheCaption) {
    EXPECT_EQ(form->windowTitle().toStdString(), "File manager example" + start.path().string() + "/");
    EXPECT_EQ(form->size(), QSize(681, 748));
    QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(start.read("location.in"), w() + "/\r\n");
    EXPECT_FALSE(work.exists("location.in"));
    EXPECT_EQ(form->windowTitle().toStdString(), "File manager example" + w() + "/");
    EXPECT_TRUE(dialogs.messages().empty());

    // A folder no program could read back is refused; file and caption stay.
    fs::create_directories(work / "a;b");
    form->showFolder(work / "a;b");
    QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(start.read("location.in"), w() + "/\r\n");
    EXPECT_EQ(form->windowTitle().toStdString(), "File manager example" + w() + "/");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.calls.back().icon, ui::Icon::Error);
}

// Two spellings of location.in in the start-up folder: Create path writes
// the one every program reads at start, and says which it took.
TEST_F(DirkeepTest, CreatePathWritesTheLocationFileEveryProgramReads) {
    start.write("location.in", "/old/\r\n");
    start.age("location.in", 60);
    start.write("LOCATION.IN", "/newer/\r\n");
    QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(start.read("LOCATION.IN"), w() + "/\r\n");
    EXPECT_EQ(start.read("location.in"), "/old/\r\n");
    EXPECT_EQ(folders::readStartup(folders::Program::hydtask, start.path(), "").path, w() + "/");
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Folder " + start.path().string() +
                                       " holds different files whose names differ only in letter case: "
                                       "LOCATION.IN and location.in. Every program takes LOCATION.IN, the one "
                                       "changed last; remove the file that is stale."});
    EXPECT_EQ(dialogs.calls.back().icon, ui::Icon::Warning);
}

// The start reads location.in for the caption as the other programs do: the
// newer of two spellings, said once.
TEST(DirkeepStart, TakesTheNewerSpellingOfTheLocationFileAndSaysSo) {
    TempDir start;
    start.write("location.in", "/old/\r\n");
    start.age("location.in", 60);
    start.write("Location.in", "/newer/\r\n");
    test::ScriptedDialogs dialogs;
    TFMForm form(start.path());
    EXPECT_EQ(form.windowTitle().toStdString(), "File manager example/newer/");
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{nuva::caseTwinsMessage({{start.path(), "Location.in", {"location.in"}}})});
}

TEST_F(DirkeepTest, StatusBarAndMenuFollowTheChoice) {
    EXPECT_EQ(panel("DirectoryPanel").toStdString(), w());
    EXPECT_EQ(panel("FilePanel"), "");
    EXPECT_FALSE(item("Open1")->isEnabled());
    EXPECT_FALSE(item("Delete1")->isEnabled());
    select("a.txt");
    EXPECT_EQ(panel("FilePanel"), "a.txt, 7 bytes");
    for (const char* name : {"Open1", "Move1", "Copy1", "Rename1", "Delete1", "Properties1"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    EXPECT_TRUE(item("Exit1")->isEnabled());
    select("sub");
    EXPECT_EQ(panel("FilePanel"), "sub, -1 bytes");
    // Choosing a folder: the list follows and the process's folder stays.
    const fs::path before = fs::current_path();
    form->showFolder(work / "sub");
    EXPECT_EQ(panel("DirectoryPanel").toStdString(), (work / "sub").string());
    EXPECT_EQ(panel("FilePanel"), "");
    EXPECT_EQ(form->currentFolder(), work / "sub");
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(item("Open1")->isEnabled());
    // The menu's texts and keys.
    EXPECT_EQ(item("Move1")->text(), "&Move...");
    EXPECT_EQ(item("Move1")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(item("Copy1")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(item("Delete1")->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(item("N2")->text(), "create new folder");
    EXPECT_GT(widget<QTabBar>("DriveTabSet")->count(), 0);
}

TEST_F(DirkeepTest, CopyAskedWithTheFullTargetAndAnsweredBothWays) {
    select("a.txt");
    dialogs.answers = {Answer::No};
    change("Copy1", "c.txt");
    ASSERT_FALSE(centres.empty());
    EXPECT_EQ(captions.back(), "Copy");
    EXPECT_TRUE(onScreenCentre(centres.back())) << centres.back().x() << "," << centres.back().y();
    EXPECT_EQ(fromTexts.back().toStdString(), w() + "/a.txt");
    EXPECT_EQ(widget<QLabel>("CurrentDir")->text().toStdString(), w());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "Copy " + w() + "/a.txt to " + w() + "/c.txt?");
    EXPECT_EQ(dialogs.calls[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.calls[0].title, "Confirm");
    EXPECT_EQ(dialogs.calls[0].icon, ui::Icon::Question);
    EXPECT_FALSE(work.exists("c.txt"));

    dialogs.answers = {Answer::Yes};
    change("Copy1", "c.txt");
    EXPECT_EQ(work.read("c.txt"), "alpha\r\n");
    // Into a folder under the file's own name; the typed name is relative to the folder shown.
    select("a.txt");
    dialogs.answers = {Answer::Yes};
    change("Copy1", "sub");
    EXPECT_EQ(dialogs.messages().back(), "Copy " + w() + "/a.txt to " + w() + "/sub/a.txt?");
    EXPECT_EQ(work.read("sub/a.txt"), "alpha\r\n");

    // Onto itself: refused before the question; Cancel and an empty name ask nothing.
    select("a.txt");
    const std::size_t asked = dialogs.calls.size();
    change("Copy1", "a.txt");
    ASSERT_EQ(dialogs.calls.size(), asked + 1);
    EXPECT_EQ(dialogs.messages().back(), "Cannot copy " + w() + "/a.txt onto itself");
    EXPECT_EQ(dialogs.calls.back().icon, ui::Icon::Error);
    EXPECT_EQ(work.read("a.txt"), "alpha\r\n");
    change("Copy1", "d.txt", false);
    change("Copy1", "");
    EXPECT_EQ(dialogs.calls.size(), asked + 1);
    EXPECT_FALSE(work.exists("d.txt"));
}

TEST_F(DirkeepTest, MoveAndRenameAskBeforeReplacing) {
    select("a.txt");
    dialogs.answers = {Answer::Yes, Answer::No};
    change("Rename1", "b.txt");
    EXPECT_EQ(captions.back(), "Rename");
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0], "Rename " + w() + "/a.txt to " + w() + "/b.txt?");
    EXPECT_EQ(dialogs.messages()[1], "File " + w() + "/b.txt already exists. Replace it?");
    EXPECT_EQ(dialogs.calls[1].title, "Confirm");
    EXPECT_EQ(work.read("a.txt"), "alpha\r\n");
    EXPECT_EQ(work.read("b.txt"), "beta");

    change("Rename1", "sub/x.txt");
    EXPECT_EQ(dialogs.messages().back(),
              "\"sub/x.txt\" is not a plain name: no \"/\", not \".\" or \"..\", no control characters");
    EXPECT_EQ(dialogs.calls.back().icon, ui::Icon::Error);

    dialogs.answers = {Answer::Yes};
    change("Rename1", "r.txt");
    EXPECT_EQ(work.read("r.txt"), "alpha\r\n");
    EXPECT_FALSE(work.exists("a.txt"));

    select("r.txt");
    dialogs.answers = {Answer::Yes, Answer::Yes};
    change("Move1", "b.txt");
    EXPECT_EQ(captions.back(), "Move");
    EXPECT_EQ(dialogs.messages().back(), "File " + w() + "/b.txt already exists. Replace it?");
    EXPECT_EQ(work.read("b.txt"), "alpha\r\n");
    EXPECT_FALSE(work.exists("r.txt"));

    select("b.txt");
    dialogs.answers = {Answer::No};
    change("Move1", "sub");
    EXPECT_EQ(dialogs.messages().back(), "Move " + w() + "/b.txt to " + w() + "/sub/b.txt?");
    EXPECT_TRUE(work.exists("b.txt"));
    dialogs.answers = {Answer::Yes};
    change("Move1", "sub");
    EXPECT_EQ(work.read("sub/b.txt"), "alpha\r\n");
    EXPECT_FALSE(work.exists("b.txt"));
}

// Copy asks before it replaces a file, as Move and Rename do.
TEST_F(DirkeepTest, CopyAsksBeforeReplacing) {
    work.write("sub/a.txt", "old");
    select("a.txt");
    dialogs.answers = {Answer::Yes, Answer::No};
    change("Copy1", "sub");
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"Copy " + w() + "/a.txt to " + w() + "/sub/a.txt?",
                                                            "File " + w() + "/sub/a.txt already exists. Replace it?"}));
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].title, "Confirm");
    EXPECT_EQ(dialogs.calls[1].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(work.read("sub/a.txt"), "old");

    select("a.txt");
    dialogs.answers = {Answer::Yes, Answer::Yes};
    change("Copy1", "b.txt");
    EXPECT_EQ(dialogs.messages().size(), 4u);
    EXPECT_EQ(work.read("b.txt"), "alpha\r\n");
}

// The programs take a name that differs only in letter case from a file
// there for that file: Rename, Move, Copy and a drop to it ask the ordinary
// replace question naming it (No by default), then replace it under its own
// name, and no second spelling is made; a file marked Read Only is refused
// as its exact name is. A file's own name in other letters renames it, and a
// new subfolder beside an entry of its name is asked about.
TEST_F(DirkeepTest, ANameDifferingOnlyInCaseFromAFileIsThatFile) {
    work.write("KLAV.OUT", "network");
    work.write("sub/B.TXT", "other");
    struct Case { const char* item; const char* from; const char* to; std::string target; };
    const Case cases[] = {
        {"Rename1", "a.txt", "klav.out", "KLAV.OUT"},
        {"Move1", "a.txt", "Klav.Out", "KLAV.OUT"},
        {"Copy1", "a.txt", "KLAV.out", "KLAV.OUT"},
        {"Move1", "b.txt", "sub", "sub/B.TXT"},
        {"Copy1", "b.txt", "sub", "sub/B.TXT"},
        {"Move1", "a.txt", "B.TXT", "b.txt"},
    };
    const auto before = contents();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.to);
        select(c.from);
        dialogs.calls.clear();
        dialogs.answers = {Answer::Yes};  // to the command's question; Enter to the next
        change(c.item, c.to);
        ASSERT_EQ(dialogs.calls.size(), 2u) << ::testing::PrintToString(dialogs.messages());
        EXPECT_EQ(dialogs.messages()[1], "File " + w() + "/" + c.target + " already exists. Replace it?");
        EXPECT_EQ(dialogs.calls[1].title, "Confirm");
        EXPECT_EQ(dialogs.calls[1].defaultButton, Answer::No);
        EXPECT_EQ(contents(), before);
    }
    // Yes replaces the file under its own name.
    select("a.txt");
    dialogs.answers = {Answer::Yes, Answer::Yes};
    change("Move1", "B.TXT");
    EXPECT_EQ(work.read("b.txt"), "alpha\r\n");
    EXPECT_FALSE(work.exists("B.TXT"));
    EXPECT_FALSE(work.exists("a.txt"));
    select("b.txt");
    dialogs.answers = {Answer::Yes, Answer::Yes};
    change("Copy1", "klav.OUT");
    EXPECT_EQ(work.read("KLAV.OUT"), "alpha\r\n");
    EXPECT_FALSE(work.exists("klav.out") || work.exists("klav.OUT"));
    EXPECT_EQ(nuva::findInFolder(work.path(), "klav.out"), work / "KLAV.OUT");

    // Marked Read Only: refused, the file and its mark kept.
    markReadOnly("KLAV.OUT");
    const auto kept = contents();
    for (const char* itemName : {"Copy1", "Move1", "Rename1"}) {
        SCOPED_TRACE(itemName);
        select("b.txt");
        dialogs.calls.clear();
        dialogs.answers = {Answer::Yes, Answer::Yes};
        change(itemName, "klav.out");
        ASSERT_EQ(dialogs.calls.size(), 3u) << ::testing::PrintToString(dialogs.messages());
        EXPECT_EQ(dialogs.messages()[1], "File " + w() + "/KLAV.OUT already exists. Replace it?");
        EXPECT_NE(dialogs.messages()[2].find("/KLAV.OUT: Permission denied"), std::string::npos)
            << dialogs.messages()[2];
        EXPECT_EQ(dialogs.calls[2].icon, ui::Icon::Error);
        EXPECT_EQ(contents(), kept);
        EXPECT_EQ(fs::status(work / "KLAV.OUT").permissions() & fs::perms::owner_write, fs::perms::none);
    }

    // Dropped on the outline's folder beside a file of its name in other letters: the same question.
    work.write("B.txt", "to drop");
    dialogs.calls.clear();
    dialogs.answers = {Answer::Yes, Answer::Yes};
    dropOnOutline("B.txt", "sub");
    ASSERT_TRUE(waitFor([&] { return dialogs.calls.size() == 2 && !work.exists("B.txt"); }))
        << ::testing::PrintToString(dialogs.messages());
    EXPECT_EQ(dialogs.messages()[1], "File " + w() + "/sub/B.TXT already exists. Replace it?");
    EXPECT_EQ(work.read("sub/B.TXT"), "to drop");
    EXPECT_FALSE(work.exists("sub/B.txt"));

    // The file's own name in other letters: renamed, asked nothing more.
    select("b.txt");
    dialogs.calls.clear();
    dialogs.answers = {Answer::Yes};
    change("Rename1", "B.TXT");
    EXPECT_EQ(dialogs.calls.size(), 1u) << ::testing::PrintToString(dialogs.messages());
    EXPECT_EQ(work.read("B.TXT"), "alpha\r\n");
    EXPECT_FALSE(work.exists("b.txt"));

    // The new-subfolder window: Enter keeps the folder from being made, Yes makes it.
    const auto question = [this](const std::string& made, const std::string& twin) {
        return w() + "/" + made + " differs only in letter case from " + w() + "/" + twin +
               ", which exists: the programs take both names for the same file. Go on?";
    };
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        dialogs.calls.clear();
        if (answer == Answer::Yes) dialogs.answers = {Answer::Yes};
        item("N2")->trigger();
        QWidget* window = form->findChildren<QWidget*>("Form1").back();
        window->findChild<QLineEdit*>("Edit1")->setText("Sub");
        QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{question("Sub", "sub")});
        EXPECT_EQ(fs::is_directory(work / "Sub"), answer == Answer::Yes);
        EXPECT_TRUE(waitFor([&] { return form->findChildren<QWidget*>("Form1").isEmpty(); }));
    }
}

// The folder shown is removed and "Create path" is pressed before the
// outline hears of it: nothing is stored, and the user is told why.
TEST_F(DirkeepTest, CreatePathRefusesAFolderRemovedBeforeTheOutlineNotices) {
    start.write("location.in", w() + "/\r\n");
    form->showFolder(work / "sub");
    ASSERT_EQ(form->currentFolder(), work / "sub");
    fs::remove_all(work / "sub");  // no events in between: the outline still shows it
    QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(start.read("location.in"), w() + "/\r\n");
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"The folder " + w() +
                                       "/sub does not exist any more: location.in was not changed"});
    EXPECT_EQ(form->windowTitle().toStdString(), "File manager example" + start.path().string() + "/");
}

TEST_F(DirkeepTest, DeleteAskedFirstAndOnlyForFiles) {
    select("a.txt");
    dialogs.answers = {Answer::No};
    item("Delete1")->trigger();
    EXPECT_EQ(dialogs.messages().back(), "Delete " + w() + "/a.txt?");
    EXPECT_EQ(dialogs.calls.back().title, "Confirm");
    EXPECT_EQ(dialogs.calls.back().buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(work.exists("a.txt"));
    dialogs.answers = {Answer::Yes};
    item("Delete1")->trigger();
    EXPECT_FALSE(work.exists("a.txt"));
    EXPECT_EQ(panel("FilePanel"), "");

    select("sub");
    const std::size_t asked = dialogs.calls.size();
    item("Delete1")->trigger();
    ASSERT_EQ(dialogs.calls.size(), asked + 1);
    EXPECT_EQ(dialogs.messages().back(), (work / "sub").string() + " is a folder: Delete removes files only");
    EXPECT_TRUE(fs::is_directory(work / "sub"));
}

TEST_F(DirkeepTest, PropertiesChangeOnlyReadOnly) {
    work.write(".hidden", "h");
    select("a.txt");
    auto* attr = form->fileAttrForm();
    whenModal([&](QWidget* modal) {
        ASSERT_EQ(modal, attr);
        EXPECT_EQ(attr->windowTitle(), "File attributes");
        const QPoint offset = attr->geometry().center() - attr->screen()->availableGeometry().center();
        EXPECT_TRUE(onScreenCentre(offset)) << offset.x() << "," << offset.y();
        EXPECT_EQ(attr->fileDirName()->text(), "a.txt");
        EXPECT_EQ(attr->filePathName()->text().toStdString(), w());
        EXPECT_FALSE(attr->changeDate()->text().isEmpty());
        EXPECT_FALSE(attr->readOnly()->isChecked());
        EXPECT_TRUE(attr->readOnly()->isEnabled());
        EXPECT_FALSE(attr->archive()->isEnabled());
        EXPECT_FALSE(attr->system()->isEnabled());
        EXPECT_FALSE(attr->hidden()->isEnabled());
        attr->readOnly()->setChecked(true);
        QTest::mouseClick(attr->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    item("Properties1")->trigger();
    EXPECT_EQ(fs::status(work / "a.txt").permissions() & fs::perms::owner_write, fs::perms::none);

    whenModal([&](QWidget*) {
        EXPECT_TRUE(attr->readOnly()->isChecked());
        attr->readOnly()->setChecked(false);
        QTest::mouseClick(attr->findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    item("Properties1")->trigger();
    EXPECT_EQ(fs::status(work / "a.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(DirkeepTest, OpenGoesIntoAFolderAndHandsAFileToTheDesktop) {
    OpenedFiles opened;
    QDesktopServices::setUrlHandler("file", &opened, "open");
    select("a.txt");
    item("Open1")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toLocalFile().toStdString(), w() + "/a.txt");
    select("sub");
    item("Open1")->trigger();
    EXPECT_EQ(form->currentFolder(), work / "sub");
    EXPECT_EQ(panel("DirectoryPanel").toStdString(), w() + "/sub");
}

TEST_F(DirkeepTest, SubfolderWindowsCreateInTheChosenFolder) {
    item("N2")->trigger();
    item("N2")->trigger();
    QList<QWidget*> windows = form->findChildren<QWidget*>("Form1");
    ASSERT_EQ(windows.size(), 2);  // every click another window
    QWidget* first = windows[0];
    EXPECT_EQ(first->windowTitle(), "Form1");
    EXPECT_EQ(first->size(), QSize(490, 121));
    EXPECT_EQ(first->findChild<QPushButton*>("Button1")->text(), "create subfolder and accept");
    first->findChild<QLineEdit*>("Edit1")->setText("made");
    QTest::mouseClick(first->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(fs::is_directory(work / "made"));
    EXPECT_TRUE(dialogs.messages().empty());

    QWidget* second = windows[1];
    second->findChild<QLineEdit*>("Edit1")->setText("made");
    QTest::mouseClick(second->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "subfolder with this name already exist");

    item("N2")->trigger();
    QWidget* third = form->findChildren<QWidget*>("Form1").back();
    third->findChild<QLineEdit*>("Edit1")->setText("a.txt");
    QTest::mouseClick(third->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1], "Cannot create folder " + w() + "/a.txt: File exists");
    // Every window closes after its click, also with an empty name.
    item("N2")->trigger();
    QWidget* fourth = form->findChildren<QWidget*>("Form1").back();
    QTest::mouseClick(fourth->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return form->findChildren<QWidget*>("Form1").isEmpty(); }));
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(DirkeepTest, AFileDroppedOnAnOutlineFolderIsMovedThereAfterTheQuestion) {
    auto* outline = widget<QTreeView>("DirectoryOutline");
    const QPoint at = outlinePoint("sub");
    ASSERT_FALSE(::testing::Test::HasFailure());

    QMimeData data;
    data.setData(folders::kFileDragFormat, QFile::encodeName(QString::fromStdString(w() + "/a.txt")));
    // Only an entry of the file list is taken.
    QMimeData foreign;
    foreign.setText("a.txt");
    QDragEnterEvent strange(at, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(outline->viewport(), &strange);
    EXPECT_FALSE(strange.isAccepted());
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(outline->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent over(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(outline->viewport(), &over);
    EXPECT_TRUE(over.isAccepted());

    dialogs.answers = {Answer::Yes};
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(outline->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(waitFor([&] { return !dialogs.messages().empty(); }));
    EXPECT_EQ(dialogs.messages()[0], "Move " + w() + "/a.txt to " + w() + "/sub/a.txt?");
    EXPECT_EQ(work.read("sub/a.txt"), "alpha\r\n");
    EXPECT_FALSE(work.exists("a.txt"));
}

// A file marked Read Only is never replaced: Copy, Move, Rename and a drop
// that moves refuse it after the questions, as a write into it would be
// refused, and the source stays where it was.
TEST_F(DirkeepTest, AFileMarkedReadOnlyIsNeverReplaced) {
    work.write("sub/a.txt", "kept");
    ASSERT_FALSE(folders::setReadOnly(work / "sub" / "a.txt", true).has_value());
    markReadOnly("b.txt");
    ASSERT_TRUE(dialogs.calls.empty()) << ::testing::PrintToString(dialogs.messages());
    const auto before = contents();
    const auto kept = [&](const std::string& label) {
        EXPECT_EQ(contents(), before) << label;
        EXPECT_EQ(work.read("sub/a.txt"), "kept") << label;
        for (const char* name : {"b.txt", "sub/a.txt"})
            EXPECT_EQ(fs::status(work / name).permissions() & fs::perms::owner_write, fs::perms::none)
                << label << ": " << name;
    };
    struct Case { const char* item; const char* to; std::string target, error; };
    const Case cases[] = {
        {"Move1", "b.txt", w() + "/b.txt",
         "Cannot move file " + w() + "/a.txt to " + w() + "/b.txt: Permission denied"},
        {"Rename1", "b.txt", w() + "/b.txt", "Cannot rename " + w() + "/a.txt to " + w() + "/b.txt: Permission denied"},
        {"Move1", "sub", w() + "/sub/a.txt",
         "Cannot move file " + w() + "/a.txt to " + w() + "/sub/a.txt: Permission denied"},
        {"Copy1", "b.txt", w() + "/b.txt", "Cannot create file " + w() + "/b.txt: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.to);
        select("a.txt");
        dialogs.calls.clear();
        dialogs.answers = {Answer::Yes, Answer::Yes};
        change(c.item, c.to);
        ASSERT_EQ(dialogs.calls.size(), 3u) << ::testing::PrintToString(dialogs.messages());
        EXPECT_EQ(dialogs.messages()[1], "File " + c.target + " already exists. Replace it?");
        EXPECT_EQ(dialogs.messages()[2], c.error);
        EXPECT_EQ(dialogs.calls[2].icon, ui::Icon::Error);
        kept(c.item);
    }

    // Dragged from the list onto the outline's folder: the same refusal.
    dialogs.calls.clear();
    dialogs.answers = {Answer::Yes, Answer::Yes};
    dropOnOutline("a.txt", "sub");
    ASSERT_TRUE(waitFor([&] { return dialogs.calls.size() == 3; })) << ::testing::PrintToString(dialogs.messages());
    EXPECT_EQ(dialogs.messages()[0], "Move " + w() + "/a.txt to " + w() + "/sub/a.txt?");
    EXPECT_EQ(dialogs.messages()[2], "Cannot move file " + w() + "/a.txt to " + w() + "/sub/a.txt: Permission denied");
    kept("drop");
}

// Another program removes the chosen file: the list chooses no neighbour in
// its place, and no command acts on one, until the user chooses again.
TEST_F(DirkeepTest, AFileRemovedMeanwhileLeavesNothingChosen) {
    work.write("b8192.bin", std::string(8192, 'b'));
    work.write("empty.txt", "");
    OpenedFiles opened;
    QDesktopServices::setUrlHandler("file", &opened, "open");

    // Another entry going leaves the choice as it was.
    select("a.txt");
    ASSERT_TRUE(waitFor([&] { return shownEntries() == 5; }));
    fs::remove(work / "b.txt");
    ASSERT_TRUE(waitFor([&] { return shownEntries() == 4; }));
    EXPECT_EQ(form->selectedFile(), work / "a.txt");
    EXPECT_EQ(panel("FilePanel"), "a.txt, 7 bytes");

    // The chosen entry going: nothing is chosen, the last entry's neighbour least of all.
    select("empty.txt");
    EXPECT_EQ(panel("FilePanel"), "empty.txt, 0 bytes");
    fs::remove(work / "empty.txt");
    ASSERT_TRUE(waitFor([&] { return shownEntries() == 3; }));
    expectNothingChosen("after the list caught up");
    const auto before = contents();
    {
        ModalAnswers answers("copy.bin");
        for (const auto& [name, run] : commands()) {
            run();
            expectNothingChosen(name);
        }
        EXPECT_EQ(answers.shown, 0);
    }
    EXPECT_TRUE(dialogs.calls.empty()) << ::testing::PrintToString(dialogs.messages());
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_EQ(contents(), before);
    EXPECT_FALSE(work.exists("copy.bin"));

    // Until the user chooses again.
    select("b8192.bin");
    EXPECT_EQ(panel("FilePanel"), "b8192.bin, 8192 bytes");
    EXPECT_TRUE(item("Copy1")->isEnabled());
    QDesktopServices::unsetUrlHandler("file");
}

// The folder shown goes: the outline shows the folder that held it, never
// a neighbour, and "Create path" stores that one.
TEST_F(DirkeepTest, AShownFolderRemovedMeanwhileGivesWayToTheFolderThatHeldIt) {
    fs::create_directories(work / "sub" / "deep");
    fs::create_directories(work / "sub2");
    for (const char* gone : {"sub/deep", "sub"}) {
        SCOPED_TRACE(gone);
        form->showFolder(work / gone);
        auto* outline = widget<QTreeView>("DirectoryOutline");
        auto* model = static_cast<QFileSystemModel*>(outline->model());
        ASSERT_TRUE(waitFor([&] { return model->index(QString::fromStdString((work / gone).string())).isValid(); }));
        ASSERT_EQ(form->currentFolder(), work / gone);
        fs::remove_all(work / gone);
        const fs::path holder = (work / gone).parent_path();
        ASSERT_TRUE(waitFor([&] { return form->currentFolder() != work / gone; }));
        EXPECT_EQ(form->currentFolder(), holder);
        EXPECT_EQ(panel("DirectoryPanel").toStdString(), holder.string());
        QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
        EXPECT_EQ(start.read("location.in"), holder.string() + "/\r\n");
    }
}

// The file goes between the choice and the command, before the list has
// heard of it: the command acts on nothing and the choice is dropped.
TEST_F(DirkeepTest, ACommandOnAFileRemovedBeforeTheListNoticesActsOnNothing) {
    OpenedFiles opened;
    QDesktopServices::setUrlHandler("file", &opened, "open");
    for (const auto& [name, run] : commands()) {
        const std::string gone = std::string("gone-") + name + ".txt";
        work.write(gone, "g");
        select(gone);
        const auto before = contents();
        ModalAnswers answers("copy.bin");
        fs::remove(work / gone);  // no events in between: the list still shows it
        run();
        EXPECT_EQ(answers.shown, 0) << name;
        expectNothingChosen(name);
        EXPECT_TRUE(dialogs.calls.empty()) << name << ": " << ::testing::PrintToString(dialogs.messages());
        dialogs.calls.clear();
        EXPECT_TRUE(opened.urls.isEmpty()) << name;
        opened.urls.clear();
        auto left = before;
        left.erase({gone, "g"});
        EXPECT_EQ(contents(), left) << name;
    }
    QDesktopServices::unsetUrlHandler("file");
}

// A name of blanks only is no name: the command ends as with an empty box,
// asking nothing and making nothing.
TEST_F(DirkeepTest, ABlankNameEndsTheCommandLikeAnEmptyOne) {
    const auto before = contents();
    for (const char* itemName : {"Move1", "Copy1", "Rename1"}) {
        for (const QString& blank : {QString(" "), QString("   "), QString(" \t ")}) {
            select("a.txt");
            change(itemName, blank);
            EXPECT_TRUE(dialogs.calls.empty()) << itemName << " [" << blank.toStdString() << "]: "
                                               << ::testing::PrintToString(dialogs.messages());
            dialogs.calls.clear();
            EXPECT_EQ(contents(), before) << itemName << " [" << blank.toStdString() << "]";
        }
    }
    // The new-subfolder window: no folder, no message, and it closes.
    for (const QString& blank : {QString(" "), QString("   ")}) {
        item("N2")->trigger();
        QWidget* window = form->findChildren<QWidget*>("Form1").back();
        window->findChild<QLineEdit*>("Edit1")->setText(blank);
        QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return form->findChildren<QWidget*>("Form1").isEmpty(); }));
        EXPECT_TRUE(dialogs.calls.empty())
            << "[" << blank.toStdString() << "]: " << ::testing::PrintToString(dialogs.messages());
        dialogs.calls.clear();
        EXPECT_EQ(contents(), before) << "subfolder [" << blank.toStdString() << "]";
    }
}

}  // namespace

#include "fm_form_test.moc"
