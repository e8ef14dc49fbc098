/*
 * Applies treatment documents to a small drug catalogue and compares the returned code, the rows
 * of DrugAttributeTable and the drug manager's copy in memory. Before each run init stores Ivomec,
 * Vax and the deleted Gone and keeps their ids, which operations puts into the row's document for
 * $ivomec, $vax and $gone. The tm functions turn table and manager into lines of text that can be
 * compared. The last test makes the database refuse one drug out of 21 and then looks for remains
 * in the tables, the cached drugs, the fields and the layouts.
 */
#include "ads/adsdocument.h"
#include "ads/treatmentmodifier.h"
#include "database/sqlslicedwork.h"
#include "field/fieldutils.h"

#include "ads_fixture.h"

#include <QtTest>

namespace {
// Wraps the treatments of a row in a complete body. The ads prefix is declared on the root here,
// so the fragments in the rows can use it without declaring it.
QByteArray tmDocument(const QByteArray& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:treatments>"
        + inner + "</ads:treatments></ads:body>";
}

// The catalogue as stored: one line per drug in id order.
QStringList tmDrugRows()
{
    // In SQL, joining NULL with || gives NULL, so without IFNULL a single unset column would blank
    // the whole line. The order is name, type, dosage, units, pro rata, domestic days, export
    // days, deleted, as in Ivomec|Drench|2.5|ml|false|14|28|false.
    return TestSql::column(QStringLiteral(
        "SELECT name || '|' || IFNULL(type, '') || '|' || IFNULL(dosage, '') || '|' || IFNULL(units, '') || '|' || "
        "IFNULL(isprorata, '') || '|' || IFNULL(domesticslaughterwithholdingdays, '') || '|' || "
        "IFNULL(exportslaughterwithholdingdays, '') || '|' || IFNULL(isdeleted, '') FROM DrugAttributeTable "
        "ORDER BY drugid"));
}

// The drug manager's view of the same.
QStringList tmManagerRows(IDrugManager* drugs)
{
    QStringList rows;
    // Has to yield deleted drugs as well, and in id order, since the lines are compared one by one
    // with those of the table. QString::number writes a double with up to six significant digits,
    // like the %g in tmStoredManagerRows: a dosage of 5 is "5" in both, whereas tmDrugRows shows
    // 5.0.
    for (const Drug& drug : drugs->allDrugs(false))
        rows << drug.name() + QLatin1Char('|') + drug.type() + QLatin1Char('|') + QString::number(drug.dosage())
                + QLatin1Char('|') + (drug.isDeleted() ? QStringLiteral("deleted") : QString());
    return rows;
}

QStringList tmStoredManagerRows()
{
    return TestSql::column(QStringLiteral(
        "SELECT name || '|' || IFNULL(type, '') || '|' || printf('%g', dosage) || '|' || "
        "CASE isdeleted WHEN 'true' THEN 'deleted' ELSE '' END FROM DrugAttributeTable ORDER BY drugid"));
}
} // namespace

// Treatment documents applied to the drug catalogue: codes per operation,
// what is stored afterwards, and the rollback of a document that fails at its
// last drug. Each document here is written in one slice, however slow the
// machine: a document written in slices is the web resource's test.
class TestTreatmentModifier : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void operations_data();
    void operations();
    void failureAtLastDrugRollsBack();

private:
    AdsTest::UnitHolder m_unit;
    qint64 m_ivomec = -1;
    qint64 m_vax = -1;
    qint64 m_gone = -1;
    // The default slice length that was set before init changed it; cleanup puts it back.
    int m_sliceMs = -1;
};

