#pragma once
// What distinguishes the water results viewer (hydviz) from the energy
// results viewer (powviz); the window, its panel, grid, chart and hover are
// shared.

#include "common/ui/canvas.h"
#include "folders/core/startup.h"
#include "results/core/results_view.h"

#include <array>
#include <memory>
#include <string_view>

namespace nuva::results {

struct ViewerProfile {
    struct Window {
        folders::Program program;
        std::string_view designCaption;
        std::string_view trackingCaption;  // Format text with the pointer's x and y
        std::string_view about;
        std::string_view openDialogFile;   // the open dialog's file name (its answer is not used)
        int scrollWidth, scrollHeight;     // ScrollBox1
        int hoverReach;                    // a midpoint is hovered when nearer than this in x and y
        bool ownerLabels;                  // Label7..Label11: "k->" and the owner's name
        bool trackAfterOpen;               // an Open with items switches tracking on
    } window;
    struct Texts {
        std::string_view internalName;  // the panel's head over the NodeCodes
        std::string_view stepKind;      // the label over Edit6
        std::string_view ownerHead;     // the head over the owner labels; empty without them
        std::string_view chartTitle;
        std::array<int, 4> gridWidths;
    } texts;
    std::unique_ptr<ResultsSource> (*makeSource)();
    // Draws after an Open, whether or not it found enough to show.
    void (*draw)(ui::Canvas& canvas, const ResultsSource& source, bool enough);
};

extern const ViewerProfile kHydviz;
extern const ViewerProfile kPowviz;

}  // namespace nuva::results
