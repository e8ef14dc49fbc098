// A unit sealed for trade use (OIML III on its own span-calibrated cell, 4
// calibrations and 7 configurations counted) run as the unit runs, by keys,
// the service port and the web API: a raw write of the weights-and-measures
// record after a counted switch-off never rewinds its counters or sets the
// mode uncounted, and setting the mode again is counted; span calibration's
// no-load step is counted and its zero goes back when the calibration is
// left; documents add or change no weighings, live or fleece weights, nor
// give a record that holds none a weight, and demonstration mode is
// refused; the first-time setup does not come back over the web API, and
// where it is shown its country leaves the unit in kilograms; a weighing
// moved to another session by keys stays the cell's, and a favourite's
// repeated weight is not recorded.
// The trade check of every board (common/tradecheck.cpp) judges each run as
// well.

#include "session_program.h"

#include "../webapi/webapi_client.h"
#include "testeeprom.h"

#include "platform/eeprom.h"
#include "webapi/httpdemomode.h"

namespace {

// Generous: the program shares a possibly busy machine.
constexpr int kTradeWaitMs = 60000;
const QByteArray kTradeEid = "982000000000120";
const QByteArray kTradeSealed = "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n";

// The unit's settings: the own cell's row (code 2, 2000 kg at 2 mV/V in
// 0.5 kg) span-calibrated, trade use offered in English, and, on a unit set
// up, the first-time setup finished; the recording setup's elements as
// given (none: live weight, recorded by the record key).
QByteArray tradeSettings(bool setUp, const QByteArray& recording = {})
{
    return "<Korvath-Quorvel-Settings>\n <Header>\n  <Name>Current</Name>\n  <Version>1</Version>\n </Header>\n"
           " <Settings>\n  <GeneralSettings version=\"1\">\n"
           + QByteArray(setUp ? "   <finishedFirstTimeSetupWizard>true</finishedFirstTimeSetupWizard>\n" : "")
           + "   <wandm_On_English>true</wandm_On_English>\n  </GeneralSettings>\n"
             "  <WeighScale>\n   <FactoryCalibration>\n    <Zero_mVpV>120576</Zero_mVpV>\n"
             "    <Two_mVpV>536864</Two_mVpV>\n    <LastConnectedCellCode>2</LastConnectedCellCode>\n"
             "   </FactoryCalibration>\n   <LoadCellCalibrationTable>\n    <CellCode id=\"0x2\">\n"
             "     <FullScaleDivisionskg>4000</FullScaleDivisionskg>\n"
             "     <FullScaleDivisionslb>4409</FullScaleDivisionslb>\n"
             "     <PlatformAllowanceDivisionskg>2000</PlatformAllowanceDivisionskg>\n"
             "     <PlatformAllowanceDivisionslb>2204</PlatformAllowanceDivisionslb>\n"
             "     <SensitivitymVpV>2</SensitivitymVpV>\n     <NominalResolutionCodekg>20</NominalResolutionCodekg>\n"
             "     <AutoRange>0</AutoRange>\n     <FineModeValid>0</FineModeValid>\n"
             "     <FastModeValid>0</FastModeValid>\n     <SpanCalibrated>1</SpanCalibrated>\n"
             "     <SensitivityUnits>0</SensitivityUnits>\n     <Modified>1</Modified>\n"
             "     <TestWeightUnits>0</TestWeightUnits>\n     <AdcPlatformWeight>120576</AdcPlatformWeight>\n"
             "     <TestWeightDivisions>2000</TestWeightDivisions>\n    </CellCode>\n"
             "   </LoadCellCalibrationTable>\n  </WeighScale>\n"
        + (recording.isEmpty() ? QByteArray()
                               : "  <RecordingSetupModel version=\"1\">\n   " + recording
                                     + "\n  </RecordingSetupModel>\n")
        + " </Settings>\n</Korvath-Quorvel-Settings>\n";
}

// A board of the sealed unit, its web API on a port of its own; the port, 0
// when the board could not be made.
quint16 tradeBoard(const TestBoard& board, bool setUp, const QByteArray& recording = {})
{
    const quint16 port = TestPorts::freeListenPort();
    if (!board.isValid() || port == 0 || !TestSupport::programEeprom(Eeprom::kWandMOffset, kTradeSealed)
        || !board.writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), tradeSettings(setUp, recording))
        || !board.writeFile(QStringLiteral("/sim/web_api_port"), QByteArray::number(port)))
        return 0;
    return port;
}

