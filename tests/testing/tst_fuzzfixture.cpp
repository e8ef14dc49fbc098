// The fuzz targets' fixture of the program's start-up objects, in a process
// of its own that ends as a libFuzzer run does (exit(), never a teardown of
// the objects): the weighing engine's reader thread is stopped and joined
// before exit frees what it reads.

#include "../../fuzz/fuzzfixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kFuzzFixtureChildMs = 120000;
constexpr int kFuzzFixtureThreadRunning = 3;
int g_fuzzFixtureExitCode = 0;

// Registered before the fixture is made, so exit runs it after the
// fixture's own exit work: by then no reader may be left.
void fuzzFixtureAtExit()
{
    ::_exit(WeighScalePortPrivate::SpiDeviceAd779x::instance ? kFuzzFixtureThreadRunning : g_fuzzFixtureExitCode);
}

} // namespace

class TestFuzzFixture : public QObject
{
    Q_OBJECT

private slots:
    void weighingThreadStoppedBeforeExit();
};

void TestFuzzFixture::weighingThreadStoppedBeforeExit()
{
    // The scratch board goes with the child; its files stay in here.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        std::atexit(fuzzFixtureAtExit);
        char name[] = "fuzzfixture";
        char* arguments[] = {name, nullptr};
        int argc = 1;
        char** argv = arguments;
        FuzzFixture::program(&argc, &argv, "fuzzfixture");
        // The reader ran: there was something to stop.
        g_fuzzFixtureExitCode = WeighScalePortPrivate::SpiDeviceAd779x::instance ? 0 : 2;
        std::exit(0);
    }
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < kFuzzFixtureChildMs)
        QTest::qSleep(50);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        QFAIL("the fixture's process did not end");
    }
    QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("status %1").arg(status)));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_APPLESS_MAIN(TestFuzzFixture)
#include "tst_fuzzfixture.moc"
