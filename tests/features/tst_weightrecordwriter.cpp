// QUORVEL_TEST_TIMEZONES
#include "featurefixture.h"

#include "database/weightrecordwriter.h"

#include <QFile>
#include <QtTest>

using namespace featuretest;

// The record writer keeps its statements prepared from one writer to the
// next; a write after the database changed under them still reaches the
// database as it is now.
class TestWeightRecordWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesAfterTheConnectionChanges_data();
    void writesAfterTheConnectionChanges();
    void writesAColumnAddedAfterAWrite();
};

namespace {

// A record in the current session of an animal weighed 200 kg in a session
// that started 10 days ago.
qint64 recordWriterRecord(FeatureFixture& fixture)
{
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    FeatureFixture::addWeighing(animal, fixture.session(10), 200.0, QStringLiteral("09:00:00"));
    return ModelsFixture::addRecord(animal, 1, 210.0);
}

bool recordWriterWeigh(qint64 record, double kg)
{
    WeightRecordWriter writer;
    return writer.update(record, {{QStringLiteral("weight"), kg}}) && writer.finish();
}

QVariant recordWriterStored(qint64 record, const char* column)
{
    return TestSql::value(QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = ?").arg(QLatin1String(column)),
                          {record});
}

} // namespace

void TestWeightRecordWriter::writesAfterTheConnectionChanges_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("the same file closed and opened again") << false;
    QTest::newRow("another file opened on the connection") << true;
}

void TestWeightRecordWriter::writesAfterTheConnectionChanges()
{
    QFETCH(bool, copy);

    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 record = recordWriterRecord(fixture);
    QVERIFY(recordWriterWeigh(record, 220));
    QCOMPARE(recordWriterStored(record, "weightgain").toDouble(), 20.0);

    // Closed without a word to the writer, as a connection dropped by its
    // owner would be.
    QSqlDatabase db = QSqlDatabase::database();
    const QString original = db.databaseName();
    db.close();
    const QString copied = original + QStringLiteral(".copy");
    if (copy) {
        QFile::remove(copied);
        QVERIFY(QFile::copy(original, copied));
        db.setDatabaseName(copied);
    }
    QVERIFY(db.open());

    QVERIFY(recordWriterWeigh(record, 230));
    QCOMPARE(recordWriterStored(record, "weight").toDouble(), 230.0);
    QCOMPARE(recordWriterStored(record, "weightgain").toDouble(), 30.0);
    if (copy) {
        // The file left behind keeps the weight it had.
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("recordWriterOld"));
            old.setDatabaseName(original);
            QVERIFY(old.open());
            QSqlQuery read(old);
            QVERIFY(read.exec(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = %1").arg(record)));
            QVERIFY(read.next());
            QCOMPARE(read.value(0).toDouble(), 220.0);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("recordWriterOld"));
        db.close();
        db.setDatabaseName(original);
        QVERIFY(db.open());
        QFile::remove(copied);
    }
}

void TestWeightRecordWriter::writesAColumnAddedAfterAWrite()
{
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 record = recordWriterRecord(fixture);
    QVERIFY(recordWriterWeigh(record, 220));

    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0001 TEXT")));
    WeightRecordWriter writer;
    QVERIFY(writer.update(record, {{QStringLiteral("wtf0001"), QStringLiteral("tag")}}));
    QVERIFY(writer.finish());
    QCOMPARE(recordWriterStored(record, "wtf0001").toString(), QStringLiteral("tag"));
}

QTEST_MAIN(TestWeightRecordWriter)
#include "tst_weightrecordwriter.moc"
