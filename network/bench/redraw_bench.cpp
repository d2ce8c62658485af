// The full redraw with the hover test that every mouse move in DrawMode runs,
// on a full table of 1999 connections. It should stay well under 8 ms.
#include "network/ui/shapes_form.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void fillNetwork(nuva::network::ConnectionTable& table) {
    // A chain of nodes on a grid over the whole picture, every node typed.
    int slot = 0;
    for (int row = 0; row < 40 && slot < 1999; ++row) {
        for (int col = 0; col < 50 && slot < 1999; ++col) {
            auto& c = table[++slot];
            int x = 30 + col * 38, y = 30 + row * 48;
            c.start = {x, y, 1 + (slot % 8), 1 + (slot % 5), "node"};
            c.finish = {x + 38, y + (col % 2 ? 48 : 0), 1 + ((slot + 3) % 8), 1, "next"};
            c.updateMidpoint();
        }
    }
    table.setCount(slot);
}

void BM_FullRedrawWithHover(benchmark::State& state) {
    nuva::netmaker::TShapesForm form(std::filesystem::temp_directory_path());
    fillNetwork(form.table());
    int step = 0;
    for (auto _ : state) {
        // Alternate between empty picture, a node and a midpoint.
        const auto& c = form.table()[1 + (step * 37) % 1999];
        int x = step % 3 == 0 ? 1000 : step % 3 == 1 ? c.start.x : c.midx;
        int y = step % 3 == 0 ? 1001 : step % 3 == 1 ? c.start.y : c.midy;
        form.Image2MouseMove(x, y);
        ++step;
    }
    benchmark::DoNotOptimize(form.canvas().image().constBits());
    state.SetLabel(std::to_string(form.table().count()) + " connections");
}
BENCHMARK(BM_FullRedrawWithHover)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
