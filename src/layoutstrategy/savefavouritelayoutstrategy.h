#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QList>

// Saving the current setup as a new favourite; Save is offered once a
// name has been entered.
class SaveFavouriteLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    SaveFavouriteLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }

    static QList<QSharedPointer<AbstractContextAction>> softkeys(bool nameEntered);
};
