/*
 * Turns a list of equation rows into text, and edits such lists by label. Each row is skipped when
 * its `when` predicate rejects the context; otherwise its `lines` generator, or else its own text,
 * yields lines, and each line is padded with blanks to the row's length. The `when` predicates
 * read the context's lake, gate, loss, lag, additional and link settings. The `generated`
 * functions put the prefix at "{W}", repeat solve lines, or build lake-to-lake arc pairs from the
 * task state. The editing functions find rows by exact label, or blocks by a "block." label
 * prefix, and throw logic_error when nothing matches.
 */
#include "equation_rows.h"

#include "listing_file.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <stdexcept>

namespace nuva::taskbuild {

namespace when {
bool always(const EquationContext&) { return true; }
bool gates(const EquationContext& c) { return c.gates(); }
bool lakes(const EquationContext& c) { return c.lakes(); }
// "No lakes" is a lake count of 0: a negative count, which only a damaged
// listing gives, is neither lakes nor no lakes.
bool noLakes(const EquationContext& c) { return c.counts[Lake] == 0; }
bool losses(const EquationContext& c) { return c.losses(); }
bool lags(const EquationContext& c) { return c.lags(); }
bool additional(const EquationContext& c) { return c.additional; }
bool lakesAndGates(const EquationContext& c) { return c.lakes() && c.gates(); }
bool lakesWithoutGates(const EquationContext& c) { return c.lakes() && !c.gates(); }
bool neitherLakesNorGates(const EquationContext& c) { return noLakes(c) && !c.gates(); }
bool linkOn(const EquationContext& c) { return c.link; }
bool linkOff(const EquationContext& c) { return !c.link; }
}  // namespace when

namespace generated {

// Only the first "{W}" is replaced; a row without it comes back unchanged as its single line.
std::vector<std::string> withPrefix(const EquationRow& row, const EquationContext& c) {
    std::string text(row.text);
    std::size_t at = text.find("{W}");
    if (at != std::string::npos) text.replace(at, 3, c.prefix);
    return {text};
}

// The name between "{W}" and the next quote is passed through includeName when one is set, then
// gets the prefix. For example, "$include '{W}x'" with prefix "a" and no includeName gives
// "$include 'ax'". Text that lacks either marker falls back to withPrefix.
std::vector<std::string> include(const EquationRow& row, const EquationContext& c) {
    const std::string_view text = row.text;
    const std::size_t at = text.find("{W}");
    const std::size_t end = text.find('\'', at);
    if (at == std::string_view::npos || end == std::string_view::npos) return withPrefix(row, c);
    const std::string name(text.substr(at + 3, end - at - 3));
    std::string line(text.substr(0, at));
    line.append(c.prefix).append(c.includeName ? c.includeName(name) : name).append(text.substr(end));
    return {line};
}

std::vector<std::string> solveLines(const EquationRow& row, const EquationContext& c) {
    // A negative solve count gives no lines; a count of 3 repeats the row text three times.
    return std::vector<std::string>(static_cast<std::size_t>(std::max(c.solveCount, 0)), std::string(row.text));
}

// Without a task state this gives no lines. Only connections with lakes at both ends count, and
// every lake node at the start point is paired with every lake node at the end point.
std::vector<std::string> frwrdBackPairs(const EquationRow&, const EquationContext& c) {
    std::vector<std::string> lines;
    if (!c.state) return lines;
    // A negative length cuts every name to an empty string.
    const std::size_t length = static_cast<std::size_t>(std::max(c.pairNameLength, 0));
    const auto cut = [&](const std::string& name) { return std::string_view(name).substr(0, length); };
    const NodesByPoint points(c.state->nodes);
    for (const ConnectionRecord& arc : c.state->connections) {
        if (arc.type1 != Lake || arc.type2 != Lake) continue;
        for (const NodeRecord* start : points.at(arc.x1, arc.y1)) {
            if (start->type != Lake) continue;
            for (const NodeRecord* finish : points.at(arc.x2, arc.y2)) {
                if (finish->type != Lake) continue;
                // The forward arc, ".", then the back arc, whose whole name is
                // cut once more.
                std::string& line = lines.emplace_back();
                line.append(cut(start->name)).append("_").append(cut(finish->name)).append(".");
                const std::size_t back = line.size();
                line.append(cut(finish->name)).append("_").append(cut(start->name));
                // For example, with length 2 and names "ab1" and "cd2", the forward part is
                // "ab_cd." and the back part "cd_ab" is cut to "cd", giving "ab_cd.cd".
                line.resize(std::min(line.size(), back + length));
            }
        }
    }
    return lines;
}

}  // namespace generated

std::string emitEquationRows(const EquationRows& rows, const EquationContext& context) {
    TextWriter out;
    // The text, then blanks up to the length: no padded copy per line.
    static constexpr std::string_view blanks = "                                ";
    const auto put = [&](std::string_view text, int length) {
        out.text(text);
        const std::size_t width = static_cast<std::size_t>(std::max(length, 0));
        // Text at or beyond the length gets no blanks and is never shortened; a longer gap is
        // filled a chunk of the blanks constant at a time.
        for (std::size_t missing = width > text.size() ? width - text.size() : 0; missing > 0;) {
            const std::size_t part = std::min(missing, blanks.size());
            out.text(blanks.substr(0, part));
            missing -= part;
        }
        out.endLine();
    };
    for (const EquationRow& row : rows) {
        // A row with no predicate is always kept.
        if (row.when && !row.when(context)) continue;
        if (row.lines) {
            for (const std::string& line : row.lines(row, context)) put(line, row.length);
        } else {
            put(row.text, row.length);
        }
    }
    return out.take();
}

namespace {

// Returns the first row whose label matches exactly.
EquationRows::iterator find(EquationRows& rows, std::string_view label) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const EquationRow& r) { return r.label == label; });
    if (it == rows.end()) throw std::logic_error("no equation row " + std::string(label));
    return it;
}

