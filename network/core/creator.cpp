#include "creator.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"

#include <array>
#include <cstdlib>

namespace fs = std::filesystem;

namespace nuva::network {

namespace {

bool within(int a, int b, int box) { return std::abs(a - b) < box; }

bool at(const NodeEnd& e, int x, int y) { return e.x == x && e.y == y; }

}  // namespace

std::optional<NodeEnd> snapEnd(const ConnectionTable& table, int x, int y, int skip) {
    std::optional<NodeEnd> found;
    for (int slot = 1; slot <= table.count(); ++slot) {
        if (slot == skip) continue;
        const Connection& c = table[slot];
        for (const NodeEnd* e : {&c.start, &c.finish})
            if (within(x, e->x, kSnapBox) && within(y, e->y, kSnapBox)) found = *e;
    }
    return found;
}

Hover hoverTest(const Connection& c, int x, int y) {
    if (within(x, c.midx, kHoverBox) && within(y, c.midy, kHoverBox)) return Hover::Midpoint;
    if (within(x, c.start.x, kHoverBox) && within(y, c.start.y, kHoverBox)) return Hover::Start;
    if (within(x, c.finish.x, kHoverBox) && within(y, c.finish.y, kHoverBox)) return Hover::Finish;
    return Hover::None;
}

void updateNode(ConnectionTable& table, int x, int y, std::string_view name, int type, int owner) {
    for (int slot = 1; slot <= table.count(); ++slot)
        for (NodeEnd* e : {&table[slot].start, &table[slot].finish})
            if (at(*e, x, y)) {
                e->name = cutName(name);
                e->type = type;
                e->owner = owner;
            }
}

int deleteNode(ConnectionTable& table, int x, int y) {
    int kept = 0;
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        if (at(c.start, x, y) || at(c.finish, x, y)) continue;
        ++kept;
        if (kept != slot) table[kept] = c;
        table[kept].updateMidpoint();
    }
    for (int slot = kept + 1; slot <= table.slotCount(); ++slot) {
        Connection& c = table[slot];
        c.start = NodeEnd{0, 0, 0, 0, "    UNKNOWN"};
        c.finish = NodeEnd{0, 0, 0, 0, "    UNKNOWN"};
        c.midx = -100;
        c.midy = -100;
    }
    table.setCount(kept);
    return kept;
}

bool splitConnection(ConnectionTable& table, int m, int px, int py) {
    if (m < 1 || m > table.count() || table.count() >= table.limit()) return false;
    const int n = table.count() + 1;
    Connection& added = table[n];
    Connection& split = table[m];
    added.start = NodeEnd{px, py, Simple, 1, "unknown"};
    added.finish = split.finish;
    split.finish = NodeEnd{px, py, Simple, 1, "unknown"};
    table.setCount(n);
    split.updateMidpoint();
    added.updateMidpoint();
    return true;
}

std::vector<EndRef> mismatchedEnds(const ConnectionTable& table) {
    auto differs = [](const NodeEnd& a, const NodeEnd& b) {
        return a.x == b.x && a.y == b.y && (a.type != b.type || a.owner != b.owner);
    };
    std::vector<EndRef> starts, finishes;
    for (int i = 1; i <= table.count(); ++i) {
        const Connection& a = table[i];
        bool start = false, finish = false;
        for (int j = 1; j <= table.count(); ++j) {
            if (j == i) continue;
            const Connection& b = table[j];
            start = start || differs(a.start, b.start) || differs(a.start, b.finish);
            finish = finish || differs(a.finish, b.finish) || differs(a.finish, b.start);
        }
        if (start) starts.push_back({i, true});
        if (finish) finishes.push_back({i, false});
    }
    starts.insert(starts.end(), finishes.begin(), finishes.end());
    return starts;
}

std::optional<EndRef> dropTarget(const ConnectionTable& table, int x, int y) {
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        if (within(x, c.start.x, kHoverBox) && within(y, c.start.y, kHoverBox)) return EndRef{slot, true};
        if (within(x, c.finish.x, kHoverBox) && within(y, c.finish.y, kHoverBox)) return EndRef{slot, false};
    }
    return std::nullopt;
}

void retypeNode(ConnectionTable& table, int x, int y, int type) {
    for (int slot = 1; slot <= table.count(); ++slot) {
        Connection& c = table[slot];
        if (at(c.start, x, y)) c.start.type = type;
        if (at(c.finish, x, y)) c.finish.type = type;
    }
}

