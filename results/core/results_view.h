#pragma once
// What the two results viewers show of one item under the pointer, however
// their tables hold it: the info panel's two nodes, and per time step the
// lower limit, the result and the upper limit as the grid rounds them.

#include "common/core/midpoints.h"
#include "limits/core/limit_editor.h"

#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva {
class TextReader;
}

namespace nuva::results {

// The 36 steps every table holds, whatever the task's step count.
constexpr int kSteps = limits::kSteps;

// How a file of an Open went, as the limits readers report it.
using FileState = limits::BaseStatus;
using limits::FileTexts;

// A value the files do not give (a result or a step past the end of its
// file): the grid shows no number for it and the chart no point.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// STEPS.IN as the water editor reads it: the count, the unit code and the
// step lengths turned into step factors (the energy viewer uses only the
// count). A file that ends before its count of step lines has the wrong
// format, and the steps past its end get no factor (kNoValue).
FileState readViewerSteps(const std::filesystem::path& file, limits::StepTable& steps);

// The next row of a result file (DEMO.NEW, POWVIZ.NEW), taken by position:
// its first number, when the file gives the row, the row reads and the
// labels after the number are `labels` in order. A file solved for another
// step or owner count has other rows there, whose values belong elsewhere.
// GAMS may give a label in another letter case; a row of its number alone
// names nothing to compare. nullopt otherwise.
std::optional<double> readResultRow(TextReader& r, const std::vector<std::string>& labels);

// One node of the info panel.
struct PanelNode {
    std::string externalName;
    int owner = 1;
    std::string_view kindWord;  // empty for a type without one
    std::string code;           // the NodeCode
};

struct Panel {
    PanelNode first, second;
    int number = 0;  // the box "N" of both nodes
};

// One grid row: lower limit, result, upper limit, each rounded halves to
// even; nullopt for a value the files do not give.
struct GridRow {
    std::optional<long long> lower = 0, result = 0, upper = 0;
};
GridRow gridRow(double lower, double result, double upper);
// The rows of an item's steps 1 to n (at most 36): lower limit, the result
// held in the fixed-value slot, upper limit.
std::vector<GridRow> gridRows(const limits::StepLimits& steps, int n);

// The label of step t in the grid's first column: eight blanks and t.
std::string stepCellText(int t);

// One marker pair at a midpoint: the outer square shows whether the item is
// in use, the inner one whether it is the item hovered.
struct Marker {
    int x = 0, y = 0;
    bool inUse = false;
    bool hovered = false;
};

// What an Open leaves for the window.
struct OpenOutcome {
    std::vector<std::string_view> messages;  // one per failed file in the viewer's order, then the refusal
    bool enough = false;                     // items to show; otherwise the last message refuses
    bool stepsWhole = false;                 // every step line was read: the grid gets steps + 1 rows
};

// The items of one viewer behind the window: its Open, the hover search
// order, and what the panel, the grid and the markers show.

class ResultsSource {
public:
    virtual ~ResultsSource() = default;

    // Reads the task's files from the working folder of the prefix into
    // empty tables.
    virtual OpenOutcome open(std::string_view prefix) = 0;
    virtual int steps() const = 0;     // n
    virtual int unitCode() const = 0;  // the StepUnitCode
    // False while nothing can be hovered: the hover stops after the caption.
    virtual bool searchable() const = 0;
    // The midpoints in the order the hover searches them; an item is its index.
    virtual const std::vector<Midpoint>& hoverMidpoints() const = 0;
    virtual Panel panel(int item) const = 0;
    // Rows for steps 1 to n (n at most 36).
    virtual std::vector<GridRow> rows(int item) const = 0;
    // Every marker redrawn while the item (an index, or -1) is hovered.
    virtual std::vector<Marker> markers(int hovered) const = 0;
};

}  // namespace nuva::results
