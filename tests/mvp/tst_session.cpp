/*
 * Checks where a Session gets its drafting answers and when the stored copy of a session is
 * written. The tests change the live DraftingSetupModel, call updateSessonEnvironment to store
 * that setup under a session id, and read it back through a Session built for the id. Which source
 * answers depends on the current session id held by CurrentSessionModel, so the tests switch that
 * id on purpose before reading. init and cleanup run around every data row, which gives each row a
 * new database with session 1 as the current one.
 */
#include "../fieldlayout/layouttestdb.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/session/session.h"
#include "namingservice/inamingservice.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The drafting answers of a session over a real database: live for the
// current session, from the stored copy for any other; the long-lived object
// that keeps the current session's copy in step.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersLiveOrStored_data();
    void answersLiveOrStored();
    void longLivedObjectFollowsTheCurrentSession();
    void writesStoredCopyWhenItChanges_data();
    void writesStoredCopyWhenItChanges();

private:
    // Finds the long-lived object by its bound name. The cast gives null for a null or for an
    // object of another type, so cleanup can delete the result without a check.
    static Session* boundSession()
    {
        return qobject_cast<Session*>(INamingService::instance()->resolve(QStringLiteral("Session")));
    }

    std::unique_ptr<LayoutTestDb> m_db;
    SessionTableModel* m_sessions = nullptr;
    DraftingSetupModel* m_live = nullptr;
    QObject* m_mainWindow = nullptr;
};

void TestSession::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
    QuorvelApp* app = m_db->app();
    m_sessions = SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), m_db->parent());
    QVERIFY(m_sessions);
    // The tests rely on this start: session 1 is current and session 2 is the other one.
    QCOMPARE(CurrentSessionModel::_instance->currentSessionId(), qint64(1));
    m_live = app->draftingSetupModel();
    // A plain QObject is enough, because the tests use the main window only as the expected parent
    // of the Session made for a new session.
    m_mainWindow = new QObject(m_db->parent());
    INamingService::instance()->bind(m_mainWindow, QStringLiteral("MainWindow"));
}

// The name is released while its object still exists, and the bound Session and the table model
// are deleted before the database goes. m_live is not deleted, since it comes from the
// application; init sets it again.
void TestSession::cleanup()
{
    INamingService::instance()->unbind(QStringLiteral("MainWindow"));
    delete boundSession();
    delete m_sessions;
    m_sessions = nullptr;
    m_db.reset();
}

void TestSession::answersLiveOrStored_data()
{
    QTest::addColumn<bool>("current");
    QTest::newRow("current session: live setup") << true;
    QTest::newRow("other session: stored copy") << false;
}

void TestSession::answersLiveOrStored()
{
    QFETCH(bool, current);
    // Session 2's stored copy: drafting on, pens, no-ID "7", two ways.
    m_live->setDraftingEnabled(true);
    m_live->setUsesArrows(false);
    m_live->setNoEIDDirection(QStringLiteral("7"));
    m_live->setNWayDrafting(2, true);
    // Kept now, because the live setup changes to three ways below. Index 1 is the second way.
    const QString secondWay = m_live->nThRangeDirectionAndLabel(1);
    m_sessions->updateSessonEnvironment(2);
    // The live setup moves on.
    m_live->setDraftingEnabled(false);
    m_live->setUsesArrows(true);
    m_live->setNoEIDDirection(QStringLiteral("-4"));
    m_live->setNWayDrafting(3, true);
    RecordingSetupModel* recording = m_db->app()->recordingSetupModel();
    recording->setNoEidTimeoutEnabled(true);
    QVERIFY(recording->isNoEidTimeoutEnabledForAWR());
    // Only the current id moves; the live setup keeps the values just set, so the current row
    // expects "-4" and three ways.
    if (current)
        CurrentSessionModel::_instance->setCurrentSessionId(2);

    Session session(2, nullptr);
    QCOMPARE(session.isCurrentSession(), current);
    QCOMPARE(session.isDraftingEnabled(), current ? false : true);
    QCOMPARE(session.usesArrows(), current ? true : false);
    QCOMPARE(session.noEIDDirection(), current ? QStringLiteral("-4") : QStringLiteral("7"));
    QCOMPARE(session.nWayDrafting(), current ? 3 : 2);
    // The timeout is on in both rows, yet only the current session reports it.
    QCOMPARE(session.noEIDEnabled(), current);
    if (!current) {
        QCOMPARE(session.nThRangeDirectionAndLabel(1), secondWay);
        // The direction is the part of the label in front of its first space.
        QCOMPARE(session.nThRangeDirection(1), secondWay.section(QLatin1Char(' '), 0, 0));
        // Read once: a later change of the stored copy is not seen.
        m_live->setNoEIDDirection(QStringLiteral("-2"));
        m_sessions->updateSessonEnvironment(2);
        QCOMPARE(session.noEIDDirection(), QStringLiteral("7"));
        QCOMPARE(Session(2, nullptr).noEIDDirection(), QStringLiteral("-2"));
    }
}

