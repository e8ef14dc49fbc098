#include "serialport/qextserialport.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr long kTenthsPerSecondDivisor = 100;

// The termios speed of each baud rate; rates POSIX lacks are switched to a
// neighbour by setBaudRate before they get here.
speed_t speedOf(BaudRateType rate)
{
    switch (rate) {
    case BAUD50: return B50;
    case BAUD75: return B75;
    case BAUD110: return B110;
    case BAUD134: return B134;
    case BAUD150: return B150;
    case BAUD200: return B200;
    case BAUD300: return B300;
    case BAUD600: return B600;
    case BAUD1200: return B1200;
    case BAUD1800: return B1800;
    case BAUD2400: return B2400;
    case BAUD4800: return B4800;
    case BAUD9600: return B9600;
    case BAUD19200: return B19200;
    case BAUD38400: return B38400;
    case BAUD57600: return B57600;
    case BAUD115200: return B115200;
    default: break;
    }
    return B9600;
}

const char* rateText(BaudRateType rate)
{
    switch (rate) {
    case BAUD50: return "50";
    case BAUD75: return "75";
    case BAUD134: return "134.5";
    case BAUD150: return "150";
    case BAUD200: return "200";
    case BAUD1800: return "1800";
    case BAUD76800: return "76800";
    default: break;
    }
    return nullptr;
}

tcflag_t characterSizeFlag(int dataBits)
{
    switch (dataBits) {
    case DATA_5: return CS5;
    case DATA_6: return CS6;
    case DATA_7: return CS7;
    default: break;
    }
    return CS8;
}

} // namespace

QextSerialPort::QextSerialPort(QueryMode mode)
    : QextSerialPort(QString::fromLatin1(kDefaultPortName), mode)
{
}

QextSerialPort::QextSerialPort(const QString& name, QueryMode mode)
    : m_portName(name)
    , m_queryMode(mode)
{
}

QextSerialPort::QextSerialPort(const PortSettings& settings, QueryMode mode)
    : QextSerialPort(QString::fromLatin1(kDefaultPortName), mode)
{
    applySettings(settings);
}

QextSerialPort::QextSerialPort(const QString& name, const PortSettings& settings, QueryMode mode)
    : QextSerialPort(name, mode)
{
    applySettings(settings);
}

QextSerialPort::~QextSerialPort()
{
    if (isOpen())
        close();
}

void QextSerialPort::applySettings(const PortSettings& settings)
{
    setBaudRate(settings.baudRate, true);
    setDataBits(settings.dataBits, true);
    setParity(settings.parity, true);
    setStopBits(settings.stopBits, true);
    setFlowControl(settings.flowControl, true);
    setTimeout(settings.timeoutMs, true);
}

bool QextSerialPort::open(OpenMode mode, bool flush)
{
    QMutexLocker lock(&m_mutex);
    if (mode == NotOpen || isOpen())
        return isOpen();

    m_lastError = E_NO_ERROR;
    const QString file = BoardPaths::path(m_portName);
    QLOG(Log::Debug | Log::Ser) << "trying to open file" << file;
    QLOG(Log::System | Log::Ser) << "trying to open file" << file;
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort::open - could not open file:" << std::strerror(errno);
        m_lastError = E_FILE_NOT_FOUND;
        return false;
    }
    termios found{};
    if (::tcgetattr(fd, &found) != 0) {
        // Not a terminal: termios settings cannot be made, so it is no port.
        QLOG(Log::Error | Log::Ser) << "QextSerialPort::open - not a terminal device:" << file
                                    << std::strerror(errno);
        ::close(fd);
        m_lastError = E_INVALID_DEVICE;
        return false;
    }
    QLOG(Log::Debug | Log::Ser) << "file opened successfully";
    m_fd = fd;
    QIODevice::open(mode | Unbuffered);
    m_savedTermios = found;
    m_termios = found;
    makeRaw();

    const PortSettings stored = m_settings;
    applySettings(stored);
    applyTermios(flush);

    if (m_queryMode == EventDriven) {
        m_readNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_readNotifier, &QSocketNotifier::activated, this, [this]() { emit readyRead(); });
    }
    return true;
}

