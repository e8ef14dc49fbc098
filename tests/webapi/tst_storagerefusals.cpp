// Writes refused on a full NAND, in the program's own start-up: the web API
// answers 507 naming the storage (500 with its reason for a database that
// failed), the session list's deletions use the storage reserve and say why
// they failed, and a posted animal whose VID is taken is told so by its VID.

#include "programwebserver.h"
#include "resources_fixture.h"

#include "../screens/screens_keys.h"
#include "../weighingscreen/weighingscreen_fixture.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/confirmationwidget.h"
#include "customwidgets/customfocusablelabel.h"
#include "database/storagespace.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "database/animaltablemodel.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"
#include "weighingscreen/dataentryformwidget.h"
#include "mvp/sessionlist/sessionlistbasepagewidget.h"
#include "mvp/sessionlist/sessionlistmodel.h"
#include "mvp/sessionlist/sessionlistpresenter.h"
#include "mvp/sessionlist/sessionlisttabledelegate.h"
#include "mvp/sessionlist/sessionlistwidget.h"
#include "platform/flashspace.h"
#include "powermanagement/powersavings.h"
#include "webapi/adswebserver.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/subwindow.h"

#include "testshots.h"
#include "testsql.h"

#include <QDir>
#include <QFile>

namespace {
// 507 is the WebDAV status Insufficient Storage. The rows whose cause is "full" expect it; the
// rows where the database fails for another reason expect 500.
constexpr int kFullStatusInsufficientStorage = 507;

// Builds a document with one animal, the VID going into ads:tag. Both values are pasted in
// unescaped, so a caller must pass text without XML markup characters.
QByteArray fullAnimalsDoc(const QByteArray& eid, const QByteArray& vid)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:animals><ads:animal><ads:eid>"
        + eid + "</ads:eid><ads:tag>" + vid + "</ads:tag></ads:animal></ads:animals></ads:body>";
}

// Returns the first Page found below a sub-window, or null when there is none, so it can be polled
// with QTRY_VERIFY while a screen is still being built. It goes by existence in a sub-window and
// does not ask whether the page is visible.
template<class Page>
Page* fullShownPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (Page* found = sub->findChild<Page*>())
            return found;
    }
    return nullptr;
}

// Triggers the first action whose text equals the given one exactly, skipping null entries. True
// says that such an action was found and activated, not that it had an effect; the caller has to
// check that itself.
bool fullRun(const QList<QSharedPointer<AbstractContextAction>>& actions, const QString& text)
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

// findChildren() also returns popups that are hidden but not yet deleted, so the visibility check
// is what tells a standing refusal from one already closed.
InfoPopup* fullShownPopup(MainWindow* window)
{
    for (InfoPopup* popup : window->findChildren<InfoPopup*>()) {
        if (popup->isVisible())
            return popup;
    }
    return nullptr;
}

} // namespace

// One program and one web server serve all tests here. cleanup() takes back the triggers, the
// free-bytes file and the journal block, but rows added to the database stay. A new test therefore
// needs session names and VIDs of its own, and should compare counts taken before and after rather
// than fixed numbers.
class TestStorageRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void webWritesNameTheStorage_data();
    void webWritesNameTheStorage();
    void takenVidIsNamed();
    void listDeletionsUseTheReserveAndSayWhy_data();
    void listDeletionsUseTheReserveAndSayWhy();
    void refusedRecordKeepsTheAnimal();

private:
    // A session that is not the current one, with two weighed records.
    qint64 addSession(const QString& name);
    void fillNand();
    // Room on the NAND again; what the screen shows stays.
    void makeRoom();
    // The key target is looked up again for each press, because the screen that takes the keys
    // changes between presses.
    void press(Qt::Key key) { QTest::keyClick(weighingKeyTarget(m_fixture.window), key); }

    // rmdir() removes a directory only when it is empty, so a real journal file is left alone.
    // Clearing the path turns a second call into a no-op, which matters because the web test calls
    // this itself and makeRoom() calls it again during cleanup.
    void unblockJournal()
    {
        if (!m_journalBlock.isEmpty())
            QDir().rmdir(m_journalBlock);
        m_journalBlock.clear();
    }

    WeighingScreenFixture m_fixture;
    std::unique_ptr<ADSWebServer> m_server;
    // Names of the triggers makeRoom() has to drop. Whoever creates a trigger must add its name
    // here, or it goes on refusing writes in the tests that follow.
    QStringList m_triggers;
    // A directory where the database's journal would be made, while set.
    QString m_journalBlock;
};

