/*
 * Checks the XML that TreatmentExporter writes: which drugs a filter selects and what text stands
 * in each drug's elements. Both tests are driven by their _data rows, get drugs from the fixture
 * held in m_unit and export through exportWith, which builds a new exporter per call. The result
 * is parsed back, compared with the row and checked against the schema. The catalogue rows share
 * one growing set of drugs, so their order matters.
 */
#include "ads/treatmentexporter.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "ads_fixture.h"

#include <QtTest>

#include <memory>

class TestTreatmentExporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void writesTheCatalogue_data();
    void writesTheCatalogue();
    void writesEachDrug_data();
    void writesEachDrug();

private:
    QString exportWith(const QStringList& names, const QList<qint64>& ids, bool byIds, bool countOnly);

    AdsTest::UnitHolder m_unit;
};

void TestTreatmentExporter::init()
{
    // The catalogue rows only add drugs (D1 to D5, made once).
    m_unit.prepare({"writesTheCatalogue"});
    QVERIFY(m_unit->isOpen());
}

void TestTreatmentExporter::cleanupTestCase()
{
    m_unit.reset();
}

// Only one of the two lists is used: byIds picks the setTreatmentNames overload, by ids or by
// names, and the other list is ignored. As the exporter is local, no filter or count-only setting
// carries over to the next row.
QString TestTreatmentExporter::exportWith(const QStringList& names, const QList<qint64>& ids, bool byIds,
                                          bool countOnly)
{
    TreatmentExporter exporter(m_unit->drugs(), m_unit->app()->regionalSettingsModel());
    if (byIds)
        exporter.setTreatmentNames(ids);
    else
        exporter.setTreatmentNames(names);
    exporter.m_countOnly = countOnly;
    return exporter.asXML();
}

void TestTreatmentExporter::writesTheCatalogue_data()
{
    QTest::addColumn<int>("drugs");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<bool>("byIds");
    QTest::addColumn<bool>("countOnly");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("products");

    // A named empty list is needed because a bare {} cannot be an operand of the << operator.
    const QList<qint64> none;
    // Has to stay the first row: the test adds drugs but removes none, so after a row with five
    // drugs the count could not be 0 again.
    QTest::newRow("empty catalogue") << 0 << QStringList() << none << false << false << 0 << QStringList();
    QTest::newRow("no filter, five drugs")
        << 5 << QStringList() << none << false << false << 5 << QStringList {"D1", "D2", "D3", "D4", "D5"};
    QTest::newRow("empty id list is no filter")
        << 5 << QStringList() << none << true << false << 5 << QStringList {"D1", "D2", "D3", "D4", "D5"};
    // The filter asks for D3 before D1, yet D1 is expected first: the output follows the
    // catalogue, not the filter.
    QTest::newRow("by name") << 5 << QStringList {"D3", "D1"} << none << false << false << 2
                             << QStringList {"D1", "D3"};
    QTest::newRow("name differing in case selects nothing")
        << 5 << QStringList {"d2"} << none << false << false << 0 << QStringList();
    // Ids in these rows are 1-based positions among the drugs, turned into real ids by the test.
    // Position 2 is D2.
    QTest::newRow("by id") << 5 << QStringList() << QList<qint64> {2} << true << false << 1 << QStringList {"D2"};
    QTest::newRow("unknown id selects no named drug")
        << 5 << QStringList() << QList<qint64> {99} << true << false << 0 << QStringList();
    QTest::newRow("count only ignores the filter")
        << 5 << QStringList {"D2"} << none << false << true << 5 << QStringList();
}