void TestTreatmentModifier::init()
{
    // One hour in milliseconds, long enough that a document is not split. The call returns the
    // former default, which has to be kept for cleanup.
    m_sliceMs = SqlSlicedWork::setDefaultSliceMs(60 * 60 * 1000);
    m_unit.prepare({});
    QVERIFY(m_unit->isOpen());
    // The two withholding periods differ, 14 and 28, so a mix-up of the domestic and export
    // columns would show in the stored line.
    const Drug ivomec = m_unit->addDrug(QStringLiteral("Ivomec"), QStringLiteral("ml"), false, 14, 28);
    Drug vax = m_unit->addDrug(QStringLiteral("Vax"), QStringLiteral("ml"), true, 0, 0, 2);
    Drug gone = m_unit->addDrug(QStringLiteral("Gone"), QStringLiteral("ml"), false);
    QVERIFY(ivomec != Drug::null() && vax != Drug::null() && gone != Drug::null());
    // Vax gets a type of its own because the type path rows need one drug that matches "Pour On"
    // and one, Ivomec, that does not.
    vax.setDrugType(QStringLiteral("Pour On"));
    QVERIFY(m_unit->drugs()->saveDrug(vax));
    // Gone keeps its row and its name; only the deleted mark is set. The rows below use it to show
    // that its name stays taken while its id can no longer be updated or deleted.
    m_unit->drugs()->markDrugAsDeleted(&gone, true);
    m_ivomec = ivomec.drugId();
    m_vax = vax.drugId();
    m_gone = gone.drugId();
}

void TestTreatmentModifier::cleanup()
{
    SqlSlicedWork::setDefaultSliceMs(m_sliceMs);
}

void TestTreatmentModifier::cleanupTestCase()
{
    m_unit.reset();
}

