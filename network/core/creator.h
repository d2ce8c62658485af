#pragma once
// The network creator's operations on its connection table: snapping, the
// strokes that draw connections, the node commands, the consistency check
// and retyping by the palette.

#include "network/core/connection_table.h"
#include "network/core/network_file.h"
#include "network/core/selection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::network {

// A drawn end snaps to an existing end closer than this in x and in y.
inline constexpr int kSnapBox = 15;
// A stroke shorter than this is cancelled.
inline constexpr double kShortestStroke = 50.0;
// The creator's picture. A stroke's ends lie on it, off its first row and
// column, so every node drawn is seen, reached by the pointer, and can be
// picked by the corrector.
inline constexpr int kPictureWidth = 1980;
inline constexpr int kPictureHeight = 2000;

// The end that a point snaps to, over slots 1 to the count (start end, then
// finish end; the last match wins), leaving out slot `skip` (0: none).
// nullopt when nothing is within the snap box.
std::optional<NodeEnd> snapEnd(const ConnectionTable& table, int x, int y, int skip = 0);

// A stroke draws one connection: the press begins it in a new last slot, the
// release finishes or cancels it. A point beyond the picture (a release
// after the pointer left it) is taken at the nearest point on it.
struct StrokeStart {
    NodeEnd start;  // as placed: the end it snapped to, or a new simple node
    // kLimitMessage, to show: the table was full, so the last slot is taken again.
    std::optional<std::string_view> message;
};
// Begins a stroke at (x, y): the start end snaps to an existing end; the
// count grows by one, but never beyond the table's limit.
StrokeStart beginStroke(ConnectionTable& table, int x, int y);
// Finishes the stroke in the last slot, begun at `start`, with a release at
// (x, y). Closer than kShortestStroke to the start it is cancelled (nullopt);
// otherwise the finish end snaps to an end of another slot, the midpoint is
// set, and the finish end placed is returned. A connection that the save
// would leave out (too short after the snap, or starting at a negative x)
// is cancelled too, so every connection on the picture is in the file.
std::optional<NodeEnd> finishStroke(ConnectionTable& table, const NodeEnd& start, int x, int y);
// Gives up the stroke in the last slot.
void cancelStroke(ConnectionTable& table);

// A node name as the network file gives it back after a save and an open:
// - at most one blank before it: the reader keeps one of a run;
// - then at most kNameKept characters: the name field is kNameFieldWidth
//   wide, and every name read back begins with a blank, so a longer name
//   loses its end at the save after the open;
// - no "<": the reader takes it for the start of the separator after the
//   name ("<>", "<="), and the name, and the one beside it, would be lost.
// The file fills a shorter name with underscores; those are not counted.
inline constexpr std::size_t kNameKept = kNameFieldWidth - 1;
struct KeptName {
    std::string name;      // the name to store
    std::string replaced;  // the characters replaced by "?", each once
    bool cut = false;      // characters were dropped beyond kNameKept
};
KeptName keptName(std::string_view name);

// Sets name, NodeType and owner of every end at (x, y).
void updateNode(ConnectionTable& table, int x, int y, std::string_view name, int type, int owner);

// Removes every connection with an end at (x, y); the others move down in
// their order. The slots freed are emptied. Returns the new count.
int deleteNode(ConnectionTable& table, int x, int y);

// INSERT's refusal when a part of the split connection would be too short
// for the save to keep: the save would leave both parts out, and with them
// the connection and any node that only it reaches.
inline constexpr std::string_view kShortSplitMessage =
    "This connection is too short to be split: its parts would be too short to be saved.";

// Why connection m cannot be split at (px, py): the table is full
// (kLimitMessage) or a part would be too short (kShortSplitMessage);
// nullopt when it can be split. m must be a connection.
std::optional<std::string_view> splitRefusal(const ConnectionTable& table, int m, int px, int py);

// Splits connection m at (px, py): m ends there and a new last connection
// runs from there to m's former finish. The split point's ends are simple
// nodes of owner 1 named "unknown"; the moved finish keeps its name.
// Returns false (and changes nothing) when m is not a connection or
// splitRefusal() refuses.
bool splitConnection(ConnectionTable& table, int m, int px, int py);

// The ends that lie exactly on another end of a different NodeType or owner.
std::vector<EndRef> mismatchedEnds(const ConnectionTable& table);

// Gives every end at (x, y) the NodeType.
void retypeNode(ConnectionTable& table, int x, int y, int type);

// New: count 0, every slot's coordinates and midpoint -100; types, owners
// and names stay.
void clearForNew(ConnectionTable& table);

}  // namespace nuva::network
