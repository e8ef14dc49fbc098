#include "database/ifieldattributetable.h"
#include "database/weightrecordinghistorymodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/fieldlist.h"
#include "hardware/bluetoothmanager.h"
#include "hardware/iwifimanager.h"
#include "misc/backgroundprocess.h"
#include "startup/initialise.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "programobjects.h"
#include "startup/quorvelapp.h"
#include "scp/scpmodel.h"
#include "testboard.h"
#include "webapi/webapiport.h"

#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

// The program's start-up, run in this process on a fresh simulated board:
// once the serial ports exist it goes on in steps, and the event loop answers
// what came in between two of them, never inside an open transaction. A
// command that needs what is not made yet is refused at once, and what can
// wait until the first screen is shown waits (the history's read, the radios'
// board scripts, the fields' widest values).
class TestStartupSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loopTurnsInPhase_data();
    void loopTurnsInPhase();
    void noTurnInsideATransaction_data();
    void noTurnInsideATransaction();
    void webApiCommandsRefusedBeforeTheWebApi_data();
    void webApiCommandsRefusedBeforeTheWebApi();
    void historyReadAfterFirstScreen();
    void radioScriptsWaitForTheFirstScreen_data();
    void radioScriptsWaitForTheFirstScreen();
    void laterWidthsMeasuredInSlices();

private:
    // The board scripts (their paths' ends) that the radio managers have
    // started with no argument: the scripts run once at start-up.
    static QStringList startedRadioScripts();

    TestBoard m_board;
    QObject* m_parent = nullptr;
    // The phases in which a queued event ran during start-up.
    QSet<QString> m_phasesWithTurns;
    // What the web API's commands answered in phase 3, by name, and whether
    // one of them reached the program listening on the web API's port.
    QMap<QString, int> m_webApiAnswers;
    bool m_webApiPortReached = false;
    // The history's session when start-up was over.
    qint64 m_historySessionAtEnd = 0;
    QStringList m_scriptsStartedBeforeFirstScreen;
    bool m_firstScreenShown = false;
};

QStringList TestStartupSteps::startedRadioScripts()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    QList<BackgroundProcess*> processes;
    if (IWiFiManager* wifi = app.existingWiFiManager())
        processes += wifi->findChildren<BackgroundProcess*>();
    processes += app.bluetoothManager()->findChildren<BackgroundProcess*>();
    QStringList scripts;
    for (const BackgroundProcess* process : qAsConst(processes)) {
        const QString program = process->program();
        if (process->arguments().isEmpty() && !program.isEmpty())
            scripts.append(program.section(QLatin1Char('/'), -2));
    }
    return scripts;
}

void TestStartupSteps::initTestCase()
{
    QVERIFY(m_board.isValid());
    // Another program holds the web API's port until phase 8 makes the web
    // API; it ends every connection at once.
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    connect(&other, &QTcpServer::newConnection, this, [this, &other] {
        m_webApiPortReached = true;
        while (QTcpSocket* socket = other.nextPendingConnection())
            socket->abort();
    });
    QVERIFY(m_board.writeFile(QString::fromLatin1(WebApiPort::kSimulatedPortFile),
                              QByteArray::number(other.serverPort())));
    // Always due: it runs at every turn of the loop.
    QTimer due;
    due.setInterval(0);
    connect(&due, &QTimer::timeout, this, [this, &other] {
        const QString phase = Initialise::currentPhase();
        if (phase.isEmpty())
            return;
        m_phasesWithTurns.insert(phase.left(1));
        if (phase.startsWith(QLatin1Char('3')) && other.isListening()) {
            for (const ScpModel::ScpCommand& command : ScpModel::scpHandlers()) {
                if (command.name != QLatin1String("FL") && command.name != QLatin1String("VM"))
                    continue;
                QString reply;
                m_webApiAnswers.insert(command.name, command.handler(QString(), reply));
            }
            other.close();
        }
    });
    due.start();
    QString reason;
    m_parent = TestSupport::startProgramObjects(false, &reason);
    due.stop();
    QVERIFY2(m_parent, qPrintable(reason));
    QVERIFY(Initialise::currentPhase().isEmpty());
    m_historySessionAtEnd = WeightRecordingHistoryModel::m_instance->sessionIdOfThisModel();
    m_scriptsStartedBeforeFirstScreen = startedRadioScripts();
}

void TestStartupSteps::cleanupTestCase()
{
    WeightRecordingHistoryModel::m_instance.reset();
    delete m_parent;
}

