// Deleting the current session while the state machine holds an animal, in
// the program's own start-up: the animal is weighed and recorded with the
// record key, the session is deleted from the all-sessions list (alone, with
// its animals, or every session), and the next animal's record key records
// into the new current session.

#include "../weighingscreen/weighingscreen_fixture.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/confirmationwidget.h"
#include "contextaction/deletesessionoptionsscreen.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/sessionlist/sessionlistbasepagewidget.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "mvp/sessionlist/sessionlistpresenter.h"
#include "mvp/sessionlist/sessionlisttabledelegate.h"
#include "mvp/sessionlist/sessionlistwidget.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/dataentryformwidget.h"
#include "windowwidgets/subwindow.h"
#include "testsql.h"

#include "../screens/screens_keys.h"

#include <QSignalSpy>

namespace {

// Passed to setVirtualLoadCell in initTestCase, which enables the virtual load cell the test
// weighs on.
constexpr int kDeleteCellCode = 2;

// Keys go to whichever widget has focus, as a real keyboard's would, and to the main window when
// nothing is focused, so a shortcut still has a receiver.
QWidget* deleteKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

// Searches the sub-windows in list order, descending through each one's children, and returns the
// first Page found. Null means no such page exists yet, which lets callers poll this as a wait
// condition.
template <class Page>
Page* deleteShownPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (Page* found = sub->findChild<Page*>())
            return found;
    }
    return nullptr;
}

// Triggers the first action whose text equals the given text exactly, quotes and trailing dots
// included. Entries without an action object are skipped, and false means nothing was triggered,
// so callers must check the result.
bool deleteRun(const QList<QSharedPointer<AbstractContextAction>>& actions, const QString& text)
{
    for (const QSharedPointer<AbstractContextAction>& action : actions) {
        ActionObject* object = action ? action->action() : nullptr;
        if (object && object->text() == text) {
            object->activate(QAction::Trigger);
            return true;
        }
    }
    return false;
}

qint64 weighingDeleteCount(const QString& statement, const QList<QVariant>& values = {})
{
    return TestSql::value(statement, values).toLongLong();
}

} // namespace

// The data rows share one running program, window and database. Each row therefore starts from the
// current session the row before it left behind, and keeps its animals apart by putting the row's
// key in their IDs.
class TestDeleteSessionWeighing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nextRecordGoesIntoTheNewSession_data();
    void nextRecordGoesIntoTheNewSession();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    // The target is looked up again at each press because focus moves as screens open and close.
    void press(Qt::Key key) { QTest::keyClick(deleteKeyTarget(m_fixture.window), key); }
    // Opens the animal on the weighing screen, puts kg on the platform and
    // records it with the record key; returns the record's session.
    qint64 recordWithF1(const QString& vid, double kg);
    // Deletes the session from the list's row menu or options, answering
    // every question with Yes.
    void deleteFromList(qint64 sessionId, const QString& how);

    WeighingScreenFixture m_fixture;
};

