#include "salinity_blocks.h"

#include "model_blocks.h"

namespace nuva::taskbuild {

namespace {

// The salinity column of a table pass: the value `field` of each step line,
// as read (salinities are never multiplied by the step coefficients).
TablePass salinityColumn(TablePass pass, int field) {
    pass.valueField = field;
    pass.scaling = Scaling::Never;
    return pass;
}

// A salinity table, its stage text shown once, after its last group.
BlockEnd salinityTable(ModelContext& m, std::string_view head, const TablePass& pass, NodeType type, char label,
                       const char* stageText) {
    BlockEnd end = columnTable(m, head, pass, m.state.counts[type], label, nullptr, "");
    if (end == BlockEnd::Next) m.done.text("Edit23", stageText);
    return end;
}

}  // namespace

BlockEnd startSalinities(ModelContext& m) {
    if (m.lakes <= 0) return BlockEnd::Next;
    // The start salinity is the second number of a lake's first row.
    writeLakeLines(m.out, "PARAMETERS  V_BEG_s(N1)", m.state.nodes, [&](int k) {
        return k >= 1 && k <= kMaxLakes ? m.state.lakeB[static_cast<std::size_t>(k)][1] : 0.0;
    }, 4);
    return BlockEnd::Next;
}

BlockEnd arcAlias(ModelContext& m) {
    m.out.line("Alias(duga,duga2);");
    return BlockEnd::Next;
}

BlockEnd supplySalinityTable(ModelContext& m) {
    // Per step line: the inflow, then its salinity.
    BlockEnd end = salinityTable(m, "table supls(n1,m) ", salinityColumn(m.profile.model.supplyPass, 1), Supply, 'i',
                                 "First stage OK");
    if (end == BlockEnd::Next) m.out.line("*supls(n1,m)=supl(n1,m)*supls(n1,m);");
    return end;
}

BlockEnd userSalinityTable(ModelContext& m) {
    // Per step line: the step number, the requirement, then the salinity of
    // the return water.
    return salinityTable(m, "table reqrs(n1,m) ", salinityColumn(m.profile.model.userPass, 2), User, 'u',
                         "Second stage OK");
}

}  // namespace nuva::taskbuild
