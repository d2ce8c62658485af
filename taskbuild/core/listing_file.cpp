#include "listing_file.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <utility>

namespace nuva::taskbuild {

CountsLine readCountsLine(TextReader& in) {
    CountsLine line;
    for (int& count : line.counts.byType) count = in.readInt();
    in.readLn();
    line.sound = !in.takeFailure();
    return line;
}

CountsLine readListingCounts(std::string_view bytes) {
    TextReader in{std::string(bytes)};
    return readCountsLine(in);
}

ListingRead readListing(std::string_view bytes, std::string_view nameLetters, std::size_t maxNodes) {
    ListingRead read;
    TextReader in{std::string(bytes)};
    read.counts = readCountsLine(in);
    if (!read.counts.sound) {
        read.failure = ListingFailure::CountsLine;
        return read;
    }
    in.readLn();
    if (in.takeFailure()) {
        read.failure = ListingFailure::TopTable;
        return read;
    }
    while (skipBlankLines(in)) {
        const long long number = static_cast<long long>(read.nodes.size()) + 1;
        if (read.nodes.size() == maxNodes) {
            read.failure = ListingFailure::Record;
            read.failedRecord = number;
            break;
        }
        NodeRecord r;
        for (int* field : {&r.n, &r.x, &r.y, &r.type, &r.owner, &r.number}) *field = in.readInt();
        std::string rest = in.readRestOfLine();
        in.readLn();
        if (in.takeFailure()) {
            read.failure = ListingFailure::Record;
            read.failedRecord = number;
            break;
        }
        r.name = internalName(rest, nameLetters);
        r.names = std::move(rest);
        read.nodes.push_back(std::move(r));
    }
    return read;
}

std::string internalName(std::string_view rest, std::string_view letters) {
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

std::pair<int, int> pointOf(const NodeRecord* node) { return {node->x, node->y}; }

}  // namespace

NodesByPoint::NodesByPoint(const std::vector<NodeRecord>& nodes) {
    byPoint_.reserve(nodes.size());
    for (const NodeRecord& node : nodes) byPoint_.push_back(&node);
    std::ranges::stable_sort(byPoint_, {}, pointOf);
}

std::span<const NodeRecord* const> NodesByPoint::at(int x, int y) const {
    const auto found = std::ranges::equal_range(byPoint_, std::pair(x, y), {}, pointOf);
    return {found.begin(), found.end()};
}

}  // namespace nuva::taskbuild
