#include "limit_editor.h"

#include "bound_file.h"

#include "common/core/files.h"
#include "common/core/node_type.h"
#include "common/core/pascal_text.h"

#include <algorithm>

namespace nuva::limits {

namespace {

std::size_t slot(int s) { return static_cast<std::size_t>(s - 1); }

// Step lengths become the factor from m3/s over one step to million m3.
double secondsFactor(int unitCode) {
    switch (unitCode) {
    case 4: return 0.000001;
    case 3: return 3600 * 0.000001;
    case 2:
    case 1: return 24 * 3600 * 0.000001;
    default: return 1.0;  // an unknown kind leaves the length as read
    }
}

// A step count beyond the 36 steps of a block cannot be held.
bool stepCountHeld(int count) { return count >= 0 && count <= kSteps; }

}  // namespace

namespace {

// The node lines after the listing's two first lines, `count` of them into
// the items from index first on.
BaseStatus readNodeLines(TextReader& r, ItemTable& items, int first, int count) {
    const int tableEnd = static_cast<int>(items.size());
    for (int j = 0; j < count; ++j) {
        const int index = first + j;
        if (index < 0 || index >= tableEnd) return BaseStatus::IncorrectFormat;
        // A listing that ends before its count never makes nodes of zeros.
        if (r.restOfFileBlank()) return BaseStatus::IncorrectFormat;
        LimitItem& item = items[static_cast<std::size_t>(index)];
        r.readInt();  // serial number
        item.midx = r.readInt();
        item.midy = r.readInt();
        item.first.nodeType = r.readInt();
        item.first.owner = r.readInt();
        item.listingNumber = r.readInt();
        r.readLn();  // the name pair is not needed
        if (r.takeFailure()) return BaseStatus::IncorrectFormat;
    }
    return BaseStatus::Read;
}

}  // namespace

namespace {

// The listing's line 1 (its nine counts, and its total when asked for),
// its heading and `count` node lines, or as many as its total.
BaseStatus readListing(const std::filesystem::path& file, LimitCounts& counts, ItemTable& items, int first,
                       int count, int* total) {
    std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) return BaseStatus::NotFound;
    TextReader r(std::move(*bytes));
    for (int k = 0; k < kNodeTypeCount; ++k) counts.c[static_cast<std::size_t>(k)] = r.readInt();
    if (total) count = *total = r.readInt();
    r.readLn();
    if (r.takeFailure()) return BaseStatus::IncorrectFormat;
    r.readLn();  // heading
    return readNodeLines(r, items, first, count);
}

}  // namespace

BaseStatus readListingNodes(const std::filesystem::path& file, LimitCounts& counts, ItemTable& items, int first,
                            int count) {
    return readListing(file, counts, items, first, count, nullptr);
}

BaseStatus readListingWithTotal(const std::filesystem::path& file, LimitCounts& counts, ItemTable& items, int first,
                                int& total) {
    return readListing(file, counts, items, first, 0, &total);
}

BaseStatus readEditorSteps(const LimitProfile& profile, const std::filesystem::path& file, StepTable& steps) {
    int linesHeld = 0;
    return readEditorSteps(profile, file, steps, linesHeld);
}

BaseStatus readEditorSteps(const LimitProfile& profile, const std::filesystem::path& file, StepTable& steps,
                           int& linesHeld) {
    linesHeld = 0;
    // Coefficients come only from the lengths this reading finds.
    if (profile.steps.lengths) steps.coefficient.fill(0.0);
    if (profile.steps.hourlyYearAtStart) {
        steps.count = kSteps;
        steps.unitCode = 4;
    }
    std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) return BaseStatus::NotFound;
    TextReader r(std::move(*bytes));
    BaseStatus status = BaseStatus::Read;
    int count = r.readInt();
    steps.unitCode = r.readInt();
    r.readLn();
    if (r.takeFailure()) status = BaseStatus::IncorrectFormat;
    if (!stepCountHeld(count)) {
        status = BaseStatus::IncorrectFormat;
        count = std::clamp(count, 0, kSteps);
    }
    steps.count = count;
    int reached = 0;  // the step lines read, the one in error included
    if (status == BaseStatus::Read) {
        for (int j = 1; j <= count; ++j) {
            reached = j;
            const bool given = !r.restOfFileBlank();  // the end of the file gives no line
            r.readInt();  // the step line's code
            if (profile.steps.lengths) steps.coefficient[slot(j)] = r.readReal();
            r.readLn();
            if (r.takeFailure()) {
                status = BaseStatus::IncorrectFormat;
                break;
            }
            if (given) linesHeld = j;
        }
    }
    if (profile.steps.lengths) {
        const double factor = secondsFactor(steps.unitCode);
        for (int j = 1; j <= reached; ++j) steps.coefficient[slot(j)] *= factor;
    }
    return status;
}

double* editedValue(EditorData& data, const EditedValue& edited) {
    if (edited.filling != data.filling.number() || edited.owner != 0) return nullptr;
    if (edited.item < 1 || static_cast<std::size_t>(edited.item) > data.items.size()) return nullptr;
    return stepValue(data.item(edited.item).steps, edited);
}

