#include "energy_model.h"

#include "model_blocks.h"
#include "owner_block.h"

namespace nuva::taskbuild {

std::string ownerCountWarning(int ownerCount) {
    return "File \"how_many.own\" gives " + std::to_string(ownerCount) +
           " owners: the model file declares no owners (1 to 5 owners are possible)";
}

BlockEnd ownerBlock(ModelContext& m) {
    const auto lines = ownerBlockLines(m.state.ownerCount);
    // The text is written as it stands also then, but GAMS will find the
    // energy sets undeclared: the user has to know why.
    if (lines.empty()) m.view.warningMessage(ownerCountWarning(m.state.ownerCount));
    for (std::string_view line : lines) m.out.line(line);
    m.out.line(kProducerSetLine);
    return BlockEnd::Next;
}

BlockEnd energyDemand(ModelContext& m) {
    m.out.line("parameter potr(owner,j,m);            ");
    writeInclude(m.out, m.prefix, includeName(m.files, "demand.in"));
    return BlockEnd::Next;
}

BlockEnd energyPrices(ModelContext& m) {
    m.out.line("PARAMETER price(owner,j)     ;        ");
    writeInclude(m.out, m.prefix, includeName(m.files, "MONEY.IN"));
    return BlockEnd::Next;
}

BlockEnd energyPrologueEnd(ModelContext& m) {
    m.out.line("       ");
    return BlockEnd::Next;
}

}  // namespace nuva::taskbuild
