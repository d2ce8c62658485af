// The viewers' chart of a task of one step: each series' one point shows.
#include "results/ui/results_form.h"

#include "common/ui/three_series_chart.h"
#include "tests/support/test_support.h"

#include <QLineSeries>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace nuva::results;

namespace {

// A results file as a solve of the first step alone writes it: the rows of
// step M1, in their order (the step is the innermost loop of the layout).
std::string firstStepRows(const fs::path& file) {
    std::istringstream rows(nuva::test::readBytes(file));
    std::string kept;
    for (std::string row; std::getline(rows, row);)
        if (row.find(" M1 ") != std::string::npos) kept += row + "\n";
    return kept;
}

}  // namespace

TEST(ViewerChart, ATaskOfOneStepShowsItsPointsAndALongerOneItsLines) {
    struct Case {
        const ViewerProfile* profile;
        int item;         // hovered, by its place in the hover order
        const char* steps;  // steps.in, or the example's seven steps
        int count;
    };
    const Case cases[] = {
        {&kHydviz, 7, "1 1\r\n  1  31.0  0.00\r\n", 1},
        {&kPowviz, 9, "1 1\r\n  1  31.0  0.00\r\n", 1},
        {&kHydviz, 7, nullptr, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile == &kHydviz ? "hydviz" : "powviz");
        nuva::test::TempDir start;
        const fs::path work = nuva::test::nameWorkingFolder(start, "work");
        nuva::test::copyFolder(fs::path(NUVA_SOURCE_DIR) / "examples" / "work", work);
        if (c.steps) {
            start.write("work/steps.in", c.steps);
            for (const char* results : {"DEMO.NEW", "POWVIZ.NEW"})
                start.write(std::string("work/") + results, firstStepRows(work / results));
        }
        nuva::test::ScriptedDialogs dialogs;
        TShapesForm form(*c.profile, start.path());
        form.show();
        form.Load1Click();
        form.Image2MouseDown(Qt::LeftButton, 0, 0);
        const nuva::Midpoint m = form.source().hoverMidpoints()[static_cast<std::size_t>(c.item)];
        form.Image2MouseMove(m.x, m.y);
        auto* chart = nuva::test::child<nuva::ui::ThreeSeriesChart>(form, "Chart1");
        ASSERT_TRUE(chart);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(chart->series(k)->count(), c.count) << "Series" << k;
            EXPECT_EQ(chart->series(k)->pointsVisible(), c.count == 1) << "Series" << k;
        }
    }
}
