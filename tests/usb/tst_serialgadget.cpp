/*
 * Switches the USB mode through the setup model and checks what follows on the simulated board:
 * the module list, the manager's SERIAL_USB ports and the reply at the port's far end. The serial
 * gadget's connect and disconnect signals are wired to the port manager in init(), so the tests
 * never call the manager's slots themselves. Loading and opening finish some time after the mode
 * is set, hence the bounded waits. The link monitor is tested apart from the gadgets, with its
 * timer ticks sent by hand.
 */
#include "../serialport/portmanager_fixture.h"
#include "../serialport/serial_simend.h"

#include "hardware/ethernetgadget.h"
#include "hardware/massstoragegadget.h"
#include "hardware/serialgadget.h"
#include "hardware/usbgadgetstatusmonitor.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedusb.h"

#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

#include <memory>

namespace {
// The module's load, as long as the gadget lets it take, and the open's delay.
constexpr int kLoadAndOpenMs = ActiveObject::kModuleToolBoundMs + SerialGadget::kOpenDelayMs;
} // namespace

// The USB serial gadget with the real port manager on the simulated board,
// and the link monitor reading the controller's role file.
class TestSerialGadget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around every test function and every data row, so no state passes
    // from one row to the next.
    void init();
    void cleanup();

    void monitorReportsEachRoleChangeOnce_data();
    void monitorReportsEachRoleChangeOnce();
    void serialModeAnswersOnGadgetPortUntilEthernet();
    void stopCancelsThePendingOpen();
    void relaysPcReportsOnlyInSerialMode();

private:
    void setMode(IGeneralSetupModel::USBMode mode)
    {
        m_setup->setUSBMode(mode, m_massStorage.get(), m_ethernet.get(), m_serial.get());
    }
    QStringList modules() const;

    // Declared first so that it is destroyed last, the same order that cleanup() follows.
    std::unique_ptr<PortManagerFixture> m_fixture;
    // Comes from the fixture and is never deleted here; it is stale from cleanup() until the next
    // init().
    SerialPortManager* m_manager = nullptr;
    std::unique_ptr<GeneralSetupModel> m_setup;
    std::unique_ptr<MassStorageGadget> m_massStorage;
    std::unique_ptr<EthernetGadget> m_ethernet;
    std::unique_ptr<SerialGadget> m_serial;
};

void TestSerialGadget::init()
{
    m_fixture = std::make_unique<PortManagerFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(SimulatedBoard::prepare());
    m_manager = m_fixture->makeManager();
    m_setup = std::make_unique<GeneralSetupModel>(nullptr);
    m_massStorage = std::make_unique<MassStorageGadget>(nullptr);
    m_ethernet = std::make_unique<EthernetGadget>(nullptr);
    m_serial = std::make_unique<SerialGadget>(nullptr);
    const UsbContext context{m_setup.get(), nullptr, nullptr};
    m_massStorage->setContext(context);
    m_ethernet->setContext(context);
    m_serial->setContext(context);
    connect(m_serial.get(), &SerialGadget::connectACMPort, m_manager, &SerialPortManager::eh_connectACMPort);
    connect(m_serial.get(), &SerialGadget::disconnectACMPort, m_manager, &SerialPortManager::eh_disconnectACMPort);
}

// The gadgets go before the setup model because their context holds a plain pointer to it.
void TestSerialGadget::cleanup()
{
    m_serial.reset();
    m_ethernet.reset();
    m_massStorage.reset();
    m_setup.reset();
    m_fixture.reset();
}

