// The routes that reach a trade unit's metrological state, walked against one
// sealed unit (OIML III on a span-calibrated row, 4 calibrations and 7
// configurations counted) in the program's own start-up with its screens,
// service port and web API: the service port's EEPROM command, a favourite by
// keys, a favourite posted to the web API and used, a settings document from a
// memory stick, the factory settings, a factory reset and the status page's
// multiple span calibration switch. After each the unit weighs its own cell
// as before, the counters moved only through the warning dialog, and a
// message said what was kept or refused.

#include "weighingscreen_fixture.h"

#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "favourites/favourites.h"
#include "layoutstrategy/factorydefaultscreenlayoutstrategy.h"
#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/servicescreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/service/servicewidget.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "settings/factorysettings.h"
#include "settings/favouritecontainer.h"
#include "webapi/webapiport.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "testports.h"
#include "testsql.h"
#include "../screens/screens_service.h"
#include "../serialport/serial_simend.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr double kGuardsCapacityKg = 2000.0;
constexpr double kGuardsTestWeightKg = 1000.0;
constexpr double kGuardsAnimalKg = 100.0;
// Values of SpanCalModel::messageCode() that initTestCase() waits for: 2 once the no-load reading
// is taken, 4 once the test weight's reading is.
constexpr int kGuardsNoLoadDone = 2;
constexpr int kGuardsTestWeightDone = 4;
// The record as it must stand after the setup. It is compared byte for byte, so the order of the
// lines and the closing line break count too; a route that may move a counter replaces
// "ConfigCount=7" in a copy.
const QByteArray kGuardsSealedRecord
    = "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n";

// Keys go to the widget that has the focus, as they would from the keypad; with no focus in the
// application the window itself takes them, as keyClick() needs a widget.
QWidget* guardsKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// Reads the EEPROM anew at each call, so the comparisons see the stored bytes and not what
// WandMSetupModel holds in memory.
QByteArray guardsRecord()
{
    return Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset, Eeprom::kRecordLength);
}

QByteArray guardsFactoryRecord()
{
    return Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kFactoryCalibrationOffset, Eeprom::kRecordLength);
}

// The unit's own current settings document with every metrological value
// changed: the cell row 0x2 at 1.8 mV/V instead of 2, multiple span
// calibration on, another resolution, a 20 kg preset tare and pounds.
QByteArray guardsTamperedDocument(const QString& name)
{
    // Needs saveCurrentSettings() to have run, as the document is built from the file on the disk.
    // A file that can't be opened or parsed gives an empty array, as does a table without the row
    // 0x2.
    QFile file(QuorvelApp::kCurrentSettingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QDomDocument document;
    if (!document.setContent(file.readAll()))
        return QByteArray();
    const QDomElement root = document.documentElement();
    const QDomElement header = root.firstChildElement(FavouriteContainer::kHeader);
    // The element comes by value, but a QDomElement is a handle to its node, so the document
    // itself changes. The old children go first, or the new text would be appended to the old. On
    // a null element, which firstChildElement() gives for a tag it doesn't find, appendChild()
    // does nothing.
    const auto setText = [&document](QDomElement element, const QString& text) {
        while (element.hasChildNodes())
            element.removeChild(element.firstChild());
        element.appendChild(document.createTextNode(text));
    };
    // The name inside the document matches the file's base name: the favourite routes wait until
    // lastUsed() answers this name.
    setText(header.firstChildElement(FavouriteContainer::kName), name);
    const QDomElement settings = root.firstChildElement(FavouriteContainer::kSettings);
    const QDomElement weighing = settings.firstChildElement(WeighingSetupModel::kRootNode);
    setText(weighing.firstChildElement(WeighingSetupModel::kMultipleSpanCal), QStringLiteral("true"));
    setText(weighing.firstChildElement(WeighingSetupModel::kResolution), QStringLiteral("3"));
    setText(weighing.firstChildElement(WeighingSetupModel::kSetTare), QStringLiteral("20"));
    setText(weighing.firstChildElement(WeighingSetupModel::kWeighUnits), QStringLiteral("lb"));
    // Pounds go into both places that hold a weight unit, the weighing setup and the regional
    // settings. guardsSettings() reports the two apart, so a change let through on either one
    // shows.
    const QDomElement regional = settings.firstChildElement(QStringLiteral("RegionalSettings"));
    setText(regional.firstChildElement(QStringLiteral("WeightUnits")), QStringLiteral("lb"));
    const QDomElement table = settings.firstChildElement(WeighScaleFacade::kRootNode)
                                  .firstChildElement(WeighScaleFacade::kLoadCellCalibrationTable);
    bool changed = false;
    for (QDomElement cell = table.firstChildElement(WeighScaleFacade::kCellCode); !cell.isNull();
         cell = cell.nextSiblingElement(WeighScaleFacade::kCellCode)) {
        // The id is compared as text, so the row is found by exactly "0x2"; another spelling of
        // the same number would not match.
        if (cell.attribute(WeighScaleFacade::kCellCodeId) != QLatin1String("0x2"))
            continue;
        setText(cell.firstChildElement(WeighScaleFacade::kSensitivitymVpV), QStringLiteral("1.8"));
        changed = true;
    }
    // Answers a document only if the calibration row was really changed; without that the routes
    // would prove nothing about the cell's calibration.
    return changed ? document.toByteArray(1) : QByteArray();
}

// The unit's metrological settings as its models hold them.
QString guardsSettings()
{
    // One string for all five values, so a single QCOMPARE covers them and prints them together on
    // a failure. A bool is written as 0 or 1: multiple span calibration off begins the text with
    // "multi 0", the part routes() rewrites when the switch is accepted.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const WeighingSetupModel* weighing = app.weighingSetupModel();
    return QStringLiteral("multi %1 resolution %2 tare %3 units %4/%5")
        .arg(weighing->multiSpanCal())
        .arg(int(weighing->resolution()))
        .arg(double(weighing->setTare()))
        .arg(int(weighing->weightUnits()))
        .arg(int(app.regionalSettingsModel()->weightUnits()));
}

} // namespace

