/*
 * Drives a QextSerialPort against a simulated terminal device and compares what the port reports
 * with the termios found on the device. One board and one device, made before the first test,
 * serve the whole run, while each test builds its own port, whose destructor ends its use of the
 * line. Settings go in through the port's setters, before or after open(), and are checked in
 * three places: the getters, currentTermios() for the port's view, and deviceTermios() for the
 * device's.
 */
#include "serial_simend.h"

#include "platform/simulatedserialports_sim.h"
#include "serialport/qextserialport.h"
#include "testboard.h"

#include <QtTest>

#include <memory>

// QFETCH and addColumn carry the type in a QVariant, which needs it registered; the macro
// specialises a Qt template and so must stand outside any namespace.
Q_DECLARE_METATYPE(BaudRateType)

namespace {
// Takes a const reference so that a termios returned by value can be passed straight in, which the
// C call's pointer parameter would not allow.
speed_t outSpeed(const termios& t)
{
    return ::cfgetospeed(&t);
}
speed_t inSpeed(const termios& t)
{
    return ::cfgetispeed(&t);
}
} // namespace

// The tty device under the wired ports: raw termios, the settings mapping and
// its refusals, restoring the device's own settings at close.
class TestSerialTermios : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void openMakesRawLine();
    void baudRates_data();
    void baudRates();
    void parity();
    void refusedCombinations();
    void flowControl();
    void timeout();
    void closeRestoresDeviceSettings();
    void constructedWithSettings();
    void closedDevice();
    void notATerminal();
    void errorTexts_data();
    void errorTexts();

private:
    // The path as the port is given it; deviceTermios() has to map it through the board before
    // opening it itself.
    QString devicePath() const { return QStringLiteral("/dev/ttySP1"); }
    termios deviceTermios() const;

    // The lines are made after the board and go before it, both in cleanupTestCase() and by member
    // order.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SimulatedSerialPorts> m_lines;
};

void TestSerialTermios::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    m_lines = std::make_unique<SimulatedSerialPorts>();
    // A failure here makes Qt Test skip the test functions, so none runs without its device.
    QVERIFY(m_lines->addDevice(QStringLiteral("ttySP1")));
}

void TestSerialTermios::cleanupTestCase()
{
    m_lines.reset();
    m_board.reset();
}

// Terminal settings belong to the device and not to a descriptor, so a second, short-lived open
// sees what the port has set. If that open fails, the zeroed struct comes back: speed B0 and no
// flags.
termios TestSerialTermios::deviceTermios() const
{
    termios t{};
    // O_NOCTTY keeps the line from becoming the process's controlling terminal, and O_NONBLOCK
    // keeps open() from waiting for a carrier.
    const int fd = ::open(QFile::encodeName(m_board->path(devicePath())).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        ::tcgetattr(fd, &t);
        ::close(fd);
    }
    return t;
}

void TestSerialTermios::openMakesRawLine()
{
    QextSerialPort port(devicePath(), QextSerialPort::EventDriven);
    QVERIFY(port.open(QIODevice::ReadWrite, true));
    QVERIFY(port.isOpen());
    QVERIFY(port.isSequential());
    QVERIFY(port.isReadNotifierEnabled());
    const termios t = deviceTermios();
    // Defaults: 115200 baud, 8N1, hardware flow control, 500 ms.
    QCOMPARE(::cfgetospeed(&t), speed_t(B115200));
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QVERIFY(t.c_cflag & CRTSCTS);
    // VTIME counts tenths of a second, so 500 ms is 5. With VMIN at 0 a read gives up after that
    // time even if no byte came.
    QCOMPARE(int(t.c_cc[VTIME]), 5);
    QCOMPARE(int(t.c_cc[VMIN]), 0);
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG), tcflag_t(0));
    QCOMPARE(t.c_iflag & (INPCK | PARMRK | IGNPAR | ISTRIP | ICRNL), tcflag_t(0));
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
    // This value in a control character's slot switches its function off, so that byte passes as
    // data.
    const cc_t off = static_cast<cc_t>(_POSIX_VDISABLE);
    QCOMPARE(t.c_cc[VINTR], off);
    QCOMPARE(t.c_cc[VQUIT], off);
    QCOMPARE(t.c_cc[VSTART], off);
    QCOMPARE(t.c_cc[VSTOP], off);
    QCOMPARE(t.c_cc[VSUSP], off);

    // The notifier raises readyRead for bytes from the far end.
    SimEnd farEnd(m_board->path(QStringLiteral("/sim/ttySP1")));
    // The spy must exist before the write, or a signal raised early would be missed; wait() then
    // runs the event loop the notifier depends on.
    QSignalSpy ready(&port, &QIODevice::readyRead);
    QVERIFY(farEnd.write("abc"));
    QVERIFY(ready.wait(3000));
    // readyRead may come for the first byte alone, so the count is polled until all three are in.
    QTRY_COMPARE(port.bytesAvailable(), qint64(3));
    QCOMPARE(port.size(), qint64(3));
    QCOMPARE(port.readAll(), QByteArray("abc"));
    QCOMPARE(port.readAll(), QByteArray());
}

