/*
 * Draws a column chart from interval edges and values. The constructor sets the axis titles and
 * fonts; populateData() checks its input in full before it touches the plot, makes the histogram
 * item at the first valid call and afterwards only swaps its samples. createCanvas() is a separate
 * step that the constructor does not take.
 */
#include "customwidgets/customhistogram.h"

#include "style/fontfactory.h"

#include <qwt_column_symbol.h>
#include <qwt_interval.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_histogram.h>
#include <qwt_plot_layout.h>
#include <qwt_samples.h>
#include <qwt_text.h>

namespace {
constexpr int kHistogramFrameLinePx = 2;
} // namespace

CustomHistogram::CustomHistogram(const QString& xTitle, const QString& yTitle, QWidget* parent)
    : QwtPlot(parent)
{
    const QFont font = FontFactory::current()->customHistogramFont();
    QwtText y(yTitle);
    y.setFont(font);
    setAxisTitle(QwtPlot::yLeft, y);
    QwtText x(xTitle);
    x.setFont(font);
    setAxisTitle(QwtPlot::xBottom, x);
    setAxisFont(QwtPlot::yLeft, font);
    setAxisFont(QwtPlot::xBottom, font);
    replot();
}

QwtPlotHistogram* CustomHistogram::createHistogramItem() const
{
    // The item is returned unattached and belongs to the caller until attach() hands it to a plot;
    // the symbol belongs to the item from setSymbol() on.
    auto* item = new QwtPlotHistogram(QString());
    item->setStyle(QwtPlotHistogram::Columns);
    const QBrush brush(Qt::blue);
    item->setBrush(brush);
    auto* symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    symbol->setFrameStyle(QwtColumnSymbol::Raised);
    symbol->setLineWidth(kHistogramFrameLinePx);
    symbol->setPalette(QPalette(brush.color()));
    item->setSymbol(symbol);
    return item;
}

void CustomHistogram::createCanvas()
{
    auto* canvas = new QwtPlotCanvas;
    canvas->setPalette(QPalette(Qt::gray));
    setCanvas(canvas);
    plotLayout()->setAlignCanvasToScales(true);
}

void CustomHistogram::populateData(const QVector<double>& edges, const QVector<double>& values, int maxY,
                                   double yStep)
{
    // Edges 0, 10, 20 make two intervals and so need exactly two values.
    if (edges.size() < 2 || values.size() != edges.size() - 1)
        return;
    QVector<QwtIntervalSample> samples;
    for (int k = 0; k + 1 < edges.size(); ++k) {
        if (edges.at(k + 1) < edges.at(k))
            return;
        // The upper edge is left out, so that 10 belongs to the column 10 to 20 and not to both.
        // Equal edges pass the check above.
        QwtInterval interval(edges.at(k), edges.at(k + 1), QwtInterval::ExcludeMaximum);
        samples.append(QwtIntervalSample(values.at(k), interval));
    }
    if (!m_histogram) {
        m_histogram = createHistogramItem();
        m_histogram->attach(this);
    }
    m_histogram->setSamples(samples);
    setAxisScale(QwtPlot::xBottom, samples.first().interval.minValue(), samples.last().interval.maxValue());
    if (maxY >= 0)
        setAxisScale(QwtPlot::yLeft, 0, maxY, yStep);
    replot();
}
