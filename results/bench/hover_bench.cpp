// The water results viewer's hover with the grid and the chart, on a base
// that fills the item table. Every mouse move should stay under 8 ms.
#include "results/core/water_results.h"
#include "results/ui/results_form.h"

#include "common/ui/dialogs.h"
#include "limits/core/limit_base.h"
#include "limits/ui/hover_picture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace nuva;

namespace {

// 20 lakes and connections for the rest of the table spread over the picture, with flags, 36
// monthly steps and a result for every block.
fs::path fullFolder() {
    const fs::path folder = fs::temp_directory_path() / "nuva_results_hover_bench";
    fs::create_directories(folder / "start");
    limits::LimitCounts counts;
    limits::ItemTable items(results::kWaterPositions);
    const int lakes = 20;
    counts.C(3) = lakes;
    counts.C(10) = results::kWaterPositions - lakes;
    counts.items = counts.blocks = results::kWaterPositions;
    counts.lakeItems = counts.lakes = lakes;
    for (int i = 0; i < results::kWaterPositions; ++i) {
        limits::LimitItem& item = items[static_cast<std::size_t>(i)];
        const int x = 40 + (i % 40) * 47, y = 40 + (i / 40) * 50;
        const bool lake = i < lakes;
        item.first = {lake ? 3 : 1, 1, i + 1, x, y, "K1", "start"};
        item.second = {lake ? 3 : 4, 1, i + 2, lake ? x : x + 60, lake ? y : y + 40, "U1", "finish"};
        for (int s = 1; s <= limits::kSteps; ++s) {
            item.step(s).value = {double(s), double(2 * s), double(i % 7)};
            item.step(s).flag = {(i + s) % 2, (i + s) % 3 == 0 ? 1 : 0, 0};
        }
    }
    limits::writeLimitBase(limits::kHydbound, folder / "LIMITALL", counts, items);
    std::ofstream steps(folder / "steps.in", std::ios::binary);
    steps << "36 1\r\n";
    for (int s = 1; s <= 36; ++s) steps << s << " 30.0 0.0\r\n";
    std::ofstream listing(folder / "out.out", std::ios::binary);
    listing << "    0    0   20    0    0    0    0    0    0    0\r\nheading\r\n";
    std::ofstream demo(folder / "DEMO.NEW", std::ios::binary);
    for (int b = 0; b < results::kWaterPositions; ++b)
        for (int s = 1; s <= 36; ++s) demo << "     " << b << "." << s % 10 << "0    M" << s << "\r\n";
    std::ofstream location(folder / "start" / "location.in", std::ios::binary);
    location << folder.string() << "/\r\n";
    return folder;
}

// Message boxes answered at once: the missing user table is not timed.
class SilentDialogs final : public ui::Dialogs {
public:
    ui::Answer message(QWidget*, const QString&, const QString&, ui::Icon, ui::Buttons,
                       std::optional<ui::Answer> = std::nullopt) override {
        return ui::Answer::Ok;
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
};

void BM_ResultsHover(benchmark::State& state) {
    const fs::path folder = fullFolder();
    SilentDialogs dialogs;
    ui::setDialogs(&dialogs);
    {
        results::TShapesForm form(results::kHydviz, folder / "start");
        form.show();
        form.Load1Click();
        form.Image2MouseDown(Qt::LeftButton, 0, 0);
        const auto& midpoints = form.source().hoverMidpoints();
        int step = 0;
        for (auto _ : state) {
            // Alternate between items all over the table and empty picture.
            const Midpoint m = midpoints[static_cast<std::size_t>((step * 37) % midpoints.size())];
            if (step % 4 == 3) form.Image2MouseMove(1, 1);
            else form.Image2MouseMove(m.x + 2, m.y - 2);
            QApplication::processEvents();  // the picture, the grid and the chart painted too
            ++step;
        }
        state.SetLabel(std::to_string(midpoints.size()) + " items");
    }
    ui::setDialogs(nullptr);
    fs::remove_all(folder);
}
BENCHMARK(BM_ResultsHover)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