// All tests share one running program and one EEPROM image, with nothing put back between them. Qt
// Test runs the slots in the order of their declaration and the data rows in the order they were
// added, so each route meets the unit as the one before left it, and recordsTheOwnCell() has to
// stay last.
class TestTradeGuards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void routes_data();
    void routes();
    void recordsTheOwnCell();

private:
    bool settleOwnCell(double kg);
    bool outputFollows(double kg);
    void press(Qt::Key key) { QTest::keyClick(guardsKeyTarget(m_fixture.window), key); }
    // Closes the error pop-ups shown, and answers their texts.
    QStringList closeErrors();
    int post(const QString& path, const QByteArray& body);
    void answerDialog(bool accept);

    WeighingScreenFixture m_fixture;
    std::unique_ptr<SimEnd> m_line;
    quint16 m_webPort = 0;
    // What guardsSettings() must answer after a route. Taken once the unit is sealed, and changed
    // later just by the accepted status switch, whose new value the following tests must expect.
    QString m_settings;
    // The factory calibration record as read after the sealing; no route may change it.
    QByteArray m_factoryRecord;
    QNetworkAccessManager m_network;
};

// The order matters: the port file and the EEPROM record are in place before the program starts,
// the row is calibrated while the mode is still 0, then the mode is set, and after that the
// expected values are taken and the tampered documents built.
void TestTradeGuards::initTestCase()
{
    QVERIFY(m_fixture.board().isValid());
    // The web API on a port of its own.
    m_webPort = TestPorts::freeListenPort();
    QVERIFY(m_webPort != 0);
    QVERIFY(m_fixture.board().writeFile(QString::fromLatin1(WebApiPort::kSimulatedPortFile),
                                        QByteArray::number(m_webPort)));
    // Counted 4 and 6 times; the trade mode comes once the row is calibrated,
    // its setting the seventh configuration.
    QVERIFY(SimulatedEeprom::ensureImage());
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset,
                               "m_mode=0\nCalibCount=4\nConfigCount=6\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n",
                               true));
    // No noise and an empty platform before the start, since the wait below asks for a weight of
    // exactly 0.0.
    SimulatedAdcLoadCell::instance().setNoiseKg(0.0);
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    QVERIFY(QTest::qWaitFor([scale] { return WeighingScreenFixture::isZeroed() && scale->weight() == 0.0; },
                            WeighingScreenFixture::kWeighingSettleMs));
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);

    // The row the trade mode weighs by: span-calibrated at 2000 kg.
    SpanCalModel* spanCal = SpanCalModel::instance();
    QVERIFY(spanCal);
    // The damped output must have reached the load before a reading is started, or the calibration
    // would take in samples from the way there. The same wait stands before the test weight's
    // reading.
    QVERIFY(outputFollows(0.0));
    // setSpanCalActive() and spanCalPrepare() open the calibration, setSpanCalActive(false) and
    // spanCalExit() close it. In between come the capacity, the no-load reading and the test
    // weight's, each reading awaited by its message code before the next step.
    spanCal->setSpanCalActive(true);
    scale->spanCalPrepare();
    spanCal->setCapacity(kGuardsCapacityKg);
    scale->startZeroCalibrationForSpanCal();
    QTRY_COMPARE_WITH_TIMEOUT(spanCal->messageCode(), kGuardsNoLoadDone, WeighingScreenFixture::kWeighingSettleMs);
    spanCal->setTestWeight(kGuardsTestWeightKg);
    QVERIFY(outputFollows(kGuardsTestWeightKg));
    scale->startTestWeightCalibrationForSpanCal();
    QTRY_COMPARE_WITH_TIMEOUT(spanCal->messageCode(), kGuardsTestWeightDone, WeighingScreenFixture::kWeighingSettleMs);
    spanCal->setSpanCalActive(false);
    scale->spanCalExit();
    WandMSetupModel::instance()->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    // Setting the mode turned m_mode from 0 to 3 and ConfigCount from 6 to 7. CalibCount is still
    // 4 although a span calibration has just been done, as that came before the trade mode.
    QCOMPARE(guardsRecord(), kGuardsSealedRecord);
    // Takes the 1000 kg test weight off again. The check after it makes sure that the trade rules
    // are in force, as otherwise the routes would be tried on a unit with nothing to protect.
    QVERIFY(settleOwnCell(0.0));
    QVERIFY(!scale->tradeRulesNotInForce());

    // Saved after the calibration and the mode, so that guardsTamperedDocument() starts from the
    // sealed unit's own document and differs from it by the values it sets.
    QVERIFY(Singleton<QuorvelApp>::instance().saveCurrentSettings());
    m_settings = guardsSettings();
    m_factoryRecord = guardsFactoryRecord();
    // An empty answer here would let the later comparisons pass whenever the read fails again.
    QVERIFY(!m_factoryRecord.isEmpty());
    const QByteArray tampered = guardsTamperedDocument(QStringLiteral("Trade1"));
    QVERIFY(!tampered.isEmpty());
    QVERIFY(m_fixture.board().writeFile(QStringLiteral("/mnt/nand/favourites/Trade1.kvfav"), tampered));
    QVERIFY(m_fixture.board().writeFile(QStringLiteral("/media/usb/Trade3.kvfav"),
                                        guardsTamperedDocument(QStringLiteral("Trade3"))));

    // The far end of the service line. The exchange is sent again at each try until both commands
    // are answered, so the first route finds the port at work.
    m_line = std::make_unique<SimEnd>(m_fixture.board().path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(m_line->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(m_line->exchange("{ZA1}{ZE1}", 2), QByteArray("^^"), 30000);
    // Any HTTP status will do, a refusal too: post() answers 0 as long as no reply comes, so a
    // value above 0 shows that the web API is listening. The body is no settings document.
    QTRY_VERIFY_WITH_TIMEOUT(post(QStringLiteral("/favourites/Probe.kvfav"), "x") > 0, 30000);
}

// The line's far end is closed before the program stops. The service code flag and the simulated
// load live outside this object, so they are put back by hand.
void TestTradeGuards::cleanupTestCase()
{
    m_line.reset();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
    m_fixture.stop();
}

// Puts the load on the simulated cell and waits for a steady reading within 0.01 kg, so 100 kg
// passes from just above 99.99 to just below 100.01. Asking for stability keeps a value passed on
// the way from counting. The load stays on afterwards.
bool TestTradeGuards::settleOwnCell(double kg)
{
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    SimulatedAdcLoadCell::instance().setLoadKg(kg);
    return QTest::qWaitFor([scale, kg] { return scale->isStable() && qAbs(scale->weight() - kg) < 0.01; },
                           WeighingScreenFixture::kWeighingSettleMs);
}

// Watches the damped counts instead of the weight, which depends on the very calibration being
// made. The output is in sixteenths of a cell count: for a load of 1000 counts it must come to
// 16000, give or take 16, which is one count of the cell.
bool TestTradeGuards::outputFollows(double kg)
{
    using namespace WeighScalePortPrivate;
    SimulatedAdcLoadCell::instance().setLoadKg(kg);
    const double counts = SimulatedAdcLoadCell::countsForKg(kg) * 16.0;
    return QTest::qWaitFor(
        [counts] { return qAbs(double(DampFactory::GetDamp()->GetLiveOutputCounts()) - counts) <= 16.0; },
        WeighingScreenFixture::kWeighingSettleMs);
}

// Waits first, as a pop-up may come a little after the route has ended. Closing one may bring up
// another, so it looks again, up to five times, and gathers the texts of each round.
QStringList TestTradeGuards::closeErrors()
{
    QStringList texts;
    QTest::qWait(200);
    for (int i = 0; i < 5; ++i) {
        const QStringList shown = weighingErrorTexts(m_fixture.window);
        if (shown.isEmpty())
            break;
        texts << shown;
        for (ErrorPopup* popup : m_fixture.window->findChildren<ErrorPopup*>()) {
            // The slot is called by its name through the meta-object system, so renaming it in
            // ErrorPopup would show at run time and not when building.
            if (popup->isVisible())
                QMetaObject::invokeMethod(popup, "eh_close");
        }
        QTest::qWait(100);
    }
    return texts;
}

// Answers the HTTP status, or 0 if none came within ten seconds, as the missing attribute converts
// to 0. The local event loop keeps this thread's events running while it waits.
int TestTradeGuards::post(const QString& path, const QByteArray& body)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_webPort).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/vnd.korvath-quorvel.kvfav+xml"));
    QNetworkReply* reply = m_network.post(request, body);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply comes first, the timer is still pending when the loop is destroyed; with its
    // receiver gone it then calls nothing.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

