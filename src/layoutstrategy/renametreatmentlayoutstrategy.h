#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// Renaming one treatment; its page offers Finish when the name is usable.
class RenameTreatmentLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    RenameTreatmentLayoutStrategy(IMainLayoutWindow* window, QObject* parent, qint64 treatmentId = -1);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    qint64 treatmentId() const { return m_treatmentId; }

private:
    qint64 m_treatmentId;
};