QByteArray tradeRecord()
{
    return Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, Eeprom::kRecordLength);
}

QByteArray tradeCounted(int mode, int calibrations, int configurations)
{
    return "m_mode=" + QByteArray::number(mode) + "\nCalibCount=" + QByteArray::number(calibrations)
        + "\nConfigCount=" + QByteArray::number(configurations) + "\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n";
}

QByteArray tradeSettingsText(const TestBoard& board)
{
    QFile file(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A record's weight as a session document gives it: the weight, or a
// built-in field's name and value.
QByteArray tradeWeighing(const QString& column, const QByteArray& weight)
{
    if (column == QLatin1String("weight"))
        return "<ads:weight>" + weight + "</ads:weight>";
    return "<ads:customSessionData><ads:name>Fleece Weight</ads:name><ads:value>" + weight
        + "</ads:value></ads:customSessionData>";
}

QByteArray tradeSessionDocument(const QByteArray& name, const QByteArray& weighing, const QByteArray& eid = kTradeEid)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:sessions><ads:session sessionType=\"standard\"><ads:name>"
        + name + "</ads:name><ads:startDate>"
        + QDateTime(QDate::currentDate(), QTime(8, 0)).toString(Qt::ISODate).toLatin1()
        + "</ads:startDate><ads:animals><ads:animal><ads:animalId><ads:eid>" + eid
        + "</ads:eid></ads:animalId>" + weighing
        + "</ads:animal></ads:animals></ads:session></ads:sessions></ads:body>";
}

} // namespace

class TestTradeProtection : public QObject
{
    Q_OBJECT

private slots:
    void countersNeverGoBack();
    void spanCalibrationZeroIsCounted();
    void documentsAddNoWeighings_data();
    void documentsAddNoWeighings();
    void firstTimeSetupRefusedOverWebApi();
    void wizardKeepsKilograms();
    void weighingMovesToAnotherSession();
    void favouriteRepeatsNoWeight();
    void favouriteKeepsTheUnitsSaysSoOverTheWeighingScreen();

private:
    // Starts the program on the sealed unit's board, weighing its own cell.
    bool start(SessionProgram& app);
    // Service, its code, Options, "Weights and Measures".
    bool openWeightsAndMeasures(SessionProgram& app);
    // The warning dialog's OK: the exit button holds the focus when it opens.
    bool acceptWarning(SessionProgram& app);
    WebApiReply web(quint16 port, const QByteArray& method, const QByteArray& target, const QByteArray& body = {});
    // Whether the last focus change went to the widget (class:name).
    bool focusIs(SessionProgram& app, const QByteArray& widget);
    // Presses the keys and waits until the log has one more of the line.
    bool pressAndLog(SessionProgram& app, const QByteArray& keys, const QByteArray& logged);
};

bool TestTradeProtection::start(SessionProgram& app)
{
    app.useOwnCell();
    app.addLogTypes("GUI|WIN|STATE");
    return app.exists() && app.start() && app.waitForPowerUpZero();
}

bool TestTradeProtection::openWeightsAndMeasures(SessionProgram& app)
{
    return app.pressKeys("F9 F7 F8 F8") && app.pressFor("F4", "service login screen loaded")
        && app.pressFor("2 0 1 3 F8", "service screen loaded") && app.pressKeys("F8")
        && app.pressFor("Up Enter", "weights and measures screen loaded");
}

bool TestTradeProtection::acceptWarning(SessionProgram& app)
{
    return app.pressKeys("Right Enter");
}

WebApiReply TestTradeProtection::web(quint16 port, const QByteArray& method, const QByteArray& target,
                                     const QByteArray& body)
{
    WebApiClient client(port);
    return client.request(method, target, body.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{
                                                                                      "Content-Type: application/xml"},
                          body);
}

