// Deleting a session from the all-sessions list: the delete-options screen
// with its texts and keys, asked twice, Cancel back one screen at a time; the
// session alone or with its animals (their records in other sessions kept
// without animal); the animal the state machine holds ended first when it
// goes; a failing step that deletes nothing; a large deletion in slices that
// let the loop turn (its progress bar painted in those turns) and, cut
// short, leave whole animals deleted and nothing referring to what went;
// the rollback journal kept, emptied, between the slices and removed at the
// end;
// treated animals that cost the same each however many the session holds;
// a slice's animals taken by one statement of each kind, as many as fit
// the slice's time;
// and deleting every session in one transaction whose references are
// checked before it commits.
#include "contextaction/actionobject.h"
#include "contextaction/confirmationwidget.h"
#include "contextaction/deletesessionandanimalsutils.h"
#include "contextaction/deletesessionoptionsscreen.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "database/storagespace.h"
#include "layoutstrategy/sessionlistscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionlist/sessionlistbasepagewidget.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "mvp/sessionlist/sessionlistpresenter.h"
#include "mvp/sessionlist/sessionlisttabledelegate.h"
#include "mvp/sessionlist/sessionlistwidget.h"
#include "platform/boardpaths.h"
#include "platform/flashspace.h"
#include "statemachine/customevents.h"
#include "statemachine/statemachinesignaller.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/progressdialog.h"
#include "windowwidgets/infopopup.h"

#include "../screens/screens_fixture.h"
#include "../screens/screens_keys.h"
#include "../sessiontable/sessiontable_fixture.h"
#include "../database/statementcount.h"
#include "loopturnprobe.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <ctime>

namespace {
// Nothing refers to a row that has gone.
bool deleteReferencesHold()
{
    return TestSql::value(QStringLiteral("PRAGMA foreign_key_check")).isNull();
}

int deleteCount(const QString& statement, const QList<QVariant>& values = {})
{
    return TestSql::value(statement, values).toInt();
}

// Longer than the timed pop-ups stay (3 s).
constexpr int kDeleteWarningStaysMs = 4000;

// What the simulated NAND reports as free; empty: the PC's own figure.
bool deleteSetNandFree(const QString& bytes)
{
    const QString path = BoardPaths::path(QString::fromLatin1(FlashSpace::kFreeBytesFile));
    if (bytes.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.toUtf8()) == bytes.size();
}

bool deleteInWaitDialog(QObject* object)
{
    for (; object; object = object->parent()) {
        if (qobject_cast<ProgressDialog*>(object))
            return true;
    }
    return false;
}

// The paints of wait dialogs' progress bars while it lives: the values
// painted, and how many paints came while a transaction was open.
class DeletePaintWatch : public QObject
{
public:
    DeletePaintWatch() { qApp->installEventFilter(this); }
    ~DeletePaintWatch() override { qApp->removeEventFilter(this); }

    QList<int> paintedValues;
    int paintsInTransaction = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<QProgressBar*>(watched);
        if (bar && event->type() == QEvent::Paint && deleteInWaitDialog(bar)) {
            if (paintedValues.isEmpty() || paintedValues.constLast() != bar->value())
                paintedValues << bar->value();
            if (SqliteHandle::isInTransaction(QSqlDatabase::database()))
                ++paintsInTransaction;
        }
        return false;
    }
};

InfoPopup* deleteShownPopup(QWidget* window)
{
    for (InfoPopup* popup : window->findChildren<InfoPopup*>()) {
        if (popup->isVisible())
            return popup;
    }
    return nullptr;
}
} // namespace

class TestDeleteSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void optionsScreenTextsAndKeys_data();
    void optionsScreenTextsAndKeys();
    void askedTwice_data();
    void askedTwice();
    void withAnimalsKeepsOtherSessionsRecords();
    void openAnimalEndsFirst_data();
    void openAnimalEndsFirst();
    void failingStepDeletesNothing();
    void failedDeletionSaysWhy_data();
    void failedDeletionSaysWhy();
    void deletionRunsOnTheReserve_data();
    void deletionRunsOnTheReserve();
    void largeDeletionTurnsTheLoopBetweenSlices_data();
    void largeDeletionTurnsTheLoopBetweenSlices();
    void progressPaintedBetweenSlices();
    void firstTurnAfterOneReadOfTheAnimals();
    void pauseNotTakenAwayUndoesTheSlice();
    void animalWeighedMeanwhileGoesToo_data();
    void animalWeighedMeanwhileGoesToo();
    void cutShortLeavesWholeAnimals_data();
    void cutShortLeavesWholeAnimals();
    void journalKeptBetweenSlices_data();
    void journalKeptBetweenSlices();
    void treatedAnimalsCostTheSameEach();
    void animalsGoByTheGroup_data();
    void animalsGoByTheGroup();
    void deleteAllChecksReferencesOnce_data();
    void deleteAllChecksReferencesOnce();

