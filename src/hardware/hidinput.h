#pragma once

#include "hardware/activeobject.h"
#include "hardware/keypadmap.h"

#include <QByteArray>
#include <QString>

class QSocketNotifier;
class QTimerEvent;

// A keyboard-type USB reader (barcode scanner, tag reader) on the host port:
// watches its input event device, turns each key press into one character
// and offers the characters as a serial port offers received bytes.
class HidInput : public ActiveObject
{
    Q_OBJECT
    Q_PROPERTY(QString portPath READ portPath CONSTANT)
public:
    static const QString kHidDeviceFileNameOnAM335x;
    static constexpr int kPollPeriodMs = 2000;
    static constexpr int kReadChunkBytes = 1024;

    explicit HidInput(QObject* parent);
    ~HidInput() override;

    QString portPath() const { return kHidDeviceFileNameOnAM335x; }
    QString getDeviceName() const override { return m_deviceName; }
    void setDeviceName(const QString& name);
    void processReceivedKeyPress(const KeyPadMapEntry& entry);
    bool isDeviceOpen() const { return m_fd >= 0; }

signals:
    void readyForward(const QByteArray& bytes);
    void rawDataRx(const QByteArray& bytes, const QString& portName);
    void rawDataTx(const QByteArray& bytes, const QString& portName);
    void deviceNameChanged(const QString& name);

public slots:
    void start() override;
    void stop() override;
    void eh_readKeycode();
    void eh_simulateUSBReceived(const QString& text);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void closeDevice();

    int m_fd = -1;
    int m_timerId = 0;
    QString m_deviceName;
    QSocketNotifier* m_readWatcher = nullptr;
};
