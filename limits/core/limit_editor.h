#pragma once
// What the water and salinity constraint editors do to their item table,
// apart from showing it: the Open of the base, the listing and the time
// steps; the rules of the value boxes, the use flags and the step
// coefficient; the checks of Save.

#include "common/core/files.h"
#include "limit_base.h"
#include "limit_items.h"
#include "step_editing.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuva::limits {

// The time steps as the editors hold them.
struct StepTable {
    int count = 0;     // NSteps
    int unitCode = 0;  // StepUnitCode: 1 month, 2 decade, 3 day, 4 hour
    // The factor from m3/s over a step to million m3 (hydbound), slot s - 1.
    std::array<double, kSteps> coefficient{};

    double coefficientOf(int s) const {
        return s >= 1 && s <= kSteps ? coefficient[static_cast<std::size_t>(s - 1)] : 0.0;
    }
    bool operator==(const StepTable&) const = default;
};

// Everything an editor keeps between its commands, apart from the window.
struct EditorData {
    LimitCounts counts;
    ItemTable items = newItemTable();
    StepTable steps;
    int listingNodes = 0;  // L: items n + 1 to n + L are nodes of the listing
    // The last Open read the whole base: only then may Save rewrite it.
    bool baseRead = false;
    // The base file the last Open read, whatever the letter case of its
    // name: the one Save writes.
    std::filesystem::path baseFile;
    // Renewed by each Open, which reads another base into the same table.
    TableFilling filling;

    LimitItem& item(int i) { return items[static_cast<std::size_t>(i - 1)]; }
    const LimitItem& item(int i) const { return items[static_cast<std::size_t>(i - 1)]; }
    bool operator==(const EditorData&) const = default;
};

// The value a box's key names in the data; nullptr for a key of another
// filling, or of an item, step or bound outside the table.
double* editedValue(EditorData& data, const EditedValue& edited);

// How a file of the Open was read; the base's BaseStatus serves all three.
struct OpenResult {
    BaseStatus base = BaseStatus::Read;
    BaseStatus listing = BaseStatus::Read;
    BaseStatus steps = BaseStatus::Read;
    std::vector<std::string_view> messages;  // one per failed file, in the order shown
    bool enough = false;                     // items to draw and edit; else the not-enough message follows
};

// The Open: the base, then the listing's nodes after its blocks, then the
// time steps, each from the working folder of the prefix.
OpenResult openLimits(const LimitProfile& profile, std::string_view prefix, EditorData& data);

// The listing's first line replaces counts.c[0..8]; its node lines fill
// `count` items from item first + 1 on. A table too small for them is an
// incorrect format.
BaseStatus readListingNodes(const std::filesystem::path& file, LimitCounts& counts, ItemTable& items,
                            int first, int count);
// The same with as many node lines as the tenth value of line 1, the
// listing's own total, which goes to total.
BaseStatus readListingWithTotal(const std::filesystem::path& file, LimitCounts& counts, ItemTable& items,
                               int first, int& total);

// The time steps by the profile's rule (hydbound: step lengths turned into
// coefficients; salbound: 36 hourly steps unless the file says otherwise).
// More steps than a block holds are an incorrect format.
BaseStatus readEditorSteps(const LimitProfile& profile, const std::filesystem::path& file, StepTable& steps);
// The same, and the step lines the file gives whole: those before the first
// that does not read or lies past the end of the file; none when the count
// line does not read or holds no count of steps.
BaseStatus readEditorSteps(const LimitProfile& profile, const std::filesystem::path& file, StepTable& steps,
                           int& linesHeld);

// "simple " ... "timelag" for NodeTypes 1 to 8; empty for any other value.
std::string_view typeWord(int nodeType);

// Any use flag of the item above 0 in steps 1 to nSteps.
bool inUse(const LimitItem& item, int nSteps);


// Multiply (or Divide) by the step's coefficient: the values of step s,
// lower first, become the results rounded to two decimals, as a box holds
// them, up to the first result out of range. Divide by a coefficient of 0
// or below changes nothing and returns false: the command then does nothing
// at all.
bool scaleByCoefficient(LimitItem& item, int s, double coefficient, bool divide);

// The chart's points: Series1 fixed, Series2 upper, Series3 lower, each
// value times its flag, as stored (a salinity limit of 0.3 is no 0), for
// steps 1 to nSteps.
std::array<std::vector<double>, 3> chartSeries(const LimitItem& item, int nSteps);

// Lower above upper (by more than 1E-9) with both flags 1: (item, step)
// pairs in item then step order, over the items of the table up to n + C3.
std::vector<std::pair<int, int>> lowerAboveUpper(const EditorData& data);
std::string lowerAboveUpperWarning(int item, int step);

// Why Save must not write: no Open has read the base whole (a base that
// stopped on an error would lose its blocks). nullopt when it may.
std::optional<std::string_view> saveRefusal(const LimitProfile& profile, const EditorData& data);

// The limitation base of the working folder, one file whatever the letter
// case of its name: the one Open reads, and Save writes back.
std::filesystem::path limitBaseFile(const LimitProfile& profile, std::string_view prefix);

// The file a name chosen in salbound's save dialog stands for. In the folder
// of the base the last Open read (openedBase), the base's name in any case
// is that base while it is there. Otherwise a name that differs only in
// letter case from a file of its folder is that file, else the name as
// chosen.
SaveTarget chosenBaseFile(const LimitProfile& profile, const std::filesystem::path& openedBase,
                          const std::filesystem::path& chosen);

// Save (saveLimits) unless it is refused. The refusal or error text, or nullopt.
std::optional<std::string> saveEditor(const LimitProfile& profile, const std::filesystem::path& baseFile,
                                      std::string_view prefix, EditorData& data);

}  // namespace nuva::limits