private:
    SessionListWidget* open();
    // count animals, each with a record in session 2 and one in session 1;
    // their first id.
    qint64 addAnimalsInBothSessions(int count);
    // Opens the options screen of the session from the list's row menu.
    void openOptions(qint64 sessionId);
    // "Yes - Delete both" and "Yes I want to delete" on session 2's
    // options, by their keys; back on the list afterwards.
    void deleteSessionTwoByKeys();

    std::unique_ptr<SessionTableFixture> m_fixture;
    qint64 m_both = -1;
    qint64 m_onlyTwo = -1;
    qint64 m_otherRecord = -1;
};

void TestDeleteSession::init()
{
    m_fixture = std::make_unique<SessionTableFixture>();
    // One animal weighed in sessions 1 and 2 (with a treatment in 1), one
    // only in 2, and a record without animal in 2.
    m_both = ModelsFixture::addAnimal(QStringLiteral("982000000000001"));
    ModelsFixture::addRecord(m_both, 1, 400.0);
    m_otherRecord = ModelsFixture::addRecord(m_both, 2, 410.0);
    TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (animalid, sessionid) VALUES (?, 1)"), {m_both});
    m_onlyTwo = ModelsFixture::addAnimal(QStringLiteral("982000000000002"));
    ModelsFixture::addRecord(m_onlyTwo, 2, 420.0);
    ModelsFixture::addRecord(-1, 2, 430.0);
}

void TestDeleteSession::cleanup()
{
    m_fixture.reset();
}

SessionListWidget* TestDeleteSession::open()
{
    m_fixture->window()->pushNewLayoutStrategy(new SessionListScreenLayoutStrategy(m_fixture->window(), nullptr));
    auto* page = m_fixture->page<SessionListBasePageWidget>();
    return page ? page->widget() : nullptr;
}

void TestDeleteSession::openOptions(qint64 sessionId)
{
    SessionListWidget* widget = m_fixture->page<SessionListBasePageWidget>()
                                    ? m_fixture->page<SessionListBasePageWidget>()->widget()
                                    : open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 2);
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        qint64 id = -1;
        if (model->hasSessionIdDefinedForEachRow(r, &id) && id == sessionId)
            row = r;
    }
    QVERIFY(row >= 0);
    widget->setTableCurrentIndex(row, 1);
    const QString name = SessionTableModel::_instance->getSessionName(sessionId);
    bool found = false;
    for (const QSharedPointer<AbstractContextAction>& action : widget->delegate()->rowMenuActions()) {
        ActionObject* object = action ? action->action() : nullptr;
        const QString text = name.isEmpty() ? QStringLiteral("Delete session options")
                                             : QStringLiteral("Delete session \"%1\" and animals").arg(name);
        if (object && object->text() == text) {
            object->activate(QAction::Trigger);
            found = true;
        }
    }
    QVERIFY(found);
    QTRY_VERIFY(m_fixture->page<DeleteSessionOptionsWidget>());
}

void TestDeleteSession::optionsScreenTextsAndKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");
    QTest::newRow("named")
        << "Session_002"
        << "||Cancel|No - Delete session \"Session_002\" only|Yes - Delete both session \"Session_002\" and its 3 animals"
        << "Are you sure you want to delete session \"Session_002\" and its animals?";
    QTest::newRow("no name") << ""
                             << "||Cancel|Delete session|Yes - Delete both session and its animals"
                             << "Are you sure you want to delete session  and its animals?";
}

void TestDeleteSession::optionsScreenTextsAndKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QFETCH(QString, message);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionname = ? WHERE sessionid = 2"), {name}));
    QVERIFY(open());
    openOptions(2);
    MainWindow* window = m_fixture->window();
    QCOMPARE(screensShownTitle(window), QStringLiteral("Delete session and animals"));
    QCOMPARE(screensShownKeys(window), keys);
    QCOMPARE(m_fixture->page<DeleteSessionOptionsWidget>()->mainMsg(), message);
    saveShot(window, QStringLiteral("deletesessionoptions"));
    // Cancel goes back to the list, nothing deleted.
    m_fixture->press(Qt::Key_F6);
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable")), 2);
}

