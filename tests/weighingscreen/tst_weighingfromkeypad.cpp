#include "testshots.h"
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
#include "weighingscreen/recordannunciatormodel.h"
#include "customwidgets/customfocusablelabel.h"
#include "windowwidgets/infopopup.h"
#include "topbar/topbarwidget.h"
#include "topbar/messagebarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"
#include "hardware/keypad.h"
#include "platform/flashspace.h"
#include "platform/simulatedkeypadcontroller_sim.h"
#include "testsql.h"
#include "../database/freshstatements.h"
#include "database/preparedstatements.h"
#include "weighingscreen/recordkeywarmup.h"
#include "../screens/screens_wifidouble.h"

#include <QSignalSpy>

#include <memory>

namespace {

constexpr int kKeypadCellCode = 2;
// The code of an input without coding resistors: no load bar.
constexpr int kKeypadNoLoadBarCode = 0x99;
const QString kKeypadVid = AnimalTableModel::kVIDColumnName;

DataEntryFormWidget* keypadMainForm(MainWindow* window)
{
    for (DataEntryFormWidget* form : window->findChildren<DataEntryFormWidget*>()) {
        if (form->isViewMainForm() && form->isVisible())
            return form;
    }
    return nullptr;
}

// The form's VID editor once it has the focus, as a user starts typing an
// ID; null when the form has none or the focus does not reach it.
QWidget* keypadFocusedVidEditor(DataEntryFormWidget* form)
{
    QWidget* vidEditor = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        if (editor->objectName() == kKeypadVid)
            vidEditor = editor;
    }
    if (!vidEditor)
        return nullptr;
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(kKeypadVid, true), nullptr);
    return QTest::qWaitFor([vidEditor] { return QApplication::focusWidget() == vidEditor; }) ? vidEditor : nullptr;
}

// Turns the loop until everything posted before the call has been handled,
// and what that posted in turn (the session state machine handles its
// events one turn after they are queued).
bool keypadLoopDrained()
{
    const auto drained = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        qApp, [drained] { QMetaObject::invokeMethod(qApp, [drained] { *drained = true; }, Qt::QueuedConnection); },
        Qt::QueuedConnection);
    return QTest::qWaitFor([drained] { return *drained; });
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

// How near its new weight an unsteady animal comes before it moves again:
// never near enough for long enough to settle.
constexpr double kKeypadWobbleNearKg = 5.0;

// Longer than the timed pop-ups stay (3 s).
constexpr int kKeypadWarningStaysMs = 4000;

bool keypadAnnouncedRecorded(const QSignalSpy& status)
{
    for (const QList<QVariant>& change : status) {
        if (change.at(0).toBool())
            return true;
    }
    return false;
}

// The warning shown over the screen; null when none is.
InfoPopup* keypadShownPopup(MainWindow* window)
{
    for (InfoPopup* popup : window->findChildren<InfoPopup*>()) {
        if (popup->isVisible())
            return popup;
    }
    return nullptr;
}

QString keypadTopBarText(MainWindow* window)
{
    QString text;
    for (const QWidget* part : window->topBar()->messageBar()->mainMessage()->parts())
        text += part->property(MessageWithHyperLinksWidget::kFullTextProperty).toString();
    return text.simplified();
}

// Refuses every weight written into a record, as a full NAND or a locked
// store would, until dropped.
const QString kKeypadRefuseWeights =
    QStringLiteral("CREATE TRIGGER keypadRefuseWeight BEFORE UPDATE ON WeightTable WHEN NEW.weight IS NOT NULL "
                   "BEGIN SELECT RAISE(ABORT, 'weights refused'); END");
const QString kKeypadAcceptWeights = QStringLiteral("DROP TRIGGER keypadRefuseWeight");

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
    void idEndedByTheRecordKeyIsItsAnimal_data();
    void idEndedByTheRecordKeyIsItsAnimal();
    void refusedWeightIsNotShownAsRecorded_data();
    void refusedWeightIsNotShownAsRecorded();
    void lowStorageWarnsInTheTopBar_data();
    void lowStorageWarnsInTheTopBar();
    void refusedRecordKeyTellsWhy_data();
    void refusedRecordKeyTellsWhy();
    void keyPressedDuringAScreenChange_data();
    void keyPressedDuringAScreenChange();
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
    void firstRecordAfterTheWarmUpPreparesNoWrite_data();
    void firstRecordAfterTheWarmUpPreparesNoWrite();

