#pragma once

#include "serialport/iserial.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QextSerialPort;
class ScpModel;

// One wired port (RS-232 or the USB serial gadget): owns the tty device and
// its serial command engine, feeds every received byte to the engine first
// and forwards the bytes outside command frames to the input scanners.
class Serial : public QObject, public ISerial
{
    Q_OBJECT
    Q_PROPERTY(QString portPath READ portPath CONSTANT)
public:
    static constexpr const char* kPort1Path = "/dev/ttySP1";
    static constexpr const char* kPort2Path = "/dev/ttySP0";
    static constexpr const char* kUsbGadgetPath = "/dev/ttyGS0";
    static constexpr int kBusyRetryMs = 100;
    static constexpr qint64 kBacklogCriticalBytes = 10485760;
    static constexpr long kReadTimeoutMs = 200;

    Serial(QObject* parent, const QString& portPath);
    ~Serial() override;

    bool openSerialPort();
    QString portPath() const;
    ISerialPortBase* serialPort() override;
    // Null when the device could not be opened at construction.
    ScpModel* scpModel() const { return m_scpModel; }

    // Processes text as if it had been received (developer simulation).
    void simulateReceived(const QString& text);

signals:
    // Bytes outside command frames, one at a time, for the input scanners.
    void readyForward(QByteArray bytes);
    // Everything read, for the serial terminal view.
    void rawDataRx(QByteArray bytes, QString portName);
    // What the port's command engine wrote.
    void rawDataTx(QByteArray bytes, QString portName);

public slots:
    int send(const QByteArray& bytes) override;
    void eh_DataAvailable();

private:
    void processReceiveBuffer();
    void retryWhileBusy();

    QByteArray m_buffer;
    ScpModel* m_scpModel = nullptr;
    QextSerialPort* m_port = nullptr;
    QTimer m_busyRetryTimer;
};
