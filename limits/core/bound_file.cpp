#include "bound_file.h"

#include "limit_base.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace nuva::limits {

namespace {

constexpr std::string_view kSuffix[3] = {".lo(", ".up(", ".fx("};

}  // namespace

std::string boundFileBytes(const LimitProfile& profile, const LimitCounts& counts, const ItemTable& items,
                           int nSteps) {
    TextWriter w;
    const int steps = std::min(nSteps, kSteps);
    const int blocks = std::min(counts.blocks, static_cast<int>(items.size()));
    for (int i = 1; i <= blocks; ++i) {
        const LimitItem& item = items[static_cast<std::size_t>(i - 1)];
        const bool lake = i <= counts.lakes;
        const std::string element =
            lake ? "'" + item.first.nodeCode + "'" : "'" + item.second.nodeCode + "_" + item.first.nodeCode + "'";
        for (int s = 1; s <= steps; ++s) {
            const StepLimit& limit = item.step(s);
            for (std::size_t k = 0; k < 3; ++k) {
                if (limit.flag[k] == 0) continue;
                w.text(lake ? profile.bound.lakeVariable : profile.bound.connectionVariable)
                    .text(kSuffix[k])
                    .text(element)
                    .text(",'m")
                    .integer(s)
                    .text(lake ? "') =  " : "') =")
                    .real(limit.value[k], 10, 2)
                    .line(";");
            }
        }
        if (i == counts.lakes) w.line("*_________________________________");
    }
    return w.take();
}

std::optional<std::string> writeBoundFile(const LimitProfile& profile, std::string_view prefix,
                                          const LimitCounts& counts, const ItemTable& items, int nSteps) {
    const fs::path folder = folderOfPrefix(prefix);
    const fs::path file = taskFile(prefix, profile.files.boundFile);
    if (auto error = writeFileAtomic(file, boundFileBytes(profile, counts, items, nSteps))) return error;
    // GAMS here matches include names with their case: link the spellings
    // that are missing to the file just written (through a link, its target).
    std::string written = file.filename().string();
    std::error_code ec;
    if (fs::is_symlink(file, ec)) {
        fs::path target = fs::read_symlink(file, ec);
        if (!ec && !target.has_parent_path()) written = target.string();
    }
    linkSpelling(folder, written, profile.files.boundFile);
    linkSpelling(folder, written, profile.files.boundSpelling);
    return std::nullopt;
}

std::string compactName(std::string_view name) {
    std::string out(name.substr(0, 45));
    // Each blank found is removed and the character moving into its place
    // is passed over, so every second blank of a run stays.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] == ' ') out.erase(i, 1);
    return out;
}

std::optional<std::string> saveLimits(const LimitProfile& profile, const fs::path& baseFile,
                                      std::string_view prefix, const LimitCounts& counts, ItemTable& items,
                                      int nSteps) {
    if (auto error = writeLimitBase(profile, baseFile, counts, items)) return error;
    const int blocks = std::min(counts.blocks, static_cast<int>(items.size()));
    for (int i = 0; i < blocks; ++i) {
        LimitItem& item = items[static_cast<std::size_t>(i)];
        item.first.externalName = compactName(item.first.externalName);
        item.second.externalName = compactName(item.second.externalName);
    }
    return writeBoundFile(profile, prefix, counts, items, nSteps);
}

}  // namespace nuva::limits
