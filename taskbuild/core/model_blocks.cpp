/*
 * Writes GAMS blocks of the model files through a TextWriter from listing records, connections and
 * step tables: node-name sets, typed sets, lake and node parameters, the arc set duga and its
 * subsets, the connection-to-node sets, the power-arc statements, the step sets and the column
 * tables. A forward arc is named finish_start from the node names. A lake-to-lake connection also
 * gets a back arc, start_finish, built from names cut to backLength. The arc writers find each
 * connection's end nodes through NodesByPoint, so every node at a point takes part. Indexes passed
 * to value callbacks count from 1.
 */
#include "model_blocks.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace nuva::taskbuild {

namespace {

bool hasType(const NodeRecord& node, std::initializer_list<NodeType> types) {
    // True when the node's type is any of the given types; an empty list matches nothing.
    return std::any_of(types.begin(), types.end(), [&](NodeType type) { return node.type == type; });
}

template <class F>
void forNodesAt(const NodesByPoint& nodes, int x, int y, F f) {
    // Visits the nodes at the point in listing order; no node at the point means no call.
    for (const NodeRecord* node : nodes.at(x, y)) f(*node);
}

bool isLakeToLake(const ConnectionRecord& c) { return c.type1 == Lake && c.type2 == Lake; }

// A letter and a number, blanks up to width: the step and row labels of the
// column tables. Put together in place, as a table writes one per record
// and group.
void writeLabel(TextWriter& out, char letter, int number, std::size_t width) {
    // The 16-character cell holds the letter and any int's digits. Output is max(used, width)
    // characters, so short labels get blank padding and long ones are never cut: 'm', 12, width 10
    // gives "m12" plus 7 blanks.
    std::array<char, 16> cell;
    cell.fill(' ');
    cell[0] = letter;
    const char* end = std::to_chars(cell.data() + 1, cell.data() + cell.size(), number).ptr;
    out.text(std::string_view(cell.data(), std::max(static_cast<std::size_t>(end - cell.data()), width)));
}

}  // namespace

// A name shorter than length comes back whole.
std::string_view shortName(std::string_view name, std::size_t length) { return name.substr(0, length); }


int countTypes(const std::vector<NodeRecord>& nodes, std::initializer_list<NodeType> types) {
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(),
                                          [&](const NodeRecord& n) { return hasType(n, types); }));
}

void writeNodeNames(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes) {
    // counter starts at 1 and grows before each name, so the head line holds 29 names, and each
    // later line holds 30. Every name ends with a comma, and "total" closes the last line as the
    // final member.
    out.text(head);
    int counter = 1;
    for (const NodeRecord& node : nodes) {
        if (++counter > 30) {
            out.endLine();
            counter = 1;
        }
        out.text(node.name).text(",");
    }
    out.line("total /; ");
}

int writeTypeSet(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes,
                 std::initializer_list<NodeType> types, std::string_view closing) {
    // Writes one matching name per line between head and closing, and returns how many it wrote.
    out.line(head);
    int count = 0;
    for (const NodeRecord& node : nodes)
        if (hasType(node, types)) {
            out.line(node.name);
            ++count;
        }
    out.line(closing);
    return count;
}

void writeLakeLines(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes,
                    const std::function<double(int)>& value, int decimals) {
    out.line(head);
    out.line("                   /  ");
    int k = 0;
    for (const NodeRecord& node : nodes)
        if (node.type == Lake) out.text(node.name).text("  ").real(value(++k), 10, decimals).endLine();
    out.line(" /; ");
}

ArcCount writeArcs(TextWriter& out, const NodesByPoint& nodes,
                   const std::vector<ConnectionRecord>& connections, std::size_t backLength) {
    // count.arcs counts the finish nodes written. nodeAtEnd turns true once any node is found at
    // either end of any connection.
    out.line("SETS duga          /  ");
    ArcCount count;
    enum class Mark { None, FinishSeen, BothSeen } mark = Mark::None;
    std::string_view backStart, backFinish;  // views into the listing's names
    for (const ConnectionRecord& c : connections) {
        forNodesAt(nodes, c.x2, c.y2, [&](const NodeRecord& n) {
            out.text(n.name).text("_");
            mark = Mark::None;
            // The mark goes to FinishSeen by the connection's type1 while a finish node is
            // written; each finish node first resets it to None.
            if (c.type1 == Lake) {
                backFinish = shortName(n.name, backLength);
                mark = Mark::FinishSeen;
            }
            ++count.arcs;
            count.nodeAtEnd = true;
        });
        forNodesAt(nodes, c.x1, c.y1, [&](const NodeRecord& n) {
            // BothSeen also needs type2 to be Lake. backStart is taken only at that change, so
            // later start names repeat the first back arc.
            if (c.type2 == Lake && mark == Mark::FinishSeen) {
                backStart = shortName(n.name, backLength);
                mark = Mark::BothSeen;
            }
            out.line(n.name);
            // The mark is not reset here: it stays until the next finish node.
            if (mark == Mark::BothSeen) out.text(backStart).text("_").line(backFinish);
            count.nodeAtEnd = true;
        });
    }
    out.line("outside /; ");
    return count;
}