void QextSerialPort::makeRaw()
{
    ::cfmakeraw(&m_termios);
    m_termios.c_iflag &= ~(INPCK | PARMRK | IGNPAR | ISTRIP | ICRNL | IXANY);
    m_termios.c_lflag &= ~(ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG);
    m_termios.c_oflag &= ~OPOST;
    m_termios.c_cflag |= CREAD | CLOCAL;
    m_termios.c_cc[VMIN] = 0;
    long disabled = ::fpathconf(m_fd, _PC_VDISABLE);
    if (disabled < 0)
        disabled = _POSIX_VDISABLE;
    const cc_t off = static_cast<cc_t>(disabled);
    m_termios.c_cc[VINTR] = off;
    m_termios.c_cc[VQUIT] = off;
    m_termios.c_cc[VSTART] = off;
    m_termios.c_cc[VSTOP] = off;
    m_termios.c_cc[VSUSP] = off;
}

void QextSerialPort::applyTermios(bool flush)
{
    if (::tcsetattr(m_fd, flush ? TCSAFLUSH : TCSANOW, &m_termios) != 0)
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort::applyTermios - failed on" << m_portName
                                      << std::strerror(errno);
}

void QextSerialPort::close()
{
    QMutexLocker lock(&m_mutex);
    if (!isOpen())
        return;
    delete m_readNotifier;
    m_readNotifier = nullptr;
    ::tcflush(m_fd, TCIOFLUSH);
    ::tcsetattr(m_fd, TCSAFLUSH, &m_savedTermios);
    QIODevice::close();
    ::close(m_fd);
    m_fd = -1;
}

void QextSerialPort::flush()
{
    QMutexLocker lock(&m_mutex);
    if (isOpen())
        ::tcflush(m_fd, TCIOFLUSH);
}

qint64 QextSerialPort::size() const
{
    QMutexLocker lock(&m_mutex);
    int waiting = 0;
    if (!isOpen() || ::ioctl(m_fd, FIONREAD, &waiting) != 0)
        return 0;
    return waiting;
}

qint64 QextSerialPort::bytesAvailable() const
{
    QMutexLocker lock(&m_mutex);
    if (!isOpen())
        return 0;
    int waiting = 0;
    if (::ioctl(m_fd, FIONREAD, &waiting) != 0)
        return -1;
    return waiting + QIODevice::bytesAvailable();
}

QByteArray QextSerialPort::readAll()
{
    const qint64 waiting = bytesAvailable();
    if (waiting <= 0)
        return QByteArray();
    return read(waiting);
}

void QextSerialPort::ungetChar(char c)
{
    Q_UNUSED(c)
    QLOG(Log::Warning | Log::Ser)
        << "QextSerialPort: ungetChar() called on an unbuffered sequential device - operation is meaningless";
}

qint64 QextSerialPort::readData(char* data, qint64 maxSize)
{
    QMutexLocker lock(&m_mutex);
    const ssize_t got = ::read(m_fd, data, static_cast<size_t>(maxSize));
    if (got < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        m_lastError = E_READ_FAILED;
        return -1;
    }
    return got;
}

qint64 QextSerialPort::writeData(const char* data, qint64 maxSize)
{
    QMutexLocker lock(&m_mutex);
    const ssize_t put = ::write(m_fd, data, static_cast<size_t>(maxSize));
    if (put < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        m_lastError = E_WRITE_FAILED;
        return -1;
    }
    return put;
}

void QextSerialPort::setPortName(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    m_portName = name;
}

QString QextSerialPort::portName() const
{
    QMutexLocker lock(&m_mutex);
    return m_portName;
}

void QextSerialPort::setQueryMode(QueryMode mode)
{
    QMutexLocker lock(&m_mutex);
    m_queryMode = mode;
}

void QextSerialPort::setBaudRate(BaudRateType rate, bool flush)
{
    QMutexLocker lock(&m_mutex);
    switch (rate) {
    case BAUD14400:
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: POSIX does not support 14400 baud operation.  Switching to 9600 baud.";
        rate = BAUD9600;
        break;
    case BAUD56000:
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: POSIX does not support 56000 baud operation.  Switching to 38400 baud.";
        rate = BAUD38400;
        break;
    case BAUD76800:
        QLOG(Log::Warning | Log::Ser) << QStringLiteral("QextSerialPort: %1 baud operation is not portable.").arg(QLatin1String(rateText(rate)));
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: QextSerialPort was compiled without 76800 baud support.  Switching to 57600 baud.";
        rate = BAUD57600;
        break;
    case BAUD128000:
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: POSIX does not support 128000 baud operation.  Switching to 115200 baud.";
        rate = BAUD115200;
        break;
    case BAUD256000:
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: POSIX does not support 256000 baud operation.  Switching to 115200 baud.";
        rate = BAUD115200;
        break;
    default:
        if (const char* text = rateText(rate))
            QLOG(Log::Warning | Log::Ser) << QStringLiteral("QextSerialPort: %1 baud operation is not portable.").arg(QLatin1String(text));
        break;
    }
    m_settings.baudRate = rate;
    if (!isOpen())
        return;
    ::cfsetispeed(&m_termios, speedOf(rate));
    ::cfsetospeed(&m_termios, speedOf(rate));
    applyTermios(flush);
}

