#pragma once
// The network file (klav.out): 15 header lines, then one connection record a
// line. The creator and the corrector write slightly different records; both
// read either. The task builders read the same records by another rule (see
// readNetworkFreeFormat).

#include "network/core/connection_table.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva {
class TextReader;
}

namespace nuva::network {

using OwnerNames = std::array<std::string, 5>;

inline constexpr int kHeaderLines = 15;
// The one byte of the header's vertical bars.
inline constexpr char kBar = '\xB3';

// The 15 header lines, each ended by CR LF.
std::string headerText(Editor editor, const OwnerNames& owners);

// The width of a record's name field.
inline constexpr std::size_t kNameFieldWidth = 45;

// The name field of a record: the creator fills every name to 45 characters,
// the corrector to 44 (names of 45 stay); an empty name is 44 underscores.
std::string nameField(Editor editor, std::string_view name);

// One record without its line end; n is the record number. A number too
// wide for its field keeps one blank before it.
std::string recordLine(Editor editor, int n, const Connection& c);

// The creator's save leaves out a connection whose squared length is below
// this (a stub too short to see as a connection).
inline constexpr double kShortestSavedSquare = 1000.0;
// True when the creator's save leaves the connection from (x1, y1) to
// (x2, y2) out for its length.
bool tooShortToSave(int x1, int y1, int x2, int y2);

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
// integers; nullopt when the separators are missing (the slot keeps the
// default names it starts a file with).
// Both editors split by the creator's rule: a name is one blank and the text
// up to the blank before its separator, filled with underscores when short.
// The corrector writes back the first 45 characters of what it read, so
// with this rule a name keeps its text through any number of its saves;
// kept whole with the separator's blank, as the corrector once read it, a
// full name lost one character per pass.
struct SplitNames {
    std::string start;
    std::string finish;
};
std::optional<SplitNames> splitNames(std::string_view text);

// The nine integers of one record: its number, start x and y, finish x and
// y, start and finish node type, start and finish owner.
struct ConnectionRecord {
    int n = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int type1 = 0, type2 = 0, owner1 = 0, owner2 = 0;
};

// One record as the editors read it: nine integers and up to 100 characters
// after them (the names).
struct RecordLine : ConnectionRecord {
    std::string text;
};
// nullopt when the line does not begin with nine integers.
std::optional<RecordLine> parseRecordLine(std::string_view line);

// The creator's message when a file or a stroke goes beyond its 1999th
// connection; a file's message adds how many connections it held and kept.
inline constexpr std::string_view kLimitMessage = "all more then 1999 connection will be delete!";

struct ReadResult {
    bool opened = false;
    bool refused = false;  // corrector: more records than its table holds; nothing read
    // Nothing usable was read (the file does not open or cannot be read, is
    // refused, ends inside its header or has a record there, or its first
    // record cannot be read): the table stays as it was, since an empty
    // network in its place would lose the one shown.
    bool tableKept = false;
    int records = 0;       // records taken into the table
    // Why the table does not hold the whole file (a header or a record that
    // could not be read, records beyond the table, a file not read at all);
    // empty when it does. A save over the file asks first (see OpenedNetwork).
    std::string unread;
    // The messages to show, in order.
    std::vector<std::string> messages;
};

// The editors' rule, line by line: the 15 header lines are passed by count,
// whatever text they hold; a file that ends before them, or with a record
// among them (a header line lost), holds no network, and the reading says so
// naming the line. Then a record is one line that begins with nine integers;
// the names after them are kept. A line that does not ends the reading with
// a message naming the line: the connections before it are shown, and a save
// over the file would lose the ones after it. Blank lines and the end of the
// file make no record.
//
// Reads the file into the table; the slots start from their program-start
// contents. When nothing usable was read (see tableKept) the table stays as
// it was and a message says so, naming the file.
ReadResult readNetworkFile(const std::filesystem::path& file, ConnectionTable& table, Editor editor);
// The same from the file's bytes; `fileName` is used in messages.
ReadResult readNetworkText(std::string_view bytes, std::string_view fileName, ConnectionTable& table,
                           Editor editor);

// What the task builders' rule read: the records up to the first that failed.
struct FreeFormatRead {
    bool headerRead = true;  // false: the 15 header lines could not be passed
    std::vector<ConnectionRecord> records;
    // 1-based number of the record that could not be read, or of the first
    // one beyond the limit; 0 when every record was read.
    long long failedRecord = 0;
};

// The files a save over which would lose what an Open could not read: the
// file the last Open read into the table when the table lacks some of it,
// and every file since whose Open left the table as it was.
class OpenedNetwork {
public:
    OpenedNetwork() = default;
    // The table holds what an Open read of `file`; `unread` is ReadResult::unread.
    OpenedNetwork(const std::filesystem::path& file, std::string unread);

    // After an Open of `file`.
    void read(const std::filesystem::path& file, const ReadResult& result);
    // Before a save replaces `target`: the question to ask (Yes replaces, No
    // is the default) when it is one of these files; nullopt when the save
    // goes on without asking.
    std::optional<std::string> replaceQuestion(const std::filesystem::path& target) const;
    // After a save wrote `target`: it holds the table now.
    void saved(const std::filesystem::path& target);

private:
    struct Unread {
        std::filesystem::path file;
        std::string what;  // ReadResult::unread
    };
    std::vector<Unread> files_;
};

// The task builders' rule, free format: the nine integers of a record may
// run over line ends (a number is sought past blanks and line ends, as for
// every table the builders read), the rest of the record's last line is
// skipped, names and all, since the builders take their names from the node
// listing. A malformed number or a record beyond `limit` ends the reading and
// is reported, because a model built on part of the network would be wrong.
// Blank lines and the end of the file make no record.
FreeFormatRead readNetworkFreeFormat(std::string_view bytes, std::size_t limit);
// The same from the reader's start, over bytes it may share.
FreeFormatRead readNetworkFreeFormat(TextReader in, std::size_t limit);

}  // namespace nuva::network