// The codes expected here: 0 for a document that was applied, 1 for a product name already in use,
// 2 for a missing document or an invalid value, 7 for an id that names no drug open to change.
// Each row with a code other than 0 also expects an unchanged catalogue, so a document is applied
// as a whole or not at all.
void TestTreatmentModifier::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    // "-": no document at all.
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<int>("code");
    // The stored rows afterwards, ids in order; empty: unchanged. A row
    // ending in "*" is compared up to it.
    QTest::addColumn<QStringList>("after");

    // These three lines are what init leaves in the table. A change to the drugs made there has to
    // be repeated here.
    const QString ivomec = QStringLiteral("Ivomec|Drench|2.5|ml|false|14|28|false");
    const QString vax = QStringLiteral("Vax|Pour On|2.0|ml|true|0|0|false");
    const QString gone = QStringLiteral("Gone|Drench|2.5|ml|false|0|0|true");
    const QStringList unchanged;

    // The units text is split when stored: ml/kg becomes the units ml with pro rata true. The new
    // drug has the highest id and so comes last.
    QTest::newRow("post one")
        << "post" << "/treatments"
        << QByteArray("<ads:treatment><ads:type>Pour On</ads:type><ads:product>Flukex</ads:product>"
                      "<ads:dosage>3</ads:dosage><ads:units>ml/kg</ads:units><ads:withholdingperiod>7</ads:withholdingperiod>"
                      "<ads:exportslaughterinterval>21</ads:exportslaughterinterval></ads:treatment>")
        << 0 << QStringList{ivomec, vax, gone, "Flukex|Pour On|3.0|ml|true|7|21|false"};
    QTest::newRow("post without product takes the new name")
        << "post" << "" << QByteArray("<ads:treatment><ads:type>Drench</ads:type></ads:treatment>") << 0
        << QStringList{ivomec, vax, gone, "New Treatment 1|Drench|*"};
    // Both values could name a drug to update, but a post adds a new one: the three old lines stay
    // and Zed follows.
    QTest::newRow("post ignores reference and identifier")
        << "post" << ""
        << QByteArray("<ads:treatment reference=\"1\"><ads:internalIdentifier>2</ads:internalIdentifier>"
                      "<ads:product>Zed</ads:product></ads:treatment>")
        << 0 << QStringList{ivomec, vax, gone, "Zed|*"};
    // The clash arises inside the document, as no Twin is stored beforehand. The first Twin must
    // not remain either.
    QTest::newRow("post same product twice")
        << "post" << ""
        << QByteArray("<ads:treatment><ads:product>Twin</ads:product></ads:treatment>"
                      "<ads:treatment><ads:product>Twin</ads:product></ads:treatment>")
        << 1 << unchanged;
    QTest::newRow("post stored product") << "post" << ""
                                         << QByteArray("<ads:treatment><ads:product>Ivomec</ads:product></ads:treatment>")
                                         << 1 << unchanged;
    QTest::newRow("post product of a deleted drug")
        << "post" << "" << QByteArray("<ads:treatment><ads:product>Gone</ads:product></ads:treatment>") << 1 << unchanged;
    QTest::newRow("post invalid dosage")
        << "post" << "" << QByteArray("<ads:treatment><ads:product>P</ads:product><ads:dosage>x</ads:dosage></ads:treatment>")
        << 2 << unchanged;
    QTest::newRow("post without document") << "post" << "" << QByteArray("-") << 2 << unchanged;

    // A put replaces the whole drug, so elements left out lose their old values: type and units
    // become empty, dosage 0.0, both periods 0 and pro rata true. The merge rows below keep
    // whatever the document does not mention.
    QTest::newRow("put with only product resets the rest")
        << "put" << "" << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:product>Ivomec2</ads:product></ads:treatment>")
        << 0 << QStringList{"Ivomec2||0.0||true|0|0|false", vax, gone};
    QTest::newRow("merge with only dosage")
        << "merge" << "" << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:dosage>5</ads:dosage></ads:treatment>")
        << 0 << QStringList{"Ivomec|Drench|5.0|ml|false|14|28|false", vax, gone};
    QTest::newRow("merge units per weight")
        << "merge" << "" << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:units>cc/kg</ads:units></ads:treatment>")
        << 0 << QStringList{"Ivomec|Drench|2.5|cc|true|14|28|false", vax, gone};
    QTest::newRow("merge plain units")
        << "merge" << "" << QByteArray("<ads:treatment reference=\"$vax\"><ads:units>ml</ads:units></ads:treatment>") << 0
        << QStringList{ivomec, "Vax|Pour On|2.0|ml|false|0|0|false", gone};
    QTest::newRow("rename to another drug's name")
        << "merge" << "" << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:product>Vax</ads:product></ads:treatment>")
        << 1 << unchanged;
    QTest::newRow("rename to a deleted drug's name")
        << "put" << "" << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:product>Gone</ads:product></ads:treatment>")
        << 1 << unchanged;
    // The first record changes only the dosage of Vax, so its name is still taken when the second
    // one asks for it. The dosage of 9 must be undone with the rest.
    QTest::newRow("second record renames to the first's old name")
        << "merge" << ""
        << QByteArray("<ads:treatment reference=\"$vax\"><ads:dosage>9</ads:dosage></ads:treatment>"
                      "<ads:treatment reference=\"$ivomec\"><ads:product>Vax</ads:product></ads:treatment>")
        << 1 << unchanged;
    QTest::newRow("update unknown id") << "merge" << "" << QByteArray("<ads:treatment reference=\"999\"/>") << 7 << unchanged;
    QTest::newRow("update deleted drug") << "merge" << "" << QByteArray("<ads:treatment reference=\"$gone\"/>") << 7
                                         << unchanged;
    // The path acts as a filter: the record for Ivomec, a Drench, is skipped without an error and
    // its dosage stays 2.5, while Vax goes to 7.0.
    QTest::newRow("type path applies only its type")
        << "merge" << "/merge/treatments/Pour On"
        << QByteArray("<ads:treatment reference=\"$ivomec\"><ads:dosage>7</ads:dosage></ads:treatment>"
                      "<ads:treatment reference=\"$vax\"><ads:dosage>7</ads:dosage></ads:treatment>")
        << 0 << QStringList{ivomec, "Vax|Pour On|7.0|ml|true|0|0|false", gone};

    // A star in the middle of a line leaves that part open: the stored line has to begin with
    // "Vax|" and end with "|true".
    QTest::newRow("delete by type path, decoded")
        << "delete" << "/treatments/Pour%20On" << QByteArray("-") << 0 << QStringList{ivomec, "Vax|*|true", gone};
    QTest::newRow("delete by type path, none of the type")
        << "delete" << "/treatments/Vaccine" << QByteArray("-") << 0 << unchanged;
    // With neither a type in the path nor a document, nothing says which drugs are meant, so the
    // request is refused.
    QTest::newRow("delete without type") << "delete" << "/treatments" << QByteArray("-") << 2 << unchanged;
    QTest::newRow("delete one") << "delete" << "/treatments" << QByteArray("<ads:treatment reference=\"$ivomec\"/>") << 0
                                << QStringList{"Ivomec|*|true", vax, gone};
    // The first record is valid on its own, but its deletion must not outlast the failure of the
    // second.
    QTest::newRow("delete stored then unknown")
        << "delete" << "" << QByteArray("<ads:treatment reference=\"$ivomec\"/><ads:treatment reference=\"999\"/>") << 7
        << unchanged;
    QTest::newRow("delete deleted") << "delete" << "" << QByteArray("<ads:treatment reference=\"$gone\"/>") << 7
                                    << unchanged;
    QTest::newRow("delete invalid id") << "delete" << ""
                                       << QByteArray("<ads:treatment><ads:internalIdentifier>x</ads:internalIdentifier>"
                                                     "</ads:treatment>")
                                       << 7 << unchanged;
}

