// Moving weight records to another session (page 78) in the real main
// window: one record from a table's menu entry, a group to an existing or a
// new session, the treatments going with their records, the moved-from
// note, and a failing move that leaves the tables and the current session
// as they were.
#include "animals/animaldetailsformwidget.h"
#include "contextaction/actionobject.h"
#include "contextaction/moveanimalscreencontextaction.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/sessionlineeditwidget.h"
#include "customwidgets/sessionselectorwidget.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/moveanimal/moveanimalmodel.h"
#include "mvp/moveanimal/moveanimalpresenter.h"
#include "mvp/moveanimal/moveanimalwidget.h"
#include "weighingscreen/tablemenuactions.h"
#include "windowwidgets/infopopup.h"

#include "../screens/screens_keys.h"
#include "../sessiontable/sessiontable_fixture.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <sqlite3.h>

namespace {

// Ids of the two sessions the tests move between; the texts expected below name them "Session_001"
// and "Session_002".
constexpr qint64 kSource = 1;
constexpr qint64 kTarget = 2;

// Every weight record and treatment as "id:session:animal:weight:notes",
// for comparing the tables before and after.
QString moveTables()
{
    // The ifnull calls matter: in SQLite, joining with NULL gives NULL, and group_concat skips
    // NULL, so a record without notes would drop out of the text unnoticed. Ordering by id in the
    // inner selects lets two snapshots be compared as plain strings. The session ids come last, so
    // a session left behind by a failed move shows up too.
    return TestSql::value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT weightid || ':' || sessionid || ':' "
                                         "|| ifnull(animalid, '') || ':' || ifnull(weight, '') || ':' || "
                                         "ifnull(animalnotes, '') AS r FROM WeightTable ORDER BY weightid)"))
               .toString()
           + QLatin1Char('|')
           + TestSql::value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT treatmentid || ':' || "
                                           "ifnull(weightid, '') || ':' || ifnull(sessionid, '') AS r FROM "
                                           "TreatmentTable ORDER BY treatmentid)"))
                 .toString()
           + QLatin1Char('|')
           + TestSql::value(QStringLiteral("SELECT group_concat(sessionid, ',') FROM SessionTable")).toString();
}

int recordsIn(qint64 session, qint64 animal)
{
    return TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = ? AND animalid = ?"),
                          {session, animal})
        .toInt();
}

QString shownPopupText()
{
    // Looks through the application's widgets because the caller has no pointer to the popup.
    // Hidden popups and those without a page are passed over, and an empty string means none is
    // shown, which lets callers poll until the text appears.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* popup = qobject_cast<InfoPopup*>(widget);
        if (popup && popup->isVisible() && popup->popupPage())
            return popup->popupPage()->descriptionLabel()->text();
    }
    return QString();
}

} // namespace

// Each test runs on a fixture of its own, built in init() and dropped in cleanup(). Most open the
// page through a context action with open(), choose a target, and move with pressMove(); then they
// compare the database with counts that follow from the records init() adds.
class TestMoveAnimal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneRecordMovesWithItsTreatments();
    void groupMoves_data();
    void groupMoves();
    void selectionTakesNoOtherAnimal_data();
    void selectionTakesNoOtherAnimal();
    void keptTargetGoneIsNotTaken_data();
    void keptTargetGoneIsNotTaken();
    void groupChosenInSlicesAsTheScreenOpens();

private:
    // Null if the entry or its action is missing, or if triggering it did not bring up the page,
    // so callers check the result before using it.
    MoveAnimalWidget* open(const QSharedPointer<AbstractContextAction>& entry);
    bool pressMove();
    QString keys() const { return screensShownKeys(m_fixture->window()); }

    std::unique_ptr<SessionTableFixture> m_fixture;
    qint64 m_angus = -1;
    qint64 m_hereford = -1;
    qint64 m_angusRecord = -1;
    qint64 m_drug = -1;
};

