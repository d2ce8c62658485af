/*
 * Writes the GAMS model file for one task, block by block, into a temporary file that is put in
 * place at the end. Each block takes the shared ModelContext, writes its part through m.out and
 * returns Next, Stop or Fail; writeModelFile runs the profile's block list in order and ends at
 * the first result other than Next. Blocks pass state through the context: lakeSet sets m.lakes
 * for the later lake blocks and powerArcs, the arc blocks gather nodeAtEnd for stepNodeSet, and
 * columnTable records m.failure for the error box. Texts saying the file is done are held in
 * m.done and shown only after the commit succeeds.
 */
#include "model_file.h"

#include "common/core/files.h"
#include "main_files.h"
#include "model_blocks.h"
#include "task_tables.h"

#include <filesystem>
#include <optional>

namespace nuva::taskbuild {

namespace {

std::string number(long long v) { return std::to_string(v); }

// Reads the per-type count kept in state.counts rather than walking m.state.nodes; blocks that
// need several types together call countTypes instead.
int count(const ModelContext& m, NodeType type) { return m.state.counts[type]; }

// Lake data of lake k, row 1..7 (0 outside the table).
double lakeA(const TaskState& s, int k, int row) {
    // A lake number outside 1..kMaxLakes gives 0.0 instead of indexing the table; row is used as
    // given, and callers pass only rows 1 to 7.
    return k >= 1 && k <= kMaxLakes ? s.lakeA[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)] : 0.0;
}
double lakeB(const TaskState& s, int k, int row) {
    return k >= 1 && k <= kMaxLakes ? s.lakeB[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)] : 0.0;
}

// Index 0 and any index at or past N give `otherwise`: with N = 11, k = 10 reads values[10] and k
// = 11 gives `otherwise`; lagCoefficients passes 1.0 so that a lag node without an entry gets a
// factor of one.
template <std::size_t N>
double entry(const std::array<double, N>& values, int k, double otherwise = 0.0) {
    return k >= 1 && static_cast<std::size_t>(k) < N ? values[static_cast<std::size_t>(k)] : otherwise;
}

// `which` picks a column of user u's record; the ret and reb blocks read columns 37 and 38.
double userValue(const TaskState& s, int u, std::size_t which) {
    return u >= 1 && u <= kMaxUsers ? s.users[static_cast<std::size_t>(u)][which] : 0.0;
}

// Shows the reason in the named control, keeps control and text in state.inputStop, and returns
// Stop so that writeModelFile leaves the block loop and reports the stop.
BlockEnd stop(ModelContext& m, const char* control, const char* text) {
    m.view.setText(control, text);
    m.state.inputStop = {control, text};
    return BlockEnd::Stop;
}

}  // namespace

// A visible item only makes its control visible, while a text item sets the control's text.
void DoneTexts::showIn(TaskView& view) const {
    for (const Item& item : items_) {
        if (item.visible) view.setVisible(item.control, true);
        else view.setText(item.control, item.text);
    }
}

// Gives includeSpelling the folder of the prefix, the requested name and what the command's
// listing found for it; the result is the spelling the include line writes.
std::string includeName(const CommandFiles& files, std::string_view name) {
    return includeSpelling(folderOfPrefix(files.prefix()), name, files.find(name));
}

BlockEnd nodeSetNt(ModelContext& m) {
    writeNodeNames(m.out, "SETS nt        /", m.state.nodes);
    return BlockEnd::Next;
}

// Same nodes and same layout as nt; only the head differs.
BlockEnd nodeSetN1(ModelContext& m) {
    writeNodeNames(m.out, "SETS n1(nt)    /", m.state.nodes);
    return BlockEnd::Next;
}

// The count reaches Edit9 before the check, so the board shows 0 when the block stops for lack of
// supplies.
BlockEnd supplySet(ModelContext& m) {
    int n = writeTypeSet(m.out, "SETS i(n1) supplies /  ", m.state.nodes, {Supply});
    m.view.setText("Edit9", number(n));
    return n < 1 ? stop(m, "Edit14", "SUPPLY is absent") : BlockEnd::Next;
}