private:
    void recordOneAnimal(const QString& vid, double load);
    // Types the ID and settles the load; the animal's id, -1 on failure.
    qint64 openAnimal(const QString& vid, double load);
    void pressRecordWhenReady();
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
    QWidget* vidEditor = keypadFocusedVidEditor(form);
    QVERIFY(vidEditor);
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

qint64 TestWeighingFromKeypad::openAnimal(const QString& vid, double load)
{
    MainWindow* window = m_fixture.window;
    if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    if (!QTest::qWaitFor([] { return IsOnScreen<WeighingScreenLayoutStrategy>(); }))
        return -1;
    DataEntryFormWidget* form = nullptr;
    if (!QTest::qWaitFor([&form, window] { return (form = keypadMainForm(window)) != nullptr; }))
        return -1;
    if (!TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid}))
        return -1;
    const qint64 animal =
        TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = ?"), {vid}).toLongLong();
    QWidget* vidEditor = keypadFocusedVidEditor(form);
    if (!vidEditor)
        return -1;
    QTest::keyClicks(vidEditor, vid);
    QTest::keyClick(vidEditor, Qt::Key_Return);
    if (!QTest::qWaitFor([this] { return machine()->isInState(SM::ChartNames::kAnimalRecordOpen); })
        || machine()->getAnimalID() != animal || !WeighingScreenFixture::settle(load))
        return -1;
    return animal;
}

void TestWeighingFromKeypad::pressRecordWhenReady()
{
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine()->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    QTest::keyClick(keypadKeyTarget(m_fixture.window), Qt::Key_F1);
}

void TestWeighingFromKeypad::idEndedByTheRecordKeyIsItsAnimal_data()
{
    QTest::addColumn<QString>("vid");
    // Whether the animal is in the database already.
    QTest::addColumn<bool>("known");
    // Whether another animal was on the form before the ID was typed.
    QTest::addColumn<bool>("afterAnother");
    QTest::newRow("known animal, empty form") << QStringLiteral("E1") << true << false;
    QTest::newRow("known animal, another animal shown") << QStringLiteral("E2") << true << true;
    QTest::newRow("new animal, empty form") << QStringLiteral("E3") << false << false;
}

// An ID typed and not yet ended when the record key is pressed is ended by
// the key, as part of the press: the press records that animal. The change
// of animal the ID makes is the press's own and does not withdraw it.
void TestWeighingFromKeypad::idEndedByTheRecordKeyIsItsAnimal()
{
    QFETCH(QString, vid);
    QFETCH(bool, known);
    QFETCH(bool, afterAnother);
    MainWindow* window = m_fixture.window;
    const double load = 64.0;
    if (afterAnother) {
        QVERIFY(openAnimal(vid + QLatin1Char('A'), load) != -1);
    } else {
        if (!IsOnScreen<WeighingScreenLayoutStrategy>())
            QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
        QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
        QVERIFY(WeighingScreenFixture::settle(load));
    }
    if (known)
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid}));
    DataEntryFormWidget* form = nullptr;
    QTRY_VERIFY((form = keypadMainForm(window)) != nullptr);
    QWidget* vidEditor = keypadFocusedVidEditor(form);
    QVERIFY(vidEditor);
    QTest::keyClicks(vidEditor, vid);
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy refused(machine()->getSignaller(), &SM::StateMachineSignaller::recordKeyRefused);
    pressRecordWhenReady();
    QTRY_COMPARE(recorded.count(), 1);
    QCOMPARE(refused.count(), 0);
    const QVariant weight =
        TestSql::value(QStringLiteral("SELECT w.weight FROM WeightTable w JOIN AnimalTable a ON a.animalid = "
                                      "w.animalid WHERE a.vid = ? AND w.weight IS NOT NULL"),
                       {vid});
    QVERIFY2(qAbs(weight.toDouble() - load) < 1.0, qPrintable(weight.toString()));
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_COMPARE(keypadMainForm(window)->fieldText(kKeypadVid), QString());
}

