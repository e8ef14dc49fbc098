#include "customwidgets/customcurveplot.h"
#include "customwidgets/customhistogram.h"

#include "tablepage_fixture.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_histogram.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QtTest>

namespace {

QList<double> plotsMajorTicks(const QwtPlot& plot, int axis)
{
    return plot.axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick);
}

// The values among the ticks that the scale draw labels.
QList<double> plotsLabelled(const QwtScaleDraw* draw, const QList<double>& ticks)
{
    QList<double> labelled;
    for (double tick : ticks) {
        if (!draw->label(tick).isEmpty())
            labelled << tick;
    }
    return labelled;
}

} // namespace

class TestPlots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void curveAxes_data();
    void curveAxes();
    void curvesFollowTheData();
    void endDateStandsWhole_data();
    void endDateStandsWhole();
    void seriesGoToTheirCurves_data();
    void seriesGoToTheirCurves();
    void histogramData_data();
    void histogramData();

private:
    std::unique_ptr<TablePageFixture> m_fixture;
};

void TestPlots::init()
{
    m_fixture = std::make_unique<TablePageFixture>();
}

void TestPlots::cleanup()
{
    m_fixture.reset();
}

void TestPlots::curveAxes_data()
{
    QTest::addColumn<int>("maxX");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<QList<double>>("xTicks");
    QTest::addColumn<QList<double>>("yTicks");
    QTest::addColumn<QList<double>>("yLabelled");
    QList<double> twelve;
    for (int i = 0; i <= 12; ++i)
        twelve << i;
    QList<double> tens;
    for (int i = 0; i <= 100; i += 10)
        tens << i;
    QList<double> nines;
    for (int i = 0; i <= 90; i += 9)
        nines << i;
    QTest::newRow("a year by months") << 12 << 100 << twelve << tens << QList<double>{0, 50, 100};
    QTest::newRow("two years") << 24 << 95 << QList<double>{0, 12, 24} << nines << QList<double>{0};
}

void TestPlots::curveAxes()
{
    QFETCH(int, maxX);
    QFETCH(int, maxY);
    QFETCH(QList<double>, xTicks);
    QFETCH(QList<double>, yTicks);
    QFETCH(QList<double>, yLabelled);
    CustomCurvePlot plot(QStringLiteral("Age"), QStringLiteral("kg"), m_fixture->page);
    const QVector<double> xs{0, 1, 2};
    const QVector<double> ys{10, 20, 30};
    plot.populateData({&xs}, {&ys}, QStringLiteral("Birth"), QStringLiteral("Now"), maxX, maxY);
    QCOMPARE(plotsMajorTicks(plot, QwtPlot::xBottom), xTicks);
    QCOMPARE(plotsMajorTicks(plot, QwtPlot::yLeft), yTicks);
    QCOMPARE(plotsLabelled(plot.xScaleDraw(), xTicks), (QList<double>{0, double(maxX)}));
    QCOMPARE(plot.xScaleDraw()->label(0).text(), QStringLiteral("Birth"));
    QCOMPARE(plot.xScaleDraw()->label(maxX).text(), QStringLiteral("Now"));
    QCOMPARE(plotsLabelled(plot.yScaleDraw(), yTicks), yLabelled);
    QCOMPARE(plot.axisMaxMinor(QwtPlot::xBottom), 0);
    QCOMPARE(plot.axisMaxMinor(QwtPlot::yLeft), 0);
}

// The last date stands centred on the axis's end; it is drawn whole, with
// room between it and the plot's right edge, on either panel.
void TestPlots::endDateStandsWhole_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestPlots::endDateStandsWhole()
{
    QFETCH(int, panel);
    m_fixture.reset();
    m_fixture = std::make_unique<TablePageFixture>(LcdDisplay::ScreenType(panel));
    CustomCurvePlot plot(QStringLiteral("Date"), QStringLiteral("kg"), m_fixture->page);
    plot.setGeometry(0, 0, m_fixture->page->width() / 2, m_fixture->page->height() / 2);
    plot.show();
    const QVector<double> xs{0, 6, 12};
    const QVector<double> ys{200, 250, 300};
    plot.populateData({&xs, &xs, &xs}, {&ys, &ys, &ys}, QStringLiteral("10/03/2024"), QStringLiteral("10/03/2025"), 12,
                      400);
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QwtScaleWidget* axis = plot.axisWidget(QwtPlot::xBottom);
    const QRect label = axis->scaleDraw()->boundingLabelRect(axis->font(), 12);
    QVERIFY(!label.isEmpty());
    const QRect shown(axis->mapTo(&plot, label.topLeft()), label.size());
    QVERIFY2(plot.rect().right() - shown.right() >= 4,
             qPrintable(QStringLiteral("the end date ends at %1 of %2").arg(shown.right()).arg(plot.rect().right())));
}

