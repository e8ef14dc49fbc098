#include "misc/firstscreenhold.h"
#include "platform/bluetoothtools.h"
#include "testboard.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

// The simulated board's bus daemon and stand-in BlueZ, which the unit's own
// system runs: they cost the program's exit nothing there, so here they are
// killed as the exit begins.
class TestBluetoothServices : public QObject
{
    Q_OBJECT

private slots:
    void servicesKilledAsTheExitBegins();
};

void TestBluetoothServices::servicesKilledAsTheExitBegins()
{
    TestBoard board;
    QObject parent;
    QVERIFY(BluetoothTools::prepare(&parent));
    BluetoothTools::startServices();
    const auto bluezServes = [] {
        QDBusConnection probe = QDBusConnection::connectToBus(BluetoothTools::simulatedBusAddress(),
                                                              QStringLiteral("services-probe"));
        const bool served = probe.isConnected()
            && probe.interface()->isServiceRegistered(QStringLiteral("org.bluez")).value();
        QDBusConnection::disconnectFromBus(QStringLiteral("services-probe"));
        return served;
    };
    QTRY_VERIFY_WITH_TIMEOUT(bluezServes(), 30000);
    FirstScreenHold::exitBegins();
    QTRY_VERIFY(!bluezServes());
    FirstScreenHold::hold();
    FirstScreenHold::release();
}

QTEST_GUILESS_MAIN(TestBluetoothServices)
#include "tst_bluetoothservices.moc"
