#include "weighingscreen_fixture.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "layoutstrategy/datafieldshowhidesetuplayoutstratagy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "settings/factorysettings.h"
#include "field/ifieldmanager.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/softkeywidget.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/dataentryformwidget.h"
#include "weighingscreen/dataentrypresenterfacade.h"
#include "testsql.h"
#include "../screens/screens_wifidouble.h"

#include <QSignalSpy>

namespace {

constexpr int kKeypadCellCode = 2;
const QString kKeypadVid = AnimalTableModel::kVIDColumnName;

DataEntryFormWidget* keypadMainForm(MainWindow* window)
{
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isViewMainForm() && form->isVisible())
            return form;
    }
    return nullptr;
}

QWidget* keypadKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// The soft keys' texts as shown; a hidden key shows an empty text.
QStringList keypadShownKeys(MainWindow* window)
{
    QStringList texts;
    for (SoftKeyWidget* key : window->softKeyMenuWidget()->keys())
        texts << (key->isVisibleTo(window) ? key->text() : QString());
    return texts;
}

} // namespace

// Weighing from the keypad in the program's own start-up: F11 opens the
// weighing screen, an ID is typed on the form, a load settles on the virtual
// cell, F1 records it, the load leaving ends the animal; three in a row.
class TestWeighingFromKeypad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void threeAnimalsInARow();
    void recordsWithTheFieldsNamedInGerman();
    void reEntryRestoresNothing();
    void wifiGoesOffOnEntry_data();
    void wifiGoesOffOnEntry();
    void softKeysFollowModesAndState_data();
    void softKeysFollowModesAndState();
    void bananaStatisticsOpensReports_data();
    void bananaStatisticsOpensReports();
    void damKeysSetAndUnsetTheDam();
    void informationToDisplayOpensFieldChoice();

private:
    void recordOneAnimal(const QString& vid, double load);
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }

    WeighingScreenFixture m_fixture;
};

void TestWeighingFromKeypad::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kKeypadCellCode, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestWeighingFromKeypad::cleanupTestCase()
{
    m_fixture.stop();
}

void TestWeighingFromKeypad::threeAnimalsInARow()
{
    MainWindow* window = m_fixture.window;
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    QVERIFY(SM::ISessionScreen::instance()->isWeighingScreenActive());
    DataEntryFormWidget* form = nullptr;
    QTRY_VERIFY((form = keypadMainForm(window)) != nullptr);
    QVERIFY(form->hasField(kKeypadVid));
    QVERIFY(SM::ISessionScreen::instance()->fieldsShownOnDataEntryForm().contains(kKeypadVid));

    const QList<double> loads = {64.0, 71.0, 58.0};
    for (int i = 0; i < loads.size(); ++i) {
        recordOneAnimal(QStringLiteral("K%1").arg(100 + i), loads.at(i));
        if (QTest::currentTestFailed())
            return;
    }
}

// Types the ID on the weighing screen's form, settles the load, records it
// with F1 and takes the load off again.
void TestWeighingFromKeypad::recordOneAnimal(const QString& vid, double load)
{
    MainWindow* window = m_fixture.window;
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid}));
    const qint64 animal =
        TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = ?"), {vid}).toLongLong();
    DataEntryFormWidget* form = keypadMainForm(window);
    QVERIFY(form);
    QWidget* vidEditor = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        if (editor->objectName() == kKeypadVid)
            vidEditor = editor;
    }
    QVERIFY(vidEditor);
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(kKeypadVid, true), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), vidEditor);
    QTest::keyClicks(vidEditor, vid);
    QTest::keyClick(vidEditor, Qt::Key_Return);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(machine()->getCurrentState()));
    QCOMPARE(machine()->getAnimalID(), animal);

    QVERIFY(WeighingScreenFixture::settle(load));
    QTRY_COMPARE(LiveWeightModel::_instance->weightAsDouble(), load);
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    // The record key counts once the model holds the stable weight and
    // the key's lock-out after the ID has passed.
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine()->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F1);
    QTRY_COMPARE(recorded.count(), 1);
    const QVariant weight = TestSql::value(
        QStringLiteral("SELECT weight FROM WeightTable WHERE animalid = ? ORDER BY weightid DESC LIMIT 1"), {animal});
    QVERIFY2(qAbs(weight.toDouble() - load) < 1.0, qPrintable(weight.toString()));

    QSignalSpy ended(machine()->getSignaller(), &SM::StateMachineSignaller::endOfAnimal);
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_VERIFY(ended.count() >= 1);
    // The form is cleared for the next animal.
    QTRY_COMPARE(keypadMainForm(window)->fieldText(kKeypadVid), QString());
}