void TestStorageRefusals::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    m_server = startProgramWebServer();
    QVERIFY(m_server->isListening());
    QVERIFY(StorageSpace::instance());
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // The scale begins at a settled 0 because refusedRecordKeepsTheAnimal() later loads it with
    // 64.0 and puts it back to 0 at its end.
    scale->setVirtualAdcValue(WeighingScreenFixture::counts(0), 0);
    scale->setVirtualLoadCell(2, true);
    QVERIFY(WeighingScreenFixture::settle(0));
    // With manual recording the weight waits for the F1 press in refusedRecordKeepsTheAnimal(). A
    // record made automatically could come before the press and blur what the press did.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecordingManual);
}

void TestStorageRefusals::cleanupTestCase()
{
    // The server was started inside the running program, so it goes before the program is stopped.
    m_server.reset();
    m_fixture.stop();
}

// Runs after every data row, including one that failed halfway. Popups are closed here because a
// leftover one would be found by fullShownPopup() in the next test and taken for that test's own
// refusal.
void TestStorageRefusals::cleanup()
{
    makeRoom();
    while (InfoPopup* popup = fullShownPopup(m_fixture.window)) {
        // Closing may delete the popup, so it is watched through a QPointer, and either gone or
        // hidden ends the wait. If neither happens in time, QTRY_VERIFY returns from cleanup(), so
        // the loop cannot spin forever on a popup that stays.
        QPointer<InfoPopup> guard(popup);
        popup->eh_close();
        QTRY_VERIFY(!guard || !guard->isVisible());
    }
}

void TestStorageRefusals::makeRoom()
{
    // The journal path has to be free first: dropping a trigger is itself a write, and SQLite
    // needs its journal for that.
    unblockJournal();
    for (const QString& trigger : qAsConst(m_triggers))
        TestSql::exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger));
    m_triggers.clear();
    // Takes back the 0 that fillNand() wrote, then has the storage looked at again at once. The
    // second row of listDeletionsUseTheReserveAndSayWhy() starts by requiring the reserve that the
    // first row gave up.
    QFile::remove(m_fixture.board().path(QString::fromLatin1(FlashSpace::kFreeBytesFile)));
    StorageSpace::instance()->check();
}

// Returns the new session's id, or -1 when its row could not be inserted; callers check for a
// value above 0. The id is looked up by name, so the name must be unique. For "List-one" the
// animals are List-one-0 and List-one-1, with weights 300 and 301.
qint64 TestStorageRefusals::addSession(const QString& name)
{
    if (!TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname, sessiondirty) VALUES (?, 'false')"),
                       {name}))
        return -1;
    const qint64 session =
        TestSql::value(QStringLiteral("SELECT sessionid FROM SessionTable WHERE sessionname = ?"), {name}).toLongLong();
    for (int i = 0; i < 2; ++i) {
        // The second arg() scans the text that already holds the name, so a name containing a
        // place marker such as %1 would spoil the VID. The row tags used as names write N for the
        // session instead.
        const QString vid = QStringLiteral("%1-%2").arg(name).arg(i);
        TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES (?)"), {vid});
        // INSERT with SELECT finds the animal's id by its VID in the same statement; were there no
        // such animal, no record would be added.
        TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) SELECT animalid, ?, ? FROM "
                                     "AnimalTable WHERE vid = ?"),
                      {session, 300 + i, vid});
    }
    return session;
}

