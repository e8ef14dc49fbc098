/*
 * Turns a session's weights into bin edges, bin counts and the top of the count axis, and hands
 * them to the view. A request first looks in m_cache; on a miss the lowest and highest weight are
 * read, a round bin width is derived from them and the counts are queried for that width. Table
 * events drop the cached entry and rebuild it at once if its session is on screen. The steps share
 * m_weightColumn, which must be set for a session before that session is binned.
 */
#include "mvp/weighthistogram/weighthistogrampresenter.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "mvp/recordingsetup/recordingsetupenumutils.h"
#include "mvp/weighthistogram/iweighthistogramview.h"

#include <cmath>

namespace {

// The range is divided by this before the width is rounded down to 1, 2 or 5 times a power of ten,
// so the range spans about 20 to 50 bins unless the minimum width is larger.
constexpr double kBinsInRange = 20.0;
constexpr double kDefaultLow = 100.0;
constexpr double kDefaultHigh = 200.0;
// Makes up for a quotient that lands a hair below a whole number, such as 19.9999999 for 20, which
// truncation would turn into 19.
constexpr double kEdgeNudge = 0.000001;
constexpr double kResolutionBins = 2.0;
constexpr double kMinimumWidth = 1.0;
constexpr int kNoCountsTop = 1;

} // namespace

WeightHistogramPresenter::WeightHistogramPresenter(IWeightHistogramView* view, QObject* parent)
    : AbstractWeightHistogramPresenter(parent)
    , m_view(view)
    , m_weightColumn(WeightTableModel::kWeightColumnName)
{
    // Without the weight table's publisher nothing is connected, not even the session table;
    // histograms are then still drawn on request but follow no changes.
    if (!Database::m_instance || !Database::m_instance->m_weightTablePublisher)
        return;
    DatabaseTableEventPublisher* publisher = Database::m_instance->m_weightTablePublisher;
    connect(publisher, &DatabaseTableEventPublisher::rowUpdated, this,
            &WeightHistogramPresenter::eh_weightTableRowUpdated);
    connect(publisher, &DatabaseTableEventPublisher::rowInserted, this,
            &WeightHistogramPresenter::eh_weightTableRowInserted);
    // Two signals cover one deletion: the session is looked up while the weight record still
    // exists, and the redraw waits until the record is gone and no longer counted.
    connect(publisher, &DatabaseTableEventPublisher::rowAboutToDelete, this,
            &WeightHistogramPresenter::eh_weightTableRowAboutToBeDeleted);
    connect(publisher, &DatabaseTableEventPublisher::rowDeleted, this,
            &WeightHistogramPresenter::eh_weightTableRowDeleted);
    if (DatabaseTableEventPublisher* sessions = Database::m_instance->m_sessionTablePublisher)
        connect(sessions, &DatabaseTableEventPublisher::rowUpdated, this,
                &WeightHistogramPresenter::eh_sessionTableRowUpdated);
}

void WeightHistogramPresenter::sessionToBeViewedChanged(qint64 sessionId)
{
    // A negative id leaves the chart and m_sessionOnScreen as they were.
    if (sessionId < 0)
        return;
    populateAndShowSessionHistogram(sessionId);
}

// Shows a session from the cache or, on a miss, bins it first. When binning stores nothing, the
// view is left untouched, but the session still counts as the one on screen, so a later event for
// it tries again.
void WeightHistogramPresenter::populateAndShowSessionHistogram(qint64 sessionId)
{
    // A session shown again costs no query: its weight column is kept with
    // its bins.
    const auto cached = m_cache.constFind(sessionId);
    if (cached != m_cache.cend()) {
        m_weightColumn = cached->column;
    } else {
        m_weightColumn = RecordingSetupEnumUtils::getWeightColumnName(sessionId);
        populateSessionHistogramFromDB(sessionId);
    }
    showHistogramDataInView(sessionId);
    m_sessionOnScreen = sessionId;
}

