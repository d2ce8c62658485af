// The pieces the editors and viewers share: the midpoint hover rule, the
// three-series chart and the step up-down.
#include "common/core/midpoints.h"
#include "common/ui/fixed_check.h"
#include "common/ui/three_series_chart.h"
#include "common/ui/up_down.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
    // Midpoints and pointers at the ends of the integers: no difference overflows.
    const std::vector<Midpoint> far = {{-2147483647 - 1, 2147483647}, {2147483647, -2147483647 - 1}};
    EXPECT_EQ(firstWithinReach(far, 500, 500, 15), -1);
    EXPECT_EQ(firstWithinReach(far, 2147483647, -2147483647 - 1, 15), 1);
    EXPECT_EQ(firstWithinReach(far, -2147483647 - 1, 2147483640, 15), 0);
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

namespace {

// The viewers' chart: "Up" red, "Result" green, "Lo" yellow.
ui::ChartStyle viewerStyle() {
    ui::ChartStyle style;
    style.title = "milliom m3";
    style.series = {ui::SeriesStyle{"Up", QColor(255, 0, 0)}, ui::SeriesStyle{"Result", QColor(0, 128, 0)},
                    ui::SeriesStyle{"Lo", QColor(255, 255, 0)}};
    return style;
}

QValueAxis* valueAxis(const ui::ThreeSeriesChart& chart, Qt::Orientation o) {
    const QList<QAbstractAxis*> axes = chart.chart()->axes(o);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
}

// The chart as the screen shows it, only inside its plot area (the legend
// has a marker of every series' colour).
int pixelsOfColourInPlot(ui::ThreeSeriesChart& chart, QColor colour) {
    chart.resize(420, 300);
    chart.show();
    QApplication::processEvents();
    const QImage image = chart.grab().toImage();
    const QRect plot = chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->plotArea())).boundingRect();
    int count = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) ++count;
    return count;
}

}  // namespace

// The value axis ticks at round numbers (1, 2 or 5 times a power of ten)
// that cover every point, whatever the values.
TEST(ThreeSeriesChart, ValueAxisTicksAtRoundNumbersCoveringThePoints) {
    struct Case { const char* name; std::vector<double> up, result, lo; };
    const Case cases[] = {
        {"up to 60", {60, 55, 50}, {40, 31, 16}, {0, 0, 0}},
        {"small", {1, 1, 1}, {0, 1, 0}, {0, 0, 0}},
        {"all zero", {0, 0}, {0, 0}, {0, 0}},
        {"negative", {12, 7, 3}, {-3, -17, 2}, {-47, -20, -5}},
        {"large", {1234567, 2000000}, {987654, 1500001}, {3, 4}},
        {"one step", {9}, {7}, {5}},
        {"at the integer ends", {9.2e18, 9.2e18}, {0, 0}, {-9.2e18, -9.2e18}},
    };
    ui::ThreeSeriesChart chart(viewerStyle());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart.setAll({c.up, c.result, c.lo});
        QValueAxis* y = valueAxis(chart, Qt::Vertical);
        ASSERT_NE(y, nullptr);
        ASSERT_GE(y->tickCount(), 2);
        const double step = (y->max() - y->min()) / (y->tickCount() - 1);
        ASSERT_GT(step, 0);
        const double power = std::pow(10.0, std::floor(std::log10(step)));
        const double mantissa = step / power;
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
            << "tick step " << step;
        for (double end : {y->min(), y->max()})
            EXPECT_NEAR(end / step, std::round(end / step), 1e-6) << "axis end " << end << ", step " << step;
        EXPECT_LE(y->tickCount(), 11);
        for (const auto* points : {&c.up, &c.result, &c.lo})
            for (double v : *points) {
                EXPECT_LE(y->min(), v);
                EXPECT_GE(y->max(), v);
            }
    }
    // The planner's example: values up to 60 tick at 0, 20, 40 ...
    chart.setAll({cases[0].up, cases[0].result, cases[0].lo});
    const QValueAxis* y = valueAxis(chart, Qt::Vertical);
    EXPECT_EQ(y->min(), 0);
    EXPECT_EQ(y->max() / (y->tickCount() - 1), 20);
}