// The NAND reads as full, and the store refuses what a full NAND refuses.
void TestStorageRefusals::fillNand()
{
    // The free-bytes file makes the NAND read as full, but SQLite itself still has room. The
    // triggers below add the refusals, so both halves are needed. Test data has to be in place
    // before this call, since new animals are refused after it.
    QVERIFY(m_fixture.board().writeFile(QString::fromLatin1(FlashSpace::kFreeBytesFile), "0"));
    // RAISE(ABORT) fails the statement, undoes its changes and passes on the text, which is the
    // one SQLite gives for a full disk. The triggers fire per row, so a DELETE that meets no row
    // is not refused; the two records from addSession() make sure there are some.
    const QStringList statements = {
        QStringLiteral("CREATE TRIGGER fullAnimalInsert BEFORE INSERT ON AnimalTable BEGIN SELECT RAISE(ABORT, "
                       "'database or disk is full'); END"),
        QStringLiteral("CREATE TRIGGER fullSessionDelete BEFORE DELETE ON SessionTable BEGIN SELECT RAISE(ABORT, "
                       "'database or disk is full'); END"),
        QStringLiteral("CREATE TRIGGER fullWeightDelete BEFORE DELETE ON WeightTable BEGIN SELECT RAISE(ABORT, "
                       "'database or disk is full'); END"),
        QStringLiteral("CREATE TRIGGER fullFieldInsert BEFORE INSERT ON FieldAttributeTable BEGIN SELECT RAISE(ABORT, "
                       "'database or disk is full'); END"),
    };
    for (const QString& statement : statements) {
        QVERIFY2(TestSql::exec(statement), qPrintable(statement));
        // Section 2 between spaces is the trigger's name: "CREATE TRIGGER fullAnimalInsert BEFORE
        // ..." gives fullAnimalInsert. It is noted only after the statement succeeded.
        m_triggers << statement.section(QLatin1Char(' '), 2, 2);
    }
}

void TestStorageRefusals::webWritesNameTheStorage_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QByteArray animals = "/animals";
    // The %1 is filled in by the test, because the session does not exist yet when the rows are
    // set up.
    const QByteArray records = "/sessions/%1/animals";
    QTest::newRow("POST /animals") << QByteArray("POST") << animals << "full" << kFullStatusInsufficientStorage
                                   << "Animals failed to create: the storage is full";
    // The leading space belongs to the expected message, which is compared exactly.
    QTest::newRow("POST /traits") << QByteArray("POST") << QByteArray("/traits") << "full"
                                  << kFullStatusInsufficientStorage << " Trait failed to create: the storage is full";
    QTest::newRow("DELETE /sessions/N/animals") << QByteArray("DELETE") << records << "full"
                                                << kFullStatusInsufficientStorage
                                                << "Delete Error: the storage is full";
    // The NAND remounted read-only after its errors: the unit failed, not
    // the document.
    const QString readOnly = ResDatabaseReadOnly::reason();
    QTest::newRow("POST /animals, read-only") << QByteArray("POST") << animals << "read-only" << 500
                                              << "Animals failed to create: " + readOnly;
    QTest::newRow("DELETE /sessions/N/animals, read-only")
        << QByteArray("DELETE") << records << "read-only" << 500 << "Delete Error: " + readOnly;
    // The journal cannot be made (a directory in its place): not even the
    // counts the limits are checked against can be read.
    const QString unopened = QStringLiteral("the database refused the change (disk I/O error)");
    QTest::newRow("POST /animals, no journal") << QByteArray("POST") << animals << "no journal" << 500
                                               << "Animals failed to create: " + unopened;
}

// A web write the full NAND refused is answered 507 and says so, one the
// database failed 500 with its reason; nothing changes.
void TestStorageRefusals::webWritesNameTheStorage()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QString, cause);
    QFETCH(int, status);
    QFETCH(QString, message);
    // The row's tag serves as session name, which keeps sessions and VIDs distinct between rows.
    // The two records also give the DELETE rows something to delete.
    const qint64 session = addSession(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(session > 0);
    // Joins three counts into one text, for example "12/8/30", so that a single comparison covers
    // animals, records and traits.
    const QString everything = QStringLiteral("SELECT (SELECT count(*) FROM AnimalTable) || '/' || (SELECT count(*) "
                                              "FROM WeightTable) || '/' || (SELECT count(*) FROM FieldAttributeTable)");
    const QString before = TestSql::value(everything).toString();
    // The read-only state lasts as long as this object does. Holding it by pointer lets it end
    // before the checks, and also when a failed check leaves the test early.
    std::unique_ptr<ResDatabaseReadOnly> readOnly;
    if (cause == QLatin1String("full")) {
        fillNand();
    } else if (cause == QLatin1String("read-only")) {
        readOnly = std::make_unique<ResDatabaseReadOnly>();
        QVERIFY(readOnly->isSet());
    } else {
        // SQLite names its rollback journal after the database file with "-journal" added, so a
        // directory of that name keeps the journal from being opened. The path is stored before
        // mkdir() so that cleanup() can remove the directory whatever happens next.
        m_journalBlock = QSqlDatabase::database().databaseName() + QStringLiteral("-journal");
        QVERIFY(QDir().mkdir(m_journalBlock));
    }
    const QByteArray trait = "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\">"
                             "<ads:header/><ads:traits><ads:text use=\"lifeData\"><ads:name>Paddock</ads:name>"
                             "<ads:maxLength>20</ads:maxLength></ads:text></ads:traits></ads:body>";
    const QByteArray body = method != "POST" ? QByteArray()
        : target == "/traits"                ? trait
                                             : fullAnimalsDoc("982000000123001", "W1");
    const ResReply reply =
        resRequest(m_server->serverPort(), method, target.replace("%1", QByteArray::number(session)), body);
    // Both blocks are lifted before the first comparison. The count at the end could not be read
    // with the journal blocked, and a failing comparison returns at once. The triggers may stay
    // until cleanup(), as they do not hinder reading.
    readOnly.reset();
    unblockJournal();
    QCOMPARE(reply.status, status);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")), message);
    QCOMPARE(TestSql::value(everything).toString(), before);
}

