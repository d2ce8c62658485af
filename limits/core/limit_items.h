#pragma once
// The item table of the water and salinity constraint editors and the
// profile that holds everything in which hydbound and salbound differ.

#include "common/core/node_type.h"
#include "folders/core/startup.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::limits {

constexpr int kSteps = 36;  // step lines in every block, whatever the task's step count
// Items of the editors' table: the blocks of any base written for a basin
// within the suite's limits (a lake block per listing node at most, a
// connection block per connection), then the listing's nodes.
constexpr int kItemSlots = kListingNodeLimit + kConnectionLimit + kListingNodeLimit;
constexpr std::size_t kMaxNodeCode = 10;
constexpr std::size_t kMaxExternalName = 50;

enum Bound { Lower = 0, Upper = 1, Fixed = 2 };

// What distinguishes hydbound from salbound; everything else is shared.
// Colours are 0xRRGGBB.
struct LimitProfile {
    struct Files {
        std::string_view baseName;       // the base as opened
        std::string_view saveName;       // the base's name when saved (salbound: the save dialog's first name)
        std::string_view boundFile;      // the GAMS bound file
        std::string_view boundSpelling;  // the other spelling the task programs include it by
    } files;
    struct BaseText {
        bool gateInConnections;            // G kept in the internal names of connection blocks
        std::string_view lakeTitle;        // line 7 of a lake block
        std::string_view connectionTitle;  // line 7 of a connection block
        std::string_view lakeNodeNote;     // appended to the node lines of a lake block
    } base;
    struct BoundText {
        std::string_view lakeVariable;  // GAMS variable bounded for lakes
        std::string_view connectionVariable;
    } bound;
    struct OpenMessages {
        std::string_view baseIncorrectFormat;
        std::string_view baseNotFound;
        std::string_view listingIncorrectFormat;
        std::string_view listingNotFound;
        std::string_view stepsIncorrectFormat;
        std::string_view stepsNotFound;
        std::string_view notEnough;
        std::string_view notSaved;  // Save without a base read whole
    } messages;
    struct StepRule {
        bool lengths;            // step lengths read and turned into coefficients
        bool hourlyYearAtStart;  // 36 hourly steps unless the file says otherwise
    } steps;
    struct Window {
        folders::Program program;
        std::string_view designCaption;
        std::string_view trackingCaption;  // with the pointer's x and y for the two %d
        std::string_view about;
        std::string_view helpCaption;
        int pictureWidth, pictureHeight;
        int scrollWidth, scrollHeight;
        std::string_view startNameLabel, finishNameLabel;
        std::string_view lowerLabel, upperLabel, fixedLabel, inUseLabel, stepLabel;
        std::string_view saveItem;  // the File menu's Save
        bool openDialog;              // Open shows a dialog whose answer is not used
    } window;
    struct Editing {
        std::optional<std::uint32_t> outerInUse;  // outer marker of an item with flags
        std::optional<std::uint32_t> outerIdle;   // and without: none draws nothing
        bool ownerForUnknownType;  // Edit3 shows "!" and the owner for a type outside 1 to 8, else keeps its text
        bool useInAllByFlag;       // "Use in all" copies the bounds flagged in the step (else: the ticked boxes)
        bool coefficients;         // Multiply, Divide and the coefficient boxes work
        bool warnLowerAboveUpper;  // Save warns first
    } editing;
    struct Chart {
        std::array<std::uint32_t, 3> colour;  // Series1 fix, Series2 up, Series3 down
        std::array<std::string_view, 3> title;
        int penWidth;
        std::string_view chartTitle;
    } chart;
    struct Save {
        bool chosenFile;  // the base goes to the file chosen in the dialog, after a message with its name
        std::string_view dialogTitle;
        std::string_view filter;
    } save;
};

