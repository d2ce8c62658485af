/*
 * Helpers for the tests. TempDir makes a fresh folder under the system temp directory, writes,
 * reads and ages files in it, and removes it on destruction. Further helpers load expected-output
 * files with the <W> placeholder replaced by the working prefix (optionally with CRLF line ends),
 * copy folders and point location.in at a working folder. ScopedCurrentFolder changes the current
 * folder for its lifetime. ScriptedDialogs installs itself as the dialog provider, records each
 * call and answers from queued answers and file names.
 */
#include "test_support.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace nuva::test {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "nuva-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable, NUL-terminated buffer rather
    // than the string's own data.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path_ = name.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner permissions are added back first so that entries a test made read-only can still be
    // removed; errors go to ec, so the destructor never throws.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempDir::read(const std::string& name) const { return readBytes(path_ / name); }

bool TempDir::exists(const std::string& name) const {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as existing.
    return fs::symlink_status(path_ / name, ec).type() != fs::file_type::not_found;
}

void TempDir::age(const std::string& name, int minutes) const {
    // Sets the modification time the given number of minutes into the past.
    fs::last_write_time(path_ / name, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readExpected(const fs::path& file, const std::string& prefix) {
    std::string text = readBytes(file);
    // Every <W> is replaced, and each search starts again from the beginning of the text.
    for (std::size_t at; (at = text.find("<W>")) != std::string::npos;) text.replace(at, 3, prefix);
    return text;
}

std::string readExpectedCrLf(const fs::path& file, const std::string& prefix) {
    const std::string text = readExpected(file, prefix);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Adds a CR only before a bare LF and leaves existing CRLF pairs alone: "a\nb\r\n" becomes
        // "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // Copies only the regular files at the top level; subfolders are left behind.
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file())
            fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

fs::path nameWorkingFolder(const TempDir& start, const std::string& name) {
    const fs::path work = start / name;
    fs::create_directories(work);
    // location.in in the start folder names the working folder with a trailing slash and a CRLF
    // line end.
    start.write("location.in", work.string() + "/\r\n");
    return work;
}

ScopedCurrentFolder::ScopedCurrentFolder(const fs::path& folder) : old_(fs::current_path()) {
    fs::current_path(folder);
}

ScopedCurrentFolder::~ScopedCurrentFolder() {
    std::error_code ec;
    fs::current_path(old_, ec);
}

ScriptedDialogs::ScriptedDialogs() { ui::setDialogs(this); }

ScriptedDialogs::~ScriptedDialogs() { ui::setDialogs(nullptr); }

ui::Answer ScriptedDialogs::message(QWidget*, const QString& title, const QString& text, ui::Icon icon,
                                    ui::Buttons buttons, std::optional<ui::Answer> defaultButton) {
    // The call is recorded before whileShown runs, so the hook can already see it.
    calls.push_back({DialogCall::Message, title, text, buttons, {}, {}, icon, defaultButton});
    if (whileShown) whileShown();
    // Queued answers come first, then the caller's default, then Ok for Ok and OkCancel boxes and
    // Yes for every other box.
    if (!answers.empty()) {
        ui::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    if (defaultButton) return *defaultButton;
    switch (buttons) {
    case ui::Buttons::Ok:
    case ui::Buttons::OkCancel: return ui::Answer::Ok;
    default: return ui::Answer::Yes;
    }
}

QString ScriptedDialogs::openFile(QWidget*, const QString& caption, const QString& folder,
                                  const QString&) {
    calls.push_back({DialogCall::Open, {}, caption, ui::Buttons::Ok, folder, {}});
    // With no queued name the result is an empty string, as from a cancelled dialog.
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

QString ScriptedDialogs::saveFile(QWidget*, const QString& caption, const QString& folder,
                                  const QString& fileName, const QString&) {
    calls.push_back({DialogCall::Save, {}, caption, ui::Buttons::Ok, folder, fileName});
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

std::vector<std::string> ScriptedDialogs::messages() const {
    std::vector<std::string> texts;
    for (const DialogCall& c : calls)
        if (c.kind == DialogCall::Message) texts.push_back(ui::toBytes(c.text));
    return texts;
}

}  // namespace nuva::test