void TestSession::longLivedObjectFollowsTheCurrentSession()
{
    // Reads the stored copy only while id is not the current session, so each use below comes
    // after a switch to another session.
    const auto storedNoId = [](qint64 id) { return Session(id, nullptr).noEIDDirection(); };
    m_live->setNoEIDDirection(QStringLiteral("-3"));
    m_sessions->updateSessonEnvironment(2);

    // Start-up: the current session's copy holds the live setup at once.
    m_live->setNoEIDDirection(QStringLiteral("5"));
    Session::newCurrent(1, m_db->parent());
    // QPointer turns null when its object is destroyed, which later shows that creating a session
    // removed this one.
    QPointer<Session> first = boundSession();
    QVERIFY(first);
    // Session 1 must stop being current before its copy can be read. The test never stored it
    // itself, so the "5" has to come from newCurrent.
    CurrentSessionModel::_instance->setCurrentSessionId(2);
    QCOMPARE(storedNoId(1), QStringLiteral("5"));
    CurrentSessionModel::_instance->setCurrentSessionId(1);

    // A new session: one bound object, and the new session's copy is live.
    const qint64 created =
        CurrentSessionModel::_instance->createNewSessionAndSetToCurrentSession(QStringLiteral("S3"), QString(), -1);
    QVERIFY(created > 2);
    QVERIFY(!first);
    QVERIFY(boundSession());
    QCOMPARE(boundSession()->id(), created);
    QCOMPARE(boundSession()->parent(), m_mainWindow);
    m_live->setNoEIDDirection(QStringLiteral("6"));

    // Reopening session 2 loads its copy and retargets the object: later
    // changes go to session 2, never to the session left.
    CurrentSessionModel::_instance->reopenSession(2);
    // The "-3" stored for session 2 at the start replaces the live "6".
    QCOMPARE(m_live->noEIDDirection(), QStringLiteral("-3"));
    m_live->setNoEIDDirection(QStringLiteral("8"));
    CurrentSessionModel::_instance->setCurrentSessionId(1);
    QCOMPARE(storedNoId(2), QStringLiteral("8"));
    // Still "6": the later "8" did not reach the session that was left.
    QCOMPARE(storedNoId(created), QStringLiteral("6"));
}

void TestSession::writesStoredCopyWhenItChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("written");
    QTest::newRow("the same setup again") << QString() << false;
    QTest::newRow("the setup changed") << QStringLiteral("setup") << true;
    QTest::newRow("the stored copy written by another") << QStringLiteral("stored") << true;
}

void TestSession::writesStoredCopyWhenItChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, written);
    m_live->setNoEIDDirection(QStringLiteral("7"));
    m_sessions->updateSessonEnvironment(2);
    if (change == QLatin1String("setup"))
        m_live->setNoEIDDirection(QStringLiteral("-2"));
    else if (change == QLatin1String("stored"))
        QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionenv = '' WHERE sessionid = 2")));
    // Created after the first store, so it counts only the second.
    QSignalSpy updated(Database::m_instance->m_sessionTablePublisher, &DatabaseTableEventPublisher::rowUpdated);
    m_sessions->updateSessonEnvironment(2);
    QCOMPARE(updated.count(), written ? 1 : 0);
    // Holds in each row: skipping the write is right only if the copy already equals the live
    // setup.
    QCOMPARE(Session(2, nullptr).noEIDDirection(), m_live->noEIDDirection());
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
