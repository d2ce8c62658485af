#pragma once
// The network file (klav.out): 15 header lines, then one connection record a
// line. The creator and the corrector write slightly different records; both
// read either.

#include "network/core/connection_table.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::network {

using OwnerNames = std::array<std::string, 5>;

inline constexpr int kHeaderLines = 15;
// The one byte of the header's vertical bars.
inline constexpr char kBar = '\xB3';

// The 15 header lines, each ended by CR LF.
std::string headerText(Editor editor, const OwnerNames& owners);

// The name field of a record: the creator fills every name to 45 characters,
// the corrector to 44 (names of 45 stay); an empty name is 44 underscores.
std::string nameField(Editor editor, std::string_view name);

// One record without its line end; n is the record number.
std::string recordLine(Editor editor, int n, const Connection& c);

// Marks in place the slots that a save leaves out (start x negative): the
// creator's short connections, connections of zero length, later duplicates
// and later reverses. The marks stay, so a second save writes the same file.
void applySaveFilter(ConnectionTable& table, Editor editor);

// The whole file: header, filter (applied to the table) and records.
std::string networkFileText(ConnectionTable& table, Editor editor, const OwnerNames& owners);

// Writes the file whole; the filter's marks reach the table only when the
// file was written. Returns the error text, or nullopt on success.
std::optional<std::string> writeNetworkFile(const std::filesystem::path& file, ConnectionTable& table,
                                            Editor editor, const OwnerNames& owners);

// The start and finish names found in the text that follows a record's nine
// integers; nullopt when the separators are missing (the slot keeps its names).
struct SplitNames {
    std::string start;
    std::string finish;
};
std::optional<SplitNames> splitNames(Editor editor, std::string_view text);

// One record as read: nine integers and up to 100 characters after them.
struct RecordLine {
    int n = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int type1 = 0, type2 = 0, owner1 = 0, owner2 = 0;
    std::string text;
};
// nullopt when the line does not begin with nine integers.
std::optional<RecordLine> parseRecordLine(std::string_view line);

// The creator's message for every record beyond its 1999th.
inline constexpr std::string_view kLimitMessage = "all more then 1999 connection will be delete!";

struct ReadResult {
    bool opened = false;
    bool refused = false;  // corrector: more records than its table holds; nothing read
    int records = 0;       // records taken into the table
    // The messages to show, in order.
    std::vector<std::string> messages;
};

// Reads the file into the table. A file that does not open, or that the
// corrector refuses, leaves the table as it was. Blank lines and the end of
// the file make no record; a record that cannot be read ends the reading.
ReadResult readNetworkFile(const std::filesystem::path& file, ConnectionTable& table, Editor editor);
// The same from the file's bytes; `fileName` is used in messages.
ReadResult readNetworkText(std::string_view bytes, std::string_view fileName, ConnectionTable& table,
                           Editor editor);

}  // namespace nuva::network
