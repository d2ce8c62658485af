/*
 * Writes and reads the network text file behind a ConnectionTable: a fixed block of header lines,
 * then one line per connection with nine integers and two names between "=>", "<>" and "<=". A
 * save runs applySaveFilter, which marks connections to leave out by a negative start x;
 * networkFileText then skips those and numbers the rest from 1. A read passes the header by line
 * count and parses records with parseRecordLine and splitNames; a read that stops before any
 * record leaves the table untouched. OpenedNetwork notes which opened files were not read whole,
 * so a later save over one of them can ask first.
 */
#include "network_file.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"

#include <cstring>

namespace nuva::network {

namespace {

std::string repeat(std::size_t n, char c) { return std::string(n, c); }

std::string connectionsRead(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " connection was read" : " connections were read");
}

// 1-based position of the first `what` in `s`, 0 when it is not there.
std::size_t position(std::string_view what, std::string_view s) {
    std::size_t p = s.find(what);
    return p == std::string_view::npos ? 0 : p + 1;
}

// The characters from 1-based position `from` to `to`, both included, as far
// as the text reaches.
std::string charsBetween(std::string_view s, std::size_t from, std::size_t to) {
    // Out-of-range positions are clamped: from 0 counts as 1, and a range that is reversed after
    // clamping gives an empty string.
    if (from < 1) from = 1;
    if (to > s.size()) to = s.size();
    if (from > to) return {};
    return std::string(s.substr(from - 1, to - from + 1));
}

// The clean-up of one name taken from a record: one leading blank, then the
// name up to two characters before the separator.
std::string cleanName(std::string s, std::string_view separator) {
    // A name that does not begin with a blank is dropped entirely. A run of leading blanks shrinks
    // to one.
    if (s.empty() || s[0] != ' ') {
        s.clear();
    } else {
        std::size_t k = s.find_first_not_of(' ');
        s = " " + (k == std::string::npos ? std::string() : s.substr(k));
    }
    std::size_t p = position(separator, s);
    // Example: " ab <>" has "<>" at position 5, so the name keeps its first 3 characters, " ab"
    // (the blank before the separator goes), and 40 underscores bring it to 43 characters before
    // cutName. With no separator, or one at position 1 or 2, nothing is cut.
    if (p > 2) {
        s.resize(p - 2);
        if (p <= 44) s.append(45 - p, '_');
    }
    return cutName(s);
}

}  // namespace

// Apart from the owner names and the one line that differs by editor, the header text is fixed.
std::string headerText(Editor editor, const OwnerNames& owners) {
    const std::string bar(1, kBar);
    const std::string b8 = repeat(8, ' ');
    TextWriter w;
    w.line(repeat(39, '_') + "  ");
    w.line("types:  simple 1 " + bar + "  owners: 1 " + owners[0]);
    w.line(b8 + "supply 2 " + bar + repeat(10, ' ') + "2 " + owners[1]);
    w.line(b8 + "lakes  3 " + bar + repeat(10, ' ') + "3 " + owners[2]);
    w.line(b8 + "intake 4 " + bar + repeat(10, ' ') + "4 " + owners[3]);
    w.line(b8 + "mouth  5 " + bar + repeat(10, ' ') + "5 " + owners[4]);
    w.line(b8 + "contrl 6 " + bar + repeat(22, ' '));
    w.line(b8 + "losses 7 " + bar + repeat(22, ' '));
    w.line(b8 + "T_LAG. 8 " + bar + repeat(22, ' '));
    if (editor == Editor::Creator)
        w.line(repeat(8, '_') + "Gates. 9 (can appear in out.out)");
    else
        w.line(repeat(39, '_') + " ");
    const std::string rule = repeat(56, '_') + " ";
    w.line(rule);
    w.line(repeat(13, ' ') + "connections" + repeat(10, ' ') + "types" + repeat(6, ' ') + "owners" +
           repeat(6, ' '));
    w.line(rule);
    std::string heads = "   N";
    for (char c : std::string_view("xyxy1212")) heads += repeat(5, ' ') + c;
    heads += repeat(7, ' ') + "name1 (second" + repeat(3, ' ') + "in this way >) " + bar + repeat(3, ' ') + "name2";
    w.line(heads);
    w.line(rule);
    return w.take();
}

std::string nameField(Editor editor, std::string_view name) {
    // A longer name is truncated. A shorter one gets at most 44 underscores, up to the full width
    // in the creator or one less in the corrector, whose separators are also one blank shorter.
    std::string field(name.substr(0, kNameFieldWidth));
    const std::size_t fill = editor == Editor::Creator ? kNameFieldWidth : kNameFieldWidth - 1;
    for (int k = 0; k < 44; ++k)
        if (field.size() < fill) field.push_back('_');
    return field;
}

