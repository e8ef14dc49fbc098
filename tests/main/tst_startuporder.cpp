/*
 * Checks the order of start-up from outside and from inside. One test runs the built program as a
 * child process on a temporary board directory and compares the log it leaves with the expected
 * phases and active objects. The other two tests share one start-up made in this process by
 * programObjects(), which stays alive until cleanupTestCase(). The last test turns the order of
 * signal delivery into a list: probes on the receivers' own signals note a name the first time it
 * is heard, and the list is compared after a single emit.
 */
#include "programobjects.h"
#include "testboard.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "database/weightrecordinghistorymodel.h"
#include "drafting/draftingmodel.h"
#include "drugs/treatmentmanager.h"
#include "drugs/withholdingperiodmodel.h"
#include "features/animalagemodel.h"
#include "features/targetweightfeatures.h"
#include "features/weightgainmodel.h"
#include "field/historicfeaturemodel.h"
#include "hardware/activeobject.h"
#include "startup/initialise.h"
#include "mvp/features/daysonforagemodel.h"
#include "namingservice/inamingservice.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "topbar/imessagemediator.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "weighingscreen/recordannunciatormodel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

namespace {

// How long the program is given to start or end: generous, for a busy machine.
constexpr int kStartupWaitMs = 90000;

// Compared whole and by position with the texts the log shows between quotes, so a phase renamed,
// added, repeated or moved fails the test. A text here must hold no double quote, because the
// capture stops at one.
const QStringList kPhases {
    QStringLiteral("1 application object, key pad, style, database"),
    QStringLiteral("2 board devices and radios"),
    QStringLiteral("3 session, logging, terminal, table models, live weight"),
    QStringLiteral("4 calculated features"),
    QStringLiteral("5 session state machine"),
    QStringLiteral("6 weighing engine, USB gadgets, settings, history, translations"),
    QStringLiteral("7 splash screen and start-up repair"),
    QStringLiteral("8 after the repair"),
};

// Class names in starting order, used in two ways: joined with ", " against the program's log
// line, and one by one against the objects made in this process. BluetoothPort stands here four
// times because the comparison is by position and count, not by set.
const QStringList kActiveObjects {
    QStringLiteral("KeyPad"),           QStringLiteral("HidInput"),         QStringLiteral("BatteryMonitor"),
    QStringLiteral("Battery"),          QStringLiteral("LightSensor"),      QStringLiteral("TemperatureSensor"),
    QStringLiteral("BluetoothPort"),    QStringLiteral("BluetoothPort"),    QStringLiteral("BluetoothPort"),
    QStringLiteral("BluetoothPort"),    QStringLiteral("UsbGadgetStatusMonitor"), QStringLiteral("MassStorageGadget"),
    QStringLiteral("EthernetGadget"),   QStringLiteral("SerialGadget"),
};

// The trailing space belongs to the prefix: what follows it on the log line is the joined list of
// names.
const QString kActiveObjectsLine = QStringLiteral("Initialise::startActiveObjects - starting ");

// Stands in for the top bar's message mediator (made with the main window):
// tells the test what is posted.
class PostedMessages : public QObject, public IMessageMediator
{
public:
    // May be empty, in which case messages are dropped. The pointer it receives is borrowed from
    // the caller's shared pointer and is meant for use during the call.
    std::function<void(ITopBarMessage*)> onPost;

    int createPort() override { return 1; }
    // Goes through the two-argument form, so that onPost hears of both kinds of post.
    bool post(QSharedPointer<ITopBarMessage> msg) override { return post(msg, 0); }
    // Tells onPost inside the poster's own call, which is what gives the message its place in the
    // order of receivers. The second argument plays no part.
    bool post(QSharedPointer<ITopBarMessage> msg, int) override
    {
        // Calling an empty std::function would throw std::bad_function_call.
        if (onPost)
            onPost(msg.data());
        return true;
    }
    // Nothing is kept by post(), so there is nothing to remove and get() has only a null pointer
    // to give.
    void remove(QSharedPointer<ITopBarMessage>) override {}
    QSharedPointer<ITopBarMessage> get() override { return {}; }
};

// Gives an empty array for a file that cannot be opened, so that a caller can poll for a log the
// program has not made yet. An empty file looks the same to the caller.
QByteArray readStartupFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The order in which start-up makes the program's objects and connections,
// as the running program shows it: who hears of the end of an animal first,
// which devices start in which order, and what one start logs.
class TestStartupOrder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order of their declaration: both child processes are over
    // before this process makes its own start-up, and the test that changes the models' values
    // comes last.
    void initTestCase();
    void cleanupTestCase();
    void oneStartLogsEachPhaseOnce_data();
    void oneStartLogsEachPhaseOnce();
    void activeObjectsInOrder();
    void endOfAnimalReachesReceiversInOrder();

private:
    // The start-up in this process, made by the first test that needs it.
    QObject* programObjects();

    QString m_program;
    // Made together with the in-process start-up. It is freed with the test object, after
    // cleanupTestCase() has deleted the objects that ran on it.
    QScopedPointer<TestBoard> m_board;
    // Parent of the objects made by the in-process start-up; null until programObjects() has
    // succeeded.
    QObject* m_parent = nullptr;
};

