#pragma once

#include "topbar/iiconbarview.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class IconBarPresenter;

// The strip at the left of the top bar: the battery (or charging battery,
// or plug when full) and, while a Bluetooth link is connected, its symbol.
class IconBarWidget : public QWidget, public IIconBarView
{
    Q_OBJECT

public:
    static constexpr int kBatteryLevels = 5;

    explicit IconBarWidget(QWidget* parent);

    void setBluetoothIconVisibility(bool visible) override;
    void setBatteryCharging(bool charging) override;
    void setExternalPower(bool connected) override;
    void setBatteryfullycharged(bool full) override;
    void setBatteryLevel(int level) override;

    IconBarPresenter* presenter() const { return m_presenter; }
    bool isBluetoothIconVisible() const { return m_bluetoothVisible; }
    // The resource path of the battery picture to draw now.
    QString determineBatteryIconPath() const;
    int repaintRequests() const { return m_repaintRequests; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void requestRepaint();
    QPixmap determineBatteryIcon() const;

    QVector<QPixmap> m_batteryIcons;
    QVector<QPixmap> m_chargingIcons;
    QPixmap m_plugIcon;
    QPixmap m_bluetoothIcon;
    bool m_bluetoothVisible = false;
    bool m_fullyCharged = false;
    bool m_charging = false;
    bool m_externalPower = false;
    int m_batteryLevel = 0;
    int m_repaintRequests = 0;
    IconBarPresenter* m_presenter;
};