// An animal posted with a new EID and a VID another animal holds: the reply
// names the VID.
void TestStorageRefusals::takenVidIsNamed()
{
    // The stored EID ends in 007 and the posted one in 099, so the VID V7 is all the two animals
    // share and the refusal can come from nothing else.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid, eid) VALUES ('V7', '982000000000007')")));
    const ResReply reply =
        resRequest(m_server->serverPort(), "POST", "/animals", fullAnimalsDoc("982000000000099", "V7"));
    QCOMPARE(reply.status, 400);
    QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")),
             QStringLiteral("Animal(VID=V7) already exists"));
}

void TestStorageRefusals::listDeletionsUseTheReserveAndSayWhy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("told");
    QTest::newRow("Delete session") << "one" << "Session not deleted: the storage is full";
    QTest::newRow("Delete all sessions") << "all" << "Sessions not deleted: the storage is full";
}

// On a full NAND the session list's deletions release the reserve for their
// journal and, refused all the same, say why; nothing is deleted.
void TestStorageRefusals::listDeletionsUseTheReserveAndSayWhy()
{
    QFETCH(QString, how);
    QFETCH(QString, told);
    MainWindow* window = m_fixture.window;
    const qint64 session = addSession(QStringLiteral("List-") + how);
    QVERIFY(session > 0);
    // Without a reserve at the start, its absence at the end would prove nothing about the
    // deletion.
    QVERIFY(StorageSpace::instance()->hasReserve());
    const QString counts = QStringLiteral("SELECT (SELECT count(*) FROM SessionTable) || '/' || (SELECT count(*) "
                                          "FROM WeightTable)");
    const QString before = TestSql::value(counts).toString();

    // Each key is sent after the screen it belongs to has appeared; a key pressed earlier would go
    // to the previous screen and be lost or mean something else.
    press(Qt::Key_F9);
    QTRY_VERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    press(Qt::Key_F6); // View Sessions
    QTRY_COMPARE(screensShownTitle(window), QStringLiteral("Session > Summary"));
    press(Qt::Key_F7); // All Sessions
    QTRY_VERIFY(fullShownPage<SessionListBasePageWidget>(window));
    SessionListWidget* widget = fullShownPage<SessionListBasePageWidget>(window)->widget();
    SessionListModel* model = widget->presenter()->sourceSessionListModel().data();
    int row = -1;
    // The lambda is evaluated again on every retry, so the session may turn up in the model later
    // than the page does. The row stays -1 until its id matches.
    QTRY_VERIFY([&]() {
        for (int r = 0; r < model->rowCount(); ++r) {
            qint64 id = -1;
            if (model->hasSessionIdDefinedForEachRow(r, &id) && id == session)
                row = r;
        }
        return row >= 0;
    }());
    widget->setTableCurrentIndex(row, 1);
    // The NAND is filled only now, with the list loaded and the row chosen, so that the refusal
    // can come from the deletion alone.
    fillNand();
    if (how == QLatin1String("all")) {
        QVERIFY(fullRun(widget->actionList(), QStringLiteral("Delete all sessions...")));
    } else {
        // The row menu's text carries the name of the session, such as Delete session "List-one",
        // so finding the action also proves that the current row is the intended one.
        QVERIFY(fullRun(widget->delegate()->rowMenuActions(),
                        QStringLiteral("Delete session \"%1\"").arg(QStringLiteral("List-") + how)));
    }
    QTRY_VERIFY(fullShownPage<ConfirmationWidget>(window));
    // F8 confirms the question. The refusal popup is awaited after it, as the deletion starts with
    // the confirmation.
    press(Qt::Key_F8);
    QTRY_VERIFY(fullShownPopup(window));
    QCOMPARE(fullShownPopup(window)->popupPage()->descriptionLabel()->text(), told);
    // The reserve went to the deletion; the full NAND has no room to make it again.
    QVERIFY(!StorageSpace::instance()->hasReserve());
    QCOMPARE(TestSql::value(counts).toString(), before);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!fullShownPopup(window));
    press(Qt::Key_F9);
}