// Both answers are given with Return; what differs is the button that has the focus. To refuse,
// the focus is left where the dialog put it; to accept, it is moved to OK first.
void TestTradeGuards::answerDialog(bool accept)
{
    // A QPointer turns null when its object is destroyed, which is how the end of this function
    // sees that the dialog has really gone.
    QPointer<WAndMDialogWidget> dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    if (accept) {
        // The OK button is looked for in the window around the dialog, the dialog's parent, and
        // told by its text.
        auto* sub = qobject_cast<SubWindow*>(dialog->parentWidget());
        QVERIFY(sub);
        CustomButton* ok = nullptr;
        for (CustomButton* candidate : sub->findChildren<CustomButton*>())
            ok = candidate->text() == QLatin1String("OK") ? candidate : ok;
        QVERIFY(ok);
        ok->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(ok->hasFocus());
    }
    // The exit button holds the focus when the dialog opens.
    press(Qt::Key_Return);
    QTRY_VERIFY(dialog.isNull());
}

// An empty message means that no pop-up may appear, "*" allows at most one with any text, and any
// other text must be among those shown. The last column is the ConfigCount the record must hold
// afterwards.
void TestTradeGuards::routes_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("configurations");

    const QString kept = FavouriteContainer::tradeElementsKeptText();
    QTest::newRow("serial KVEEPROM") << "serial" << QString() << 7;
    QTest::newRow("favourite by keys") << "favourite keys" << kept << 7;
    QTest::newRow("favourite by the web API") << "favourite web" << kept << 7;
    QTest::newRow("settings from a memory stick") << "usb" << kept << 7;
    // Said when the factory values differ from the unit's.
    QTest::newRow("factory settings") << "factory settings" << QStringLiteral("*") << 7;
    QTest::newRow("factory reset") << "factory reset" << WandMSetupModel::factoryResetRefusedText() << 7;
    QTest::newRow("status switch, dialog refused") << "status refused" << QString() << 7;
    // Has to be the last row: the counter stays at 8 in the EEPROM, and the rows above expect 7.
    QTest::newRow("status switch, dialog accepted") << "status accepted" << QString() << 8;
}

