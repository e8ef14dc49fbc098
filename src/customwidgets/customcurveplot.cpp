/*
 * Draws several series in one Qwt plot: a grey area with a white one over it, which together show
 * as a band, and black lines with crosses on top. The constructor sets fonts, margin and scale
 * draws; populateData then handles a data set: it has checkAndCreateCurves bring the curve list to
 * the right length and look, sets the axis ranges, hands out the samples and replots. A curve's
 * place in m_curves decides its look and, as curves are attached in that order, what it covers.
 */
#include "customwidgets/customcurveplot.h"

#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

namespace {
// Serves as both limit and step: a maxX up to 12 gets a tick per unit, a larger one a tick per 12,
// so 36 has ticks at 0, 12, 24 and 36.
constexpr int kCurvePlotFineScaleMax = 12;
constexpr int kCurvePlotYDivisions = 10;
constexpr int kCurvePlotLinePenPx = 4;
constexpr int kCurvePlotSymbolPx = 5;
// The last date's label stands centred on the axis's end: the plot keeps
// this much room beyond it.
constexpr int kCurvePlotEndMarginPx = 6;
} // namespace

void CustomCurvePlot::ScaleDraw::setXLabels(const QString& first, const QString& last, int lastPosition)
{
    m_first = first;
    m_last = last;
    m_lastPosition = lastPosition;
}

QwtText CustomCurvePlot::ScaleDraw::label(double value) const
{
    const int i = static_cast<int>(value);
    if (i == 0)
        return QwtText(m_first);
    if (i == m_lastPosition)
        return QwtText(m_last);
    return QwtText();
}

QwtText CustomCurvePlot::VerticalScaleDraw::label(double value) const
{
    const int i = static_cast<int>(value);
    // The middle is an integer half: a maxY of 50 is labelled at 0, 25 and 50.
    if (i == 0 || i == m_maxY || i == m_maxY / 2)
        return QwtScaleDraw::label(value);
    return QwtText();
}

CustomCurvePlot::CustomCurvePlot(const QString& xTitle, const QString& yTitle, QWidget* parent)
    : QwtPlot(parent)
    , m_xScaleDraw(new ScaleDraw)
    , m_yScaleDraw(new VerticalScaleDraw)
{
    const QFont font = FontFactory::current()->customCurvePlotFont();
    QwtText y(yTitle);
    y.setFont(font);
    setAxisTitle(QwtPlot::yLeft, y);
    QwtText x(xTitle);
    x.setFont(font);
    setAxisTitle(QwtPlot::xBottom, x);
    setAxisFont(QwtPlot::yLeft, font);
    setAxisFont(QwtPlot::xBottom, font);
    // The plot takes ownership of both scale draws; the members merely point at them.
    setAxisScaleDraw(QwtPlot::xBottom, m_xScaleDraw);
    setAxisScaleDraw(QwtPlot::yLeft, m_yScaleDraw);
    setAxisMaxMinor(QwtPlot::xBottom, 0);
    setAxisMaxMinor(QwtPlot::yLeft, 0);
    setContentsMargins(0, 0, kCurvePlotEndMarginPx, 0);
    replot();
}

void CustomCurvePlot::populateData(const QList<const QVector<double>*>& xs, const QList<const QVector<double>*>& ys,
                                   const QString& firstXLabel, const QString& lastXLabel, int maxX, int maxY)
{
    if (xs.size() != ys.size())
        return;
    checkAndCreateCurves(xs.size());
    setAxisScale(QwtPlot::xBottom, 0, maxX, maxX <= kCurvePlotFineScaleMax ? 1 : kCurvePlotFineScaleMax);
    // Integer division: 50 gives a step of 5, while a maxY below 10 gives 0, at which Qwt chooses
    // the step itself.
    setAxisScale(QwtPlot::yLeft, 0, maxY, maxY / kCurvePlotYDivisions);
    // The first two curves are the band's fills (grey, then white over it),
    // the others lines on top: the first series is the band's upper edge,
    // the last its lower edge, and the series between are the lines.
    const int count = m_curves.size();
    for (int i = 0; i < count; ++i) {
        // With four series, 0 to 3 go to curves 0, 2, 3 and 1.
        const int curve = i == 0 ? 0 : i == count - 1 ? 1 : i + 1;
        // A null series leaves its curve with the points it had before.
        if (xs.at(i) && ys.at(i))
            m_curves.at(curve)->setSamples(*xs.at(i), *ys.at(i));
    }
    m_xScaleDraw->setXLabels(firstXLabel, lastXLabel, maxX);
    m_yScaleDraw->setMaxY(maxY);
    replot();
}

void CustomCurvePlot::checkAndCreateCurves(int n)
{
    if (n < 0)
        return;
    while (m_curves.size() > n) {
        // The plot deletes the items still attached when it is destroyed, so a curve taken off
        // earlier has to be deleted here.
        QwtPlotCurve* curve = m_curves.takeLast();
        curve->detach();
        delete curve;
    }
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    for (int i = 0; i < n; ++i) {
        if (i >= m_curves.size()) {
            auto* curve = new QwtPlotCurve(QString());
            curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
            curve->attach(this);
            m_curves.append(curve);
        }
        QwtPlotCurve* curve = m_curves.at(i);
        if (i < 2) {
            curve->setPen(QPen(QColor(QString::fromLatin1(style->generalDarkerGreyColour()))));
            curve->setBrush(i == 0 ? QBrush(QColor(QString::fromLatin1(style->generalGreyBackgroundColour())))
                                   : QBrush(Qt::white));
            curve->setSymbol(nullptr);
        } else {
            curve->setPen(QPen(Qt::black, kCurvePlotLinePenPx));
            curve->setBrush(Qt::NoBrush);
            // The curve owns its symbol and deletes the one it replaces, so setting a new one on
            // each call does not pile them up.
            curve->setSymbol(new QwtSymbol(QwtSymbol::XCross, QBrush(Qt::black), QPen(Qt::black, kCurvePlotLinePenPx),
                                           QSize(kCurvePlotSymbolPx, kCurvePlotSymbolPx)));
        }
    }
}
