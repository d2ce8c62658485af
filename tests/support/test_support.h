#pragma once
// What the tests share: temporary working folders, file bytes, a window's
// widgets by name, and dialogs that record what the program says and answer
// from a script.

#include "common/ui/dialogs.h"
#include "tests/support/file_size_limit.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nuva::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as a working-folder prefix: its path and a separator.
    std::string prefix() const { return path_.string() + "/"; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes bytes as they are (give CR LF where the file needs them).
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Sets the time a file was last changed to `minutes` before now (a
    // link's file), so that files written one after another are told apart.
    void age(const std::string& name, int minutes) const;

private:
    std::filesystem::path path_;
};

// Joins lines with CR LF after each.
std::string crlf(const std::vector<std::string>& lines);

std::string readBytes(const std::filesystem::path& file);

// An expected file of a task's working folder, its bytes with the given
// working-folder prefix in place of every <W>.
std::string readExpected(const std::filesystem::path& file, const std::string& prefix);
// The same for a file written by hand with LF line ends: a lone LF becomes
// the CR LF the programs write.
std::string readExpectedCrLf(const std::filesystem::path& file, const std::string& prefix);

// Copies every file of a folder (not recursive) into another.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the folder `name` in `start` and names it in start's location.in as
// "Create path" writes it; the folder's full name.
std::filesystem::path nameWorkingFolder(const TempDir& start, const std::string& name);

// Runs the test in the given folder as its current (start-up) folder.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::filesystem::path& folder);
    ~ScopedCurrentFolder();

private:
    std::filesystem::path old_;
};

// A window's widget by its object name; a failed expectation when it is missing.
template <class W>
W* child(QWidget& form, const char* name) {
    W* w = form.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The text of a window's line edit; empty when it is missing.
inline QString text(QWidget& form, const char* edit) {
    const QLineEdit* box = child<QLineEdit>(form, edit);
    return box ? box->text() : QString();
}

struct DialogCall {
    enum Kind { Message, Open, Save } kind;
    QString title;
    QString text;  // the message, or the dialog's caption
    ui::Buttons buttons = ui::Buttons::Ok;
    QString folder;
    QString fileName;
    ui::Icon icon = ui::Icon::None;
    std::optional<ui::Answer> defaultButton = std::nullopt;  // the answer Enter gives
};

// Records every call; answers messages from `answers` (when none is left,
// as Enter does: the default button, else OK or the first button) and file
// dialogs from `files` (an empty text, that is a cancelled dialog, when none
// is left).
class ScriptedDialogs final : public ui::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ui::Answer message(QWidget* parent, const QString& title, const QString& text, ui::Icon icon,
                       ui::Buttons buttons, std::optional<ui::Answer> defaultButton = std::nullopt) override;
    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& fileName, const QString& filter) override;

    // The texts of the message boxes shown, in order, as bytes.
    std::vector<std::string> messages() const;

    std::vector<DialogCall> calls;
    std::deque<ui::Answer> answers;
    std::deque<QString> files;
    // Runs while each message box is shown, as the box's own event loop runs
    // what is queued meanwhile.
    std::function<void()> whileShown;
};

}  // namespace nuva::test
