/*
 * Checks the drug table model against a real database opened by the fixture. Each test writes
 * through the model, then compares two independent traces: the stored row, read back with plain
 * SQL, and the signals that the fixture's event publisher sent meanwhile. The fixture, the app and
 * the model are built anew before each test and taken down afterwards, so no rows or singletons
 * carry over.
 */
#include "drugs/drugattributetablemodel.h"
#include "startup/quorvelapp.h"

#include "tables_fixture.h"

#include <QtTest>

#include <memory>

namespace {
using Drugs = DrugAttributeTableModel;

// Reads past the model, so a value it merely held in memory would not pass. The column is spliced
// into the text because SQL cannot bind an identifier.
QVariant storedDrug(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM DrugAttributeTable WHERE drugid = %2").arg(column).arg(id));
}

// Flattens each signal to its row id and column names, so whole sequences compare at once: row 7
// with dosage and name gives "7:dosage,name".
QStringList drugColumnsOf(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& call : spy)
        texts << QStringLiteral("%1:%2").arg(call.at(0).toLongLong()).arg(call.at(1).value<QList<QString>>().join(QLatin1Char(',')));
    return texts;
}
} // namespace

class TestDrugAttributeTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsEmptyDrugs();
    void updatesColumns_data();
    void updatesColumns();
    void softDeletesAndRestores();
    void refusesUnknownColumn();

private:
    DatabaseTableEventPublisher* publisher() const { return m_fixture->drugPublisher(); }

    std::unique_ptr<TablesFixture> m_fixture;
    std::unique_ptr<QObject> m_appParent;
    // Has no QObject parent, so cleanup() must delete it.
    Drugs* m_drugs = nullptr;
};

void TestDrugAttributeTable::init()
{
    m_fixture = std::make_unique<TablesFixture>();
    QVERIFY(m_fixture->isOpen());
    m_appParent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(m_appParent.get());
    m_drugs = Singleton<Drugs>::construct(m_appParent.get());
    QVERIFY2(!m_drugs->parent(), "the catalogue lives until the process ends");
}

void TestDrugAttributeTable::cleanup()
{
    // Resetting m_appParent would not reach the model. Its deletion must also clear the singleton,
    // or the next init() could not start with a new one.
    delete m_drugs;
    m_drugs = nullptr;
    QVERIFY(!Singleton<Drugs>::exists());
    delete &Singleton<QuorvelApp>::instance();
    m_appParent.reset();
    m_fixture.reset();
}

void TestDrugAttributeTable::addsEmptyDrugs()
{
    QSignalSpy inserted(publisher(), &DatabaseTableEventPublisher::rowInserted);
    const qint64 first = m_drugs->addRecord();
    const qint64 second = m_drugs->addRecord();
    QVERIFY(first >= 0);
    QVERIFY(second > first);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(0).toLongLong(), second);
    // The flags are stored as the texts "true" and "false", not as 1 and 0.
    QCOMPARE(storedDrug(first, Drugs::kIsProrataColumnName).toString(), QStringLiteral("false"));
    QCOMPARE(storedDrug(first, Drugs::kIsDeletedColumnName).toString(), QStringLiteral("false"));
    // Columns nobody has set hold NULL rather than an empty text or zero.
    for (const QString& column : {Drugs::kNameColumnName, Drugs::kTypeColumnName, Drugs::kDosageColumnName,
                                  Drugs::kUnitsColumnName, Drugs::kDomesticSlaughterWithholdingDaysColumnName,
                                  Drugs::kExportSlaughterWithholdingDaysColumnName, Drugs::kDescriptionColumnName,
                                  Drugs::kDosageIncrementColumnName})
        QVERIFY2(storedDrug(first, column).isNull(), qPrintable(column));
}

void TestDrugAttributeTable::updatesColumns_data()
{
    QTest::addColumn<bool>("asMap");

    QTest::newRow("several columns") << true;
    QTest::newRow("one column at a time") << false;
}