// A failed check here makes Qt Test skip the test functions. With the variable set to "/b", the
// program is looked for at "/b/src/QuorvelQtApp".
void TestStartupOrder::initTestCase()
{
    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "QUORVEL_TEST_BINARY_DIR is not set");
    m_program = binaryDir + QStringLiteral("/src/QuorvelQtApp");
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

void TestStartupOrder::cleanupTestCase()
{
    // The history hangs on a static pointer. It is released here while the objects under m_parent
    // still exist, rather than at the end of the process.
    WeightRecordingHistoryModel::m_instance.reset();
    // Deleting null is harmless, which covers a run where no test asked for the start-up.
    delete m_parent;
}

// Starts the objects on the first call and hands out the same parent afterwards. After a failure
// m_parent stays null, so the next caller tries again on a new board; callers check for null.
QObject* TestStartupOrder::programObjects()
{
    if (!m_parent) {
        m_board.reset(new TestBoard);
        QString reason;
        m_parent = TestSupport::startProgramObjects(false, &reason);
        if (!m_parent)
            qWarning("%s", qPrintable(reason));
    }
    return m_parent;
}

void TestStartupOrder::oneStartLogsEachPhaseOnce_data()
{
    QTest::addColumn<bool>("favouriteUpdate");
    QTest::newRow("normal start") << false;
    // The same start, without the web API server, and no main window.
    QTest::newRow("favourite update") << true;
}

// Each row gets its own root directory, so the log holds the lines of one start and a repeated
// phase can only come from that start.
void TestStartupOrder::oneStartLogsEachPhaseOnce()
{
    QFETCH(bool, favouriteUpdate);
    // Declared before the process on purpose of order: locals go in reverse, so a child left
    // running by a failed check is killed by the QProcess destructor before its directory is
    // removed.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString workDir = root.filePath(QStringLiteral("mnt/nand"));
    QVERIFY(QDir().mkpath(workDir));
    QVERIFY(TestSupport::writeFinishedWizardSettings(workDir));

    QProcess app;
    // The child's error output appears in the test's own output, where it helps to explain a
    // failed start.
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.setWorkingDirectory(workDir);
    QStringList arguments {QStringLiteral("--board-root"), root.path()};
    if (favouriteUpdate)
        arguments.append(QStringLiteral("-updatefavs"));
    app.start(m_program, arguments);
    QVERIFY(app.waitForStarted(5000));
    const QString logPath = root.filePath(QStringLiteral("tmp/logfiles/QuorvelQtApp.log"));
    // A normal start keeps running, so it is ended by SIGTERM once the log shows how far it has
    // come. A favourite update ends by itself and gets no signal.
    if (!favouriteUpdate) {
        // Running: the active objects have been started under the main window.
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(readStartupFile(logPath)).contains(kActiveObjectsLine), kStartupWaitMs);
        ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    }
    QVERIFY(app.waitForFinished(kStartupWaitMs));
    // A process ended by the default action of SIGTERM would be reported as CrashExit, so this
    // also checks that the program handles the signal and leaves in its usual way.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);

    const QString log = QString::fromUtf8(readStartupFile(logPath));
    QStringList phases;
    // From a line with start-up phase "2 board devices and radios" took, the capture is the text
    // between the quotes.
    const QRegularExpression phaseLine(QStringLiteral("start-up phase \"([^\"]+)\" took"));
    for (auto it = phaseLine.globalMatch(log); it.hasNext();)
        phases.append(it.next().captured(1));
    QCOMPARE(phases, kPhases);

    // The web API server logs where it listens, or that it cannot.
    QCOMPARE(log.contains(QStringLiteral("ADSWebServer::ADSWebServer - ")), !favouriteUpdate);

    QStringList activeLines;
    // The prefix is escaped so that it matches literally. The capture ends at a line break or a
    // double quote, whichever comes first.
    const QRegularExpression activeLine(QRegularExpression::escape(kActiveObjectsLine) + QStringLiteral("([^\n\"]*)"));
    for (auto it = activeLine.globalMatch(log); it.hasNext();)
        activeLines.append(it.next().captured(1).trimmed());
    // The expected list has a single element, the joined names, so a second starting line fails as
    // well as a wrong order. A favourite update must log no such line.
    if (favouriteUpdate)
        QVERIFY2(activeLines.isEmpty(), qPrintable(activeLines.join(QLatin1Char('\n'))));
    else
        QCOMPARE(activeLines, QStringList {kActiveObjects.join(QStringLiteral(", "))});
}

// Reads the names from the objects themselves through their meta-objects, independent of what the
// program writes to its log.
void TestStartupOrder::activeObjectsInOrder()
{
    QVERIFY(programObjects());
    QStringList names;
    for (const ActiveObject* object : qAsConst(Initialise::m_activeObjects))
        names.append(QString::fromLatin1(object->metaObject()->className()));
    QCOMPARE(names, kActiveObjects);
}