BlockEnd userSet(ModelContext& m) {
    int n = writeTypeSet(m.out, "SETS r(n1) users    /  ", m.state.nodes, {User});
    m.view.setText("Edit3", number(n));
    return n < 1 ? stop(m, "Edit12", "user too small ") : BlockEnd::Next;
}

// Without gate nodes no g set is written at all, whereas mouthSet writes rl even when it is empty.
BlockEnd gateSet(ModelContext& m) {
    if (count(m, Gates) > 0) writeTypeSet(m.out, "SETS g(n1) gates    /  ", m.state.nodes, {Gates});
    return BlockEnd::Next;
}

BlockEnd mouthSet(ModelContext& m) {
    int n = writeTypeSet(m.out, "SETS rl(n1) mouth    /  ", m.state.nodes, {Mouth});
    m.view.setText("Edit5", number(n));
    return BlockEnd::Next;
}

BlockEnd simpleControlSet(ModelContext& m) {
    // The check comes before any output, so a stop leaves no part of the k set in the file.
    if (countTypes(m.state.nodes, {Simple, Control}) < 1) return stop(m, "Edit17", "must be just 1");
    writeTypeSet(m.out, "SETS k(n1) simple+control/  ", m.state.nodes, {Simple, Control});
    return BlockEnd::Next;
}

BlockEnd controlSupplySet(ModelContext& m) {
    // The head line is written whatever the count; with no control or supply nodes the c set is
    // that head line alone.
    m.out.line("SETS c(n1) control and supplies ");
    if (countTypes(m.state.nodes, {Control, Supply}) > 0)
        writeTypeSet(m.out, "                    /  ", m.state.nodes, {Control, Supply});
    return BlockEnd::Next;
}

BlockEnd lagSet(ModelContext& m) {
    int n = countTypes(m.state.nodes, {TimeLag});
    m.view.setText("Edit2", number(n));
    if (n > 0) writeTypeSet(m.out, "SETS T(n1) lag_time /  ", m.state.nodes, {TimeLag});
    return BlockEnd::Next;
}

BlockEnd lossSet(ModelContext& m) {
    int n = countTypes(m.state.nodes, {Losses});
    m.view.setText("Edit6", number(n));
    // This set alone closes without the blank; GAMS takes both.
    if (n > 0) writeTypeSet(m.out, "SETS P(n1) loses    /  ", m.state.nodes, {Losses}, "/; ");
    return BlockEnd::Next;
}

// m.lakes set here is read by startVolumes, lakeParameters, curveCoefficients, levelEfficiency and
// powerArcs, so this block must run before them in the profile's list.
BlockEnd lakeSet(ModelContext& m) {
    m.out.line("SETS V(n1) lakes       ");
    m.lakes = countTypes(m.state.nodes, {Lake});
    if (m.lakes > 0) writeTypeSet(m.out, "                    /  ", m.state.nodes, {Lake});
    m.view.setText("Edit4", number(m.lakes));
    m.view.setText("Edit18", number(m.state.steps.n));
    // The steps check follows the V set, so a stop here leaves the set already written in the
    // file.
    return m.state.steps.n < 1 ? stop(m, "Edit19", "TOO SMALL") : BlockEnd::Next;
}

BlockEnd startVolumes(ModelContext& m) {
    if (m.lakes <= 0) return BlockEnd::Next;
    writeLakeLines(m.out, "PARAMETERS  V_BEG(N1)", m.state.nodes, [&](int k) {
        double volume = lakeA(m.state, k, 1);
        // A start volume below 0.01 only fills the warning panel: the value is still written and
        // the block goes on; with several such lakes the panel ends up showing the last one.
        if (volume < 0.01) {
            m.view.setText("Label15", "in lake ");
            m.view.setText("Edit20", number(k));
            m.view.setText("Edit21", "start volume");
            m.view.setText("Edit22", "TOO SMALL !");
        }
        return volume;
    }, 2);
    return BlockEnd::Next;
}