void TestDeleteSession::askedTwice_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("animals");
    QTest::newRow("session only") << int(Qt::Key_F7) << true << 1 << 2;
    QTest::newRow("with animals: both weighed in it") << int(Qt::Key_F8) << true << 1 << 0;
    QTest::newRow("with animals, cancelled") << int(Qt::Key_F8) << false << 2 << 2;
}

void TestDeleteSession::askedTwice()
{
    QFETCH(int, answer);
    QFETCH(bool, confirm);
    QFETCH(int, sessions);
    QFETCH(int, animals);
    QVERIFY(open());
    openOptions(2);
    MainWindow* window = m_fixture->window();
    const QString optionKeys = screensShownKeys(window);
    m_fixture->press(Qt::Key(answer));
    QTRY_VERIFY(m_fixture->page<ConfirmationWidget>());
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable")), 2);
    if (!confirm) {
        // Cancel shows the options screen again with its texts and keys.
        m_fixture->press(Qt::Key_F7);
        QTRY_VERIFY(m_fixture->page<DeleteSessionOptionsWidget>());
        QCOMPARE(screensShownKeys(window), optionKeys);
        m_fixture->press(Qt::Key_F6);
    } else {
        m_fixture->press(Qt::Key_F8);
    }
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Session > All Sessions"));
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable")), sessions);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable")), animals);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2")), confirm ? 0 : 3);
    SessionListWidget* rebuilt = m_fixture->page<SessionListBasePageWidget>()->widget();
    QTRY_COMPARE(rebuilt->presenter()->sourceSessionListModel()->rowCount(), sessions);
}

void TestDeleteSession::withAnimalsKeepsOtherSessionsRecords()
{
    QSignalSpy weights(Database::m_instance->m_weightTablePublisher, &DatabaseTableEventPublisher::rowDeleted);
    QSignalSpy animals(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowDeleted);
    DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(1);
    QCOMPARE(DeleteSessionAndAnimalsUtils::getInstance(1), utils);
    QVERIFY(utils->run());
    DeleteSessionAndAnimalsUtils::removeInstance(1);
    // The animal weighed in session 1 is gone; its record in session 2 stays
    // without animal, the other animal is untouched.
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE animalid = ?"), {m_both}), 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE animalid = ?"), {m_onlyTwo}), 1);
    QVERIFY(TestSql::value(QStringLiteral("SELECT animalid FROM WeightTable WHERE weightid = ?"), {m_otherRecord})
                .isNull());
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM TreatmentTable WHERE sessionid = 1")), 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 1")), 0);
    // Session 1 was current: a new current session exists.
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(current > 2);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = ?"), {current}), 1);
    // Statistics and caches hear that records and animals went.
    QVERIFY(weights.contains(QList<QVariant>{qint64(-1)}));
    QVERIFY(animals.contains(QList<QVariant>{qint64(-1)}));
}

void TestDeleteSession::openAnimalEndsFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("session alone") << "alone";
    QTest::newRow("with animals") << "animals";
    QTest::newRow("all sessions") << "all";
}

void TestDeleteSession::openAnimalEndsFirst()
{
    QFETCH(QString, how);
    auto* machine = dynamic_cast<TestStateMachine*>(SM::ISessionStateMachine::instance());
    QVERIFY(machine);
    // The machine holds the animal's record of the current session 1.
    machine->setAnimalID(m_both);
    machine->setWeightID(TestSql::value(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 1"))
                             .toLongLong());
    // The test machine ends its animal when it takes the end-of-animal
    // event, as the real one does; records of the session must still be
    // there at that moment.
    int recordsWhenEnded = -1;
    const auto endAnimal = [machine, &recordsWhenEnded]() {
        for (const TestStateMachine::Posted& posted : machine->posted) {
            if (posted.event && posted.event->type() == QEvent::Type(SM::EOA)) {
                recordsWhenEnded = deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1"));
                machine->setAnimalID(-1);
                machine->setWeightID(-1);
                emit machine->getSignaller()->clearForm();
                return true;
            }
        }
        return false;
    };
    SessionListWidget* widget = open();
    QVERIFY(widget);
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    QTRY_COMPARE(model->rowCount(), 2);
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        qint64 id = -1;
        if (model->hasSessionIdDefinedForEachRow(r, &id) && id == 1)
            row = r;
    }
    // Runs in the deletion's wait, once the event has been posted.
    // (A call left over by a failed check goes with its context.)
    bool answered = false;
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&]() { answered = endAnimal(); }, Qt::QueuedConnection);
    bool ok = false;
    if (how == QLatin1String("alone")) {
        ok = model->removeRows(row, 1);
    } else if (how == QLatin1String("all")) {
        ok = model->removeRows(0, model->rowCount());
    } else {
        ok = DeleteSessionAndAnimalsUtils::getInstance(1)->run();
        DeleteSessionAndAnimalsUtils::removeInstance(1);
    }
    QVERIFY(ok);
    QVERIFY(answered);
    QCOMPARE(recordsWhenEnded, 1);
    QCOMPARE(machine->getWeightID(), qint64(-1));
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 1")), 0);
    // The next record goes into a session that exists.
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    QVERIFY(current > 2);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = ?"), {current}), 1);
}

