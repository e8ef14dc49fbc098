/*
 * Tests the singleton's life cycle and the checked cast in this process, and the cases that end a
 * process in a child. For those the program starts itself again with an option, a case name and a
 * board root; main() sees them and runs that single case instead of the tests. The parent then
 * checks the exit code and the text on standard error. The instance pointer is shared by the whole
 * process, so each test here leaves no Counter behind.
 */
#include "testboard.h"

#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "singleton/singleton.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {
constexpr const char* kFatalCaseOption = "--fatal-case";

class Counter : public QObject, public Singleton<Counter>
{
public:
    explicit Counter(QObject* parent)
        : QObject(parent)
    {
    }
    void initialise() override
    {
        ++initialiseCalls;
        // Has to be recorded during the call; once construct() has returned, the order of the two
        // steps can no longer be seen.
        instanceSetDuringInitialise = Singleton<Counter>::exists() && &Singleton<Counter>::instance() == this;
    }
    int initialiseCalls = 0;
    bool instanceSetDuringInitialise = false;
};

// Cases that must end the process; each runs in a child process.
void runFatalCase(const QByteArray& name)
{
    // These names must match the row tags in fatalCases_data. An unknown name does nothing, so the
    // child exits with 0 and the parent's check for 255 fails.
    if (name == "construct twice") {
        Singleton<Counter>::construct(nullptr);
        Singleton<Counter>::construct(nullptr);
    } else if (name == "instance before construct") {
        Singleton<Counter>::instance();
    } else if (name == "cast of null") {
        asserting_cast<QTimer*>(static_cast<QObject*>(nullptr));
    } else if (name == "cast to another class") {
        QObject object;
        asserting_cast<QTimer*>(&object);
    } else if (name == "naming service missing") {
        INamingService::instance();
    }
}
} // namespace

class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void constructSetsInstanceBeforeInitialise();
    void destructionClearsInstance();
    void assertingCastOfTheRightClass();
    void fatalCases_data();
    void fatalCases();
};

void TestSingleton::constructSetsInstanceBeforeInitialise()
{
    QVERIFY(!Singleton<Counter>::exists());
    // Owns the counter and destroys it on leaving the function, which clears the instance for the
    // next test.
    QObject parent;
    Counter* counter = Singleton<Counter>::construct(&parent);
    QCOMPARE(counter->parent(), &parent);
    QCOMPARE(&Singleton<Counter>::instance(), counter);
    QCOMPARE(counter->initialiseCalls, 1);
    QVERIFY(counter->instanceSetDuringInitialise);
}

void TestSingleton::destructionClearsInstance()
{
    // The previous test's parent destroyed its counter.
    QVERIFY(!Singleton<Counter>::exists());
    Counter* counter = Singleton<Counter>::construct(nullptr);
    QVERIFY(Singleton<Counter>::exists());
    delete counter;
    QVERIFY(!Singleton<Counter>::exists());
}

void TestSingleton::assertingCastOfTheRightClass()
{
    QTimer timer;
    QObject* object = &timer;
    QCOMPARE(asserting_cast<QTimer*>(object), &timer);
}

void TestSingleton::fatalCases_data()
{
    // A piece of text that the child must print on standard error, so that ending for some other
    // reason does not pass.
    QTest::addColumn<QString>("expression");
    QTest::newRow("construct twice") << "!m_instance";
    QTest::newRow("instance before construct") << "\"m_instance\"";
    QTest::newRow("cast of null") << "cast.h";
    QTest::newRow("cast to another class") << "cast.h";
    QTest::newRow("naming service missing") << "NamingService::_instance";
}

void TestSingleton::fatalCases()
{
    QFETCH(QString, expression);
    // The child ends without cleaning up: the board root is this process's.
    QTemporaryDir root;
    // The child makes this directory its current one, so it must exist before the child starts.
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/mnt/nand")));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kFatalCaseOption), QString::fromLatin1(QTest::currentDataTag()), root.path()});
    QVERIFY(child.waitForFinished(10000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardError());
    // The child has to exit by itself with code 255; being killed by a signal would count as
    // CrashExit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 255, qPrintable(output));
    QVERIFY2(output.contains(expression), qPrintable(output));
}

int main(int argc, char* argv[])
{
    // Checked before QTest sees the arguments, as it would not know the option. Four arguments are
    // the program, the option, the case name and the root.
    if (argc == 4 && std::strcmp(argv[1], kFatalCaseOption) == 0) {
        QCoreApplication app(argc, argv);
        // Set before the path below is asked for, so that it lies under the directory the parent
        // prepared.
        BoardPaths::setRoot(QString::fromLocal8Bit(argv[3]));
        QDir::setCurrent(BoardPaths::path(QStringLiteral("/mnt/nand")));
        TestSupport::ensureLogger();
        runFatalCase(QByteArray(argv[2]));
        return 0; // not ended: the parent reports the failure
    }
    QCoreApplication app(argc, argv);
    TestBoard board;
    TestSingleton test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleton.moc"