// Rates without a termios speed here fall to the next lower one: 76800 lies between 57600 and
// 115200 and is stored as 57600.
void TestSerialTermios::baudRates_data()
{
    QTest::addColumn<BaudRateType>("asked");
    QTest::addColumn<BaudRateType>("stored");
    QTest::addColumn<int>("speed");
    QTest::newRow("9600") << BAUD9600 << BAUD9600 << int(B9600);
    QTest::newRow("14400 becomes 9600") << BAUD14400 << BAUD9600 << int(B9600);
    QTest::newRow("19200") << BAUD19200 << BAUD19200 << int(B19200);
    QTest::newRow("56000 becomes 38400") << BAUD56000 << BAUD38400 << int(B38400);
    QTest::newRow("76800 becomes 57600") << BAUD76800 << BAUD57600 << int(B57600);
    QTest::newRow("128000 becomes 115200") << BAUD128000 << BAUD115200 << int(B115200);
    QTest::newRow("256000 becomes 115200") << BAUD256000 << BAUD115200 << int(B115200);
    QTest::newRow("1800") << BAUD1800 << BAUD1800 << int(B1800);
}

void TestSerialTermios::baudRates()
{
    QFETCH(BaudRateType, asked);
    QFETCH(BaudRateType, stored);
    QFETCH(int, speed);
    QextSerialPort port(devicePath());
    port.setBaudRate(asked);
    QCOMPARE(port.baudRate(), stored);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QCOMPARE(int(outSpeed(port.currentTermios())), speed);
    QCOMPARE(int(inSpeed(deviceTermios())), speed);
    // Passing through 4800 makes the next call a real change: were it ignored, baudRate() would
    // still say 4800.
    port.setBaudRate(BAUD4800, false);
    port.setBaudRate(asked, false);
    QCOMPARE(port.baudRate(), stored);
    QCOMPARE(int(outSpeed(deviceTermios())), speed);
}

void TestSerialTermios::parity()
{
    // A pseudo-terminal keeps neither parity nor character size (it forces
    // CS8 without parity), so these are read from the settings in force.
    QextSerialPort port(devicePath());
    QVERIFY(port.open(QIODevice::ReadWrite));
    port.setParity(PAR_ODD);
    QCOMPARE(port.currentTermios().c_cflag & (PARENB | PARODD), tcflag_t(PARENB | PARODD));
    port.setParity(PAR_EVEN);
    // Even parity is PARENB alone, so PARODD left over from the odd setting must be cleared.
    QCOMPARE(port.currentTermios().c_cflag & (PARENB | PARODD), tcflag_t(PARENB));

    // Mark parity changes nothing at all.
    const termios before = port.currentTermios();
    port.setParity(PAR_MARK);
    QCOMPARE(port.parity(), PAR_EVEN);
    QCOMPARE(port.currentTermios().c_cflag, before.c_cflag);

    // Space parity needs a spare data bit.
    port.setParity(PAR_SPACE);
    // Refused at eight data bits, so the even parity set above stays.
    QCOMPARE(port.parity(), PAR_EVEN);
    port.setDataBits(DATA_7);
    port.setParity(PAR_SPACE);
    QCOMPARE(port.parity(), PAR_SPACE);
    // Space parity is a data bit held at zero, not a termios parity mode: seven data bits go out
    // as CS8 with PARENB off.
    QCOMPARE(port.currentTermios().c_cflag & (PARENB | CSIZE), tcflag_t(CS8));
    // Eight data bits and the space bit would need nine, so the port keeps seven.
    port.setDataBits(DATA_8);
    QCOMPARE(port.dataBits(), DATA_7);
    port.setDataBits(DATA_5);
    // Five data bits plus the space bit make six; dropping the parity below brings the size back
    // to CS5.
    QCOMPARE(port.currentTermios().c_cflag & CSIZE, tcflag_t(CS6));
    port.setParity(PAR_NONE);
    QCOMPARE(port.currentTermios().c_cflag & (PARENB | CSIZE), tcflag_t(CS5));
}