inline constexpr LimitProfile kHydbound{
    .files = {.baseName = "LIMITALL", .saveName = "limitall", .boundFile = "cnstr", .boundSpelling = "CNSTR"},
    .base = {.gateInConnections = true,
             .lakeTitle = "______________volume for lakes_________",
             .connectionTitle = "___ storage on connection between first and second knots____",
             .lakeNodeNote = "          type,owner,number,X,Y-coord"},
    .bound = {.lakeVariable = "vol", .connectionVariable = "flow"},
    .messages = {.baseIncorrectFormat = "File: LIMITALL has incorrect format! Rerun INSIDE DATABASE CREATOR module.",
                 .baseNotFound = "File: LIMITALL not found! Rerun INSIDE DATABASE CREATOR module.",
                 .listingIncorrectFormat = "File: OUT.OUT has incorrect format! Rerun LISTING module",
                 .listingNotFound = "File: OUT.OUT not found! Rerun LISTING module.",
                 .stepsIncorrectFormat = "File: STEPS.IN has incorrect format! Rerun TIME STEP module.",
                 .stepsNotFound = "File: STEPS.in not found! Rerun TIME STEP module.",
                 .notEnough = "Not enough nodes or lines in \"KLAV.OUT\" or \"OUT.OUT\"",
                 .notSaved = "File: LIMITALL not saved! Open it without errors first: a base read only "
                             "in part is never written over."},
    .steps = {.lengths = true, .hourlyYearAtStart = false},
    .window = {.program = folders::Program::hydbound,
               .designCaption = "NUVA Program - CONSTRAINT MODULE",
               .trackingCaption = "NUVA Program - WATER CONSTRAINT MODULE (x=%d, y=%d)",
               .about = "NUVA Program - CONSTRAINT MODULE",
               .helpCaption = "HELP for Entering Water Model Constraints",
               .pictureWidth = 1944, .pictureHeight = 2023, .scrollWidth = 777, .scrollHeight = 593,
               .startNameLabel = "External name of beginning node",
               .finishNameLabel = "External name of ending node",
               .lowerLabel = "LOWER  LIMIT", .upperLabel = "UPPER  LIMIT", .fixedLabel = "FIXED  VALUE",
               .inUseLabel = "IN USE", .stepLabel = "Step  ",
               .saveItem = "Save",
               .openDialog = true},
    .editing = {.outerInUse = 0xFF0000, .outerIdle = 0xFFFFFF,
                .ownerForUnknownType = true,
                .useInAllByFlag = false,
                .coefficients = true,
                .warnLowerAboveUpper = true},
    .chart = {.colour = {0xFF0000, 0x00FF00, 0x0000FF}, .title = {"fix", "up", "down"}, .penWidth = 3,
              .chartTitle = ""},
    .save = {.chosenFile = false, .dialogTitle = "", .filter = "text file limitall (limitall)"},
};

inline constexpr LimitProfile kSalbound{
    .files = {.baseName = "LIMITALS", .saveName = "LIMITALS", .boundFile = "cnstr_s", .boundSpelling = "CNSTR_S"},
    .base = {.gateInConnections = false,
             .lakeTitle = "______________SALINITY for lakes_________",
             .connectionTitle = " WATER SALINITY FLOW on connection between first and second knots____",
             .lakeNodeNote = ""},
    .bound = {.lakeVariable = "KNOT_S", .connectionVariable = "flow_S"},
    .messages = {.baseIncorrectFormat = "limitals has incorrect format! Restart inside DATABASE CREATOR   module.",
                 .baseNotFound = "limitals not found! Restart inside DATABASE CREATOR   module.",
                 .listingIncorrectFormat = "out.out has incorrect format! Restart listing module",
                 .listingNotFound = "out.out not found! Execute listing module.",
                 .stepsIncorrectFormat = "steps.in has incorrect format! Restart STEP DETERMINATION module.",
                 .stepsNotFound = "steps.in not found! Restart STEP DETERMINATION module.",
                 .notEnough = "NOT enough nodes or line in \"klav.out\" or \"out.out\"",
                 .notSaved = "limitals not saved! Open it without errors first: a base read only in part is "
                             "never written over."},
    .steps = {.lengths = false, .hourlyYearAtStart = true},
    .window = {.program = folders::Program::salbound,
               .designCaption = "NUVA Program - Salt Model Constraint Module",
               .trackingCaption = "INPUT LIMITATION DATA MODULE (x=%d, y=%d)",
               .about = "NUVA Program - Salinity Constraint Module",
               .helpCaption = "HELP",
               .pictureWidth = 1552, .pictureHeight = 1671, .scrollWidth = 790, .scrollHeight = 590,
               .startNameLabel = "External name of start node",
               .finishNameLabel = "External name of finish node",
               .lowerLabel = "LOWER LIMIT", .upperLabel = "UPPER LIMIT", .fixedLabel = "FIXED VALUE",
               .inUseLabel = "In Use", .stepLabel = "Time Step",
               .saveItem = "Save...",
               .openDialog = false},
    .editing = {.outerInUse = 0xFFFF00, .outerIdle = std::nullopt,
                .ownerForUnknownType = false,
                .useInAllByFlag = true,
                .coefficients = false,
                .warnLowerAboveUpper = false},
    .chart = {.colour = {0xFF0000, 0x00FF00, 0xFFFF00}, .title = {"", "", ""}, .penWidth = 1,
              .chartTitle = "TChart"},
    .save = {.chosenFile = true, .dialogTitle = "Create LIMITALS", .filter = "limitals (*)"},
};

