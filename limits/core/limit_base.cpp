#include "limit_base.h"

#include "common/core/files.h"
#include "common/core/midpoints.h"
#include "common/core/node_type.h"
#include "common/core/pascal_text.h"

namespace nuva::limits {

namespace {

const std::string kUnderscores(60, '_');
// The head line carries a no-break space (byte A0) that bases have always had.
const std::string kHeadLine1 = std::string(" time   lower     upper     fixed ") + '\xA0' + "    usage     1 - in  use";
const std::string kHeadLine2 = " step   limit     limit     limit      in model  0 - not use";

constexpr std::size_t kNameLineRead = 150;

}  // namespace

void numberField(TextWriter& out, const std::string& digits, std::size_t width, bool afterNumber) {
    out.text(separatedField(digits, width, afterNumber));
}

bool lineRead(TextReader& r) {
    const bool failed = r.takeFailure();
    r.readLn();
    return !failed;
}

void ruleLine(TextWriter& out) { out.line(kUnderscores); }

void headLines(TextWriter& out) {
    ruleLine(out);
    out.line(kHeadLine1);
    out.line(kHeadLine2);
    ruleLine(out);
}

namespace {

// Line 1 (or 4): five integers of a node, then the profile's note on lakes.
void nodeLine(TextWriter& out, const NodePart& node, bool lake, const LimitProfile& profile) {
    const int fields[] = {node.nodeType, node.owner, node.nodeNumber, node.x, node.y};
    bool afterNumber = false;
    for (int v : fields) {
        numberField(out, std::to_string(v), 5, afterNumber);
        afterNumber = true;
    }
    if (lake) out.text(profile.base.lakeNodeNote);
    out.endLine();
}

void stepLine(TextWriter& out, int s, const StepLimit& limit) {
    out.text(" m").integer(s).text(s < 10 ? "   " : "  ");
    for (int k = 0; k < 3; ++k)
        numberField(out, formatReal(limit.value[static_cast<std::size_t>(k)], 0, 3), 10, k > 0);
    for (int k = 0; k < 3; ++k) numberField(out, std::to_string(limit.flag[static_cast<std::size_t>(k)]), 3, true);
    out.endLine();
}

void block(TextWriter& out, const LimitItem& item, bool lake, const LimitProfile& profile) {
    nodeLine(out, item.first, lake, profile);
    out.line("  " + item.first.nodeCode + (lake ? " <" : " <  "));
    out.line(item.first.externalName.substr(0, kMaxExternalName));
    nodeLine(out, item.second, lake, profile);
    out.line("  " + item.second.nodeCode + " <  ");
    out.line(item.second.externalName.substr(0, kMaxExternalName));
    out.line(lake ? profile.base.lakeTitle : profile.base.connectionTitle);
    headLines(out);
    for (int s = 1; s <= kSteps; ++s) stepLine(out, s, item.step(s));
    ruleLine(out);
}

class BlockReader {
public:
    BlockReader(TextReader& r, BaseReading& result) : r_(r), result_(result) {}

    // Ends the line and tells whether it read without error; the first
    // error is recorded with the line the reads stopped in.
    bool lineRead() {
        if (r_.failed()) {
            result_.status = BaseStatus::IncorrectFormat;
            result_.errorLine = r_.lineNumber();
        }
        r_.readLn();
        return !r_.takeFailure();
    }

    // A line the block needs but the file has ended before: the base is
    // short, not a block of zeros.
    bool present() {
        if (!r_.eof()) return true;
        result_.status = BaseStatus::IncorrectFormat;
        result_.errorLine = r_.lineNumber();
        return false;
    }

    bool node(NodePart& node, bool lake, bool allowGate) {
        if (!present()) return false;
        node.nodeType = r_.readInt();
        node.owner = r_.readInt();
        node.nodeNumber = r_.readInt();
        node.x = r_.readInt();
        node.y = r_.readInt();
        if (!lineRead()) return false;
        // The whole line: a code of 9 or 10 characters comes back whole.
        node.nodeCode = nodeCode(r_.readRestOfLine(), allowGate);
        r_.readLn();
        node.externalName = externalName(r_.readText(kNameLineRead), !lake);
        r_.readLn();
        return true;
    }

