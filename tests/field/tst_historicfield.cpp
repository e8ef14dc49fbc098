// QUORVEL_TEST_TIMEZONES
#include "database/fieldattributetablemodel.h"
#include "database/recorddate.h"
#include "field/fieldmanager.h"
#include "field/historicfield.h"

#include "fieldtestdb.h"

#include <QtTest>

#include <memory>

using F = IFieldAttributeTable;

class TestHistoricField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sourceTexts_data();
    void sourceTexts();
    void storesConfiguration();
    void restoresConfiguration_data();
    void restoresConfiguration();

private:
    // Reads through a Settings object of its own under the field's prefix, so "baseField" looks up
    // "hist1_baseField". The checks thus see what a setter stored, not what the field holds in
    // memory.
    QVariant setting(const QString& key) const { return Settings().getSetting(QStringLiteral("hist1_") + key); }
    QSharedPointer<HistoricField> historic() const
    {
        return m_manager->getField(QStringLiteral("hist1"), false).dynamicCast<HistoricField>();
    }

    // Declared in order of dependence: the manager is given a plain pointer to the catalogue
    // model, so it has to go first. Members are destroyed from the last to the first, the order
    // cleanup also uses.
    std::unique_ptr<FieldTestDb> m_db;
    std::unique_ptr<FieldAttributeTableModel> m_fat;
    std::unique_ptr<FieldManager> m_manager;
};

void TestHistoricField::init()
{
    m_db = std::make_unique<FieldTestDb>();
    QVERIFY(m_db->isOpen());
    QVERIFY(FieldTestDb::insertRow("eid", "AnimalTable", F::kGeneralFieldType, "EID", "true"));
    QVERIFY(FieldTestDb::insertRow("hist1", "WeightTable", F::kHistoricFieldType, "Last tally"));
    QVERIFY(FieldTestDb::insertRow("wtf0009", "WeightTable", F::kNumericFieldType, "Tally"));
    m_fat = std::make_unique<FieldAttributeTableModel>(nullptr);
    m_manager = std::make_unique<FieldManager>(nullptr, m_fat.get());
}

void TestHistoricField::cleanup()
{
    m_manager.reset();
    m_fat.reset();
    m_db.reset();
}

void TestHistoricField::sourceTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("source");

    QTest::newRow("last") << "Last" << int(HistoricField::Last);
    QTest::newRow("session") << "Session" << int(HistoricField::Session);
    QTest::newRow("date range") << "DateRange" << int(HistoricField::DateRange);
    QTest::newRow("letter case matters") << "daterange" << int(HistoricField::Last);
    QTest::newRow("empty") << "" << int(HistoricField::Last);
}

void TestHistoricField::sourceTexts()
{
    QFETCH(QString, text);
    QFETCH(int, source);
    const auto parsed = HistoricField::stringToBaseFieldSource(text);
    QCOMPARE(int(parsed), source);
    // A known text such as "Session" comes back unchanged and is done. "daterange" and the empty
    // text parse to Last, and so must come back as "Last".
    if (text == HistoricField::baseFieldSourceToString(parsed))
        return;
    QCOMPARE(HistoricField::baseFieldSourceToString(parsed), QStringLiteral("Last"));
}

void TestHistoricField::storesConfiguration()
{
    const QSharedPointer<HistoricField> field = historic();
    QVERIFY(field);
    QVERIFY(!field->isUserEditable());
    QCOMPARE(field->type(), FieldType::Historic);

    // Setters write straight to the store, with no separate save step; a key that has not been
    // set, here the base field, still reads as empty.
    field->setFromSessionId(42);
    QCOMPARE(setting("fromSessionId").toLongLong(), qint64(42));
    QVERIFY(setting("baseField").toString().isEmpty());
    field->setFromDate(QDate());
    QCOMPARE(setting("fromDate").toUInt(), 4294967295u);
    // A date the stored form cannot hold is no date, not a wrapped one.
    field->setFromDate(QDate(1960, 1, 1));
    // 1960-01-01 lies 3653 days before 1970, or -315619200 seconds in UTC. Wrapped to 32 bits that
    // would be 3979348096, a date late in this century, instead of the marker for no date.
    QCOMPARE(setting("fromDate").toUInt(), 4294967295u);

    // The animal record's own fields are no history.
    field->setBaseField(m_manager->getField(QStringLiteral("eid"), true));
    QVERIFY(!field->baseField());
    field->setBaseField(m_manager->getField(QStringLiteral("wtf0009"), false));
    QCOMPARE(setting("baseField").toString(), QStringLiteral("wtf0009"));
    // With a base field set, type() answers for the base, so it no longer tells that the field is
    // historic; historicTypeChecker still does.
    QCOMPARE(field->type(), FieldType::Numeric);
    QCOMPARE(HistoricField::historicTypeChecker(field), FieldType::Historic);

    field->setBaseFieldSource(HistoricField::DateRange);
    field->setFromDate(QDate(2024, 3, 1));
    field->setToDate(QDate(2024, 3, 31));
    QCOMPARE(setting("baseFieldSource").toString(), QStringLiteral("DateRange"));
    // Both ends are stored as the start of their day, so the value for 31 March is that day's
    // midnight, not its end.
    QCOMPARE(setting("fromDate").toLongLong(), recorddate::localMidnight(QDate(2024, 3, 1)));
    QCOMPARE(setting("toDate").toLongLong(), recorddate::localMidnight(QDate(2024, 3, 31)));
}

void TestHistoricField::restoresConfiguration_data()
{
    QTest::addColumn<bool>("configured");

    QTest::newRow("stored configuration") << true;
    QTest::newRow("empty store") << false;
}

void TestHistoricField::restoresConfiguration()
{
    QFETCH(bool, configured);
    if (configured) {
        const QSharedPointer<HistoricField> field = historic();
        field->setBaseField(m_manager->getField(QStringLiteral("wtf0009"), false));
        field->setBaseFieldSource(HistoricField::Session);
        field->setFromSessionId(7);
        field->setFromDate(QDate(2024, 1, 2));
        field->setToDate(QDate());
    }
    // The second object is built from the same catalogue row, and shares nothing with the first
    // but that row, the manager and the settings store. What it returns must therefore have been
    // stored.
    const AVMap row = m_fat->getAttributes(QStringLiteral("hist1"));
    HistoricField restored(row, m_manager.get(), m_fat.get(), nullptr);
    // An empty store gives 0 for the dates, which reads as the epoch and not as no date. Its day
    // depends on the time zone: in New York it is 31 December 1969.
    const QDate epoch = QDateTime::fromSecsSinceEpoch(0).date();
    QCOMPARE(restored.baseField(), configured ? m_manager->getField(QStringLiteral("wtf0009"), false) : FieldPtr());
    QCOMPARE(restored.baseFieldSource(), configured ? HistoricField::Session : HistoricField::Last);
    QCOMPARE(restored.fromSessionId(), configured ? qint64(7) : qint64(0));
    QCOMPARE(restored.fromDate(), configured ? QDate(2024, 1, 2) : epoch);
    // A null date is stored as the largest unsigned value and reads back as no date.
    QCOMPARE(restored.toDate(), configured ? QDate() : epoch);
}

QTEST_GUILESS_MAIN(TestHistoricField)
#include "tst_historicfield.moc"
