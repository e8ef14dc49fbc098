#pragma once

#include "mvp/liveweight/iliveweightmodel.h"

#include <QVariant>

class WeightTableModel;

// Stands in for the live weight while the draft rules run over stored
// records: the weight is the selected record's stored "weight", always
// stable. The record's weight is read once when it is selected: the rules
// ask for it several times per record.
class HistoricalLiveWeightModel : public ILiveWeightModel
{
public:
    explicit HistoricalLiveWeightModel(WeightTableModel* weightTable);
    virtual ~HistoricalLiveWeightModel() = default;

    void setWeightId(qint64 weightId);

    void resetDamping() override {}
    QString weight() override;
    double weightAsDouble() const override;
    bool isStable() override { return true; }
    bool isValidWeight() override;
    qint32 grossAtoDCounts() const override { return 0; }
    qint32 refGrossAtoDCounts() const override { return 0; }
    quint64 weighingTime() const override { return 0; }

private:
    WeightTableModel* m_weightTable;
    qint64 m_weightId = -1;
    // The stored weight of the selected record; null when it has none.
    QVariant m_weight;
};
