#pragma once

#include "serialport/iserialportbase.h"

#include <QRecursiveMutex>

#include <termios.h>

class QSocketNotifier;

enum BaudRateType {
    BAUD50,
    BAUD75,
    BAUD110,
    BAUD134,
    BAUD150,
    BAUD200,
    BAUD300,
    BAUD600,
    BAUD1200,
    BAUD1800,
    BAUD2400,
    BAUD4800,
    BAUD9600,
    BAUD14400,
    BAUD19200,
    BAUD38400,
    BAUD56000,
    BAUD57600,
    BAUD76800,
    BAUD115200,
    BAUD128000,
    BAUD256000,
};

enum DataBitsType { DATA_5, DATA_6, DATA_7, DATA_8 };
enum ParityType { PAR_NONE, PAR_ODD, PAR_EVEN, PAR_MARK, PAR_SPACE };
enum StopBitsType { STOP_1, STOP_1_5, STOP_2 };
enum FlowType { FLOW_OFF, FLOW_HARDWARE, FLOW_XONXOFF };

struct PortSettings {
    BaudRateType baudRate = BAUD115200;
    DataBitsType dataBits = DATA_8;
    ParityType parity = PAR_NONE;
    StopBitsType stopBits = STOP_1;
    FlowType flowControl = FLOW_HARDWARE;
    long timeoutMs = 500;
};

// A POSIX serial device file driven through termios in raw mode. The device
// path is a board path ("/dev/ttySP1"), resolved through BoardPaths when opened.
class QextSerialPort : public ISerialPortBase
{
    Q_OBJECT
public:
    enum QueryMode { Polling = 0, EventDriven = 1 };

    static constexpr const char* kDefaultPortName = "/dev/ttyS0";

    // Modem line bits of lineStatus().
    enum LineStatusBit : unsigned long {
        LS_CTS = 0x01,
        LS_DSR = 0x02,
        LS_DCD = 0x04,
        LS_RI = 0x08,
        LS_RTS = 0x10,
        LS_DTR = 0x20,
        LS_ST = 0x40,
        LS_SR = 0x80,
    };

    // Last-error numbers (errorString() gives their texts).
    enum ErrorNumber : unsigned long {
        E_NO_ERROR = 0,
        E_INVALID_FD = 1,
        E_NO_MEMORY = 2,
        E_CAUGHT_NON_BLOCKED_SIGNAL = 3,
        E_PORT_TIMEOUT = 4,
        E_INVALID_DEVICE = 5,
        E_BREAK_CONDITION = 6,
        E_FRAMING_ERROR = 7,
        E_IO_ERROR = 8,
        E_BUFFER_OVERRUN = 9,
        E_RECEIVE_OVERFLOW = 10,
        E_RECEIVE_PARITY_ERROR = 11,
        E_TRANSMIT_OVERFLOW = 12,
        E_READ_FAILED = 13,
        E_WRITE_FAILED = 14,
        E_FILE_NOT_FOUND = 15,
    };

    explicit QextSerialPort(QueryMode mode = EventDriven);
    QextSerialPort(const QString& name, QueryMode mode = EventDriven);
    QextSerialPort(const PortSettings& settings, QueryMode mode = EventDriven);
    QextSerialPort(const QString& name, const PortSettings& settings, QueryMode mode = EventDriven);
    ~QextSerialPort() override;

    bool open(OpenMode mode) override { return open(mode, true); }
    bool open(OpenMode mode, bool flush);
    void close() override;
    void flush();

    bool isSequential() const override { return true; }
    qint64 size() const override;
    qint64 bytesAvailable() const override;
    // Reads what the driver holds; empty when nothing waits.
    QByteArray readAll();
    void ungetChar(char c);

    void setPortName(const QString& name) override;
    QString portName() const override;
    void setQueryMode(QueryMode mode);
    QueryMode queryMode() const { return m_queryMode; }

    void setBaudRate(BaudRateType rate, bool flush = true);
    void setDataBits(DataBitsType bits, bool flush = true);
    void setParity(ParityType parity, bool flush = true);
    void setStopBits(StopBitsType bits, bool flush = true);
    void setFlowControl(FlowType flow, bool flush = true);
    void setTimeout(long ms, bool flush = true);
    BaudRateType baudRate() const { return m_settings.baudRate; }
    DataBitsType dataBits() const { return m_settings.dataBits; }
    ParityType parity() const { return m_settings.parity; }
    StopBitsType stopBits() const { return m_settings.stopBits; }
    FlowType flowControl() const { return m_settings.flowControl; }
    long timeout() const { return m_settings.timeoutMs; }
    // The termios record in force (for diagnostics and tests).
    termios currentTermios() const;

    void setDtr(bool set = true);
    void setRts(bool set = true);
    unsigned long lineStatus();

    // Lets a receive path that cannot take data now stop the read notifier
    // instead of being woken for the same bytes again and again.
    void setReadNotifierEnabled(bool enabled);
    bool isReadNotifierEnabled() const;

    unsigned long lastError() const { return m_lastError; }
    QString errorString() const;
    void translateError(unsigned long errorNumber);

signals:
    void dsrChanged(bool status);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    void applySettings(const PortSettings& settings);
    void makeRaw();
    void applyTermios(bool flush);
    void updateCharacterSize();
    void updateParity();
    void setModemLine(int line, bool set);

    mutable QRecursiveMutex m_mutex;
    QString m_portName;
    PortSettings m_settings;
    unsigned long m_lastError = E_NO_ERROR;
    QueryMode m_queryMode;
    int m_fd = -1;
    QSocketNotifier* m_readNotifier = nullptr;
    termios m_termios{};
    termios m_savedTermios{};
};
