// Starts the real program on a fresh simulated board: the settings document it
// writes holds the general, regional and recording setups with their
// defaults, and the session state machine's buffers, in client order; after
// a restart the program reads them back, except regional values the unit
// does not offer and affixes after a key that is no column.

#include "session_program.h"
#include "testboard.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
// Bounds two separate waits in run(), first for the log text and then for the end of the process.
// One run can therefore last about two minutes before it is given up.
constexpr int kSetupStartMs = 60000;
const char kSetupStartedLine[] = "Factory defaults saved to new settings_current.kvfav file";
// The path as the program sees it. board.path() turns it into the place to read from, while
// board.writeFile() takes it as it is.
const QString kSetupDocument = QStringLiteral("/mnt/nand/settings_current.kvfav");

// A file that is missing or cannot be opened reads as empty. A log not yet written thus counts as
// size 0, and a missing document fails later in setContent().
QByteArray setupReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The element shares its nodes with the document, so a change made through it changes the
// document. Without a "Settings" element it is null, and every lookup below it is null too.
QDomElement setupSettingsOf(QDomDocument& document)
{
    return document.documentElement().firstChildElement(QStringLiteral("Settings"));
}

// "name=text" of each child of the client's element, in document order.
QStringList setupChildren(const QDomElement& settings, const QString& client)
{
    // An absent client gives an empty list. text() gathers the text of nested elements as well, so
    // a child that holds only an empty map reads as "prefixData=".
    QStringList children;
    const QDomElement element = settings.firstChildElement(client);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child.tagName() + QLatin1Char('=') + child.text();
    return children;
}

void setupSetChild(QDomDocument& document, const QString& client, const QString& name, const QString& text)
{
    QDomElement element = setupSettingsOf(document).firstChildElement(client).firstChildElement(name);
    // The old text has to go first: a node appended to "high" would make the value "highlow". If
    // the element does not exist, the loop and the append do nothing, and the missing value only
    // shows when the document is read again.
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(text));
}
} // namespace

// One test covers both starts because the second depends on the document the first leaves on the
// same board.
class TestSetupClientsStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshStartWritesTheSetupsAndReadsThemBack();

private:
    // Starts the program, waits for the log text, stops it with SIGTERM and
    // returns what this run logged; a run that does not end with 0 says so.
    QString run(const TestBoard& board, const QByteArray& awaited);

    QString m_program;
};