// A record key pressed on a NAND so full that the animal's record cannot be
// opened: the animal stays on the form, and the refusal says why.
void TestStorageRefusals::refusedRecordKeepsTheAnimal()
{
    MainWindow* window = m_fixture.window;
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // The animal has to exist before fillNand(), whose trigger would refuse it. That leaves the
    // weight record as the thing refused.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (vid) VALUES ('F1-A')")));
    const qint64 animal = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE vid = 'F1-A'")).toLongLong();
    press(Qt::Key_F11);
    QTRY_VERIFY(IsOnScreen<WeighingScreenLayoutStrategy>());
    DataEntryFormWidget* form = nullptr;
    // Several data entry forms can exist in the window at once; the one wanted is the main form
    // that is visible.
    QTRY_VERIFY([&] {
        for (DataEntryFormWidget* shown : window->findChildren<DataEntryFormWidget*>()) {
            if (shown->isViewMainForm() && shown->isVisible())
                form = shown;
        }
        return form != nullptr;
    }());
    fillNand();
    // fillNand() refuses deletions from WeightTable but not insertions, so this test adds that
    // trigger itself and has to note its name by hand.
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER fullWeightInsert BEFORE INSERT ON WeightTable BEGIN SELECT "
                                         "RAISE(ABORT, 'database or disk is full'); END")));
    m_triggers << QStringLiteral("fullWeightInsert");
    QVERIFY(weighingEnterVid(form, QStringLiteral("F1-A")));
    QVERIFY(WeighingScreenFixture::settle(64.0));
    // The press counts only with a stable, valid weight and the record key's lockout over. Pressed
    // sooner, F1 could be refused or ignored for a reason other than the storage.
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    press(Qt::Key_F1);
    QTRY_VERIFY(fullShownPopup(window));
    QCOMPARE(fullShownPopup(window)->popupPage()->descriptionLabel()->text(),
             QStringLiteral("Not recorded: the storage is full"));
    // The state machine and the form are checked separately, since either could lose the animal
    // while the other still holds it.
    QCOMPARE(machine->getAnimalID(), animal);
    QCOMPARE(form->fieldText(AnimalTableModel::kVIDColumnName), QStringLiteral("F1-A"));

    saveShot(window, QStringLiteral("record-refused"));

    // Room again, the warning still up: the next press records the animal
    // on the form, and the warning goes with its refusal.
    makeRoom();
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight()
                                 && !machine->isRecordKeyLockout(),
                             WeighingScreenFixture::kWeighingSettleMs);
    // makeRoom() leaves the popup alone. Checking that it is still up shows that the next F1 works
    // with the warning on the screen and is not merely closing it.
    QVERIFY(fullShownPopup(window));
    press(Qt::Key_F1);
    // Until the record exists the query gives no value, which reads as 0, so the comparison keeps
    // retrying until 64 has been stored.
    QTRY_COMPARE(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE animalid = ?"), {animal}).toDouble(),
                 64.0);
    QTRY_VERIFY(!fullShownPopup(window));
    saveShot(window, QStringLiteral("record-taken-after-refusal"));
    QVERIFY(WeighingScreenFixture::settle(0));
}

// The screens under test are widgets, which need the full QApplication this macro creates.
QTEST_MAIN(TestStorageRefusals)
#include "tst_storagerefusals.moc"
