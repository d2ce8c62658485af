#pragma once
// The GAMS text of a task builder's model file, block by block, each over
// plain data. A node's name is its internal name as the listing gave it;
// a back connection between two lakes carries their names cut to a length.
// Every line ends in CR LF; the literals keep their trailing blanks.

#include "common/core/pascal_text.h"
#include "listing_file.h"
#include "task_data.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::taskbuild {

// The first `length` characters of a name (the whole name when shorter),
// a view into the name.
std::string_view shortName(std::string_view name, std::size_t length);

// Sets nt and n1: every node's name and "," after the head, 29 names on the
// first line and 30 on every further one, then "total /; ".
void writeNodeNames(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes);

// A set of the nodes of some types, one name a line, between the head line
// and the closing line. Returns how many nodes it holds.
int writeTypeSet(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes,
                 std::initializer_list<NodeType> types, std::string_view closing = " /; ");

int countTypes(const std::vector<NodeRecord>& nodes, std::initializer_list<NodeType> types);

// A lake parameter one lake a line (V_BEG): the head line, the opening
// line, per lake k its name, two blanks and value(k) in 10 characters with
// the given decimals, then " /; ".
void writeLakeLines(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes,
                    const std::function<double(int)>& value, int decimals);

// Set duga. The back mark carries from one connection to the next.
struct ArcCount {
    int arcs = 0;         // finish nodes found
    bool nodeAtEnd = false;  // any node found at a connection end
};
ArcCount writeArcs(TextWriter& out, const NodesByPoint& nodes,
                   const std::vector<ConnectionRecord>& connections, std::size_t backLength);

// The four gate blocks over the lake-to-lake connections: gates,
// gates_back, friction and manage. friction(g) and manage(g) give entry g.
void writeGateArcs(TextWriter& out, const NodesByPoint& nodes,
                   const std::vector<ConnectionRecord>& connections, std::size_t backLength,
                   const std::function<double(int)>& friction, const std::function<double(int)>& manage);

// Sets conec_du (arcs entering nodes) and conec_ud (arcs leaving them);
// with backLines the back connection between two listed lakes as well.
// Return whether a node was found at a connection end.
bool writeArcsEntering(TextWriter& out, const NodesByPoint& nodes,
                       const std::vector<ConnectionRecord>& connections, std::size_t backLength, bool backLines);
bool writeArcsLeaving(TextWriter& out, const NodesByPoint& nodes,
                      const std::vector<ConnectionRecord>& connections, std::size_t backLength, bool backLines);

// The power arcs (DUGA1, conec_udp...). udp1 adds the conec_udp1
// assignment; otherwise udp1Otherwise (when not empty) stands there.
void writePowerArcs(TextWriter& out, std::string_view udpDeclaration, bool udp1, std::string_view udp1Otherwise);

// "$INCLUDE '" + prefix + name + "';"
void writeInclude(TextWriter& out, std::string_view prefix, std::string_view name);

// Sets mt and m of the steps 1..n.
void writeStepSetMt(TextWriter& out, int n);
void writeStepSetM(TextWriter& out, int n);

// A one-line parameter list over the nodes of one type: "PARAMETERS ", the
// head, per node k its name, a blank, value(k) as 8.4 and "," while k is
// below commaCount; then " /; ". breakAfter(k) ends the line after entry k.
void writeNodeParameter(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes, NodeType type,
                        int commaCount, const std::function<double(int)>& value,
                        const std::function<bool(int)>& breakAfter = {});

// A step parameter, five entries a line: "m" + s, a blank, value(s) as 8.4.
void writeStepParameter(TextWriter& out, std::string_view head, int n, const std::function<double(int)>& value);

// The user return lists: a line end after users 9, 19, ..., 79.
bool userListBreak(int u);

// One GAMS table in column groups of five steps: the head line, then per
// group the step labels and a row per record (label letter + record number
// in 7 characters, the values as 10.3), then " ;". rows(group) gives the
// records for a group (asked once per group); it returns false when the
// table failed part-way, after the rows it had. The rows stay the caller's:
// they must last until the group is written.
struct TableGroupRows {
    std::span<const std::array<double, kMaxSteps + 1>> rows;
    bool failed = false;
};
bool writeColumnTable(TextWriter& out, std::string_view head, int n, char label,
                      const std::function<TableGroupRows()>& readRows,
                      const std::function<double(double)>& shown,
                      const std::function<void()>& afterGroup);

// The mouth value as the model file holds it: shifted away from zero by 10.
double shiftedMouthValue(double v);

}  // namespace nuva::taskbuild
