// The full redraw with the hover test that every mouse move in DrawMode runs,
// on a full table of 1999 connections, and the corrector's drag at its limit
// of 200 connections. Each mouse move should stay well under 8 ms.
#include "network/core/network_file.h"
#include "network/ui/corrector_form.h"
#include "network/ui/shapes_form.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// `count` connections on a grid of `columns` nodes a row, dx and dy apart,
// over the whole picture; every node typed.
void fillNetwork(nuva::network::ConnectionTable& table, int count, int columns, int dx, int dy) {
    int slot = 0;
    for (int row = 0; slot < count; ++row) {
        for (int col = 0; col < columns && slot < count; ++col) {
            auto& c = table[++slot];
            int x = 30 + col * dx, y = 30 + row * dy;
            c.start = {x, y, 1 + (slot % 8), 1 + (slot % 5), " node"};
            c.finish = {x + dx, y + (col % 2 ? dy : 0), 1 + ((slot + 3) % 8), 1, " next"};
            c.updateMidpoint();
        }
    }
    table.setCount(slot);
}

void BM_FullRedrawWithHover(benchmark::State& state) {
    nuva::netmaker::TShapesForm form(std::filesystem::temp_directory_path());
    fillNetwork(form.table(), 1999, 50, 38, 48);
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

// The corrector's full table, opened from a file.
void openCorrectorNetwork(nuva::regimes::TShapesForm& form) {
    nuva::network::ConnectionTable table = nuva::network::ConnectionTable::corrector();
    fillNetwork(table, 200, 20, 95, 190);
    const auto file = std::filesystem::temp_directory_path() / "regimes_bench.out";
    if (nuva::network::writeNetworkFile(file, table, nuva::network::Editor::Corrector, {})) std::abort();
    form.openNetwork(file);
    std::filesystem::remove(file);
}

// A node being dragged over the picture: rubber lines and the redraw with the
// hover test at every move.
void BM_CorrectorDragMove(benchmark::State& state) {
    nuva::regimes::TShapesForm form(std::filesystem::temp_directory_path());
    openCorrectorNetwork(form);
    const auto& node = form.table()[45].start;
    form.Image2MouseDown(Qt::LeftButton, node.x, node.y);
    int step = 0;
    for (auto _ : state) {
        form.Image2MouseMove(node.x + 20 + step % 300, node.y + 10 + (step * 7) % 200);
        ++step;
    }
    benchmark::DoNotOptimize(form.canvas().image().constBits());
    state.SetLabel(std::to_string(form.table().count()) + " connections");
}
BENCHMARK(BM_CorrectorDragMove)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The release that ends a drag: the whole picture drawn again with the arrows.
void BM_CorrectorRelease(benchmark::State& state) {
    nuva::regimes::TShapesForm form(std::filesystem::temp_directory_path());
    openCorrectorNetwork(form);
    for (auto _ : state) form.Image2MouseUp(Qt::LeftButton, 1000, 1000);
    benchmark::DoNotOptimize(form.canvas().image().constBits());
    state.SetLabel(std::to_string(form.table().count()) + " connections");
}
BENCHMARK(BM_CorrectorRelease)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
