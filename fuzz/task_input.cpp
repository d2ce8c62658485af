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

std::optional<unsigned long long> sizeLimit(const std::map<std::string, std::string>& sections) {
    if (!sections.contains("@fsize")) return std::nullopt;
    const std::string digits = fuzz::setting(sections, "@fsize").substr(0, 9);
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
    if (sections.contains("@Edit26")) view.texts["Edit26"] = fuzz::setting(sections, "@Edit26");
    else view.texts["Edit26"] = "1";
    if (sections.contains("@CheckBox1")) view.checked["CheckBox1"] = fuzz::setting(sections, "@CheckBox1") == "1";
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
    const std::string chosen = fuzz::setting(sections, "@program");
    for (auto [program, name] : {std::pair{Program::hydtask, "hydtask"}, std::pair{Program::saltask, "saltask"},
                                 std::pair{Program::powtask, "powtask"}}) {
        if (!chosen.empty() && chosen != name) continue;
        folder.fill(sections);
        run(program, folder, sections);
    }
    return 0;
}