void TestMoveAnimal::init()
{
    m_fixture = std::make_unique<SessionTableFixture>();
    // The object that owns the fixture's database is handed to the drug models, which are
    // constructed only if they do not exist yet.
    QObject* unit = m_fixture->table->models->db().parent();
    if (!Singleton<DrugAttributeTableModel>::exists())
        Singleton<DrugAttributeTableModel>::construct(unit);
    if (!Singleton<TreatmentTableModel>::exists())
        Singleton<TreatmentTableModel>::construct(unit);
    // Starts without a target, since the tests expect Move to stay unavailable until a session is
    // chosen.
    MoveAnimalModel::instance()->setTargetSessionID(-1);
    m_angus = ModelsFixture::addAnimal(QStringLiteral("982000000000501"), QStringLiteral("Angus"));
    m_hereford = ModelsFixture::addAnimal(QStringLiteral("982000000000502"), QStringLiteral("Hereford"));
    // The source ends up with Angus records of 410 and 415 and a Hereford one of 390, the target
    // with one Angus record of 400. The counts expected in the tests rest on these four.
    m_angusRecord = ModelsFixture::addRecord(m_angus, kSource, 410.0);
    // An existing note on one record shows that a move adds its own text instead of replacing what
    // was there.
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = 'lame' WHERE weightid = ?"), {m_angusRecord});
    ModelsFixture::addRecord(m_angus, kSource, 415.0);
    ModelsFixture::addRecord(m_hereford, kSource, 390.0);
    ModelsFixture::addRecord(m_angus, kTarget, 400.0);
    TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES ('Pour-on')"));
    TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES ('Drench')"));
    m_drug = TestSql::value(QStringLiteral("SELECT MIN(drugid) FROM DrugAttributeTable")).toLongLong();
    // Two treatments on the 410 record, one for each drug just added; the second drug's id is
    // taken to be the one after the lowest.
    for (qint64 drug : {m_drug, m_drug + 1})
        TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) "
                                     "VALUES (?, ?, ?, ?, '5')"),
                      {kSource, m_angus, m_angusRecord, drug});
    // The source has to be the viewed session before a page opens: the page takes its records from
    // there and leaves that session out of its choices.
    SessionTableModel::_instance->setLastViewedSession(kSource);
    m_fixture->window()->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(m_fixture->window(), nullptr));
}

void TestMoveAnimal::cleanup()
{
    // Needs the database, so it comes before the fixture goes. Only the refused rows of
    // groupMoves() create the trigger, hence IF EXISTS.
    TestSql::exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_move"));
    m_fixture.reset();
}

MoveAnimalWidget* TestMoveAnimal::open(const QSharedPointer<AbstractContextAction>& entry)
{
    if (!entry || !entry->action())
        return nullptr;
    // The action's handlers run inside this call, so the page can be looked up straight after it.
    entry->action()->activate(QAction::Trigger);
    return m_fixture->page<MoveAnimalWidget>();
}

bool TestMoveAnimal::pressMove()
{
    // The text lists the soft keys in order, separated by bars; "+" after Move means it can be
    // pressed, "~" that it cannot. Without the "+" no key is sent and the caller's check fails
    // here, not later on an unchanged table.
    if (!keys().endsWith(QStringLiteral("|Move+")))
        return false;
    m_fixture->press(Qt::Key_F8);
    return true;
}

void TestMoveAnimal::oneRecordMovesWithItsTreatments()
{
    // A row without a weight record offers no move.
    QVERIFY(!TableMenuActions::moveRecordToSession(QStringLiteral("Move"), -1));
    MoveAnimalWidget* page = open(TableMenuActions::moveRecordToSession(
        QStringLiteral("Move this animal to another session..."), m_angusRecord));
    QVERIFY(page);
    QCOMPARE(screensShownTitle(m_fixture->window()), QStringLiteral("Move animal to another session"));
    // Only the record named by the entry, although the same animal has a second one in this
    // session.
    QCOMPARE(page->presenter()->model()->getWeightIDs(), QList<qint64>{m_angusRecord});
    QCOMPARE(page->itemValue(QStringLiteral("eid")), QStringLiteral("982000000000501"));
    // Visibility is asked relative to the page, so the answer does not depend on whether the
    // window itself is on screen.
    QVERIFY(page->fieldList()->isVisibleTo(page));
    QVERIFY(!page->nameEditor()->isVisibleTo(page));
    // The viewed session is never offered; no target chosen yet.
    SessionSelectorWidget* selector = page->sessionSelector();
    QCOMPARE(selector->findData(kSource, Qt::UserRole), -1);
    const int target = selector->findData(kTarget, Qt::UserRole);
    QVERIFY(target >= 0);
    QTRY_COMPARE(keys(), QStringLiteral("Cancel||||Move~"));
    // Picking the entry shown first chooses it too.
    emit selector->activated(target);
    QCOMPARE(keys(), QStringLiteral("Cancel||||Move+"));

    QVERIFY(pressMove());
    // The page closes and the popup appears through the event loop, so both are polled for.
    QTRY_VERIFY(!m_fixture->page<MoveAnimalWidget>());
    QTRY_COMPARE(shownPopupText(), QStringLiteral("Animal moved to \"Session_002\" "));
    // Of 410 and 415 the source keeps 415; the target has its own 400 and the moved 410.
    QCOMPARE(recordsIn(kSource, m_angus), 1);
    QCOMPARE(recordsIn(kTarget, m_angus), 2);
    // The record is looked up by session and weight because a move writes a new row: the old id
    // cannot be used to find it, and the new one is higher.
    const qint64 moved =
        TestSql::value(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = ? AND weight = 410"),
                       {kTarget})
            .toLongLong();
    QVERIFY(moved > m_angusRecord);
    // The moved-from text follows the old note directly, with no separator.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT animalnotes FROM WeightTable WHERE weightid = ?"), {moved}).toString(),
             QStringLiteral("lameMoved from \"Session_001\""));
    // Both treatments must carry the new record id and the target session; for a new id of 5 the
    // text is "5:2,5:2".
    QCOMPARE(TestSql::value(QStringLiteral("SELECT group_concat(weightid || ':' || sessionid) FROM TreatmentTable"))
                 .toString(),
             QStringLiteral("%1:2,%1:2").arg(moved));
    // The target is kept for the next move.
    QCOMPARE(MoveAnimalModel::instance()->getTargetSessionID(), kTarget);
}