void writeGateArcs(TextWriter& out, const NodesByPoint& nodes,
                   const std::vector<ConnectionRecord>& connections, std::size_t backLength,
                   const std::function<double(int)>& friction, const std::function<double(int)>& manage) {
    // Each block opens with the same blank-padded "/" line and closes with " /; ".
    constexpr std::string_view open = "                   /  ";
    auto lakesAt = [&](int x, int y, auto f) {
        forNodesAt(nodes, x, y, [&](const NodeRecord& n) {
            if (n.type == Lake) f(n);
        });
    };
    // Shared by the lambdas: each connection's finish lake sets it before that connection's start
    // lakes read it.
    std::string_view finishPart;
    // Forward and back arc of one connection, as gates and manage hold them.
    auto bothArcs = [&](const ConnectionRecord& c, auto afterStart) {
        lakesAt(c.x2, c.y2, [&](const NodeRecord& n) {
            out.text(n.name).text("_");
            finishPart = shortName(n.name, backLength);
        });
        lakesAt(c.x1, c.y1, [&](const NodeRecord& n) {
            out.line(n.name);
            out.text(shortName(n.name, backLength)).text("_").line(finishPart);
            afterStart();
        });
    };

    out.text("SET  gates(duga)").line(open);
    for (const ConnectionRecord& c : connections)
        if (isLakeToLake(c)) bothArcs(c, [] {});
    out.line(" /; ");

    // gates_back lists only the finish_start arc of each lake-to-lake connection, with no back
    // arc.
    out.text("SET  gates_back(duga)").line(open);
    for (const ConnectionRecord& c : connections)
        if (isLakeToLake(c)) {
            lakesAt(c.x2, c.y2, [&](const NodeRecord& n) { out.text(n.name).text("_"); });
            lakesAt(c.x1, c.y1, [&](const NodeRecord& n) { out.line(n.name); });
        }
    out.line(" /; ");

    out.text("PARAMETERS  friction(duga)").line(open);
    // g counts start lakes across lake-to-lake connections, so both arcs of a connection share
    // friction(g): the first pair gets friction(1) on its forward and back lines.
    int g = 1;
    for (const ConnectionRecord& c : connections)
        if (isLakeToLake(c)) {
            lakesAt(c.x2, c.y2, [&](const NodeRecord& n) {
                out.text(n.name).text("_");
                finishPart = shortName(n.name, backLength);
            });
            lakesAt(c.x1, c.y1, [&](const NodeRecord& n) {
                double value = friction(g);
                out.text(n.name).real(value, 10, 2).endLine();
                out.text(shortName(n.name, backLength)).text("_").text(finishPart).real(value, 10, 2).endLine();
                ++g;
            });
        }
    out.line(" /; ");

    out.text("SET  manage(duga)").line(open);
    g = 1;
    for (const ConnectionRecord& c : connections) {
        if (!isLakeToLake(c)) continue;
        // g advances for a skipped connection as well as for each start lake written, so manage(g)
        // stays numbered like friction: with manage(1)=0 and manage(2)=1, only the second
        // connection's arcs are written.
        if (manage(g) < 0.5) {
            ++g;
            continue;
        }
        bothArcs(c, [&] { ++g; });
    }
    out.line(" /; ");
}