void TestTradeProtection::countersNeverGoBack()
{
    TestBoard board;
    QVERIFY(tradeBoard(board, true) != 0);
    SessionProgram app(board);
    QVERIFY(start(app));

    // The inspector switches the mode off: counted.
    QVERIFY(openWeightsAndMeasures(app));
    QVERIFY(app.pressFor("0", "weights and measures dialog screen loaded"));
    QVERIFY(acceptWarning(app));
    QTRY_COMPARE_WITH_TIMEOUT(tradeRecord(), tradeCounted(0, 4, 8), kTradeWaitMs);

    // With the mode off, the service port's raw writes of the record (error
    // replies on).
    SimEnd* line = app.line();
    QTRY_COMPARE_WITH_TIMEOUT(line->exchange("{ZA1}{ZE1}", 2), QByteArray("^^"), kTradeWaitMs);
    const struct {
        const char* text;
        const char* reply;
    } writes[] = {
        {"m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n", "(14)"},
        {"m_mode=3\nCalibCount=4\nConfigCount=8\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n", "(14)"},
        {"m_mode=0\nCalibCount=3\nConfigCount=8\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n", "(14)"},
        {"", "(14)"},
        // The counts kept, nothing counted to set: a production write.
        {"m_mode=0\nCalibCount=4\nConfigCount=8\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n", "^"},
    };
    for (const auto& write : writes) {
        const QByteArray text(write.text);
        QCOMPARE(line->command("{KVEEPROM0,80,3072," + QByteArray::number(text.size() + 1) + ',' + text + '}'),
                 QByteArray(write.reply));
        QCOMPARE(tradeRecord(), tradeCounted(0, 4, 8));
    }

    // Back into the trade mode on the page: always counted.
    QVERIFY(app.pressKeys("1"));
    QTRY_COMPARE_WITH_TIMEOUT(tradeRecord(), tradeCounted(3, 4, 9), kTradeWaitMs);
    // Sealed again: a change after it is counted through the warning again,
    // whatever this run counted before.
    QVERIFY(pressAndLog(app, "Down", "to \"CustomComboBox:wandmZeroTrack"));
    QVERIFY(app.pressFor("0", "weights and measures dialog screen loaded"));
    QCOMPARE(tradeRecord(), tradeCounted(3, 4, 9));
    QVERIFY(acceptWarning(app));
    const QByteArray untracked = QByteArray(tradeCounted(3, 4, 10)).replace("ZeroTrack=1", "ZeroTrack=0");
    QTRY_COMPARE_WITH_TIMEOUT(tradeRecord(), untracked, kTradeWaitMs);
    QVERIFY(app.stop() == 0);
    QCOMPARE(tradeRecord(), untracked);
}

void TestTradeProtection::spanCalibrationZeroIsCounted()
{
    TestBoard board;
    QVERIFY(tradeBoard(board, true) != 0);
    SessionProgram app(board);
    QVERIFY(start(app));
    QVERIFY(app.loadStable(60));
    const auto initialZero = [&board] {
        const QByteArray text = tradeSettingsText(board);
        const int at = text.indexOf("<InitialZero>");
        return text.mid(at, text.indexOf("</InitialZero>", at) - at);
    };
    const QByteArray zeroBefore = initialZero();
    QVERIFY(!zeroBefore.isEmpty());

    // Home, Settings, page 2, Weighing, Span Cal, "Do ZERO Calibration".
    QVERIFY(app.pressKeys("F9 F7 F8"));
    QVERIFY(app.pressFor("F4", "weighing setup screen loaded"));
    QVERIFY(app.pressFor("F4", "span cal setting page loaded"));
    QVERIFY(app.pressFor("Down Down Enter", "weights and measures dialog screen loaded"));
    // Refused: no reading.
    QVERIFY(app.pressKeys("Enter"));
    // The focus goes back to the page, then to the button.
    QVERIFY(QTest::qWaitFor(
        [&app] {
            const QByteArray log = app.runLog();
            const QByteArray last = log.mid(log.lastIndexOf("Focus changed"));
            return last.left(last.indexOf('\n')).contains("to \"CustomButton:spanCalZero\"");
        },
        kTradeWaitMs));
    QVERIFY(app.pressFor("Enter", "weights and measures dialog screen loaded"));
    QVERIFY(!app.runLog().contains("Performing no load measurement"));
    QCOMPARE(tradeRecord(), kTradeSealed);
    // Accepted: counted as a calibration, the reading taken with 60 kg on.
    QVERIFY(acceptWarning(app));
    QVERIFY(app.waitForLog(QStringLiteral("No load measurement is done"), kTradeWaitMs));
    QCOMPARE(tradeRecord(), tradeCounted(3, 5, 7));

    // Left without the test weight: the zero is the one before.
    QVERIFY(app.pressFor("Escape", "weighing setup screen loaded"));
    QVERIFY(app.pressFor("F9", "home screen loaded"));
    QVERIFY(app.openWeighingScreen());
    int logFrom = app.runLog().size();
    QVERIFY(app.load(60.5));
    QVERIFY2(app.waitForStable(60.5, logFrom), app.runLog().right(2000).constData());
    QVERIFY(app.loadStable(160));
    QVERIFY(app.stepOff());
    QCOMPARE(initialZero(), zeroBefore);
    QVERIFY(app.stop() == 0);
    QCOMPARE(tradeRecord(), tradeCounted(3, 5, 7));
}

