#include "serialport/serial.h"

#include "serialport/qextserialport.h"

#include "logging/debuglogger.h"
#include "scp/scpmodel.h"

namespace {

// Releases the serial-command lock taken with tryLock when the receive pass ends.
class LockRelease
{
public:
    explicit LockRelease(QMutex& mutex) : m_mutex(mutex) {}
    ~LockRelease() { m_mutex.unlock(); }
    LockRelease(const LockRelease&) = delete;
    LockRelease& operator=(const LockRelease&) = delete;

private:
    QMutex& m_mutex;
};

} // namespace

Serial::Serial(QObject* parent, const QString& portPath)
    : QObject(parent)
    , m_port(new QextSerialPort(portPath, QextSerialPort::EventDriven))
{
    m_busyRetryTimer.setSingleShot(true);
    m_busyRetryTimer.setInterval(kBusyRetryMs);
    connect(&m_busyRetryTimer, &QTimer::timeout, this, &Serial::eh_DataAvailable);

    const bool open = openSerialPort();
    if (open) {
        connect(m_port, &QIODevice::readyRead, this, &Serial::eh_DataAvailable);
        const auto transport = portPath == QLatin1String(kUsbGadgetPath) ? ScpModel::TransportUsb
                                                                         : ScpModel::TransportRs232;
        m_scpModel = new ScpModel(this, transport);
        m_scpModel->setSerialPort(m_port);
        connect(m_scpModel, &ScpModel::scpTx, this, &Serial::rawDataTx);
    }
    QLOG(Log::Debug | Log::Ser) << "Serial port " << portPath << " is" << (open ? "open" : "closed");
}

Serial::~Serial()
{
    delete m_scpModel;
    delete m_port;
}

bool Serial::openSerialPort()
{
    if (!m_port->open(QIODevice::ReadWrite, true))
        return false;
    m_port->setBaudRate(BAUD9600, true);
    m_port->setFlowControl(FLOW_OFF, true);
    m_port->setParity(PAR_NONE, true);
    m_port->setDataBits(DATA_8, true);
    m_port->setStopBits(STOP_1, true);
    m_port->setTimeout(kReadTimeoutMs, true);
    return m_port->isOpen();
}

QString Serial::portPath() const
{
    return m_port->portName();
}

ISerialPortBase* Serial::serialPort()
{
    return m_port;
}

int Serial::send(const QByteArray& bytes)
{
    if (!m_port->isOpen()) {
        QLOG(Log::System | Log::Ser) << "Failed to open port:" << portPath();
        return -1;
    }
    const int written = static_cast<int>(m_port->write(bytes));
    QLOG(Log::Debug | Log::Ser) << written << " chars sent out, Send data: " << bytes << " from: " << portPath();
    return written;
}

void Serial::eh_DataAvailable()
{
    if (!ScpModel::scpModelLock.tryLock()) {
        retryWhileBusy();
        return;
    }
    LockRelease release(ScpModel::scpModelLock);
    m_busyRetryTimer.stop();
    m_port->setReadNotifierEnabled(true);
    m_buffer = m_port->readAll();
    if (m_buffer.isEmpty()) {
        // Woken with nothing to read, as when the far end went away.
        m_port->close();
        openSerialPort();
        return;
    }
    emit rawDataRx(m_buffer, portPath());
    processReceiveBuffer();
}

// Another port's command is running: leave the bytes in the device, stop being
// woken for them and look again once, a little later.
void Serial::retryWhileBusy()
{
    const qint64 waiting = m_port->bytesAvailable();
    QLOG(Log::Warning | Log::Ser) << "Another scp handler is running, current serialPort buffer size:" << waiting;
    if (waiting > kBacklogCriticalBytes)
        QLOG(Log::Critical | Log::Ser) << "Too many serial request are not processed.";
    m_port->setReadNotifierEnabled(false);
    if (!m_busyRetryTimer.isActive())
        m_busyRetryTimer.start();
}

void Serial::processReceiveBuffer()
{
    const QByteArray bytes = m_buffer;
    for (const char byte : bytes) {
        QLOG(Log::Debug | Log::Ser) << "Serial::eh_DataAvailable():" << QString(QChar::fromLatin1(byte))
                                    << QStringLiteral("[%1]").arg(static_cast<quint8>(byte), 2, 16, QLatin1Char('0'));
        if (!m_scpModel || m_scpModel->scpScan(byte) == 0)
            emit readyForward(QByteArray(1, byte));
    }
}

void Serial::simulateReceived(const QString& text)
{
    QLOG(Log::Debug | Log::Ser) << "Serial::simulateReceived(): " << text;
    m_buffer = text.toLatin1();
    processReceiveBuffer();
}