void QextSerialPort::setDataBits(DataBitsType bits, bool flush)
{
    QMutexLocker lock(&m_mutex);
    if (bits == DATA_5 && m_settings.stopBits == STOP_2) {
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: 5 Data bits cannot be used with 2 stop bits.";
        return;
    }
    if (bits != DATA_5 && m_settings.stopBits == STOP_1_5) {
        QLOG(Log::Warning | Log::Ser)
            << QStringLiteral("QextSerialPort: %1 Data bits cannot be used with 1.5 stop bits.").arg(5 + bits);
        return;
    }
    // Space parity is made with one more data bit, so 8 bits cannot carry it.
    if (bits == DATA_8 && m_settings.parity == PAR_SPACE) {
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort:  Space parity is only supported in POSIX with 7 or fewer data bits";
        return;
    }
    m_settings.dataBits = bits;
    if (!isOpen())
        return;
    updateCharacterSize();
    applyTermios(flush);
}

void QextSerialPort::updateCharacterSize()
{
    int size = m_settings.dataBits;
    if (m_settings.parity == PAR_SPACE && size < DATA_8)
        ++size;
    m_termios.c_cflag = (m_termios.c_cflag & ~CSIZE) | characterSizeFlag(size);
}

void QextSerialPort::updateParity()
{
    switch (m_settings.parity) {
    case PAR_ODD:
        m_termios.c_cflag |= PARENB | PARODD;
        break;
    case PAR_EVEN:
        m_termios.c_cflag |= PARENB;
        m_termios.c_cflag &= ~PARODD;
        break;
    default:
        m_termios.c_cflag &= ~(PARENB | PARODD);
        break;
    }
    updateCharacterSize();
}

void QextSerialPort::setParity(ParityType parity, bool flush)
{
    QMutexLocker lock(&m_mutex);
    if (parity == PAR_MARK) {
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: Mark parity is not supported by POSIX.";
        return;
    }
    if (parity == PAR_SPACE && m_settings.dataBits == DATA_8) {
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort:  Space parity is only supported in POSIX with 7 or fewer data bits";
        return;
    }
    m_settings.parity = parity;
    if (!isOpen())
        return;
    updateParity();
    applyTermios(flush);
}

void QextSerialPort::setStopBits(StopBitsType bits, bool flush)
{
    QMutexLocker lock(&m_mutex);
    if (bits == STOP_1_5) {
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: 1.5 stop bit operation is not supported by POSIX.";
        return;
    }
    if (bits == STOP_2 && m_settings.dataBits == DATA_5) {
        QLOG(Log::Warning | Log::Ser) << "QextSerialPort: 2 stop bits cannot be used with 5 data bits";
        return;
    }
    m_settings.stopBits = bits;
    if (!isOpen())
        return;
    if (bits == STOP_2)
        m_termios.c_cflag |= CSTOPB;
    else
        m_termios.c_cflag &= ~CSTOPB;
    applyTermios(flush);
}

void QextSerialPort::setFlowControl(FlowType flow, bool flush)
{
    QMutexLocker lock(&m_mutex);
    m_settings.flowControl = flow;
    if (!isOpen())
        return;
    switch (flow) {
    case FLOW_HARDWARE:
        m_termios.c_cflag |= CRTSCTS;
        m_termios.c_iflag &= ~(IXON | IXOFF | IXANY);
        break;
    case FLOW_XONXOFF:
        m_termios.c_cflag &= ~CRTSCTS;
        m_termios.c_iflag |= IXON | IXOFF | IXANY;
        break;
    default:
        m_termios.c_cflag &= ~CRTSCTS;
        m_termios.c_iflag &= ~(IXON | IXOFF | IXANY);
        break;
    }
    applyTermios(flush);
}

void QextSerialPort::setTimeout(long ms, bool flush)
{
    QMutexLocker lock(&m_mutex);
    m_settings.timeoutMs = ms;
    if (!isOpen())
        return;
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0) {
        const int wanted = ms == -1 ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
        ::fcntl(m_fd, F_SETFL, wanted);
    }
    m_termios.c_cc[VTIME] = static_cast<cc_t>(ms / kTenthsPerSecondDivisor);
    applyTermios(flush);
}

