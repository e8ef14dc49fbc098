/*
 * Runs the pairing action on a newly built database for each case and compares the outcome as one
 * line of text. init() adds two dams and a calf, each with a record in session 1; trigger() then
 * builds the action and calls its slot directly, and pairingState() reads the tables back. A
 * pairing is spread over the calf's animal row, the calf's record and the dam's record, so the
 * cases compare them together. Cases that need an inconsistent or refusing database prepare it by
 * SQL before the action runs.
 */
#include "contextaction/reassigndamcontextaction.h"

#include "../database/models_fixture.h"

#include <QtTest>

#include <memory>

class TestReassignDamContextAction : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pairs();
    void movesToAnotherDam();
    void removesPairing();
    void removesPairingOfUnknownDam();
    void damWithoutRecordKeepsCount();
    void countNeverBelowZero();
    void refusedWriteLeavesPairingUnchanged();

private:
    QString pairingState() const;
    // A dam of -1 removes the pairing; the session defaults to 1, where init() puts the records.
    void trigger(qint64 animal, qint64 dam, qint64 session = 1)
    {
        ReassignDamContextAction action(animal, dam, session, m_fixture->fieldManager());
        action.eh_actionTriggered();
    }

    std::unique_ptr<ModelsFixture> m_fixture;
    qint64 m_damX = -1;
    qint64 m_damY = -1;
    qint64 m_calf = -1;
};

void TestReassignDamContextAction::init()
{
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    m_damX = ModelsFixture::addAnimal(QStringLiteral("X1"));
    m_damY = ModelsFixture::addAnimal(QStringLiteral("Y1"));
    // Just X gets a VID, so a move from X to Y shows whether the old "VX" is cleared from the
    // calf.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET vid = 'VX' WHERE animalid = ?"), {m_damX}));
    m_calf = ModelsFixture::addAnimal(QStringLiteral("C1"));
    for (const qint64 animal : {m_damX, m_damY, m_calf})
        ModelsFixture::addRecord(animal, 1);
}

void TestReassignDamContextAction::cleanup()
{
    m_fixture.reset();
}

// "calf dameid/damvid/status; X count/status; Y count/status".
QString TestReassignDamContextAction::pairingState() const
{
    // NULL becomes "-", which keeps a dam never marked as one ("0/-") apart from a marked one
    // ("1/Dam").
    auto text = [](const QVariant& value) { return value.isNull() ? QStringLiteral("-") : value.toString(); };
    const QString calf = QStringLiteral("%1/%2/%3")
                             .arg(text(TestSql::value(QStringLiteral("SELECT dameid FROM AnimalTable WHERE animalid = ?"), {m_calf})),
                                  text(TestSql::value(QStringLiteral("SELECT damvid FROM AnimalTable WHERE animalid = ?"), {m_calf})),
                                  text(TestSql::value(QStringLiteral("SELECT parentalstatus FROM WeightTable WHERE animalid = ?"), {m_calf})));
    QStringList dams;
    // X is listed before Y, and the expected texts rely on this order.
    for (const qint64 dam : {m_damX, m_damY}) {
        dams << QStringLiteral("%1/%2").arg(
            text(TestSql::value(QStringLiteral("SELECT offspringcount FROM WeightTable WHERE animalid = ?"), {dam})),
            text(TestSql::value(QStringLiteral("SELECT parentalstatus FROM WeightTable WHERE animalid = ?"), {dam})));
    }
    return calf + QStringLiteral("; ") + dams.join(QStringLiteral("; "));
}

void TestReassignDamContextAction::pairs()
{
    trigger(m_calf, m_damX);
    QCOMPARE(pairingState(), QStringLiteral("X1/VX/Off; 1/Dam; 0/-"));
}

void TestReassignDamContextAction::movesToAnotherDam()
{
    trigger(m_calf, m_damX);
    trigger(m_calf, m_damY);
    // Moving undoes the first pairing entirely: X goes from "1/Dam" back to "0/-", and the calf's
    // damvid is emptied because Y has no VID.
    QCOMPARE(pairingState(), QStringLiteral("Y1/-/Off; 0/-; 1/Dam"));
}

void TestReassignDamContextAction::removesPairing()
{
    trigger(m_calf, m_damX);
    // Without a session the pairing session is looked up.
    ReassignDamContextAction action(m_calf, -1, -1, m_fixture->fieldManager());
    // The session is already resolved once the action is constructed, before its slot runs.
    QCOMPARE(action.sessionId(), qint64(1));
    action.eh_actionTriggered();
    QCOMPARE(pairingState(), QStringLiteral("-/-/-; 0/-; 0/-"));
}

void TestReassignDamContextAction::removesPairingOfUnknownDam()
{
    // No animal has the EID 'GONE', so there is no dam to count down; the calf must be freed all
    // the same, and the failed lookup is logged.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'GONE' WHERE animalid = ?"), {m_calf}));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET parentalstatus = 'Off' WHERE animalid = ?"), {m_calf}));
    trigger(m_calf, -1);
    QCOMPARE(pairingState(), QStringLiteral("-/-/-; 0/-; 0/-"));
    QVERIFY(LayoutTestDb::logText().contains(QLatin1String("Failed to find dam ID for")));
}

void TestReassignDamContextAction::damWithoutRecordKeepsCount()
{
    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("Z1"));
    trigger(m_calf, dam);
    QCOMPARE(pairingState(), QStringLiteral("Z1/-/Off; 0/-; 0/-"));
    // Z1 has no record, and pairing must not create one to hold the count; the query then finds no
    // row and gives an invalid value.
    QVERIFY(!TestSql::value(QStringLiteral("SELECT 1 FROM WeightTable WHERE animalid = ?"), {dam}).isValid());
}

void TestReassignDamContextAction::countNeverBelowZero()
{
    // Linked to X while X's record counts no offspring.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'X1' WHERE animalid = ?"), {m_calf}));
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET parentalstatus = 'Off' WHERE animalid = ?"), {m_calf}));
    // X's count is already 0, so a plain decrement would store -1; the expected state keeps it at
    // 0.
    trigger(m_calf, -1);
    QCOMPARE(pairingState(), QStringLiteral("-/-/-; 0/-; 0/-"));
}

void TestReassignDamContextAction::refusedWriteLeavesPairingUnchanged()
{
    trigger(m_calf, m_damX);
    // Created after the pairing with X, which itself has to update a count. RAISE(ABORT) undoes
    // just the failing statement, so other writes of the same move disappear only if the action
    // takes them back too.
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER rdca_refuse_count BEFORE UPDATE OF offspringcount ON "
                                         "WeightTable BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    // Moving to Y fails at the first count: nothing of the move stays.
    trigger(m_calf, m_damY);
    QCOMPARE(pairingState(), QStringLiteral("X1/VX/Off; 1/Dam; 0/-"));
    QVERIFY(LayoutTestDb::logText().contains(QLatin1String("a write failed, pairing")));
}

QTEST_MAIN(TestReassignDamContextAction)
#include "tst_reassigndamcontextaction.moc"