void TestTreatmentExporter::writesTheCatalogue()
{
    QFETCH(int, drugs);
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, ids);
    QFETCH(bool, byIds);
    QFETCH(bool, countOnly);
    QFETCH(int, count);
    QFETCH(QStringList, products);

    QList<qint64> drugIds;
    for (const Drug& drug : m_unit->drugs()->allDrugs(false))
        drugIds << drug.drugId();
    // Tops the catalogue up to the row's number. From empty, i runs from 1 to 5 and makes D1 to
    // D5; with five drugs present it starts at 6 and adds nothing.
    for (int i = drugIds.size() + 1; i <= drugs; ++i)
        drugIds << m_unit->addDrug(QStringLiteral("D%1").arg(i), QStringLiteral("ml"), false).drugId();
    QList<qint64> filter;
    // A position beyond the catalogue is passed on as it is, so 99 with five drugs becomes the
    // unknown id 99.
    for (const qint64 position : ids)
        filter << (position <= drugIds.size() ? drugIds.at(position - 1) : position);

    const QString xml = exportWith(names, filter, byIds, countOnly);
    QVERIFY(AdsTest::startsWithDeclarationAndRoot(xml));
    const AdsTest::Node treatments = AdsTest::parse(xml).child("ads:treatments");
    // The attribute is checked apart from the elements because the two differ when only counting:
    // count is 5 while no treatment is written.
    QCOMPARE(treatments.attributes.value("count"), QString::number(count));
    QStringList written;
    for (const AdsTest::Node& treatment : treatments.all("ads:treatment"))
        written << treatment.child("ads:product").text;
    QCOMPARE(written, products);
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestTreatmentExporter::writesEachDrug_data()
{
    QTest::addColumn<bool>("proRata");
    QTest::addColumn<int>("weightUnits");
    QTest::addColumn<int>("withholding");
    QTest::addColumn<double>("dosage");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("pro rata per kg") << true << int(units::weight::Kilograms) << 28 << 2.5 << false
                                     << QStringList {"Drench", "Drug <&>", "2.5", "ml/kg", "28", "28"};
    QTest::newRow("pro rata per lb") << true << int(units::weight::Pounds) << 28 << 2.5 << false
                                     << QStringList {"Drench", "Drug <&>", "2.5", "ml/lb", "28", "28"};
    // Dosages are expected with six significant digits, so 1.0 / 3 gives 0.333333 and 2e6 gives
    // 2e+06. Without pro rata the weight unit is left out, hence ml and not ml/lb.
    QTest::newRow("per head") << false << int(units::weight::Pounds) << 0 << 1.0 / 3 << false
                              << QStringList {"Drench", "Drug <&>", "0.333333", "ml", "0", "0"};
    QTest::newRow("no withholding written as 0") << false << int(units::weight::Kilograms) << -1 << 2e6 << false
                                                 << QStringList {"Drench", "Drug <&>", "2e+06", "ml", "0", "0"};
    QTest::newRow("deleted drug unmarked") << false << int(units::weight::Kilograms) << 7 << 5.0 << true
                                           << QStringList {"Drench", "Drug <&>", "5", "ml", "7", "7"};
}

void TestTreatmentExporter::writesEachDrug()
{
    QFETCH(bool, proRata);
    QFETCH(int, weightUnits);
    QFETCH(int, withholding);
    QFETCH(double, dosage);
    QFETCH(bool, deleted);
    QFETCH(QStringList, values);

    m_unit->app()->regionalSettingsModel()->setWeightUnits(units::weight::WeightUnits(weightUnits));
    // The withholding value is passed for both periods, which is why the last two texts of each
    // row are equal.
    Drug drug = m_unit->addDrug(QStringLiteral("Drug <&>"), QStringLiteral("ml"), proRata, withholding, withholding,
                                dosage);
    QVERIFY(drug.drugId() > 0);
    if (deleted)
        m_unit->drugs()->markDrugAsDeleted(&drug, true);

    const QString xml = exportWith({}, {}, false, false);
    const AdsTest::Node treatment = AdsTest::parse(xml).at("ads:treatments/ads:treatment");
    // Comparing the whole map makes an extra attribute fail too; this is how the deleted row shows
    // that nothing marks the drug.
    QCOMPARE(treatment.attributes, (QMap<QString, QString> {{"reference", QString::number(drug.drugId())}}));
    // The values column lists its texts in this element order, so a change here means changing
    // each row as well.
    QCOMPARE(treatment.childNames(), (QStringList {"ads:type", "ads:product", "ads:dosage", "ads:units",
                                                   "ads:withholdingperiod", "ads:exportslaughterinterval"}));
    QStringList texts;
    for (const AdsTest::Node& child : treatment.children)
        texts << child.text;
    QCOMPARE(texts, values);
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QTEST_GUILESS_MAIN(TestTreatmentExporter)
#include "tst_treatmentexporter.moc"
