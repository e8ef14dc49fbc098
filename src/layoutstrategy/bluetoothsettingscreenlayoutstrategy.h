#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The Bluetooth settings, first of the connection screens. Wi-Fi goes off
// on entry; a device scan starts on entry unless the user comes back from
// a screen opened from here.
class BluetoothSettingScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    BluetoothSettingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    // Whether entering from that screen starts a device scan.
    static bool scanOnEntry(const AbstractLayoutStrategy* previous);
};
