// INPUT and EQUATIONS of the task builders, in process, over a working
// folder packed into the input (see unpackFolder). Settings:
//   @program  hydtask, saltask or powtask (all three when not given)
//   @Edit26   the repeat-solver text; @CheckBox1 "1" ticks the box
//   @fsize    the disk is full beyond this many bytes while the commands run
// With a full disk a file the command reported as not written must be left
// as it was.
#include "common/core/files.h"
#include "fuzz/fuzz_support.h"
#include "taskbuild/core/commands.h"
#include "taskbuild/core/task_profile.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/file_size_limit.h"

#include <optional>
#include <string>

using namespace nuva;
using namespace nuva::taskbuild;

namespace {

std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    return line;
}

std::optional<unsigned long long> sizeLimit(const std::map<std::string, std::string>& sections) {
    auto it = sections.find("@fsize");
    if (it == sections.end()) return std::nullopt;
    const std::string digits = firstLine(it->second).substr(0, 9);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoull(digits);
}

// The file must be as before unless the command wrote it without a complaint about it.
void checkKeptWhenReported(const MemoryView& view, const std::string& prefix, const std::string& name,
                           const std::optional<std::string>& before) {
    const std::filesystem::path file = taskFile(prefix, name);
    bool reported = false;
    for (const std::string& m : view.messages) reported = reported || m.find(file.string()) != std::string::npos;
    if (reported && readFileBytes(file) != before) std::abort();
}

void run(Program program, const fuzz::ScratchFolder& folder, const std::map<std::string, std::string>& sections) {
    const std::string prefix = folder.prefix();
    const TaskProfile& profile = taskProfile(program);
    MemoryView view;
    if (auto it = sections.find("@Edit26"); it != sections.end()) view.texts["Edit26"] = firstLine(it->second);
    else view.texts["Edit26"] = "1";
    if (auto it = sections.find("@CheckBox1"); it != sections.end()) view.checked["CheckBox1"] = firstLine(it->second) == "1";
    const std::optional<std::string> model = readFileBytes(taskFile(prefix, profile.model.modelFile));
    const std::optional<std::string> equations = readFileBytes(taskFile(prefix, profile.model.equationFile));
    TaskState state;
    {
        std::optional<test::FileSizeLimit> fullDisk;
        if (std::optional<unsigned long long> bytes = sizeLimit(sections)) fullDisk.emplace(*bytes);
        runInput(state, program, view, prefix);
        runEquations(state, program, view, prefix);
    }
    checkKeptWhenReported(view, prefix, profile.model.modelFile, model);
    checkKeptWhenReported(view, prefix, profile.model.equationFile, equations);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    const std::map<std::string, std::string> sections = fuzz::unpackFolder(fuzz::bytesOf(data, size));
    std::string chosen;
    if (auto it = sections.find("@program"); it != sections.end()) chosen = firstLine(it->second);
    for (auto [program, name] : {std::pair{Program::hydtask, "hydtask"}, std::pair{Program::saltask, "saltask"},
                                 std::pair{Program::powtask, "powtask"}}) {
        if (!chosen.empty() && chosen != name) continue;
        folder.clear();
        for (const auto& [file, bytes] : sections)
            if (file[0] != '@') folder.write(file, bytes);
        run(program, folder, sections);
    }
    return 0;
}
