/*
 * Checks that the temperature sensor reports a value only when it differs from the last one, and
 * how it treats missing and unreadable files. Tests change the simulated files on a temporary
 * board, call takeReading themselves and count the signals; only the last one waits for the timer.
 * A sensor is made after its board is prepared and destroyed before the board goes, and its name
 * must be free again by then.
 */
#include "hardware/temperaturesensor.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedthermal.h"
#include "testboard.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestTemperatureSensor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void publishesChangesOnly();
    void missingFromStartNeverPublishes();
    void disappearingFilePublishesOnce();
    void unreadableLineIsZero();
    void startsFiveSecondTimerAndBindsItsName();

private:
    bool setCelsius(const QByteArray& text) const
    {
        return m_board->writeFile(QString::fromLatin1(SimulatedThermal::kTemperatureFile), text);
    }
    // Both files have to go: as unreadableLineIsZero shows, the hwmon file alone still yields a
    // reading. Removal fails when a file does not exist, so the check also proves that the board
    // had both.
    bool removeSensor() const
    {
        return QFile::remove(m_board->path(QString::fromLatin1(SimulatedThermal::kTemperatureFile)))
               && QFile::remove(m_board->path(QString::fromLatin1(TemperatureSensor::kHwmonFile)));
    }

    // Declared before the sensor, so that even without cleanup the sensor is destroyed first and
    // the board second.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<TemperatureSensor> m_sensor;
};

void TestTemperatureSensor::initTestCase()
{
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
}

void TestTemperatureSensor::init()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(SimulatedBoard::prepare());
    m_sensor = std::make_unique<TemperatureSensor>(nullptr);
}

void TestTemperatureSensor::cleanup()
{
    m_sensor.reset();
    // The sensor's destructor must release its name; otherwise the naming service would hand out a
    // pointer to a destroyed object.
    QVERIFY(INamingService::instance()->resolve(QStringLiteral("TemperatureSensor")) == nullptr);
    m_board.reset();
}

void TestTemperatureSensor::publishesChangesOnly()
{
    QSignalSpy changed(m_sensor.get(), &TemperatureSensor::temperatureChanged);
    QVERIFY(setCelsius("23.5\n"));
    m_sensor->takeReading();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 23.5);
    // The file still says 23.5, so the second reading emits nothing. The value 24 that follows has
    // no line end, which must not matter.
    m_sensor->takeReading();
    QCOMPARE(changed.count(), 1);
    QVERIFY(setCelsius("24"));
    m_sensor->takeReading();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_sensor->temperature(), 24.0);
}

void TestTemperatureSensor::missingFromStartNeverPublishes()
{
    QVERIFY(removeSensor());
    QSignalSpy changed(m_sensor.get(), &TemperatureSensor::temperatureChanged);
    m_sensor->takeReading();
    m_sensor->takeReading();
    // The sensor starts out at kNoReading, so a failed first reading is no change and stays
    // silent.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_sensor->temperature(), TemperatureSensor::kNoReading);
}

void TestTemperatureSensor::disappearingFilePublishesOnce()
{
    QSignalSpy changed(m_sensor.get(), &TemperatureSensor::temperatureChanged);
    // This first reading publishes the board's default value. Only because a real value was known
    // does the loss of the files count as a change, and the second failed reading then equals the
    // first.
    m_sensor->takeReading();
    QCOMPARE(changed.count(), 1);
    QVERIFY(removeSensor());
    m_sensor->takeReading();
    m_sensor->takeReading();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toDouble(), TemperatureSensor::kNoReading);
}

void TestTemperatureSensor::unreadableLineIsZero()
{
    // With the simulated temperature gone, the text written to the hwmon file is what the sensor
    // reads.
    QVERIFY(QFile::remove(m_board->path(QString::fromLatin1(SimulatedThermal::kTemperatureFile))));
    QVERIFY(m_board->writeFile(QString::fromLatin1(TemperatureSensor::kHwmonFile), "hot\n"));
    QSignalSpy changed(m_sensor.get(), &TemperatureSensor::temperatureChanged);
    m_sensor->takeReading();
    QCOMPARE(changed.count(), 1);
    // Text that is no number gives 0.0, not kNoReading: the file could be opened, so the value
    // counts as a reading and is published.
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.0);
}

void TestTemperatureSensor::startsFiveSecondTimerAndBindsItsName()
{
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("TemperatureSensor")), m_sensor.get());
    QSignalSpy changed(m_sensor.get(), &TemperatureSensor::temperatureChanged);
    m_sensor->start();
    // Starting takes no reading at once; the first comes only after a full period, so listeners
    // have no value until then.
    QTest::qWait(300);
    QCOMPARE(changed.count(), 0);
    QVERIFY(changed.wait(TemperatureSensor::kPeriodMs + 1000));
    QCOMPARE(changed.at(0).at(0).toDouble(), SimulatedThermal::kDefaultCelsius);
}

QTEST_GUILESS_MAIN(TestTemperatureSensor)
#include "tst_temperaturesensor.moc"
