/*
 * Builds the water viewer's tables in a fixed order and answers the window from them.
 * openWaterFiles starts from empty tables and reads LIMITALL, then OUT.OUT, then STEPS.IN;
 * DEMO.NEW then writes results into each item's fixed slot, and user.in writes the upper slot.
 * STEPS.IN must come before both later files, because they use its step count and factors.
 * waterOutcome turns the file states into messages. WaterSource keeps one midpoint per item, and
 * hover index i means item i + 1 in every query.
 */
#include "water_results.h"

#include "common/core/files.h"
#include "common/core/node_type.h"
#include "common/core/pascal_text.h"
#include "limits/core/limit_base.h"

#include <algorithm>

namespace nuva::results {

namespace {

using limits::BaseStatus;
using limits::LimitItem;

// The water base as the viewer reads it: the editor's reading, but internal
// names keep no gate letter.
constexpr limits::LimitProfile kViewerBase = [] {
    // The viewer reads the base the way the editor's profile does, except for gate letters in
    // connection names.
    limits::LimitProfile p = limits::kHydbound;
    p.base.gateInConnections = false;
    return p;
}();

constexpr std::string_view kNotEnough = "Not enough nodes or lines in KLAV.OUT or OUT.OUT";

constexpr FileTexts kBaseTexts{"File: LIMITALL not found! Rerun INSIDE DATABASE CREATOR module.",
                               "File: LIMITALL has incorrect format! Rerun inside DATABASE CREATOR   module."};
constexpr FileTexts kListingTexts{"File: OUT.OUT not found! Rerun LISTING module.",
                                  "File: OUT.OUT has incorrect format! Rerun LISTING module"};
constexpr FileTexts kStepsTexts{"File: STEPS.IN not found! Rerun TIME STEP module.",
                                "File: STEPS.IN has incorrect format! Rerun TIME STEP module."};
constexpr FileTexts kResultTexts{"File: DEMO.NEW not found! Resolve GAMS model",
                                 "File: DEMO.NEW has incorrect format! Resolve GAMS model"};
constexpr FileTexts kUserTexts{"File: USER.IN not found! Rerun DATA INPUT module.",
                               "File: USER.IN has incorrect format! Rerun DATA INPUT module."};

// What the viewer keeps of a block: NodeCodes of three characters, and
// every limit times its use flag (a bound not in use reads as 0).
void keepAsShown(LimitItem& item) {
    // min keeps a shorter NodeCode as it is, because resizing it upward would pad it with null
    // characters.
    item.first.nodeCode.resize(std::min(item.first.nodeCode.size(), kWaterNodeCode));
    item.second.nodeCode.resize(std::min(item.second.nodeCode.size(), kWaterNodeCode));
    for (limits::StepLimit& limit : item.steps)
        for (std::size_t k = 0; k < 3; ++k) limit.value[k] *= limit.flag[k];
}

// A user's point, which is matched against each item's second node, and its requirement for every
// one of the 36 steps.
struct User {
    int x = 0, y = 0;
    std::array<double, kSteps> requirement{};
};

}  // namespace

FileState readFlowResults(const std::filesystem::path& file, WaterResults& data) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return FileState::NotFound;
    // Negative counts add nothing, and the sum is taken in long long. Example: 4 lakes and 6
    // connections give 10 blocks, which is 10 × n rows.
    const long long blocks =
        static_cast<long long>(std::max(data.counts.C(Lake), 0)) + std::max(data.counts.C(10), 0);
    const int n = data.steps.count;
    // Only positions that fit the table are read; when there are more blocks than that, the read
    // still fills these and then reports the wrong format.
    const int positions = static_cast<int>(std::min<long long>(blocks, kWaterPositions));
    // The rows the file does not give (past its end or a row that does not
    // read) are no results: they show no number, never a 0 as if solved.
    auto noResultsFrom = [&](int position, int step) {
        // Example: a failure at position 3, step 5 clears steps 5 to n of position 3, then every
        // step of positions 4 onward.
        for (int p = position; p <= positions; ++p)
            for (int t = p == position ? step : 1; t <= n; ++t) data.item(p).step(t).value[limits::Fixed] = kNoValue;
        return FileState::IncorrectFormat;
    };
    for (int position = 1; position <= positions; ++position) {
        LimitItem& item = data.item(position);
        for (int t = 1; t <= n; ++t) {
            // A row names its step first.
            const std::optional<double> value = readResultRow(*r, {"M" + std::to_string(t)});
            if (!value) return noResultsFrom(position, t);
            item.step(t).value[limits::Fixed] = *value;
        }
    }
    return blocks > kWaterPositions ? FileState::IncorrectFormat : FileState::Read;
}

