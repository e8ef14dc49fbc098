#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The Wi-Fi link menu: its page has no area and supplies the wide soft keys.
class WiFiLinkLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    WiFiLinkLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }
};
