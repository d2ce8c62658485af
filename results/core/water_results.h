#pragma once
// The water results viewer's tables and its Open: the water limitation base
// LIMITALL gives the items (lakes, then connections), the listing OUT.OUT
// the nodes drawn after them, STEPS.IN the steps and their factors, DEMO.NEW
// the solved results by position and user.in the users' requirements, which
// become the upper curve of the connection ending at the user.

#include "results_view.h"

#include "limits/core/limit_editor.h"
#include "limits/core/limit_items.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace nuva::results {

constexpr int kWaterPositions = limits::kItemSlots;  // blocks and listing nodes together, as the editors hold them
constexpr int kWaterUsers = 200;
constexpr std::size_t kWaterNodeCode = 3;

// The tables of one Open. An item's fixed-value slot holds its result: the
// fixed limit of the base until DEMO.NEW replaces it.
struct WaterResults {
    limits::LimitCounts counts;  // C1..C10: C1..C9 from the listing once read, C10 from the base
    limits::ItemTable items = limits::ItemTable(kWaterPositions);
    int itemCount = 0;     // c: the base's blocks begun
    int listingTotal = 0;  // T: nodes of the listing at positions c + 1 to c + T
    limits::StepTable steps;

    limits::LimitItem& item(int position) { return items[static_cast<std::size_t>(position - 1)]; }
    const limits::LimitItem& item(int position) const { return items[static_cast<std::size_t>(position - 1)]; }
};

// The file states of one Open, in the order of its messages.
struct WaterFiles {
    FileState base = FileState::Read;
    FileState listing = FileState::Read;
    FileState steps = FileState::Read;
    FileState results = FileState::Read;
    FileState users = FileState::Read;
};

// DEMO.NEW by position into the result slots: n rows for each of the C3
// lakes (positions 1 to C3), then n rows for each of the C10 connections of
// the base (the positions after them); only the first number of a row. A
// file that ends before the last of these rows, or whose row at a position
// is labelled for another step, has the wrong format, and the rows it does
// not give hold kNoValue.
FileState readFlowResults(const std::filesystem::path& file, WaterResults& data);

// user.in: each user's requirements (scaled by the step factors when its
// flag is above 0) become the upper limits, steps 1 to n, of every item
// whose second node stands at the user's point; the last such user wins.
FileState applyUsers(const std::filesystem::path& file, WaterResults& data);

// The whole Open from empty tables.
WaterFiles openWaterFiles(std::string_view prefix, WaterResults& data);
// Its messages in order, and whether there is anything to show.
OpenOutcome waterOutcome(const WaterFiles& files, const WaterResults& data);

class WaterSource final : public ResultsSource {
public:
    OpenOutcome open(std::string_view prefix) override;
    int steps() const override { return data_.steps.count; }
    int unitCode() const override { return data_.steps.unitCode; }
    bool searchable() const override { return data_.itemCount > 0; }
    const std::vector<Midpoint>& hoverMidpoints() const override { return midpoints_; }
    Panel panel(int item) const override;
    std::vector<GridRow> rows(int item) const override;
    std::vector<Marker> markers(int hovered) const override;

    const WaterResults& data() const { return data_; }

private:
    WaterResults data_;
    std::vector<Midpoint> midpoints_;
};

}  // namespace nuva::results
