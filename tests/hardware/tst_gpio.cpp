/*
 * Checks the Gpio functions and StableLed through plain files that a TestBoard holds in place of
 * the board's own. Before each test or data row, init() makes a new board and empties
 * Gpio::outputPins, the static record of driven pins that the Gpio calls share. A test then seeds
 * the pin files it needs, calls the code, and reads the files back to see what was written or left
 * alone.
 */
#include "hardware/gpio.h"
#include "hardware/stableled.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestGpio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsTheFirstByte_data();
    void readsTheFirstByte();
    void writeThenReadSwitchesDirection();
    void exportsOnlyMissingPins();
    void interruptPinFallingEdge();
    void stableLedWritesOnChange();

private:
    QString readFile(const QString& boardPath) const { return QString::fromLatin1(readBytes(boardPath)); }
    QByteArray readBytes(const QString& boardPath) const;
    void makePin(int pin);

    std::unique_ptr<TestBoard> m_board;
};

QByteArray TestGpio::readBytes(const QString& boardPath) const
{
    QFile file(m_board->path(boardPath));
    // The placeholder keeps a file that can't be opened apart from an empty one, so the check for
    // an untouched, empty export file fails if that file is gone.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The seeds end in a newline and the values expected from Gpio do not, so a compare with "in"
// cannot pass on the seeded "in\n".
void TestGpio::makePin(int pin)
{
    QVERIFY(m_board->writeFile(Gpio::gpioValueFileName(pin), "0\n"));
    QVERIFY(m_board->writeFile(Gpio::folderNameForPin(pin) + "direction", "in\n"));
    QVERIFY(m_board->writeFile(Gpio::folderNameForPin(pin) + "edge", "none\n"));
}

void TestGpio::init()
{
    // The old board goes first: its destructor restores the previous root.
    m_board.reset();
    m_board.reset(new TestBoard);
    QVERIFY(m_board->isValid());
    // This set outlives the board's files. A pin left in it, as 63 is by
    // writeThenReadSwitchesDirection(), would make the next write skip the direction file.
    Gpio::outputPins.clear();
    QVERIFY(m_board->writeFile("/sys/class/gpio/export", ""));
}

void TestGpio::readsTheFirstByte_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("value");
    QTest::newRow("low") << QByteArray("0\n") << 0;
    QTest::newRow("high") << QByteArray("1\n") << 1;
    QTest::newRow("empty") << QByteArray() << 0;
    // Only the first byte decides: 'x' is not '1', so the 1 behind it does not count.
    QTest::newRow("garbage") << QByteArray("x1") << 0;
}

void TestGpio::readsTheFirstByte()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, value);
    makePin(5);
    QVERIFY(m_board->writeFile(Gpio::gpioValueFileName(5), contents));
    QCOMPARE(Gpio::readPortPin(5), value);
    // No value file at all: read as 0.
    QCOMPARE(Gpio::readPortPin(6), 0);
}

void TestGpio::writeThenReadSwitchesDirection()
{
    makePin(63);
    Gpio::writePortPin(63, 1);
    QCOMPARE(readFile(Gpio::folderNameForPin(63) + "direction"), QStringLiteral("out"));
    QCOMPARE(readFile(Gpio::gpioValueFileName(63)), QStringLiteral("1"));
    QVERIFY(Gpio::outputPins.contains(63));

    // A second write leaves the direction alone.
    QVERIFY(m_board->writeFile(Gpio::folderNameForPin(63) + "direction", "untouched"));
    Gpio::writePortPin(63, 0);
    QCOMPARE(readFile(Gpio::folderNameForPin(63) + "direction"), QStringLiteral("untouched"));

    // Reading a driven pin turns it back to input and drops it from outputPins, so the write after
    // it must set "out" again.
    QCOMPARE(Gpio::readPortPin(63), 0);
    QCOMPARE(readFile(Gpio::folderNameForPin(63) + "direction"), QStringLiteral("in"));
    QVERIFY(!Gpio::outputPins.contains(63));
    Gpio::writePortPin(63, 1);
    QCOMPARE(readFile(Gpio::folderNameForPin(63) + "direction"), QStringLiteral("out"));
}

void TestGpio::exportsOnlyMissingPins()
{
    makePin(17);
    Gpio::readPortPin(17);
    QCOMPARE(readFile("/sys/class/gpio/export"), QString());
    Gpio::exportPin(40);
    QCOMPARE(readFile("/sys/class/gpio/export"), QStringLiteral("40"));
}

void TestGpio::interruptPinFallingEdge()
{
    makePin(17);
    // Driving the pin first gives the interrupt setup an "out" to turn back to "in".
    Gpio::writePortPin(17, 1);
    Gpio::setupInterruptInputPin(17);
    QCOMPARE(readFile(Gpio::folderNameForPin(17) + "edge"), QStringLiteral("falling"));
    QCOMPARE(readFile(Gpio::folderNameForPin(17) + "direction"), QStringLiteral("in"));
    // A pin this process never drove keeps its direction.
    QVERIFY(m_board->writeFile(Gpio::folderNameForPin(17) + "direction", "kept"));
    Gpio::setupInterruptInputPin(17);
    QCOMPARE(readFile(Gpio::folderNameForPin(17) + "direction"), QStringLiteral("kept"));
}

void TestGpio::stableLedWritesOnChange()
{
    makePin(StableLed::kPin);
    // Starting from 1 shows that Initialise() itself writes the 0.
    QVERIFY(m_board->writeFile(Gpio::gpioValueFileName(StableLed::kPin), "1"));
    QObject parent;
    StableLed* led = StableLed::Initialise(&parent);
    QCOMPARE(StableLed::m_instance, led);
    QCOMPARE(readFile(Gpio::gpioValueFileName(StableLed::kPin)), QStringLiteral("0"));
    QVERIFY(!led->getValue());

    led->setValue(true);
    QCOMPARE(readFile(Gpio::gpioValueFileName(StableLed::kPin)), QStringLiteral("1"));
    // The marker would be overwritten if setting the same value again reached the file.
    QVERIFY(m_board->writeFile(Gpio::gpioValueFileName(StableLed::kPin), "marker"));
    led->setValue(true);
    QCOMPARE(readFile(Gpio::gpioValueFileName(StableLed::kPin)), QStringLiteral("marker"));
    QVERIFY(led->getValue());
    led->setValue(false);
    QCOMPARE(readFile(Gpio::gpioValueFileName(StableLed::kPin)), QStringLiteral("0"));

    // Deleting the child here also takes it off parent's list, so parent does not delete it again.
    delete led;
    QCOMPARE(StableLed::m_instance, nullptr);
}

QTEST_GUILESS_MAIN(TestGpio)
#include "tst_gpio.moc"
