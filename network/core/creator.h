#pragma once
// The network creator's operations on its connection table: snapping, the
// hover test, the node commands, the consistency check, retyping by the
// palette, and the save command's checks, backups and status files.

#include "network/core/connection_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::network {

// A drawn end snaps to an existing end closer than this in x and in y.
inline constexpr int kSnapBox = 15;
// The pointer hovers over an end or a midpoint closer than this.
inline constexpr int kHoverBox = 5;
// A stroke shorter than this is cancelled.
inline constexpr double kShortestStroke = 50.0;

// The end that a point snaps to, over slots 1 to the count (start end, then
// finish end; the last match wins), leaving out slot `skip` (0: none).
// nullopt when nothing is within the snap box.
std::optional<NodeEnd> snapEnd(const ConnectionTable& table, int x, int y, int skip = 0);

enum class Hover { None, Midpoint, Start, Finish };
// What of one connection the pointer is over; the midpoint first, then the start end.
Hover hoverTest(const Connection& c, int x, int y);

// Sets name, NodeType and owner of every end at (x, y).
void updateNode(ConnectionTable& table, int x, int y, std::string_view name, int type, int owner);

// Removes every connection with an end at (x, y); the others move down in
// their order. The slots freed are emptied. Returns the new count.
int deleteNode(ConnectionTable& table, int x, int y);

// Splits connection m at (px, py): m ends there and a new last connection
// runs from there to m's former finish. The split point's ends are simple
// nodes of owner 1 named "unknown"; the moved finish keeps its name.
// Returns false (and changes nothing) when m is not a connection or the
// table is full.
bool splitConnection(ConnectionTable& table, int m, int px, int py);

// The ends that lie exactly on another end of a different NodeType or owner.
struct EndRef {
    int slot = 0;
    bool start = true;
    bool operator==(const EndRef&) const = default;
};
std::vector<EndRef> mismatchedEnds(const ConnectionTable& table);

// The first end within the hover box of (x, y), in slot order, start before finish.
std::optional<EndRef> dropTarget(const ConnectionTable& table, int x, int y);
// Gives every end at (x, y) the NodeType.
void retypeNode(ConnectionTable& table, int x, int y, int type);

// New: count 0, every slot's coordinates and midpoint -100; types, owners
// and names stay.
void clearForNew(ConnectionTable& table);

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

}  // namespace nuva::network
