#include "three_series_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace nuva::ui {

namespace {

constexpr int kValueTicks = 5;  // before the value axis rounds them
// A lone point's marker, in pixels: the pen's own dot (one and a half pen
// widths) is lost on the chart at the editors' pen width of 1.
constexpr int kLonePointSize = 9;

}  // namespace

// The view is made with its chart: QChartView's own default chart, once
// replaced, would belong to nobody and never be freed.
ThreeSeriesChart::ThreeSeriesChart(const ChartStyle& style, QWidget* parent) : QChartView(new QChart(), parent) {
    QChart* chart = this->chart();
    chart->setTitle(style.title);
    axisX_ = new QValueAxis(chart);
    axisX_->setLabelFormat("%d");
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickAnchor(1);
    axisY_ = new QValueAxis(chart);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    bool titled = false;
    // Added in their order, so Series3 (the lower limit) is drawn last and
    // stays visible where it meets the others.
    for (std::size_t k = 0; k < series_.size(); ++k) {
        const SeriesStyle& s = style.series[k];
        auto* series = new QLineSeries(chart);
        series->setObjectName(QString("Series%1").arg(k + 1));
        series->setName(s.title);
        QPen pen(s.color);
        pen.setWidth(s.penWidth);
        series->setPen(pen);
        series->setColor(s.color);
        series->setMarkerSize(std::max(kLonePointSize, 3 * s.penWidth));
        chart->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
        series_[k] = series;
        titled = titled || !s.title.isEmpty();
    }
    chart->legend()->setVisible(titled);
    setRenderHint(QPainter::Antialiasing, false);
    fitAxes();
}

QLineSeries* ThreeSeriesChart::series(int k) const {
    if (k < 1 || k > 3) return nullptr;
    return series_[static_cast<std::size_t>(k - 1)];
}

void ThreeSeriesChart::setValues(int k, const std::vector<double>& y) {
    QLineSeries* s = series(k);
    if (!s) return;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(y.size()));
    for (std::size_t t = 0; t < y.size(); ++t) points.append(QPointF(static_cast<double>(t + 1), y[t]));
    s->replace(points);  // one change instead of a clear and a signal per point
    showLonePoint(s);
    fitAxes();
}

void ThreeSeriesChart::setAll(const std::array<std::vector<double>, 3>& y) {
    for (std::size_t k = 0; k < y.size(); ++k) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(y[k].size()));
        for (std::size_t t = 0; t < y[k].size(); ++t)
            if (!std::isnan(y[k][t])) points.append(QPointF(static_cast<double>(t + 1), y[k][t]));
        series_[k]->replace(points);
        showLonePoint(series_[k]);
    }
    fitAxes();
}

void ThreeSeriesChart::clearAll() {
    for (QLineSeries* s : series_) {
        s->clear();
        showLonePoint(s);
    }
    fitAxes();
}

// A line needs two points: a series of one point (a task of one step, or
// one step with a value) shows it as a marker, which longer ones do without.
void ThreeSeriesChart::showLonePoint(QLineSeries* series) { series->setPointsVisible(series->count() == 1); }

// The axes cover every point, the value axis with a margin and ticks at
// round numbers. Without points there is no scale to show: the axes are
// hidden rather than drawn over a range of their own making.
void ThreeSeriesChart::fitAxes() {
    bool any = false;
    double maxX = 1, minY = 0, maxY = 1;
    for (QLineSeries* s : series_) {
        const QList<QPointF> points = s->points();
        for (const QPointF& p : points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
            any = true;
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    axisX_->setVisible(any);
    axisY_->setVisible(any);
    if (!any) return;
    const double margin = (maxY - minY) * 0.05;
    // One step stands in the middle of the axis, not on its edge.
    if (maxX > 1) axisX_->setRange(1, maxX);
    else axisX_->setRange(0.5, 1.5);
    axisX_->setTickInterval(std::max(1.0, std::ceil((maxX - 1) / 12)));
    axisY_->setRange(minY - (minY < 0 ? margin : 0), maxY + margin);
    // The nice numbers start from the tick count; the last fit changed it.
    axisY_->setTickCount(kValueTicks);
    axisY_->applyNiceNumbers();
    // Whole ticks read as whole numbers; finer ones keep Qt's decimals.
    const double step = (axisY_->max() - axisY_->min()) / std::max(axisY_->tickCount() - 1, 1);
    axisY_->setLabelFormat(step >= 1 ? "%.0f" : "");
}

}  // namespace nuva::ui
