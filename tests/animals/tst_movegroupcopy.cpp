// A group's move copies each record whole into its new session: stamps and
// weight as stored, the moved-from note, the modified mark; dosed treatments
// follow their records and one stored without a dose is withdrawn.
#include "database/sessiontablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "mvp/moveanimal/moveanimalmodel.h"

#include "../sessiontable/sessiontable_fixture.h"

#include <QtTest>

class TestMoveGroupCopy : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndTreatmentsCopied();
};

void TestMoveGroupCopy::recordsAndTreatmentsCopied()
{
    SessionTableFixture fixture;
    QObject* unit = fixture.table->models->db().parent();
    if (!Singleton<DrugAttributeTableModel>::exists())
        Singleton<DrugAttributeTableModel>::construct(unit);
    if (!Singleton<TreatmentTableModel>::exists())
        Singleton<TreatmentTableModel>::construct(unit);
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("982000000000601"), QStringLiteral("Angus"));
    const qint64 other = ModelsFixture::addAnimal(QStringLiteral("982000000000602"), QStringLiteral("Angus"));
    QList<qint64> records;
    for (qint64 id : {animal, other})
        records << ModelsFixture::addRecord(id, 1, 400.0 + id);
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET datestamp = 1600000000, timestamp = '09:15:00', "
                                 "animalnotes = CASE weightid WHEN ? THEN 'lame' END, modified = NULL"),
                  {records.first()});
    TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES ('Drench')"));
    const qint64 drug = TestSql::value(QStringLiteral("SELECT MAX(drugid) FROM DrugAttributeTable")).toLongLong();
    const QString treat = QStringLiteral(
        "INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) VALUES (1, ?, ?, ?, ?)");
    TestSql::exec(treat, {animal, records.at(0), drug, QStringLiteral("5")});
    TestSql::exec(treat, {other, records.at(1), drug, QString()});

    MoveAnimalModel move;
    move.setSourceSessionID(1);
    move.setTargetSessionID(2);
    move.setConditons({{QStringLiteral("breed"), QStringLiteral("Angus")}});
    QCOMPARE(move.getWeightIDs().size(), 2);
    QVERIFY(move.moveAnimalRequest());

    const QString note = QStringLiteral("Moved from \"%1\"").arg(SessionTableModel::_instance->getSessionName(1));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT animalid || ':' || CAST(weight AS INTEGER) || ':' "
                                           "|| datestamp || ':' || timestamp || ':' || animalnotes || ':' || modified "
                                           "AS r FROM WeightTable WHERE sessionid = 2 AND weightid > ? ORDER BY "
                                           "animalid)"),
                            {records.last()})
                 .toString(),
             QStringLiteral("%1:%2:1600000000:09:15:00:lame%3:*,%4:%5:1600000000:09:15:00:%3:*")
                 .arg(animal)
                 .arg(400 + animal)
                 .arg(note)
                 .arg(other)
                 .arg(400 + other));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE weightid IN (?, ?)"),
                            {records.at(0), records.at(1)})
                 .toInt(),
             0);
    // The dosed treatment is on the animal's new record; the one without a
    // dose is withdrawn, as writing it again withdraws it.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT group_concat(t.sessionid || ':' || w.animalid) FROM TreatmentTable "
                                           "t JOIN WeightTable w ON w.weightid = t.weightid"))
                 .toString(),
             QStringLiteral("2:%1").arg(animal));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM TreatmentTable")).toInt(), 1);
}

QTEST_MAIN(TestMoveGroupCopy)
#include "tst_movegroupcopy.moc"
