// The hover of the constraint editors with the chart update, on a base that
// fills the item table. Every mouse move should stay under 8 ms.
#include "limits/core/limit_base.h"
#include "limits/ui/editor_form.h"
#include "common/ui/dialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace nuva::limits;

namespace {

// A working folder with a base of 20 lakes and connections for the rest of
// the table spread over the picture, every item with some flags, and 36
// monthly steps.
fs::path fullFolder() {
    const fs::path folder = fs::temp_directory_path() / "nuva_hover_bench";
    fs::create_directories(folder / "start");
    LimitCounts counts;
    ItemTable items = newItemTable();
    counts.C(3) = 20;
    counts.C(10) = kItemSlots - 20;
    counts.items = counts.blocks = kItemSlots;
    counts.lakeItems = counts.lakes = 20;
    for (int i = 0; i < kItemSlots; ++i) {
        LimitItem& item = items[static_cast<std::size_t>(i)];
        const int x = 40 + (i % 40) * 47, y = 40 + (i / 40) * 50;
        item.first = {i < 20 ? 3 : 1, 1, i + 1, x, y, "K1", "start"};
        item.second = {i < 20 ? 3 : 4, 1, i + 2, i < 20 ? x : x + 60, i < 20 ? y : y + 40, "U1", "finish"};
        for (int s = 1; s <= kSteps; ++s) {
            item.step(s).value = {double(s), double(2 * s), double(i % 7)};
            item.step(s).flag = {(i + s) % 2, (i + s) % 3 == 0 ? 1 : 0, 0};
        }
    }
    writeLimitBase(kHydbound, folder / "LIMITALL", counts, items);
    std::ofstream steps(folder / "steps.in", std::ios::binary);
    steps << "36 1\r\n";
    for (int s = 1; s <= 36; ++s) steps << s << " 30.0 0.0\r\n";
    std::ofstream listing(folder / "out.out", std::ios::binary);
    listing << "    0    0    0    0    0    0    0    0    0    0\r\nheading\r\n";
    std::ofstream location(folder / "start" / "location.in", std::ios::binary);
    location << folder.string() << "/\r\n";
    return folder;
}

// Message boxes answered at once: the missing-listing note is not timed.
class SilentDialogs final : public nuva::ui::Dialogs {
public:
    nuva::ui::Answer message(QWidget*, const QString&, const QString&, nuva::ui::Icon, nuva::ui::Buttons,
                             std::optional<nuva::ui::Answer> = std::nullopt) override {
        return nuva::ui::Answer::Ok;
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
};

void BM_HoverWithChart(benchmark::State& state) {
    const fs::path folder = fullFolder();
    SilentDialogs dialogs;
    nuva::ui::setDialogs(&dialogs);
    {
        nuva::limits::editor::TShapesForm form(kHydbound, folder / "start");
        form.show();
        form.Load1Click();
        form.Image2MouseDown(Qt::LeftButton, 0, 0);
        int step = 0;
        for (auto _ : state) {
            // Alternate between items all over the table and empty picture.
            const LimitItem& item = form.data().item(1 + (step * 37) % kItemSlots);
            if (step % 4 == 3) form.Image2MouseMove(5, 5);
            else form.Image2MouseMove(item.midx + 3, item.midy - 3);
            QApplication::processEvents();  // the picture and the chart painted too
            ++step;
        }
        state.SetLabel(std::to_string(form.data().counts.items) + " items");
    }
    nuva::ui::setDialogs(nullptr);
    fs::remove_all(folder);
}
BENCHMARK(BM_HoverWithChart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