// Before any point, the chart shows no scale of its own making; with the
// first points the axes appear, and they go again with the points.
TEST(ThreeSeriesChart, AxesShowOnlyWithPoints) {
    ui::ThreeSeriesChart chart(viewerStyle());
    auto shown = [&] {
        return valueAxis(chart, Qt::Horizontal)->isVisible() || valueAxis(chart, Qt::Vertical)->isVisible();
    };
    EXPECT_FALSE(shown());
    chart.setAll({std::vector<double>{}, std::vector<double>{}, std::vector<double>{}});  // no steps
    EXPECT_FALSE(shown());
    chart.setAll({std::vector<double>{3, 4}, std::vector<double>{2, 2}, std::vector<double>{1, 0}});
    EXPECT_TRUE(valueAxis(chart, Qt::Horizontal)->isVisible());
    EXPECT_TRUE(valueAxis(chart, Qt::Vertical)->isVisible());
    chart.clearAll();
    EXPECT_FALSE(shown());
    chart.setValues(2, {5});
    EXPECT_TRUE(shown());
}

// Where the lower limit meets the upper one, the lower one is the line seen.
TEST(ThreeSeriesChart, LoStaysVisibleWhereItMeetsUp) {
    const QColor yellow(255, 255, 0), red(255, 0, 0);
    for (int width : {1, 3}) {
        SCOPED_TRACE(width);
        ui::ChartStyle style = viewerStyle();
        for (auto& s : style.series) s.penWidth = width;
        ui::ThreeSeriesChart chart(style);
        const std::vector<double> same = {10, 40, 20, 30, 10};
        chart.setAll({same, {0, 5, 0, 5, 0}, same});
        EXPECT_GT(pixelsOfColourInPlot(chart, yellow), 100);
        // Up still shows where the two part.
        chart.setAll({same, {0, 5, 0, 5, 0}, {0, 0, 0, 0, 0}});
        EXPECT_GT(pixelsOfColourInPlot(chart, red), 100);
        if (const char* dir = std::getenv("NUVA_SCREENSHOTS")) {
            chart.setAll({same, {0, 5, 0, 5, 0}, {10, 40, 10, 0, 0}});
            QApplication::processEvents();
            chart.grab().save(QString(dir) + QString("/chart_%1.png").arg(width));
        }
    }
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

TEST(UpDown, ATypedPositionIsTakenAtOnceAndAnythingElseGivesItBack) {
    QLineEdit edit;
    ui::UpDown upDown(1, 12, 3, nullptr, ui::UpDown::Typing::Position);
    upDown.setAssociate(&edit);
    QSignalSpy clicks(&upDown, &ui::UpDown::clicked);
    // Each text put in whole, as a paste puts it.
    struct Case { const char* typed; int position; const char* shown; int clicks; };
    const Case cases[] = {
        {"5", 5, "5", 1},    {"12", 12, "12", 2}, {"1", 1, "1", 3},   {"13", 1, "1", 3},   {"0", 1, "1", 3},
        {"abc", 1, "1", 3},  {"-3", 1, "1", 3},   {"+4", 1, "1", 3},  {"4.0", 1, "1", 3},  {" 7 ", 7, " 7 ", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        edit.selectAll();
        edit.insert(c.typed);
        EXPECT_EQ(upDown.position(), c.position);
        EXPECT_EQ(edit.text(), c.shown);
        EXPECT_EQ(clicks.count(), c.clicks);
    }
    // Typed key by key: each number within the range is a step of its own.
    edit.selectAll();
    QTest::keyClicks(&edit, "1x0");
    EXPECT_EQ(upDown.position(), 10);
    EXPECT_EQ(edit.text(), "10");
    EXPECT_EQ(clicks.count(), 6);
    // An emptied box gets the position back when the editing ends.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "10");
    // The arrow keys step as the arrows do, within the range.
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(upDown.position(), 12);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(upDown.position(), 11);
    EXPECT_EQ(edit.text(), "11");
    EXPECT_EQ(clicks.count(), 10);
}

TEST(UpDown, AKeptTextStaysAsTypedAndTheArrowKeysStepFromIt) {
    QLineEdit edit;
    ui::UpDown upDown(1, 10, 1);
    upDown.setAssociate(&edit);
    QSignalSpy clicks(&upDown, &ui::UpDown::clicked);
    edit.selectAll();
    QTest::keyClicks(&edit, "25");
    EXPECT_EQ(edit.text(), "25");  // read as typed by its own reader
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "9");
    EXPECT_EQ(clicks.count(), 1);
    // A box closed to typing still steps with the arrow keys.
    QLineEdit readOnly;
    readOnly.setReadOnly(true);
    ui::UpDown counter(0, 100, 1);
    counter.setAssociate(&readOnly);
    QTest::keyClicks(&readOnly, "7");
    EXPECT_EQ(readOnly.text(), "1");
    QTest::keyClick(&readOnly, Qt::Key_Up);
    QTest::keyClick(&readOnly, Qt::Key_Up);
    EXPECT_EQ(readOnly.text(), "3");
    EXPECT_EQ(counter.position(), 3);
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