termios QextSerialPort::currentTermios() const
{
    QMutexLocker lock(&m_mutex);
    return m_termios;
}

void QextSerialPort::setModemLine(int line, bool set)
{
    QMutexLocker lock(&m_mutex);
    if (!isOpen())
        return;
    int status = 0;
    if (::ioctl(m_fd, TIOCMGET, &status) != 0) {
        translateError(static_cast<unsigned long>(errno));
        return;
    }
    if (set)
        status |= line;
    else
        status &= ~line;
    if (::ioctl(m_fd, TIOCMSET, &status) != 0)
        translateError(static_cast<unsigned long>(errno));
}

void QextSerialPort::setDtr(bool set)
{
    setModemLine(TIOCM_DTR, set);
}

void QextSerialPort::setRts(bool set)
{
    setModemLine(TIOCM_RTS, set);
}

unsigned long QextSerialPort::lineStatus()
{
    QMutexLocker lock(&m_mutex);
    if (!isOpen())
        return 0;
    int status = 0;
    if (::ioctl(m_fd, TIOCMGET, &status) != 0) {
        translateError(static_cast<unsigned long>(errno));
        return 0;
    }
    unsigned long bits = 0;
    if (status & TIOCM_CTS) bits |= LS_CTS;
    if (status & TIOCM_DSR) bits |= LS_DSR;
    if (status & TIOCM_CAR) bits |= LS_DCD;
    if (status & TIOCM_RNG) bits |= LS_RI;
    if (status & TIOCM_RTS) bits |= LS_RTS;
    if (status & TIOCM_DTR) bits |= LS_DTR;
    if (status & TIOCM_ST) bits |= LS_ST;
    if (status & TIOCM_SR) bits |= LS_SR;
    return bits;
}

void QextSerialPort::setReadNotifierEnabled(bool enabled)
{
    QMutexLocker lock(&m_mutex);
    if (m_readNotifier)
        m_readNotifier->setEnabled(enabled);
}

bool QextSerialPort::isReadNotifierEnabled() const
{
    QMutexLocker lock(&m_mutex);
    return m_readNotifier && m_readNotifier->isEnabled();
}

QString QextSerialPort::errorString() const
{
    switch (m_lastError) {
    case E_NO_ERROR: return QStringLiteral("No Error has occurred");
    case E_INVALID_FD: return QStringLiteral("Invalid file descriptor (port was not opened correctly)");
    case E_NO_MEMORY: return QStringLiteral("Unable to allocate memory tables (POSIX)");
    case E_CAUGHT_NON_BLOCKED_SIGNAL: return QStringLiteral("Caught a non-blocked signal (POSIX)");
    case E_PORT_TIMEOUT: return QStringLiteral("Operation timed out (POSIX)");
    case E_INVALID_DEVICE: return QStringLiteral("The file opened by the port is not a valid device");
    case E_BREAK_CONDITION: return QStringLiteral("The port detected a break condition");
    case E_FRAMING_ERROR:
        return QStringLiteral("The port detected a framing error (usually caused by incorrect baud rate settings)");
    case E_IO_ERROR: return QStringLiteral("There was an I/O error while communicating with the port");
    case E_BUFFER_OVERRUN: return QStringLiteral("Character buffer overrun");
    case E_RECEIVE_OVERFLOW: return QStringLiteral("Receive buffer overflow");
    case E_RECEIVE_PARITY_ERROR: return QStringLiteral("The port detected a parity error in the received data");
    case E_TRANSMIT_OVERFLOW: return QStringLiteral("Transmit buffer overflow");
    case E_READ_FAILED: return QStringLiteral("General read operation failure");
    case E_WRITE_FAILED: return QStringLiteral("General write operation failure");
    case E_FILE_NOT_FOUND: return QStringLiteral("The ") + m_portName + QStringLiteral(" file doesn't exists");
    default: break;
    }
    return QStringLiteral("Unknown error: %1").arg(m_lastError);
}

void QextSerialPort::translateError(unsigned long errorNumber)
{
    switch (errorNumber) {
    case EINTR:
        m_lastError = E_CAUGHT_NON_BLOCKED_SIGNAL;
        break;
    case EBADF:
    case ENOTTY:
        m_lastError = E_INVALID_FD;
        break;
    case ENOMEM:
        m_lastError = E_NO_MEMORY;
        break;
    default:
        break;
    }
}