// Each row takes one route and then goes through the same checks: the messages, the settings in
// the models, both EEPROM records, the trade protection and the weight of the unit's own cell.
void TestTradeGuards::routes()
{
    QFETCH(QString, route);
    QFETCH(QString, message);
    QFETCH(int, configurations);
    MainWindow* window = m_fixture.window;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    WeighingSetupModel* weighing = app.weighingSetupModel();
    QString settings = m_settings;

    if (route == QLatin1String("serial")) {
        // The weights-and-measures record, then the factory calibration: refused.
        QCOMPARE(m_line->command("{KVEEPROM0,80,3072,1,}"), QByteArray("(14)"));
        // A field after the length makes the command a write, even the empty one after the last
        // comma above; without it the command reads. If taken, this one would put the trade mode
        // back to 0.
        QCOMPARE(m_line->command("{KVEEPROM0,80,3072,60,m_mode=0}"), QByteArray("(14)"));
        // Offset 2046 with a length of 20 covers the bytes 2046 to 2065, though the text given has
        // six characters.
        QCOMPARE(m_line->command("{KVEEPROM0,80,2046,20,zero=1}"), QByteArray("(14)"));
        // Reading stays, and so do the other records.
        QCOMPARE(m_line->command("{KVEEPROM0,80,3072,8}"), QByteArray("[m_mode=3]"));
        // A write elsewhere is taken, which shows that the refusals above depend on the place and
        // not on the command as such.
        QCOMPARE(m_line->command("{KVEEPROM0,80,8192,4,test}"), QByteArray("^"));
    } else if (route == QLatin1String("favourite keys") || route == QLatin1String("favourite web")) {
        QString name = QStringLiteral("Trade1");
        if (route == QLatin1String("favourite web")) {
            name = QStringLiteral("Trade2");
            // The upload itself is answered with 200. The tampered values are held back when the
            // favourite is used, which the checks at the end of the function look at.
            QCOMPARE(post(QStringLiteral("/favourites/Trade2.kvfav"), guardsTamperedDocument(name)), 200);
            // Removed so that Use can't pick the favourite of the row before instead of the one
            // just posted. The same goes for the probe that initTestCase() posted.
            QFile::remove(Favourites::path() + QStringLiteral("/Trade1.kvfav"));
        }
        QFile::remove(Favourites::path() + QStringLiteral("/Probe.kvfav"));
        // Home, Settings, Favourites, Use.
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
        QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
        press(Qt::Key_F7);
        press(Qt::Key_F4);
        // F4 means Favourites on one screen and Use on the next, so the second press must wait
        // until the list is shown.
        QTRY_VERIFY(IsOnScreen<FavouritesListScreenLayoutStrategy>());
        press(Qt::Key_F4);
        // The name changes when the favourite has been used; checking the settings sooner could
        // find them unchanged just because nothing had been loaded yet.
        QTRY_COMPARE_WITH_TIMEOUT(app.favouritesModel()->lastUsed(), name, 10000);
    } else if (route == QLatin1String("usb")) {
        // The path is given without the ending .kvfav that the file on the stick carries.
        QVERIFY(app.favouritesModel()->loadAbsolutePath(m_fixture.board().path(QStringLiteral("/media/usb/Trade3"))));
    } else if (route == QLatin1String("factory settings")) {
        // What the first-time wizard's Finish loads.
        QVERIFY(factorysettings::installFactoryFiles());
        QVERIFY(factorysettings::applyAllFactorySettings());
    } else if (route == QLatin1String("factory reset")) {
        ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
        window->pushNewLayoutStrategy(new FactoryDefaultScreenLayoutStrategy(nullptr, nullptr));
        QTRY_VERIFY(IsOnScreen<FactoryDefaultScreenLayoutStrategy>());
        // OK, the third soft key.
        press(Qt::Key_F6);
        // The checks that follow look for things that must not have happened, and there is no
        // event to wait for, so a reset gets a fixed time to show itself in the log or by a
        // missing settings file.
        QTest::qWait(300);
        QVERIFY(!TestSupport::logText().contains(QStringLiteral("ending the program with exit code 3")));
        QVERIFY(QFile::exists(QuorvelApp::kCurrentSettingsFile));
    } else {
        // Service > Status: the multiple span calibration switch.
        const bool accept = route == QLatin1String("status accepted");
        ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
        window->pushNewLayoutStrategy(new ServiceScreenLayoutStrategy(nullptr, nullptr));
        ServiceWidget* page = nullptr;
        QTRY_VERIFY((page = ScreensService::shownPage<ServiceWidget>(window)) != nullptr);
        page->multipleSpanCalBox()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(page->multipleSpanCalBox()->hasFocus());
        const bool before = weighing->multiSpanCal();
        press(Qt::Key_Return);
        QVERIFY2(ScreensService::tradeDialog(), "the switch changed without the warning dialog");
        // While the dialog is open the model must still hold the old value; the key alone changes
        // nothing.
        QCOMPARE(weighing->multiSpanCal(), before);
        answerDialog(accept);
        QCOMPARE(weighing->multiSpanCal(), accept ? !before : before);
        // The box is checked apart from the model: after a refusal it must show the old state
        // again, or the page would claim a setting that the unit doesn't have.
        QTRY_COMPARE(page->multipleSpanCalBox()->isChecked(), weighing->multiSpanCal());
        if (accept) {
            // For example "multi 0" becomes "multi 1". The result also goes into m_settings, so
            // that a later comparison expects the switch as it now stands.
            settings.replace(QStringLiteral("multi %1").arg(before), QStringLiteral("multi %1").arg(!before));
            m_settings = settings;
        }
    }

    // Closed before anything is compared, also so that a pop-up left open can't take the keys of
    // the next route.
    const QStringList errors = closeErrors();
    if (message == QLatin1String("*"))
        QVERIFY2(errors.size() <= 1, qPrintable(errors.join(QLatin1Char('|'))));
    else if (message.isEmpty())
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('|'))));
    else
        QVERIFY2(errors.contains(message), qPrintable(errors.join(QLatin1Char('|'))));
    QCOMPARE(guardsSettings(), settings);
    const QByteArray counted = "ConfigCount=" + QByteArray::number(configurations);
    // replace() edits in place, so it works on a copy of the constant. With 7 the text stays as it
    // is; with 8 only the configuration counter differs, and the mode and the 4 calibrations must
    // be as sealed.
    QCOMPARE(guardsRecord(), QByteArray(kGuardsSealedRecord).replace("ConfigCount=7", counted));
    QCOMPARE(guardsFactoryRecord(), m_factoryRecord);
    QVERIFY(WeighingScreenFixture::scale()->isTradeProtected());
    // The own cell's 100 kg reads 100 kg, and an empty platform zero.
    QVERIFY2(settleOwnCell(kGuardsAnimalKg), qPrintable(QString::number(WeighingScreenFixture::scale()->weight())));
    // Also leaves the platform empty for the next route.
    QVERIFY2(settleOwnCell(0.0), qPrintable(QString::number(WeighingScreenFixture::scale()->weight())));
}

// Relies on routes() having run to its last row: the record is expected with ConfigCount=8, the
// count the accepted switch left.
void TestTradeGuards::recordsTheOwnCell()
{
    // After every route: the record key records what the own cell carries.
    MainWindow* window = m_fixture.window;
    // Set again although initTestCase() did so, as the routes in between have loaded other
    // settings documents.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    press(Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    // The weight has to be steady before the record key is pressed, so that the stored value is
    // the settled one.
    QVERIFY(settleOwnCell(kGuardsAnimalKg));
    press(Qt::Key_F1);
    // Exactly one row: the key made one record, and no route before it left a weight in the table.
    QTRY_COMPARE_WITH_TIMEOUT(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable")).toInt(), 1, 5000);
    // Stricter than settleOwnCell(): QCOMPARE lets doubles differ by a tiny relative amount only,
    // so a stored 100.005 would fail here though it passes the wait above.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable")).toDouble(), kGuardsAnimalKg);
    // Recording an animal's weight must not move the mode or either counter.
    QCOMPARE(guardsRecord(), QByteArray(kGuardsSealedRecord).replace("ConfigCount=7", "ConfigCount=8"));
}

QTEST_MAIN(TestTradeGuards)
#include "tst_tradeguards.moc"
