// The Open of the water and salinity constraint editors and of the two
// results viewers, in process, over a working folder packed into the input
// (see unpackFolder), and what their windows then ask of what was read: the
// editors' chart and Save warnings, the viewers' panel, grid and markers of
// every item. Settings:
//   @program  hydbound, salbound, hydviz or powviz (all four when not given)
#include "fuzz/fuzz_support.h"
#include "limits/core/limit_editor.h"
#include "results/core/energy_results.h"
#include "results/core/water_results.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace nuva;

namespace {

void openEditor(const limits::LimitProfile& profile, const std::string& prefix) {
    auto data = std::make_unique<limits::EditorData>();  // the item table is large for the stack
    limits::openLimits(profile, prefix, *data);
    for (int i = 1; i <= std::min(data->counts.items, limits::kItemSlots); ++i)
        limits::chartSeries(data->item(i), data->steps.count);
    for (const auto& [item, step] : limits::lowerAboveUpper(*data)) limits::lowerAboveUpperWarning(item, step);
}

void openViewer(results::ResultsSource& source, const std::string& prefix) {
    source.open(prefix);
    const int items = static_cast<int>(source.hoverMidpoints().size());
    source.markers(-1);
    for (int i = 0; i < items; ++i) {
        source.panel(i);
        source.rows(i);
        source.markers(i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    const std::map<std::string, std::string> sections = fuzz::unpackFolder(fuzz::bytesOf(data, size));
    const std::string chosen = fuzz::setting(sections, "@program");
    folder.fill(sections);
    const std::string prefix = folder.prefix();
    // Each Open only reads, so all four share the folder.
    if (chosen.empty() || chosen == "hydbound") openEditor(limits::kHydbound, prefix);
    if (chosen.empty() || chosen == "salbound") openEditor(limits::kSalbound, prefix);
    if (chosen.empty() || chosen == "hydviz") {
        auto source = std::make_unique<results::WaterSource>();
        openViewer(*source, prefix);
    }
    if (chosen.empty() || chosen == "powviz") {
        auto source = std::make_unique<results::EnergySource>();
        openViewer(*source, prefix);
    }
    return 0;
}
