/*
 * Turns a program's start-up into its working folder, caption and file-name prefix. readStartup
 * takes the program's row from kRows and uses the first line of location.in when
 * usableWorkingFolder accepts it; otherwise it keeps the start-up folder. The row's lengths then
 * cut the caption, and its PrefixRule forms the prefix. writeLocationFile builds the line with
 * locationLine and applies the same check before writing, so any folder it writes is one
 * readStartup will read back.
 */
#include "startup.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"

#include <array>

namespace fs = std::filesystem;

namespace nuva::folders {

namespace {

// There is one row for each of the twelve Program values. Only salbase sets laterCaption, which
// replaces the caption built from title, captionText and cut.
const std::array<StartupRow, 12> kRows{{
    {Program::hydbound, "hydbound", 100, 50, "     Directory: ", 166, PrefixRule::PathAndSeparator},
    {Program::salbound, "salbound", 100, 50, "         location:= ", 170, PrefixRule::PathAndSeparator},
    {Program::powviz, "powviz", 100, 50, "         Working directory: ", 178, PrefixRule::PathAndSeparator},
    {Program::hydviz, "hydviz", 100, 50, "         location:= ", 170, PrefixRule::PathAndSeparator},
    {Program::powtask, "powtask", 100, 100, "         Working directory: ", 228, PrefixRule::PathAndSeparator},
    {Program::saltask, "saltask", 100, 100, "         location:= ", 220, PrefixRule::PathAndSeparator},
    {Program::hydtask, "hydtask", 100, 100, "         Directory: ", 220, PrefixRule::PathAndSeparator},
    {Program::dirkeep, "dirkeep", 200, 200, "", 255, PrefixRule::None},
    {Program::powbound, "powbound", 200, 50, "         Working directory: ", 255, PrefixRule::PathAndSeparator},
    {Program::netmaker, "netmaker", 200, 200, " work way => ", 255, PrefixRule::PathItself},
    {Program::regimes, "regimes", 200, 200, " work way => ", 255, PrefixRule::PathItself},
    {Program::salbase, "salbase", 100, 100, "         location:= ", 220, PrefixRule::PathAndSeparator,
     "Inside limitation database creation module  location:", 153},
}};

// Keeps the first length characters; a shorter string comes back whole, so cut("abc", 5) is "abc".
std::string cut(std::string_view s, int length) {
    return std::string(s.substr(0, static_cast<std::size_t>(length)));
}

}  // namespace

bool usableWorkingFolder(std::string_view path) {
    if (path.empty()) return false;
    for (char c : path) {
        auto u = static_cast<unsigned char>(c);
        // The unsigned cast lets bytes from 128 up (UTF-8 letters) pass. Only the quote, double
        // quote, semicolon, bytes below 32 and 127 are refused.
        if (c == '\'' || c == '"' || c == ';' || u < 32 || u == 127) return false;
    }
    return true;
}

const StartupRow& startupRow(Program program) {
    for (const StartupRow& row : kRows)
        if (row.program == program) return row;
    // Every Program value has a row, so this fallback to hydbound's row is reached only by a value
    // outside the enum.
    return kRows.front();
}

fs::path currentStartupFolder() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    // A current folder that cannot be named (removed meanwhile) stays the
    // current folder; it is never replaced by the root folder.
    return ec ? fs::path(".") : p;
}

Startup readStartup(Program program, const fs::path& startupFolder, std::string_view designCaption) {
    const StartupRow& row = startupRow(program);
    Startup s;
    std::string start = startupFolder.string();
    // dirkeep keeps its start-up folder with the separator it puts before location.in.
    s.path = program == Program::dirkeep ? start + "/" : start;

    std::optional<TextReader> file = TextReader::open(findInFolder(startupFolder, "location.in"));
    if (!file) {
        s.status = LocationStatus::NotFound;
    } else {
        std::string line = file->readRestOfLine();
        // A refused line sets IncorrectFormat but leaves s.path as the start-up folder set above.
        if (!usableWorkingFolder(line))
            s.status = LocationStatus::IncorrectFormat;
        else
            s.path = line;
    }

    // For hydbound (title 50, cut 166), the caption is the design caption's first 50 characters,
    // then "     Directory: ", then the path, with the whole cut to 166. s.path itself is never
    // cut.
    s.caption = cut(cut(designCaption, row.title) + row.captionText + s.path, row.cut);
    switch (row.prefix) {
    case PrefixRule::PathAndSeparator: s.prefix = s.path + "/"; break;
    case PrefixRule::PathItself: s.prefix = s.path; break;
    case PrefixRule::None: s.prefix.clear(); break;
    }
    // salbase's caption is rebuilt from laterCaption and the prefix, so this must run after the
    // switch has formed that prefix.
    if (row.laterCaption) s.caption = cut(std::string(row.laterCaption) + s.prefix, row.laterCut);
    return s;
}

std::string locationLine(const fs::path& chosenFolder) {
    std::string folder = chosenFolder.string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/\r\n";
}

std::optional<std::string> writeLocationFile(const fs::path& startupFolder, const fs::path& chosenFolder) {
    std::string line = locationLine(chosenFolder);
    // Without its CR LF, the line is the folder plus "/", the same text readStartup tests when it
    // reads the file back.
    if (!usableWorkingFolder(line.substr(0, line.size() - 2)))
        return "The folder " + chosenFolder.string() +
               " cannot be the working folder: its name holds a quote, a double quote, a semicolon or a "
               "control character";
    // The outline may still show a folder removed a moment ago (or on a
    // volume that sends no notice): no program could work in it.
    std::error_code ec;
    if (!fs::is_directory(chosenFolder, ec))
        return "The folder " + chosenFolder.string() + " does not exist any more: location.in was not changed";
    // Always the start-up folder, whichever folder is chosen.
    return writeFileAtomic(findInFolder(startupFolder, "location.in"), line);
}

std::string createdPathCaption(const fs::path& chosenFolder) {
    std::string line = locationLine(chosenFolder);
    line.resize(line.size() - 2);
    return cut(kDirkeepCaption + cut(line, 200), 255);
}

}  // namespace nuva::folders