void TestMoveAnimal::groupMoves_data()
{
    // The mode is passed as a plain int and turned back into the enum where the action is created.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("refused");
    QTest::newRow("to an existing session") << int(IMoveAnimalModel::MoveToExistingSession) << false;
    QTest::newRow("to a new session") << int(IMoveAnimalModel::MoveToNewSession) << false;
    QTest::newRow("refused: existing session") << int(IMoveAnimalModel::MoveToExistingSession) << true;
    QTest::newRow("refused: new session") << int(IMoveAnimalModel::MoveToNewSession) << true;
}

void TestMoveAnimal::groupMoves()
{
    QFETCH(int, mode);
    QFETCH(bool, refused);
    const bool toNew = mode == IMoveAnimalModel::MoveToNewSession;
    // The trigger fires on the 415 record once it is outside session 1 and its note is written.
    // The 410 record does not match, so its move goes through first and has to be undone.
    if (refused) {
        // The last write of the second record fails: the first must come back.
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuse_move BEFORE UPDATE OF animalnotes ON WeightTable "
                                             "WHEN NEW.weight = 415 AND NEW.sessionid <> 1 BEGIN SELECT "
                                             "RAISE(ABORT, 'refused'); END")));
    }
    const QString before = moveTables();
    // Moving to a new session makes that one current, so a refused move must also bring this id
    // back.
    const qint64 current = CurrentSessionModel::_instance->currentSessionId();
    MoveAnimalWidget* page = open(QSharedPointer<MoveAnimalScreenContextAction>::create(
        QStringLiteral("Move"), IMoveAnimalModel::MoveMode(mode), QStringLiteral("breed"), QStringLiteral("Angus")));
    QVERIFY(page);
    // Both Angus records of the source; the Hereford one does not match the condition.
    QCOMPARE(page->presenter()->model()->getWeightIDs().size(), 2);
    QCOMPARE(page->summaryLabel()->text(), QStringLiteral("Total 2 record(s) from \"Session_001\""));
    QCOMPARE(page->fieldList()->isVisibleTo(page), false);
    // The name editor and the session selector exclude each other: a new session needs a name, an
    // existing one a choice.
    QCOMPARE(page->nameEditor()->isVisibleTo(page), toNew);
    QCOMPARE(page->sessionSelector()->isVisibleTo(page), !toNew);
    // Neither mode can move yet, as no name is typed and no target is picked.
    QCOMPARE(keys(), QStringLiteral("Cancel||||Move~"));
    if (toNew) {
        QCOMPARE(screensShownTitle(m_fixture->window()), QStringLiteral("Move animals to a new session"));
        QTest::keyClicks(page->nameEditor(), QStringLiteral("Sold"));
    } else {
        QCOMPARE(screensShownTitle(m_fixture->window()), QStringLiteral("Move animals to an existing session"));
        // The signal is emitted by hand to act as a user's pick of the entry.
        emit page->sessionSelector()->activated(page->sessionSelector()->findData(kTarget, Qt::UserRole));
    }
    QTRY_VERIFY2(keys().endsWith(QStringLiteral("|Move+")), qPrintable(keys()));
    QVERIFY(pressMove());
    QTRY_VERIFY(!m_fixture->page<MoveAnimalWidget>());

    if (refused) {
        QTRY_COMPARE(shownPopupText(), QStringLiteral("Moving animal failed"));
        // The comparison covers sessions as well as records and treatments, so in the new-session
        // row the session made for the move must be gone too.
        QCOMPARE(moveTables(), before);
        QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), current);
        return;
    }
    // The id of a new session is not known beforehand; it is read from the current session, which
    // the move has switched to it.
    const qint64 target = toNew ? CurrentSessionModel::_instance->currentSessionId() : kTarget;
    QVERIFY(target != kSource);
    QCOMPARE(SessionTableModel::_instance->getSessionName(target),
             toNew ? QStringLiteral("Sold") : QStringLiteral("Session_002"));
    QTRY_VERIFY(shownPopupText().startsWith(QStringLiteral("Animal moved to")));
    QCOMPARE(recordsIn(kSource, m_angus), 0);
    // A new session holds just the moved 410 and 415; the existing one had a 400 already, which
    // makes three.
    QCOMPARE(recordsIn(target, m_angus), toNew ? 2 : 3);
    QCOMPARE(recordsIn(kSource, m_hereford), 1);
    // Both belong to the 410 record; the 415 record has none.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM TreatmentTable WHERE sessionid = ?"), {target}).toInt(),
             2);
    if (toNew) {
        // The new session starts when the source did, as a Unix time.
        QCOMPARE(SessionTableModel::_instance->getOneField(target, SessionTableModel::kSessionStartDateColumnName),
                 SessionTableModel::_instance->getOneField(kSource, SessionTableModel::kSessionStartDateColumnName));
    }
}