std::string recordLine(Editor editor, int n, const Connection& c) {
    const bool creator = editor == Editor::Creator;
    // Every reader splits the nine integers at blanks, so a number too wide
    // for its field (a coordinate from an outside file) keeps one in front.
    std::string s = separatedField(std::to_string(n), 4, false);
    // Order: start x, start y, finish x, finish y, the two NodeTypes, then the two owners.
    // parseRecordLine reads them back in this order.
    for (int v : {c.start.x, c.start.y, c.finish.x, c.finish.y, c.start.type, c.finish.type, c.start.owner,
                  c.finish.owner})
        s += separatedField(std::to_string(v), 6, true);
    s += creator ? " => " : " =>";
    s += nameField(editor, c.start.name);
    s += creator ? " <> " : " <>";
    s += nameField(editor, c.finish.name);
    s += " <=";
    return s;
}

bool tooShortToSave(int x1, int y1, int x2, int y2) {
    // Squared in reals: the ends of a file from outside may lie 2^32 apart,
    // past what a 64-bit square holds. Short lengths, the ones that matter
    // here, are exact either way.
    const double dx = static_cast<double>(static_cast<long long>(x1) - x2);
    const double dy = static_cast<double>(static_cast<long long>(y1) - y2);
    return dy * dy + dx * dx < kShortestSavedSquare;
}

void applySaveFilter(ConnectionTable& table, Editor editor) {
    const int count = table.count();
    // The single-connection tests repeat on each outer pass with the same result. Only the
    // duplicate test uses i.
    for (int i = 1; i <= count; ++i) {
        for (int j = 1; j <= count; ++j) {
            Connection& c = table[j];
            if (editor == Editor::Creator && tooShortToSave(c.start.x, c.start.y, c.finish.x, c.finish.y)) {
                // Both ends move to distinct negative points. The start x of -10 makes
                // networkFileText skip the connection.
                c.start.x = -10;
                c.start.y = -10;
                c.finish.x = -20;
                c.finish.y = -20;
            }
            // A connection whose ends coincide is left out in either editor.
            if (c.start.x == c.finish.x && c.start.y == c.finish.y) c.start.x = -10;
            // Of two connections joining the same two points, in either direction, the later slot
            // is left out. Example: slot 2 runs (5,5) to (90,5) and slot 4 runs (90,5) to (5,5),
            // so slot 4 gets start x -10.
            if (i < j) {
                const Connection& a = table[i];
                if (a.start.x == c.start.x && a.start.y == c.start.y && a.finish.x == c.finish.x &&
                    a.finish.y == c.finish.y)
                    c.start.x = -10;
                if (a.start.x == c.finish.x && a.start.y == c.finish.y && a.finish.x == c.start.x &&
                    a.finish.y == c.start.y)
                    c.start.x = -10;
            }
        }
    }
}

std::string networkFileText(ConnectionTable& table, Editor editor, const OwnerNames& owners) {
    std::string text = headerText(editor, owners);
    applySaveFilter(table, editor);
    // n counts only written records, so numbering stays consecutive across skipped slots.
    int n = 0;
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        if (c.start.x < 0) continue;
        text += recordLine(editor, ++n, c);
        text += "\r\n";
    }
    return text;
}

std::optional<std::string> writeNetworkFile(const std::filesystem::path& file, ConnectionTable& table,
                                            Editor editor, const OwnerNames& owners) {
    // The filter rewrites coordinates, so it runs on a copy. The table takes the filtered copy
    // only after the file is written; on a write error it keeps its old state and the error is
    // returned.
    ConnectionTable filtered = table;
    std::string text = networkFileText(filtered, editor, owners);
    if (std::optional<std::string> error = writeFileAtomic(file, text)) return error;
    table = std::move(filtered);
    return std::nullopt;
}

std::optional<SplitNames> splitNames(std::string_view text) {
    // Positions are 1-based, with 0 meaning absent. Example: "=> ab <> cd <=" gives eq 1, ne 7, le
    // 13, hence a 3, b 9, c 13. The start text is " ab <>" (positions 3 to 8, separator included)
    // and the finish text is " cd <".
    std::size_t eq = position("=>", text);
    std::size_t ne = position("<>", text);
    std::size_t le = position("<=", text);
    const std::size_t a = eq + 2;
    const std::size_t b = ne + 2;
    const std::size_t c = le ? le : text.size();
    // A missing "<>" makes b 2, which a (at least 2) cannot be below, so nullopt results. A
    // missing "<=" lets the finish name run to the end of the text.
    if (!(c > b && a < b)) return std::nullopt;
    std::string start = charsBetween(text, a, b - 1);
    std::string finish = charsBetween(text, b, c);
    return SplitNames{cleanName(start, "<>"), cleanName(finish, "<")};
}

