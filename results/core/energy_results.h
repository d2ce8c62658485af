#pragma once
// The energy results viewer's tables and its Open: the owner count of
// how_many.own, the energy base LIMITALE (positions, names and limits of the
// eleven energy objects of each of five owners), STEPS.IN, the solved
// results of POWVIZ.NEW by position, and the users' demand of demand.in,
// which becomes the upper curve of each owner's users object.

#include "results_view.h"

#include "limits/core/energy_network.h"
#include "taskbuild/core/owner_block.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace nuva::results {

constexpr int kEnergyHoverReach = 15;
constexpr int kUsersObject = 4;
constexpr int kCounterComplete = limits::kEnergyObjects + 1;  // the object counter after a whole base
// Owner 1's outside systems always stand on the ground symbol.
constexpr Midpoint kOutsideMidpoint{154, 133};

// "HEAT   ", "heat   ", "HYDRO  ", "USER   ", "OUTSIDE", "COLLECT",
// "DISTRIB" for the EnergyNodeTypes 1 to 7; empty for any other.
std::string_view viewerKindWord(int type);

// The tables of one Open. An object's fixed-value slot holds its result:
// the fixed value of the base until POWVIZ.NEW replaces it.
struct EnergyResults {
    limits::EnergyTable table;  // placeholders until LIMITALE is read
    int ownerCount = 1;
    std::array<int, 10> header{};
    int objectCounter = 0;  // the object at which LIMITALE's reading stopped; 12 when whole, 0 when missing
    limits::StepTable steps;
    std::array<std::array<double, kSteps>, limits::kEnergyOwners> demand{};
};

// Where one row of POWVIZ.NEW goes: the object, its owner and the sign the
// value is stored with; nullopt for the rows the viewer does not show.
struct ResultTarget {
    int object = 0;
    int owner = 0;
    int sign = 1;
};
std::optional<ResultTarget> energyRowTarget(const taskbuild::EnergyResultRow& row);

struct EnergyFiles {
    FileState base = FileState::Read;
    FileState steps = FileState::Read;
    FileState results = FileState::Read;
    FileState demand = FileState::Read;
    FileState owners = FileState::Read;
};

// LIMITALE for all five owners: positions, names, the limits times their
// flags (a fixed flag of 1 sets both limits to the fixed value) and the
// fixed value as the result until the results replace it.
FileState readEnergyResultBase(const std::filesystem::path& file, EnergyResults& data);
// POWVIZ.NEW by position, for owners 1 to the owner count. A file that ends
// before the last row shown, or whose row at a position is labelled for
// another step, element or owner, has the wrong format, and the rows it
// does not give hold kNoValue.
FileState readEnergyResults(const std::filesystem::path& file, EnergyResults& data);
// demand.in: a line per owner 1 to 5 and step 1 to 36; the demand of every
// line read becomes the users' upper limit of its owner and step (steps 1 to n).
FileState applyDemand(const std::filesystem::path& file, EnergyResults& data);

// The whole Open; the owner count is kept from the last Open, all else starts empty.
EnergyFiles openEnergyFiles(std::string_view prefix, EnergyResults& data);
OpenOutcome energyOutcome(const EnergyFiles& files, const EnergyResults& data);

class EnergySource final : public ResultsSource {
public:
    OpenOutcome open(std::string_view prefix) override;
    int steps() const override { return data_.steps.count; }
    int unitCode() const override { return data_.steps.unitCode; }
    bool searchable() const override { return data_.objectCounter > 0; }
    const std::vector<Midpoint>& hoverMidpoints() const override { return midpoints_; }
    Panel panel(int item) const override;
    std::vector<GridRow> rows(int item) const override;
    std::vector<Marker> markers(int hovered) const override;

    const EnergyResults& data() const { return data_; }
    int ownersShown() const;
    // The object and owner of a hover index.
    limits::EnergyHit hit(int item) const { return hits_[static_cast<std::size_t>(item)]; }

private:
    EnergyResults data_;
    std::vector<Midpoint> midpoints_;
    std::vector<limits::EnergyHit> hits_;
};

}  // namespace nuva::results
