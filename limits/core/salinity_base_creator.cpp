#include "salinity_base_creator.h"

#include "limit_base.h"
#include "limit_items.h"

#include "common/core/node_type.h"
#include "common/core/pascal_text.h"
#include "network/core/network_file.h"
#include "taskbuild/core/listing_file.h"

#include <algorithm>

namespace nuva::limits {

namespace {

constexpr std::size_t kTagLength = 5;
constexpr std::size_t kLakeNameRead = 100;  // the lake zone keeps more of a name than the node table
constexpr std::size_t kNodeNameRead = 50;

const std::string_view kHeaderNote = "  last digit = number of connection";
const std::string_view kLakeTitle = "______________salinity for lakes_________";
const std::string_view kConnectionTitle = " water salinity in flow on connection between first and second knots";

// How a block's node lines differ between lakes and connections.
struct NodeLayout {
    std::size_t smallWidth;  // NodeType, owner and NodeNumber
    std::string_view tagTail;
    std::string_view nameTail;
};
const NodeLayout kLakeLayout{5, "             < ", " "};
const NodeLayout kConnectionLayout{4, "                <", ""};

// The 36 step lines with the default limits (lower 0, upper 10, fixed 0,
// none of them in use), the same in every block of a kind.
std::string stepLines(bool lake) {
    TextWriter out;
    for (int s = 1; s <= kSteps; ++s) {
        out.text(" m").integer(s);
        if (lake)
            out.text(s < 10 ? "   " : "  ").real(0.0, 10, 3).real(10.0, 10, 3).real(0.0, 10, 3).text("       0 0 0  ");
        else
            out.text(s < 10 ? "       0" : "      0").text("          10             0     0 0 0  ");
        out.endLine();
    }
    return out.take();
}

// Lines 1 to 3 (or 4 to 6) of a block: the node's numbers, its tag and its
// name. The tag stands in the node code's place as the listing gives it.
void nodeLines(TextWriter& out, const NodePart& node, const NodeLayout& layout) {
    numberField(out, std::to_string(node.nodeType), layout.smallWidth, false);
    numberField(out, std::to_string(node.owner), layout.smallWidth, true);
    numberField(out, std::to_string(node.nodeNumber), layout.smallWidth, true);
    numberField(out, std::to_string(node.x), 10, true);
    numberField(out, std::to_string(node.y), 10, true);
    out.endLine();
    out.text(node.nodeCode).line(layout.tagTail);
    out.text(node.externalName).line(layout.nameTail);
}

void block(TextWriter& out, const NodePart& first, const NodePart& second, bool lake) {
    static const std::string lakeSteps = stepLines(true);
    static const std::string connectionSteps = stepLines(false);
    const NodeLayout& layout = lake ? kLakeLayout : kConnectionLayout;
    nodeLines(out, first, layout);
    nodeLines(out, second, layout);
    out.line(lake ? kLakeTitle : kConnectionTitle);
    headLines(out);
    out.text(lake ? lakeSteps : connectionSteps);
    ruleLine(out);
}

NodePart nodePart(const taskbuild::NodeRecord& record, std::size_t nameRead) {
    ListingNames names = splitListingNames(record.names, nameRead);
    NodePart part;
    part.nodeType = record.type;
    part.owner = record.owner;
    part.nodeNumber = record.number;
    part.x = record.x;
    part.y = record.y;
    part.nodeCode = std::move(names.tag);
    part.externalName = std::move(names.name);
    return part;
}

std::string tooMany(std::string_view file, std::size_t limit, std::string_view what) {
    return " " + std::string(file) + " has more than " + std::to_string(limit) + " " + std::string(what) +
           ": the base cannot hold them";
}

// An end of a connection must meet exactly one node of the listing;
// otherwise the block would lose or double its node lines.
std::string endMismatch(std::size_t record, std::string_view end, int x, int y, std::size_t found) {
    std::string what = found == 0 ? "no node" : std::to_string(found) + " nodes";
    return " KLAV.OUT connection " + std::to_string(record) + ": " + what + " of OUT.OUT at its " +
           std::string(end) + " point x = " + std::to_string(x) + ", y = " + std::to_string(y);
}

struct NodeMatch {
    const NodePart* node = nullptr;
    std::size_t found = 0;
};

NodeMatch nodeAt(const std::vector<NodePart>& table, int x, int y) {
    NodeMatch match;
    for (const NodePart& node : table) {
        if (node.x != x || node.y != y) continue;
        if (match.found++ == 0) match.node = &node;
    }
    return match;
}

}  // namespace

ListingNames splitListingNames(std::string_view afterNumber, std::size_t keep) {
    ListingNames names;
    const std::size_t tagEnd = std::min(kTagLength, afterNumber.size());
    names.tag = afterNumber.substr(0, tagEnd);
    names.name = afterNumber.substr(tagEnd, keep);
    const std::size_t p = names.name.find("<>");
    if (p != std::string::npos) {
        names.tag = names.name.substr(0, std::min(p + 1, kTagLength));
        names.name.erase(0, p + 2);
    }
    return names;
}

SalbaseOutput buildSalinityBase(const SalbaseInput& in) {
    SalbaseOutput out;
    auto stop = [&out](std::string message) {
        out.messages.push_back(std::move(message));
        return out;
    };

    // The network file first: its records are counted for the header.
    if (!in.network) return stop(std::string(kSalbaseNetworkNotFound));
    const network::FreeFormatRead network = network::readNetworkFreeFormat(*in.network, kSalbaseConnections);
    if (!network.headerRead) return stop(std::string(kSalbaseNetworkFormat));
    if (network.failedRecord == static_cast<long long>(kSalbaseConnections) + 1)
        return stop(tooMany("KLAV.OUT", kSalbaseConnections, "connections"));

    // The backup of the old base, written only with a complete new one.
    if (!in.oldBase.opened) {
        out.messages.emplace_back(kSalbaseNoPreviousBase);
    } else {
        out.backup = in.oldBase.bytes;
        out.backupNote = std::string(in.oldBase.whole ? kBackupWhole : kBackupCutShort) + "\r\n";
    }

    // The listing: its counts, its zones up to the lakes, then the node table.
    if (!in.listing) return stop(std::string(kSalbaseListingNotFound));
    const taskbuild::ListingRead listing = taskbuild::readListing(*in.listing, "", kSalbaseNodes);
    if (listing.failure == taskbuild::ListingFailure::CountsLine) return stop(std::string(kSalbaseListingFirstLine));
    if (listing.failure == taskbuild::ListingFailure::TopTable) return stop(std::string(kSalbaseSimpleZone));
    if (listing.failedRecord == static_cast<long long>(kSalbaseNodes) + 1)
        return stop(tooMany("OUT.OUT", kSalbaseNodes, "nodes"));

    const NodeCounts& counts = listing.counts.counts;
    const long long simpleEnd = std::max(counts[Simple], 0);
    const long long supplyEnd = simpleEnd + std::max(counts[Supply], 0);
    const long long lakeEnd = supplyEnd + std::max(counts[Lake], 0);
    // The first node line that could not be read; a zone line missing at the
    // end of the file is as bad as a wrong one.
    const long long firstBad = listing.failedRecord ? listing.failedRecord
                                                    : static_cast<long long>(listing.nodes.size()) + 1;
    if (firstBad <= simpleEnd) return stop(std::string(kSalbaseSimpleZone));
    if (firstBad <= supplyEnd) return stop(std::string(kSalbaseSupplyZone));
    if (firstBad <= lakeEnd) return stop(std::string(kSalbaseLakeZone));
    if (listing.failedRecord) return stop(std::string(kSalbaseNodeTable));

    TextWriter base;
    for (std::size_t k = 0; k < counts.byType.size(); ++k) numberField(base, std::to_string(counts.byType[k]), 4, k > 0);
    numberField(base, std::to_string(network.records.size()), 4, true);
    base.line(kHeaderNote);

    for (long long i = supplyEnd; i < lakeEnd; ++i) {
        NodePart lake = nodePart(listing.nodes[static_cast<std::size_t>(i)], kLakeNameRead);
        block(base, lake, lake, true);
    }

    std::vector<NodePart> table;
    table.reserve(listing.nodes.size());
    for (const taskbuild::NodeRecord& record : listing.nodes) table.push_back(nodePart(record, kNodeNameRead));

    for (std::size_t i = 0; i < network.records.size(); ++i) {
        const network::ConnectionRecord& c = network.records[i];
        const NodeMatch start = nodeAt(table, c.x1, c.y1);
        if (start.found != 1) return stop(endMismatch(i + 1, "start", c.x1, c.y1, start.found));
        const NodeMatch finish = nodeAt(table, c.x2, c.y2);
        if (finish.found != 1) return stop(endMismatch(i + 1, "finish", c.x2, c.y2, finish.found));
        block(base, *start.node, *finish.node, false);
    }
    if (network.failedRecord) return stop(std::string(kSalbaseNetworkFormat));

    out.built = true;
    out.base = base.take();
    return out;
}

SalbaseRun runSalinityBaseCreator(std::string_view prefix) {
    SalbaseInput in;
    in.network = readFileBytes(taskFile(prefix, "klav.out"));
    in.listing = readFileBytes(taskFile(prefix, "out.out"));
    // The base is replaced where it was read, whatever the letter case of
    // its name; its backup is made of what was read there.
    const std::filesystem::path baseFile = taskFile(prefix, "LIMITALS");
    in.oldBase = readFileUpToError(baseFile);

    SalbaseOutput built = buildSalinityBase(in);
    SalbaseRun run;
    run.messages = std::move(built.messages);
    if (!built.built) return run;

    // The three files change together or not at all: a base that cannot be
    // replaced (a folder of its name, a full disk, a rename refused) must not
    // cost the backup of the one before. The backups go first, so that the
    // old base is never gone before its copy is in place.
    std::vector<FileContents> files;
    if (built.backup) {
        files.push_back({taskFile(prefix, "LIMITALS.bak"), *built.backup});
        files.push_back({taskFile(prefix, "copy_3.bak"), built.backupNote});
    }
    files.push_back({baseFile, built.base});
    const std::optional<std::string> error = replaceTogether(files);
    if (error) {
        run.messages.push_back(*error);
        run.writeFailed = true;
    } else {
        run.written = true;
    }
    return run;
}

}  // namespace nuva::limits