void TestWeighingFromKeypad::refusedWeightIsNotShownAsRecorded_data()
{
    QTest::addColumn<QString>("nandFreeBytes"); // empty: the PC's own figure
    QTest::addColumn<QString>("warning");
    QTest::newRow("refused by the database")
        << QString() << "Not recorded: the database refused the change (weights refused)";
    QTest::newRow("NAND full") << "0"
                               << "Not recorded: the storage is full";
}

// F1 on a weight the store refuses: no recorded bar, no beep, no report to
// the ports, the web API or telemetry; a warning naming the reason stays
// until acknowledged, and the animal stays with its weight for another F1.
void TestWeighingFromKeypad::refusedWeightIsNotShownAsRecorded()
{
    QFETCH(QString, nandFreeBytes);
    QFETCH(QString, warning);
    MainWindow* window = m_fixture.window;
    const QString vid = QStringLiteral("N%1").arg(QTest::currentDataTag()[0] == 'N' ? 2 : 1);
    const double load = 77.0;
    const qint64 animal = openAnimal(vid, load);
    QVERIFY(animal != -1);
    QVERIFY(TestSql::exec(kKeypadRefuseWeights));
    const QString freeFile = m_fixture.board().path(QString::fromLatin1(FlashSpace::kFreeBytesFile));
    if (!nandFreeBytes.isEmpty())
        QVERIFY(m_fixture.board().writeFile(QString::fromLatin1(FlashSpace::kFreeBytesFile), nandFreeBytes.toUtf8()));

    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy status(RecordAnnunciatorModel::instance(),
                      &RecordAnnunciatorModel::recordAnnunicatorRecordStatusChanged);
    pressRecordWhenReady();
    // Whichever comes: the warning, or the recorded bar with its beep.
    QTRY_VERIFY(keypadShownPopup(window) != nullptr || keypadAnnouncedRecorded(status));
    QVERIFY(!keypadAnnouncedRecorded(status));
    QVERIFY(!RecordAnnunciatorModel::isRaised());
    InfoPopup* popup = keypadShownPopup(window);
    QVERIFY(popup);
    QPointer<InfoPopup> guard(popup);
    QCOMPARE(popup->popupPage()->descriptionLabel()->text(), warning);
    saveShot(window, QStringLiteral("weightnotrecorded"));
    const QString weight = QStringLiteral("SELECT weight FROM WeightTable WHERE animalid = ? ORDER BY weightid DESC");
    QVERIFY(TestSql::value(weight, {animal}).isNull());
    // It stays, whatever the time, and nothing said "recorded" meanwhile.
    QTest::qWait(kKeypadWarningStaysMs);
    QVERIFY(guard && guard->isVisible());
    QCOMPARE(recorded.count(), 0);
    QVERIFY(!keypadAnnouncedRecorded(status));
    QVERIFY(!RecordAnnunciatorModel::isRaised());
    QVERIFY(!keypadTopBarText(window).contains(QStringLiteral("recorded"), Qt::CaseInsensitive));

    // Acknowledged: the animal is still open with its weight on the screen,
    // and F1 records it once the store takes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!guard);
    QVERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QCOMPARE(machine()->getAnimalID(), animal);
    QTRY_COMPARE(LiveWeightModel::_instance->weightAsDouble(), load);
    QVERIFY(TestSql::exec(kKeypadAcceptWeights));
    QFile::remove(freeFile);
    pressRecordWhenReady();
    QTRY_COMPARE(recorded.count(), 1);
    QVERIFY(keypadAnnouncedRecorded(status));
    QVERIFY2(qAbs(TestSql::value(weight, {animal}).toDouble() - load) < 1.0,
             qPrintable(TestSql::value(weight, {animal}).toString()));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE animalid = ?"), {animal}).toInt(),
             1);
    QVERIFY(keypadShownPopup(window) == nullptr);

    QSignalSpy ended(machine()->getSignaller(), &SM::StateMachineSignaller::endOfAnimal);
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_VERIFY(ended.count() >= 1);
}

