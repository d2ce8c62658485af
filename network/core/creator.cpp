/*
 * Carries out the creator's edits on a ConnectionTable whose live connections are slots 1 to the
 * count. A stroke takes two calls: beginStroke claims a new last slot and stores its start end,
 * then finishStroke fills that same slot's finish end or hands the slot back through cancelStroke.
 * Node commands find ends by exact coordinates, so all ends at one point act as one node.
 * deleteNode, splitConnection and clearForNew change the count, and the first two also change
 * slots beyond it.
 */
#include "creator.h"

#include "network/core/network_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace nuva::network {

namespace {

// In 64 bits: the ends come from files and may lie anywhere.
bool within(int a, int b, int box) { return std::abs(std::int64_t{a} - b) < box; }

// An exact match, with no tolerance: a node is the set of ends with equal coordinates.
bool at(const NodeEnd& e, int x, int y) { return e.x == x && e.y == y; }

// The nearest point of the picture off its first row and column.
void onPicture(int& x, int& y) {
    // Example: a release at (-30, 2500) becomes (1, 1999). Row and column 0 are never used.
    x = std::clamp(x, 1, kPictureWidth - 1);
    y = std::clamp(y, 1, kPictureHeight - 1);
}

}  // namespace

std::optional<NodeEnd> snapEnd(const ConnectionTable& table, int x, int y, int skip) {
    std::optional<NodeEnd> found;
    // found is overwritten on every hit, so when several ends lie within the box, the one latest
    // in slot order wins, not the nearest.
    for (int slot = 1; slot <= table.count(); ++slot) {
        if (slot == skip) continue;
        const Connection& c = table[slot];
        for (const NodeEnd* e : {&c.start, &c.finish})
            if (within(x, e->x, kSnapBox) && within(y, e->y, kSnapBox)) found = *e;
    }
    return found;
}

StrokeStart beginStroke(ConnectionTable& table, int x, int y) {
    onPicture(x, y);
    StrokeStart stroke{NodeEnd{x, y, Simple, 1, "unknown"}, std::nullopt};
    // The snapped end brings its name, NodeType and owner, so the new connection joins that node.
    if (std::optional<NodeEnd> snapped = snapEnd(table, x, y)) stroke.start = *snapped;
    stroke.start.name = cutName(stroke.start.name);
    int count = table.count() + 1;
    // With the table full, the count stays at the limit and this stroke overwrites the last slot's
    // start end.
    if (count > table.limit()) {
        stroke.message = kLimitMessage;
        count = table.limit();
    }
    table.setCount(count);
    table[count].start = stroke.start;
    return stroke;
}

std::optional<NodeEnd> finishStroke(ConnectionTable& table, const NodeEnd& start, int x, int y) {
    onPicture(x, y);
    // Measured from the start end as placed, which after a snap may differ from the press point.
    const double dx = static_cast<double>(start.x) - x, dy = static_cast<double>(start.y) - y;
    if (std::sqrt(dx * dx + dy * dy) < kShortestStroke) {
        cancelStroke(table);
        return std::nullopt;
    }
    // beginStroke left the stroke in the last slot. Skipping that slot keeps the finish from
    // snapping back onto its own start.
    const int slot = table.count();
    NodeEnd finish{x, y, Simple, 1, "unknown"};
    if (std::optional<NodeEnd> snapped = snapEnd(table, x, y, slot)) finish = *snapped;
    // The save also leaves out a connection that starts left of the picture:
    // one drawn from an end there, which only a file from elsewhere holds.
    if (start.x < 0 || tooShortToSave(start.x, start.y, finish.x, finish.y)) {
        cancelStroke(table);
        return std::nullopt;
    }
    finish.name = cutName(finish.name);
    Connection& c = table[slot];
    c.finish = finish;
    c.updateMidpoint();
    return finish;
}

void cancelStroke(ConnectionTable& table) { table.setCount(table.count() - 1); }

KeptName keptName(std::string_view name) {
    KeptName kept;
    const bool blank = !name.empty() && name[0] == ' ';
    // The min covers an all-blank name: find_first_not_of gives npos, the whole text goes, and
    // only the single blank remains.
    if (blank) name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    kept.cut = name.size() > kNameKept;
    std::string text(name.substr(0, kNameKept));
    for (char& c : text)
        if (c == '<') {
            // Example: "  a<b<" becomes " a?b?", with replaced "<".
            if (kept.replaced.find(c) == std::string::npos) kept.replaced.push_back(c);
            c = '?';
        }
    kept.name = blank ? " " + text : std::move(text);
    return kept;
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
    // Compacts in place: each survivor is copied down to slot kept, so order is kept. Example:
    // with count 4 and only slot 2 touching (x, y), slots 1, 3, 4 become 1, 2, 3 and the count
    // becomes 3.
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        if (at(c.start, x, y) || at(c.finish, x, y)) continue;
        ++kept;
        if (kept != slot) table[kept] = c;
        table[kept].updateMidpoint();
    }
    // Clears every slot from the new count up to slotCount, not only the freed ones. The -100
    // midpoint lies off the picture.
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

std::optional<std::string_view> splitRefusal(const ConnectionTable& table, int m, int px, int py) {
    // The full-table test comes first, so a full table reports kLimitMessage even when the parts
    // would also be too short.
    if (table.count() >= table.limit()) return kLimitMessage;
    const Connection& c = table[m];
    if (tooShortToSave(c.start.x, c.start.y, px, py) || tooShortToSave(px, py, c.finish.x, c.finish.y))
        return kShortSplitMessage;
    return std::nullopt;
}

bool splitConnection(ConnectionTable& table, int m, int px, int py) {
    // The range test runs before splitRefusal, which indexes table[m] without checking it.
    if (m < 1 || m > table.count() || splitRefusal(table, m, px, py)) return false;
    const int n = table.count() + 1;
    Connection& added = table[n];
    Connection& split = table[m];
    added.start = NodeEnd{px, py, Simple, 1, "unknown"};
    added.finish = split.finish;
    // split.finish is overwritten only after added.finish has copied it.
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
    // All flagged start ends come first, in slot order, followed by all flagged finish ends.
    starts.insert(starts.end(), finishes.begin(), finishes.end());
    return starts;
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

}  // namespace nuva::network