void TestDeleteSession::failingStepDeletesNothing()
{
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuseAnimalDelete BEFORE DELETE ON AnimalTable "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const int records = deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable"));
    QVERIFY(!DeleteSessionAndAnimalsUtils::getInstance(2)->run());
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable")), records);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable")), 2);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable")), 2);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE animalid IS NULL")), 1);
    QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), qint64(1));
}

void TestDeleteSession::deleteSessionTwoByKeys()
{
    QVERIFY(open());
    openOptions(2);
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(m_fixture->page<ConfirmationWidget>());
    m_fixture->press(Qt::Key_F8);
    QTRY_VERIFY(m_fixture->page<SessionListBasePageWidget>());
}

void TestDeleteSession::failedDeletionSaysWhy_data()
{
    QTest::addColumn<QString>("nandFreeBytes");
    QTest::addColumn<QString>("warning");
    QTest::newRow("refused by the database")
        << QString() << "Session not deleted: the database refused the change (refused)";
    QTest::newRow("NAND full") << "0"
                               << "Session not deleted: the storage is full";
}

// "Yes I want to delete" that the store refuses: the session stays, and a
// warning with the reason stays until it is acknowledged.
void TestDeleteSession::failedDeletionSaysWhy()
{
    QFETCH(QString, nandFreeBytes);
    QFETCH(QString, warning);
    QObject owner;
    StorageSpace::Initialise(&owner);
    QVERIFY(deleteSetNandFree(nandFreeBytes));
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuseAnimalDelete BEFORE DELETE ON AnimalTable "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    deleteSessionTwoByKeys();
    MainWindow* window = m_fixture->window();
    InfoPopup* popup = nullptr;
    QTRY_VERIFY((popup = deleteShownPopup(window)) != nullptr);
    QPointer<InfoPopup> guard(popup);
    QCOMPARE(popup->popupPage()->descriptionLabel()->text(), warning);
    saveShot(window, QStringLiteral("sessionnotdeleted"));
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 2")), 1);
    QTest::qWait(kDeleteWarningStaysMs);
    QVERIFY(guard && guard->isVisible());
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!guard);
    QVERIFY(m_fixture->page<SessionListBasePageWidget>());
    QTRY_COMPARE(m_fixture->page<SessionListBasePageWidget>()->widget()->presenter()->sourceSessionListModel()->rowCount(),
                 2);
    QVERIFY(deleteSetNandFree(QString()));
}

void TestDeleteSession::deletionRunsOnTheReserve_data()
{
    QTest::addColumn<QString>("nandFreeBytes"); // after the start
    QTest::addColumn<bool>("reserveAfter");
    QTest::newRow("room for the reserve again") << QString() << true;
    QTest::newRow("no room for it again") << QString::number(StorageSpace::kReserveBytes + 1024) << false;
}

// The reserve beside the database is free while a session is deleted, and
// held back again afterwards only when the NAND has room for it.
void TestDeleteSession::deletionRunsOnTheReserve()
{
    QFETCH(QString, nandFreeBytes);
    QFETCH(bool, reserveAfter);
    QObject owner;
    StorageSpace::Initialise(&owner);
    StorageSpace* space = StorageSpace::instance();
    const QString reserve = space->reserveFilePath();
    QCOMPARE(QFileInfo(reserve).size(), StorageSpace::kReserveBytes);
    QVERIFY(deleteSetNandFree(nandFreeBytes));
    int reserveDuring = -1;
    DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(2);
    connect(utils, &DeleteSessionAndAnimalsUtils::progressed, utils, [&reserveDuring, reserve]() {
        if (reserveDuring == -1)
            reserveDuring = QFile::exists(reserve) ? 1 : 0;
    });
    deleteSessionTwoByKeys();
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 2")), 0);
    QCOMPARE(reserveDuring, 0);
    QCOMPARE(QFile::exists(reserve), reserveAfter);
    QCOMPARE(space->isLow(), !reserveAfter);
    QVERIFY(deleteShownPopup(m_fixture->window()) == nullptr);
    QVERIFY(deleteSetNandFree(QString()));
    QFile::remove(reserve);
}

