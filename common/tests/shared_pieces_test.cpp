// The pieces the editors and viewers share: the midpoint hover rule, the
// three-series chart and the step up-down.
#include "common/core/midpoints.h"
#include "common/ui/fixed_check.h"
#include "common/ui/three_series_chart.h"
#include "common/ui/up_down.h"

#include <QLineEdit>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

using namespace nuva;

TEST(Midpoints, FirstWithinReachInBothDirectionsLowerIndexFirst) {
    const std::vector<Midpoint> mids = {{100, 100}, {110, 105}, {300, 50}};
    struct Case { int x, y, found; };
    const Case cases[] = {
        {100, 100, 0}, {114, 86, 0},   // 14 pixels away in both directions still reaches
        {115, 100, 1}, {85, 100, -1},  // 15 pixels away does not: the next one is found, or none
        {100, 115, 1}, {300, 64, 2},   // overlapping reach: the lower index wins, else the one that reaches
        {300, 65, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(firstWithinReach(mids, c.x, c.y, 15), c.found) << c.x << "," << c.y;
    EXPECT_EQ(firstWithinReach(mids, 102, 102, 3), 0);  // the viewer's smaller reach
    EXPECT_EQ(firstWithinReach(mids, 103, 100, 3), -1);
    EXPECT_EQ(firstWithinReach({}, 0, 0, 15), -1);
}

TEST(ThreeSeriesChart, SeriesTakeTheirStyleAndAreReplacedWhole) {
    ui::ChartStyle style;
    style.title = "TChart";
    style.series = {ui::SeriesStyle{"fix", Qt::red, 3}, ui::SeriesStyle{"up", Qt::green, 3},
                    ui::SeriesStyle{"down", Qt::blue, 3}};
    ui::ThreeSeriesChart chart(style);
    ASSERT_TRUE(chart.series(1) && chart.series(2) && chart.series(3));
    EXPECT_EQ(chart.series(0), nullptr);
    EXPECT_EQ(chart.series(4), nullptr);
    EXPECT_EQ(chart.chart()->title(), "TChart");
    EXPECT_EQ(chart.series(1)->objectName(), "Series1");
    EXPECT_EQ(chart.series(3)->name(), "down");
    EXPECT_EQ(chart.series(1)->pen().color(), QColor(Qt::red));
    EXPECT_EQ(chart.series(2)->pen().width(), 3);

    chart.setAll({std::vector<double>{1, 2, 3}, std::vector<double>{4, 5, 6}, std::vector<double>{-7, 8, 9}});
    EXPECT_EQ(chart.series(3)->points(), (QList<QPointF>{{1, -7}, {2, 8}, {3, 9}}));
    chart.setValues(2, {10});
    EXPECT_EQ(chart.series(2)->points(), (QList<QPointF>{{1, 10}}));
    EXPECT_EQ(chart.series(1)->count(), 3);
    chart.clearAll();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(chart.series(k)->count(), 0);
}

TEST(UpDown, ArrowsStepWithinTheRangeAndReportEveryClick) {
    QLineEdit edit;
    ui::UpDown upDown(1, 36, 1);
    upDown.setAssociate(&edit);
    QSignalSpy clicks(&upDown, &ui::UpDown::clicked);
    auto* up = upDown.findChild<QToolButton*>("up");
    auto* down = upDown.findChild<QToolButton*>("down");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(upDown.position(), 2);
    EXPECT_EQ(edit.text(), "2");
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);  // no wrap below the minimum
    EXPECT_EQ(upDown.position(), 1);
    EXPECT_EQ(clicks.count(), 3);

    upDown.setPosition(30);
    EXPECT_EQ(edit.text(), "30");
    upDown.setMaximum(12);  // the position stays within the new range
    EXPECT_EQ(upDown.position(), 12);
    EXPECT_EQ(edit.text(), "12");
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(upDown.position(), 12);
    upDown.setMaximum(0);  // no steps: the range shrinks to the minimum
    EXPECT_EQ(upDown.maximum(), 1);
    EXPECT_EQ(upDown.position(), 1);
    EXPECT_EQ(clicks.count(), 4);  // only the arrows report
}

TEST(FixedCheck, ChoosingTheItemRunsItsCommandAndKeepsTheMark) {
    QAction open("Open...");
    int runs = 0;
    QObject::connect(&open, &QAction::triggered, [&] { ++runs; });
    ui::keepChecked(&open);
    open.trigger();
    open.trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(open.isChecked());
}