// A failure here keeps the test function from running, so a missing program is reported by its
// path and not as a start that timed out.
void TestSetupClientsStart::initTestCase()
{
    m_program = sessionProgramPath();
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

QString TestSetupClientsStart::run(const TestBoard& board, const QByteArray& awaited)
{
    const QString logPath = board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"));
    // Both runs on a board use the same log path. The size before the start marks where this run's
    // lines begin, so a line from the first run is not taken for one of the second.
    const int logBefore = setupReadFile(logPath).size();
    QProcess app;
    sessionProgramStart(app, board, m_program);
    if (!app.waitForStarted(5000))
        return QStringLiteral("program did not start");
    QElapsedTimer waited;
    waited.start();
    // Reads the file anew at each call. With 5000 bytes before the start, a log of 6200 yields its
    // last 1200 bytes, and one of 1200 is returned whole.
    const auto logged = [&logPath, logBefore] {
        const QByteArray all = setupReadFile(logPath);
        // A full log is moved aside at start: then all of it is this run's.
        return all.size() >= logBefore ? all.mid(logBefore) : all;
    };
    // Ends when the text appears, the program stops or the time is up, and leaves it to the caller
    // to judge which. qWait() also handles events, which QProcess needs to notice that the program
    // has ended; a plain sleep would leave the state at Running.
    while (!logged().contains(awaited) && app.state() == QProcess::Running
           && waited.elapsed() < kSetupStartMs)
        QTest::qWait(100);
    // A request during start-up is kept until the start is complete.
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    const bool finished = app.waitForFinished(kSetupStartMs);
    // The result stays false after the forced end, so such a run is still reported as failed.
    if (!finished)
        app.kill();
    // Read after the process has ended so that the lines of the shutdown are included.
    const QString log = QString::fromUtf8(logged());
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    // The log follows the message to show how far the run came.
    if (!finished || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
        return QStringLiteral("program did not end with 0\n") + log;
    return log;
}

void TestSetupClientsStart::freshStartWritesTheSetupsAndReadsThemBack()
{
    // The same board serves both runs; a new one for the second would have no document to read
    // back.
    TestBoard board;
    QString log = run(board, kSetupStartedLine);
    QVERIFY2(log.contains(QLatin1String(kSetupStartedLine)), qPrintable(log.left(20000)));
    QVERIFY2(!log.contains(QStringLiteral("RecordingSetupModel Failed")), "no weight-field correction");

    QDomDocument document;
    QVERIFY(document.setContent(setupReadFile(board.path(kSetupDocument))));
    QStringList clients;
    for (QDomElement e = setupSettingsOf(document).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        clients << e.tagName();
    // In client order, as far as the clients wrote elements.
    const QStringList order {"DrugManager", "FieldLayoutSetup",   "WeighingSetupModel", "Vuda4WeighingSetupModel",
                             "Favourites",         "DraftingSetupModel", "GeneralSettings",  "SessionStatisticsSettings",
                             "RegionalSettings",   "BluetoothManager",   "SessionStateMachine", "RecordingSetupModel",
                             "FieldSettings",      "SerialPortSettings",
                             "WeighScale",         "features",           "AccountManager",
                             "SecurityManager"};
    // The fixed order reduced to the clients present. Comparing it with the document finds swapped
    // elements, and also an unknown or repeated name, since neither can appear in this list that
    // way.
    QStringList inOrder;
    for (const QString& client : order) {
        if (clients.contains(client))
            inOrder << client;
    }
    QCOMPARE(clients, inOrder);
    QVERIFY2(!clients.contains(QLatin1String("DrugManager")), "drugs travel in user favourites only");
    // The order comparison accepts a client that is absent, so those that must write an element
    // even on a fresh board are checked by name.
    for (const char* client : {"DraftingSetupModel", "GeneralSettings", "SessionStatisticsSettings",
                               "RegionalSettings", "BluetoothManager", "SessionStateMachine", "RecordingSetupModel", "FieldSettings",
                               "SerialPortSettings"})
        QVERIFY2(clients.contains(QLatin1String(client)), client);
    const QDomElement settings = setupSettingsOf(document);
    // The whole list is compared, so an added, dropped or moved setting fails here and needs its
    // entry in the right place.
    QCOMPARE(setupChildren(settings, QStringLiteral("GeneralSettings")),
             (QStringList {"backLight=auto", "backLightTimeout=3", "autoPowerOff=true", "sound=high",
                           "engineeringMode=false", "usbMode=ethernet", "customUsbMode=ethernet",
                           "wandm_On_English=false", "animalSummaryChartRange=12",
                           "finishedFirstTimeSetupWizard=false", "applicationMode=livestock"}));
    QCOMPARE(setupChildren(settings, QStringLiteral("RegionalSettings")),
             (QStringList {"Language=en", "CountryCode=nz",
                           "SupportedDateFormats=[dd/MM/yyyy,dd-MM-yyyy,dd-MM-yy,yyyy-MM-dd,MM-dd-yyyy]",
                           "DateFormat=dd/MM/yyyy", "TimeFormat=hh:mm", "Time24Hour=false", "WeightUnits=kg"}));
    QCOMPARE(setupChildren(settings, QStringLiteral("RecordingSetupModel")),
             (QStringList {"weightRecordingType=live_weight", "weightRecording=weight_recording_manual",
                           "isNoEidTimeoutEnabled=false", "noEidTimeoutTimeValue=3", "idEntryCreatesFileRecord=false",
                           "useExistingRecords=true", "repeatValueOverwrites=false",
                           "forceReturnToZeroBetweenRecords=false", "mandatoryIDField="}));
    for (const char* client : {"GeneralSettings", "RegionalSettings", "RecordingSetupModel"})
        QCOMPARE(settings.firstChildElement(QLatin1String(client)).attribute(QStringLiteral("version")),
                 QStringLiteral("1"));
    // The state machine's buffers: five empty maps, and no version.
    const QDomElement machine = settings.firstChildElement(QStringLiteral("SessionStateMachine"));
    QCOMPARE(setupChildren(settings, QStringLiteral("SessionStateMachine")),
             (QStringList {"repeatData=", "autoIncData=", "prefixData=", "suffixData=", "autoCalculationData="}));
    QVERIFY(!machine.hasAttribute(QStringLiteral("version")));
    // The empty texts above look the same with or without a map, so the map elements are looked
    // for themselves. The prefixes added further down need one to go into.
    for (QDomElement child = machine.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        QVERIFY(!child.firstChildElement(QStringLiteral("map")).isNull());

    // Changed while the program is off; the regional language, date format
    // and format list are values the unit does not offer.
    setupSetChild(document, QStringLiteral("GeneralSettings"), QStringLiteral("sound"), QStringLiteral("low"));
    setupSetChild(document, QStringLiteral("GeneralSettings"), QStringLiteral("finishedFirstTimeSetupWizard"),
                  QStringLiteral("true"));
    // Country, 24 hour clock and weight unit get values the unit accepts. They must survive
    // although other values of the same element are refused.
    setupSetChild(document, QStringLiteral("RegionalSettings"), QStringLiteral("CountryCode"), QStringLiteral("us"));
    setupSetChild(document, QStringLiteral("RegionalSettings"), QStringLiteral("Time24Hour"), QStringLiteral("true"));
    setupSetChild(document, QStringLiteral("RegionalSettings"), QStringLiteral("WeightUnits"), QStringLiteral("lb"));
    setupSetChild(document, QStringLiteral("RegionalSettings"), QStringLiteral("Language"),
                  QStringLiteral("../../../tmp/x"));
    setupSetChild(document, QStringLiteral("RegionalSettings"), QStringLiteral("DateFormat"),
                  QStringLiteral("dd'x'MM"));
    // The first format is offered and the second is not. The list must come back with all five
    // formats, not cut down to the one valid entry.
    setupSetChild(document, QStringLiteral("RegionalSettings"), QStringLiteral("SupportedDateFormats"),
                  QStringLiteral("[dd/MM/yyyy,yyyy';'MM]"));
    setupSetChild(document, QStringLiteral("RecordingSetupModel"), QStringLiteral("weightRecording"),
                  QStringLiteral("weight_recording_auto_no_id"));
    // The default is 3; a fraction also shows that the value is not cut to a whole number on the
    // way.
    setupSetChild(document, QStringLiteral("RecordingSetupModel"), QStringLiteral("noEidTimeoutTimeValue"),
                  QStringLiteral("7.5"));
    // Affixes for two columns; a key that is no column ends the map.
    {
        QDomElement prefix = setupSettingsOf(document)
                                 .firstChildElement(QStringLiteral("SessionStateMachine"))
                                 .firstChildElement(QStringLiteral("prefixData"))
                                 .firstChildElement(QStringLiteral("map"));
        // The order of the entries matters. "weight" is a column but stands after the unknown key,
        // so it must be lost, while "eid" before it is kept. If only the unknown key were skipped,
        // "weight=W" would come back too.
        for (const auto& entry : {qMakePair(QStringLiteral("eid"), QStringLiteral("NZ-")),
                                  qMakePair(QStringLiteral("nosuchcolumn"), QStringLiteral("x")),
                                  qMakePair(QStringLiteral("weight"), QStringLiteral("W"))}) {
            QDomElement value = document.createElement(QStringLiteral("value"));
            value.setAttribute(QStringLiteral("key"), entry.first);
            value.appendChild(document.createTextNode(entry.second));
            prefix.appendChild(value);
        }
    }
    QVERIFY(board.writeFile(kSetupDocument, document.toByteArray(1)));

    // Stopped as soon as it can take the request: it completes the start and
    // its shutdown writes what it read.
    log = run(board, "QuorvelQtApp,branch=");
    QVERIFY2(!log.startsWith(QStringLiteral("program did not")), qPrintable(log.left(20000)));
    QVERIFY2(!log.contains(QLatin1String(kSetupStartedLine)), "the document was not read");
    // Default values in the new document would not by themselves show that the edited ones were
    // read and turned down; this line does.
    QVERIFY2(log.contains(QStringLiteral("RegionalSettingsModel::load - refused")), qPrintable(log.left(20000)));

    // Parsed into a second document, because the first still holds the edits made here. Had the
    // shutdown written nothing, the file would still contain the refused language and the
    // comparison below would fail.
    QDomDocument reread;
    QVERIFY(reread.setContent(setupReadFile(board.path(kSetupDocument))));
    const QDomElement again = setupSettingsOf(reread);
    const QStringList general = setupChildren(again, QStringLiteral("GeneralSettings"));
    QVERIFY(general.contains(QStringLiteral("sound=low")));
    QVERIFY(general.contains(QStringLiteral("finishedFirstTimeSetupWizard=true")));
    QCOMPARE(setupChildren(again, QStringLiteral("RegionalSettings")),
             (QStringList {"Language=en", "CountryCode=us",
                           "SupportedDateFormats=[dd/MM/yyyy,dd-MM-yyyy,dd-MM-yy,yyyy-MM-dd,MM-dd-yyyy]",
                           "DateFormat=dd/MM/yyyy", "TimeFormat=hh:mm", "Time24Hour=true", "WeightUnits=lb"}));
    // If any of these elements is missing, the map is null and the list stays empty, which fails
    // the comparison.
    QDomElement prefixMap = again.firstChildElement(QStringLiteral("SessionStateMachine"))
                                .firstChildElement(QStringLiteral("prefixData"))
                                .firstChildElement(QStringLiteral("map"));
    QStringList prefixes;
    for (QDomElement value = prefixMap.firstChildElement(); !value.isNull(); value = value.nextSiblingElement())
        prefixes << value.attribute(QStringLiteral("key")) + QLatin1Char('=') + value.text();
    QCOMPARE(prefixes, QStringList {QStringLiteral("eid=NZ-")});
    const QStringList recording = setupChildren(again, QStringLiteral("RecordingSetupModel"));
    QVERIFY(recording.contains(QStringLiteral("weightRecording=weight_recording_auto_no_id")));
    QVERIFY(recording.contains(QStringLiteral("noEidTimeoutTimeValue=7.5")));
}

// The program runs as a process of its own, so the test needs only a core application, without a
// display, for its waits and for QProcess.
QTEST_GUILESS_MAIN(TestSetupClientsStart)
#include "tst_setupclientsstart.moc"
