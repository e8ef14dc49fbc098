/*
 * Checks that connections taken away by Disconnector and ScopedDisconnector come back when they
 * should, by emitting ping and counting the calls that reach the receiver. Sender and receiver
 * live in one thread, so each connection runs the slot inside the emit, and the count can be
 * compared on the next line. init() makes a new pair before every test, which resets both the
 * count and the connections. The last test covers SignalBlocker, which holds its caller until
 * release() is called.
 */
#include "testboard.h"

#include "misc/disconnector.h"
#include "misc/scopeddisconnector.h"
#include "misc/signalblocker.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
class Sender : public QObject
{
    Q_OBJECT
signals:
    void ping(const QString& text);
};

class Receiver : public QObject
{
    Q_OBJECT
public slots:
    // Qt normalises a const reference to the plain type, which is why the SLOT strings below say
    // eh_ping(QString).
    void eh_ping(const QString&) { ++count; }

public:
    int count = 0;
};
} // namespace

class TestDisconnector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void disconnectAndReconnect();
    void reconnectWithoutConnectionConnectsAnyway();
    void reconnectTwiceConnectsTwice();
    void scopedDisconnectorRestoresOnDestruction();
    void scopedDisconnectorNeverDisconnectedRestoresNothing();
    void signalBlockerWaitsForRelease();

private:
    TestBoard m_board;
    std::unique_ptr<Sender> m_sender;
    std::unique_ptr<Receiver> m_receiver;
};

void TestDisconnector::init()
{
    // Replacing the old objects destroys them, and their connections go with them.
    m_sender = std::make_unique<Sender>();
    m_receiver = std::make_unique<Receiver>();
}

void TestDisconnector::disconnectAndReconnect()
{
    QVERIFY(connect(m_sender.get(), SIGNAL(ping(QString)), m_receiver.get(), SLOT(eh_ping(QString))));
    Disconnector disconnector;
    // False until something has been done; afterwards result() tells how the latest disconnect()
    // or reconnect() went.
    QVERIFY(!disconnector.result());
    disconnector.disconnect(m_sender.get(), SIGNAL(ping(QString)), m_receiver.get(), SLOT(eh_ping(QString)));
    QVERIFY(disconnector.result());
    emit m_sender->ping(QStringLiteral("eid"));
    QCOMPARE(m_receiver->count, 0);
    disconnector.reconnect();
    QVERIFY(disconnector.result());
    emit m_sender->ping(QStringLiteral("eid"));
    QCOMPARE(m_receiver->count, 1);
}

void TestDisconnector::reconnectWithoutConnectionConnectsAnyway()
{
    Disconnector disconnector;
    disconnector.disconnect(m_sender.get(), SIGNAL(ping(QString)), m_receiver.get(), SLOT(eh_ping(QString)));
    QVERIFY(!disconnector.result());
    // Connects the remembered ends whether or not disconnect() found anything to remove.
    disconnector.reconnect();
    QVERIFY(disconnector.result());
    emit m_sender->ping(QStringLiteral("eid"));
    QCOMPARE(m_receiver->count, 1);
}

void TestDisconnector::reconnectTwiceConnectsTwice()
{
    Disconnector disconnector;
    disconnector.disconnect(m_sender.get(), SIGNAL(ping(QString)), m_receiver.get(), SLOT(eh_ping(QString)));
    disconnector.reconnect();
    disconnector.reconnect();
    emit m_sender->ping(QStringLiteral("eid"));
    // Each reconnect() adds a connection of its own, without a check for an existing one, so a
    // single ping arrives twice.
    QCOMPARE(m_receiver->count, 2);
}

void TestDisconnector::scopedDisconnectorRestoresOnDestruction()
{
    QVERIFY(connect(m_sender.get(), SIGNAL(ping(QString)), m_receiver.get(), SLOT(eh_ping(QString))));
    {
        ScopedDisconnector scoped;
        scoped.disconnect(m_sender.get(), SIGNAL(ping(QString)), m_receiver.get(), SLOT(eh_ping(QString)));
        emit m_sender->ping(QStringLiteral("eid"));
        QCOMPARE(m_receiver->count, 0);
    }
    // The inner scope has ended, and the destructor alone has restored the connection.
    emit m_sender->ping(QStringLiteral("eid"));
    QCOMPARE(m_receiver->count, 1);
}

void TestDisconnector::scopedDisconnectorNeverDisconnectedRestoresNothing()
{
    {
        // Destroyed without having been given any ends, so there is nothing to connect.
        ScopedDisconnector scoped;
    }
    emit m_sender->ping(QStringLiteral("eid"));
    QCOMPARE(m_receiver->count, 0);
}

void TestDisconnector::signalBlockerWaitsForRelease()
{
    SignalBlocker blocker;
    // Has to be queued before block(), which does not return until the release. The timer can fire
    // only because events are still handled during the wait.
    QTimer::singleShot(100, &blocker, &SignalBlocker::release);
    QElapsedTimer timer;
    timer.start();
    blocker.block();
    QVERIFY(!blocker.isBlocking());
    // The 10 ms of slack allow for a timer that fires slightly early.
    QVERIFY2(timer.elapsed() >= 90, qPrintable(QString::number(timer.elapsed())));
    blocker.block(); // released already: returns at once
}

QTEST_GUILESS_MAIN(TestDisconnector)
#include "tst_disconnector.moc"
