/*
 * Declares the strategy that places the USB stick page and supplies its Cancel and Save keys.
 */
#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QList>

// Saving information to a USB memory stick.
class SaveToUsbStickScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    SaveToUsbStickScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    // Static, so the key row can be built without a strategy object.
    static QList<QSharedPointer<AbstractContextAction>> cancelAndSaveSoftKeyList();
};