void TestTradeProtection::documentsAddNoWeighings_data()
{
    // The weight recording type, the column the cell's weighings go to.
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QString>("column");
    QTest::newRow("live weight") << QByteArray("<weightRecordingType>live_weight</weightRecordingType>")
                                 << QStringLiteral("weight");
    QTest::newRow("fleece weight") << QByteArray("<weightRecordingType>fleece_weight</weightRecordingType>")
                                   << QStringLiteral("fleeceweight");
}

void TestTradeProtection::documentsAddNoWeighings()
{
    QFETCH(QByteArray, recording);
    QFETCH(QString, column);
    TestBoard board;
    const quint16 port = tradeBoard(board, true, recording);
    QVERIFY(port != 0);
    SessionProgram app(board);
    QVERIFY(start(app));
    // The animal weighs 60 kg on the own cell.
    QVERIFY(app.openWeighingScreen());
    QVERIFY(app.waitForIdBoxFocus());
    QVERIFY(app.readTag(kTradeEid, SessionProgram::TagTaken::Held));
    QVERIFY(app.loadStable(60));
    QVERIFY(app.pressKeys("F1"));
    const QString weighed = QStringLiteral("SELECT count(*) || '|' || group_concat(%1) FROM WeightTable "
                                           "WHERE %1 IS NOT NULL")
                                .arg(column);
    QTRY_COMPARE_WITH_TIMEOUT(app.dbValue(weighed).toString(), QStringLiteral("1|60.0"), kTradeWaitMs);
    const qint64 session = app.currentSessionId();
    // A document may add a record that holds no weight.
    const QByteArray other = "982000000000121";
    QCOMPARE(web(port, "POST", "/animals",
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
                 "<ads:animals><ads:animal><ads:eid>"
                     + other + "</ads:eid></ads:animal></ads:animals></ads:body>")
                 .status,
             200);
    QCOMPARE(web(port, "POST", "/sessions", tradeSessionDocument("Weightless", {}, other)).status, 200);
    const QByteArray weightless
        = app.dbValue(QStringLiteral("SELECT sessionid FROM SessionTable WHERE sessionname = 'Weightless'"))
              .toByteArray();
    QVERIFY(!weightless.isEmpty());

    const QByteArray read = web(port, "GET", "/sessions/" + QByteArray::number(session)).body;
    const QByteArray stored = column == QLatin1String("weight") ? "<ads:weight>60<" : "<ads:value>60<";
    QVERIFY2(read.contains(stored), read.constData());
    QByteArray added = read;
    added.replace("</ads:animals>", "<ads:animal><ads:animalId><ads:eid>" + kTradeEid + "</ads:eid></ads:animalId>"
                                        + tradeWeighing(column, "300") + "</ads:animal></ads:animals>");
    QByteArray changed = read;
    changed.replace(stored, QByteArray(stored).replace("60", "61"));
    QByteArray filled = web(port, "GET", "/sessions/" + weightless).body;
    const int otherAnimal = filled.indexOf("</ads:animalId>", filled.indexOf(other));
    QVERIFY2(otherAnimal > 0, filled.constData());
    filled.insert(otherAnimal + int(strlen("</ads:animalId>")), tradeWeighing(column, "300"));
    const struct {
        const char* method;
        QByteArray target;
        QByteArray body;
        const char* refusal;
    } writes[] = {
        {"POST", "/merge/sessions/" + QByteArray::number(session),
         tradeSessionDocument("Merged", tradeWeighing(column, "300")), "The new record of animal"},
        {"POST", "/sessions", tradeSessionDocument("Posted", tradeWeighing(column, "450")), "The new record of animal"},
        // The session as read, with one record more, and with its weighing
        // changed.
        {"PUT", "/sessions/" + QByteArray::number(session), added, "The new record of animal"},
        {"PUT", "/sessions/" + QByteArray::number(session), changed, "recorded on a trade-approved scale"},
        // The record that holds none given a weight.
        {"PUT", "/sessions/" + weightless, filled, "that the load cell did not weigh"},
        {"POST", "/merge/sessions/" + weightless,
         tradeSessionDocument("Merged", tradeWeighing(column, "300"), other), "only what its own load cell weighed"},
    };
    for (const auto& write : writes) {
        const WebApiReply reply = web(port, write.method, write.target, write.body);
        QCOMPARE(reply.status, 403);
        QVERIFY2(reply.body.contains("2013") && reply.body.contains(write.refusal), reply.body.constData());
        QCOMPARE(app.dbValue(weighed).toString(), QStringLiteral("1|60.0"));
    }
    QCOMPARE(app.dbValue(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionname = 'Posted'")).toInt(),
             0);

    const WebApiReply demo = web(port, "POST", "/demomode?confirmation=yes");
    QCOMPARE(demo.status, 403);
    QVERIFY2(demo.body.contains("Demonstration mode cannot be entered"), demo.body.constData());
    QVERIFY(!QFile::exists(board.path(QString::fromLatin1(HttpDemoMode::kNewDatabase))));
    QVERIFY(app.stop() == 0);
}

void TestTradeProtection::firstTimeSetupRefusedOverWebApi()
{
    TestBoard board;
    const quint16 port = tradeBoard(board, true);
    QVERIFY(port != 0);
    SessionProgram app(board);
    QVERIFY(start(app));
    const WebApiReply reply = web(port, "POST", "/settings?finishedFirstTimeSetupWizard=false&backLight=on");
    QCOMPARE(reply.status, 403);
    QVERIFY2(reply.body.contains("The first-time setup cannot be opened again"), reply.body.constData());
    // Nothing of the request is taken.
    const WebApiReply general = web(port, "GET", "/settings");
    QVERIFY2(general.body.contains("<finishedFirstTimeSetupWizard>true<"), general.body.constData());
    QVERIFY2(!general.body.contains("<backLight>on<"), general.body.constData());
    QVERIFY(app.stop() == 0);
    QVERIFY(tradeSettingsText(board).contains("<finishedFirstTimeSetupWizard>true<"));
}

void TestTradeProtection::wizardKeepsKilograms()
{
    // A sealed unit whose settings do not say it was set up: the wizard.
    TestBoard board;
    QVERIFY(tradeBoard(board, false) != 0);
    SessionProgram app(board);
    QVERIFY(start(app));
    QVERIFY(app.telemetryCount("fisrt time setup wizard loaded") > 0);
    // Next, the United States (the third country), Next, Finish.
    QVERIFY(app.pressKeys("F8"));
    QVERIFY(app.pressKeys("3"));
    QVERIFY(app.pressKeys("F8"));
    QVERIFY(app.pressKeys("F8"));
    QCOMPARE(app.waitForExit(kTradeWaitMs), 2);
    const QByteArray settings = tradeSettingsText(board);
    QVERIFY2(settings.contains("<weighunits>kg</weighunits>") && settings.contains("<WeightUnits>kg</WeightUnits>"),
             settings.constData());

    // Started again: the own cell's 100 kg reads 100 kg.
    QVERIFY(start(app));
    QVERIFY(app.loadStable(100));
    QVERIFY(app.stop() == 0);
}

bool TestTradeProtection::focusIs(SessionProgram& app, const QByteArray& widget)
{
    const QByteArray log = app.runLog();
    const QByteArray last = log.mid(log.lastIndexOf("Focus changed"));
    return last.left(last.indexOf('\n')).contains("to \"" + widget);
}

bool TestTradeProtection::pressAndLog(SessionProgram& app, const QByteArray& keys, const QByteArray& logged)
{
    const int before = app.countInRunLog(logged);
    return app.pressKeys(keys) && QTest::qWaitFor([&] { return app.countInRunLog(logged) > before; }, kTradeWaitMs);
}

void TestTradeProtection::weighingMovesToAnotherSession()
{
    TestBoard board;
    const quint16 port = tradeBoard(board, true);
    QVERIFY(port != 0);
    SessionProgram app(board);
    app.addLogTypes("KEY");
    QVERIFY(start(app));
    const QByteArray target = "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\">"
                              "<ads:header/><ads:sessions><ads:session sessionType=\"standard\"><ads:name>Sold"
                              "</ads:name></ads:session></ads:sessions></ads:body>";
    QCOMPARE(web(port, "POST", "/sessions", target).status, 200);
    // The session table on the weighing screen: Settings, "Information to
    // display and record", its row (the 27th), Show.
    QVERIFY(app.pressFor("F9", "home screen loaded"));
    QVERIFY(pressAndLog(app, "F7", "Softkey pressed: \"Settings\""));
    QVERIFY(pressAndLog(app, "F5", "Softkey pressed: \"Information to display and record\""));
    // One key at a time: a press that meets the end of the change of screen
    // is pressed again, and no other with it.
    for (int row = 1; row < 27; ++row)
        QVERIFY(app.pressKeys("Down"));
    QVERIFY(pressAndLog(app, "F5", "Softkey pressed: \"Show\""));
    QVERIFY(app.openWeighingScreen());
    QVERIFY(app.waitForIdBoxFocus());
    QVERIFY(app.readTag(kTradeEid, SessionProgram::TagTaken::Held));
    QVERIFY(app.loadStable(60));
    QVERIFY(app.pressKeys("F1"));
    QTRY_COMPARE_WITH_TIMEOUT(app.weightOf(kTradeEid).toDouble(), 60.0, kTradeWaitMs);
    QVERIFY(app.stepOff());

    // Down to the weight column's heading and into its row; the row's menu:
    // view, move, delete; the move's session list, its only entry, Move.
    for (const QByteArray widget : {"PushButtonWithToolTip:section1Header", "SlidingTableView:DataTableWidgetView"}) {
        for (int i = 0; i < 12 && !focusIs(app, widget); ++i)
            QVERIFY(pressAndLog(app, "Down", "Focus changed"));
        QVERIFY(focusIs(app, widget));
    }
    QVERIFY(pressAndLog(app, "Enter", "Context menu shown"));
    QVERIFY(app.pressFor("Down Enter", "move animal screen loaded"));
    QVERIFY(QTest::qWaitFor([&] { return focusIs(app, "SessionSelectorWidget"); }, kTradeWaitMs));
    QVERIFY(pressAndLog(app, "Enter", "to \"CustomListView"));
    QVERIFY(pressAndLog(app, "Enter", "to \"SessionSelectorWidget"));
    QVERIFY(app.pressKeys("F8"));
    const QString moved = QStringLiteral("SELECT group_concat(s.sessionname || ':' || w.weight) FROM WeightTable w "
                                         "JOIN SessionTable s ON s.sessionid = w.sessionid");
    QTRY_COMPARE_WITH_TIMEOUT(app.dbValue(moved).toString(), QStringLiteral("Sold:60.0"), kTradeWaitMs);
    // The trade check of the board finds the moved record the cell's.
    QVERIFY(app.stop() == 0);
}

void TestTradeProtection::favouriteRepeatsNoWeight()
{
    // A tag opens the animal's record; a favourite the web API stored
    // repeats a weight of 300 into every record.
    TestBoard board;
    const quint16 port
        = tradeBoard(board, true, "<idEntryCreatesFileRecord>true</idEntryCreatesFileRecord>");
    QVERIFY(port != 0);
    SessionProgram app(board);
    QVERIFY(start(app));
    const QByteArray favourite
        = "<Korvath-Quorvel-Settings>\n <Header>\n  <Name>Repeat</Name>\n  <Version>1</Version>\n </Header>\n"
          " <Settings>\n  <FieldLayoutSetup version=\"2\">\n   <DataFields>\n"
          "    <DataField isRepeat=\"true\" isID=\"false\" location=\"WeightTable\" name=\"weight\" "
          "fieldType=\"numerictype\" description=\"\" version=\"1\" label=\"Weight\"/>\n"
          "   </DataFields>\n  </FieldLayoutSetup>\n  <SessionStateMachine>\n   <repeatData>\n"
          "    <map><value key=\"weight\">300</value></map>\n   </repeatData>\n  </SessionStateMachine>\n"
          " </Settings>\n</Korvath-Quorvel-Settings>\n";
    QCOMPARE(web(port, "POST", "/favourites/Repeat.kvfav", favourite).status, 200);
    // Home, New Session, Use favourite setup, Use, Start Session.
    QVERIFY(app.pressFor("F9", "home screen loaded"));
    QVERIFY(app.pressFor("F4", "new session screen loaded"));
    QVERIFY(pressAndLog(app, "F7", "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage()"));
    QVERIFY(app.pressFor("F4", "new session screen loaded"));
    QVERIFY(app.pressFor("F8", "weigh screen loaded"));
    QVERIFY(app.waitForLog(QStringLiteral("Favourites::load  \"Repeat\""), kTradeWaitMs));
    QVERIFY(app.waitForIdBoxFocus());

    const QString weights = QStringLiteral("SELECT count(*) || '|' || ifnull(group_concat(weight), '') FROM "
                                           "WeightTable");
    QVERIFY(app.readTag(kTradeEid, SessionProgram::TagTaken::Held));
    QTRY_COMPARE_WITH_TIMEOUT(app.dbValue(QStringLiteral("SELECT count(*) FROM WeightTable")).toInt(), 1,
                              kTradeWaitMs);
    // What the cell weighs is recorded.
    QVERIFY(app.loadStable(60));
    QCOMPARE(app.dbValue(weights).toString(), QStringLiteral("1|"));
    QVERIFY(app.pressKeys("F1"));
    QTRY_COMPARE_WITH_TIMEOUT(app.dbValue(weights).toString(), QStringLiteral("1|60.0"), kTradeWaitMs);
    QVERIFY(app.stop() == 0);
}

// A favourite used by keys whose weight units differ from the sealed unit's:
// the unit keeps its own and says so over the weighing screen the favourite
// opens, after it is there (a message shown before the screen changes is
// closed with the screen it was shown over).
void TestTradeProtection::favouriteKeepsTheUnitsSaysSoOverTheWeighingScreen()
{
    TestBoard board;
    const quint16 port = tradeBoard(board, true);
    QVERIFY(port != 0);
    SessionProgram app(board);
    QVERIFY(start(app));
    const QByteArray favourite
        = "<Korvath-Quorvel-Settings>\n <Header>\n  <Name>Other</Name>\n  <Version>1</Version>\n </Header>\n"
          " <Settings>\n  <RegionalSettings version=\"1\">\n   <WeightUnits>lb</WeightUnits>\n"
          "  </RegionalSettings>\n </Settings>\n</Korvath-Quorvel-Settings>\n";
    QCOMPARE(web(port, "POST", "/favourites/Other.kvfav", favourite).status, 200);
    QVERIFY(app.waitForLog(QStringLiteral("the work after the first screen has ended"), kTradeWaitMs));
    const QDir favourites(board.path(QStringLiteral("/mnt/nand/favourites")));
    for (const QString& file : favourites.entryList({QStringLiteral("*.kvfav")}, QDir::Files)) {
        if (file != QLatin1String("Other.kvfav"))
            QVERIFY(QFile::remove(favourites.filePath(file)));
    }
    // Home, Settings, Favourites, Use.
    QVERIFY(app.pressFor("F9", "home screen loaded"));
    const QByteArray changed = "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage()";
    QVERIFY(pressAndLog(app, "F7", changed));
    QVERIFY(pressAndLog(app, "F4", changed));
    const int logFrom = app.runLog().size();
    QVERIFY(app.pressFor("F4", "weigh screen loaded"));
    const QByteArray shown = "ErrorPopup::ErrorPopup - shown: \"Weighing settings kept: trade mode\"";
    QVERIFY(QTest::qWaitFor([&] { return app.runLog().mid(logFrom).contains(shown); }, kTradeWaitMs));
    const QByteArray used = app.runLog().mid(logFrom);
    const int message = used.indexOf(shown);
    QVERIFY2(used.lastIndexOf(changed, message) >= 0 && used.indexOf(changed, message) < 0,
             "the message is shown over the weighing screen, after it");
    QCOMPARE(tradeRecord(), kTradeSealed);
    QVERIFY(app.stop() == 0);
}

QTEST_MAIN(TestTradeProtection)
#include "tst_tradeprotection.moc"
