/*
 * Checks that creating the volume controller sets the potentiometer's wiper to zero, that later
 * writes reach the chip, and that a board without the chip still gets a controller whose writes
 * report failure. The controller is a single static instance owned by a parent object, so deleting
 * the parent between tests has to clear the instance pointer as well.
 */
#include "hardware/volumecontroller.h"
#include "logging/debuglogger.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedi2cchips_sim.h"
#include "testboard.h"

#include <QtTest>

#include <memory>

class TestVolumeController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setsTheWiperToZeroAtStart();
    void boardWithoutThePotentiometer();

private:
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_parent;
};

void TestVolumeController::init()
{
    m_board = std::make_unique<TestBoard>();
    Singleton<DebugLogger>::instance().openLogFile();
    QVERIFY(SimulatedBoard::prepare());
    m_parent = std::make_unique<QObject>();
    // Starts the wiper away from zero; otherwise the write of 0 at creation could not be told from
    // no write at all.
    SimulatedI2cChips::setVolumeWiper(0x40);
}

void TestVolumeController::cleanup()
{
    // Deleting the parent deletes the controller while the board is still there. If the static
    // pointer were not cleared, it would dangle into the next test.
    m_parent.reset();
    QVERIFY(VolumeController::m_instance == nullptr);
    m_board.reset();
}

void TestVolumeController::setsTheWiperToZeroAtStart()
{
    VolumeController* volume = VolumeController::Initialise(m_parent.get());
    QCOMPARE(VolumeController::m_instance, volume);
    QCOMPARE(volume->parent(), m_parent.get());
    QCOMPARE(SimulatedI2cChips::volumeWiper(), 0);
    QVERIFY(volume->i2c_volumeController_write(0x25) >= 0);
    QCOMPARE(SimulatedI2cChips::volumeWiper(), 0x25);
}

void TestVolumeController::boardWithoutThePotentiometer()
{
    QVERIFY(m_board->writeFile(QString::fromLatin1(SimulatedI2cChips::kAbsentChipsFile), "2f\n"));
    VolumeController* volume = VolumeController::Initialise(m_parent.get());
    QVERIFY(volume);
    // The wiper keeps the 0x40 from init, which shows that the write at creation did not reach a
    // chip.
    QCOMPARE(SimulatedI2cChips::volumeWiper(), 0x40);
    QVERIFY(TestSupport::logText().contains(
        QStringLiteral("MCP4018 failed to write byte data=[0x0] to Register=[0], result=[%1]")
            .arg(SimulatedI2cChips::kNoAnswer)));
    QCOMPARE(volume->i2c_volumeController_write(0x7F), SimulatedI2cChips::kNoAnswer);
    QVERIFY(TestSupport::logText().contains("MCP4018 failed to write byte data=[0x7f] to Register=[0]"));
}

QTEST_GUILESS_MAIN(TestVolumeController)
#include "tst_volumecontroller.moc"