void TestPlots::curvesFollowTheData()
{
    CustomCurvePlot plot(QStringLiteral("Age"), QStringLiteral("kg"), m_fixture->page);
    const QVector<double> xs{0, 1};
    const QVector<double> ys{5, 6};
    plot.populateData({&xs, &xs, &xs, &xs, &xs}, {&ys, &ys, &ys, &ys, &ys}, QString(), QString(), 12, 100);
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 5);
    QVERIFY(plot.curves().at(0)->brush().style() != Qt::NoBrush);
    QCOMPARE(plot.curves().at(1)->brush().color(), QColor(Qt::white));
    QVERIFY(plot.curves().at(2)->symbol());
    plot.populateData({&xs, &xs, &xs}, {&ys, &ys, &ys}, QString(), QString(), 12, 100);
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 3);
    // Lists of different lengths leave the plot as it was.
    plot.populateData({&xs}, {&ys, &ys}, QString(), QString(), 12, 100);
    QCOMPARE(plot.curves().size(), 3);
}

// The band's upper edge fills grey, its lower edge white over it, and the
// series between are the lines drawn on top.
void TestPlots::seriesGoToTheirCurves_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<QList<int>>("curveOfSeries");
    QTest::newRow("band and one line") << 3 << QList<int>{0, 2, 1};
    QTest::newRow("band and two lines") << 4 << QList<int>{0, 2, 3, 1};
    QTest::newRow("band alone") << 2 << QList<int>{0, 1};
}

void TestPlots::seriesGoToTheirCurves()
{
    QFETCH(int, series);
    QFETCH(QList<int>, curveOfSeries);
    CustomCurvePlot plot(QStringLiteral("Date"), QStringLiteral("kg"), m_fixture->page);
    const QVector<double> xs{0, 1, 2};
    // Series i holds 100 * (i + 1) at every point.
    QList<QVector<double>> ys;
    for (int i = 0; i < series; ++i)
        ys << QVector<double>(xs.size(), 100.0 * (i + 1));
    QList<const QVector<double>*> xList;
    QList<const QVector<double>*> yList;
    for (int i = 0; i < series; ++i) {
        xList << &xs;
        yList << &ys.at(i);
    }
    plot.populateData(xList, yList, QString(), QString(), 12, 500);
    QCOMPARE(plot.curves().size(), series);
    for (int i = 0; i < series; ++i) {
        const QwtPlotCurve* curve = plot.curves().at(curveOfSeries.at(i));
        QCOMPARE(int(curve->dataSize()), xs.size());
        QCOMPARE(curve->sample(1).y(), 100.0 * (i + 1));
    }
    // The line with its markers is the series between the band's edges.
    if (series > 2)
        QVERIFY(plot.curves().at(2)->symbol());
}

void TestPlots::histogramData_data()
{
    QTest::addColumn<QVector<double>>("edges");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("maxY");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("yMax");
    QTest::newRow("two columns") << QVector<double>{0, 10, 20} << QVector<double>{3, 5} << 8 << 2 << 8.0;
    QTest::newRow("value missing") << QVector<double>{0, 10, 20} << QVector<double>{3} << 8 << 1 << 4.0;
    QTest::newRow("decreasing edges") << QVector<double>{0, 20, 10} << QVector<double>{3, 5} << 8 << 1 << 4.0;
    QTest::newRow("negative maxY keeps y") << QVector<double>{0, 10, 20} << QVector<double>{3, 5} << -1 << 2 << 4.0;
}

void TestPlots::histogramData()
{
    QFETCH(QVector<double>, edges);
    QFETCH(QVector<double>, values);
    QFETCH(int, maxY);
    QFETCH(int, columns);
    QFETCH(double, yMax);
    CustomHistogram histogram(QStringLiteral("kg"), QStringLiteral("Count"), m_fixture->page);
    // An earlier picture of one column, y up to 4.
    histogram.populateData({100, 110}, {1}, 4, 1);
    histogram.populateData(edges, values, maxY, 2);
    QVERIFY(histogram.histogram());
    QCOMPARE(int(histogram.histogram()->dataSize()), columns);
    QCOMPARE(histogram.axisScaleDiv(QwtPlot::yLeft).upperBound(), yMax);
    if (columns == 2) {
        QCOMPARE(histogram.histogram()->sample(1).value, 5.0);
        QCOMPARE(histogram.histogram()->sample(1).interval.borderFlags(), QwtInterval::ExcludeMaximum);
        QCOMPARE(histogram.axisScaleDiv(QwtPlot::xBottom).upperBound(), 20.0);
    }
}

QTEST_MAIN(TestPlots)
#include "tst_plots.moc"
