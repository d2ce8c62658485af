#include "listing_file.h"

#include "common/core/pascal_text.h"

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

std::vector<const NodeRecord*> nodesAt(const std::vector<NodeRecord>& nodes, int x, int y) {
    std::vector<const NodeRecord*> found;
    for (const NodeRecord& node : nodes)
        if (node.x == x && node.y == y) found.push_back(&node);
    return found;
}

}  // namespace nuva::taskbuild
