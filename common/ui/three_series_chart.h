#pragma once
// The chart of the constraint editors and the results viewers: three line
// series over the time steps (Series1, Series2, Series3), each cleared and
// filled whole whenever the item or its values change. The axes show only
// while there are points, the value axis with ticks at round numbers.

#include <QChartView>
#include <QColor>
#include <QString>

#include <array>
#include <vector>

class QLineSeries;
class QValueAxis;

namespace nuva::ui {

struct SeriesStyle {
    QString title;  // shown in the legend; no legend when all three are empty
    QColor color;
    int penWidth = 1;
};

struct ChartStyle {
    std::array<SeriesStyle, 3> series;  // Series1, Series2, Series3
    QString title;                      // the chart's title; none when empty
};

class ThreeSeriesChart : public QChartView {
    Q_OBJECT
public:
    explicit ThreeSeriesChart(const ChartStyle& style, QWidget* parent = nullptr);

    // Series k (1 to 3) as the chart holds it, objectName "Series<k>".
    QLineSeries* series(int k) const;

    // Replaces the points of series k (1 to 3): y[t - 1] at x = t.
    void setValues(int k, const std::vector<double>& y);
    // Replaces all three series at once and fits the axes to them; a NaN
    // (no value at that step) gives no point.
    void setAll(const std::array<std::vector<double>, 3>& y);
    void clearAll();

private:
    void showLonePoint(QLineSeries* series);
    void fitAxes();

    std::array<QLineSeries*, 3> series_{};
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
};

}  // namespace nuva::ui
