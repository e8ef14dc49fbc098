/*
 * Turns an animal's stored weighings into the vectors, labels and axis limit that the chart view
 * draws. A change of animal or of range triggers a full reload: rows are queried, converted to one
 * unit, filtered, and placed on a time axis counted in months from the start date. The results are
 * kept in members and then pushed to the view, unit first and points second. Nothing is loaded on
 * construction, so the first plot comes from setAnimalId or setDateRange.
 */
#include "mvp/weightcurve/weightcurveplotpresenter.h"

#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"
#include "startup/quorvelapp.h"

#include <QHash>
#include <QLocale>

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kDefaultMaxWeight = 100;
constexpr double kWeightMargin = 1.2;

} // namespace

WeightCurvePlotPresenter::WeightCurvePlotPresenter(IWeightCurvePlotView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
}

void WeightCurvePlotPresenter::setAnimalId(qint64 animalId)
{
    // All negative ids become -1, so going from one to another does not reload. Going from a real
    // animal to -1 does, and blanks the curve.
    const qint64 id = animalId < 0 ? -1 : animalId;
    if (id == m_animalId)
        return;
    m_animalId = id;
    getDataFromDbAndPlot();
}

void WeightCurvePlotPresenter::setDateRange(int months)
{
    if (months == m_dateRange)
        return;
    m_dateRange = months;
    getDataFromDbAndPlot();
}

// Picks the first day of a range that includes the current month, or the current year for ranges
// over 12 months. In May, 3 months gives 5 - 3 + 1 = 3, so 1 March, while 36 months starts on 1
// January two years back.
QDate WeightCurvePlotPresenter::calculatePlotStartDate(int months)
{
    const QDate today = FeatureClock::today();
    if (months > kMonthsPerYear)
        return QDate(today.year() - months / kMonthsPerYear + 1, 1, 1);
    int month = today.month() - months + 1;
    int year = today.year();
    // In May, 12 months gives 5 - 12 + 1 = -6, which wraps to June of last year. One wrap is
    // enough because longer ranges have already returned.
    if (month <= 0) {
        month += kMonthsPerYear;
        --year;
    }
    return QDate(year, month, 1);
}

// Counts calendar months and ignores the days: 31 January to 1 February is 1. The result is
// negative when to lies in an earlier month.
int WeightCurvePlotPresenter::months(const QDate& from, const QDate& to) const
{
    return kMonthsPerYear * (to.year() - from.year()) + (to.month() - from.month());
}

// Adds 20% headroom and rounds up to 100, 200, 500 or 1000 times a power of ten. A weight of 150
// becomes 180 and gives 200; 900 becomes 1080, is scaled to 108 with multiplier 10, and gives
// 2000.
int WeightCurvePlotPresenter::discretizeMaxWeight(double weight) const
{
    if (weight < 0)
        return kDefaultMaxWeight;
    double x = weight * kWeightMargin;
    int multiplier = 1;
    while (x > 1000) {
        multiplier *= 10;
        x /= 10;
    }
    int base = 100;
    if (x > 500)
        base = 1000;
    else if (x > 200)
        base = 500;
    else if (x > 100)
        base = 200;
    return base * multiplier;
}

QString WeightCurvePlotPresenter::shortenDateFormat(const QString& format)
{
    if (format == RegionalSettingsModel::kFactoryDateFormatWithDashes || format == RegionalSettingsModel::kFactoryShortDateFormat)
        return QStringLiteral("d MMM yyyy");
    if (format == RegionalSettingsModel::kUSDateFormat)
        return QStringLiteral("MMM d, yyyy");
    // Other formats, ISO among them, pass through unchanged.
    return format;
}

QString WeightCurvePlotPresenter::formatDateForAxisLabel(const QDate& date)
{
    QString format = RegionalSettingsModel::kISODateFormat;
    if (Singleton<QuorvelApp>::exists())
        format = Singleton<QuorvelApp>::instance().regionalSettingsModel()->customDateFormat();
    // The default QLocale supplies the month names, so they follow the application's language
    // settings.
    return QLocale().toString(date, shortenDateFormat(format));
}