bool inBlock(std::string_view label, std::string_view block) {
    // A label belongs to block "E1" only when it starts with "E1.", so "E12.x" is not part of
    // "E1".
    return label.size() > block.size() && label.substr(0, block.size()) == block && label[block.size()] == '.';
}

}  // namespace

void replaceRow(EquationRows& rows, std::string_view label, std::initializer_list<EquationRow> with) {
    // erase returns the position after the removed row, so the new rows take its place.
    auto it = rows.erase(find(rows, label));
    rows.insert(it, with);
}

void insertAfter(EquationRows& rows, std::string_view label, std::initializer_list<EquationRow> rowsToInsert) {
    rows.insert(find(rows, label) + 1, rowsToInsert);
}

void insertBefore(EquationRows& rows, std::string_view label, std::initializer_list<EquationRow> rowsToInsert) {
    rows.insert(find(rows, label), rowsToInsert);
}

void dropRows(EquationRows& rows, std::initializer_list<std::string_view> labels) {
    // Labels are removed in order, so a repeated or absent label throws after the earlier rows are
    // already gone.
    for (std::string_view label : labels) rows.erase(find(rows, label));
}

// Only the first contiguous run of the block's rows is replaced; any later rows of that block
// stay.
void replaceBlock(EquationRows& rows, std::string_view block, std::initializer_list<EquationRow> with) {
    auto first = std::find_if(rows.begin(), rows.end(), [&](const EquationRow& r) { return inBlock(r.label, block); });
    if (first == rows.end()) throw std::logic_error("no equation block " + std::string(block));
    auto last = std::find_if(first, rows.end(), [&](const EquationRow& r) { return !inBlock(r.label, block); });
    auto at = rows.erase(first, last);
    rows.insert(at, with);
}

}  // namespace nuva::taskbuild
