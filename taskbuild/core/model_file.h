#pragma once
// The rest of INPUT: the task tables and the GAMS model file. A temporary
// file beside the model file is created before the first block (a folder
// that takes no file ends the command there); the file is built block by
// block, as the profile lists the blocks, and put in place whole at the end,
// also when a stop or a failing table ends it early (then with what was
// built up to there). A failed write leaves the old model file whole, and
// the window then says nothing of a finished file.

#include "command_files.h"
#include "commands.h"
#include "listing_file.h"
#include "common/core/pascal_text.h"
#include "task_profile.h"
#include "task_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace nuva::taskbuild {

// What is built goes to the temporary file at line ends, once it is
// `pieceSize` bytes or more, so the whole file is never held in memory.
inline constexpr std::size_t kModelPieceSize = 32 * 1024;
CommandEnd writeModelFile(TaskState& state, Program program, TaskView& view, CommandFiles&& files,
                          std::size_t pieceSize = kModelPieceSize);

// The name an include line of the command gives for the file `name`, so
// that GAMS (which on this system matches include names with their case)
// reads the file every program takes for it, the one INPUT checked:
// includeSpelling over the command's listing of the folder.
std::string includeName(const CommandFiles& files, std::string_view name);

// What tells the user that the model file is done ("OK", the stage texts):
// held while the file is built and shown only once it is in place, so that
// a file that could not be put there is never reported as written.
class DoneTexts {
public:
    void text(std::string_view control, std::string_view text) { items_.push_back({std::string(control), std::string(text), false}); }
    void show(std::string_view control) { items_.push_back({std::string(control), {}, true}); }
    // In the order the blocks gave them.
    void showIn(TaskView& view) const;

private:
    struct Item {
        std::string control, text;
        bool visible;  // shown, not a text
    };
    std::vector<Item> items_;
};

// What the blocks share while one model file is written.
struct ModelContext {
    TaskState& state;
    const TaskProfile& profile;
    TaskView& view;
    const std::string& prefix;
    TextWriter out;
    int lakes = 0;             // lake nodes in the listing (L)
    int arcs = 0;              // finish nodes found by the arcs set
    bool nodeAtEnd = false;    // a node found at a connection end
    std::string failure;       // why the command failed (error box text)
    DoneTexts done{};          // shown once the file is in place
    CommandFiles files{prefix};           // the command's files, each read once
    TableReadings readings{};             // the tables' numbers, per way of reading them
    NodesByPoint points{state.nodes};     // the listing's nodes by point
};

// The water model file's blocks, in their order; other builders list them
// in their own order with their own blocks among them.
BlockEnd nodeSetNt(ModelContext& m);         // nt
BlockEnd nodeSetN1(ModelContext& m);         // n1
BlockEnd supplySet(ModelContext& m);         // i, stop without supplies
BlockEnd userSet(ModelContext& m);           // r, stop without users
BlockEnd gateSet(ModelContext& m);           // g
BlockEnd mouthSet(ModelContext& m);          // rl
BlockEnd simpleControlSet(ModelContext& m);  // k, stop without simple or control nodes
BlockEnd controlSupplySet(ModelContext& m);  // c
BlockEnd lagSet(ModelContext& m);            // T
BlockEnd lossSet(ModelContext& m);           // P
BlockEnd lakeSet(ModelContext& m);           // V, stop without steps
BlockEnd startVolumes(ModelContext& m);      // V_BEG and its warning panel
BlockEnd arcSet(ModelContext& m);            // duga
BlockEnd gateArcs(ModelContext& m);          // gates, gates_back, friction, manage
BlockEnd arcCountBoard(ModelContext& m);     // Edit11 and Edit24
BlockEnd arcsEntering(ModelContext& m);      // conec_du
BlockEnd arcsLeaving(ModelContext& m);       // conec_ud
BlockEnd powerArcs(ModelContext& m);         // DUGA1, conec_udp...
BlockEnd priorities(ModelContext& m);        // p1..P5 and DIGITS.IN
BlockEnd stepNodeSet(ModelContext& m);       // s, then Label16
BlockEnd stepSetMt(ModelContext& m);         // mt
BlockEnd stepSetM(ModelContext& m);          // m
BlockEnd lagCoefficients(ModelContext& m);   // LAGTIME
BlockEnd lossTable(ModelContext& m);         // reads losses.in
BlockEnd lossCoefficients(ModelContext& m);  // LLxKP
BlockEnd lakeParameters(ModelContext& m);    // en_up ... k_nbc
BlockEnd curveCoefficients(ModelContext& m); // a11, b11, aa, bb, cc, dd
BlockEnd levelEfficiency(ModelContext& m);   // hh, kpd
BlockEnd evaporation(ModelContext& m);       // ee
BlockEnd stepLengths(ModelContext& m);       // time
BlockEnd userReturnCoefficients(ModelContext& m);  // ret
BlockEnd userReturnConstants(ModelContext& m);     // reb
BlockEnd scalarCek(ModelContext& m);         // cek
BlockEnd supplyTable(ModelContext& m);       // supl
BlockEnd userTable(ModelContext& m);         // reqr
BlockEnd mouthTable(ModelContext& m);        // reqm
BlockEnd priorityCheck(ModelContext& m);     // reads digits.in
BlockEnd mouthSigns(ModelContext& m);        // BACK, reqm scaled, reqr + reqm
BlockEnd equationInclude(ModelContext& m);   // the equation file

// One table of a pass in column groups, with the stage text after each
// group (none when empty). Other builders use it for their own tables.
BlockEnd columnTable(ModelContext& m, std::string_view head, const TablePass& pass, int records, char label,
                     double (*shown)(double), const std::string& stageText);

}  // namespace nuva::taskbuild