    // Everything up to the last step line; false at the first error.
    bool block(LimitItem& item, bool lake, bool allowGate) {
        if (!node(item.first, lake, allowGate) || !node(item.second, lake, allowGate)) return false;
        for (int skip = 0; skip < 5; ++skip) r_.readLn();  // title and head lines
        for (int s = 1; s <= kSteps; ++s) {
            if (!present()) return false;
            StepLimit& limit = item.step(s);
            r_.readText(5);  // the step label
            for (double& v : limit.value) v = r_.readReal();
            for (int& f : limit.flag) f = r_.readInt();
            if (!lineRead()) return false;
        }
        r_.readLn();  // footer
        return true;
    }

private:
    TextReader& r_;
    BaseReading& result_;
};

}  // namespace

std::string codeCharacters(std::string_view line, std::string_view letters, std::size_t most) {
    std::string code;
    for (char c : line) {
        if (code.size() == most) break;
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'A' && c <= 'Z' && letters.find(c) != std::string_view::npos;
        if (digit || letter) code += c;
    }
    return code;
}

std::string nodeCode(std::string_view line, bool allowGate) {
    return codeCharacters(line, allowGate ? "KIRUVCPTG" : "KIRUVCPT", kMaxNodeCode);
}

std::string externalName(std::string_view line, bool connection) {
    std::string name(line);
    if (connection) {
        std::size_t p = name.find("<>");
        // The pair's separator and the character after it (its blank) go with the internal name.
        if (p != std::string::npos) name.erase(0, std::min(name.size(), p + 3));
    }
    return name.substr(0, kMaxExternalName);
}

void addFileMessages(std::vector<std::string_view>& messages,
                     std::initializer_list<std::pair<BaseStatus, FileTexts>> files) {
    for (const auto& [status, texts] : files) {
        if (status == BaseStatus::NotFound) messages.push_back(texts.notFound);
        if (status == BaseStatus::IncorrectFormat) messages.push_back(texts.incorrect);
    }
}

std::string_view baseMessage(const LimitProfile& profile, BaseStatus status) {
    switch (status) {
    case BaseStatus::NotFound: return profile.messages.baseNotFound;
    case BaseStatus::IncorrectFormat: return profile.messages.baseIncorrectFormat;
    case BaseStatus::Read: break;
    }
    return {};
}

BaseReading readLimitBase(const LimitProfile& profile, const std::filesystem::path& file,
                          LimitCounts& counts, ItemTable& items) {
    BaseReading result;
    counts.items = counts.lakeItems = counts.blocks = counts.lakes = 0;
    std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) {
        result.status = BaseStatus::NotFound;
        return result;
    }
    TextReader r(std::move(*bytes));
    BlockReader reader(r, result);

    for (int& v : counts.c) v = r.readInt();
    if (!reader.lineRead()) return result;

    const int lakeBlocks = counts.C(nuva::Lake);
    for (std::size_t b = 0;; ++b) {
        const bool lake = static_cast<long long>(b) < lakeBlocks;
        // Connection blocks run to the end of the file; trailing blank lines
        // are no block.
        if (!lake && r.restOfFileBlank()) break;
        // A base that ends before the lake blocks its header announces is short.
        if (lake && !reader.present()) break;
        if (b >= items.size()) {
            result.status = BaseStatus::IncorrectFormat;
            result.errorLine = r.lineNumber();
            break;
        }
        ++counts.items;
        if (lake) ++counts.lakeItems;
        LimitItem& item = items[b];
        if (!reader.block(item, lake, profile.base.gateInConnections && !lake)) break;
        ++counts.blocks;
        if (lake) ++counts.lakes;
        item.midx = midpointOf(item.first.x, item.second.x);
        item.midy = midpointOf(item.first.y, item.second.y);
    }
    return result;
}

std::string limitBaseBytes(const LimitProfile& profile, const LimitCounts& counts, const ItemTable& items) {
    TextWriter out;
    const std::size_t n = std::min(items.size(), static_cast<std::size_t>(std::max(counts.items, 0)));
    const std::size_t lakes = std::min(n, static_cast<std::size_t>(std::max(counts.lakeItems, 0)));
    // The header's lake count is the number of lake blocks that follow, so
    // that the base reads back as it was written.
    std::array<int, 10> header = counts.c;
    header[static_cast<std::size_t>(nuva::Lake - 1)] = static_cast<int>(lakes);
    for (std::size_t k = 0; k < header.size(); ++k) numberField(out, std::to_string(header[k]), 5, k > 0);
    out.line(" last Number of connections");
    for (std::size_t i = 0; i < n; ++i) block(out, items[i], i < lakes, profile);
    return out.take();
}

std::optional<std::string> writeLimitBase(const LimitProfile& profile, const std::filesystem::path& file,
                                          const LimitCounts& counts, const ItemTable& items) {
    return writeFileAtomic(file, limitBaseBytes(profile, counts, items));
}

}  // namespace nuva::limits
