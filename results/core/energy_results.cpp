/*
 * Reads an energy task's result files into one EnergyResults and serves its items to the results
 * viewer. openEnergyFiles clears the data, keeping only the owner count, then reads the owner
 * count, the LIMITALE base, the steps, the POWVIZ results and the demand in that order. The
 * results need the owner count and step count, and the demand writes into items the base has
 * filled. energyOutcome turns the five file states into messages. EnergySource::open then lists
 * each shown item's midpoint and owner/object pair at the same index, which panel, rows and
 * markers look up through hit.
 */
#include "energy_results.h"

#include "common/core/files.h"
#include "common/core/owner_count.h"
#include "common/core/pascal_text.h"
#include "limits/core/limit_base.h"
#include "limits/core/limit_editor.h"

#include <algorithm>

namespace nuva::results {

namespace {

using limits::EnergyItem;
using limits::EnergyNode;
using limits::kEnergyObjects;
using limits::kEnergyOwners;
using limits::lineRead;

constexpr std::string_view kNotEnough = "Not enough nodes or lines in file: LIMITALE";
constexpr std::size_t kNameLineRead = 10;
constexpr std::size_t kExternalLineRead = 150;
constexpr std::size_t kCodeKept = 10;
constexpr std::size_t kCodeShown = 3;

constexpr FileTexts kBaseTexts{"File: LIMITALE not found! Rerun DATABASE CREATION module.",
                               "File: LIMITALE has incorrect format! Rerun DATABASE CREATION module."};
constexpr FileTexts kStepsTexts{"File: STEPS.IN not found! Rerun TIME STEP module.",
                                "File: STEPS.IN has incorrect format! Rerun TIME STEP module."};
constexpr FileTexts kResultTexts{"File: POWVIZ.NEW not found! Resolve GAMS model.",
                                 "File: POWVIZ.NEW has incorrect format! Resolve GAMS model."};
constexpr FileTexts kDemandTexts{"File: DEMAND.IN not found! Rerun DATA module.",
                                 "File: DEMAND.IN has incorrect format! Rerun DATA module."};
constexpr FileTexts kOwnerTexts{"File: HOW_MANY.OWN not found! Rerun LISTING module.",
                                "File: HOW_MANY.OWN has incorrect format! Rerun LISTING module."};

// The NodeCode of an energy name line: its letters X H G A O F and digits,
// cut to 10, of which the first 3 are kept.
std::string energyNodeCode(std::string_view line) {
    return limits::codeCharacters(line, "XHGAOF", kCodeKept).substr(0, kCodeShown);
}

// Only the first line of the node, with type, owner, an unshown number and the coordinates, is
// checked; the two name lines after it are read without a check. `line` is passed to externalName
// for line objects.
bool readNode(TextReader& r, EnergyNode& node, bool line) {
    node.type = r.readInt();
    node.owner = r.readInt();
    r.readInt();  // the number is not shown
    node.x = r.readInt();
    node.y = r.readInt();
    if (!lineRead(r)) return false;
    node.internalName = energyNodeCode(r.readText(kNameLineRead));
    r.readLn();
    node.externalName = limits::externalName(r.readText(kExternalLineRead), line);
    r.readLn();
    return true;
}

// One block; false at the first fault. A file that ends before a line the
// block needs is short, not a block of zeros.
bool readBlock(TextReader& r, EnergyItem& item, bool line) {
    // A blank rest of file is checked before the block, so a base that ends early fails instead of
    // yielding a block of zeros.
    if (r.restOfFileBlank()) return false;
    if (!readNode(r, item.start, line) || !readNode(r, item.end, line)) return false;
    for (int skip = 0; skip < 5; ++skip) r.readLn();
    for (int s = 1; s <= kSteps; ++s) {
        if (r.restOfFileBlank()) return false;
        limits::StepLimit& limit = item.step(s);
        // The first five characters of a step line are a label and are skipped.
        r.readText(5);
        for (double& v : limit.value) v = r.readReal();
        for (int& f : limit.flag) f = r.readInt();
        if (!lineRead(r)) return false;
        // A flag of 0 zeroes its bound: a lower value of 12.5 with flag 0 is kept as 0.
        limit.value[limits::Lower] *= limit.flag[limits::Lower];
        limit.value[limits::Upper] *= limit.flag[limits::Upper];
        // A fixed flag of 1 pins both bounds: lower 2, upper 9 and fixed 7 all become 7.
        if (limit.flag[limits::Fixed] == 1)
            limit.value[limits::Lower] = limit.value[limits::Upper] = limit.value[limits::Fixed];
    }
    r.readLn();  // footer
    return true;
}

// "X1owner2" is kind X1 of owner 2; the outside systems belong to no owner.
struct ElementName {
    std::string_view kind;
    int owner = 0;
};
// The owner is the number after "owner" (5 letters long), read with atoi, so text with no leading
// digits gives owner 0. A name without "owner" is all kind, with owner 0.
ElementName elementName(std::string_view element) {
    constexpr std::string_view kOutside = "O1_all";
    if (element == kOutside) return {kOutside, 0};
    const std::size_t at = element.find("owner");
    if (at == std::string_view::npos) return {element, 0};
    return {element.substr(0, at), std::atoi(std::string(element.substr(at + 5)).c_str())};
}

// A bare owner label is given a kind so elementName can parse it: "owner3" becomes "X1owner3",
// giving owner 3.
int ownerOfLabel(std::string_view label) { return elementName("X1" + std::string(label)).owner; }

}  // namespace

std::string_view viewerKindWord(int type) {
    static constexpr std::string_view kWords[] = {"HEAT   ", "heat   ", "HYDRO  ", "USER   ",
                                                  "OUTSIDE", "COLLECT", "DISTRIB"};
    // Types outside 1 to 7 give an empty word.
    if (type < 1 || type > 7) return {};
    return kWords[type - 1];
}

std::optional<ResultTarget> energyRowTarget(const taskbuild::EnergyResultRow& row) {
    // For an owner element, the kind comes from the element, the owner from the other label, and
    // the value keeps its sign.
    if (row.part == taskbuild::EnergyResultRow::OwnerElement) {
        // Production plus demand met of the owner's nodes.
        static constexpr std::pair<std::string_view, int> kNodes[] = {
            {"X1", 1}, {"H1", 2}, {"G1", 3}, {"A1", 4}, {"O1_all", 5}};
        const ElementName e = elementName(row.element);
        for (const auto& [kind, object] : kNodes)
            if (e.kind == kind) return ResultTarget{object, ownerOfLabel(row.other), 1};
        return std::nullopt;
    }
    // Transfers along the owner's lines; the users' and the outside
    // systems' lines run from the distribution node, so the transfer to it
    // shows with its sign reversed.
    struct Line {
        std::string_view from, to;
        int object, sign;
    };
    static constexpr Line kLines[] = {{"X1", "F1", 6, 1},      {"H1", "F1", 7, 1},  {"G1", "F1", 8, 1},
                                      {"F1", "F2", 9, 1},      {"A1", "F2", 10, -1},
                                      {"O1_all", "F2", 11, -1}};
    // The owner is taken from the start of the line, or from its end when the start has none.
    // "O1_all" to "F2owner2" is therefore object 11 of owner 2, with sign -1.
    const ElementName from = elementName(row.element), to = elementName(row.other);
    for (const Line& line : kLines)
        if (from.kind == line.from && to.kind == line.to)
            return ResultTarget{line.object, from.owner != 0 ? from.owner : to.owner, line.sign};
    return std::nullopt;
}

FileState readEnergyResultBase(const std::filesystem::path& file, EnergyResults& data) {
    // The counter starts at 0, so a base that is not found or whose header does not read leaves 0,
    // which energyOutcome reports as not enough.
    data.objectCounter = 0;
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return FileState::NotFound;
    for (int& v : data.header) v = r->readInt();
    if (!lineRead(*r)) return FileState::IncorrectFormat;
    for (int owner = 1; owner <= kEnergyOwners; ++owner) {
        for (int object = 1; object <= kEnergyObjects; ++object) {
            // On a faulty block the counter is left at the object that failed.
            data.objectCounter = object;
            EnergyItem& item = data.table.item(owner, object);
            // Node objects read their external names as nodes, all others as lines.
            if (!readBlock(*r, item, !limits::isEnergyNodeObject(object))) return FileState::IncorrectFormat;
            item.midx = midpointOf(item.start.x, item.end.x);
            item.midy = midpointOf(item.start.y, item.end.y);
            // Owner 1's outside object is drawn at one fixed point rather than between its ends.
            if (owner == 1 && object == limits::kEnergyOutsideObject) {
                item.midx = kOutsideMidpoint.x;
                item.midy = kOutsideMidpoint.y;
            }
        }
    }
    data.objectCounter = kCounterComplete;
    return FileState::Read;
}

namespace {

// The labels after a row's number in POWVIZ.NEW.
std::vector<std::string> rowLabels(const taskbuild::EnergyResultRow& row) {
    // A transfer of step 4 from "X1owner1" to "F1owner1" is looked for as "=>", "M4", "X1owner1",
    // "F1owner1".
    std::vector<std::string> labels;
    if (row.part == taskbuild::EnergyResultRow::Transfer) labels.push_back("=>");
    labels.insert(labels.end(), {"M" + std::to_string(row.step), row.element, row.other});
    return labels;
}

}  // namespace

FileState readEnergyResults(const std::filesystem::path& file, EnergyResults& data) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return FileState::NotFound;
    // The expected rows depend on the owner count and the step count, so both must be read before
    // this call.
    const std::vector<taskbuild::EnergyResultRow> rows =
        taskbuild::energyResultRows(data.ownerCount, std::clamp(data.steps.count, 0, kSteps));
    std::vector<std::optional<ResultTarget>> targets;
    // Example: with targets at rows 0, 1 and 3, used is 4, and every row after row 3 is left
    // unread.
    std::size_t used = 0;  // rows up to the last one shown; the rest is never read
    for (const auto& row : rows) {
        targets.push_back(energyRowTarget(row));
        if (targets.back()) used = targets.size();
    }
    auto store = [&](std::size_t i, double value) {
        // Rows with no target, or whose owner lies outside 1 to kEnergyOwners, are read but not
        // stored. The rest go to the Fixed value with the line's sign.
        if (const auto& target = targets[i]; target && target->owner >= 1 && target->owner <= kEnergyOwners)
            data.table.item(target->owner, target->object).step(rows[i].step).value[limits::Fixed] =
                target->sign * value;
    };
    // The rows the file does not give (past its end, as when the owner
    // count grew after the solve, or a row that does not read) are no
    // results: they show no number, never a 0 as if solved.
    auto noResultsFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < used; ++i) store(i, kNoValue);
        return FileState::IncorrectFormat;
    };
    // Rows are read in order, so the first row that fails stops the read, and it and every later
    // used row get kNoValue.
    for (std::size_t i = 0; i < used; ++i) {
        const std::optional<double> value = readResultRow(*r, rowLabels(rows[i]));
        if (!value) return noResultsFrom(i);
        store(i, *value);
    }
    return FileState::Read;
}

