/*
 * Checks that Initialise starts active objects in the order they were added, repeats included, and
 * copes with an empty list. The tests register RecordingObjects, start the list and compare the
 * names that start() appended to a shared log. The list is a static member that outlives a test,
 * so it is emptied after each one.
 */
#include "testboard.h"

#include "hardware/activeobject.h"
#include "misc/initialise.h"

#include <QtTest>

namespace {
// Records the order in which active objects are started.
class RecordingObject : public ActiveObject
{
public:
    RecordingObject(const QString& name, QStringList* log)
        : ActiveObject(nullptr)
        , m_name(name)
        , m_log(log)
    {
    }
    void start() override { *m_log << m_name; }

private:
    QString m_name;
    // Not owned: the log belongs to the test, which declares it before the objects so that it
    // outlives them.
    QStringList* m_log;
};
} // namespace

class TestInitialise : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test; without it the list would keep pointers to local objects
    // of a test that has ended.
    void cleanup() { Initialise::m_activeObjects.clear(); }
    void startingAnEmptyListDoesNothing();
    void startsInOrderOfAddition();
    void objectAddedTwiceStartsTwice();

private:
    TestBoard m_board;
};

void TestInitialise::startingAnEmptyListDoesNothing()
{
    Initialise::startActiveObjects();
    QVERIFY(Initialise::m_activeObjects.isEmpty());
}

void TestInitialise::startsInOrderOfAddition()
{
    QStringList log;
    RecordingObject keyPad(QStringLiteral("KeyPad"), &log);
    RecordingObject battery(QStringLiteral("BatteryMonitor"), &log);
    RecordingObject gadget(QStringLiteral("SerialGadget"), &log);
    Initialise::addActiveObject(&keyPad);
    Initialise::addActiveObject(&battery);
    Initialise::addActiveObject(&gadget);
    Initialise::startActiveObjects();
    QCOMPARE(log, (QStringList {"KeyPad", "BatteryMonitor", "SerialGadget"}));
}

void TestInitialise::objectAddedTwiceStartsTwice()
{
    QStringList log;
    RecordingObject keyPad(QStringLiteral("KeyPad"), &log);
    Initialise::addActiveObject(&keyPad);
    Initialise::addActiveObject(&keyPad);
    Initialise::startActiveObjects();
    // Additions are not merged: one object added twice gives two entries, and so two calls of
    // start().
    QCOMPARE(log, (QStringList {"KeyPad", "KeyPad"}));
}

QTEST_GUILESS_MAIN(TestInitialise)
#include "tst_initialise.moc"