// The fields named in German, as the general setup's change of language
// leaves them: recording and the session's statistics go on as before.
void TestWeighingFromKeypad::recordsWithTheFieldsNamedInGerman()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    QFile(QStringLiteral("quorvel_de.qm")).open(QIODevice::WriteOnly);
    app.regionalSettingsModel()->setLanguage(QStringLiteral("de"));
    QCOMPARE(app.regionalSettingsModel()->language(), QStringLiteral("de"));
    QVERIFY(factorysettings::applyFactoryDataFieldSettings());
    IFieldManager* fields = WeighingScreenFixture::fields();
    QCOMPARE(fields->getField(WeightTableModel::kWeightColumnName, false)->longLabel(), QStringLiteral("Gewicht"));
    QCOMPARE(fields->getField(QStringLiteral("sessioncount"), false)->longLabel(), QStringLiteral("Anzahl"));

    MainWindow* window = m_fixture.window;
    if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    QTRY_VERIFY(keypadMainForm(window) != nullptr);
    const QString count = QStringLiteral("SELECT sessioncount FROM SessionTable WHERE sessionid = ?");
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    const int before = TestSql::value(count, {session}).toInt();
    recordOneAnimal(QStringLiteral("D1"), 83.0);
    QCOMPARE(TestSql::value(count, {session}).toInt(), before + 1);
}

void TestWeighingFromKeypad::reEntryRestoresNothing()
{
    MainWindow* window = m_fixture.window;
    if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    DataEntryFormWidget* form = keypadMainForm(window);
    QVERIFY(form && form->editorWidgets().size() >= 2);
    QWidget* last = form->editorWidgets().last();
    last->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), last);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QVERIFY(!SM::ISessionScreen::instance()->isWeighingScreenActive());
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    QTRY_VERIFY((form = keypadMainForm(window)) != nullptr);
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(QApplication::focusWidget() != form->editorWidgets().last());
    // F11 on the weighing screen pushes nothing.
    const QSharedPointer<AbstractLayoutStrategy> current = GetCurrentLayoutStrategy();
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QCOMPARE(GetCurrentLayoutStrategy(), current);
}

void TestWeighingFromKeypad::wifiGoesOffOnEntry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("requests");
    QTest::newRow("station") << int(IWiFiManager::WIFI_STATION) << 1;
    QTest::newRow("access point") << int(IWiFiManager::WIFI_ACCESS_POINT) << 1;
    QTest::newRow("already off") << int(IWiFiManager::WIFI_OFF) << 0;
}

// Entering the weighing screen switches a radio that is on off, and leaves
// one that is off alone.
void TestWeighingFromKeypad::wifiGoesOffOnEntry()
{
    QFETCH(int, mode);
    QFETCH(int, requests);
    MainWindow* window = m_fixture.window;
    ScreensWiFiDouble wifi;
    Singleton<QuorvelApp>::instance().replaceWiFiManager(&wifi);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    wifi.mode = IWiFiManager::WiFiMode(mode);
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    Singleton<QuorvelApp>::instance().replaceWiFiManager(nullptr);
    QCOMPARE(wifi.requests.size(), requests);
    QCOMPARE(wifi.mode, IWiFiManager::WIFI_OFF);
}

void TestWeighingFromKeypad::softKeysFollowModesAndState_data()
{
    QTest::addColumn<int>("recording");
    QTest::addColumn<bool>("bananas");
    QTest::addColumn<bool>("animalOpen");
    // The keys shown; an empty place shows no key.
    QTest::addColumn<QStringList>("keys");
    const int manual = IRecordingSetupModel::WeightRecordingManual;
    QTest::newRow("livestock, no animal") << manual << false << false
                                          << QStringList{"Reweigh", "Animal", "Session", "Fix Tag", "Options"};
    QTest::newRow("livestock, animal open") << manual << false << true
                                            << QStringList{"Reweigh", "Animal", "Session", "Fix Tag", "Options"};
    QTest::newRow("bananas") << manual << true << false
                             << QStringList{"Reweigh", "Statistics", "Session", "Pause Weighing", "Options"};
    QTest::newRow("offspring pairing, no dam")
        << int(IRecordingSetupModel::WeightRecordingOffspringPairing) << false << false
        << QStringList{"Animal", "Session", "Fix Tag", "Options"};
    QTest::newRow("offspring pairing, animal open")
        << int(IRecordingSetupModel::WeightRecordingOffspringPairing) << false << true
        << QStringList{"Set As Dam", "Animal", "Session", "Fix Tag", "Options"};
}

