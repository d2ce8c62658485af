/*
 * Decides what the pointer is over on a network picture by testing each slot's midpoint and ends
 * against a box reaching kHoverBox in x and y. selectionAt runs that test over every slot and lets
 * later slots overwrite earlier fields, while dropTarget stops at the first end it finds. EndRef
 * names one end of a slot, and endOf turns it into the NodeEnd held in the table.
 */
#include "selection.h"

#include <cstdint>
#include <cstdlib>

namespace nuva::network {

namespace {

// In 64 bits: the ends come from files and may lie anywhere.
bool hovers(int x, int y, int px, int py) {
    // The test is strictly less than: with kHoverBox 5, a point 4 away hovers and one 5 away does
    // not.
    return std::abs(std::int64_t{x} - px) < kHoverBox && std::abs(std::int64_t{y} - py) < kHoverBox;
}

bool validSlot(const ConnectionTable& table, int slot) { return slot >= 1 && slot <= table.count(); }

}  // namespace

Hover hoverTest(const Connection& c, int x, int y) {
    // A midpoint hit hides the ends, so a short connection whose ends also lie in the box reports
    // Midpoint.
    if (hovers(x, y, c.midx, c.midy)) return Hover::Midpoint;
    if (hovers(x, y, c.start.x, c.start.y)) return Hover::Start;
    if (hovers(x, y, c.finish.x, c.finish.y)) return Hover::Finish;
    return Hover::None;
}

NodeEnd& endOf(ConnectionTable& table, EndRef end) { return end.start ? table[end.slot].start : table[end.slot].finish; }

const NodeEnd& endOf(const ConnectionTable& table, EndRef end) {
    return end.start ? table[end.slot].start : table[end.slot].finish;
}

Selection selectionAt(const ConnectionTable& table, int x, int y) {
    Selection s;
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Hover part = hoverTest(table[slot], x, y);
        if (part == Hover::None) continue;
        s.hits.push_back({slot, part});
        // This field is overwritten on every hit, so only the last hit counts: an end hit after a
        // midpoint resets it to kNoConnection.
        s.connection = part == Hover::Midpoint ? slot : kNoConnection;
        // A midpoint stores minus its slot, so start is positive only when the latest such hit was
        // a start end.
        if (part == Hover::Midpoint) s.start = -slot;
        if (part == Hover::Start) s.start = slot;
        if (part == Hover::Finish) s.finish = slot;
    }
    return s;
}

std::optional<EndRef> selectedEnd(const ConnectionTable& table, int start, int finish) {
    // A negative start from a midpoint fails validSlot, so it never selects an end.
    if (validSlot(table, finish)) return EndRef{finish, false};
    if (validSlot(table, start)) return EndRef{start, true};
    return std::nullopt;
}

std::optional<EndRef> dropTarget(const ConnectionTable& table, int x, int y) {
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        if (hovers(x, y, c.start.x, c.start.y)) return EndRef{slot, true};
        if (hovers(x, y, c.finish.x, c.finish.y)) return EndRef{slot, false};
    }
    return std::nullopt;
}

}  // namespace nuva::network