bool writeArcsEntering(TextWriter& out, const NodesByPoint& nodes,
                       const std::vector<ConnectionRecord>& connections, std::size_t backLength, bool backLines) {
    out.line("Set  conec_du(duga,N1)/");
    bool found = false;
    for (const ConnectionRecord& c : connections) {
        std::string_view startPart, finishPart;
        int pairs = 0;
        // Three passes build each line "finish_start.finish": the finish name, the start name,
        // then the finish name that closes the line.
        forNodesAt(nodes, c.x2, c.y2, [&](const NodeRecord& n) {
            out.text(n.name).text("_");
            // pairs counts lake nodes at the two ends; 2 (a lake at each end) adds the back arc
            // "start_finish.start", which enters the start lake.
            if (n.type == Lake) finishPart = shortName(n.name, backLength), ++pairs;
            found = true;
        });
        forNodesAt(nodes, c.x1, c.y1, [&](const NodeRecord& n) {
            out.text(n.name).text(".");
            if (n.type == Lake) startPart = shortName(n.name, backLength), ++pairs;
            found = true;
        });
        forNodesAt(nodes, c.x2, c.y2, [&](const NodeRecord& n) {
            out.line(n.name);
            if (backLines && pairs == 2) {
                out.text(startPart).text("_").text(finishPart).text(".").line(startPart);
                // The reset leaves one back line per connection even when several finish nodes
                // close lines.
                pairs = 0;
            }
        });
    }
    out.line("/;");
    // True once any connection has a node at either end.
    return found;
}

bool writeArcsLeaving(TextWriter& out, const NodesByPoint& nodes,
                      const std::vector<ConnectionRecord>& connections, std::size_t backLength, bool backLines) {
    out.line("Set  conec_ud(N1,duga)/");
    bool found = false;
    for (const ConnectionRecord& c : connections) {
        std::string_view startPart, finishPart;
        int pairs = 0;
        // Lines here read "start.finish_start"; the back line "finish.start_finish" has the back
        // arc leave the finish lake.
        forNodesAt(nodes, c.x1, c.y1, [&](const NodeRecord& n) {
            out.text(n.name).text(".");
            if (n.type == Lake) startPart = shortName(n.name, backLength), ++pairs;
            found = true;
        });
        forNodesAt(nodes, c.x2, c.y2, [&](const NodeRecord& n) {
            out.text(n.name).text("_");
            if (n.type == Lake) finishPart = shortName(n.name, backLength), ++pairs;
            found = true;
        });
        forNodesAt(nodes, c.x1, c.y1, [&](const NodeRecord& n) {
            out.line(n.name);
            if (backLines && pairs == 2) {
                out.text(finishPart).text(".").text(startPart).text("_").line(finishPart);
                pairs = 0;
            }
        });
    }
    out.line("/;");
    return found;
}

// Only the declaration and the conec_udp1 assignment change between callers: udp1 writes the fixed
// assignment, otherwise a non-empty udp1Otherwise is written, else nothing.
void writePowerArcs(TextWriter& out, std::string_view udpDeclaration, bool udp1, std::string_view udp1Otherwise) {
    out.line(padRight("set DUGA1(DUGA);", 57));
    out.line("LOOP(N1,DUGA1(duga)$(conec_DU(duga,N1) and C(n1))=yes;); ");
    out.line(padRight("Set  conec_udp1(N1,duga) /total.outside/ ;", 71));
    out.line(padRight("Set  conec_UDP2(duga,N1) /outside.TOTAL/ ;", 71));
    out.line(padRight("Set  conec_UDP3(DUGA)  ;", 71));
    out.line(udpDeclaration);
    if (udp1)
        out.line(padRight("conec_udp1(N1,duga)=yes$(conec_ud(N1,duga) and v(n1));", 71));
    else if (!udp1Otherwise.empty())
        out.line(udp1Otherwise);
    out.line(padRight("conec_udp2(duga,N1)=yes$(conec_du(duga,N1) and c(n1));", 71));
    out.line("conec_udp(N1,duga)=yes$(conec_UDP2(duga,N1) OR conec_udp1(N1,duga)) ;  ");
    out.line(padRight("PARAMETER FFF(N1,DUGA),FUF(DUGA);", 71));
    out.line(padRight("FFF(N1,DUGA)=0;", 71));
    // FFF is 1 for each node-arc pair in conec_udp, and FUF sums it over the nodes, so conec_UDP3
    // holds the arcs with more than one such pair.
    out.line(padRight("FFF(N1,DUGA)=1$conec_udp(N1,duga);", 71));
    out.line(padRight("FUF(DUGA)=SUM(N1,FFF(N1,DUGA));", 71));
    out.line(padRight("LOOP(DUGA, IF (FUF(DUGA)>1, conec_UDP3(DUGA)=YES););", 71));
}

