// INPUT followed by EQUATIONS of the three task builders on a working folder
// at the limits of their tables: 500 listing nodes, 500 connections and 36
// steps, among the nodes 100 users and 42 lakes, with losses, time lags and
// gates; the nodes belong to five owners.
//
// Beside the benchmark's own times, each run reports as counters the floor
// of this work, measured in the same run, a floor run after every run of
// the commands: every input file read from disk once and the bytes the
// commands wrote written once, the way they write them (floor_ms, CPU
// time); and the commands' CPU time as a multiple of it (x_floor).

#include "common/core/files.h"
#include "taskbuild/core/commands.h"
#include "taskbuild/core/task_profile.h"
#include "taskbuild/tests/memory_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;

namespace {

constexpr int kSimple = 209, kSupplies = 50, kLakes = 42, kUsers = 100, kMouths = 8, kControls = 10, kLosses = 20,
              kLags = 20, kGates = 41;

struct Node { int type; int number; int x, y; };

std::string line(const std::string& s) { return s + "\r\n"; }

// The working folder, written once into a fresh temporary folder.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "nuva-bench-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        path_ = ::mkdtemp(name.data());
        prefix_ = path_.string() + "/";
        build();
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& prefix() const { return prefix_; }
    const std::vector<fs::path>& inputs() const { return inputs_; }

private:
    void write(const std::string& name, const std::string& lines) {
        inputs_.push_back(path_ / name);
        std::ofstream out(inputs_.back(), std::ios::binary);
        out << lines;
    }

    void build() {
        const int counts[10] = {0, kSimple, kSupplies, kLakes, kUsers, kMouths, kControls, kLosses, kLags, kGates};
        const char letters[] = " KIVURCPTG";
        std::vector<Node> nodes;
        for (int type = 1; type <= 9; ++type)
            for (int k = 1; k <= counts[type]; ++k) {
                const int i = static_cast<int>(nodes.size());
                nodes.push_back({type, k, 20 + 30 * (i % 40), 20 + 30 * (i / 40)});
            }

        std::string listing;
        int total = 0;
        for (int type = 1; type <= 9; ++type) {
            listing += std::to_string(counts[type]) + " ";
            total += counts[type];
        }
        listing = line(listing + std::to_string(total));
        listing += line("   N     x     y  type owner  number  name");
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            listing += line(std::to_string(i + 1) + " " + std::to_string(n.x) + " " + std::to_string(n.y) + " " +
                            std::to_string(n.type) + " " + std::to_string(1 + i % 5) + " " +
                            std::to_string(n.number) + "  " +
                            letters[n.type] + std::to_string(n.number) + "<>node " + std::to_string(i + 1));
        }
        write("out.out", listing);

        // A chain through every node of the network (gates are listing-only),
        // and extra arcs from the lakes up to 500 connections.
        std::vector<Node> net;
        for (const Node& n : nodes)
            if (n.type != 9) net.push_back(n);
        std::string klav;
        for (int i = 1; i <= 15; ++i) klav += line("header " + std::to_string(i));
        int record = 0;
        auto arc = [&](const Node& a, const Node& b) {
            ++record;
            klav += line(std::to_string(record) + " " + std::to_string(a.x) + " " + std::to_string(a.y) + " " +
                         std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(a.type) + " " +
                         std::to_string(b.type) + " 1 1 =>start<>finish<=");
        };
        for (std::size_t i = 0; i + 1 < net.size(); ++i) arc(net[i], net[i + 1]);
        for (std::size_t i = 0; record < 500; ++i) arc(net[kSimple + kSupplies + i % kLakes], net[kSimple + kSupplies + kLakes + i]);
        write("klav.out", klav);

        std::string steps = line("36 1");
        for (int k = 1; k <= 36; ++k) steps += line("1 " + std::to_string(28 + k % 4) + " 0.1");
        write("steps.in", steps);

        std::string users = line(std::to_string(kUsers));
        for (int u = 1; u <= kUsers; ++u) {
            users += line("1 2 3") + line("1 0");
            for (int k = 1; k <= 36; ++k) users += line(std::to_string(k) + " " + std::to_string(5 + u % 7) + ".5 0.8");
            users += line("comment") + line("1 0.3") + line("2 0.1");
        }
        write("user.in", users);

        std::string supplies = line("supplies");
        for (int j = 1; j <= kSupplies; ++j) {
            supplies += line("supply " + std::to_string(j)) + line("1 0");
            for (int k = 1; k <= 36; ++k) supplies += line(std::to_string(40 + j % 9) + ".25 0.5");
        }
        write("supplies.in", supplies);

