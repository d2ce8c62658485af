/*
 * Writes and reads LIMITALE as text: a header line of ten five-wide integers, then one 48-line
 * block per owner and object, owners outermost. openEnergyTask renews the filling, reads the base,
 * then how_many.own, STEPS.IN and demand.in, and turns each status into messages. The ownerCount
 * and nSteps it leaves in limits then decide which owners and steps energyBoundBytes puts into
 * cnstr_e. Save writes the base first and the bound file only after that succeeded, setting
 * baseKnown in between so energySaveQuestion no longer asks.
 */
#include "energy_base.h"

#include "bound_file.h"

#include "common/core/files.h"
#include "common/core/owner_count.h"
#include "common/core/pascal_text.h"
#include "network/core/owner_list.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace nuva::limits {

namespace {

const std::string kNodeTitle = "_________volume for energy producing___";
const std::string kLineTitle = "_______ENERGY transport in line between first and second knots      ";
const std::string kHead1 = "!TIME!  lower    ! upper   ! FIXED    !           use  1    ";
// The node blocks' second head line has always carried the bytes E8 ED F2.
const std::string kNodeHead2 = std::string("!") + "\xE8\xED\xF2" + ".!           !         !          !       not use  0    ";
const std::string kLineHead2 = "!int.!           !         !          !       not use  0    ";

// Replaces the stored ninth value (header[8]) when the base is written: 6 once a header was read
// in this run, 0 before.
constexpr int kHeaderReadMark = 6;  // the ninth header value once an Open has read a header
// Characters taken as the step label of a step line before its three values and three flags are
// read.
constexpr std::size_t kStepLabelRead = 5;

// Clamped so a count read from how_many.own cannot run past the table: 7 gives 5, and -1 gives 0,
// which leaves no owner in cnstr_e and no line checked in demand.in.
int ownersInUse(const EnergyLimits& limits) { return std::clamp(limits.ownerCount, 0, kEnergyOwners); }
int stepsInUse(const EnergyLimits& limits) { return std::clamp(limits.nSteps, 0, kSteps); }

// Line 1 or 4 of a block: type, owner, number :5, x, y :4.
void nodeLine(TextWriter& out, int type, int owner, int number, int x, int y) {
    numberField(out, std::to_string(type), 5, false);
    numberField(out, std::to_string(owner), 5, true);
    numberField(out, std::to_string(number), 5, true);
    numberField(out, std::to_string(x), 4, true);
    numberField(out, std::to_string(y), 4, true);
    out.endLine();
}

// The owner printed here is the loop's owner, not the owner field of the node.
void nameLines(TextWriter& out, const EnergyNode& node, int owner) {
    out.text("  ").line(node.internalName);
    out.text("  ").text(node.externalName).text(" owner N").integer(owner, 3).endLine();
}

// Label M<s> padded to four, four blanks, the three bounds from formatReal in fields of ten, then
// the three flags in fields of three.
void stepLine(TextWriter& out, int s, const StepLimit& limit) {
    out.text(padRight("M" + std::to_string(s), 4)).text("    ");
    for (std::size_t k = 0; k < 3; ++k) numberField(out, formatReal(limit.value[k], 0, 3), 10, k > 0);
    for (int f : limit.flag) numberField(out, std::to_string(f), 3, true);
    out.endLine();
}

// Writes the lines readBlock and the footer read take back: 1 to 6 are the two nodes with their
// names, 7 to 11 the title, underscores, two head lines and a rule, 12 to 47 the steps, and 48 the
// closing rule.
void block(TextWriter& out, const EnergyItem& item, int owner, bool node) {
    nodeLine(out, item.start.type, item.start.owner, item.start.number, item.start.x, item.start.y);
    nameLines(out, item.start, owner);
    // A node block's line 4 has always carried the start owner.
    nodeLine(out, item.end.type, node ? item.start.owner : item.end.owner, item.end.number, item.end.x, item.end.y);
    nameLines(out, item.end, owner);
    out.line(node ? kNodeTitle : kLineTitle);
    out.line(std::string(39, '_'));
    out.line(kHead1);
    out.line(node ? kNodeHead2 : kLineHead2);
    ruleLine(out);
    // All 36 steps are written whatever nSteps is, so a base written with fewer steps in use still
    // reads back whole.
    for (int s = 1; s <= kSteps; ++s) stepLine(out, s, item.step(s));
    ruleLine(out);
}

// Type, owner and number of a node line; false at a fault or where the
// file has ended.
bool readNodeLine(TextReader& r, EnergyNode& node) {
    // Checked first so a base that ends early fails here instead of reading zeros into the node.
    if (r.restOfFileBlank()) return false;
    node.type = r.readInt();
    node.owner = r.readInt();
    // x and y are left unread: lineRead ends the line, so positions and names stay the built-in
    // ones.
    node.number = r.readInt();
    return lineRead(r);
}

bool readBlock(TextReader& r, EnergyItem& item) {
    if (!readNodeLine(r, item.start)) return false;
    r.readLn();
    r.readLn();
    if (!readNodeLine(r, item.end)) return false;
    for (int skip = 5; skip <= 11; ++skip) r.readLn();
    for (int s = 1; s <= kSteps; ++s) {
        if (r.restOfFileBlank()) return false;
        StepLimit& limit = item.step(s);
        r.readText(kStepLabelRead);
        for (double& v : limit.value) v = r.readReal();
        for (int& f : limit.flag) f = r.readInt();
        if (!lineRead(r)) return false;
    }
    return true;
}

// STEPS.IN: the step count and kind of line 1. A count outside 1..36 is
// incorrect and leaves the 36 steps; the kind is still taken when it reads.
BaseStatus readStepCount(const fs::path& file, int& nSteps, int& stepKind) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return BaseStatus::NotFound;
    const int count = r->readInt();
    // takeFailure takes the count's failure here, so the check after the kind's read sees only
    // that read. For "40 2", nSteps keeps its value, stepKind becomes 2 and the result is
    // IncorrectFormat.
    const bool countRead = !r->takeFailure() && count >= 1 && count <= kSteps;
    if (countRead) nSteps = count;
    const int kind = r->readInt();
    if (r->takeFailure()) return BaseStatus::IncorrectFormat;
    stepKind = kind;
    return countRead ? BaseStatus::Read : BaseStatus::IncorrectFormat;
}