void TestMoveAnimal::selectionTakesNoOtherAnimal_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("records");
    // The expected numbers count source records only, so the target's Angus record of 400 is not
    // among them.
    QTest::newRow("stored value") << "breed" << "Angus" << 2;
    QTest::newRow("no case folding") << "breed" << "angus" << 0;
    QTest::newRow("no wildcard") << "breed" << "%" << 0;
    QTest::newRow("quote kept in the value") << "breed" << "Angus\" OR \"1\"=\"1" << 0;
    // The animals were added without a vid, so an empty value finds the source's three records, of
    // both breeds.
    QTest::newRow("empty matches missing values") << "vid" << "" << 3;
    // A column name holding an expression must not reach the query as SQL, where it would be true
    // for each row with a breed.
    QTest::newRow("unknown column selects nothing") << "breed = breed OR 1" << "x" << 0;
}

void TestMoveAnimal::selectionTakesNoOtherAnimal()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(int, records);
    // A model of its own, without page or shared instance, so only the selection by condition is
    // tested.
    MoveAnimalModel model;
    model.setSourceSessionID(kSource);
    model.setConditons({{column, value}});
    QCOMPARE(model.getWeightIDs().size(), records);
    // With nothing selected the request is refused even though the target is a valid session.
    if (records == 0) {
        model.setTargetSessionID(kTarget);
        QVERIFY(!model.moveAnimalRequest());
    }
}

// The target kept from the last move is not offered once it is deleted (or
// is now the source): "Move" waits for a choice. A move to a session deleted
// after it was chosen is refused and moves nothing.
void TestMoveAnimal::keptTargetGoneIsNotTaken_data()
{
    QTest::addColumn<qint64>("kept");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("deleted since") << kTarget << true;
    QTest::newRow("now the source") << kSource << false;
}

