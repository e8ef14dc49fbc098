#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QList>

// Confirming a return to factory defaults: OK resets, Cancel goes back.
class FactoryDefaultScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    FactoryDefaultScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    static QList<QSharedPointer<AbstractContextAction>> softKeyList();
};
