// A mouse move over the energy picture with all five owners in use: the hover
// test, the markers of 55 objects, the info panel, the value boxes and the use
// strips. It should stay well under 8 ms.
#include "limits/ui/energy_form.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_EnergyHover(benchmark::State& state) {
    nuva::test::ScriptedDialogs dialogs;  // Open's messages on missing files
    nuva::powbound::TShapesForm form(std::filesystem::temp_directory_path());
    nuva::limits::EnergyLimits& data = form.data();
    data.ownerCount = 5;
    data.nSteps = 36;
    for (int owner = 1; owner <= 5; ++owner) data.table.item(owner, 1 + owner).step(owner).flag[1] = 1;
    form.Load1Click();  // no files: the network is drawn and the counts kept
    data.ownerCount = 5;
    form.Image2MouseDown(Qt::LeftButton, 0, 0);
    int step = 0;
    for (auto _ : state) {
        // Alternate between objects of every owner and empty picture.
        const int owner = 1 + step % 5, object = 1 + (step / 5) % 11;
        const auto& item = data.table.item(owner, object);
        if (step % 4 == 3) form.Image2MouseMove(600, 500);
        else form.Image2MouseMove(item.midx, item.midy);
        ++step;
    }
    benchmark::DoNotOptimize(form.canvas().image().constBits());
}
BENCHMARK(BM_EnergyHover)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