// demand.in, read through as a test: 36 lines of a two-character tag and a
// number per owner in use. A file that ends before them is incorrect.
BaseStatus checkDemand(const fs::path& file, int ownerCount) {
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return BaseStatus::NotFound;
    // With three owners 108 lines are checked. With ownerCount 0 none are, and any file that opens
    // counts as read.
    for (int line = 1; line <= ownerCount * kSteps; ++line) {
        if (r->restOfFileBlank()) return BaseStatus::IncorrectFormat;
        r->readText(2);
        r->readReal();
        if (!lineRead(*r)) return BaseStatus::IncorrectFormat;
    }
    return BaseStatus::Read;
}

}  // namespace

double* editedValue(EnergyLimits& limits, const EditedValue& edited) {
    // Each Open renews the filling, so a box keyed before the last Open cannot write into the
    // newly read table.
    if (edited.filling != limits.filling.number()) return nullptr;
    if (edited.owner < 1 || edited.owner > kEnergyOwners || edited.item < 1 || edited.item > kEnergyObjects)
        return nullptr;
    return stepValue(limits.table.item(edited.owner, edited.item).steps, edited);
}

std::string energyBaseBytes(const EnergyLimits& limits) {
    TextWriter out;
    for (std::size_t k = 0; k < limits.header.size(); ++k) {
        const int value = k == 8 ? (limits.headerRead ? kHeaderReadMark : 0) : limits.header[k];
        numberField(out, std::to_string(value), 5, k > 0);
    }
    out.endLine();
    // All 55 blocks are written whatever ownerCount is; objects 12 to 20 never are.
    for (int owner = 1; owner <= kEnergyOwners; ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object)
            block(out, limits.table.item(owner, object), owner, isEnergyNodeObject(object));
    return out.take();
}