FileState applyUsers(const std::filesystem::path& file, WaterResults& data) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return FileState::NotFound;
    std::vector<User> users;
    FileState result = FileState::Read;
    // If the count line does not read, no user is applied at all.
    const int count = r->readInt();
    r->readLn();
    if (r->takeFailure()) return FileState::IncorrectFormat;
    for (int u = 1; u <= count; ++u) {
        // The end of the file makes no user of zeros.
        if (u > kWaterUsers || r->restOfFileBlank()) {
            result = FileState::IncorrectFormat;
            break;
        }
        User& user = users.emplace_back();
        // The first integer of the point line is skipped; only x and y are kept.
        r->readInt();
        user.x = r->readInt();
        user.y = r->readInt();
        r->readLn();
        if (r->takeFailure()) {
            // A user whose point does not read belongs to no item.
            users.pop_back();
            result = FileState::IncorrectFormat;
            break;
        }
        // When the flag line does not read, failedAt is 1, so every requirement of this user
        // becomes kNoValue but the user still counts.
        const int flag = r->readInt();
        r->readLn();
        int failedAt = r->takeFailure() ? 1 : 0;  // the first step without a requirement, or 0
        for (int t = 1; t <= kSteps && failedAt == 0; ++t) {
            if (r->restOfFileBlank()) {
                failedAt = t;
                break;
            }
            r->readInt();
            double q = r->readReal();
            // A step past the end of STEPS.IN has a kNoValue factor, so a scaled requirement for
            // it is kNoValue as well.
            if (flag > 0) q *= data.steps.coefficientOf(t);
            user.requirement[static_cast<std::size_t>(t - 1)] = q;
            r->readLn();
            if (r->takeFailure()) failedAt = t;
        }
        if (failedAt != 0) {
            // The requirements from the line that does not read, or past the
            // end of the file, are none, not 0.
            std::fill(user.requirement.begin() + (failedAt - 1), user.requirement.end(), kNoValue);
            result = FileState::IncorrectFormat;
            break;
        }
        // Three lines follow each user's 36 step lines and are skipped.
        for (int skip = 0; skip < 3; ++skip) r->readLn();
    }
    // Users read before a failure count as read, and so does the one in error
    // once its point was read, with the requirements it gave.
    const int n = std::min(data.steps.count, kSteps);
    // Users are applied in file order, so when several users share a point, the last one
    // overwrites the earlier ones on that item.
    for (int i = 1; i <= data.itemCount; ++i) {
        LimitItem& item = data.item(i);
        for (const User& user : users) {
            if (user.x != item.second.x || user.y != item.second.y) continue;
            for (int t = 1; t <= n; ++t)
                item.step(t).value[limits::Upper] = user.requirement[static_cast<std::size_t>(t - 1)];
        }
    }
    return result;
}

WaterFiles openWaterFiles(std::string_view prefix, WaterResults& data) {
    data = WaterResults{};
    WaterFiles files;
    // Only the base's status is kept, and the number of items comes from the counts.
    files.base = readLimitBase(kViewerBase, taskFile(prefix, "LIMITALL"), data.counts, data.items).status;
    data.itemCount = data.counts.items;
    for (int i = 1; i <= data.itemCount; ++i) keepAsShown(data.item(i));
    files.listing = limits::readListingWithTotal(taskFile(prefix, "OUT.OUT"), data.counts, data.items,
                                                 data.itemCount, data.listingTotal);
    // The clamp keeps the listing's nodes, at positions c + 1 to c + T, inside the table.
    data.listingTotal = std::clamp(data.listingTotal, 0, kWaterPositions - data.itemCount);
    files.steps = readViewerSteps(taskFile(prefix, "STEPS.IN"), data.steps);
    // This has to follow STEPS.IN, because the step count sets how many rows each position reads.
    files.results = readFlowResults(taskFile(prefix, "DEMO.new"), data);
    files.users = applyUsers(taskFile(prefix, "user.in"), data);
    return files;
}

OpenOutcome waterOutcome(const WaterFiles& files, const WaterResults& data) {
    OpenOutcome outcome;
    limits::addFileMessages(outcome.messages, {{files.base, kBaseTexts},
                                               {files.listing, kListingTexts},
                                               {files.steps, kStepsTexts},
                                               {files.results, kResultTexts},
                                               {files.users, kUserTexts}});
    // When there is nothing to show, the refusal comes after all the file messages.
    outcome.enough = data.counts.lakesOrConnections() && data.itemCount != 0;
    if (!outcome.enough) outcome.messages.push_back(kNotEnough);
    // A STEPS.IN that was cut short leaves the grid without its full steps + 1 rows.
    outcome.stepsWhole = files.steps == FileState::Read;
    return outcome;
}

OpenOutcome WaterSource::open(std::string_view prefix) {
    const WaterFiles files = openWaterFiles(prefix, data_);
    midpoints_.clear();
    // Midpoint i - 1 belongs to item i, which matches the index + 1 lookup in panel and rows.
    for (int i = 1; i <= data_.itemCount; ++i) midpoints_.push_back({data_.item(i).midx, data_.item(i).midy});
    return waterOutcome(files, data_);
}

Panel WaterSource::panel(int index) const {
    const LimitItem& item = data_.item(index + 1);
    auto node = [](const limits::NodePart& part) {
        return PanelNode{part.externalName, part.owner, limits::typeWord(part.nodeType), part.nodeCode};
    };
    return {node(item.first), node(item.second), item.listingNumber};
}

std::vector<GridRow> WaterSource::rows(int index) const {
    return gridRows(data_.item(index + 1).steps, data_.steps.count);
}

std::vector<Marker> WaterSource::markers(int hovered) const {
    std::vector<Marker> markers;
    markers.reserve(static_cast<std::size_t>(data_.itemCount));
    for (int i = 1; i <= data_.itemCount; ++i) {
        const LimitItem& item = data_.item(i);
        // hovered is a zero-based index, or -1, which never equals i - 1, so no marker is shown as
        // hovered.
        markers.push_back({item.midx, item.midy, limits::inUse(item, data_.steps.count), i - 1 == hovered});
    }
    return markers;
}

}  // namespace nuva::results
