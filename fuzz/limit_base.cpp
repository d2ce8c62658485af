// The water and salinity limitation bases as the constraint editors open
// them, and the base and bound file they write from what was read.
#include "fuzz/fuzz_support.h"
#include "limits/core/bound_file.h"
#include "limits/core/limit_base.h"

using namespace nuva;
using namespace nuva::limits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    folder.write("base", fuzz::bytesOf(data, size));
    for (const LimitProfile* profile : {&kHydbound, &kSalbound}) {
        LimitCounts counts;
        ItemTable items = newItemTable();
        readLimitBase(*profile, folder.path() / "base", counts, items);
        limitBaseBytes(*profile, counts, items);
        // The step count comes from steps.in: any of them, and a damaged one.
        for (int steps : {counts.C(1), kSteps, size > 0 ? data[0] - 100 : 0})
            boundFileBytes(*profile, counts, items, steps);
    }
    return 0;
}
