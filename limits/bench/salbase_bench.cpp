// salbase's EXECUTION on a working folder at the limits of its tables: 500
// listing nodes, 100 of them lakes, and 500 connections; the old base is
// backed up and the new one written, as in every run after the first.

#include "limits/core/salinity_base_creator.h"
#include "tests/support/test_support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>

using namespace nuva::limits;

namespace {

// 400 simple nodes and 100 lakes give 500 listing nodes, and there are 500 connections.
constexpr int kSimple = 400, kLakes = 100, kConnections = 500;
constexpr int kNodes = kSimple + kLakes;

// Right-aligns the number in the given width. A wider number takes more characters, so fields only
// line up while values fit.
std::string field(int value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*d", width, value);
    return buf;
}

// Builds the working folder once per benchmark inside a temporary folder, so that only the runs
// are timed.
class Folder {
public:
    Folder() {
        prefix_ = dir_.path().string() + "/";

        // Listing header: 400, 0 and 100 in three-character fields, six zero fields, then the
        // total of 500 in five characters.
        std::string listing = field(kSimple, 3) + field(0, 3) + field(kLakes, 3) + "  0  0  0  0  0  0" + field(kNodes, 5) + "\r\n";
        listing += "   N     x     y  type owner number  name\r\n";
        // Lays nodes out 20 per row, 30 pixels apart. For example, i = 21 gives (50, 50).
        auto at = [](int i) { return std::pair{20 + 30 * (i % 20), 20 + 30 * (i / 20)}; };
        for (int i = 0; i < kSimple + kLakes; ++i) {
            const bool lake = i >= kSimple;
            const auto [x, y] = at(i);
            // Lakes are numbered again from 1, so i = 400 becomes V1 while i = 0 is K1.
            const int number = lake ? i - kSimple + 1 : i + 1;
            listing += field(i + 1, 4) + field(x, 6) + field(y, 6) + field(lake ? 3 : 1, 6) + field(1, 6) +
                       field(i + 1, 6) + "      " + (lake ? "V" : "K") + std::to_string(number) +
                       "  <> node with a name of some length " + std::to_string(i + 1) + "\r\n";
        }
        dir_.write("out.out", listing);

        std::string network;
        // Fifteen header lines precede the connection lines.
        for (int h = 0; h < 15; ++h) network += "header line\r\n";
        for (int c = 0; c < kConnections; ++c) {
            const auto [x1, y1] = at(c % kNodes);
            // The finishing node is (c·7+1) mod 500, so c = 0 joins node 0 to node 1 and c = 71
            // joins node 71 to node 498.
            const auto [x2, y2] = at((c * 7 + 1) % kNodes);
            network += field(c + 1, 4) + field(x1, 6) + field(y1, 6) + field(x2, 6) + field(y2, 6) +
                       "     1     1     1     1 => start name <> finish name <=\r\n";
        }
        dir_.write("klav.out", network);
        // An existing base is present, so each run backs it up before writing the new one.
        dir_.write("LIMITALS", "an old base\r\n");
    }
    const std::string& prefix() const { return prefix_; }

private:
    nuva::test::TempDir dir_;
    std::string prefix_;
};

// Times the whole creator over the files. Any message stops the benchmark with the first one as
// its error.
void BM_SalbaseExecution(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        SalbaseRun run = runSalinityBaseCreator(folder.prefix());
        if (!run.messages.empty()) state.SkipWithError(run.messages.front().c_str());
        benchmark::DoNotOptimize(run);
    }
}
BENCHMARK(BM_SalbaseExecution)->Unit(benchmark::kMillisecond);

// Reads both files once, outside the loop, so only building the base in memory is timed.
void BM_SalbaseBuildInMemory(benchmark::State& state) {
    Folder folder;
    SalbaseInput in;
    in.network = nuva::readFileBytes(folder.prefix() + "klav.out");
    in.listing = nuva::readFileBytes(folder.prefix() + "out.out");
    for (auto _ : state) {
        SalbaseOutput out = buildSalinityBase(in);
        if (!out.built) state.SkipWithError(out.messages.back().c_str());
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_SalbaseBuildInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

