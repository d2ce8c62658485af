// Choosing a folder of 20 000 files: the window's call returns at once and
// the file list fills in the background while the window keeps answering.
// Reported per run: the call itself (the benchmark's time), and as counters
// the longest single turn of the event loop while the list fills and the
// time until the whole folder is listed.
#include "folders/ui/fm_form.h"
#include "tests/support/test_support.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFiles = 20000;

struct LargeFolder {
    nuva::test::TempDir dir;
    const fs::path root = dir.path();
    LargeFolder() {
        fs::create_directories(root / "large");
        for (int i = 0; i < kFiles; ++i) std::ofstream(root / "large" / ("f" + std::to_string(i) + ".txt")) << i;
    }
};

LargeFolder& largeFolder() {
    static LargeFolder folder;
    return folder;
}

int listedRows(nuva::folders::TFMForm& form) {
    auto* list = form.findChild<QListView*>("FileList");
    return list->model()->rowCount(list->rootIndex());
}

void BM_ChooseFolderOf20000Files(benchmark::State& state) {
    const fs::path& root = largeFolder().root;
    double longestTurn = 0, filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<nuva::folders::TFMForm>(root);
        form->show();
        QApplication::processEvents();
        state.ResumeTiming();

        const auto chosen = Clock::now();
        form->showFolder(root / "large");
        state.PauseTiming();
        const auto deadline = chosen + std::chrono::seconds(60);
        while (listedRows(*form) < kFiles && Clock::now() < deadline) {
            const auto turn = Clock::now();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            longestTurn = std::max(longestTurn, std::chrono::duration<double, std::milli>(Clock::now() - turn).count());
        }
        filled = std::chrono::duration<double, std::milli>(Clock::now() - chosen).count();
        if (listedRows(*form) < kFiles) state.SkipWithError("the folder was not listed whole");
        form.reset();
        state.ResumeTiming();
    }
    state.counters["longest_turn_ms"] = longestTurn;
    state.counters["listed_ms"] = filled;
}
BENCHMARK(BM_ChooseFolderOf20000Files)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
