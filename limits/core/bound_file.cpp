/*
 * Turns a table of per-step limits into bound statements and writes them as an included file of
 * the working folder. boundFileBytes walks the blocks with lakes first, and writeBoundStatements
 * emits one statement for each set flag of each step. writeIncludedFile writes the bytes
 * atomically, then links the other spellings of the name to the result. saveLimits writes the base
 * first and the bound file only after that succeeded.
 */
#include "bound_file.h"

#include "limit_base.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace nuva::limits {

namespace {

// Indexed like each step's flag and value arrays: 0 lower, 1 upper, 2 fixed.
constexpr std::string_view kSuffix[3] = {".lo(", ".up(", ".fx("};

}  // namespace

void writeBoundStatements(TextWriter& out, std::string_view variable, std::string_view elements,
                          std::string_view closing, const StepLimits& steps, int nSteps) {
    // Steps beyond kSteps are ignored, and an nSteps of zero or less writes nothing.
    for (int s = 1; s <= std::min(nSteps, kSteps); ++s) {
        const StepLimit& limit = steps[static_cast<std::size_t>(s - 1)];
        for (std::size_t k = 0; k < 3; ++k) {
            if (limit.flag[k] == 0) continue;
            // Take variable V, element 'K1', closing "') =", step 3 and a set lower flag. The line
            // reads V.lo('K1','m3') =, then the value in ten characters with two decimals, then a
            // semicolon.
            out.text(variable)
                .text(kSuffix[k])
                .text(elements)
                .text(",'m")
                .integer(s)
                .text(closing)
                .real(limit.value[k], 10, 2)
                .line(";");
        }
    }
}

std::string boundFileBytes(const LimitProfile& profile, const LimitCounts& counts, const ItemTable& items,
                           int nSteps) {
    TextWriter w;
    const int steps = std::min(nSteps, kSteps);
    // Capped at the table's size so that a larger count in the counts never indexes past the
    // items.
    const int blocks = std::min(counts.blocks, static_cast<int>(items.size()));
    for (int i = 1; i <= blocks; ++i) {
        const LimitItem& item = items[static_cast<std::size_t>(i - 1)];
        // The first counts.lakes items are lakes, named by their first node code. The others are
        // connections, named second_first. The lake closing carries two extra spaces.
        const bool lake = i <= counts.lakes;
        const std::string element =
            lake ? "'" + item.first.nodeCode + "'" : "'" + item.second.nodeCode + "_" + item.first.nodeCode + "'";
        writeBoundStatements(w, lake ? profile.bound.lakeVariable : profile.bound.connectionVariable, element,
                             lake ? "') =  " : "') =", item.steps, steps);
        // The comment line follows the last lake. When lakes is zero or exceeds blocks, it is not
        // written.
        if (i == counts.lakes) w.line(kBoundComment);
    }
    return w.take();
}

std::optional<std::string> writeBoundFile(const LimitProfile& profile, std::string_view prefix,
                                          const LimitCounts& counts, const ItemTable& items, int nSteps) {
    return writeIncludedFile(prefix, profile.files.boundFile, profile.files.boundSpelling,
                             boundFileBytes(profile, counts, items, nSteps));
}

std::optional<std::string> writeIncludedFile(std::string_view prefix, std::string_view name,
                                             std::string_view includedAs, std::string_view bytes) {
    const fs::path folder = folderOfPrefix(prefix);
    const fs::path file = taskFile(prefix, name);
    if (auto error = writeFileAtomic(file, bytes)) return error;
    // GAMS here matches include names with their case: link the spellings
    // that are missing to the file just written (through a link, its target).
    std::string written = file.filename().string();
    std::error_code ec;
    // When the written file is a link whose target is a bare name, the spellings are linked to
    // that target instead.
    if (fs::is_symlink(file, ec)) {
        fs::path target = fs::read_symlink(file, ec);
        if (!ec && !target.has_parent_path()) written = target.string();
    }
    // Both the requested name and the spelling the task includes are linked to the written file.
    linkSpelling(folder, written, name);
    linkSpelling(folder, written, includedAs);
    return std::nullopt;
}

std::optional<std::string> saveLimits(const LimitProfile& profile, const fs::path& baseFile,
                                      std::string_view prefix, const LimitCounts& counts, const ItemTable& items,
                                      int nSteps) {
    // When the base cannot be written, its error is returned and no bound file is written.
    if (auto error = writeLimitBase(profile, baseFile, counts, items)) return error;
    return writeBoundFile(profile, prefix, counts, items, nSteps);
}

}  // namespace nuva::limits