qint64 TestDeleteSession::addAnimalsInBothSessions(int count)
{
    const qint64 first = TestSql::value(QStringLiteral("SELECT ifnull(max(animalid), 0) + 1 FROM AnimalTable"))
                             .toLongLong();
    const QString animals = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) ");
    TestSql::exec(animals + QStringLiteral("INSERT INTO AnimalTable (animalid, eid) SELECT ? + i, 'bulk' || i FROM n"),
                  {count, first});
    for (int session : {2, 1})
        TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) SELECT animalid, ?, 300 "
                                     "FROM AnimalTable WHERE animalid >= ?"),
                      {session, first});
    return first;
}

// The loop turns between slices, outside any transaction, with the first
// slice's animals gone and nothing referring to them: one animal when a
// slice has no time, the most a slice takes when it has time to spare. The
// progress reaches its end.
void TestDeleteSession::largeDeletionTurnsTheLoopBetweenSlices_data()
{
    QTest::addColumn<int>("sliceMs");
    QTest::addColumn<int>("firstSlice");
    QTest::newRow("no time") << 0 << 1;
    QTest::newRow("time to spare") << 600000 << DeleteSessionAndAnimalsUtils::kAnimalsPerSlice;
}

void TestDeleteSession::largeDeletionTurnsTheLoopBetweenSlices()
{
    QFETCH(int, sliceMs);
    QFETCH(int, firstSlice);
    const int added = 12;
    const qint64 first = addAnimalsInBothSessions(added);
    const int animals = deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable"));
    // No slice changes the schema, which would have each statement prepared again.
    const QString schemaVersion = QStringLiteral("PRAGMA schema_version");
    const int schema = deleteCount(schemaVersion);
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(sliceMs);
    DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(2);
    QSignalSpy progress(utils, &DeleteSessionAndAnimalsUtils::progressed);
    bool turned = false;
    bool inTransaction = true;
    bool referencesHeld = false;
    int animalsLeft = -1;
    const auto look = [&] {
        inTransaction = SqliteHandle::isInTransaction(QSqlDatabase::database());
        referencesHeld = deleteReferencesHold();
        animalsLeft = deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable"));
    };
    // The first turn after the first slice.
    bool sliced = false;
    connect(utils, &DeleteSessionAndAnimalsUtils::progressed, utils, [&sliced] { sliced = true; });
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, [&] {
        if (sliced && !turned) {
            turned = true;
            look();
        }
    });
    turn.start();
    const bool ok = utils->run();
    turn.stop();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    QVERIFY(ok);
    QVERIFY(turned);
    QVERIFY(!inTransaction);
    QVERIFY(referencesHeld);
    QCOMPARE(animalsLeft, animals - firstSlice);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.constLast().at(0), progress.constLast().at(1));
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2")), 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE animalid >= ?"), {first}), 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1 AND animalid IS NULL")),
             added + 1);
    QVERIFY(deleteReferencesHold());
    QCOMPARE(deleteCount(schemaVersion), schema);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM TreatmentTriggerPause")), 0);
}

// The wait dialog's bar moves as the slices go and is painted in the loop's
// turns between them, never inside a slice's transaction, which its paint
// (and whatever else of the screen waited) would lengthen.
void TestDeleteSession::progressPaintedBetweenSlices()
{
    addAnimalsInBothSessions(12);
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    DeletePaintWatch watch;
    deleteSessionTwoByKeys();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 2")), 0);
    QCOMPARE(watch.paintsInTransaction, 0);
    // One animal a slice, 14 of them: the bar is painted at several values
    // on its way up.
    QStringList painted;
    for (int value : qAsConst(watch.paintedValues))
        painted << QString::number(value);
    QVERIFY2(watch.paintedValues.size() >= 5, qPrintable(painted.join(QLatin1Char(' '))));
    QVERIFY(std::is_sorted(watch.paintedValues.cbegin(), watch.paintedValues.cend()));
}

// Before the loop first turns, the session's animals are read once (on a
// full unit one read is a long turn of its own), not again after the held
// animal was looked at; that turn comes before the first slice, which is a
// turn of its own.
void TestDeleteSession::firstTurnAfterOneReadOfTheAnimals()
{
    addAnimalsInBothSessions(8);
    const int animals = deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable"));
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    int reads = 0;
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void* sql) {
            if (QByteArray(static_cast<const char*>(sql)).startsWith("SELECT DISTINCT animalid"))
                ++*static_cast<int*>(count);
            return 0;
        },
        &reads);
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(2);
    bool turned = false;
    int readsAtTurn = -1;
    int animalsAtTurn = -1;
    const bool ok = runLookingAtFirstLoopTurn(
        [utils] { return utils->run(); },
        [&] {
            readsAtTurn = reads;
            animalsAtTurn = deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable"));
        },
        &turned);
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    QVERIFY(ok);
    QVERIFY(turned);
    QCOMPARE(readsAtTurn, 1);
    QCOMPARE(animalsAtTurn, animals);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2")), 0);
}

