#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QList>

// The advanced service settings.
class AdvancedSetupScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    AdvancedSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    static QList<QSharedPointer<AbstractContextAction>> MoreAdvancedSettingsSoftKeys();
};