BlockEnd arcSet(ModelContext& m) {
    ArcCount c = writeArcs(m.out, m.points, m.state.connections, m.profile.model.backNameLength);
    m.arcs = c.arcs;
    // arcs is replaced, but nodeAtEnd is or-ed, so a node found by arcSet, arcsEntering or
    // arcsLeaving keeps it true for stepNodeSet.
    m.nodeAtEnd = m.nodeAtEnd || c.nodeAtEnd;
    return BlockEnd::Next;
}

BlockEnd gateArcs(ModelContext& m) {
    // A gate number with no friction or manage entry gets 0 through entry.
    if (count(m, Gates) > 0)
        writeGateArcs(m.out, m.points, m.state.connections, m.profile.model.backNameLength,
                      [&](int g) { return entry(m.state.friction, g); },
                      [&](int g) { return entry(m.state.manage, g); });
    return BlockEnd::Next;
}

BlockEnd arcCountBoard(ModelContext& m) {
    m.view.setText("Edit11", number(m.arcs));
    // Any finish node counts as enough; with none the profile's own text is shown.
    m.view.setText("Edit24", m.arcs > 0 ? "   enough     " : m.profile.model.arcsNotEnough);
    return BlockEnd::Next;
}

BlockEnd arcsEntering(ModelContext& m) {
    bool found = writeArcsEntering(m.out, m.points, m.state.connections, m.profile.model.backNameLength,
                                   m.profile.model.conecBackLines);
    m.nodeAtEnd = m.nodeAtEnd || found;
    return BlockEnd::Next;
}

BlockEnd arcsLeaving(ModelContext& m) {
    bool found = writeArcsLeaving(m.out, m.points, m.state.connections, m.profile.model.backNameLength,
                                  m.profile.model.conecBackLines);
    m.nodeAtEnd = m.nodeAtEnd || found;
    return BlockEnd::Next;
}

BlockEnd powerArcs(ModelContext& m) {
    // The conec_udp1 assignment is written when the profile asks for it every time or there are
    // lakes; otherwise udp1WithoutLakes, when not empty, stands in its place.
    writePowerArcs(m.out, m.profile.model.udpDeclaration, m.profile.model.udp1Always || m.lakes > 0, m.profile.model.udp1WithoutLakes);
    return BlockEnd::Next;
}

BlockEnd priorities(ModelContext& m) {
    m.out.line("parameter p1,p2,p3,p4,P5;");
    // The include line uses the spelling the command's listing gives for DIGITS.IN.
    writeInclude(m.out, m.prefix, includeName(m.files, "DIGITS.IN"));
    return BlockEnd::Next;
}

BlockEnd stepNodeSet(ModelContext& m) {
    const StepData& steps = m.state.steps;
    // The profile chooses which code decides, the unit code or the last-line code; the s set is
    // written only when that code is not 1 and some node was found at a connection end.
    bool written = m.profile.model.sSetOnUnitCode ? steps.unitCode != 1 : steps.lastLineCode != 1;
    if (written && m.nodeAtEnd) writeTypeSet(m.out, "SETS s(n1)           /  ", m.state.nodes, {Simple, Control, Losses, TimeLag});
    // Label16 is only held here and becomes visible after the file is in place.
    m.done.show("Label16");
    return BlockEnd::Next;
}

BlockEnd stepSetMt(ModelContext& m) {
    writeStepSetMt(m.out, m.state.steps.n);
    return BlockEnd::Next;
}

BlockEnd stepSetM(ModelContext& m) {
    writeStepSetM(m.out, m.state.steps.n);
    return BlockEnd::Next;
}

BlockEnd lagCoefficients(ModelContext& m) {
    if (count(m, TimeLag) > 0)
        writeNodeParameter(m.out, "   LAGTIME(n1)        /  ", m.state.nodes, TimeLag, count(m, TimeLag),
                           [&](int k) { return entry(m.state.lag, k, 1.0); });
    return BlockEnd::Next;
}