void TestMoveAnimal::keptTargetGoneIsNotTaken()
{
    QFETCH(qint64, kept);
    QFETCH(bool, deleted);
    MoveAnimalModel* model = MoveAnimalModel::instance();
    model->setTargetSessionID(kept);
    if (deleted) {
        // The session is emptied and deleted before the snapshot below, so that snapshot describes
        // the tables without it.
        QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM WeightTable WHERE sessionid = ?"), {kept}));
        QVERIFY(SessionTableModel::_instance->deleteSessionRecord(kept));
    }
    const QString before = moveTables();
    MoveAnimalWidget* page = open(QSharedPointer<MoveAnimalScreenContextAction>::create(
        QStringLiteral("Move"), IMoveAnimalModel::MoveToExistingSession, QStringLiteral("breed"),
        QStringLiteral("Angus")));
    QVERIFY(page);
    // Absent from the choices, nothing preselected, Move unavailable: opening the page has also
    // reset the kept target to -1, in both rows.
    QCOMPARE(page->sessionSelector()->findData(kept, Qt::UserRole), -1);
    QCOMPARE(page->sessionSelector()->currentIndex(), -1);
    QCOMPARE(keys(), QStringLiteral("Cancel||||Move~"));
    QCOMPARE(model->getTargetSessionID(), qint64(-1));
    // The rest needs a deleted session; in the other row the kept id is the source, which still
    // exists.
    if (!deleted)
        return;
    // Deleted while the screen was shown, after it was chosen.
    model->setTargetSessionID(kept);
    // The id is set directly on the model, past the selector that no longer offers it, so the
    // request itself has to notice that the session is gone.
    QVERIFY(!model->moveAnimalRequest());
    QCOMPARE(moveTables(), before);
}

// A group whose records lie far apart in the record ids is chosen in
// windows of ids, one a slice here: the loop turns between them outside any
// transaction, with part of the windows read, before the screen shows. The
// screen then counts every record of the group, and Move moves them all.
void TestMoveAnimal::groupChosenInSlicesAsTheScreenOpens()
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("982000000000503"), QStringLiteral("Charolais"));
    const qint64 first = TestSql::value(QStringLiteral("SELECT max(weightid) + 1 FROM WeightTable")).toLongLong();
    // Neighbouring ids are two windows apart, so no window can hold two of them and at least three
    // are needed to find the group.
    const QList<qint64> ids{first, first + 2 * MoveAnimalModel::kSelectIdsPerStatement,
                            first + 4 * MoveAnimalModel::kSelectIdsPerStatement};
    for (const qint64 id : ids)
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, weight) VALUES "
                                             "(?, ?, ?, 300)"),
                              {id, animal, kSource}));
    // Tracing is part of SQLite's C interface, so the connection's own handle is needed.
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    int windows = 0;
    // SQLite takes a plain function pointer, so the lambda captures nothing and gets the counter
    // through the context argument. For this event the last argument is the statement's SQL text,
    // which is matched to count the selection's reads.
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void* sql) {
            if (QByteArray(static_cast<const char*>(sql)).contains("FROM WeightTable NOT INDEXED"))
                ++*static_cast<int*>(count);
            return 0;
        },
        &windows);
    // Turns of the loop with some windows read and others not.
    int turnsBetweenWindows = 0;
    bool turnedInTransaction = false;
    QTimer turn;
    // With an interval of zero the timer fires whenever the event loop gets to run, which makes
    // each timeout a sign that the loop turned.
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        // Leaves out turns before the first window is read and those after the page is up.
        if (windows > 0 && !m_fixture->page<MoveAnimalWidget>()) {
            ++turnsBetweenWindows;
            turnedInTransaction = turnedInTransaction || SqliteHandle::isInTransaction(QSqlDatabase::database());
        }
    });
    turn.start();
    // A slice time of zero ends a slice after each window, so the loop gets its turn between them.
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    MoveAnimalWidget* page = open(QSharedPointer<MoveAnimalScreenContextAction>::create(
        QStringLiteral("Move"), IMoveAnimalModel::MoveToExistingSession, QStringLiteral("breed"),
        QStringLiteral("Charolais")));
    // The default is shared, so it is put back before the checks: a failing one returns from the
    // test at once.
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    turn.stop();
    // An empty mask ends the tracing. This too comes before the checks, because the callback
    // writes to a local variable that is gone once the test returns.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    QVERIFY(page);
    QVERIFY2(windows > 2, qPrintable(QString::number(windows)));
    // Three windows have two gaps between them, and the loop must have turned in each.
    QVERIFY(turnsBetweenWindows >= 2);
    QVERIFY(!turnedInTransaction);
    QCOMPARE(page->presenter()->model()->getWeightIDs(), ids);
    QCOMPARE(page->summaryLabel()->text(), QStringLiteral("Total 3 record(s) from \"Session_001\""));
    emit page->sessionSelector()->activated(page->sessionSelector()->findData(kTarget, Qt::UserRole));
    QVERIFY(pressMove());
    QTRY_VERIFY(!m_fixture->page<MoveAnimalWidget>());
    QCOMPARE(recordsIn(kSource, animal), 0);
    QCOMPARE(recordsIn(kTarget, animal), 3);
}

QTEST_MAIN(TestMoveAnimal)
#include "tst_moveanimal.moc"