// The five keys follow the recording mode, the application mode and whether
// an animal is open.
void TestWeighingFromKeypad::softKeysFollowModesAndState()
{
    QFETCH(int, recording);
    QFETCH(bool, bananas);
    QFETCH(bool, animalOpen);
    QFETCH(QStringList, keys);
    MainWindow* window = m_fixture.window;
    RecordingSetupModel* setup = Singleton<QuorvelApp>::instance().recordingSetupModel();
    IGeneralSetupModel* general = Singleton<QuorvelApp>::instance().generalSetupModel();
    setup->setWeightRecording(IRecordingSetupModel::WeightRecording(recording));
    general->setApplicationMode(bananas ? IGeneralSetupModel::APPLICATION_BANANAS
                                        : IGeneralSetupModel::APPLICATION_LIVESTOCK);
    // The keys are built as the screen is entered.
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    if (animalOpen) {
        machine()->getSignaller()->eh_EIDReceived(QStringLiteral("982000000044001"));
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kUnknownID)
                    || machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    }
    QTRY_COMPARE(keypadShownKeys(window), keys);

    machine()->getSignaller()->eh_ESC();
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
    general->setApplicationMode(IGeneralSetupModel::APPLICATION_LIVESTOCK);
    setup->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
}

void TestWeighingFromKeypad::bananaStatisticsOpensReports_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("screen");
    QTest::newRow("ribbon report configured") << true << "BananaRibbonReportLayoutStrategy";
    QTest::newRow("not configured") << false << "BananaReportConfigurationLayoutStrategy";
}

// In banana mode the weighing screen's Statistics key opens the ribbon report
// once it names its custom fields, the report configuration until then.
void TestWeighingFromKeypad::bananaStatisticsOpensReports()
{
    QFETCH(bool, configured);
    QFETCH(QString, screen);
    MainWindow* window = m_fixture.window;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    SessionStatisticsSettingsModel* statistics = app.sessionStatisticsSettingsModel();
    const QString report = ISessionStatisticsSettingsModel::kRibbonReport;
    QStringList names;
    for (const char* label : {"Ribbon", "Workers", "Caliber", "Length"}) {
        const FieldPtr field = app.fieldManager()->addField(FieldLocation::WeightTable, QString::fromLatin1(label));
        QVERIFY(field);
        names << field->dbColumn();
    }
    statistics->setGroupBy1(configured ? names.at(0) : QString(), report);
    statistics->setDataField(QStringLiteral("weight"), report);
    statistics->setAdditionalFields(names.mid(1), report);
    app.generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F5);
    QTRY_COMPARE(QString::fromLatin1(window->currentLayoutStrategy()->metaObject()->className()), screen);

    app.generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_LIVESTOCK);
    statistics->setGroupBy1(QString(), report);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

// In offspring pairing F4 makes the open animal the dam, then unsets it;
// the key follows the state machine's dam.
void TestWeighingFromKeypad::damKeysSetAndUnsetTheDam()
{
    MainWindow* window = m_fixture.window;
    RecordingSetupModel* setup = Singleton<QuorvelApp>::instance().recordingSetupModel();
    setup->setWeightRecording(IRecordingSetupModel::WeightRecordingOffspringPairing);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    QCOMPARE(machine()->getDamID(), qint64(-1));
    const QString vid = QStringLiteral("DAM1");
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid}));
    const qint64 dam =
        TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = ?"), {vid}).toLongLong();
    machine()->getSignaller()->eh_DataEntry(kKeypadVid, vid);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(machine()->getCurrentState()));
    QTRY_COMPARE(keypadShownKeys(window).value(0), QStringLiteral("Set As Dam"));

    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F4);
    QTRY_COMPARE(machine()->getDamID(), dam);
    QTRY_COMPARE(keypadShownKeys(window).value(0), QStringLiteral("Unset Dam"));

    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F4);
    QTRY_COMPARE(machine()->getDamID(), qint64(-1));
    QTRY_COMPARE(keypadShownKeys(window).value(0), QStringLiteral("Animal"));

    machine()->getSignaller()->eh_ESC();
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
    setup->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
}

// The main form's options offer the screen that shows or hides its fields.
void TestWeighingFromKeypad::informationToDisplayOpensFieldChoice()
{
    MainWindow* window = m_fixture.window;
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    DataEntryFormWidget* form = nullptr;
    QTRY_VERIFY((form = keypadMainForm(window)) != nullptr);
    QSharedPointer<AbstractContextAction> entry;
    for (const QSharedPointer<AbstractContextAction>& action : form->actionList()) {
        if (action->action() && action->action()->text() == QStringLiteral("Information to display..."))
            entry = action;
    }
    QVERIFY(entry);
    QCOMPARE(entry->optionCategory(), AbstractContextAction::OtherOptionCategory);
    QCOMPARE(entry->permission(), Role::ChangeSetup);
    entry->action()->activate(QAction::Trigger);
    QTRY_VERIFY(IsOnScreen<DataFieldShowHideSetupLayoutStratagy>());
}

QTEST_MAIN(TestWeighingFromKeypad)
#include "tst_weighingfromkeypad.moc"