OpenResult openLimits(const LimitProfile& profile, std::string_view prefix, EditorData& data) {
    data.filling.renew();
    OpenResult result;
    LimitCounts& counts = data.counts;
    data.baseFile = limitBaseFile(profile, prefix);
    result.base = readLimitBase(profile, data.baseFile, counts, data.items).status;
    data.baseRead = result.base == BaseStatus::Read;
    const int n = counts.items;
    // The listing's nodes follow the blocks, as many as the base's header counts.
    long long listed = 0;
    for (int k = 0; k < kNodeTypeCount; ++k) listed += counts.c[static_cast<std::size_t>(k)];
    listed = std::clamp<long long>(listed, 0, kItemSlots + 1);  // one more than fits is refused all the same
    result.listing = readListingNodes(taskFile(prefix, "OUT.OUT"), counts, data.items, n, static_cast<int>(listed));
    data.listingNodes = static_cast<int>(std::min<long long>(listed, kItemSlots - n));
    result.steps = readEditorSteps(profile, taskFile(prefix, "STEPS.IN"), data.steps);

    const auto& m = profile.messages;
    addFileMessages(result.messages, {{result.base, {m.baseNotFound, m.baseIncorrectFormat}},
                                      {result.listing, {m.listingNotFound, m.listingIncorrectFormat}},
                                      {result.steps, {m.stepsNotFound, m.stepsIncorrectFormat}}});
    result.enough = counts.lakesOrConnections() && n != 0;
    if (!result.enough) result.messages.push_back(m.notEnough);
    return result;
}

std::string_view typeWord(int nodeType) {
    static constexpr std::string_view kWords[] = {"simple ", "supply ", "lake   ", "user   ",
                                                  "mouth  ", "control", "losses ", "timelag"};
    if (nodeType < 1 || nodeType > 8) return {};
    return kWords[nodeType - 1];
}

bool inUse(const LimitItem& item, int nSteps) { return anyInUse(item.steps, nSteps); }

bool scaleByCoefficient(LimitItem& item, int s, double coefficient, bool divide) {
    if (s < 1 || s > kSteps) return false;
    if (divide && coefficient <= 0) return false;
    for (double& value : item.step(s).value) {
        // A result no box would accept stops the loop.
        const std::optional<double> scaled = roundedBoxValue(divide ? value / coefficient : value * coefficient);
        if (!scaled) break;
        value = *scaled;
    }
    return true;
}

std::array<std::vector<double>, 3> chartSeries(const LimitItem& item, int nSteps) {
    std::array<std::vector<double>, 3> series;
    const int steps = std::clamp(nSteps, 0, kSteps);
    // Series1 shows the fixed value, Series2 the upper and Series3 the lower limit.
    constexpr Bound kOfSeries[3] = {Fixed, Upper, Lower};
    for (std::size_t k = 0; k < 3; ++k) {
        series[k].reserve(static_cast<std::size_t>(steps));
        for (int t = 1; t <= steps; ++t) {
            const StepLimit& limit = item.step(t);
            const std::size_t b = static_cast<std::size_t>(kOfSeries[k]);
            series[k].push_back(limit.value[b] * limit.flag[b]);
        }
    }
    return series;
}

std::vector<std::pair<int, int>> lowerAboveUpper(const EditorData& data) {
    std::vector<std::pair<int, int>> found;
    // The items up to n + C3, within the table.
    const long long last = std::min<long long>(static_cast<long long>(data.counts.items) + data.counts.C(Lake),
                                               static_cast<long long>(data.items.size()));
    for (int i = 1; i <= last; ++i)
        for (int s = 1; s <= kSteps; ++s) {
            const StepLimit& limit = data.item(i).step(s);
            if (limit.value[Lower] > limit.value[Upper] + 1E-9 && limit.flag[Lower] == 1 && limit.flag[Upper] == 1)
                found.emplace_back(i, s);
        }
    return found;
}

std::string lowerAboveUpperWarning(int item, int step) {
    std::string text = " IN POINT " + std::to_string(item) + " IN TIME STEP " + std::to_string(step) +
                       " HAS LOWER LIMIT MORE THEN UPPER, COMPUTATION IMPOSSIBLE ";
    return text.substr(0, 180);
}

std::optional<std::string_view> saveRefusal(const LimitProfile& profile, const EditorData& data) {
    if (!data.baseRead) return profile.messages.notSaved;
    return std::nullopt;
}

std::filesystem::path limitBaseFile(const LimitProfile& profile, std::string_view prefix) {
    return taskFile(prefix, profile.files.baseName);
}

SaveTarget chosenBaseFile(const LimitProfile& profile, const std::filesystem::path& openedBase,
                          const std::filesystem::path& chosen) {
    const std::filesystem::path folder = chosen.parent_path();
    const std::string name = chosen.filename().string();
    std::error_code ec;
    // The base read goes back where it came from, though another spelling
    // may have been changed since.
    const bool opened = !openedBase.empty() && sameIgnoringCase(name, profile.files.baseName) &&
                        std::filesystem::equivalent(folder, openedBase.parent_path(), ec) &&
                        std::filesystem::exists(openedBase, ec);
    return saveTarget(chosen, opened ? openedBase : fileTakenFor(chosen));
}

std::optional<std::string> saveEditor(const LimitProfile& profile, const std::filesystem::path& baseFile,
                                      std::string_view prefix, EditorData& data) {
    if (std::optional<std::string_view> refusal = saveRefusal(profile, data)) return std::string(*refusal);
    return saveLimits(profile, baseFile, prefix, data.counts, data.items, data.steps.count);
}

}  // namespace nuva::limits