// Works out the bins of one session and stores them in m_cache. It returns early, storing nothing,
// when there is no weight table or the range query does not give exactly two values.
void WeightHistogramPresenter::populateSessionHistogramFromDB(qint64 sessionId)
{
    const WeightTableModel* weights = WeightTableModel::_instance;
    if (!weights)
        return;
    const QList<QVariant> range = weights->minAndMaxInSession(sessionId, m_weightColumn);
    if (range.size() != 2)
        return;
    bool lowOk = false;
    bool highOk = false;
    // A session without positive weights gives NULLs.
    double low = range.at(0).toDouble(&lowOk);
    double high = range.at(1).toDouble(&highOk);
    // A null QVariant of a numeric type converts to 0 and reports success, so the null test is
    // needed besides the conversion flag.
    lowOk = lowOk && !range.at(0).isNull();
    highOk = highOk && !range.at(1).isNull();
    if (!lowOk)
        low = kDefaultLow;
    if (!highOk)
        high = kDefaultHigh;
    const bool valid = lowOk && highOk;

    // Brings the raw width into 1 to 10 and gathers the power of ten in width. A range of 700
    // gives l = 35, which becomes 3.5 with width 10, and then 20 after the rounding below. Equal
    // weights give l = 0, which skips the loop because scaling would never lift it to 1.
    double l = (high - low) / kBinsInRange;
    const double factor = l >= 1 ? 10.0 : 0.1;
    double width = 1;
    while ((l > 0 && l < 1) || l >= 10) {
        width *= factor;
        l /= factor;
    }
    if (l >= 5)
        width *= 5;
    else if (l >= 2)
        width *= 2;
    else if (l < 1)
        width = 0;

    // The smallest width allowed. A known resolution replaces the default instead of adding to it:
    // 0.2 permits bins of 0.4, while 2 demands at least 4. The result is above zero either way,
    // which the division and the edge loop below depend on.
    double floor = kMinimumWidth;
    if (SessionTableModel::_instance) {
        bool ok = false;
        const double resolution = SessionTableModel::_instance
                                      ->getOneField(sessionId, SessionTableModel::kSessionResolutionColumnName)
                                      .toDouble(&ok);
        if (ok && resolution > 0)
            floor = kResolutionBins * resolution;
    }
    width = std::max(width, floor);

    HistogramData data;
    data.column = m_weightColumn;
    data.units = SessionTableModel::sessionWeightUnitsStr(sessionId);
    data.width = width;
    // Starts one bin below the bin that holds the lowest weight, which leaves an empty column at
    // the left. With low 100 and width 5 this is 20 * 5 - 5 = 95.
    const double first = double(qint64(low / width + kEdgeNudge)) * width - width;
    double edge = first;
    // For 95, 200 and width 5 the loop adds 95 to 200. The two edges after it, 205 and 210, close
    // the bin holding the highest weight and add an empty one at the right: 24 edges, 23 bins.
    while (edge <= high) {
        data.edges.append(edge);
        edge += width;
    }
    data.edges.append(edge);
    data.edges.append(edge + width);
    const int bins = data.edges.size() - 1;
    data.counts.fill(0, bins);

    bool anyRow = false;
    double highest = 0;
    // Without a real range the default one is drawn with all counts at zero and no count query is
    // made.
    if (valid) {
        const QList<QList<QVariant>> rows = weights->binCountInSession(sessionId, m_weightColumn, first, width);
        anyRow = !rows.isEmpty();
        for (const QList<QVariant>& row : rows) {
            if (row.size() != 2)
                continue;
            bool binOk = false;
            const int bin = row.at(0).toInt(&binOk);
            // The index comes from the query and is used to write into counts, so one outside the
            // edges is skipped.
            if (!binOk || bin < 0 || bin >= bins)
                continue;
            bool countOk = false;
            const double count = row.at(1).toDouble(&countOk);
            if (!countOk)
                continue;
            data.counts[bin] = count;
            highest = std::max(highest, count);
        }
    }
    data.top = anyRow ? calMaxYAxisLimit(highest) : kNoCountsTop;
    m_cache.insert(sessionId, data);
}

