#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The setup of one treatment, or the new-treatment wizard for id -1.
class ModifyTreatmentSetupLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    static constexpr qint64 kNewTreatmentId = -1;

    ModifyTreatmentSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent,
                                       qint64 treatmentId = kNewTreatmentId);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    qint64 treatmentId() const { return m_treatmentId; }

private:
    qint64 m_treatmentId;
};