        std::string mouths = line("mouths");
        for (int j = 1; j <= kMouths; ++j) {
            mouths += line("mouth") + line("data");
            // The water task takes the first number of a step line, the
            // water-energy task the second.
            for (int k = 1; k <= 36; ++k) {
                const std::string value = (k % 5 == 0 ? "-" : "") + std::to_string(j) + ".5";
                mouths += line(value + " " + value + " x");
            }
        }
        write("mouth.in", mouths);

        std::string lakes = line("lakes");
        for (int k = 1; k <= kLakes; ++k) {
            lakes += line("lake") + line("data");
            lakes += line("120.5 0.4") + line("300 10") + line("0.5 2.1") + line("95 0.85") + line("0.2 0.01") +
                     line("0.3 0.02") + line("0.4 88");
        }
        write("lakes.in", lakes);

        std::string losses = line("losses");
        for (int k = 1; k <= kLosses; ++k) losses += line("loss") + line("data") + line("50 0.2") + line("end");
        write("losses.in", losses);

        std::string lags = line(std::to_string(kLags));
        for (int k = 1; k <= kLags; ++k) lags += line("lag") + line("data") + line("1 2") + line("end");
        write("lagtime.in", lags);

        std::string gates = line("gates");
        for (int g = 1; g <= kGates; ++g) gates += line("gate") + line("data") + line("0.75 " + std::to_string(g % 2));
        write("gates.in", gates);

        write("digits.in", line("* priorities") + line("* 1 1 1 1 1") + line("p1=1; p2=1; p3=1; p4=1; P5=1;"));
    }

    fs::path path_;
    std::string prefix_;
    std::vector<fs::path> inputs_;
};

// CPU time of this thread, the time the benchmark's cpu figure counts.
double cpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One floor run: the inputs read, the outputs written with the bytes the
// commands wrote.
void floorRun(const Folder& folder, const std::vector<fs::path>& outputs, const std::vector<std::string>& bytes) {
    for (const fs::path& file : folder.inputs()) benchmark::DoNotOptimize(nuva::readFileBytes(file));
    for (std::size_t k = 0; k < outputs.size(); ++k) nuva::writeFileAtomic(outputs[k], bytes[k]);
}

void inputAndEquations(benchmark::State& bench, Program program) {
    Folder folder;
    const ModelSettings& files = taskProfile(program).model;
    const fs::path folderPath = folder.prefix();
    const std::vector<fs::path> outputs{folderPath / files.modelFile, folderPath / files.equationFile};
    std::vector<std::string> bytes;
    // The commands and the floor take turns, so that both meet the same
    // state of the machine (its disk above all).
    double commandsMs = 0, floorMs = 0;
    for (auto _ : bench) {
        const double start = cpuMs();
        TaskState state;
        state.ownerCount = 5;
        MemoryView view;
        view.texts["Edit26"] = "1";
        if (program == Program::powtask) view.checked["CheckBox1"] = true;  // the link box as it starts
        CommandEnd input = runInput(state, program, view, folder.prefix());
        CommandEnd equations = runEquations(state, program, view, folder.prefix());
        commandsMs += cpuMs() - start;
        if (input != CommandEnd::Completed || equations != CommandEnd::Completed || !view.messages.empty()) {
            bench.SkipWithError(view.messages.empty() ? "a command stopped" : view.messages.front().c_str());
            break;
        }
        benchmark::DoNotOptimize(state.connections.data());

        bench.PauseTiming();
        if (bytes.empty())
            for (const fs::path& file : outputs) bytes.push_back(nuva::readFileBytes(file).value_or(""));
        const double floorStart = cpuMs();
        floorRun(folder, outputs, bytes);
        floorMs += cpuMs() - floorStart;
        bench.ResumeTiming();
    }
    // What one run wrote, as a check that both files came out whole.
    std::error_code ec;
    bench.counters["model_bytes"] = static_cast<double>(fs::file_size(outputs[0], ec));
    bench.counters["equation_bytes"] = static_cast<double>(fs::file_size(outputs[1], ec));
    const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(bench.iterations(), 1));
    bench.counters["floor_ms"] = floorMs / runs;
    bench.counters["x_floor"] = floorMs > 0 ? commandsMs / floorMs : 0.0;
}

}  // namespace

BENCHMARK_CAPTURE(inputAndEquations, hydtask, Program::hydtask)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(inputAndEquations, saltask, Program::saltask)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(inputAndEquations, powtask, Program::powtask)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