// A slice that fails after others were committed (as a deletion cut short by
// a lost supply): the animals of the committed slices are gone whole, their
// records in session 1 kept without animal; the rest, the session with
// them, is as it was, and nothing refers to what went.
// A slice that cannot make the treatment trigger again (the storage full at
// that statement, say) is undone with its drop: the table never keeps a
// slice committed without the trigger.
void TestDeleteSession::pauseNotTakenAwayUndoesTheSlice()
{
    const int animals = deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable"));
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(2);
    // The first slice commits; from the second on the pause cannot be taken
    // away (a new authorizer has the prepared statements made again).
    connect(utils, &DeleteSessionAndAnimalsUtils::progressed, utils, [handle] {
        sqlite3_set_authorizer(
            handle,
            [](void*, int action, const char* table, const char*, const char*, const char*) {
                return action == SQLITE_DELETE && table && qstrcmp(table, "TreatmentTriggerPause") == 0 ? SQLITE_DENY
                                                                                                         : SQLITE_OK;
            },
            nullptr);
    });
    const bool ok = utils->run();
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    QVERIFY(!ok);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM TreatmentTriggerPause")), 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable")), animals - 1);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 2")), 1);
    QVERIFY(deleteReferencesHold());
}

// An animal weighed into the session while it goes (a web write or the
// weighing's record in a turn between slices) goes with it, as those read at
// the start: none is left behind without its records.
void TestDeleteSession::animalWeighedMeanwhileGoesToo_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("before the first slice") << "first turn";
    QTest::newRow("between the animals' slices") << "after a slice";
    QTest::newRow("once the session's animals are gone") << "no animal left";
}

void TestDeleteSession::animalWeighedMeanwhileGoesToo()
{
    QFETCH(QString, when);
    addAnimalsInBothSessions(12);
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(2);
    bool sliced = false;
    connect(utils, &DeleteSessionAndAnimalsUtils::progressed, utils, [&sliced] { sliced = true; });
    qint64 weighed = -1;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, [&] {
        const bool now = when == QLatin1String("first turn")
            || (when == QLatin1String("after a slice") && sliced)
            || (when == QLatin1String("no animal left")
                && deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2 AND animalid "
                                              "IS NOT NULL")) == 0);
        if (weighed < 0 && now) {
            weighed = ModelsFixture::addAnimal(QStringLiteral("982000000000777"));
            ModelsFixture::addRecord(weighed, 2, 450.0);
        }
    });
    turn.start();
    const bool ok = utils->run();
    turn.stop();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    QVERIFY(ok);
    QVERIFY(weighed > 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE animalid = ?"), {weighed}), 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2")), 0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 2")), 0);
    QVERIFY(deleteReferencesHold());
}

void TestDeleteSession::cutShortLeavesWholeAnimals_data()
{
    // The refused animal, counted in id order among session 2's; one animal
    // a slice when a slice has no time, else groups that go whole or not at
    // all.
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("sliceMs");
    QTest::newRow("first animal") << 0 << 0;
    QTest::newRow("third animal") << 2 << 0;
    QTest::newRow("last animal") << 11 << 0;
    QTest::newRow("third animal, in groups") << 2 << 600000;
    QTest::newRow("last animal, in groups") << 11 << 600000;
}

void TestDeleteSession::cutShortLeavesWholeAnimals()
{
    QFETCH(int, failing);
    QFETCH(int, sliceMs);
    // Session 2's two animals of the fixture come first.
    const int added = 10;
    const qint64 first = addAnimalsInBothSessions(added);
    const qint64 refused = first - 2 + failing;
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuseAnimalDelete BEFORE DELETE ON AnimalTable "
                                         "WHEN OLD.animalid = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                              .arg(refused)));
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(sliceMs);
    const bool ok = DeleteSessionAndAnimalsUtils::getInstance(2)->run();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    QVERIFY(!ok);
    QVERIFY(deleteReferencesHold());
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionid = 2")), 1);
    const int group = sliceMs == 0 ? 1 : DeleteSessionAndAnimalsUtils::kAnimalsPerSlice;
    const int gone = failing / group * group;
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE animalid >= ?"), {first}),
             added - qMax(0, gone - 2));
    // Every animal left has both its records; every one gone, its record in
    // session 1 without animal and none in session 2.
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM AnimalTable a WHERE (SELECT count(*) FROM WeightTable w "
                                        "WHERE w.animalid = a.animalid AND w.sessionid = 2) != 1")),
             0);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2 AND animalid IS NOT NULL")),
             2 + added - gone);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1 AND animalid IS NULL")),
             qMax(0, gone - 1));
}