void TestWeighingFromKeypad::lowStorageWarnsInTheTopBar_data()
{
    QTest::addColumn<QString>("nandFreeBytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below the margin") << "4194304"
                                      << "Storage almost full: 4.0 MB left";
    QTest::newRow("above the margin") << "6291456" << "Load platform";
}

// A record that leaves the NAND below its margin warns on the weighing
// screen once the recorded confirmation has gone.
void TestWeighingFromKeypad::lowStorageWarnsInTheTopBar()
{
    QFETCH(QString, nandFreeBytes);
    QFETCH(QString, shown);
    MainWindow* window = m_fixture.window;
    const QString vid = QStringLiteral("L%1").arg(QTest::currentDataTag()[0] == 'b' ? 1 : 2);
    const qint64 animal = openAnimal(vid, 66.0);
    QVERIFY(animal != -1);
    QVERIFY(m_fixture.board().writeFile(QString::fromLatin1(FlashSpace::kFreeBytesFile), nandFreeBytes.toUtf8()));
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    pressRecordWhenReady();
    QTRY_COMPARE(recorded.count(), 1);
    QSignalSpy ended(machine()->getSignaller(), &SM::StateMachineSignaller::endOfAnimal);
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_VERIFY(ended.count() >= 1);
    QTRY_COMPARE(keypadTopBarText(window), shown);
    if (QTest::currentDataTag()[0] == 'b')
        saveShot(window, QStringLiteral("storagealmostfull"));
    QFile::remove(m_fixture.board().path(QString::fromLatin1(FlashSpace::kFreeBytesFile)));
}

void TestWeighingFromKeypad::refusedRecordKeyTellsWhy_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty platform") << "Not recorded: No weight";
    QTest::newRow("overload") << "Not recorded: Overload";
    QTest::newRow("unsteady animal leaves") << "Not recorded: Weight not stable";
    QTest::newRow("no load cell, no animal") << "Not recorded: No animal ID";
    QTest::newRow("cell plugged in, zero waits") << "Not recorded: Zeroing";
}

