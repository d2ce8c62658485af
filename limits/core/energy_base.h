#pragma once
// The energy editor's files: the energy limitation base LIMITALE (a header
// line and 55 blocks, five owners of eleven objects), the GAMS bound file
// cnstr_e, and the Open and Save commands over them and the task files.

#include "energy_network.h"
#include "limit_base.h"
#include "step_editing.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::limits {

inline constexpr std::string_view kEnergyBaseName = "LIMITALE";
inline constexpr std::string_view kEnergyBaseSaveName = "limitale";
inline constexpr std::string_view kEnergyBoundFile = "cnstr_e";
inline constexpr std::string_view kEnergyBoundSpelling = "CNSTR_E";  // as the energy equation file includes it

// Everything the energy editor keeps between its commands besides the window.
struct EnergyLimits {
    EnergyTable table = builtInEnergyTable();
    EnergyOwnerNames ownerNames = defaultEnergyOwnerNames();
    int ownerCount = 1;          // owners that can be selected and reach the bound file
    int nSteps = 0;              // 0 until an Open
    int stepKind = 0;
    std::array<int, 10> header{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    bool headerRead = false;     // an Open of this run read a header
    int completeBlocks = 0;      // blocks whose 36 step lines the last Open read
    bool baseKnown = false;      // the LIMITALE in the folder is one this run read whole or wrote
    bool baseStopped = false;    // the last Open stopped on an error in LIMITALE
    // The LIMITALE the last Open found, whatever the letter case of its name
    // (empty when there was none): the one Save writes back.
    std::filesystem::path baseFile;
    TableFilling filling;        // renewed by each Open, which reads another base into the same table

    bool operator==(const EnergyLimits&) const = default;
};

// The value a box's key names in the data; nullptr for a key of another
// filling, or outside objects 1..11 of owners 1..5, steps 1..36 and the
// three bounds.
double* editedValue(EnergyLimits& limits, const EditedValue& edited);

// The bytes of LIMITALE from the table.
std::string energyBaseBytes(const EnergyLimits& limits);

// Reads LIMITALE into the header, types, owners, numbers, limits and flags
// (names and positions stay the built-in ones). The first fault ends the
// reading; what was read stays. A file that ends before its 55 blocks is
// incorrectly formatted.
BaseStatus readEnergyBase(const std::filesystem::path& file, EnergyLimits& limits);

// The bytes of cnstr_e for owners 1..ownerCount and steps 1..nSteps.
std::string energyBoundBytes(const EnergyLimits& limits);

// Owner names as the editor reads them from owner.lst: each cut to 15
// characters; the defaults when the file is missing.
EnergyOwnerNames readEnergyOwnerNames(const std::filesystem::path& file);

// Open: reads LIMITALE, how_many.own, STEPS.IN and demand.in of the working
// folder into limits and returns the messages to show, in order.
std::vector<std::string> openEnergyTask(std::string_view prefix, EnergyLimits& limits);

// The lower-above-upper warnings of a Save, one per owner, object and step.
std::vector<std::string> energyWarnings(const EnergyLimits& limits);

// The LIMITALE a Save writes: the file the last Open found; before an Open
// found one, the base of the working folder, a new one spelt "limitale".
std::filesystem::path energyBaseSaveFile(std::string_view prefix, const EnergyLimits& limits);

// The question Save asks first when a LIMITALE lies in the working folder
// that this run neither read whole at its last Open nor wrote: saving would
// replace limits the user has not seen. nullopt when there is none to ask.
std::optional<std::string> energySaveQuestion(std::string_view prefix, const EnergyLimits& limits);

// Save: writes LIMITALE (energyBaseSaveFile) whole, then cnstr_e; the
// external names stay as they are. The error text, or nullopt.
std::optional<std::string> saveEnergyTask(std::string_view prefix, EnergyLimits& limits);

}  // namespace nuva::limits