void TestDeleteSession::journalKeptBetweenSlices_data()
{
    // The refused animal among session 2's, in id order; none: all go.
    QTest::addColumn<int>("failing");
    QTest::newRow("deleted") << -1;
    QTest::newRow("cut short") << 5;
}

// Between slices the rollback journal stays, emptied: the next slice writes
// over its pages. Its end, whole or cut short, removes it and leaves the
// program's own mode.
void TestDeleteSession::journalKeptBetweenSlices()
{
    QFETCH(int, failing);
    const qint64 first = addAnimalsInBothSessions(8);
    if (failing >= 0) {
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuseAnimalDelete BEFORE DELETE ON AnimalTable "
                                             "WHEN OLD.animalid = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                  .arg(first - 2 + failing)));
    }
    const QString journal = QSqlDatabase::database().databaseName() + QStringLiteral("-journal");
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    DeleteSessionAndAnimalsUtils* utils = DeleteSessionAndAnimalsUtils::getInstance(2);
    // After each committed slice: the journal's header (SQLite's 28 bytes).
    QList<QByteArray> headers;
    connect(utils, &DeleteSessionAndAnimalsUtils::progressed, utils, [&] {
        QFile file(journal);
        headers << (file.open(QIODevice::ReadOnly) ? file.read(28) : QByteArray("none"));
    });
    const bool ok = utils->run();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    QCOMPARE(ok, failing < 0);
    QVERIFY(headers.size() >= 2);
    for (const QByteArray& header : headers)
        QCOMPARE(header, QByteArray(28, '\0'));
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(TestSql::value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    QVERIFY(deleteReferencesHold());
}

// An animal's treatments in the session are found through the animal, not
// among all the session's: a session of four times the treated animals
// takes about four times SQLite's steps to delete, not sixteen.
void TestDeleteSession::treatedAnimalsCostTheSameEach()
{
    const int few = 100;
    for (const int session : {3, 4}) {
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (?)"), {session}));
        const qint64 first = addAnimalsInBothSessions(session == 3 ? few : 4 * few);
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET sessionid = ? WHERE sessionid = 2 AND animalid >= ?"),
                              {session, first}));
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid) SELECT "
                                             "sessionid, animalid, weightid FROM WeightTable WHERE sessionid = ?"),
                              {session}));
    }
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    qint64 steps[2] = {0, 0};
    for (const int session : {3, 4}) {
        qint64* count = &steps[session - 3];
        sqlite3_progress_handler(
            handle, 10,
            [](void* calls) {
                ++*static_cast<qint64*>(calls);
                return 0;
            },
            count);
        const bool ok = DeleteSessionAndAnimalsUtils::getInstance(session)->run();
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        DeleteSessionAndAnimalsUtils::removeInstance(session);
        QVERIFY(ok);
        QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM TreatmentTable WHERE sessionid = ?"), {session}), 0);
    }
    QVERIFY(deleteReferencesHold());
    QVERIFY2(steps[1] < 5 * steps[0], qPrintable(QStringLiteral("%1 against %2").arg(steps[1]).arg(steps[0])));
}

// A slice's animals go by one statement of each kind for all of them: the
// records elsewhere lose their animals by one statement a slice. A group
// that took more of the processor than a slice's time makes the next groups
// smaller: with each animal costing 3 ms (a trigger that spins) and a slice
// of 5 ms, the first group takes the most a slice takes and every later one
// a single animal.
void TestDeleteSession::animalsGoByTheGroup_data()
{
    QTest::addColumn<int>("sliceMs");
    QTest::addColumn<int>("animalMs");
    QTest::addColumn<int>("slices");
    // Session 2's two animals of the fixture and 25 more.
    const int animals = 27;
    const int most = DeleteSessionAndAnimalsUtils::kAnimalsPerSlice;
    QTest::newRow("no time") << 0 << 0 << animals;
    QTest::newRow("time to spare") << 600000 << 0 << (animals + most - 1) / most;
    QTest::newRow("a group over the slice's time") << 5 << 3 << 1 + animals - most;
}

