#pragma once
// The GAMS text of the equation files kept as data: one row per line of the
// file, each with its label (E11.31), its text, the length it is padded to
// and the condition under which it is written. One emitter writes them all;
// a builder whose equation file differs in places starts from another
// builder's rows and replaces, inserts or drops rows by label.

#include "task_data.h"

#include "common/core/node_type.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::taskbuild {

// What the conditions and the generated rows of one run look at.
struct EquationContext {
    NodeCounts counts;             // C1..C9 of the listing's line 1
    bool additional = false;       // "additional equation" ticked
    bool link = false;             // water-energy link ticked
    int ownerCount = 0;
    int solveCount = 1;
    std::string prefix;                // working-folder prefix W
    // The name an include line gives for a file of the working folder
    // (includeName); the name itself when unset.
    std::function<std::string(std::string_view)> includeName;
    int pairNameLength = 20;           // names in the frwrd_back pairs are cut to it
    const TaskState* state = nullptr;  // records of the last INPUT (frwrd_back)

    bool gates() const { return counts[Gates] > 0; }
    bool lakes() const { return counts[Lake] > 0; }
    bool losses() const { return counts[Losses] > 0; }
    bool lags() const { return counts[TimeLag] > 0; }
};

struct EquationRow;
using Condition = bool (*)(const EquationContext&);
// The lines a generated row stands for (each then padded to the row's length).
using RowLines = std::vector<std::string> (*)(const EquationRow&, const EquationContext&);

struct EquationRow {
    std::string_view label;
    std::string_view text;  // for generated rows the pattern they use
    int length = 0;         // characters written: the text padded with blanks
    Condition when = nullptr;
    RowLines lines = nullptr;  // null: the text itself, once
};

using EquationRows = std::vector<EquationRow>;

namespace when {
bool always(const EquationContext&);
bool gates(const EquationContext&);
bool lakes(const EquationContext&);
bool noLakes(const EquationContext&);
bool losses(const EquationContext&);
bool lags(const EquationContext&);
bool additional(const EquationContext&);
bool lakesAndGates(const EquationContext&);
bool lakesWithoutGates(const EquationContext&);
bool neitherLakesNorGates(const EquationContext&);
bool linkOn(const EquationContext&);
bool linkOff(const EquationContext&);
}  // namespace when

namespace generated {
// The row's text with "{W}" replaced by the working-folder prefix.
std::vector<std::string> withPrefix(const EquationRow&, const EquationContext&);
// An include line: the row's text with "{W}" and the file's name after it
// (up to the closing quote) replaced by the prefix and the name the include
// gives for that file.
std::vector<std::string> include(const EquationRow&, const EquationContext&);
// The row's text SolveCount times (none when it is 0 or less).
std::vector<std::string> solveLines(const EquationRow&, const EquationContext&);
// One pair line of the set frwrd_back per lake-to-lake connection.
std::vector<std::string> frwrdBackPairs(const EquationRow&, const EquationContext&);
}  // namespace generated

// The file's bytes: every row whose condition holds, in order, CR LF lines.
std::string emitEquationRows(const EquationRows& rows, const EquationContext& context);

// Edits by label; an unknown label is a programming error (std::logic_error).
void replaceRow(EquationRows& rows, std::string_view label, std::initializer_list<EquationRow> with);
void insertAfter(EquationRows& rows, std::string_view label, std::initializer_list<EquationRow> rowsToInsert);
void insertBefore(EquationRows& rows, std::string_view label, std::initializer_list<EquationRow> rowsToInsert);
void dropRows(EquationRows& rows, std::initializer_list<std::string_view> labels);
// Replaces every row of a block ("E1" holds E1.1, E1.2 ...) by the given rows.
void replaceBlock(EquationRows& rows, std::string_view block, std::initializer_list<EquationRow> with);

}  // namespace nuva::taskbuild