std::optional<RecordLine> parseRecordLine(std::string_view line) {
    // The line must open with nine integers; a missing or non-integer token rejects it.
    int values[9];
    std::size_t pos = 0;
    for (int& v : values) {
        std::string_view token = nextToken(line, pos);
        if (token.empty()) return std::nullopt;
        std::optional<std::int32_t> parsed = parseInteger(token);
        if (!parsed) return std::nullopt;
        v = *parsed;
    }
    RecordLine r;
    r.n = values[0];
    r.x1 = values[1];
    r.y1 = values[2];
    r.x2 = values[3];
    r.y2 = values[4];
    r.type1 = values[5];
    r.type2 = values[6];
    r.owner1 = values[7];
    r.owner2 = values[8];
    // Up to 100 characters after the ninth integer are kept as the name part for splitNames.
    r.text = std::string(line.substr(pos, 100));
    return r;
}

ReadResult readNetworkText(std::string_view bytes, std::string_view fileName, ConnectionTable& table,
                           Editor editor) {
    ReadResult result;
    result.opened = true;
    TextReader reader{std::string(bytes)};
    std::vector<RecordLine> records;
    // The reading ends at `where`; what was read before it stays, but a file
    // that gave nothing leaves the network shown as it was.
    auto endAt = [&](const std::string& where) {
        // tableKept holds exactly when nothing has been read yet; the caller then leaves the table
        // as it was.
        result.tableKept = records.empty();
        result.unread = where + "; " + connectionsRead(records.size());
        result.messages.push_back("File: " + std::string(fileName) + ": " + where + ". The reading ended there: " +
                                  connectionsRead(records.size()) + "." +
                                  (result.tableKept ? " The network shown stays as it was." : ""));
    };
    // The header is passed by count, whatever its text says; but a file
    // that ends inside it, or whose records begin inside it (a header line
    // lost), would show a network with its first connections missing.
    for (int k = 1; k <= kHeaderLines; ++k) {
        const std::string line = "line " + std::to_string(k) + " of the " + std::to_string(kHeaderLines) +
                                 " header lines";
        // A line without its line end at the end of the file is still a line.
        if (reader.eof()) {
            endAt(line + " is missing");
            return result;
        }
        const bool connection = parseRecordLine(reader.readRestOfLine()).has_value();
        reader.readLn();
        if (connection) {
            endAt(line + " holds a connection");
            return result;
        }
    }

    // Blank lines are counted too, so the messages name the actual line of the file.
    std::size_t lineNumber = kHeaderLines;
    while (!reader.eof()) {
        const bool blank = reader.restOfLineBlank();
        std::string line = reader.readRestOfLine();
        reader.readLn();
        ++lineNumber;
        if (blank) continue;
        std::optional<RecordLine> record = parseRecordLine(line);
        if (!record) {
            endAt("line " + std::to_string(lineNumber) + " cannot be read as a connection");
            // With records already read, the loop stops and the table receives them. With none,
            // the function returns without touching the table.
            if (result.tableKept) return result;
            break;
        }
        // Checked before the next record is stored, so a file of exactly the limit opens, while
        // one record more refuses the whole file.
        if (editor == Editor::Corrector && static_cast<int>(records.size()) == table.limit()) {
            result.refused = true;
            result.tableKept = true;
            result.unread = "it holds more than " + std::to_string(table.limit()) + " connections; none were read";
            result.messages.push_back("File: " + std::string(fileName) + " has more than " +
                                      std::to_string(table.limit()) + " connections (line " +
                                      std::to_string(lineNumber) + " holds connection " +
                                      std::to_string(table.limit() + 1) +
                                      "). The network corrector keeps at most " + std::to_string(table.limit()) +
                                      "; the file was not opened.");
            return result;
        }
        records.push_back(std::move(*record));
    }

    // Every file starts from empty slots, so a record without separators
    // gets the default names, never a name of the network opened before,
    // which a save would write into this one.
    table.reset();
    int count = 0;
    table.setCount(0);
    for (const RecordLine& r : records) {
        ++count;
        // Past the limit (only the creator gets here), each extra record lands in the last slot,
        // which ends up holding the file's last record.
        if (count > table.limit()) count = table.limit();
        Connection& c = table[count];
        c.start.x = r.x1;
        c.start.y = r.y1;
        c.finish.x = r.x2;
        c.finish.y = r.y2;
        c.start.type = r.type1;
        c.finish.type = r.type2;
        c.start.owner = r.owner1;
        c.finish.owner = r.owner2;
        c.updateMidpoint();
        if (std::optional<SplitNames> names = splitNames(r.text)) {
            c.start.name = names->start;
            c.finish.name = names->finish;
        }
        table.setCount(count);
    }
    result.records = static_cast<int>(records.size());
    // One message for the whole file, however many records it holds beyond the limit.
    if (result.records > table.limit()) {
        const std::string held = std::to_string(result.records) + " connections; " +
                                 std::to_string(table.limit()) + " were kept";
        result.messages.push_back(std::string(kLimitMessage) + "\nFile: " + std::string(fileName) + " holds " +
                                  held + ".");
        result.unread += (result.unread.empty() ? "it holds " : "; it holds ") + held;
    }
    return result;
}

