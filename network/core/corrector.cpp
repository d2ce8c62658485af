/*
 * Works on a ConnectionTable for the corrector. markAt records which end of each counted slot lies
 * at a pressed point. landingAllowed tests a drop point. moveDraggedEnds moves the marked ends,
 * recomputes midpoints and clears the marks, so a drag needs markAt before the move. flowArrow
 * places dots back from a connection's finish, and pointerInfo and correctorSelection turn a hover
 * selection into texts and slot numbers.
 */
#include "corrector.h"

#include "common/core/pascal_text.h"

#include <cmath>
#include <utility>

namespace nuva::network {

namespace {

int roundInt(double v) { return static_cast<int>(roundHalfEven(v)); }

// A dot's coordinate: `offset` back from the finish end towards the start end.
int stepBack(int from, int to, int offset) {
    if (from < to) return to - offset;
    if (from > to) return to + offset;
    return to;
}

}  // namespace

void DraggedEnds::markAt(const ConnectionTable& table, int x, int y) {
    // Sized count + 1 so slot numbers index it directly; index 0 stays None.
    marks_.assign(static_cast<std::size_t>(table.count()) + 1, None);
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        Mark& m = marks_[static_cast<std::size_t>(slot)];
        if (c.start.x == x && c.start.y == y) m = Start;
        // When both ends of one connection lie at the point, Finish wins because it is checked
        // second.
        if (c.finish.x == x && c.finish.y == y) m = Finish;
    }
}

DraggedEnds::Mark DraggedEnds::mark(int slot) const {
    // Slots added after markAt, or any slot when markAt was never called, read as None.
    if (slot < 1 || slot >= static_cast<int>(marks_.size())) return None;
    return marks_[static_cast<std::size_t>(slot)];
}

bool DraggedEnds::any() const {
    for (Mark m : marks_)
        if (m != None) return true;
    return false;
}

bool landingAllowed(const ConnectionTable& table, int x, int y, int pictureWidth, int pictureHeight) {
    // A node dropped off the picture could not be seen or reached again, and
    // a negative start x would make the next save leave its connections out.
    // The first row and column are refused too: a press there picks nothing.
    if (x < 1 || y < 1 || x >= pictureWidth || y >= pictureHeight) return false;
    // Every end of every counted slot is checked, so a drop within kDragClearance of any existing
    // end is refused.
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        for (const NodeEnd* e : {&c.start, &c.finish}) {
            const double dx = static_cast<double>(e->x) - x, dy = static_cast<double>(e->y) - y;
            if (std::sqrt(dx * dx + dy * dy + 0.0001) < kDragClearance) return false;
        }
    }
    return true;
}

void moveDraggedEnds(ConnectionTable& table, DraggedEnds& dragged, int x, int y) {
    for (int slot = 1; slot <= table.count(); ++slot) {
        Connection& c = table[slot];
        switch (dragged.mark(slot)) {
        case DraggedEnds::Start: c.start.x = x, c.start.y = y; break;
        case DraggedEnds::Finish: c.finish.x = x, c.finish.y = y; break;
        case DraggedEnds::None: break;
        }
        // Midpoints of every counted slot are recomputed, marked or not.
        c.updateMidpoint();
    }
    // Clearing the marks makes a second call without a new markAt move nothing.
    dragged.clear();
}

void reverseConnection(ConnectionTable& table, int slot) {
    // Slots beyond the count are ignored rather than throwing.
    if (slot < 1 || slot > table.count()) return;
    Connection& c = table[slot];
    std::swap(c.start, c.finish);
}

std::optional<FlowArrow> flowArrow(const Connection& c) {
    const int x1 = c.start.x, y1 = c.start.y, x2 = c.finish.x, y2 = c.finish.y;
    double ux = 0, uy = 0;  // magnitudes of the unit direction
    // A horizontal line gives ux 1, uy 0; a vertical one gives a = 0, so ux 0, uy 1; a connection
    // with both ends at one point gets no arrow.
    if (y1 == y2 && x1 != x2) {
        ux = 1;
    } else if (y1 != y2) {
        const double a = (static_cast<double>(x2) - x1) / (static_cast<double>(y2) - y1);
        // Only magnitudes are kept; stepBack takes the sign from the order of the ends. Start
        // (0,0) and finish (30,40): a = 0.75, ux = 0.6, uy = 0.8.
        ux = std::sqrt(a * a / (a * a + 1));
        uy = std::sqrt(1 / (a * a + 1));
    } else {
        return std::nullopt;
    }
    FlowArrow dots;
    for (int j = 1; j <= kArrowDots; ++j) {
        // Each offset rounds its two parts separately. For ux 0.6, uy 0.8 and j = 1: ox = 1 + 3 =
        // 4 and oy = 1 + 4 = 5, giving the dot (26, 35) for a finish at (30, 40); the third field
        // is round(0.5) + 1 = 1, with halves going to even.
        const int ox = roundInt(ux * j) + roundInt(ux * 5);
        const int oy = roundInt(uy * j) + roundInt(uy * 5);
        dots[static_cast<std::size_t>(j - 1)] = {stepBack(x1, x2, ox), stepBack(y1, y2, oy), roundInt(j * 0.5) + 1};
    }
    return dots;
}

std::string_view typeWord(int type) {
    static constexpr std::string_view words[] = {"simple  ", "supply  ", "lakes   ", "intake  ",
                                                 "mouth   ", "control ", "losses  ", "time_lag"};
    // Type 0, which reset gives every slot, and anything above 8 read "unknown".
    if (type < 1 || type > 8) return "unknown";
    return words[type - 1];
}

PointerInfo pointerInfo(const ConnectionTable& table, int startSlot, int finishSlot, bool connectionSelected) {
    // With no end selected, name, owner and type keep these defaults and only the kind and the
    // count are filled.
    PointerInfo info{connectionSelected ? "connection" : "empty", std::to_string(table.count()), "    ?", "    ?"};
    if (std::optional<EndRef> shown = selectedEnd(table, startSlot, finishSlot)) {
        const NodeEnd& end = endOf(table, *shown);
        info.name = end.name;
        info.owner = "    " + std::to_string(end.owner);
        info.type = "    " + std::string(typeWord(end.type));
        info.number = "  " + std::to_string(end.type);
    }
    return info;
}

CorrectorSelection correctorSelection(const Selection& selection) {
    CorrectorSelection s;
    for (const HoverHit& hit : selection.hits) {
        // A later hit of the same part overwrites an earlier one, so the last hit of each part
        // wins.
        if (hit.part == Hover::Midpoint) s.connection = hit.slot;
        if (hit.part == Hover::Start) s.start = hit.slot;
        if (hit.part == Hover::Finish) s.finish = hit.slot;
    }
    return s;
}

}  // namespace nuva::network
