// Asking before a dam pairing changes. The animal rows' "Remove pairing"
// opens the confirmation screen: Cancel keeps the pairing, Continue removes
// it, but only for a user allowed to edit protected data. When the state
// machine meets an animal that already has another dam, the answer goes back
// to the state machine as ESC or the confirmation event.

#include "contextaction/actionobject.h"
#include "contextaction/confirmationlayoutstrategy.h"
#include "contextaction/confirmationwidget.h"
#include "contextaction/reassigndamconfirmationcontextaction.h"
#include "contextaction/reassigndamcontextaction.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/weighttablemodel.h"
#include "settings/settings.h"
#include "statemachine/customevents.h"
#include "weighingscreen/tablemenuactions.h"

#include "../screens/screens_fixture.h"
#include "testsql.h"
#include "teststatemachine.h"

#include <QtTest>

#include <memory>

// Each test calls startUnit() itself in place of an init() slot, because security is switched on
// or off per row and has to be known when the fixture is built.
class TestReassignDamConfirmation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void removePairingAsksFirst_data();
    void removePairingAsksFirst();
    void stateMachineQuestion_data();
    void stateMachineQuestion();

private:
    // The unit with the record tables, a dam "D1" (VID "DV") and a calf
    // "C1" (VID "CV") paired with her in session 1.
    void startUnit(bool securityOn);
    // "calf dameid/parentalstatus; dam offspringcount".
    QString pairing() const;

    std::unique_ptr<ScreensFixture> m_fixture;
    // Handed to both Initialise() calls as their first argument; cleanup() deletes the two models
    // before it resets this object.
    std::unique_ptr<QObject> m_tables;
    AnimalTableModel* m_animals = nullptr;
    WeightTableModel* m_weights = nullptr;
    // Row ids read back after the insert, and -1 until startUnit() has run.
    qint64 m_dam = -1;
    qint64 m_calf = -1;
};

// Leaves the calf paired with D1 and checks that state, so a later "D1/Off; 1" means that nothing
// was changed.
void TestReassignDamConfirmation::startUnit(bool securityOn)
{
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::Screen800by480, true, securityOn);
    // The dam fields copy the dam's IDs.
    Settings settings;
    // Each pair gives two settings: for the first, "dameid_baseField" is "eid" and
    // "dameid_relationship" is "Dam". They are written before the table models are created.
    for (const auto& relational : {qMakePair(QStringLiteral("dameid"), QStringLiteral("eid")),
                                   qMakePair(QStringLiteral("damvid"), QStringLiteral("vid"))}) {
        settings.setSetting(relational.first + QStringLiteral("_baseField"), relational.second);
        settings.setSetting(relational.first + QStringLiteral("_relationship"), QStringLiteral("Dam"));
    }
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    m_tables = std::make_unique<QObject>();
    m_animals = AnimalTableModel::Initialise(m_tables.get(), app.fieldManager(), app.fieldAttributeTable(),
                                             Database::m_instance->m_animalTablePublisher, app.featureModel());
    m_weights = WeightTableModel::Initialise(m_tables.get(), app.fieldManager(), app.fieldAttributeTable(),
                                             Database::m_instance->m_weightTablePublisher, app.securityManager(),
                                             app.featureModel());
    // The session id is given explicitly because the records and the pairing below refer to
    // session 1.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (1, 'S1')")));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid, vid) VALUES ('D1', 'DV'), ('C1', 'CV')")));
    m_dam = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE eid = 'D1'")).toLongLong();
    m_calf = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE eid = 'C1'")).toLongLong();
    // Both animals need a record in the session: the calf's record takes the parental status and
    // the dam's takes the offspring count.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid) VALUES (?, 1), (?, 1)"),
                          {m_dam, m_calf}));
    // Calling the slot directly pairs at once, without passing through the confirmation screen
    // that the tests are about.
    ReassignDamContextAction(m_calf, m_dam, 1, app.fieldManager()).eh_actionTriggered();
    QCOMPARE(pairing(), QStringLiteral("D1/Off; 1"));
}

// Takes things down in the reverse order of startUnit(): the models, the object they were
// initialised with, then the fixture. The pointers are set back to null because the same test
// object serves the next row, and deleting null does nothing if startUnit() stopped early.
void TestReassignDamConfirmation::cleanup()
{
    delete m_weights;
    m_weights = nullptr;
    delete m_animals;
    m_animals = nullptr;
    m_tables.reset();
    m_fixture.reset();
}