// One node part of an item: a lake (both parts of a lake item) or one end
// of a connection (first the start node, second the finish node).
struct NodePart {
    int nodeType = 0;
    int owner = 1;
    int nodeNumber = 0;
    int x = 0;
    int y = 0;
    std::string nodeCode = "unk";          // filtered internal name, at most kMaxNodeCode
    std::string externalName = "unknown";  // at most kMaxExternalName

    bool operator==(const NodePart&) const = default;
};

// The three limits of one step and their use flags (1 in the task, 0 kept
// in the base only; other values are kept as read).
struct StepLimit {
    std::array<double, 3> value{1.0, 1.0, 1.0};
    std::array<int, 3> flag{0, 0, 0};

    bool operator==(const StepLimit&) const = default;
};

// The limits of one item over the 36 steps: [s - 1] for step s.
using StepLimits = std::array<StepLimit, kSteps>;

// Any use flag above 0 in steps 1 to nSteps: the item takes part in the model.
inline bool anyInUse(const StepLimits& steps, int nSteps) {
    for (int s = 1; s <= nSteps && s <= kSteps; ++s)
        for (int f : steps[static_cast<std::size_t>(s - 1)].flag)
            if (f > 0) return true;
    return false;
}

// One entry of the item table: a block of the base, or a node of the
// listing drawn on the picture (then only midx, midy, the first node's type
// and owner and the listing number are used).
struct LimitItem {
    NodePart first;
    NodePart second;
    int listingNumber = 0;
    int midx = 0;
    int midy = 0;
    StepLimits steps{};  // steps[s - 1] for step s

    StepLimit& step(int s) { return steps[static_cast<std::size_t>(s - 1)]; }
    const StepLimit& step(int s) const { return steps[static_cast<std::size_t>(s - 1)]; }
    bool operator==(const LimitItem&) const = default;
};

// items[i - 1] is item i. Its size is the table's capacity.
using ItemTable = std::vector<LimitItem>;

// A table of kItemSlots items with their start values.
inline ItemTable newItemTable() { return ItemTable(kItemSlots); }

// The counts an editor holds between its Open and its Save.
struct LimitCounts {
    std::array<int, 10> c{};  // C1..C10 as c[0]..c[9]; C3 the lakes, C10 the connections
    int items = 0;       // n: blocks begun at the last Open, the one with an error included
    int lakeItems = 0;   // of these, the ones begun as lake blocks
    int blocks = 0;      // blocks whose 36 step lines were read
    int lakes = 0;       // of these, the lake blocks

    int& C(int k) { return c[static_cast<std::size_t>(k - 1)]; }
    int C(int k) const { return c[static_cast<std::size_t>(k - 1)]; }
    // C10 + C3 is not 0: the counts announce connections or lakes. Added
    // wide, so any two values of a file add up.
    bool lakesOrConnections() const { return static_cast<long long>(C(10)) + C(3) != 0; }
    bool operator==(const LimitCounts&) const = default;
};

}  // namespace nuva::limits
