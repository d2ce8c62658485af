#pragma once
// The network creator's save command as steps the window runs in order: the
// refusals before the file dialog, the backups when a file is replaced, and
// the checks and writes at the end. Each step returns what the window is to
// show or ask; nothing here talks to the user.

#include "network/core/connection_table.h"
#include "network/core/network_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nuva::network {

// The save command's NodeType check: the message for the first of simple,
// supply, user, mouth and control that no end of slots 1 to the count has.
std::optional<std::string> missingNodeTypeMessage(const ConnectionTable& table);

// Messages of the save command.
inline constexpr std::string_view kNothingToSave = "No information to save.";
inline constexpr std::string_view kNoPoint = "Not even one point exists for saving!";
inline constexpr std::string_view kBackupQuestion = " DO YOU WANT CREATE BACK COPIES";
inline constexpr std::string_view kBackupRefused = "You must delete or use old bak copy from folder";

// A backup copy: the source line by line, each cut to 255 characters and
// ended by CR LF; a source without lines gives one empty line.
std::string backupCopyText(std::string_view source);

// The backup-status files new1.inf to new4.inf in `folder`: backups are
// allowed while none of them begins with "Yes".
bool backupsAllowed(const std::filesystem::path& folder);

// Writes klav.bak from the replaced network file and new1.inf. Returns the
// error text of a failed write.
std::optional<std::string> backUpNetworkFile(const std::filesystem::path& folder, std::string_view replaced);

// Copies the backup set found in `folder` and writes new2.inf to new4.inf.
// Returns the error text of a failed write.
std::optional<std::string> makeBackupSet(const std::filesystem::path& folder);

// The lines of the status files (without CR LF).
std::string statusLine(int file, bool yes);

// Before the file dialog: the plain message that refuses the save (nothing
// drawn since the last save, or no connection); nullopt when it goes on.
std::optional<std::string_view> saveRefusal(const ConnectionTable& table, bool drawn);

// The network file for the chosen name: ".out" added when it has no extension.
std::filesystem::path networkFileName(std::filesystem::path chosen);

// Before a file is replaced: klav.bak and new1.inf beside it.
struct ReplacedFile {
    bool replaced = false;             // the file existed: ask kBackupQuestion
    std::optional<std::string> error;  // a backup could not be written: the save ends
};
ReplacedFile backUpReplacedFile(const std::filesystem::path& file);

// The answer to kBackupQuestion. `allowed` is backupsAllowed() of the
// chosen file's folder, read before backUpReplacedFile() wrote new1.inf.
struct BackupAnswer {
    std::optional<std::string_view> refusal;  // kBackupRefused, to show: no copies while a status says "Yes"
    std::optional<std::string> error;         // a copy could not be written: the save ends
};
BackupAnswer answerBackupQuestion(const std::filesystem::path& folder, bool allowed, bool yes);

// What the save's last step writes.
struct NetworkSave {
    std::filesystem::path file;  // the network file
    Editor editor = Editor::Creator;
    OwnerNames owners;
    std::optional<std::filesystem::path> ownerList;  // written before the network file when set
    bool checkNodeTypes = false;                    // refuse a network that lacks a needed NodeType
};
struct SaveOutcome {
    std::optional<std::string> check;  // the failed NodeType check, to show plain; nothing written
    std::optional<std::string> error;  // a failed write: the save ends there
    bool saved() const { return !check && !error; }
};
// The NodeType check, then the owner list, then the network file.
SaveOutcome saveNetwork(ConnectionTable& table, const NetworkSave& save);

}  // namespace nuva::network
