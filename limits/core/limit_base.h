#pragma once
// The limitation bases LIMITALL (water) and LIMITALS (salinity): one header
// line, then a block of 48 lines per lake and per connection, each with the
// lower, upper and fixed limits of 36 steps and their use flags.

#include "limit_items.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuva {
class TextReader;
class TextWriter;
}

namespace nuva::limits {

// A number right-aligned in its fixed field, apart from the number before
// it (separatedField).
void numberField(TextWriter& out, const std::string& digits, std::size_t width, bool afterNumber);

// The rule of 60 underscores that stands around the head lines and ends
// every block, in the water, salinity and energy bases alike.
void ruleLine(TextWriter& out);
// Lines 8 to 11 of every water or salinity block: rule, the two head lines,
// rule. Its footer, line 48, is a rule line.
void headLines(TextWriter& out);

// Ends the line being read; false when a read of it failed.
bool lineRead(TextReader& r);

// The digits and the given capital letters of a name line, in order, at
// most `most` of them: what a node code keeps of its line.
std::string codeCharacters(std::string_view line, std::string_view letters, std::size_t most);

// The node code kept of an internal name line: its letters K I R U V C P T
// (and G where allowed) and digits, in order, at most kMaxNodeCode of them.
std::string nodeCode(std::string_view line, bool allowGate);

// The external name kept of a name line. A connection's line may hold the
// listing's "internal <> external" pair, of which only the external name
// is kept.
std::string externalName(std::string_view line, bool connection);

enum class BaseStatus { Read, NotFound, IncorrectFormat };

// A file's two messages: when it does not open, and when it reads wrong.
struct FileTexts {
    std::string_view notFound, incorrect;
};
// Appends the message of every file that did not read, in the order given.
void addFileMessages(std::vector<std::string_view>& messages,
                     std::initializer_list<std::pair<BaseStatus, FileTexts>> files);

struct BaseReading {
    BaseStatus status = BaseStatus::Read;
    std::size_t errorLine = 0;  // the line of the first error (1-based), 0 when none
};

// The editor's message for a reading that went wrong; empty when it was read.
std::string_view baseMessage(const LimitProfile& profile, BaseStatus status);

// Reads a base into the items from item 1 on and sets counts.c, items,
// lakeItems, blocks and lakes. The first error ends the reading; what was
// read up to it, the line in error included, stays in the table. A file that
// does not open reads nothing and leaves counts.c as it was. A base with
// more blocks than the table holds, or one that ends before the last step
// line of a block it has begun or of a lake block its header announces, is
// incorrect.
BaseReading readLimitBase(const LimitProfile& profile, const std::filesystem::path& file,
                          LimitCounts& counts, ItemTable& items);

// The bytes of the base: the header from counts.c (with the number of lake
// blocks written as C3), lake blocks for items 1 to counts.lakeItems,
// connection blocks for the items after them up to counts.items.
std::string limitBaseBytes(const LimitProfile& profile, const LimitCounts& counts,
                           const ItemTable& items);

// Writes the base whole; the error text, or nullopt on success.
std::optional<std::string> writeLimitBase(const LimitProfile& profile, const std::filesystem::path& file,
                                          const LimitCounts& counts, const ItemTable& items);

}  // namespace nuva::limits