void TestStartupSteps::loopTurnsInPhase_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<bool>("turns");
    // Phase 1 makes the serial ports' prerequisites: nothing can come in.
    QTest::newRow("1 application object, database") << QStringLiteral("1") << false;
    QTest::newRow("2 board devices, serial ports") << QStringLiteral("2") << true;
    QTest::newRow("3 table models") << QStringLiteral("3") << true;
    QTest::newRow("4 calculated features") << QStringLiteral("4") << true;
    QTest::newRow("5 session state machine") << QStringLiteral("5") << true;
    QTest::newRow("6 weighing engine, settings") << QStringLiteral("6") << true;
    QTest::newRow("7 splash screen, start-up repair") << QStringLiteral("7") << true;
    QTest::newRow("8 after the repair") << QStringLiteral("8") << true;
}

void TestStartupSteps::loopTurnsInPhase()
{
    QFETCH(QString, phase);
    QFETCH(bool, turns);
    QCOMPARE(m_phasesWithTurns.contains(phase), turns);
}

void TestStartupSteps::noTurnInsideATransaction_data()
{
    QTest::addColumn<bool>("transaction");
    QTest::newRow("no transaction: the loop turns") << false;
    QTest::newRow("open transaction: events wait") << true;
}

void TestStartupSteps::noTurnInsideATransaction()
{
    QFETCH(bool, transaction);
    QSqlDatabase db = QSqlDatabase::database();
    bool ran = false;
    QTimer::singleShot(0, this, [&ran] { ran = true; });
    if (transaction)
        QVERIFY(db.transaction());
    QCOMPARE(Initialise::letEventLoopTurn(), !transaction);
    QCOMPARE(ran, !transaction);
    if (transaction)
        QVERIFY(db.rollback());
    QTRY_VERIFY(ran);
}

void TestStartupSteps::webApiCommandsRefusedBeforeTheWebApi_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("sessions list") << QStringLiteral("FL");
    QTest::newRow("features") << QStringLiteral("VM");
}

// Sent to whatever holds the port, the request would carry the serial
// secret to another program and hold start-up until its time-out.
void TestStartupSteps::webApiCommandsRefusedBeforeTheWebApi()
{
    QFETCH(QString, command);
    QVERIFY(!m_webApiPortReached);
    QCOMPARE(m_webApiAnswers.value(command, -1), int(ScpModel::SCP_NOT_POSSIBLE));
}

// Nothing shown before home needs the history's records: they are read in a
// turn of the loop of their own once the first screen is shown.
void TestStartupSteps::historyReadAfterFirstScreen()
{
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(current > 0);
    QCOMPARE(m_historySessionAtEnd, qint64(-1));
    WeightRecordingHistoryModel* history = WeightRecordingHistoryModel::m_instance.data();
    m_firstScreenShown = true;
    Initialise::afterFirstScreen(m_parent);
    QCOMPARE(history->sessionIdOfThisModel(), qint64(-1));
    QTRY_COMPARE(history->sessionIdOfThisModel(), current);
}

void TestStartupSteps::radioScriptsWaitForTheFirstScreen_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("Wi-Fi") << QStringLiteral("wifi/wifi.sh");
    QTest::newRow("Bluetooth") << QStringLiteral("bluetooth/bt.sh");
}

void TestStartupSteps::radioScriptsWaitForTheFirstScreen()
{
    QFETCH(QString, script);
    QVERIFY2(!m_scriptsStartedBeforeFirstScreen.contains(script),
             qPrintable(script + QStringLiteral(" started before the first screen")));
    if (!m_firstScreenShown) {
        m_firstScreenShown = true;
        Initialise::afterFirstScreen(m_parent);
    }
    QTRY_VERIFY2(startedRadioScripts().contains(script), qPrintable(script + QStringLiteral(" never started")));
}

// After the first screen, a layout written later (a web client's read of a
// session) does not read a whole record table for a width not known in its
// own turn: the width is measured in slices afterwards.
void TestStartupSteps::laterWidthsMeasuredInSlices()
{
    if (!m_firstScreenShown) {
        m_firstScreenShown = true;
        Initialise::afterFirstScreen(m_parent);
    }
    QTRY_VERIFY(!FieldLayoutTable::widthsDeferred());
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    IFieldAttributeTable* fat = app.fieldAttributeTable();
    const QString attribute = IFieldAttributeTable::kActualMaxDataWidthColumnName;
    const QString notes = QStringLiteral("animalnotes");
    QVERIFY(fat->setAttribute(notes, attribute, QStringLiteral("-1")));

    FieldList list(QStringLiteral("K"), 1);
    list.append(QSharedPointer<LayoutField>::create(notes, fat, app.fieldManager()));
    QVERIFY(FieldLayoutTable::Writer::setFieldList(1, QStringLiteral("K"), list));
    QVERIFY(FieldLayoutTable::widthsDeferred());
    QCOMPARE(fat->getAttribute(notes, attribute), QStringLiteral("-1"));
    QTRY_VERIFY(!FieldLayoutTable::widthsDeferred());
    QCOMPARE(fat->getAttribute(notes, attribute), QStringLiteral("0"));
}

QTEST_MAIN(TestStartupSteps)
#include "tst_startupsteps.moc"