// Fills state.loss from losses.in, so it must run before lossCoefficients reads that table.
BlockEnd lossTable(ModelContext& m) {
    readLossTable(m.state, m.profile, m.view, m.files);
    return BlockEnd::Next;
}

BlockEnd lossCoefficients(ModelContext& m) {
    if (count(m, Losses) > 0)
        writeNodeParameter(m.out, "   LLxKP(n1)        /  ", m.state.nodes, Losses, count(m, Losses),
                           [&](int k) { return entry(m.state.loss, k); });
    return BlockEnd::Next;
}

BlockEnd lakeParameters(ModelContext& m) {
    if (m.lakes <= 0) return BlockEnd::Next;
    struct List {
        const char* head;
        bool b;
        int row;
    };
    // b chooses the second lake table over the first, and row the row read: kpdb reads lakeA row
    // 6, while k_nbb reads lakeB row 6.
    static constexpr List lists[] = {
        {"   en_up(n1)   /  ", false, 2}, {"   en_lo(n1)   /  ", true, 2},  {"   H_0(n1)     /  ", false, 4},
        {"   kpda(n1)    /  ", false, 5}, {"   kpdb(n1)    /  ", false, 6}, {"   kpdc(n1)    /  ", false, 7},
        {"   k_nba(n1)   /  ", true, 5},  {"   k_nbb(n1)   /  ", true, 6},  {"   k_nbc(n1)   /  ", true, 7},
    };
    for (const List& list : lists)
        writeNodeParameter(m.out, list.head, m.state.nodes, Lake, count(m, Lake), [&](int k) {
            return list.b ? lakeB(m.state, k, list.row) : lakeA(m.state, k, list.row);
        });
    return BlockEnd::Next;
}

BlockEnd curveCoefficients(ModelContext& m) {
    if (m.lakes <= 0) return BlockEnd::Next;
    m.out.line("     ");
    // The curve's exponent and factor must not be 0 in GAMS' divisions: the
    // lake data keep the raised value for the rest of the run.
    auto atLeast = [&](std::array<std::array<double, 8>, kMaxLakes + 1>& table, int k) {
        // A lake number outside the table gives the floor value without touching any table.
        if (k < 1 || k > kMaxLakes) return 0.0001;
        double& v = table[static_cast<std::size_t>(k)][3];
        // Writes the floor back into the state table, so a stored 0 turns into 0.0001 both in this
        // file and for every later reader during the run.
        if (v < 0.0001) v = 0.0001;
        return v;
    };
    writeNodeParameter(m.out, "   a11(n1)        /  ", m.state.nodes, Lake, count(m, Lake),
                       [&](int k) { return atLeast(m.state.lakeA, k); });
    writeNodeParameter(m.out, "   b11(n1)        /  ", m.state.nodes, Lake, count(m, Lake),
                       [&](int k) { return atLeast(m.state.lakeB, k); });
    TextWriter& o = m.out;
    o.line("PARAMETERS aa(n1);");
    o.line("PARAMETERS bb(n1);");
    // padRight widens these lines to a fixed width (67 here, 48 for cc and dd) with trailing
    // blanks.
    o.line(padRight("   bb(n1)$(a11(n1)):=((a11(n1)-1)/a11(n1))$(a11(n1));", 67));
    o.line("   aa(n1)$(a11(n1)):=(a11(n1)*b11(n1)/(b11(n1)**bb(n1)))$(a11(n1));");
    o.line(padRight("*  a33:=(a11-1)/a11; b33:=a11*b11/(exp(a33*ln(b11)));", 67));
    o.line("     ");
    o.line("     ");
    o.line("PARAMETERS cc(n1)  ;");
    o.line("PARAMETERS dd(n1)  ;");
    o.line(padRight(" cc(n1)$(a11(n1)):=(1/b11(n1))**(1/a11(n1) );", 48));
    o.line(padRight(" dd(n1)$(a11(n1)):=1/a11(n1);", 48));
    return BlockEnd::Next;
}

