#pragma once

#include <QVector>

// What the session weight histogram presenter needs of its chart.
class IWeightHistogramView
{
public:
    virtual ~IWeightHistogramView() = default;
    // Bin edges (one more than the bins, ascending), bin counts and the top
    // of the count axis.
    virtual void showNewData(const QVector<double>& edges, const QVector<double>& counts, int top) = 0;
};