void TestTreatmentModifier::operations()
{
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QByteArray, inner);
    QFETCH(int, code);
    QFETCH(QStringList, after);

    // The ids are known only after init, whereas the rows are built before it, so the rows carry
    // placeholders. QFETCH made a local copy, which may be changed freely.
    inner.replace("$ivomec", QByteArray::number(m_ivomec));
    inner.replace("$vax", QByteArray::number(m_vax));
    inner.replace("$gone", QByteArray::number(m_gone));
    // Stays a null document for the rows with "-", which is how a request without a body reaches
    // the modifier.
    QDomDocument document;
    if (inner != "-")
        QVERIFY(ADSDocument::parsePostedBody(tmDocument(inner), &document));
    const QStringList before = tmDrugRows();

    TreatmentModifier modifier(m_unit->drugs());
    QList<AVMap> records;
    // Not a code that a row expects, so a result that was never assigned could not pass.
    int result = -1;
    if (operation == QLatin1String("post")) {
        result = modifier.processPostRequest(path, document, records);
    } else if (operation == QLatin1String("delete")) {
        result = modifier.processDeleteRequest(path, document, records);
    } else {
        // Put and merge share processUpdateRequest; this flag alone tells them apart. It has to be
        // set before the call.
        modifier.m_overwrite = operation == QLatin1String("put");
        result = modifier.processUpdateRequest(path, document, records);
    }
    QCOMPARE(result, code);
    const QStringList stored = tmDrugRows();
    if (after.isEmpty()) {
        QCOMPARE(stored, before);
    } else {
        // Has to come before the loop, which reads stored.at(i) for each expected line. QCOMPARE
        // leaves the function when the sizes differ.
        QCOMPARE(stored.size(), after.size());
        // Three forms of expected line: "Zed|*" compares the start, "Vax|*|true" the start and the
        // end, and a line without a star the whole text.
        for (int i = 0; i < after.size(); ++i) {
            const QString& expected = after.at(i);
            if (expected.endsWith(QLatin1Char('*')))
                QVERIFY2(stored.at(i).startsWith(expected.chopped(1)), qPrintable(stored.at(i)));
            else if (expected.contains(QLatin1Char('*')))
                QVERIFY2(stored.at(i).startsWith(expected.section(QLatin1Char('*'), 0, 0))
                             && stored.at(i).endsWith(expected.section(QLatin1Char('*'), 1)),
                         qPrintable(stored.at(i)));
            else
                QCOMPARE(stored.at(i), expected);
        }
    }
    // The catalogue in memory follows the table, whatever happened.
    QCOMPARE(tmManagerRows(m_unit->drugs()), tmStoredManagerRows());
}