FileState applyDemand(const std::filesystem::path& file, EnergyResults& data) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return FileState::NotFound;
    FileState result = FileState::Read;
    int linesRead = 0;
    // Lines run owner by owner: line (owner-1)*kSteps + (t-1) is owner's step t, so line kSteps+1
    // is owner 2, step 2.
    for (int line = 0; line < kEnergyOwners * kSteps; ++line) {
        if (r->restOfFileBlank()) {
            result = FileState::IncorrectFormat;
            break;
        }
        // The first three characters of a demand line are skipped.
        r->readText(3);
        const double demand = r->readReal();
        // A line that does not read stops the loop; the demand lines already read are still
        // applied below.
        if (!lineRead(*r)) {
            result = FileState::IncorrectFormat;
            break;
        }
        data.demand[static_cast<std::size_t>(line / kSteps)][static_cast<std::size_t>(line % kSteps)] = demand;
        linesRead = line + 1;
    }
    // Only demand lines actually read reach the table: with linesRead at kSteps+3, owner 2 gets
    // steps 1 to 3 and later owners get none.
    const int n = std::clamp(data.steps.count, 0, kSteps);
    for (int owner = 1; owner <= kEnergyOwners; ++owner)
        for (int t = 1; t <= n; ++t)
            if ((owner - 1) * kSteps + t <= linesRead)
                data.table.item(owner, kUsersObject).step(t).value[limits::Upper] =
                    data.demand[static_cast<std::size_t>(owner - 1)][static_cast<std::size_t>(t - 1)];
    return result;
}

