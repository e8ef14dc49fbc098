#pragma once

#include "mvp/weighthistogram/abstractweighthistogrampresenter.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class IWeightHistogramView;

// Bins the positive weights of a session in SQL and keeps the result per
// session, so that showing a session again costs no query. A session's entry
// is dropped when one of its weight records is inserted, deleted or has its
// weight changed, or its environment (which holds its weight unit) written,
// and redrawn at once when that session is on screen.
class WeightHistogramPresenter : public AbstractWeightHistogramPresenter
{
    Q_OBJECT

public:
    struct HistogramData
    {
        QVector<double> edges;
        QVector<double> counts;
        double width = 0;
        int top = 10;
        // The session's weight column the bins were counted from.
        QString column;
        // The unit the session was weighed in ("kg", "lb").
        QString units;
    };

    WeightHistogramPresenter(IWeightHistogramView* view, QObject* parent);

    void sessionToBeViewedChanged(qint64 sessionId) override;

    void populateAndShowSessionHistogram(qint64 sessionId);
    void populateSessionHistogramFromDB(qint64 sessionId);
    void showHistogramDataInView(qint64 sessionId);
    void invalidateSessionHistogramFromCacheMap(qint64 sessionId);
    void checkAndRedrawCurrentlyViewHistogram(qint64 sessionId);
    // The smallest of 1, 2, 5, 10, 20 ... not below the largest count.
    int calMaxYAxisLimit(double highest) const;

    bool isCached(qint64 sessionId) const { return m_cache.contains(sessionId); }
    HistogramData cached(qint64 sessionId) const { return m_cache.value(sessionId); }

private slots:
    void eh_weightTableRowUpdated(qint64 weightId, QList<QString> columns);
    void eh_weightTableRowInserted(qint64 weightId);
    void eh_weightTableRowAboutToBeDeleted(qint64 weightId);
    void eh_weightTableRowDeleted(qint64 weightId);
    // A session whose environment changes may have been given its unit.
    void eh_sessionTableRowUpdated(qint64 sessionId, QList<QString> columns);

private:
    IWeightHistogramView* m_view;
    QMap<qint64, HistogramData> m_cache;
    qint64 m_sessionOnScreen = -1;
    qint64 m_deletedWeightId = -1;
    qint64 m_deletedSessionId = -1;
    QString m_weightColumn;
};
