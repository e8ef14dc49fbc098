/*
 * Exercises the current session model against a database that init() builds afresh for each row
 * and cleanup() drops. The tests change settings, the weighing setup, the drafting setup or field
 * layouts, then create or reopen a session and read the result back from the session table. The
 * model under test belongs to the application behind LayoutTestDb, so the tests only borrow it,
 * while the session table model is created and deleted here. The database starts with session 1 as
 * the current one and also holds session 2, which is why a new session must get an id above 2.
 */
#include "../fieldlayout/layouttestdb.h"

#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "settings/settings.h"
#include "weighscale/resolution.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The current session over a real database: new sessions and their default
// names, the weighing resolution kept in the session, and a reopened session
// bringing back its drafting setup.
class TestCurrentSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newSessionNameCounter_data();
    void newSessionNameCounter();
    void sessionKeepsTheResolution_data();
    void sessionKeepsTheResolution();
    void reopeningLoadsTheDraftingCopy_data();
    void reopeningLoadsTheDraftingCopy();
    void sessionTableFollowsTheForm_data();
    void sessionTableFollowsTheForm();

private:
    static void setCounter(const QString& value)
    {
        // On failure QVERIFY leaves only this helper; the calling test goes on with the old
        // counter.
        QVERIFY(Settings().setSetting(QString::fromLatin1(Settings::kNewSessionDefaultNumberCounter), value));
    }
    static QString counter()
    {
        return Settings().getSetting(QString::fromLatin1(Settings::kNewSessionDefaultNumberCounter)).toString();
    }

    // Owns the database and the application; the model pointer below is valid only while this is
    // set.
    std::unique_ptr<LayoutTestDb> m_db;
    // Borrowed from CurrentSessionModel::_instance, never deleted here.
    CurrentSessionModel* m_model = nullptr;
    SessionTableModel* m_sessions = nullptr;
    QObject* m_mainWindow = nullptr;
};

void TestCurrentSession::init()
{
    m_db = std::make_unique<LayoutTestDb>();
    QVERIFY(m_db->isOpen());
    // sessionTableFollowsTheForm() later shows and hides the field of this name.
    QVERIFY(LayoutTestDb::insertRow(QStringLiteral("draftdirection"), QStringLiteral("WeightTable"),
                                    QStringLiteral("listofvaluetype"), QStringLiteral("draftdirection"), false));
    QuorvelApp* app = m_db->app();
    m_sessions = SessionTableModel::Initialise(app->fieldManager(), app->featureModel(), m_db->parent());
    QVERIFY(m_sessions);
    m_model = CurrentSessionModel::_instance;
    QVERIFY(m_model);
    // Tests that look for a change of session rely on starting from session 1.
    QCOMPARE(m_model->currentSessionId(), qint64(1));
    // A new session's drafting copy object lives under the main window.
    m_mainWindow = new QObject(m_db->parent());
    INamingService::instance()->bind(m_mainWindow, QStringLiteral("MainWindow"));
}

void TestCurrentSession::cleanup()
{
    // The name is released while the object still exists, so the naming service is not left with a
    // pointer to a deleted window.
    INamingService::instance()->unbind(QStringLiteral("MainWindow"));
    // Goes before the database it works on.
    delete m_sessions;
    m_sessions = nullptr;
    m_model = nullptr;
    m_db.reset();
    // Resetting the database must also have removed the model, or the next init() could pick up
    // the old one.
    QVERIFY(!CurrentSessionModel::_instance);
}

void TestCurrentSession::newSessionNameCounter_data()
{
    // The counter is part of the offered name and moves on only when the offer is used unchanged.
    // It keeps three digits, and after 999 comes 001, not 000. Text that is no number, such as
    // "x7", is still offered but is left as it is.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("keepOffer");
    QTest::addColumn<QString>("next");
    QTest::newRow("offer kept") << "002" << true << "003";
    QTest::newRow("offer kept at 998") << "998" << true << "999";
    QTest::newRow("offer kept at 999 wraps") << "999" << true << "001";
    QTest::newRow("own name") << "002" << false << "002";
    QTest::newRow("counter that is no number") << "x7" << true << "x7";
}

