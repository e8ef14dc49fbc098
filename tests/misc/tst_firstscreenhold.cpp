#include "database/idleslices.h"
#include "misc/firstscreenhold.h"

#include <QObject>
#include <QTimer>
#include <QtTest>

class TestFirstScreenHold : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void heldWorkNotStartedOnceExitBegins();
    void slicesStopOnceExitBegins();
};

void TestFirstScreenHold::cleanup()
{
    // A new start-up forgets the exit.
    FirstScreenHold::hold();
    FirstScreenHold::release();
}

void TestFirstScreenHold::heldWorkNotStartedOnceExitBegins()
{
    FirstScreenHold::hold();
    QObject context;
    QStringList ran;
    FirstScreenHold::whenShown(&context, [&ran] { ran << "held"; });
    FirstScreenHold::atExit(&context, [&ran] { ran << "stop"; });
    {
        QObject gone;
        FirstScreenHold::atExit(&gone, [&ran] { ran << "stop of a context gone"; });
    }
    FirstScreenHold::exitBegins();
    FirstScreenHold::exitBegins();
    QCOMPARE(ran, QStringList{"stop"});
    // The first screen shown after the exit began, and work handed over
    // later, start nothing; a stop handed over later runs at once.
    FirstScreenHold::release();
    FirstScreenHold::whenShown(&context, [&ran] { ran << "later"; });
    FirstScreenHold::atExit(&context, [&ran] { ran << "later stop"; });
    QCOMPARE(ran, (QStringList{"stop", "later stop"}));
}

void TestFirstScreenHold::slicesStopOnceExitBegins()
{
    QObject context;
    int slices = 0;
    IdleSlices::run(&context, [&slices] { return ++slices >= 1000; });
    QTRY_VERIFY(slices >= 1);
    FirstScreenHold::exitBegins();
    const int before = slices;
    // A turn queued after the next slice's.
    bool turned = false;
    QTimer::singleShot(0, &context, [&turned] { turned = true; });
    QTRY_VERIFY(turned);
    QCOMPARE(slices, before);
}

QTEST_GUILESS_MAIN(TestFirstScreenHold)
#include "tst_firstscreenhold.moc"