BlockEnd levelEfficiency(ModelContext& m) {
    // hh and kpd both read row 4, from the first and second lake table.
    if (m.lakes <= 0) return BlockEnd::Next;
    writeNodeParameter(m.out, "   hh(n1)        /  ", m.state.nodes, Lake, count(m, Lake),
                       [&](int k) { return lakeA(m.state, k, 4); });
    writeNodeParameter(m.out, "  kpd(n1)        /  ", m.state.nodes, Lake, count(m, Lake),
                       [&](int k) { return lakeB(m.state, k, 4); });
    return BlockEnd::Next;
}

BlockEnd evaporation(ModelContext& m) {
    // A step outside the ee array gives 0.
    writeStepParameter(m.out, "   ee(m)         /  ", m.state.steps.n,
                       [&](int s) { return entry(m.state.steps.ee, s); });
    return BlockEnd::Next;
}

BlockEnd stepLengths(ModelContext& m) {
    writeStepParameter(m.out, " time(m)         /  ", m.state.steps.n,
                       [&](int s) { return entry(m.state.steps.time, s); });
    return BlockEnd::Next;
}

BlockEnd userReturnCoefficients(ModelContext& m) {
    writeNodeParameter(m.out, "  ret(n1)        /  ", m.state.nodes, User, count(m, User),
                       [&](int u) { return userValue(m.state, u, 37); }, userListBreak);
    return BlockEnd::Next;
}

BlockEnd userReturnConstants(ModelContext& m) {
    writeNodeParameter(m.out, "  reb(n1)        /  ", m.state.nodes, User, count(m, User),
                       [&](int u) { return userValue(m.state, u, 38); }, userListBreak);
    return BlockEnd::Next;
}

BlockEnd scalarCek(ModelContext& m) {
    m.out.line("scalar cek /10/; ");
    return BlockEnd::Next;
}

// Writes one table whose rows come from a single read of the pass, shared by every column group,
// and turns an incomplete table into Fail.
BlockEnd columnTable(ModelContext& m, std::string_view head, const TablePass& pass, int records, char label,
                     double (*shown)(double), const std::string& stageText) {
    // Every group takes its rows from the same pass over the file: read once,
    // it gives each group what a reading of its own would give.
    std::optional<TableRows> read;
    bool complete = writeColumnTable(
        m.out, head, m.state.steps.n, label,
        [&] {
            // Reads lazily on the first group's request; later groups reuse the same rows, and
            // m.failure carries the read's error text for the error box.
            if (!read) {
                read = tableRows(m.readings.read(pass, records, m.files), pass, m.state.steps);
                m.failure = read->failure;
            }
            return TableGroupRows{read->rows, !read->failure.empty()};
        },
        shown ? std::function<double(double)>(shown) : std::function<double(double)>(),
        [&] {
            // Runs after each group, so the stage text is held once per group in m.done, in order.
            if (!stageText.empty()) m.done.text("Edit23", stageText);
        });
    return complete ? BlockEnd::Next : BlockEnd::Fail;
}

BlockEnd supplyTable(ModelContext& m) {
    return columnTable(m, "table supl(n1,m) ", m.profile.model.supplyPass, count(m, Supply), 'i', nullptr,
                       m.profile.model.tableStageTexts ? "First stage OK" : "");
}

BlockEnd userTable(ModelContext& m) {
    return columnTable(m, "table reqr(n1,m) ", m.profile.model.userPass, count(m, User), 'u', nullptr,
                       m.profile.model.tableStageTexts ? "Second stage OK" : "");
}

BlockEnd mouthTable(ModelContext& m) {
    // Mouth values go through shiftedMouthValue before they are written.
    return columnTable(m, "table reqm(n1,m) ", m.profile.model.mouthPass, count(m, Mouth), 'r', shiftedMouthValue, "");
}

BlockEnd priorityCheck(ModelContext& m) {
    // An unreadable priority file only sends the default priority to standard output; the block
    // still returns Next.
    if (!priorityFileReadable(m.files)) m.view.standardOutput(kDefaultPriority);
    return BlockEnd::Next;
}

