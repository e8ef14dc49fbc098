/*
 * Builds a range selector above a weight chart and passes data from the presenter on to that
 * chart. The presenter pushes in two things, the axis unit and the point vectors, and the widget
 * keeps only the unit. In the other direction, picking a range stores the months in the general
 * settings and emits dateRangeChanged. The slot does not call the presenter itself, so the curve
 * follows a new range once a receiver of the signal hands the months to setDateRange.
 */
#include "mvp/weightcurve/weightcurveplot.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customcurveplot.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/weightcurve/weightcurveplotpresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"

#include <qwt_text.h>

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Index 2 and 12 months name the same entry of m_ranges, so change both together.
constexpr int kDefaultRangeIndex = 2;
constexpr int kDefaultRangeMonths = 12;
constexpr int kLayoutSpacing = 4;
constexpr int kComboTextOffset = 5;
constexpr int kComboMaxItems = 10;

// Leaves out the brackets when no unit is known: "kg" gives "Weight (kg)", an empty string gives
// "Weight".
QString weightCurveTitle(const QString& units)
{
    return units.isEmpty() ? QCoreApplication::translate("Animal_Summary", "Weight", "Chart")
                           : QCoreApplication::translate("Animal_Summary", "Weight (%1)", "Chart").arg(units);
}

} // namespace

// m_ranges maps each combo index to its months, so the items added below must keep the same order:
// index 3 is 36 months and has to read "3 years".
WeightCurvePlot::WeightCurvePlot(QWidget* parent)
    : QWidget(parent)
    , m_ranges{{0, 3}, {1, 6}, {2, 12}, {3, 36}, {4, 60}}
{
    // Starts the axis title with the weight field's unit. Without the application or the field,
    // m_units stays empty until setWeightUnits supplies one.
    if (Singleton<QuorvelApp>::exists()) {
        const FieldPtr weight =
            Singleton<QuorvelApp>::instance().fieldManager()->getField(WeightTableModel::kWeightColumnName, true);
        if (weight)
            m_units = weight->units();
    }
    AbstractFontFactory* fonts = FontFactory::current();
    auto* form = new QFormLayout();
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* label = new QLabel(QCoreApplication::translate("Animal_Summary", "Date Range:", "Label"), this);
    label->setFont(fonts->defaultSetupScreenLabelFont());
    m_range = new CustomComboBox(nullptr, this, kComboTextOffset, false, false, false, true, kComboMaxItems);
    m_range->setObjectName(QStringLiteral("Date Range"));
    m_range->setToolTip(QCoreApplication::translate("Animal_Summary", "Date Range Combo:", "Label"));
    m_range->setFont(fonts->defaultSetupScreenFieldFont());
    m_range->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_range->addItem(QCoreApplication::translate("Animal_Summary", "3 months", "Chart"));
    m_range->addItem(QCoreApplication::translate("Animal_Summary", "6 months", "Chart"));
    m_range->addItem(QCoreApplication::translate("Animal_Summary", "12 months", "Chart"));
    m_range->addItem(QCoreApplication::translate("Animal_Summary", "3 years", "Chart"));
    m_range->addItem(QCoreApplication::translate("Animal_Summary", "5 years", "Chart"));
    // Selected first as the fallback. The loop below replaces it only on an exact match, so a
    // stored value of 7 would leave 12 months showing.
    m_range->setCurrentIndex(kDefaultRangeIndex);
    const int stored = Singleton<QuorvelApp>::exists()
        ? Singleton<QuorvelApp>::instance().generalSetupModel()->animalSummaryChartRange()
        : kDefaultRangeMonths;
    for (int i = 0; i < m_range->count(); ++i) {
        m_range->setItemData(i, fonts->defaultSetupScreenFieldFont(), Qt::FontRole);
        if (m_ranges.value(i) == stored)
            m_range->setCurrentIndex(i);
    }
    // Connected after the stored range has been selected, because otherwise opening the widget
    // would run the slot, save the settings and emit the signal. QOverload picks the int version
    // of an overloaded Qt signal.
    connect(m_range, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WeightCurvePlot::eh_dateRangeComboBoxIndexChanged);
    form->addRow(label, m_range);

    m_chart = new CustomCurvePlot(QCoreApplication::translate("Animal_Summary", "Date", "Chart"),
                                  weightCurveTitle(m_units), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLayoutSpacing);
    layout->addLayout(form);
    layout->addWidget(m_chart);

    // The widget is passed twice, as the view to fill and as the QObject parent that deletes the
    // presenter.
    m_presenter = new WeightCurvePlotPresenter(this, this);
}

IWeightCurvePlotPresenter* WeightCurvePlot::presenter() const
{
    return m_presenter;
}

// An index with no entry, such as -1 for no selection, counts as 12 months.
int WeightCurvePlot::dateRangeInMonths() const
{
    return m_ranges.value(m_range->currentIndex(), kDefaultRangeMonths);
}

void WeightCurvePlot::populateCurvePlotData(const QVector<double>& xs, const QVector<double>& weights,
                                            const QString& startLabel, const QString& endLabel, int months,
                                            int maxWeight, const QVector<double>& bandXs,
                                            const QVector<double>& sessionMins, const QVector<double>& sessionMaxs)
{
    if (!m_chart)
        return;
    // Entry i of the first list holds the x values for entry i of the second: session highs, the
    // animal's weights, session lows. Both band edges share bandXs, so the two lists must stay in
    // step.
    m_chart->populateData({&bandXs, &xs, &bandXs}, {&sessionMaxs, &weights, &sessionMins}, startLabel, endLabel,
                          months, maxWeight);
}

void WeightCurvePlot::setWeightUnits(const QString& units)
{
    // The presenter may send the unit on each refresh, so an unchanged one returns here without a
    // needless replot.
    if (!m_chart || units == m_units)
        return;
    m_units = units;
    // The new title needs its font set again, since a QwtText without one is drawn in the axis
    // widget's font.
    QwtText title(weightCurveTitle(units));
    title.setFont(FontFactory::current()->customCurvePlotFont());
    m_chart->setAxisTitle(QwtPlot::yLeft, title);
    m_chart->replot();
}

// The setting is written before the signal goes out, so a receiver that reads it back finds the
// new range. Without the application the signal is still emitted.
void WeightCurvePlot::eh_dateRangeComboBoxIndexChanged(int index)
{
    const int months = m_ranges.value(index, kDefaultRangeMonths);
    if (Singleton<QuorvelApp>::exists()) {
        QuorvelApp& app = Singleton<QuorvelApp>::instance();
        app.generalSetupModel()->setAnimalSummaryChartRange(months);
        app.saveCurrentSettings();
    }
    emit dateRangeChanged(months);
}