// F1 that the state machine does not take records nothing and says why on
// the top bar, until a weight is recorded.
void TestWeighingFromKeypad::refusedRecordKeyTellsWhy()
{
    QFETCH(QString, shown);
    MainWindow* window = m_fixture.window;
    const QByteArray tag = QTest::currentDataTag();
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    QMetaObject::Connection wobble;
    bool wobbleHigh = false;
    const auto stopWobble = qScopeGuard([&wobble] { QObject::disconnect(wobble); });
    if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    if (tag == "empty platform") {
        QVERIFY(WeighingScreenFixture::settle(0));
    } else if (tag == "overload") {
        scale->setVirtualAdcValue(WeighingScreenFixture::counts(100000.0), 0);
        QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isOverloaded(), WeighingScreenFixture::kWeighingSettleMs);
    } else if (tag == "unsteady animal leaves") {
        // An animal that never stands still: the press waits for a stable
        // weight, which never comes before the platform is empty again.
        // It moves each time the engine reports it close to where it went,
        // however slowly the engine runs.
        wobble = connect(scale, &WeighScaleFacade::weightChanged, this, [scale, &wobbleHigh](double kg) {
            if (qAbs(kg - (wobbleHigh ? 80.0 : 60.0)) > kKeypadWobbleNearKg)
                return;
            wobbleHigh = !wobbleHigh;
            scale->setVirtualAdcValue(WeighingScreenFixture::counts(wobbleHigh ? 80.0 : 60.0), 0);
        });
        wobbleHigh = true;
        scale->setVirtualAdcValue(WeighingScreenFixture::counts(80.0), 0);
        LiveWeightModel* live = LiveWeightModel::_instance;
        QTRY_VERIFY_WITH_TIMEOUT(live->isValidWeight() && !live->isStable(), WeighingScreenFixture::kWeighingSettleMs);
    } else if (tag == "cell plugged in, zero waits") {
        // A cell plugged into an empty input while its platform still moves:
        // its power-up zero waits for the platform to settle, and the key is
        // no longer one that records data only.
        scale->setVirtualLoadCell(kKeypadNoLoadBarCode, true);
        QTRY_VERIFY_WITH_TIMEOUT(scale->isNoLoadcellAnimalInductionMode(), WeighingScreenFixture::kWeighingSettleMs);
        scale->setVirtualAdcValue(WeighingScreenFixture::counts(200.0), 1000);
        scale->setVirtualLoadCell(kKeypadCellCode, true);
        QTRY_VERIFY_WITH_TIMEOUT(!scale->isNoLoadcellAnimalInductionMode(), WeighingScreenFixture::kWeighingSettleMs);
        QCOMPARE(LiveWeightModel::_instance->liveWeightMessage(), WeighScaleFacade::ZeroPending);
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
    } else {
        // An input without a load bar: the key records an animal's data,
        // and there is no animal.
        scale->setVirtualLoadCell(kKeypadNoLoadBarCode, true);
        QTRY_VERIFY_WITH_TIMEOUT(scale->isNoLoadcellAnimalInductionMode(), WeighingScreenFixture::kWeighingSettleMs);
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
    }
    const QString weights = QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE weight IS NOT NULL");
    const int before = TestSql::value(weights).toInt();
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy refused(machine()->getSignaller(), &SM::StateMachineSignaller::recordKeyRefused);
    QTest::keyClick(keypadKeyTarget(window), Qt::Key_F1);
    if (wobble) {
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kRecordPending));
        disconnect(wobble);
        QVERIFY(WeighingScreenFixture::settle(0));
    }
    QTRY_COMPARE(keypadTopBarText(window), shown);
    saveShot(window,
                     QStringLiteral("recordrefused-") + QString::fromLatin1(tag).replace(QLatin1Char(' '), QLatin1Char('-')));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(recorded.count(), 0);
    QCOMPARE(TestSql::value(weights).toInt(), before);
    // A weight recorded meanwhile ends the refusal: it is not shown again
    // once the recorded weight's confirmation has gone.
    QCOMPARE(keypadTopBarText(window), shown);
    emit machine()->getSignaller()->weightRecorded(AVMap());
    QCoreApplication::processEvents();
    QVERIFY(!RecordAnnunciatorModel::isRaised());
    QVERIFY2(!keypadTopBarText(window).startsWith(QStringLiteral("Not recorded")),
             qPrintable(keypadTopBarText(window)));

    if (scale->isNoLoadcellAnimalInductionMode()) {
        scale->setVirtualLoadCell(kKeypadCellCode, true);
        QVERIFY(m_fixture.waitForLoadCell());
    }
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->liveWeightMessage() == WeighScaleFacade::WeightValid,
                             WeighingScreenFixture::kWeighingSettleMs);
}

void TestWeighingFromKeypad::keyPressedDuringAScreenChange_data()
{
    QTest::addColumn<bool>("toWeighing");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("other key, weighing screen coming") << true << QByteArray("Down") << "";
    QTest::newRow("record key, home coming") << false << QByteArray("F1") << "";
    QTest::newRow("record key, weighing screen coming") << true << QByteArray("F1") << "Not recorded: screen changing";
}