BaseStatus readEnergyBase(const fs::path& file, EnergyLimits& limits) {
    // Cleared before the open, so a missing file or an early fault leaves them telling what was
    // read. headerRead is not cleared and keeps a header read by an earlier Open.
    limits.completeBlocks = 0;
    limits.baseKnown = false;
    std::optional<TextReader> r = TextReader::open(file);
    if (!r) return BaseStatus::NotFound;
    if (r->restOfFileBlank()) return BaseStatus::IncorrectFormat;  // no header to read
    for (int& v : limits.header) v = r->readInt();
    if (!lineRead(*r)) return BaseStatus::IncorrectFormat;
    // Set before the blocks, so a fault in a block still has the header written back with the read
    // mark.
    limits.headerRead = true;
    for (int owner = 1; owner <= kEnergyOwners; ++owner) {
        for (int object = 1; object <= kEnergyObjects; ++object) {
            if (!readBlock(*r, limits.table.item(owner, object))) return BaseStatus::IncorrectFormat;
            ++limits.completeBlocks;
            // The closing rule line of the block just read.
            r->readLn();  // footer
        }
    }
    limits.baseKnown = true;
    return BaseStatus::Read;
}

std::string energyBoundBytes(const EnergyLimits& limits) {
    TextWriter out;
    out.line("*   You can see below constrains in energy system ");
    // Clamped to 0..36, so an nSteps outside that range writes at most 36 steps per item.
    const int steps = stepsInUse(limits);
    for (int owner = 1; owner <= ownersInUse(limits); ++owner) {
        for (int object = 1; object <= kEnergyObjects; ++object) {
            const EnergyItem& item = limits.table.item(owner, object);
            const bool node = isEnergyNodeObject(object);
            // Nodes bound the energy e of an owner's node; lines the transfer
            // iii from the end node to the start node.
            const std::string elements =
                node ? "'owner" + std::to_string(owner) + "','" + item.start.internalName + "'"
                     : "'" + item.end.internalName + "','" + item.start.internalName + "'";
            // For owner 1, object 6 (small station to collection node) the elements are
            // 'F1owner1','X1owner1'. For owner 2, object 1 they are 'owner2','X1owner2'.
            writeBoundStatements(out, node ? "e" : "iii", elements, node ? "') =  " : "') =", item.steps, steps);
            if (object == limits.completeBlocks) out.line(kBoundComment);
        }
    }
    return out.take();
}

EnergyOwnerNames readEnergyOwnerNames(const fs::path& file) {
    std::optional<network::OwnerNames> read = network::readOwnerList(file);
    if (!read) return defaultEnergyOwnerNames();
    EnergyOwnerNames names;
    for (std::size_t o = 0; o < names.size(); ++o) names[o] = (*read)[o].substr(0, kEnergyOwnerNameLength);
    return names;
}

