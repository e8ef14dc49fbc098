#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The Wi-Fi station setup, last of the connection screens. Entering it
// starts the radio as a station, except on coming back from a network's
// configuration or an upload.
class WiFiSetupScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    WiFiSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
};