void clearForNew(ConnectionTable& table) {
    table.setCount(0);
    for (int slot = 1; slot <= table.slotCount(); ++slot) {
        Connection& c = table[slot];
        c.start.x = c.start.y = c.finish.x = c.finish.y = -100;
        c.midx = c.midy = -100;
    }
}

std::optional<std::string> missingNodeTypeMessage(const ConnectionTable& table) {
    static const std::array<std::pair<int, const char*>, 5> required{{
        {Simple, "at least one simple  need"},
        {Supply, "at least one supply  need"},
        {User, "at least one user    need"},
        {Mouth, "at least one mouth   need"},
        {Control, "at least one control need"},
    }};
    for (const auto& [type, message] : required) {
        bool found = false;
        for (int slot = 1; slot <= table.count() && !found; ++slot)
            found = table[slot].start.type == type || table[slot].finish.type == type;
        if (!found) return std::string(message);
    }
    return std::nullopt;
}

std::string backupCopyText(std::string_view source) {
    TextReader reader{std::string(source)};
    TextWriter w;
    do {
        std::string line = reader.readText(255);
        reader.readLn();
        w.line(line);
    } while (!reader.eof());
    return w.take();
}

std::string statusLine(int file, bool yes) {
    const char q = '"';
    auto quoted = [q](std::string_view s) { return q + std::string(s) + q; };
    switch (file) {
    case 1: return "Yes - " + quoted("klav.out") + " was saved in " + quoted("klav.bak");
    case 2:
        return yes ? "Yes - " + quoted("*.in") + " was saved in " + quoted("*.in")
                   : "No - " + quoted("*.in") + " was NOT saved in " + quoted("*.in");
    case 3:
        return yes ? "Yes - " + quoted("lakes.vol") + " was saved in " + quoted("lakes_v.bak")
                   : "No  - " + quoted("lakes.vol") + " was NOT saved in " + quoted("lakes_v.bak");
    default:
        return yes ? "Yes - " + quoted("limitall") + " was saved in " + quoted("limitall.bak")
                   : "No  - " + quoted("limitall") + " was NOT saved in " + quoted("limitall.bak");
    }
}

namespace {

// A status file holds its one line.
std::string statusFileText(int file, bool yes) { return TextWriter().line(statusLine(file, yes)).take(); }

}  // namespace

bool backupsAllowed(const fs::path& folder) {
    for (int k = 1; k <= 4; ++k) {
        std::optional<std::string> bytes = readFileBytes(findInFolder(folder, "new" + std::to_string(k) + ".inf"));
        if (bytes && bytes->compare(0, 3, "Yes") == 0) return false;
    }
    return true;
}

std::optional<std::string> backUpNetworkFile(const fs::path& folder, std::string_view replaced) {
    if (auto error = writeFileAtomic(findInFolder(folder, "klav.bak"), backupCopyText(replaced))) return error;
    return writeFileAtomic(findInFolder(folder, "new1.inf"), statusFileText(1, true));
}

std::optional<std::string> makeBackupSet(const fs::path& folder) {
    static const std::array<std::pair<const char*, const char*>, 9> set{{
        {"gates.in", "gates.bak"},
        {"lakes.in", "lakes.bak"},
        {"user.in", "user.bak"},
        {"supplies.in", "supplies.bak"},
        {"losses.in", "losses.bak"},
        {"lagtime.in", "lagtime.bak"},
        {"mouth.in", "mouth.bak"},
        {"lakes.vol", "lakes_v.bak"},
        {"limitall", "limitall.bak"},
    }};
    bool mouth = false, lakesVol = false, limitall = false;
    for (const auto& [source, copy] : set) {
        std::optional<std::string> bytes = readFileBytes(findInFolder(folder, source));
        if (!bytes) continue;
        if (auto error = writeFileAtomic(findInFolder(folder, copy), backupCopyText(*bytes))) return error;
        std::string_view s = source;
        mouth = mouth || s == "mouth.in";
        lakesVol = lakesVol || s == "lakes.vol";
        limitall = limitall || s == "limitall";
    }
    const bool copied[] = {mouth, lakesVol, limitall};
    for (int k = 2; k <= 4; ++k)
        if (auto error = writeFileAtomic(findInFolder(folder, "new" + std::to_string(k) + ".inf"),
                                         statusFileText(k, copied[k - 2])))
            return error;
    return std::nullopt;
}

}  // namespace nuva::network