void TestDrugAttributeTable::updatesColumns()
{
    QFETCH(bool, asMap);
    const qint64 id = m_drugs->addRecord();
    // Gives the description a value to lose; otherwise the NULL check at the end would pass on an
    // untouched column. It is written before the spies exist, so they do not count it.
    QVERIFY(m_drugs->updateRow(id, Drugs::kDescriptionColumnName, QStringLiteral("old")));
    QSignalSpy aboutToUpdate(publisher(), &DatabaseTableEventPublisher::rowAboutToUpdate);
    QSignalSpy updated(publisher(), &DatabaseTableEventPublisher::rowUpdated);
    const AVMap values{{Drugs::kNameColumnName, QStringLiteral("Drench")},
                       {Drugs::kDosageColumnName, 2.5},
                       {Drugs::kDescriptionColumnName, QString()}};
    if (asMap) {
        QVERIFY(m_drugs->updateRow(id, values));
        // One signal covers the whole map, its columns in key order rather than in the order
        // listed above.
        QCOMPARE(drugColumnsOf(updated), QStringList{QStringLiteral("%1:description,dosage,name").arg(id)});
    } else {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY(m_drugs->updateRow(id, it.key(), it.value()));
        QCOMPARE(updated.count(), 3);
    }
    QCOMPARE(drugColumnsOf(aboutToUpdate), drugColumnsOf(updated));
    QCOMPARE(storedDrug(id, Drugs::kNameColumnName).toString(), QStringLiteral("Drench"));
    QCOMPARE(storedDrug(id, Drugs::kDosageColumnName).toDouble(), 2.5);
    QVERIFY2(storedDrug(id, Drugs::kDescriptionColumnName).isNull(), "an empty text is stored as NULL");
}

void TestDrugAttributeTable::softDeletesAndRestores()
{
    const qint64 id = m_drugs->addRecord();
    QSignalSpy aboutToUpdate(publisher(), &DatabaseTableEventPublisher::rowAboutToUpdate);
    QSignalSpy updated(publisher(), &DatabaseTableEventPublisher::rowUpdated);
    QVERIFY(m_drugs->markDrugAsDeleted(id, true));
    QCOMPARE(storedDrug(id, Drugs::kIsDeletedColumnName).toString(), QStringLiteral("true"));
    QVERIFY(m_drugs->markDrugAsDeleted(id, false));
    QCOMPARE(storedDrug(id, Drugs::kIsDeletedColumnName).toString(), QStringLiteral("false"));
    // The signals carry column names but no values, so deleting and restoring leave identical
    // entries.
    const QString entry = QStringLiteral("%1:isdeleted").arg(id);
    QCOMPARE(drugColumnsOf(aboutToUpdate), QStringList({entry, entry}));
    QCOMPARE(drugColumnsOf(updated), QStringList({entry, entry}));
}

void TestDrugAttributeTable::refusesUnknownColumn()
{
    const qint64 id = m_drugs->addRecord();
    QSignalSpy aboutToUpdate(publisher(), &DatabaseTableEventPublisher::rowAboutToUpdate);
    QSignalSpy updated(publisher(), &DatabaseTableEventPublisher::rowUpdated);
    // Set into an UPDATE as it stands, this text would read as two assignments, so the name itself
    // has to be refused.
    QVERIFY(!m_drugs->updateRow(id, QStringLiteral("name = 'x', type"), QStringLiteral("y")));
    QVERIFY(!m_drugs->updateRow(id, AVMap{{QStringLiteral("nosuchcolumn"), 1}}));
    // The announcement goes out even for a refused update; only rowUpdated tells that a row was
    // written.
    QCOMPARE(aboutToUpdate.count(), 2);
    QCOMPARE(updated.count(), 0);
}

QTEST_GUILESS_MAIN(TestDrugAttributeTable)
#include "tst_drugattributetable.moc"
