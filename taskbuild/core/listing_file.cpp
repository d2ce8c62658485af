/*
 * Reads the node listing into records and indexes them by point. readListing takes the counts line
 * through readCountsLine, passes the table head, then reads one record per non-blank line until
 * the end, a failed read or maxNodes records. A failure is kept in ListingRead with its 1-based
 * record number, and the records read before it stay. NodesByPoint then builds an open-addressing
 * table over the records' points once, and at answers each lookup with a span of pointers into
 * those records.
 */
#include "listing_file.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace nuva::taskbuild {

// A failure is taken only once, after the whole line, so the counts stay as read and `sound` alone
// tells whether every number held.
CountsLine readCountsLine(TextReader& in) {
    CountsLine line;
    for (int& count : line.counts.byType) count = in.readInt();
    in.readLn();
    line.sound = !in.takeFailure();
    return line;
}

ListingRead readListing(std::string_view bytes, std::string_view nameLetters, std::size_t maxNodes) {
    // The bytes are copied into a reader of its own, so the view need not outlive the call.
    return readListing(TextReader{std::string(bytes)}, nameLetters, maxNodes);
}

ListingRead readListing(TextReader in, std::string_view nameLetters, std::size_t maxNodes, ListingNames names) {
    ListingRead read;
    read.counts = readCountsLine(in);
    if (!read.counts.sound) {
        read.failure = ListingFailure::CountsLine;
        return read;
    }
    // Room for the nodes the counts announce (never more than the table).
    const std::int64_t announced = read.counts.counts.sum();
    // The reserve is capped by maxNodes: counts summing to 500 with maxNodes 200 reserve 200, and
    // a sum of 0 or less reserves nothing.
    if (announced > 0) read.nodes.reserve(std::min(maxNodes, static_cast<std::size_t>(announced)));
    // This readLn passes the table head; readCountsLine has already passed the counts line.
    in.readLn();
    if (in.takeFailure()) {
        read.failure = ListingFailure::TopTable;
        return read;
    }
    while (skipBlankLines(in)) {
        const long long number = static_cast<long long>(read.nodes.size()) + 1;
        // A record beyond the table fails before it is read: with maxNodes 3, a fourth node line
        // gives failedRecord 4.
        if (read.nodes.size() == maxNodes) {
            read.failure = ListingFailure::Record;
            read.failedRecord = number;
            break;
        }
        NodeRecord r;
        for (int* field : {&r.n, &r.x, &r.y, &r.type, &r.owner, &r.number}) *field = in.readInt();
        // The rest is taken before readLn passes the line end; when names are skipped, readLn
        // passes it unread.
        std::string rest = names == ListingNames::Kept ? in.readRestOfLine() : std::string();
        in.readLn();
        // A record with a failed field is not pushed, so nodes ends with the record before it.
        if (in.takeFailure()) {
            read.failure = ListingFailure::Record;
            read.failedRecord = number;
            break;
        }
        if (names == ListingNames::Kept) {
            // The name is cut from `rest` before `rest` is moved into names.
            r.name = internalName(rest, nameLetters);
            r.names = std::move(rest);
        }
        read.nodes.push_back(std::move(r));
    }
    return read;
}

std::string internalName(std::string_view rest, std::string_view letters) {
    // Example with letters "AB": rest "A1-b2<>X" is cut to "A1-b2", and only 'A', '1' and '2' are
    // kept ('b' is lower case, '-' no digit), giving "A12".
    rest = rest.substr(0, 100);
    std::size_t end = rest.find("<>");
    if (end != std::string_view::npos) rest = rest.substr(0, end);
    std::string name;
    for (char c : rest) {
        bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z' && letters.find(c) != std::string_view::npos);
        if (keep) name.push_back(c);
        if (name.size() == static_cast<std::size_t>(kMaxInternalName)) break;
    }
    return name;
}

namespace {

// A point as one number.
std::uint64_t pointKey(int x, int y) {
    // x fills the high 32 bits and y the low 32; negative coordinates go through uint32, so
    // distinct points never share a key.
    return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
}

}  // namespace

NodesByPoint::NodesByPoint(const std::vector<NodeRecord>& nodes) {
    // The slot count is a power of two, so slotOf can wrap with a mask. For 5 nodes it doubles 2,
    // 4, 8, 16, 32 (at least 20), and hashShift_ becomes 59, keeping the top 5 bits of the hash.
    std::size_t slots = 2;
    while (slots < 4 * nodes.size()) slots *= 2;
    points_.resize(slots);
    hashShift_ = 64 - std::countr_zero(slots);
    // Counted per point first, then each point given its run of nodes_ and
    // filled in listing order: no sort needed to keep that order.
    std::vector<std::size_t> slotOfNode;
    slotOfNode.reserve(nodes.size());
    for (const NodeRecord& node : nodes) {
        const std::uint64_t key = pointKey(node.x, node.y);
        const std::size_t slot = slotOf(key);
        Point& point = points_[slot];
        if (point.count == 0) point.key = key;
        ++point.count;
        slotOfNode.push_back(slot);
    }
    // The prefix sums give each point its start in nodes_; free slots get a start with count 0.
    std::size_t first = 0;
    for (Point& point : points_) {
        point.first = first;
        first += point.count;
    }
    nodes_.resize(nodes.size());
    // Each node goes to its point's current start, which then advances; nodes are visited in
    // listing order, so each run keeps that order.
    for (std::size_t k = 0; k < nodes.size(); ++k) nodes_[points_[slotOfNode[k]].first++] = &nodes[k];
    // Filling moved each run's start to its end: back to the start.
    for (Point& point : points_) point.first -= point.count;
}

std::size_t NodesByPoint::slotOf(std::uint64_t key) const {
    const std::size_t mask = points_.size() - 1;
    // The product's top bits pick the first slot; linear probing stops at the key or at a free
    // slot. With at least four slots per node, a free slot always exists.
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> hashShift_);
    while (points_[slot].count != 0 && points_[slot].key != key) slot = (slot + 1) & mask;
    return slot;
}

std::span<const NodeRecord* const> NodesByPoint::at(int x, int y) const {
    const Point& point = points_[slotOf(pointKey(x, y))];
    // A free slot means no node lies at the point.
    if (point.count == 0) return {};
    return std::span<const NodeRecord* const>(nodes_).subspan(point.first, point.count);
}

}  // namespace nuva::taskbuild