EnergyFiles openEnergyFiles(std::string_view prefix, EnergyResults& data) {
    // The reset drops everything else, but the previous owner count is carried into the fresh data
    // before readOwnerCount reads into it.
    const int ownerCount = data.ownerCount;
    data = EnergyResults{};
    data.ownerCount = ownerCount;
    // The owners of the objects come from this base alone: an object it
    // does not reach shows owner 0.
    for (int owner = 1; owner <= kEnergyOwners; ++owner)
        for (int object = 1; object <= limits::kEnergySlots; ++object) {
            EnergyItem& item = data.table.item(owner, object);
            item.start.owner = item.end.owner = 0;
        }
    EnergyFiles files;
    // The owner count is read first because the results rows are built from it.
    switch (readOwnerCount(taskFile(prefix, "how_many.own"), data.ownerCount)) {
    case OwnerCountStatus::Read: files.owners = FileState::Read; break;
    case OwnerCountStatus::NotFound: files.owners = FileState::NotFound; break;
    case OwnerCountStatus::IncorrectFormat: files.owners = FileState::IncorrectFormat; break;
    }
    files.base = readEnergyResultBase(taskFile(prefix, "LIMITALE"), data);
    files.steps = readViewerSteps(taskFile(prefix, "STEPS.IN"), data.steps);
    // The results and demand are read after the steps, since both clamp to the step count.
    files.results = readEnergyResults(taskFile(prefix, "POWVIZ.new"), data);
    files.demand = applyDemand(taskFile(prefix, "demand.in"), data);
    return files;
}

