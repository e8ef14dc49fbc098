/*
 * Checks the naming service through INamingService: which object a name resolves to, what removes
 * a binding, and what is logged when a binding is replaced or the service closes. init() builds a
 * service under m_owner for each test, and destroying that owner is what ends the service. The log
 * file is shared by the tests and grows over the run, so a log check looks for text that its own
 * test would cause.
 */
#include "testboard.h"

#include "namingservice/inamingservice.h"
#include "namingservice/namingservice.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestNamingService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resolveUnknownNameIsNull();
    void bindByClassName();
    void doubleBindReplacesWithWarning();
    void unbindByNameRemovesWhateverIsBound();
    void unbindByObjectOnlyWhenMappedToIt();
    void nullObjectBoundUnderName();
    void namesAreCaseSensitive();
    void destructionListsStillBoundNames();

private:
    QString logText() const;

    // One board for all: the logger keeps writing to the first root's log file.
    TestBoard m_board;
    std::unique_ptr<QObject> m_owner;
    INamingService* m_service = nullptr;
};

void TestNamingService::init()
{
    m_owner = std::make_unique<QObject>();
    m_service = createT<INamingService>(m_owner.get());
}

// Two tests empty m_owner themselves to watch the service close. The reset() here then does
// nothing, and only the isActive() check is left.
void TestNamingService::cleanup()
{
    m_owner.reset(); // destroys the service
    QVERIFY(!INamingService::isActive());
}

// A log that can't be opened gives an empty string, so a check that waits for a message fails
// there.
QString TestNamingService::logText() const
{
    QFile log(m_board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void TestNamingService::resolveUnknownNameIsNull()
{
    QVERIFY(INamingService::isActive());
    QCOMPARE(INamingService::instance(), m_service);
    QCOMPARE(m_service->resolve(QStringLiteral("Nothing")), nullptr);
    QObject object;
    m_service->bind(&object, QStringLiteral("Thing"));
    QCOMPARE(m_service->resolve(QStringLiteral("Thing")), &object);
    m_service->unbind(QStringLiteral("Thing"));
    QCOMPARE(m_service->resolve(QStringLiteral("Thing")), nullptr);
}

void TestNamingService::bindByClassName()
{
    QTimer timer;
    m_service->bind(&timer);
    QCOMPARE(m_service->resolve(QStringLiteral("QTimer")), &timer);
    // Unbinding by object looks under the object's class name, here "QTimer", and removes the
    // entry only if it points to this object.
    m_service->unbind(&timer);
    QCOMPARE(m_service->resolve(QStringLiteral("QTimer")), nullptr);
}

void TestNamingService::doubleBindReplacesWithWarning()
{
    QTimer first;
    QTimer second;
    m_service->bind(&first);
    m_service->bind(&second);
    QCOMPARE(m_service->resolve(QStringLiteral("QTimer")), &second);
    QVERIFY(logText().contains(QStringLiteral("NamingService::bind(): ' \"QTimer\" ' already in the registry")));
    // The first one going away must not remove the second one's binding.
    m_service->unbind(&first);
    QCOMPARE(m_service->resolve(QStringLiteral("QTimer")), &second);
    m_service->unbind(&second);
}

void TestNamingService::unbindByNameRemovesWhateverIsBound()
{
    QTimer timer;
    m_service->bind(&timer, QStringLiteral("Clock"));
    m_service->unbind(QStringLiteral("Clock"));
    QCOMPARE(m_service->resolve(QStringLiteral("Clock")), nullptr);
    m_service->unbind(QStringLiteral("Clock")); // unknown now: only logged
}

void TestNamingService::unbindByObjectOnlyWhenMappedToIt()
{
    QTimer timer;
    m_service->bind(&timer, QStringLiteral("Clock"));
    m_service->unbind(&timer); // its class name "QTimer" is not bound
    QCOMPARE(m_service->resolve(QStringLiteral("Clock")), &timer);
    m_service->unbind(QStringLiteral("Clock"));
}

void TestNamingService::nullObjectBoundUnderName()
{
    m_service->bind(nullptr, QStringLiteral("Empty"));
    QCOMPARE(m_service->resolve(QStringLiteral("Empty")), nullptr);
    // The closing service logs the names still bound, but a name bound to null is left out. From
    // here on m_service points to a destroyed object and must not be used.
    m_owner.reset();
    QVERIFY(!logText().contains(QStringLiteral("\"Empty\"")));
}

void TestNamingService::namesAreCaseSensitive()
{
    QObject upper;
    QObject lower;
    m_service->bind(&upper, QStringLiteral("KeyPad"));
    m_service->bind(&lower, QStringLiteral("keypad"));
    QCOMPARE(m_service->resolve(QStringLiteral("KeyPad")), &upper);
    QCOMPARE(m_service->resolve(QStringLiteral("keypad")), &lower);
    m_service->unbind(QStringLiteral("KeyPad"));
    m_service->unbind(QStringLiteral("keypad"));
}

void TestNamingService::destructionListsStillBoundNames()
{
    // Both objects are locals that outlive the service: the reset below destroys it while they are
    // still bound.
    QObject b;
    QObject a;
    m_service->bind(&b, QStringLiteral("Beta"));
    m_service->bind(&a, QStringLiteral("Alpha"));
    m_owner.reset();
    QVERIFY(!INamingService::isActive());
    // The names come out sorted, not in binding order: Beta was bound first, yet Alpha is listed
    // first.
    const QString expected = QStringLiteral(
        "Attempted to close naming service with the following objects still registered (\"Alpha\", \"Beta\")");
    QVERIFY2(logText().contains(expected), qPrintable(logText()));
}

int main(int argc, char* argv[])
{
    // The application object comes first so that it exists for the whole life of the test object,
    // m_board included.
    QCoreApplication app(argc, argv);
    TestNamingService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_namingservice.moc"