BlockEnd mouthSigns(ModelContext& m) {
    TextWriter& o = m.out;
    // BACK must take the sign of reqm before ABS removes it; only then is reqm scaled by 1000 and
    // added into reqr.
    o.line(padRight("PARAMETER BACK(N1,M);  BACK(N1,M)=1;", 58));
    o.line(padRight("LOOP(N1,LOOP(M,IF (reqm(n1,m)<0,BACK(N1,M)=-1);););", 58));
    o.line(padRight("REQM(N1,M)=ABS(REQM(N1,M));", 55));
    o.line("      reqm(n1,m) = reqm(n1,m)*1000;");
    o.line("      reqr(n1,m) = reqr(n1,m)+reqm(n1,m);");
    return BlockEnd::Next;
}

BlockEnd equationInclude(ModelContext& m) {
    writeInclude(m.out, m.prefix, includeName(m.files, m.profile.model.equationFile));
    return BlockEnd::Next;
}

CommandEnd writeModelFile(TaskState& state, Program program, TaskView& view, CommandFiles&& files,
                          std::size_t pieceSize) {
    const TaskProfile& profile = taskProfile(program);
    const std::string prefix = files.prefix();
    // A count no table can hold would drop records without a word.
    if (std::optional<std::string> beyond = tableLimitFailure(state.counts)) {
        view.message(*beyond);
        view.showBusy(false);
        return CommandEnd::Stopped;
    }
    // Members in declaration order: out, failure and done start empty, lakes and arcs at 0, files
    // is moved in, while readings and points take their defaults, points built from state.nodes.
    ModelContext m{state, profile, view, prefix, {}, 0, 0, false, {}, {}, std::move(files)};
    // The tables read ahead of the blocks go into m.readings, where columnTable later finds its
    // passes.
    readTablesBeforeModel(state, profile, view, m.files, m.readings);

    view.setText("Edit1", profile.model.creationStart);
    view.setText("Edit12", "");
    // The new model file is started before the first block, beside the old
    // one, which stays whole until the command ends: a folder that takes no
    // file ends the command before any block runs.
    ReplacingFile file;
    if (std::optional<std::string> error = file.open(m.files.find(profile.model.modelFile))) {
        view.errorMessage(*error);
        view.showBusy(false);
        return CommandEnd::Failed;
    }
    // Built text goes to the temporary file in pieces of at least pieceSize bytes, cut at line
    // ends.
    m.out.handPiecesTo([&](std::string_view piece) { file.append(piece); }, pieceSize);
    BlockEnd end = BlockEnd::Next;
    // end keeps the first result that is not Next, which decides below between stop message and
    // error box.
    for (ModelBlock block : profile.model.blocks) {
        end = block(m);
        if (end != BlockEnd::Next) break;
    }

    // The file keeps what was built, also after a stop or a failing table;
    // what says it is done shows only once it is in place.
    const std::optional<std::string> notInPlace = file.commit(m.out.bytes());
    // Done texts appear only when the commit succeeded, so even after a stop the held texts are
    // shown once the partial file is in place.
    if (!notInPlace) m.done.showIn(view);
    CommandEnd result = CommandEnd::Completed;
    if (end == BlockEnd::Stop) {
        if (profile.model.stopMessage) view.plainMessage("model creation impossible ");
        result = CommandEnd::Stopped;
    } else if (end == BlockEnd::Fail) {
        view.errorMessage(m.failure);
        result = CommandEnd::Failed;
    }
    // A failed commit turns any result into Failed, and its error appears after any stop message
    // or table error.
    if (notInPlace) {
        view.errorMessage(*notInPlace);
        result = CommandEnd::Failed;
    } else if (result == CommandEnd::Completed) {
        // The finished texts appear only when no block stopped or failed and the file is in place.
        view.setText("Edit12", profile.model.creationFinished);
        view.setText("Edit23", "A L L    OK");
    }
    // Reached on every path after the file was opened, so the busy indicator never stays on.
    view.showBusy(false);
    return result;
}

}  // namespace nuva::taskbuild
