#pragma once

#include <QString>
#include <QVector>

// What the session weight histogram presenter needs of its chart.
class IWeightHistogramView
{
public:
    virtual ~IWeightHistogramView() = default;
    // Bin edges (one more than the bins, ascending), bin counts and the top
    // of the count axis.
    virtual void showNewData(const QVector<double>& edges, const QVector<double>& counts, int top) = 0;
    // The unit the shown session's weights were weighed in ("kg", "lb").
    virtual void setWeightUnits(const QString& units) { Q_UNUSED(units) }
};
