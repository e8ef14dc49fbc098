#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The user accounts; the page's presenter sets the keys.
class UsersSettingScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    UsersSettingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