void TestCurrentSession::newSessionNameCounter()
{
    QFETCH(QString, stored);
    QFETCH(bool, keepOffer);
    QFETCH(QString, next);
    setCounter(stored);
    const QString offer = m_model->defaultNewSessionName();
    QCOMPARE(offer, CurrentSessionModel::kDefaultNewSessionNameStartStr() + stored);
    const QString name = keepOffer ? offer : QStringLiteral("North paddock");

    QSignalSpy changed(m_model, &CurrentSessionModel::currentSessionIdChanged);
    const qint64 id = m_model->createNewSessionAndSetToCurrentSession(name, QStringLiteral("dry ewes"), -1);
    // Sessions 1 and 2 are already in the database.
    QVERIFY(id > 2);
    QCOMPARE(m_model->currentSessionId(), id);
    QCOMPARE(changed.count(), 1);
    // The choice is also written to the settings as text, beside the id the model holds.
    QCOMPARE(Settings().getSetting(QString::fromLatin1(Settings::kCurrentSessionKey)).toString(), QString::number(id));
    QCOMPARE(m_sessions->getSessionName(id), name);
    QCOMPARE(m_sessions->getOneField(id, SessionTableModel::kSessionNoteColumnName).toString(),
             QStringLiteral("dry ewes"));
    QCOMPARE(counter(), next);
    // The next offer is built from the counter as it now stands, so it shows "003" after "002" was
    // used.
    QCOMPARE(m_model->defaultNewSessionName(), CurrentSessionModel::kDefaultNewSessionNameStartStr() + next);
}

void TestCurrentSession::sessionKeepsTheResolution_data()
{
    // Code 0 marks the row in which no report is sent; the session then stores 0.5.
    QTest::addColumn<int>("startResolutionCode");
    QTest::addColumn<double>("stored");
    // Before the engine's first report the weighing setup has no resolution.
    QTest::newRow("no resolution yet") << 0 << 0.5;
    QTest::newRow("0.2 kg") << int(Resolution::Res0_2) << 0.2;
    QTest::newRow("1 kg") << int(Resolution::Res1) << 1.0;
}

void TestCurrentSession::sessionKeepsTheResolution()
{
    QFETCH(int, startResolutionCode);
    QFETCH(double, stored);
    WeighingSetupModel* setup = m_db->app()->weighingSetupModel();
    // As start-up connects them.
    QVERIFY(connect(setup, &WeighingSetupModel::resolutionChanged, m_model,
                    &CurrentSessionModel::eh_sessionResolutionChanged));
    // With code 0 the report is left out, because that row checks the state before any report.
    if (startResolutionCode)
        setup->eh_loadcellResolutionChanged(startResolutionCode, 3, 1, 0);
    // Called directly as well, so that the row without a report also writes to session 1.
    m_model->eh_sessionResolutionChanged();
    QCOMPARE(m_sessions->getOneField(1, SessionTableModel::kSessionResolutionColumnName).toDouble(), stored);

    // An equal value is not written again.
    QSignalSpy updated(Database::m_instance->m_sessionTablePublisher, &DatabaseTableEventPublisher::rowUpdated);
    m_model->eh_sessionResolutionChanged();
    QCOMPARE(updated.count(), 0);
    // A new session takes the resolution too.
    const qint64 id = m_model->createNewSessionAndSetToCurrentSession(QStringLiteral("Next"), QString(), -1);
    QCOMPARE(m_sessions->getOneField(id, SessionTableModel::kSessionResolutionColumnName).toDouble(), stored);
}

void TestCurrentSession::reopeningLoadsTheDraftingCopy_data()
{
    // The live setup is always the opposite of the copy before reopening. In the last row the copy
    // holds true and the live value is false, so a result of false means that the copy was not
    // applied.
    QTest::addColumn<bool>("draftingInCopy");
    QTest::addColumn<bool>("copyReadable");
    QTest::addColumn<bool>("draftingAfter");
    QTest::newRow("copy with drafting on") << true << true << true;
    QTest::newRow("copy with drafting off") << false << true << false;
    QTest::newRow("unreadable copy keeps the live setup") << true << false << false;
}