void TestSerialTermios::refusedCombinations()
{
    QextSerialPort port(devicePath());
    port.setStopBits(STOP_1_5);
    QCOMPARE(port.stopBits(), STOP_1);
    port.setDataBits(DATA_5);
    // Five data bits and two stop bits exclude each other whichever is set first: here the stop
    // bits are refused, further down the data bits. Both refusals already work on a closed port.
    port.setStopBits(STOP_2);
    QCOMPARE(port.stopBits(), STOP_1);
    port.setDataBits(DATA_6);
    port.setStopBits(STOP_2);
    QCOMPARE(port.stopBits(), STOP_2);
    port.setDataBits(DATA_5);
    QCOMPARE(port.dataBits(), DATA_6);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QCOMPARE(port.currentTermios().c_cflag & (CSIZE | CSTOPB), tcflag_t(CS6 | CSTOPB));
    port.setStopBits(STOP_1);
    QCOMPARE(port.currentTermios().c_cflag & CSTOPB, tcflag_t(0));
}

void TestSerialTermios::flowControl()
{
    QextSerialPort port(devicePath());
    QVERIFY(port.open(QIODevice::ReadWrite));
    // Each mode must also clear the other's flags, hence the checks on both c_cflag and c_iflag
    // after every switch.
    port.setFlowControl(FLOW_XONXOFF);
    termios t = deviceTermios();
    QCOMPARE(t.c_cflag & CRTSCTS, tcflag_t(0));
    QCOMPARE(t.c_iflag & (IXON | IXOFF | IXANY), tcflag_t(IXON | IXOFF | IXANY));
    port.setFlowControl(FLOW_HARDWARE);
    t = deviceTermios();
    QVERIFY(t.c_cflag & CRTSCTS);
    QCOMPARE(t.c_iflag & (IXON | IXOFF | IXANY), tcflag_t(0));
    port.setFlowControl(FLOW_OFF);
    t = deviceTermios();
    QCOMPARE(t.c_cflag & CRTSCTS, tcflag_t(0));
    QCOMPARE(t.c_iflag & (IXON | IXOFF | IXANY), tcflag_t(0));
    QCOMPARE(port.flowControl(), FLOW_OFF);
}

void TestSerialTermios::timeout()
{
    QextSerialPort port(devicePath());
    QVERIFY(port.open(QIODevice::ReadWrite));
    // A negative timeout is written as 0, since VTIME cannot hold it.
    port.setTimeout(-1);
    QCOMPARE(int(deviceTermios().c_cc[VTIME]), 0);
    port.setTimeout(200);
    QCOMPARE(int(deviceTermios().c_cc[VTIME]), 2);
    port.setTimeout(1250);
    // Whole tenths only: 1250 ms gives 12, while timeout() keeps the 1250 asked for.
    QCOMPARE(int(deviceTermios().c_cc[VTIME]), 12);
    QCOMPARE(port.timeout(), 1250L);
}