void TestStartupOrder::endOfAnimalReachesReceiversInOrder()
{
    QObject* parent = programObjects();
    QVERIFY(parent);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    SM::StateMachineSignaller* signaller = SM::ISessionStateMachine::instance()->getSignaller();
    QVERIFY(signaller);

    // Each receiver is put in a state that its handling of the end of the
    // animal changes; the change is seen from a signal it sends, or from the
    // next receiver's signal.
    const QList<HistoricFeatureModel*> historic
        = parent->findChildren<HistoricFeatureModel*>(QString(), Qt::FindDirectChildrenOnly);
    // With no such feature the loops below would do nothing and the first receivers would drop out
    // of the check unnoticed.
    QVERIFY(!historic.isEmpty());
    for (HistoricFeatureModel* feature : historic)
        feature->setValue(QStringLiteral("12"));
    DraftingModel* drafting = DraftingModel::instance();
    drafting->setValue(QStringLiteral("2"));
    // Clearing the direction can only be seen if there was one, so the value is confirmed before
    // it is relied on.
    QCOMPARE(drafting->getValue(), QStringLiteral("2"));
    RecordAnnunciatorModel* annunciator = RecordAnnunciatorModel::instance();
    annunciator->eh_overwrittenRecord();
    TreatmentManager* treatments = app.treatmentManager();
    treatments->disableFeature(QStringLiteral("dose"), QStringLiteral("5"));
    PowerSavings* powerSavings = app.powerSavings();
    QVERIFY(powerSavings->idleTimeout() != 0);
    powerSavings->backlightTimer().stop();
    PostedMessages messages;
    // The name must be free: this process has no main window that could have bound its own
    // mediator.
    QVERIFY(!INamingService::instance()->resolve(IMessageMediator::Name()));
    INamingService::instance()->bind(&messages, IMessageMediator::Name());

    QStringList order;
    // Notes a name once, however often its receiver speaks. If the annunciator's flag is down when
    // DataEntryPresenterFacade is heard, RecordAnnunciatorModel goes into the list first and
    // DataEntryPresenterFacade after it.
    const auto note = [&order, annunciator](const QString& name) {
        // The annunciator only clears its flag: it ran before whoever
        // speaks next.
        if (!annunciator->isOverwritten() && !order.contains(QStringLiteral("RecordAnnunciatorModel")))
            order.append(QStringLiteral("RecordAnnunciatorModel"));
        if (!name.isEmpty() && !order.contains(name))
            order.append(name);
    };
    // Context of the connections below. It is destroyed before order, so no probe can write to the
    // list after it is gone.
    QObject probes;
    QStringList expected;
    for (HistoricFeatureModel* feature : historic) {
        const QString name = QStringLiteral("HistoricFeatureModel ") + feature->getFeatureName();
        expected.append(name);
        connect(feature, &AbstractFeature::valueChanged, &probes, [note, name] { note(name); });
    }
    // The sequence of this list is itself the expectation: it is copied into expected as the
    // probes are connected.
    const QList<AbstractFeature*> features {drafting,
                                            WeightGainModel::instance(),
                                            TargetWeightFeature::instance(),
                                            TargetWeightDifferenceFeature::instance(),
                                            TargetWeightPercentageFeature::instance(),
                                            AnimalAgeModel::instance(),
                                            DaysOnForageModel::instance()};
    for (AbstractFeature* feature : features) {
        const QString name = QString::fromLatin1(feature->metaObject()->className());
        expected.append(name);
        connect(feature, &AbstractFeature::valueChanged, &probes, [note, name] { note(name); });
    }
    // Other kinds of message may be posted too; the cast lets only the withholding-period warning
    // count.
    messages.onPost = [note](ITopBarMessage* message) {
        if (dynamic_cast<WithHoldingPeriodMsg*>(message))
            note(QStringLiteral("WithHoldingPeriodModel"));
    };
    connect(DataEntryPresenterFacade::instance(), &DataEntryPresenterFacade::endOfAnimal, &probes,
            [note] { note(QStringLiteral("DataEntryPresenterFacade")); });
    connect(treatments, &TreatmentManager::featureAvailabilityChanged, &probes,
            [note] { note(QStringLiteral("TreatmentManager")); });
    connect(powerSavings, &PowerSavings::awake, &probes, [note] { note(QStringLiteral("PowerSavings")); });
    expected << QStringLiteral("WithHoldingPeriodModel") << QStringLiteral("RecordAnnunciatorModel")
             << QStringLiteral("DataEntryPresenterFacade") << QStringLiteral("TreatmentManager")
             << QStringLiteral("PowerSavings");

    // The list is compared without a turn of the event loop, so a receiver reached by a queued
    // connection would be missing from it.
    emit signaller->endOfAnimal(7);
    // An empty name adds nothing itself but still picks up the annunciator, in case nobody spoke
    // after it.
    note(QString());
    // Unbound before the comparison, because a failing QCOMPARE returns at once and would leave
    // the naming service with a pointer to a local object.
    INamingService::instance()->unbind(IMessageMediator::Name());
    QCOMPARE(order, expected);
}

QTEST_MAIN(TestStartupOrder)
#include "tst_startuporder.moc"