void WeightHistogramPresenter::showHistogramDataInView(qint64 sessionId)
{
    // The contains test must come first: operator[] below would otherwise insert an empty entry,
    // which would pass for a cached histogram from then on.
    if (!m_view || !m_cache.contains(sessionId))
        return;
    const HistogramData& data = m_cache[sessionId];
    m_view->setWeightUnits(data.units);
    m_view->showNewData(data.edges, data.counts, data.top);
}

void WeightHistogramPresenter::invalidateSessionHistogramFromCacheMap(qint64 sessionId)
{
    m_cache.remove(sessionId);
}

void WeightHistogramPresenter::checkAndRedrawCurrentlyViewHistogram(qint64 sessionId)
{
    // Other sessions are not rebuilt here; with their entry dropped, they are binned again when
    // next shown.
    if (sessionId == m_sessionOnScreen)
        populateAndShowSessionHistogram(sessionId);
}

// Reduces the count to below 10 and rounds it up to 1, 2, 5 or 10. A count of 37 becomes 3.7 with
// scale 10 and gives 50; exactly 20 becomes 2 and stays 20.
int WeightHistogramPresenter::calMaxYAxisLimit(double highest) const
{
    if (highest < 0)
        return 1;
    int scale = 1;
    while (highest >= 10) {
        scale *= 10;
        highest /= 10;
    }
    if (highest > 5)
        return 10 * scale;
    if (highest > 2)
        return 5 * scale;
    if (highest > 1)
        return 2 * scale;
    return scale;
}

void WeightHistogramPresenter::eh_weightTableRowUpdated(qint64 weightId, QList<QString> columns)
{
    if (!columns.contains(m_weightColumn) || !WeightTableModel::_instance)
        return;
    const qint64 session = WeightTableModel::_instance->sessionIdInWeightTable(weightId);
    // The entry must go before the redraw, which would otherwise find it and show the old bins
    // again.
    invalidateSessionHistogramFromCacheMap(session);
    checkAndRedrawCurrentlyViewHistogram(session);
}

void WeightHistogramPresenter::eh_weightTableRowInserted(qint64 weightId)
{
    if (!WeightTableModel::_instance)
        return;
    const qint64 session = WeightTableModel::_instance->sessionIdInWeightTable(weightId);
    invalidateSessionHistogramFromCacheMap(session);
    checkAndRedrawCurrentlyViewHistogram(session);
}

// Notes the record and its session for eh_weightTableRowDeleted, as the session is looked up
// through the record itself.
void WeightHistogramPresenter::eh_weightTableRowAboutToBeDeleted(qint64 weightId)
{
    m_deletedWeightId = weightId;
    m_deletedSessionId =
        WeightTableModel::_instance ? WeightTableModel::_instance->sessionIdInWeightTable(weightId) : -1;
}

void WeightHistogramPresenter::eh_sessionTableRowUpdated(qint64 sessionId, QList<QString> columns)
{
    // A session that is not cached needs nothing, since its unit is read when it is next binned.
    if (!columns.contains(SessionTableModel::kSessionEnvColumnName) || !m_cache.contains(sessionId))
        return;
    // The environment is written for other reasons too (the drafting setup).
    if (m_cache.value(sessionId).units == SessionTableModel::sessionWeightUnitsStr(sessionId))
        return;
    invalidateSessionHistogramFromCacheMap(sessionId);
    checkAndRedrawCurrentlyViewHistogram(sessionId);
}

void WeightHistogramPresenter::eh_weightTableRowDeleted(qint64 weightId)
{
    // The noted session is used only if it belongs to this record. Both ids are then reset, so
    // that they cannot be applied to a later deletion.
    if (weightId == m_deletedWeightId) {
        invalidateSessionHistogramFromCacheMap(m_deletedSessionId);
        checkAndRedrawCurrentlyViewHistogram(m_deletedSessionId);
    }
    m_deletedWeightId = -1;
    m_deletedSessionId = -1;
}