void TestDeleteSession::animalsGoByTheGroup()
{
    QFETCH(int, sliceMs);
    QFETCH(int, animalMs);
    QFETCH(int, slices);
    addAnimalsInBothSessions(25);
    if (animalMs > 0) {
        sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
        QVERIFY(handle);
        const auto spin = [](sqlite3_context* context, int, sqlite3_value** values) {
            const auto cpuNs = [] {
                timespec now{};
                clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
                return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
            };
            const qint64 until = cpuNs() + sqlite3_value_int64(values[0]) * 1000000;
            while (cpuNs() < until) {
            }
            sqlite3_result_null(context);
        };
        QCOMPARE(sqlite3_create_function(handle, "deletionSpinMs", 1, SQLITE_UTF8, nullptr, spin, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TEMP TRIGGER slowAnimalDelete BEFORE DELETE ON AnimalTable "
                                             "BEGIN SELECT deletionSpinMs(%1); END")
                                  .arg(animalMs)));
    }
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(sliceMs);
    bool ok = false;
    int clearing = -1;
    {
        StatementCount clears("UPDATE WeightTable SET animalid = NULL");
        ok = DeleteSessionAndAnimalsUtils::getInstance(2)->run();
        clearing = clears.count();
    }
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    DeleteSessionAndAnimalsUtils::removeInstance(2);
    if (animalMs > 0)
        QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER temp.slowAnimalDelete")));
    QVERIFY(ok);
    QCOMPARE(clearing, slices);
    QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1 AND animalid IS NULL")),
             26);
    QVERIFY(deleteReferencesHold());
}

void TestDeleteSession::deleteAllChecksReferencesOnce_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<bool>("inTransaction");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("every session") << QStringList() << QString() << false << true;
    QTest::newRow("inside an open transaction") << QStringList() << QString() << true << true;
    QTest::newRow("a refusing step") << QStringList{QStringLiteral(
        "CREATE TRIGGER refuseSessionDelete BEFORE DELETE ON SessionTable BEGIN SELECT RAISE(ABORT, 'refused'); END")}
                                     << QString() << false << false;
    QTest::newRow("a row still referring to a session")
        << QStringList{QStringLiteral("CREATE TABLE KeptReference (sessionid INTEGER REFERENCES SessionTable(sessionid))"),
                       QStringLiteral("INSERT INTO KeptReference (sessionid) VALUES (2)")}
        << "KeptReference" << false << false;
    QTest::newRow("a reference set to null")
        << QStringList{QStringLiteral("CREATE TABLE NulledReference (sessionid INTEGER REFERENCES "
                                      "SessionTable(sessionid) ON DELETE SET NULL)"),
                       QStringLiteral("INSERT INTO NulledReference (sessionid) VALUES (2)")}
        << "NulledReference" << false << true;
}

void TestDeleteSession::deleteAllChecksReferencesOnce()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, referrer);
    QFETCH(bool, inTransaction);
    QFETCH(bool, deleted);
    for (const QString& statement : qAsConst(setup))
        QVERIFY2(TestSql::exec(statement), qPrintable(statement));
    // A layout of every session (no session) next to the sessions' own.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, columnname, layoutkey, isvisible, "
                                         "fieldorder) VALUES (NULL, 'weight', 'everySession', 1, 0)")));
    const QStringList counts = {QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE sessionid IS NOT NULL"),
                                QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE sessionid IS NULL"),
                                QStringLiteral("SELECT count(*) FROM WeightTable"),
                                QStringLiteral("SELECT count(*) FROM TreatmentTable"),
                                QStringLiteral("SELECT count(*) FROM SessionTable")};
    QList<int> before;
    for (const QString& count : counts)
        before << deleteCount(count);
    QVERIFY(before.at(0) > 0 && before.at(2) > 0 && before.at(3) > 0);

    QSqlDatabase db = QSqlDatabase::database();
    if (inTransaction)
        QVERIFY(db.transaction());
    QCOMPARE(Database::recreateSessionAndWeightTables(), deleted);
    if (inTransaction)
        QVERIFY(db.commit());

    QList<int> after;
    for (const QString& count : counts)
        after << deleteCount(count);
    const QList<int> emptied = {0, before.at(1), 0, 0, 0};
    QCOMPARE(after, deleted ? emptied : before);
    if (!referrer.isEmpty())
        QCOMPARE(deleteCount(QStringLiteral("SELECT count(*) FROM %1 WHERE sessionid = 2").arg(referrer)),
                 deleted ? 0 : 1);
    // The keys are on again on every path, and nothing points at a row that
    // is gone.
    QCOMPARE(deleteCount(QStringLiteral("PRAGMA foreign_keys")), 1);
    QVERIFY(TestSql::value(QStringLiteral("PRAGMA foreign_key_check")).isNull());
}

QTEST_MAIN(TestDeleteSession)
#include "tst_deletesession.moc"