std::vector<std::string> openEnergyTask(std::string_view prefix, EnergyLimits& limits) {
    // Renewed before anything is read. nSteps 36 and stepKind 1 are what remain when STEPS.IN is
    // missing or its values do not read.
    limits.filling.renew();
    limits.nSteps = kSteps;
    limits.stepKind = 1;
    const fs::path baseFile = taskFile(prefix, kEnergyBaseName);
    const BaseStatus base = readEnergyBase(baseFile, limits);
    std::error_code ec;
    // Kept whenever the path exists, even when reading failed, so Save writes back to the file
    // found rather than a new one.
    limits.baseFile = fs::exists(baseFile, ec) ? baseFile : fs::path();
    // Only a format fault counts as stopped. A missing base leaves this false, so the save
    // question says the base was not opened.
    limits.baseStopped = base == BaseStatus::IncorrectFormat;
    const OwnerCountStatus owners = readOwnerCount(taskFile(prefix, "how_many.own"), limits.ownerCount);
    const BaseStatus steps = readStepCount(taskFile(prefix, "STEPS.IN"), limits.nSteps, limits.stepKind);
    // Must follow readOwnerCount: the number of lines checked depends on the owner count just
    // read.
    const BaseStatus demand = checkDemand(taskFile(prefix, "demand.in"), ownersInUse(limits));

    std::vector<std::string> messages;
    auto say = [&messages](bool when, const char* text) {
        if (when) messages.emplace_back(text);
    };
    say(base == BaseStatus::IncorrectFormat, "File LIMITALE has incorrect format! Rerun DATABASE CREATION module.");
    say(base == BaseStatus::NotFound, "File LIMITALE not found! Rerun DATABASE CREATION module.");
    say(steps == BaseStatus::IncorrectFormat, "File: STEPS.IN has incorrect format! Rerun TIME STEP module.");
    say(steps == BaseStatus::NotFound, "File: STEPS.IN not found! Rerun TIME STEP module.");
    say(demand == BaseStatus::IncorrectFormat, "File: DEMAND.DEM has incorrect format! Rerun DEMAND module.");
    say(demand == BaseStatus::NotFound, "File: DEMAND.DEM not found! Rerun DEMAND module.");
    // Both faults of how_many.own have always been reported as missing.
    say(owners != OwnerCountStatus::Read, "File: HOW_MANY.OWN not found! Rerun LISTING module.");
    return messages;
}

// Checks all five owners, all eleven objects and all 36 steps, not only those in use. Only steps
// with both flags at 1 count, and a lower bound above the upper by no more than 1e-9 gives no
// warning.
std::vector<std::string> energyWarnings(const EnergyLimits& limits) {
    std::vector<std::string> warnings;
    for (int owner = 1; owner <= kEnergyOwners; ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object)
            for (int s = 1; s <= kSteps; ++s) {
                const StepLimit& limit = limits.table.item(owner, object).step(s);
                if (limit.flag[Lower] == 1 && limit.flag[Upper] == 1 &&
                    limit.value[Lower] > limit.value[Upper] + 1e-9)
                    warnings.push_back(" OWNER " + std::to_string(owner) + " IN TIME STEP " + std::to_string(s) +
                                       " HAS LOWER LIMIT MORE THEN UPPER, COMPUTATION IMPOSSIBLE ");
            }
    return warnings;
}

fs::path energyBaseSaveFile(std::string_view prefix, const EnergyLimits& limits) {
    return limits.baseFile.empty() ? taskFile(prefix, kEnergyBaseSaveName) : limits.baseFile;
}

std::optional<std::string> energySaveQuestion(std::string_view prefix, const EnergyLimits& limits) {
    std::error_code ec;
    // No question when this run read the base whole or wrote it, or when no file lies where Save
    // would write.
    if (limits.baseKnown || !fs::exists(energyBaseSaveFile(prefix, limits), ec)) return std::nullopt;
    return std::string("File LIMITALE in the working folder has not been ") +
           (limits.baseStopped ? "read whole" : "opened") + ". Replace it with the limits shown here?";
}

std::optional<std::string> saveEnergyTask(std::string_view prefix, EnergyLimits& limits) {
    if (auto error = writeFileAtomic(energyBaseSaveFile(prefix, limits), energyBaseBytes(limits))) return error;
    // Set as soon as the base is written, so a failure writing cnstr_e afterwards does not bring
    // the question back.
    limits.baseKnown = true;
    return writeIncludedFile(prefix, kEnergyBoundFile, kEnergyBoundSpelling, energyBoundBytes(limits));
}

}  // namespace nuva::limits
