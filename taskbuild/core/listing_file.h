#pragma once
// The node listing (out.out) the network editors write: a first line with
// the nine node counts C1..C9 (and a total the builders do not read), a
// table head, then one line per node: number, x, y, type, owner, number of
// its type, and its names.

#include "task_data.h"

#include "common/core/node_type.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuva {
class TextReader;
}

namespace nuva::taskbuild {

// The counts of the first line, as read also when a number failed.
struct CountsLine {
    NodeCounts counts;
    bool sound = true;
};

// Reads the first line from where the reader stands and passes its end.
CountsLine readCountsLine(TextReader& in);

enum class ListingFailure {
    None,
    CountsLine,  // a count is no number
    TopTable,    // the table head could not be passed
    Record,      // node `failedRecord` could not be read, or lies beyond the table
};

struct ListingRead {
    CountsLine counts;
    std::vector<NodeRecord> nodes;  // up to the failed record
    ListingFailure failure = ListingFailure::None;
    long long failedRecord = 0;  // 1-based
};

// Reads the file's bytes: at most maxNodes nodes, their internal names kept
// with the given capital letters (see internalName). Blank lines and the end
// of the file make no record.
ListingRead readListing(std::string_view bytes, std::string_view nameLetters, std::size_t maxNodes);
// The same from the reader's start, over bytes it may share. Without
// `names` the records keep their numbers only (a reader of types and owners).
enum class ListingNames { Kept, Skipped };
ListingRead readListing(TextReader in, std::string_view nameLetters, std::size_t maxNodes,
                        ListingNames names = ListingNames::Kept);

// The internal name of a listing node from the rest of its line: the text
// before the first "<>", only its digits and the given capital letters kept,
// at most 40 characters.
std::string internalName(std::string_view restOfLine, std::string_view letters);

// The nodes of a listing by their point, built once per command so that
// asking for the nodes at a connection's end is no scan of all nodes. It
// points into the listing's records, which must outlive it unchanged.
class NodesByPoint {
public:
    explicit NodesByPoint(const std::vector<NodeRecord>& nodes);
    // Every node whose x and y equal the point's, in listing order.
    std::span<const NodeRecord* const> at(int x, int y) const;

private:
    // The nodes by point, in listing order within a point; per point where
    // its nodes start there and how many there are.
    // Open addressing: a table of at least four times as many slots as
    // nodes, so that probe runs stay short, a point in the first free slot
    // from its hash on.
    struct Point {
        std::uint64_t key = 0;
        std::size_t first = 0, count = 0;  // count 0: a free slot
    };
    std::size_t slotOf(std::uint64_t key) const;

    std::vector<const NodeRecord*> nodes_;
    std::vector<Point> points_;
    int hashShift_ = 64;
};

}  // namespace nuva::taskbuild
