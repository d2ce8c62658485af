/*
 * Defines the two constant viewer profiles. Each pairs a viewer's captions, sizes, texts and
 * switches with the source factory and drawing function it needs. The pairing must hold, because
 * each draw function casts the source to the type that makeSource builds.
 */
#include "viewer_profile.h"

#include "viewer_drawing.h"

namespace nuva::results {

// hydviz has no owner labels and does not track after an Open, so a left click starts tracking.
const ViewerProfile kHydviz{
    .window = {.program = folders::Program::hydviz,
               .designCaption = "NUVA Program - Water Model Graphic Results",
               .trackingCaption = "NUVA Program - WATER RESULTS DEMO MODULE  (x=%d, y=%d)",
               .about = "NUVA Program - WATER TASK DEMO MODULE",
               .openDialogFile = "LIMITALL",
               .scrollWidth = 577, .scrollHeight = 601,
               .hoverReach = 3,
               .ownerLabels = false,
               .trackAfterOpen = false},
    .texts = {.internalName = "Internal name", .stepKind = "Time step", .ownerHead = "",
              .chartTitle = "milliom m3", .gridWidths = {64, 91, 101, 84}},
    .makeSource = []() -> std::unique_ptr<ResultsSource> { return std::make_unique<WaterSource>(); },
    .draw = drawWaterPicture,
};

// powviz shows the owner labels, so building the window reads owner.lst, and it starts tracking
// after an Open that found enough.
const ViewerProfile kPowviz{
    .window = {.program = folders::Program::powviz,
               .designCaption = "NUVA Program - Energy Model Graphic Results Module",
               .trackingCaption = "NUVA Program - ENERGY RESULTS DEMO MODULE (x=%d, y=%d)",
               .about = "NUVA Program - ENERGY RESULTS DEMO MODULE",
               .openDialogFile = "LIMITALE",
               .scrollWidth = 567, .scrollHeight = 583,
               .hoverReach = kEnergyHoverReach,
               .ownerLabels = true,
               .trackAfterOpen = true},
    .texts = {.internalName = " Internal name", .stepKind = "Time Step", .ownerHead = "OWNER",
              .chartTitle = "Energy (mln kWh)", .gridWidths = {64, 91, 97, 84}},
    .makeSource = []() -> std::unique_ptr<ResultsSource> { return std::make_unique<EnergySource>(); },
    .draw = drawEnergyPicture,
};

}  // namespace nuva::results