OpenOutcome energyOutcome(const EnergyFiles& files, const EnergyResults& data) {
    OpenOutcome outcome;
    limits::addFileMessages(outcome.messages, {{files.base, kBaseTexts},
                                               {files.steps, kStepsTexts},
                                               {files.results, kResultTexts},
                                               {files.demand, kDemandTexts},
                                               {files.owners, kOwnerTexts}});
    // Two values of the file, added wide: any pair adds up without overflowing.
    outcome.enough = static_cast<long long>(data.header[2]) + data.header[7] != 0 && data.objectCounter != 0;
    if (!outcome.enough) outcome.messages.push_back(kNotEnough);
    // The step table is whole only when STEPS.IN was read in full.
    outcome.stepsWhole = files.steps == FileState::Read;
    return outcome;
}

int EnergySource::ownersShown() const { return std::clamp(data_.ownerCount, 0, kEnergyOwners); }

OpenOutcome EnergySource::open(std::string_view prefix) {
    const EnergyFiles files = openEnergyFiles(prefix, data_);
    midpoints_.clear();
    hits_.clear();
    // After a full read the counter is kCounterComplete and the minimum caps it at kEnergyObjects.
    // After a failed block it is the failing object, which is still listed.
    const int objects = std::min(data_.objectCounter, kEnergyObjects);
    for (int owner = 1; owner <= ownersShown(); ++owner)
        for (int object = 1; object <= objects; ++object) {
            const EnergyItem& item = data_.table.item(owner, object);
            // midpoints_ and hits_ grow together, owner by owner, so index i names the same item
            // in both.
            midpoints_.push_back({item.midx, item.midy});
            hits_.push_back({object, owner});
        }
    return energyOutcome(files, data_);
}

Panel EnergySource::panel(int index) const {
    const limits::EnergyHit h = hit(index);
    const EnergyItem& item = data_.table.item(h.owner, h.object);
    auto node = [](const EnergyNode& n) {
        return PanelNode{n.externalName, n.owner, viewerKindWord(n.type), n.internalName};
    };
    // Energy panels carry 0 in their third field.
    return {node(item.start), node(item.end), 0};
}

std::vector<GridRow> EnergySource::rows(int index) const {
    const limits::EnergyHit h = hit(index);
    return gridRows(data_.table.item(h.owner, h.object).steps, data_.steps.count);
}

std::vector<Marker> EnergySource::markers(int hovered) const {
    // A negative index means nothing is hovered, so the default hit is used and no marker is
    // highlighted.
    const limits::EnergyHit h = hovered >= 0 ? hit(hovered) : limits::EnergyHit{};
    std::vector<Marker> markers;
    // Markers cover every object of each shown owner, whatever the base's counter reached, in
    // owner-then-object order.
    for (int owner = 1; owner <= ownersShown(); ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object) {
            const EnergyItem& item = data_.table.item(owner, object);
            markers.push_back({item.midx, item.midy, item.usedIn(data_.steps.count),
                               object == h.object && owner == h.owner});
        }
    return markers;
}

}  // namespace nuva::results