void TestSerialTermios::closeRestoresDeviceSettings()
{
    const termios before = deviceTermios();
    {
        QextSerialPort port(devicePath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        port.setBaudRate(BAUD19200);
        // Shows that the device really was changed, so the comparison after close() tests a
        // restore.
        QCOMPARE(outSpeed(deviceTermios()), speed_t(B19200));
        port.close();
        QVERIFY(!port.isOpen());
        QVERIFY(!port.isReadNotifierEnabled());
    }
    const termios after = deviceTermios();
    QCOMPARE(::cfgetospeed(&after), ::cfgetospeed(&before));
    QCOMPARE(after.c_cflag, before.c_cflag);
    QCOMPARE(after.c_iflag, before.c_iflag);
    QCOMPARE(after.c_lflag, before.c_lflag);
}

// The constructor applies the setters' rules: 14400 baud is stored as 9600, and the refused mark
// parity leaves none.
void TestSerialTermios::constructedWithSettings()
{
    PortSettings settings;
    settings.baudRate = BAUD14400;
    settings.dataBits = DATA_7;
    settings.parity = PAR_MARK;
    settings.stopBits = STOP_2;
    settings.flowControl = FLOW_OFF;
    settings.timeoutMs = 300;
    QextSerialPort port(devicePath(), settings);
    QCOMPARE(port.baudRate(), BAUD9600);
    QCOMPARE(port.dataBits(), DATA_7);
    QCOMPARE(port.parity(), PAR_NONE);
    QCOMPARE(port.stopBits(), STOP_2);
    QCOMPARE(port.flowControl(), FLOW_OFF);
    QCOMPARE(port.timeout(), 300L);
    QCOMPARE(port.portName(), devicePath());

    QextSerialPort unnamed(settings);
    QCOMPARE(unnamed.portName(), QStringLiteral("/dev/ttyS0"));
}

// Without an open device, queries give zero or empty, and the control calls must simply return.
void TestSerialTermios::closedDevice()
{
    QextSerialPort port(devicePath());
    QCOMPARE(port.bytesAvailable(), qint64(0));
    QCOMPARE(port.size(), qint64(0));
    QCOMPARE(port.readAll(), QByteArray());
    QCOMPARE(port.lineStatus(), 0UL);
    port.setDtr(true);
    port.flush();
    port.close();
    QVERIFY(!port.isOpen());
    QVERIFY(!port.open(QIODevice::NotOpen));
}

void TestSerialTermios::notATerminal()
{
    // A plain file exists and can be opened but has no terminal settings, so its error differs
    // from that of a missing path.
    QVERIFY(m_board->writeFile(QStringLiteral("/dev/ttyPlain"), "x"));
    QextSerialPort port(QStringLiteral("/dev/ttyPlain"));
    QVERIFY(!port.open(QIODevice::ReadWrite));
    QCOMPARE(port.lastError(), static_cast<unsigned long>(QextSerialPort::E_INVALID_DEVICE));

    QextSerialPort missing(QStringLiteral("/dev/ttyMissing"));
    QVERIFY(!missing.open(QIODevice::ReadWrite));
    QCOMPARE(missing.lastError(), static_cast<unsigned long>(QextSerialPort::E_FILE_NOT_FOUND));
}

// Several errno values may share one port error: EBADF and ENOTTY both give 1.
void TestSerialTermios::errorTexts_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<unsigned long>("expected");
    QTest::newRow("EINTR") << EINTR << 3UL;
    QTest::newRow("EBADF") << EBADF << 1UL;
    QTest::newRow("ENOTTY") << ENOTTY << 1UL;
    QTest::newRow("ENOMEM") << ENOMEM << 2UL;
}

void TestSerialTermios::errorTexts()
{
    QFETCH(int, errorNumber);
    QFETCH(unsigned long, expected);
    QextSerialPort port(devicePath());
    QCOMPARE(port.errorString(), QStringLiteral("No Error has occurred"));
    port.translateError(static_cast<unsigned long>(errorNumber));
    QCOMPARE(port.lastError(), expected);
    QVERIFY(!port.errorString().startsWith(QLatin1String("Unknown error")));
}

// The notifier needs an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestSerialTermios)
#include "tst_serialtermios.moc"