// A key pressed on the keypad while a screen is being set up is dropped when
// the change ends. The record key says so on the weighing screen, which
// records nothing for it; other keys, and the record key on other screens,
// go without a word.
void TestWeighingFromKeypad::keyPressedDuringAScreenChange()
{
    QFETCH(bool, toWeighing);
    QFETCH(QByteArray, key);
    QFETCH(QString, shown);
    MainWindow* window = m_fixture.window;
    auto* keyPad = qobject_cast<KeyPad*>(INamingService::instance()->resolve(QStringLiteral("KeyPad")));
    QVERIFY(keyPad);
    keyPad->start();
    QVERIFY(WeighingScreenFixture::settle(0));
    if (toWeighing)
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    else if (!IsOnScreen<WeighingScreenLayoutStrategy>())
        QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>() != toWeighing);
    const QString weights = QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE weight IS NOT NULL");
    const int before = TestSql::value(weights).toInt();
    QSignalSpy refused(machine()->getSignaller(), &SM::StateMachineSignaller::recordKeyRefused);
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    // The key goes down while the new screen's pages are being made: the
    // controller holds it until the change has ended.
    bool pressed = false;
    const QMetaObject::Connection press = connect(window, &MainWindow::screenChanging, this, [&] {
        pressed = m_fixture.board().writeFile(QString::fromLatin1(SimulatedKeypadController::kKeysFile), key);
    });
    if (toWeighing)
        QTest::keyClick(keypadKeyTarget(window), Qt::Key_F11);
    else
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    disconnect(press);
    QVERIFY(pressed);
    QCOMPARE(IsOnScreen<WeighingScreenLayoutStrategy>(), toWeighing);
    QVERIFY(!SimulatedKeypadController::lineLowOrKeysWaiting());
    // The keypad holds nothing more: whatever it handed on is in the loop's
    // queue, and is handled, with all it leads to, before the check.
    QVERIFY(keypadLoopDrained());
    if (shown.isEmpty()) {
        QCOMPARE(refused.count(), 0);
        QVERIFY(!keypadTopBarText(window).contains(QLatin1String("screen changing")));
    } else {
        QCOMPARE(refused.count(), 1);
        QTRY_COMPARE(keypadTopBarText(window), shown);
    }
    QCOMPARE(recorded.count(), 0);
    QCOMPARE(TestSql::value(weights).toInt(), before);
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

void TestWeighingFromKeypad::firstRecordAfterTheWarmUpPreparesNoWrite_data()
{
    QTest::addColumn<bool>("warmedUp");
    QTest::newRow("after the warm-up") << true;
    // The same record without it prepares them: what the warm-up saves.
    QTest::newRow("without the warm-up") << false;
}

// The first record after a start (a new session's first weighed record:
// its new record, its weight and stamps, the session's start and mark, the
// animal's gains) runs the statements that the turns after home prepared:
// none is prepared in the record's own turns.
void TestWeighingFromKeypad::firstRecordAfterTheWarmUpPreparesNoWrite()
{
    QFETCH(bool, warmedUp);
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = NULL, sessionstarttime = NULL "
                                         "WHERE sessionid = ?"),
                          {session}));
    // As a start leaves them: none prepared.
    PreparedStatements::drop();
    if (warmedUp) {
        bool done = false;
        RecordKeyWarmUp::start(m_fixture.window, [&done] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, WeighingScreenFixture::kWeighingSettleMs);
    }
    QStringList fresh;
    {
        FreshStatements prepared;
        QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
        QVERIFY(openAnimal(warmedUp ? QStringLiteral("WARM1") : QStringLiteral("COLD1"), 66.0) > 0);
        pressRecordWhenReady();
        QTRY_COMPARE(recorded.count(), 1);
        fresh = prepared.texts();
    }
    QVERIFY(!TestSql::value(QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE sessionid = ?"), {session})
                 .isNull());
    QStringList writes;
    for (const QString& text : qAsConst(fresh)) {
        // The record's insert and writes (its weight, its gains), the
        // session's first start, its mark, the animal's records read.
        if (text.startsWith(QLatin1String("INSERT INTO WeightTable"))
            || text.startsWith(QLatin1String("UPDATE WeightTable"))
            || text.contains(QLatin1String("ifnull(sessionstartdate, '') = ''"))
            || text.contains(QLatin1String("SessionGainsWorkOut"))
            || text.contains(QLatin1String("JOIN SessionTable ON WeightTable.sessionid")))
            writes << text;
    }
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_COMPARE(keypadMainForm(m_fixture.window)->fieldText(kKeypadVid), QString());
    if (warmedUp)
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
    else
        QVERIFY(writes.size() >= 4);
}

QTEST_MAIN(TestWeighingFromKeypad)
#include "tst_weighingfromkeypad.moc"