ReadResult readNetworkFile(const std::filesystem::path& file, ConnectionTable& table, Editor editor) {
    // A file read only in part is reported with the system's error text and is not parsed.
    // Messages name only the file name, not the path.
    FileBytes read = readFileUpToError(file);
    if (!read.whole) {
        ReadResult result;
        result.tableKept = true;
        const std::string cannotBeRead = std::string("cannot be read (") + std::strerror(read.error) + ")";
        result.unread = "it " + cannotBeRead;
        result.messages.push_back("File: " + file.string() + " " + cannotBeRead +
                                  ". The network shown stays as it was.");
        return result;
    }
    return readNetworkText(read.bytes, file.filename().string(), table, editor);
}

namespace {

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // An empty stored path never matches. Through ec, a path that does not exist matches nothing
    // instead of throwing.
    return !a.empty() && std::filesystem::equivalent(a, b, ec);
}

}  // namespace

OpenedNetwork::OpenedNetwork(const std::filesystem::path& file, std::string unread) {
    if (!unread.empty()) files_.push_back({file, std::move(unread)});
}

void OpenedNetwork::read(const std::filesystem::path& file, const ReadResult& result) {
    // A read that replaced the table drops all earlier notes and keeps only this file's note.
    if (!result.tableKept) {
        *this = OpenedNetwork(file, result.unread);
        return;
    }
    // The table still holds what an earlier Open read, so the files noted
    // before stay noted.
    saved(file);
    // Because saved removed any older note for the same file, each file has one note at most.
    files_.push_back({file, result.unread});
}

std::optional<std::string> OpenedNetwork::replaceQuestion(const std::filesystem::path& target) const {
    for (const Unread& u : files_)
        if (sameFile(u.file, target))
            return "File: " + target.filename().string() + " has not been read whole (" + u.what +
                   "). Replace it with the network shown here?";
    return std::nullopt;
}

void OpenedNetwork::saved(const std::filesystem::path& target) {
    // Called after a save to the target: every note equivalent to it is erased.
    std::erase_if(files_, [&](const Unread& u) { return sameFile(u.file, target); });
}

FreeFormatRead readNetworkFreeFormat(std::string_view bytes, std::size_t limit) {
    return readNetworkFreeFormat(TextReader{std::string(bytes)}, limit);
}

FreeFormatRead readNetworkFreeFormat(TextReader in, std::size_t limit) {
    FreeFormatRead result;
    // Each header line must be consumed without a read failure. The first failure stops with
    // headerRead false and no records.
    for (int line = 0; line < kHeaderLines && result.headerRead; ++line) {
        in.readLn();
        result.headerRead = !in.takeFailure();
    }
    if (!result.headerRead) return result;
    while (skipBlankLines(in)) {
        // Records are numbered from 1, so failedRecord names the record not taken: one past the
        // limit when full, or the record whose nine integers or line end failed.
        const long long number = static_cast<long long>(result.records.size()) + 1;
        if (result.records.size() == limit) {
            result.failedRecord = number;
            break;
        }
        ConnectionRecord r;
        for (int* field : {&r.n, &r.x1, &r.y1, &r.x2, &r.y2, &r.type1, &r.type2, &r.owner1, &r.owner2})
            *field = in.readInt();
        in.readLn();
        if (in.takeFailure()) {
            result.failedRecord = number;
            break;
        }
        result.records.push_back(r);
    }
    return result;
}

}  // namespace nuva::network