void writeInclude(TextWriter& out, std::string_view prefix, std::string_view name) {
    // Writes "$INCLUDE 'dir/x.gms';" for prefix "dir/" and name "x.gms".
    out.text("$INCLUDE").text(" ").text("'").text(prefix).text(name).text("'").line(";");
}

void writeStepSetMt(TextWriter& out, int n) {
    out.text("SETS mt        /");
    // For n = 2 this gives "SETS mt        /M1,M2,total /; "; n of 0 or less leaves only total.
    for (int s = 1; s <= n; ++s) out.text("M").integer(s).text(",");
    out.line("total /; ");
}

void writeStepSetM(TextWriter& out, int n) {
    out.text("SETS m(mt)    /");
    // Unlike mt, the list has no "total" and no comma after the last step: n = 2 gives "M1,M2 /;
    // ".
    for (int s = 1; s <= n; ++s) {
        out.text("M").integer(s);
        if (s < n) out.text(",");
    }
    out.line(" /; ");
}

void writeNodeParameter(TextWriter& out, std::string_view head, const std::vector<NodeRecord>& nodes, NodeType type,
                        int commaCount, const std::function<double(int)>& value,
                        const std::function<bool(int)>& breakAfter) {
    out.text("PARAMETERS ").text(head);
    int k = 0;
    for (const NodeRecord& node : nodes) {
        if (node.type != type) continue;
        // k is the node's 1-based place among nodes of this type only.
        ++k;
        out.text(node.name).text(" ").real(value(k), 8, 4);
        // A comma follows nodes 1..commaCount-1, so commaCount equal to the number of such nodes
        // leaves the last one bare.
        if (k < commaCount) out.text(",");
        // An empty breakAfter keeps the whole list on one line.
        if (breakAfter && breakAfter(k)) out.endLine();
    }
    out.line(" /; ");
}

void writeStepParameter(TextWriter& out, std::string_view head, int n, const std::function<double(int)>& value) {
    out.text("PARAMETERS ").text(head);
    int counter = 0;
    for (int s = 1; s <= n; ++s) {
        // Five values per line: the break comes before steps 6, 11, and so on.
        if (++counter > 5) {
            out.endLine();
            counter = 1;
        }
        out.text("m").integer(s).text(" ").real(value(s), 8, 4);
        if (s < n) out.text(",");
    }
    out.line(" /; ");
}

// Breaks after users 9, 19, ..., 79 only; 89 and 8 give false.
bool userListBreak(int u) { return u >= 9 && u <= 79 && u % 10 == 9; }

bool writeColumnTable(TextWriter& out, std::string_view head, int n, char label,
                      const std::function<TableGroupRows()>& readRows,
                      const std::function<double(double)>& shown,
                      const std::function<void()>& afterGroup) {
    out.line(head);
    out.text("              ");
    // Steps go in groups of five columns: n = 12 gives groups 1-5, 6-10 and 11-12, and readRows is
    // called once for each. Later groups start with GAMS's "+" continuation line.
    for (int first = 1; first <= n; first += 5) {
        const int last = std::min(first + 4, n);
        if (first > 1) out.endLine().text("      +       ");
        for (int s = first; s <= last; ++s) writeLabel(out, 'm', s, 10);
        out.text(" ").endLine();
        // Row labels count from 1 again in each group, one per row readRows returns.
        TableGroupRows group = readRows();
        int j = 0;
        for (const auto& row : group.rows) {
            writeLabel(out, label, ++j, 7);
            for (int s = first; s <= last; ++s) {
                // Steps beyond the row tables read as 0.
                double v = s <= kMaxSteps ? row[static_cast<std::size_t>(s)] : 0.0;
                out.real(shown ? shown(v) : v, 10, 3);
            }
            out.text("  ").endLine();
        }
        // A failed group still has its rows written, but the table then gets no closing " ;" and
        // afterGroup is not called.
        if (group.failed) return false;
        if (afterGroup) afterGroup();
    }
    out.line(" ;");
    return true;
}

// Moves a value 10 away from zero: 3 gives 13, -2 gives -12, and 0 gives 10.
double shiftedMouthValue(double v) { return v >= 0 ? v + 10 : v - 10; }

}  // namespace nuva::taskbuild
