#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

#include <QString>

// The configuration of one Wi-Fi network; its page sets the keys.
class WiFiAccessPointConfigureLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    WiFiAccessPointConfigureLayoutStrategy(IMainLayoutWindow* window, const QString& ssid, QObject* parent = nullptr);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    QString ssid() const { return m_ssid; }

private:
    QString m_ssid;
};
