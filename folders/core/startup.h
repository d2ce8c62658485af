#pragma once
// The start-up rule every program runs before it reads a task file: read the
// working folder from location.in in the start-up folder, set the caption,
// and form the working-folder prefix.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::folders {

enum class Program {
    hydbound, salbound, powviz, hydviz, powtask, saltask,
    hydtask, dirkeep, powbound, netmaker, regimes, salbase
};

enum class PrefixRule {
    PathAndSeparator,  // path + "/": the file name follows directly
    PathItself,        // the path; a separator goes before each file name
    None               // the program opens no task files
};

struct StartupRow {
    Program program;
    const char* name;
    int kept;                 // characters the program once kept of the path
    int title;                // characters kept of the design caption
    const char* captionText;  // put between the design caption and the path
    int cut;                  // length the finished caption is cut to
    PrefixRule prefix;
    const char* laterCaption = nullptr;  // replaces the caption at once (salbase)
    int laterCut = 0;
};

const StartupRow& startupRow(Program program);

enum class LocationStatus { Read, NotFound, IncorrectFormat };

struct Startup {
    std::string path;     // the working folder as read, or the start-up folder
    std::string prefix;   // the working-folder prefix W
    std::string caption;  // the window caption after start
    LocationStatus status = LocationStatus::Read;
};

// Runs the rule for one program started in startupFolder.
// The path is never cut (only the caption is); an empty first line and a
// path holding a quote, a double quote, a semicolon or a control character
// count as an unreadable file, because the path ends up in GAMS program text.
Startup readStartup(Program program, const std::filesystem::path& startupFolder,
                    std::string_view designCaption);

// The start-up folder: the process's current folder.
std::filesystem::path currentStartupFolder();

// The one line of location.in for a chosen folder: the folder, a separator, CR LF.
std::string locationLine(const std::filesystem::path& chosenFolder);

// Whether every program accepts the path as read from location.in (see readStartup).
bool usableWorkingFolder(std::string_view path);

// dirkeep's caption at start, before the path.
inline constexpr const char* kDirkeepCaption = "File manager example";

// dirkeep's "Create path": writes the chosen folder's line whole as
// location.in in the start-up folder. A folder the programs would refuse to
// read back, or one that no longer exists, is refused before anything is
// written. The error text, or nullopt.
std::optional<std::string> writeLocationFile(const std::filesystem::path& startupFolder,
                                             const std::filesystem::path& chosenFolder);

// The caption after "Create path": dirkeep's caption and the line without its
// CR LF, the path part cut to 200 characters and the whole to 255.
std::string createdPathCaption(const std::filesystem::path& chosenFolder);

}  // namespace nuva::folders