void TestDeleteSessionWeighing::initTestCase()
{
    QVERIFY(m_fixture.start(false));
    // The board starts at home, as one past its first-time setup.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    m_fixture.window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    m_fixture.window->show();
    QApplication::setActiveWindow(m_fixture.window);
    // Qt reports a focus widget only while the application has an active window, and both press()
    // and the wait for the ID editor depend on that.
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.window));
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // The empty-platform reading is set before the virtual cell is enabled, and settle(0) then
    // confirms a stable zero before any animal is weighed.
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(kDeleteCellCode, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    // With manual recording the weight waits for the record key, so the F1 press in recordWithF1
    // is what produces the one weightRecorded signal it expects.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestDeleteSessionWeighing::cleanupTestCase()
{
    m_fixture.stop();
}

// Each wait that times out returns -1. The QVERIFY macros cannot be used here because they return
// without a value. Session IDs compared by the caller are real ones, so -1 fails its comparison.
qint64 TestDeleteSessionWeighing::recordWithF1(const QString& vid, double kg)
{
    MainWindow* window = m_fixture.window;
    press(Qt::Key_F11);
    if (!QTest::qWaitFor([]() { return IsOnScreen<WeighingScreenLayoutStrategy>(); }))
        return -1;
    DataEntryFormWidget* form = nullptr;
    // Polled until a visible main form turns up. The result is stored in form through the capture,
    // so it is ready to use once the wait succeeds.
    const auto mainForm = [window, &form]() {
        for (DataEntryFormWidget* shown : window->findChildren<DataEntryFormWidget*>()) {
            if (shown->isViewMainForm() && shown->isVisible())
                form = shown;
        }
        return form != nullptr;
    };
    if (!QTest::qWaitFor(mainForm))
        return -1;
    QWidget* vidEditor = nullptr;
    for (QWidget* editor : form->editorWidgets()) {
        if (editor->objectName() == AnimalTableModel::kVIDColumnName)
            vidEditor = editor;
    }
    if (!vidEditor)
        return -1;
    form->setFieldFocus(WeighingScreenFixture::fields()->getField(AnimalTableModel::kVIDColumnName, true), nullptr);
    // Typing starts only when the editor really has focus, so the ID and its Return land in the ID
    // field.
    if (!QTest::qWaitFor([vidEditor]() { return QApplication::focusWidget() == vidEditor; }))
        return -1;
    QTest::keyClicks(vidEditor, vid);
    QTest::keyClick(vidEditor, Qt::Key_Return);
    // Return commits the ID. The load goes on only after the machine has opened the animal's
    // record, so the weight belongs to this animal.
    if (!QTest::qWaitFor([this]() { return machine()->isInState(SM::ChartNames::kAnimalRecordOpen); }))
        return -1;
    if (!WeighingScreenFixture::settle(kg))
        return -1;
    // The spy must exist before F1 is pressed, since it counts only signals emitted after its
    // creation.
    QSignalSpy recorded(machine()->getSignaller(), &SM::StateMachineSignaller::weightRecorded);
    // The record key counts once the model holds the stable weight and the
    // key's lock-out after the ID has passed.
    if (!QTest::qWaitFor(
            [this]() {
                return LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                    && !machine()->isRecordKeyLockout();
            },
            WeighingScreenFixture::kWeighingSettleMs))
        return -1;
    press(Qt::Key_F1);
    if (!QTest::qWaitFor([&recorded]() { return recorded.count() == 1; }))
        return -1;
    // The newest weight row for this ID tells which session the program really wrote to,
    // independent of what its models report. With no row the result converts to 0, which matches
    // no valid session.
    return TestSql::value(QStringLiteral("SELECT w.sessionid FROM WeightTable AS w JOIN AnimalTable AS a ON "
                                         "a.animalid = w.animalid WHERE a.vid = ? ORDER BY w.weightid DESC LIMIT 1"),
                          {vid})
        .toLongLong();
}

void TestDeleteSessionWeighing::deleteFromList(qint64 sessionId, const QString& how)
{
    MainWindow* window = m_fixture.window;
    press(Qt::Key_F9);
    press(Qt::Key_F6); // "View Sessions"
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    press(Qt::Key_F7); // "All Sessions"
    QTRY_VERIFY(deleteShownPage<SessionListBasePageWidget>(window));
    SessionListWidget* widget = deleteShownPage<SessionListBasePageWidget>(window)->widget();
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    int row = -1;
    // The lambda runs again on every retry, so a list that fills late is rescanned. If the session
    // sits at the third position, row becomes 2; until it is found row stays -1 and the wait goes
    // on.
    QTRY_VERIFY([&]() {
        for (int r = 0; r < model->rowCount(); ++r) {
            qint64 id = -1;
            if (model->hasSessionIdDefinedForEachRow(r, &id) && id == sessionId)
                row = r;
        }
        return row >= 0;
    }());
    widget->setTableCurrentIndex(row, 1);
    // The name is read while the session still exists, because the row menu's texts contain it: a
    // session called X is matched as Delete session "X".
    const QString name = SessionTableModel::_instance->getSessionName(sessionId);
    // "all" uses the list's options and the other two use the row menu. Only "animals" passes
    // through an extra options page, and all three paths end at the same confirmation.
    if (how == QLatin1String("all")) {
        QVERIFY(deleteRun(widget->actionList(), QStringLiteral("Delete all sessions...")));
    } else if (how == QLatin1String("animals")) {
        QVERIFY(deleteRun(widget->delegate()->rowMenuActions(),
                          QStringLiteral("Delete session \"%1\" and animals").arg(name)));
        // F8 is pressed only once the options page exists, otherwise the key would reach the list.
        // The same holds for the confirmation below.
        QTRY_VERIFY(deleteShownPage<DeleteSessionOptionsWidget>(window));
        press(Qt::Key_F8); // "Yes - Delete both ..."
    } else {
        QVERIFY(deleteRun(widget->delegate()->rowMenuActions(), QStringLiteral("Delete session \"%1\"").arg(name)));
    }
    QTRY_VERIFY(deleteShownPage<ConfirmationWidget>(window));
    press(Qt::Key_F8);
    QTRY_VERIFY(deleteShownPage<SessionListBasePageWidget>(window));
}

void TestDeleteSessionWeighing::nextRecordGoesIntoTheNewSession_data()
{
    // The values select the branch in deleteFromList, where "alone" takes the final else, and also
    // form the animal IDs, such as A-all and B-all.
    QTest::addColumn<QString>("how");
    QTest::newRow("session alone") << "alone";
    QTest::newRow("with its animals") << "animals";
    QTest::newRow("every session") << "all";
}

void TestDeleteSessionWeighing::nextRecordGoesIntoTheNewSession()
{
    QFETCH(QString, how);
    // Remembered before the deletion, as every later check compares against this ID.
    const qint64 old = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(old > 0);
    const QString first = QStringLiteral("A-") + how;
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {first}));
    // Proves that the first weight went into the session about to be deleted; a timeout in the
    // helper fails here too.
    QCOMPARE(recordWithF1(first, 64.0), old);
    // The load stays on: the machine still holds the animal.
    QVERIFY(machine()->getAnimalID() > 0);

    deleteFromList(old, how);
    QCOMPARE(weighingDeleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = ?"), {old}), 0);
    // Deleting the session must make the machine let go of the animal even though its 64 kg are
    // still on the platform.
    QCOMPARE(machine()->getAnimalID(), qint64(-1));
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(current != old);
    // A changed ID is not enough: the new current session must also have its own row in the table.
    QCOMPARE(weighingDeleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = ?"), {current}), 1);

    // The platform is emptied before the second animal, so its 71 kg are a fresh load and not a
    // change on top of the first.
    QVERIFY(WeighingScreenFixture::settle(0));
    const QString next = QStringLiteral("B-") + how;
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {next}));
    QCOMPARE(recordWithF1(next, 71.0), current);
    // Nothing was ever recorded into the deleted session.
    QCOMPARE(weighingDeleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = ?"), {old}), 0);
    // Created while the second animal is still on the platform, so the signal caused by unloading
    // is caught. Waiting for it leaves the next data row an empty platform and a finished animal.
    QSignalSpy ended(machine()->getSignaller(), &SM::StateMachineSignaller::endOfAnimal);
    QVERIFY(WeighingScreenFixture::settle(0));
    QTRY_VERIFY(ended.count() >= 1);
}

// Supplies main() with a QApplication, which the widgets need. The moc include follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDeleteSessionWeighing)
#include "tst_deletesessionweighing.moc"