void WeightCurvePlotPresenter::clearInternalData()
{
    m_xs.clear();
    m_weights.clear();
    m_startLabel.clear();
    m_endLabel.clear();
    m_maxWeight = kDefaultMaxWeight;
    m_bandXs.clear();
    m_sessionMins.clear();
    m_sessionMaxs.clear();
}

void WeightCurvePlotPresenter::getDataFromDbAndPlot()
{
    ++m_refreshes;
    // The order fixes the indices read below: 0 date, 1 weight, 2 session maximum, 3 session
    // minimum, 4 session id. Reordering this list without changing them would mix up the values.
    const QStringList columns{WeightTableModel::kDateStampColumnName, WeightTableModel::kWeightColumnName,
                              SessionTableModel::kSessionMaxColumnName, SessionTableModel::kSessionMinColumnName,
                              WeightTableModel::kSessionIdColumnName};
    // One axis, one unit: each session's weights (and its band) are
    // converted from the unit it was weighed in into the unit in force.
    const IRegionalSettingsModel* regional =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
    const units::weight::WeightUnits shown = regional ? regional->weightUnits() : units::weight::Kilograms;
    // Remembers the factor per session, so many rows from one session need a single unit lookup.
    // It lives for one refresh only, so a changed display unit is picked up by the next.
    QHash<qint64, double> factors;
    const auto factorOf = [&factors, shown, regional](qint64 sessionId) {
        auto found = factors.constFind(sessionId);
        if (found != factors.constEnd())
            return found.value();
        const double factor = regional
            ? weightunitsconversion::factor(SessionTableModel::sessionWeightUnits(sessionId), shown)
            : 1.0;
        factors.insert(sessionId, factor);
        return factor;
    };
    const QDate start = calculatePlotStartDate(m_dateRange);
    QList<QList<QVariant>> rows;
    // With no table instance or no animal, rows stays empty and the rest still runs, so the view
    // receives empty vectors and the old curve does not linger.
    if (WeightTableModel::_instance && m_animalId >= 0)
        rows = WeightTableModel::_instance->multiColValuesForThisAnimal(m_animalId, columns, true, QDate());
    clearInternalData();
    double highest = 0;
    for (const QList<QVariant>& row : qAsConst(rows)) {
        if (row.size() != columns.size())
            continue;
        bool ok = false;
        const double factor = factorOf(row.at(4).toLongLong());
        double sessionMax = row.at(2).toDouble(&ok) * factor;
        // The axis limit is taken from the session maximum, already converted to the shown unit. A
        // maximum that does not convert to a number counts as 0 and leaves the limit alone.
        if (ok)
            highest = std::max(highest, sessionMax);
        else
            sessionMax = 0;
        double sessionMin = row.at(3).toDouble(&ok) * factor;
        if (!ok)
            sessionMin = 0;
        const QDate date = QDate::fromString(row.at(0).toString(), RegionalSettingsModel::kISODateFormat);
        if (!date.isValid())
            continue;
        const double weight = row.at(1).toDouble(&ok) * factor;
        if (!ok || weight <= 0)
            continue;
        // The day becomes a fraction of its own month: with a start in June, 16 April is 10 +
        // 15/30 = 10.5. The casts matter, since integer division would give 0. A date before the
        // start month gets a negative x.
        const double x = months(start, date) + double(date.day() - 1) / double(date.daysInMonth());
        // All five vectors grow together, after the last skip, so one index refers to the same
        // weighing in each.
        m_bandXs.append(x);
        m_sessionMins.append(sessionMin);
        m_sessionMaxs.append(sessionMax);
        m_xs.append(x);
        m_weights.append(weight);
    }
    m_startLabel = formatDateForAxisLabel(start);
    // This is the first day after the range: 12 months from 1 June is labelled 1 June of the next
    // year.
    m_endLabel = formatDateForAxisLabel(start.addMonths(m_dateRange));
    m_maxWeight = discretizeMaxWeight(highest);
    // Sent before the points, so the axis title already names the unit they were converted into.
    if (m_view && regional)
        m_view->setWeightUnits(regional->weightUnitsStr());
    if (m_view)
        m_view->populateCurvePlotData(m_xs, m_weights, m_startLabel, m_endLabel, m_dateRange, m_maxWeight, m_bandXs,
                                      m_sessionMins, m_sessionMaxs);
}