void TestCurrentSession::reopeningLoadsTheDraftingCopy()
{
    QFETCH(bool, draftingInCopy);
    QFETCH(bool, copyReadable);
    QFETCH(bool, draftingAfter);
    DraftingSetupModel* drafting = m_db->app()->draftingSetupModel();
    // Session 2 was weighed with a drafting setup of its own.
    drafting->setDraftingEnabled(draftingInCopy);
    // Stores the present drafting setup with session 2, so it has to come after
    // setDraftingEnabled() and before the value is flipped.
    m_sessions->updateSessonEnvironment(2);
    if (!copyReadable)
        QVERIFY(m_sessions->updateSessionRow(2, SessionTableModel::kSessionEnvColumnName, QStringLiteral("<Settings")));
    drafting->setDraftingEnabled(!draftingInCopy);
    // Makes sure the live value really differs from the copy; otherwise loading the copy could not
    // be told from doing nothing.
    QCOMPARE(drafting->isDraftingEnabled(), !draftingInCopy);

    QSignalSpy changed(m_model, &CurrentSessionModel::currentSessionIdChanged);
    m_model->reopenSession(2);
    // Session 2 becomes current, with one signal, even when its copy cannot be read. Only the
    // setup stays as it was, and the failure is logged.
    QCOMPARE(m_model->currentSessionId(), qint64(2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(drafting->isDraftingEnabled(), draftingAfter);
    if (!copyReadable)
        QVERIFY(LayoutTestDb::logText().contains(QStringLiteral("reopenSession failed ")));
}

void TestCurrentSession::sessionTableFollowsTheForm_data()
{
    QTest::addColumn<bool>("drafting");
    QTest::newRow("drafting off") << false;
    QTest::newRow("drafting on") << true;
}

void TestCurrentSession::sessionTableFollowsTheForm()
{
    QFETCH(bool, drafting);
    FieldLayoutSetupModel* layouts = m_db->layouts();
    // Reads a layout, changes it and writes it back, since the changes are made to a local list.
    // The id -1 stands for no particular session; the new session's own layout is read by its id
    // further down.
    const auto show = [layouts](const QString& key, const QStringList& shown, const QStringList& hidden) {
        FieldList list = layouts->fieldLayout(key, -1);
        for (const QString& name : shown)
            list.field(name, true)->setVisible(true);
        for (const QString& name : hidden)
            list.field(name, true)->setVisible(false);
        layouts->setFieldLayout(key, list, -1);
    };
    const QString weight = QStringLiteral("weight");
    const QString fleece = QStringLiteral("fleeceweight");
    const QString direction = QStringLiteral("draftdirection");
    // The form and the table are set up as opposites, so the result shows which one the new
    // session followed. The direction is hidden in both, so it can only become visible through
    // drafting.
    show(FieldLayoutSetupModel::kDataEntryFormFieldLayout, {weight}, {fleece, direction});
    show(FieldLayoutSetupModel::kDataTableFieldLayout, {fleece}, {weight, direction});
    // Has to be set before the session is created, as the new session's table layout depends on
    // it.
    m_db->app()->draftingSetupModel()->setDraftingEnabled(drafting);

    const qint64 id = m_model->createNewSessionAndSetToCurrentSession(QStringLiteral("Layouts"), QString(), -1);
    QVERIFY(id > 2);
    const FieldList table = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, id);
    const auto visible = [&table](const QString& name) {
        // An entry that is missing from the layout counts as not visible.
        const QSharedPointer<LayoutField> entry = const_cast<FieldList&>(table).field(name, false);
        return entry && entry->visible();
    };
    // The table shows what the form shows (and the columns it always needs);
    // the draft direction with drafting.
    QVERIFY(visible(weight));
    QVERIFY(!visible(fleece));
    QCOMPARE(visible(direction), drafting);
}

QTEST_MAIN(TestCurrentSession)
#include "tst_currentsession.moc"