QString TestReassignDamConfirmation::pairing() const
{
    // A NULL column is shown as "-", so a cleared value cannot be mistaken for an empty text or
    // for a count of 0.
    const auto text = [](const QVariant& value) { return value.isNull() ? QStringLiteral("-") : value.toString(); };
    // The three values go in through one arg() call, which fills the markers in a single pass, so
    // a percent sign inside a value is not taken for a marker.
    return QStringLiteral("%1/%2; %3")
        .arg(text(TestSql::value(QStringLiteral("SELECT dameid FROM AnimalTable WHERE animalid = ?"), {m_calf})),
             text(TestSql::value(QStringLiteral("SELECT parentalstatus FROM WeightTable WHERE animalid = ?"), {m_calf})),
             text(TestSql::value(QStringLiteral("SELECT offspringcount FROM WeightTable WHERE animalid = ?"), {m_dam})));
}

void TestReassignDamConfirmation::removePairingAsksFirst_data()
{
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("Cancel keeps the pairing") << false << int(Qt::Key_F7) << "D1/Off; 1";
    // The calf's dam ID and status become NULL, while the dam's count goes from 1 to 0 and not to
    // NULL.
    QTest::newRow("Continue removes it") << false << int(Qt::Key_F8) << "-/-; 0";
    // The screen opens in this row as well; the missing permission takes effect when Continue is
    // pressed.
    QTest::newRow("nobody logged on: Continue changes nothing") << true << int(Qt::Key_F8) << "D1/Off; 1";
}

void TestReassignDamConfirmation::removePairingAsksFirst()
{
    QFETCH(bool, securityOn);
    QFETCH(int, key);
    QFETCH(QString, after);
    startUnit(securityOn);
    // As the animal tables' row menu makes it: no session, so the one in
    // which the calf was paired.
    const QSharedPointer<AbstractContextAction> command = TableMenuActions::reassignDam(m_calf, -1);
    QVERIFY(command);
    QVERIFY(command->action());
    QCOMPARE(command->action()->text(), QStringLiteral("Remove pairing"));
    command->action()->activate(QAction::Trigger);

    // Triggering the command does no more than open the screen; the pairing is compared again
    // before any key is pressed to prove it.
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    auto* page = m_fixture->window->findChild<ConfirmationWidget*>();
    QVERIFY(page);
    QVERIFY2(page->mainMsg().startsWith(QStringLiteral("About to clear the dam of ")), qPrintable(page->mainMsg()));
    // The calf is named by its VID "CV" and, in the second message, the dam by "DV", although both
    // also have an EID.
    QVERIFY2(page->mainMsg().endsWith(QStringLiteral(":CV")), qPrintable(page->mainMsg()));
    QVERIFY2(page->auxMsg().endsWith(QStringLiteral(":DV")), qPrintable(page->auxMsg()));
    QCOMPARE(pairing(), QStringLiteral("D1/Off; 1"));

    m_fixture->press(Qt::Key(key));
    // Either answer closes the screen, including a Continue that was not permitted, so the result
    // must be read from the tables.
    QVERIFY(!IsOnScreen<ConfirmationLayoutStrategy>());
    QCOMPARE(pairing(), after);
}

void TestReassignDamConfirmation::stateMachineQuestion_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("event");
    // The event types are carried as plain int, a type the test table can hold without registering
    // the enum.
    QTest::newRow("Cancel: ESC") << int(Qt::Key_F7) << int(SM::ESC);
    QTest::newRow("Continue: the confirmation") << int(Qt::Key_F8) << int(SM::ReassignDamConfirmation);
}

void TestReassignDamConfirmation::stateMachineQuestion()
{
    QFETCH(int, key);
    QFETCH(int, event);
    startUnit(false);
    // D2 has an EID but no VID, and the main message is expected to end with that EID.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES ('D2')")));
    const qint64 other = TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE eid = 'D2'")).toLongLong();
    // Created before the question is answered, so that it is there to record the event which the
    // key press posts.
    TestStateMachine machine;
    // The calf still belongs to D1 while the question names D2, which is the conflict the user is
    // asked about.
    ReassignDamConfirmationViaStateMachineContextAction question(m_calf, other, 1,
                                                                 Singleton<QuorvelApp>::instance().fieldManager());
    QVERIFY(question.action());
    question.action()->activate(QAction::Trigger);
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    auto* page = m_fixture->window->findChild<ConfirmationWidget*>();
    QVERIFY(page);
    QVERIFY2(page->mainMsg().startsWith(QStringLiteral("About to reassign the dam of ")), qPrintable(page->mainMsg()));
    QVERIFY2(page->mainMsg().endsWith(QStringLiteral(":D2")), qPrintable(page->mainMsg()));

    m_fixture->press(Qt::Key(key));
    // The whole list is compared, so a second event or a missing one fails as surely as a wrong
    // type.
    QCOMPARE(machine.postedTypes(), QList<int>{event});
    // The state machine pairs; the question itself changes nothing.
    QCOMPARE(pairing(), QStringLiteral("D1/Off; 1"));
}

QTEST_MAIN(TestReassignDamConfirmation)
#include "tst_reassigndamconfirmation.moc"
