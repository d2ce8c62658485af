// The editors' chart as the planner sees it after an Open: the limits in
// use as they are stored, and a task of one step shown by its points.
#include "common/ui/three_series_chart.h"
#include "limits/ui/editor_form.h"
#include "tests/support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineSeries>
#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;
using namespace nuva;
using namespace nuva::limits;
using limits::editor::TShapesForm;
using test::TempDir;

namespace {

// The pixels of the chart drawn in a colour, as the planner sees them.
int pixelsOf(ui::ThreeSeriesChart& chart, const QColor& colour) {
    QApplication::processEvents();
    const QImage image = chart.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

struct ChartPoint {
    int series;  // 1 fixed, 2 upper, 3 lower
    QPointF point;
};

struct ChartCase {
    const char* name;
    const LimitProfile* profile;
    const char* folder;
    const char* steps;  // steps.in, or none
    qsizetype count;    // points in each series
    std::vector<ChartPoint> points;  // of item 1
    bool markers;
};

}  // namespace

TEST(EditorChart, ShowsTheStoredLimitsInUseAndTheLonePointOfOneStep) {
    const ChartCase cases[] = {
        // A salinity limit below 0.5 in a task of one hourly step.
        {"salbound, one step", &kSalbound, "editor_sal", "1 4\r\n1 1.0\r\n", 1,
         {{1, {1, 0}}, {2, {1, 2}}, {3, {1, 0.3}}}, true},
        // The lake's lower limit in use in step 2: a half not rounded to the even 12.
        {"hydbound, twelve steps", &kHydbound, "editor_hyd", nullptr, 12, {{3, {2, 12.5}}, {2, {2, 300}}}, false},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir startup, work;
        test::copyFolder(fs::path(NUVA_TEST_DATA) / c.folder, work.path());
        if (c.profile == &kSalbound) {
            std::string base = work.read("LIMITALS");
            base.replace(base.find(" m1        0.500"), 16, " m1        0.300");
            work.write("LIMITALS", base);
        }
        if (c.steps) work.write("steps.in", c.steps);
        startup.write("location.in", work.path().string() + "/\r\n");
        test::ScriptedDialogs dialogs;
        auto form = std::make_unique<TShapesForm>(*c.profile, startup.path());
        form->show();
        QAction* open = form->findChild<QAction*>("Load1");
        ASSERT_TRUE(open);
        open->trigger();
        ASSERT_EQ(form->currentItem(), 1);
        auto* chart = test::child<ui::ThreeSeriesChart>(*form, "Chart1");
        ASSERT_TRUE(chart);
        for (int k = 1; k <= 3; ++k) {
            ASSERT_EQ(chart->series(k)->count(), c.count) << "Series" << k;
            EXPECT_EQ(chart->series(k)->pointsVisible(), c.markers) << "Series" << k;
            // A lone point is a marker the eye finds, not a dot of the pen's width.
            if (c.markers) {
                EXPECT_GE(pixelsOf(*chart, chart->series(k)->color()), 25) << "Series" << k;
            }
        }
        for (const ChartPoint& p : c.points) {
            const QPointF shown = chart->series(p.series)->at(static_cast<int>(p.point.x()) - 1);
            EXPECT_EQ(shown.x(), p.point.x()) << "Series" << p.series;
            EXPECT_EQ(shown.y(), p.point.y()) << "Series" << p.series << " at step " << p.point.x();
        }
    }
}
