/*
 * Puts a column chart in a widget and feeds it from a presenter that the widget creates and owns
 * as its QObject parent. The presenter calls back through the view interface, first with the unit,
 * which goes into the title of the weight axis, and then with the bins. m_units holds the unit now
 * in that title, so that an unchanged one costs no replot.
 */
#include "mvp/weighthistogram/weighthistogramwidget.h"

#include "customwidgets/customhistogram.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/weighthistogram/weighthistogrampresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"

#include <qwt_text.h>

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// Up to this top the count axis is given a step of 1, so that small counts get whole-number ticks;
// above it the step passed is 0.
constexpr int kStepOneUpTo = 10;

QString weightHistogramTitle(const QString& units)
{
    const QString title = QCoreApplication::translate("Session_Summary", "Weight", "Chart");
    // With units "kg" the title reads "Weight (kg)"; without units the brackets are left out.
    return units.isEmpty() ? title : title + QStringLiteral(" (") + units + QStringLiteral(")");
}

} // namespace

WeightHistogramWidget::WeightHistogramWidget(QWidget* parent)
    : QWidget(parent)
{
    // The unit in force until a session is shown.
    if (Singleton<QuorvelApp>::exists()) {
        const FieldPtr weight =
            Singleton<QuorvelApp>::instance().fieldManager()->getField(WeightTableModel::kWeightColumnName, true);
        if (weight)
            m_units = weight->units();
    }
    m_chart = new CustomHistogram(weightHistogramTitle(m_units),
                                  QCoreApplication::translate("Session_Summary", "Count", "Chart"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart);
    m_presenter = new WeightHistogramPresenter(this, this);
}

void WeightHistogramWidget::setWeightUnits(const QString& units)
{
    if (!m_chart || units == m_units)
        return;
    m_units = units;
    QwtText title(weightHistogramTitle(units));
    // A newly made QwtText has no font of its own, so the chart's font is set again with each new
    // title.
    title.setFont(FontFactory::current()->customHistogramFont());
    m_chart->setAxisTitle(QwtPlot::xBottom, title);
    m_chart->replot();
}

void WeightHistogramWidget::showNewData(const QVector<double>& edges, const QVector<double>& counts, int top)
{
    if (m_chart)
        m_chart->populateData(edges, counts, top, top <= kStepOneUpTo ? 1 : 0);
}
