#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class IIconBarView;

// Takes the battery and Bluetooth reports (the drivers find it as
// "IconBarPresenter") and passes them to the icon bar.
class IconBarPresenter : public QObject
{
    Q_OBJECT

public:
    IconBarPresenter(IIconBarView* view, QObject* parent);
    ~IconBarPresenter() override;

    void initialView();

public slots:
    void setBatteryLevel(int level);
    void setBatteryfullycharged(bool full);
    void setBatteryCharging(bool charging);
    void setExternalPowerConnected(bool connected);
    // One link's state; the icon shows while any reported link is connected.
    void setBluetoothIconVisibility(QString name, bool connected);

private:
    IIconBarView* m_view;
    QMap<QString, bool> m_bluetoothLinks;
};