// RAISE(ABORT) undoes only the statement that fired the trigger, not the earlier ones of the
// transaction. The drugs written before the last one therefore disappear only if the modifier
// rolls back the whole document itself.
void TestTreatmentModifier::failureAtLastDrugRollsBack()
{
    // A storage failure at the last drug of a large document.
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER test_abort_last_drug BEFORE UPDATE ON DrugAttributeTable "
                                         "WHEN NEW.name = 'Last' BEGIN SELECT RAISE(ABORT, 'forced'); END")));
    // Twenty drugs, P0 to P19, come before the one that the trigger refuses, so there is much to
    // undo when the failure occurs.
    QByteArray inner;
    for (int i = 0; i < 20; ++i)
        inner += "<ads:treatment><ads:type>Bulk</ads:type><ads:product>P" + QByteArray::number(i)
            + "</ads:product></ads:treatment>";
    inner += "<ads:treatment><ads:product>Last</ads:product></ads:treatment>";
    QDomDocument document;
    QVERIFY(ADSDocument::parsePostedBody(tmDocument(inner), &document));

    const QStringList drugsBefore = tmDrugRows();
    // The id the first new drug is expected to get, one above the highest in use. It is read
    // before the request, since after the rollback it is looked up to show that no drug is cached
    // under it.
    const qint64 firstNewId = TestSql::column(QStringLiteral("SELECT MAX(drugid) FROM DrugAttributeTable")).value(0).toLongLong() + 1;
    const QStringList fieldsBefore =
        TestSql::column(QStringLiteral("SELECT fieldname FROM FieldAttributeTable ORDER BY fieldname"));
    const QStringList layoutsBefore =
        TestSql::column(QStringLiteral("SELECT layoutkey || columnname FROM FieldLayoutTable ORDER BY 1"));

    TreatmentModifier modifier(m_unit->drugs());
    QList<AVMap> records;
    // 3 stands for a failure of the storage, unlike the codes for faulty documents in the rows
    // above.
    QCOMPARE(modifier.processPostRequest(QString(), document, records), 3);
    // The records cover all 21 treatments although none was stored, so their number does not say
    // that a document was applied.
    QCOMPARE(records.size(), 21);

    QCOMPARE(tmDrugRows(), drugsBefore);
    QCOMPARE(TestSql::column(QStringLiteral("SELECT fieldname FROM FieldAttributeTable ORDER BY fieldname")),
             fieldsBefore);
    QCOMPARE(TestSql::column(QStringLiteral("SELECT layoutkey || columnname FROM FieldLayoutTable ORDER BY 1")),
             layoutsBefore);
    // Memory: the drugs, the fields of the drugs and the layouts. The id of
    // a refused drug names no cached drug.
    QCOMPARE(tmManagerRows(m_unit->drugs()), tmStoredManagerRows());
    QVERIFY(m_unit->drugs()->getDrug(static_cast<long long>(firstNewId)).name().isEmpty());
    QCOMPARE(m_unit->drugs()->getDrug(QStringLiteral("P0")), Drug::null());
    // Deleted fields are included so that a field which was merely marked as deleted, rather than
    // removed, would still be noticed.
    const QList<FieldPtr> treatmentFields = m_unit->fields()->getFieldsIncludingDeleted([](const FieldPtr& field) {
        return field->location() == FieldLocation::TreatmentTable && fieldutils::isCustomFieldName(field->name());
    });
    QStringList heldNames;
    for (const FieldPtr& field : treatmentFields)
        heldNames << field->name();
    // Puts the names in the order that the query's ORDER BY gives, as the manager's order need not
    // be the same. Joining both lists makes a failed comparison show all the names.
    heldNames.sort();
    QCOMPARE(heldNames.join(' '), TestSql::column(QStringLiteral("SELECT fieldname FROM FieldAttributeTable WHERE location = "
                                                       "'TreatmentTable' ORDER BY fieldname")).join(' '));
    // No layout held in memory shows a field of a drug that was not stored.
    for (const QString& key : {FieldLayoutSetupModel::kDataEntryFormFieldLayout, FieldLayoutSetupModel::kDataTableFieldLayout}) {
        const FieldList held = m_unit->fields()->layouts()->fieldLayout(key, -1);
        for (const QSharedPointer<LayoutField>& entry : held) {
            // A negative id means that the entry is not a field of a drug, and such entries pass.
            // An entry that does belong to a drug must have existed before the request.
            QVERIFY2(fieldutils::fieldNameToDrugId(entry->name()) < 0 || fieldsBefore.contains(entry->name()),
                     qPrintable(key + QLatin1Char(' ') + entry->name()));
        }
    }
    // The next document is applied as usual.
    QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER test_abort_last_drug")));
    // Uses the same modifier, document and record list again, so anything left over from the
    // failed run, such as a name still held as taken, would show here. The trigger has to be
    // dropped first, or "Last" would be refused once more. All 21 drugs are now added.
    QCOMPARE(modifier.processPostRequest(QString(), document, records), 0);
    QCOMPARE(tmDrugRows().size(), drugsBefore.size() + 21);
    QCOMPARE(tmManagerRows(m_unit->drugs()), tmStoredManagerRows());
}

QTEST_GUILESS_MAIN(TestTreatmentModifier)
#include "tst_treatmentmodifier.moc"