// A file that can't be opened gives an empty list, the same result as no modules loaded.
QStringList TestSerialGadget::modules() const
{
    QFile file(BoardPaths::path(QStringLiteral("/sim/modules")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestSerialGadget::monitorReportsEachRoleChangeOnce_data()
{
    QTest::addColumn<QByteArrayList>("roles");
    QTest::addColumn<QList<bool>>("reports");
    // Four polls, two reports: the first b_idle matches the status the monitor starts with, and
    // the second b_peripheral repeats the one before it.
    QTest::newRow("PC attaches and leaves") << QByteArrayList{"b_idle\n", "b_peripheral\n", "b_peripheral\n", "b_idle\n"}
                                            << QList<bool>{true, false};
    QTest::newRow("any line counts") << QByteArrayList{"a_host\nb_peripheral (otg)\n"} << QList<bool>{true};
    QTest::newRow("case matters") << QByteArrayList{"B_PERIPHERAL\n"} << QList<bool>{};
    // An empty text stands for a missing file: the loop removes the old one and writes none.
    QTest::newRow("no role file") << QByteArrayList{QByteArray()} << QList<bool>{};
}

void TestSerialGadget::monitorReportsEachRoleChangeOnce()
{
    QFETCH(QByteArrayList, roles);
    QFETCH(QList<bool>, reports);
    UsbGadgetStatusMonitor monitor(nullptr);
    monitor.start();
    // Attached after start(), so only reports from the ticks below are counted.
    QSignalSpy spy(&monitor, &UsbGadgetStatusMonitor::connectionStatusChanged);
    const QString role = BoardPaths::path(QString::fromLatin1(UsbGadgetStatusMonitor::kRoleFile));
    for (const QByteArray& text : roles) {
        QFile::remove(role);
        if (!text.isEmpty()) {
            // The inner scope closes the file, which flushes the text before the monitor reads it.
            QFile file(role);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        // Sent directly, the tick is handled before sendEvent() returns. No event loop runs in
        // this test, so the real timer adds no polls of its own.
        QTimerEvent tick(monitor.timerId());
        QCoreApplication::sendEvent(&monitor, &tick);
    }
    QList<bool> got;
    for (const QList<QVariant>& call : spy)
        got.append(call.at(0).toBool());
    QCOMPARE(got, reports);
    // Stopping forgets the status without a report.
    monitor.stop();
    // The row "any line counts" is the telling one: it ends attached, so the status must drop from
    // true to false while the count stays 1.
    QCOMPARE(monitor.connectionStatus(), false);
    QCOMPARE(spy.count(), reports.size());
}

void TestSerialGadget::serialModeAnswersOnGadgetPortUntilEthernet()
{
    const QString gadget = SerialPortManager::kSerialGadgetPortName;
    setMode(IGeneralSetupModel::USB_Serial);
    QTRY_VERIFY_WITH_TIMEOUT(modules().contains(QStringLiteral("g_serial")), ActiveObject::kModuleToolBoundMs);
    // A second start neither loads again nor opens a second port.
    m_serial->start();
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->serialPortNames(ISerialPortManager::SERIAL_USB), QStringList{gadget},
                              kLoadAndOpenMs);
    SimEnd far(PortManagerFixture::farEnd(QStringLiteral("ttyGS0")));
    QVERIFY(far.isOpen());
    // 6 is the length of the expected reply.
    QCOMPARE(far.exchange("{VW}", 6), QByteArray("[2.1e]"));

    setMode(IGeneralSetupModel::USB_Ethernet);
    // Checked without waiting: the port and g_serial must be gone once setMode() returns, while
    // g_ether may still be loading.
    QVERIFY(m_manager->serialPortNames(ISerialPortManager::SERIAL_USB).isEmpty());
    QVERIFY(!modules().contains(QStringLiteral("g_serial")));
    QTRY_VERIFY_WITH_TIMEOUT(modules().contains(QStringLiteral("g_ether")), ActiveObject::kModuleToolBoundMs);
    QCOMPARE(far.exchange("{VW}", 0), QByteArray());
}

void TestSerialGadget::stopCancelsThePendingOpen()
{
    QSignalSpy opens(m_serial.get(), &SerialGadget::connectACMPort);
    setMode(IGeneralSetupModel::USB_Serial);
    m_serial->stop();
    m_serial->start();
    QTRY_COMPARE_WITH_TIMEOUT(opens.count(), 1, kLoadAndOpenMs);
    // The signal alone isn't enough; the manager must also list exactly one port.
    QTRY_COMPARE(m_manager->serialPortNames(ISerialPortManager::SERIAL_USB).size(), 1);
    // The cancelled open, due with this one, does not follow.
    QTest::qWait(300);
    QCOMPARE(opens.count(), 1);
    m_serial->stop();
    QTRY_VERIFY(m_manager->serialPortNames(ISerialPortManager::SERIAL_USB).isEmpty());
    // Waits longer than a full open delay, so an open left pending by stop() would show up in the
    // count.
    QTest::qWait(SerialGadget::kOpenDelayMs + 300);
    QCOMPARE(opens.count(), 1);
    QVERIFY(m_manager->serialPortNames(ISerialPortManager::SERIAL_USB).isEmpty());
}

void TestSerialGadget::relaysPcReportsOnlyInSerialMode()
{
    QSignalSpy relayed(m_serial.get(), &SerialGadget::connectionStatusChanged);
    m_serial->eh_rawConnectionStatusChanged(true);
    QCOMPARE(relayed.count(), 0);
    m_serial->start();
    QVERIFY(!modules().contains(QStringLiteral("g_serial")));
    setMode(IGeneralSetupModel::USB_Serial);
    m_serial->eh_rawConnectionStatusChanged(true);
    // A count of 1 also shows that the report made before serial mode was dropped, not held back
    // for later.
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0).at(0).toBool(), true);
}

// Supplies the application object whose event loop the waits run on.
QTEST_MAIN(TestSerialGadget)
#include "tst_serialgadget.moc"
