#include "drugs/drug.h"
#include "field/field.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutservices.h"
#include "settings/favouritecontainer.h"

#include "drugs_fixture.h"

#include <QtTest>

#include <memory>

namespace {
using DrugCols = DrugAttributeTableModel;

QVariant drugStored(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM DrugAttributeTable WHERE drugid = ?").arg(column), {id});
}

QDomElement drugElementFrom(const QString& xml, QDomDocument& document)
{
    document.setContent(xml);
    return document.documentElement();
}
} // namespace

class TestDrugManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void comparesDrugs();
    void readsDrugElements_data();
    void readsDrugElements();
    void splitsUnitsAndProRata_data();
    void splitsUnitsAndProRata();
    void summarisesDrugs_data();
    void summarisesDrugs();
    void namesFieldsByDrugId();
    void createsDrugsWithFiveFields();
    void savesAndRenames();
    void deletesAndRestores();
    void carriesDrugsInFavouritesOnly();
    void addsDrugsAtCostsOfTheirOwn();

private:
    std::unique_ptr<DrugsFixture> m_fixture;
};

void TestDrugManager::init()
{
    m_fixture = std::make_unique<DrugsFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestDrugManager::cleanup()
{
    m_fixture.reset();
}

void TestDrugManager::comparesDrugs()
{
    Drug drug;
    QVERIFY(drug == Drug::null());
    drug.setDescription(QStringLiteral("notes"));
    QVERIFY2(drug == Drug::null(), "the description takes no part");
    drug.setDosageIncrement(0);
    QCOMPARE(drug.dosageIncrement(), 1.0);
    QVERIFY(drug.isProRata());
    QVERIFY(drug.hasDomesticSlaughterWithholdingDays());

    Drug a;
    Drug b;
    a.setDrugId(3);
    b.setDrugId(3);
    b.setDrugName(QStringLiteral("Other"));
    QVERIFY(a != b);
    QVERIFY(!(a < b) && !(b < a));
    QCOMPARE(Drug::treatmentTypes(),
             (QStringList{QString(), "Vitamin", "Supplement", "Vaccine", "Drench"}));
    QCOMPARE(Drug::dosageIncrementOptions().keys(), (QStringList{"0.1", "0.2", "0.5", "1"}));
}

void TestDrugManager::readsDrugElements_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("proRata");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("whpDays");
    QTest::addColumn<int>("esiDays");

    QTest::newRow("all given") << "<Drug name=\"A\" isProRata=\"1\" dosageIncrement=\"0.5\" "
                                  "domesticSlaughterWHP=\"28\" exportSlaughterWHP=\"-1\"/>"
                               << true << 0.5 << 28 << -1;
    QTest::newRow("missing attributes") << "<Drug name=\"A\"/>" << false << 1.0 << 0 << 0;
    QTest::newRow("zero increment, false text") << "<Drug isProRata=\"FALSE\" dosageIncrement=\"0\"/>" << false
                                                << 1.0 << 0 << 0;
}

void TestDrugManager::readsDrugElements()
{
    QFETCH(QString, xml);
    QFETCH(bool, proRata);
    QFETCH(double, increment);
    QFETCH(int, whpDays);
    QFETCH(int, esiDays);
    QDomDocument document;
    Drug drug;
    drug.setDrugId(9);
    QVERIFY(drug.load(nullptr, drugElementFrom(xml, document), true));
    QCOMPARE(drug.isProRata(), proRata);
    QCOMPARE(drug.dosageIncrement(), increment);
    QCOMPARE(drug.domesticSlaughterWithholdingDays(), whpDays);
    QCOMPARE(drug.exportSlaughterWithholdingDays(), esiDays);
    QCOMPARE(drug.drugId(), 9LL);

    // Written for a favourite and read back: no id, texts escaped and back.
    drug.setDrugName(QStringLiteral("A&B \"x\" <1>"));
    drug.setDosage(2.5);
    QDomDocument out;
    QDomElement parent = out.createElement(QStringLiteral("p"));
    out.appendChild(parent);
    QVERIFY(drug.save(parent, out, true));
    const QDomElement saved = parent.firstChildElement(QStringLiteral("Drug"));
    QVERIFY(!saved.hasAttribute(QStringLiteral("drugId")));
    QCOMPARE(saved.attribute(QStringLiteral("dosage")), QStringLiteral("2.5"));
    Drug back;
    QVERIFY(back.load(nullptr, saved, true));
    back.setDrugId(9);
    QCOMPARE(back, drug);
    QDomDocument current;
    QDomElement currentParent = current.createElement(QStringLiteral("p"));
    QVERIFY(drug.save(currentParent, current, false));
    QCOMPARE(currentParent.firstChildElement().attribute(QStringLiteral("drugId")), QStringLiteral("9"));
}

void TestDrugManager::splitsUnitsAndProRata_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("proRata");

    QTest::newRow("per weight") << "mL/kg" << "mL" << true;
    QTest::newRow("per weight per day") << "mL/kg/day" << "mL" << true;
    QTest::newRow("per head") << "mL" << "mL" << false;
    QTest::newRow("slash first") << "/kg" << "" << true;
}

void TestDrugManager::splitsUnitsAndProRata()
{
    QFETCH(QString, text);
    QFETCH(QString, units);
    QFETCH(bool, proRata);
    Drug drug;
    drug.setProRata(!proRata);
    drug.setUnitsAndProRata(text);
    QCOMPARE(drug.units(), units);
    QCOMPARE(drug.isProRata(), proRata);
}

void TestDrugManager::summarisesDrugs_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("dosage");
    QTest::addColumn<bool>("proRata");
    QTest::addColumn<QString>("summary");

    QTest::newRow("pro rata") << "Drench" << 2.5 << true << "Drench, 2.5 mL per kg";
    QTest::newRow("per head") << "Drench" << 2.5 << false << "Drench, 2.5 mL per head";
    QTest::newRow("no dose rate") << "Vaccine" << 0.0 << true << "Vaccine";
    QTest::newRow("nothing") << "" << 0.0 << true << "";
    QTest::newRow("large") << "" << 1234567.0 << false << "1.23457e+06 mL per head";
}

void TestDrugManager::summarisesDrugs()
{
    QFETCH(QString, type);
    QFETCH(double, dosage);
    QFETCH(bool, proRata);
    QFETCH(QString, summary);
    Drug drug;
    drug.setDrugType(type);
    drug.setDosage(dosage);
    drug.setUnits(QStringLiteral("mL"));
    drug.setProRata(proRata);
    QCOMPARE(drug.defaultSummary(), summary);
    QCOMPARE(m_fixture->drugs()->generateTreatmentDescription(drug), summary);
}

void TestDrugManager::namesFieldsByDrugId()
{
    const QList<QPair<long long, QString>> cases{{5, "ttf0005_"}, {123, "ttf0123_"}, {10000, "ttf10000_"}};
    for (const auto& c : cases) {
        Drug drug;
        drug.setDrugId(c.first);
        QCOMPARE(drug.dosageField()->name(), c.second + QStringLiteral("drugdosage"));
        QCOMPARE(drug.esiField()->name(), c.second + QStringLiteral("exportslaughterwithholdingdate"));
    }
}

void TestDrugManager::createsDrugsWithFiveFields()
{
    DrugManager* drugs = m_fixture->drugs();
    QSignalSpy inserted(drugs, &DrugManager::drugInserted);
    const Drug first = drugs->newDrug();
    QCOMPARE(first.name(), QStringLiteral("New Treatment 1"));
    QCOMPARE(inserted.count(), 1);
    struct Expected { FieldPtr field; QString label; FieldType type; bool repeat; };
    const QList<Expected> fields{
        {first.dosageField(), "New Treatment 1 Dosage", FieldType::NumericPositive, false},
        {first.batchField(), "New Treatment 1 Batch", FieldType::General, true},
        {first.expiryField(), "New Treatment 1 Batch Expiry Date", FieldType::Date, true},
        {first.whpField(), "New Treatment 1 WHP Date", FieldType::Date, false},
        {first.esiField(), "New Treatment 1 ESI Date", FieldType::Date, false}};
    for (const Expected& e : fields) {
        QVERIFY(e.field);
        QCOMPARE(e.field->longLabel(), e.label);
        QCOMPARE(e.field->type(), e.type);
        QCOMPARE(e.field->canRepeat(), e.repeat);
    }
    QVERIFY(drugs->drugVisible(first));
    QCOMPARE(drugStored(first.drugId(), DrugCols::kNameColumnName).toString(), first.name());

    Drug third = drugs->newDrug();
    QCOMPARE(third.name(), QStringLiteral("New Treatment 2"));
    third.setDrugName(QStringLiteral("New Treatment 3"));
    QVERIFY(drugs->saveDrug(third));
    QCOMPARE(drugs->newDrug().name(), QStringLiteral("New Treatment 2"));
    QCOMPARE(drugs->allDrugs(true).size(), 3);
}

void TestDrugManager::savesAndRenames()
{
    DrugManager* drugs = m_fixture->drugs();
    Drug drug = drugs->newDrug();
    const QString dosageName = drug.dosageField()->name();
    drug.setDrugName(QStringLiteral("Ivomec"));
    drug.setDrugType(QStringLiteral("Drench"));
    drug.setDosage(0.2);
    drug.setNoDomesticSlaughterWithholdingDays();
    drug.setNoExportSlaughterWithholdingDays();
    QSignalSpy updated(drugs, &DrugManager::drugUpdated);
    QVERIFY(drugs->saveDrug(drug));
    QCOMPARE(updated.count(), 1);
    QVERIFY(drugStored(drug.drugId(), DrugCols::kDomesticSlaughterWithholdingDaysColumnName).isNull());
    QVERIFY(drugStored(drug.drugId(), DrugCols::kExportSlaughterWithholdingDaysColumnName).isNull());
    QCOMPARE(drug.dosageField()->name(), dosageName);
    QCOMPARE(drug.dosageField()->longLabel(), QStringLiteral("Ivomec Dosage"));
    QCOMPARE(drug.esiField()->longLabel(), QStringLiteral("Ivomec ESI Date"));
    QCOMPARE(drug.batchField()->description(), drugs->generateTreatmentDescription(drug));
    QVERIFY(drug.whpField()->description() != drugs->generateTreatmentDescription(drug));

    drugs->refresh();
    const Drug read = drugs->getDrug(drug.drugId());
    QCOMPARE(read, drug);
    QVERIFY(!read.hasDomesticSlaughterWithholdingDays());
    QCOMPARE(drugs->getDrug(QStringLiteral("Ivomec")), drug);
    QCOMPARE(drugs->getDrug(drug.dosageField()), drug);
    QCOMPARE(drugs->getDrug(QString()), Drug::null());
    QCOMPARE(drugs->getDrug(-1LL), Drug::null());
    QVERIFY(drugs->drugExists(QStringLiteral("Ivomec")));
    QVERIFY(!drugs->drugExists(QString()));

    // A row that cannot be written changes nothing.
    Drug ghost = drug;
    ghost.setDrugName(QStringLiteral("Ghost"));
    TestDb::exec(QStringLiteral("DROP TABLE DrugAttributeTable"));
    QVERIFY(!drugs->saveDrug(ghost));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(drugs->getDrug(drug.drugId()).name(), QStringLiteral("Ivomec"));
    QCOMPARE(drug.dosageField()->longLabel(), QStringLiteral("Ivomec Dosage"));
}

void TestDrugManager::deletesAndRestores()
{
    DrugManager* drugs = m_fixture->drugs();
    Drug drug = drugs->newDrug();
    drugs->setDrugAutoCalculation(drug, true);
    QVERIFY(drugs->drugAutoCalculation(drug));
    QSignalSpy deleted(drugs, &DrugManager::drugDeleted);
    QSignalSpy updated(drugs, &DrugManager::drugUpdated);
    QSignalSpy visibility(drugs, &DrugManager::drugVisibilityChanged);
    drugs->markDrugAsDeleted(&drug, true);
    QVERIFY(drug.isDeleted());
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(visibility.count(), 1);
    QVERIFY(!drugs->drugVisible(drug));
    QVERIFY(drugs->allDrugs(true).isEmpty());
    QCOMPARE(drugs->allDrugs(false).size(), 1);
    QVERIFY(drugs->getDrug(drug.name()).isDeleted());
    QCOMPARE(drugStored(drug.drugId(), DrugCols::kIsDeletedColumnName).toString(), QStringLiteral("true"));

    drugs->markDrugAsDeleted(&drug, false);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(deleted.count(), 1);
    QVERIFY(drugs->drugVisible(drug));
    QCOMPARE(drugs->allDrugs(true).size(), 1);
    // Showing a shown drug announces nothing.
    visibility.clear();
    drugs->setDrugVisibity(drug, true);
    QCOMPARE(visibility.count(), 0);
}

void TestDrugManager::carriesDrugsInFavouritesOnly()
{
    DrugManager* drugs = m_fixture->drugs();
    Drug live = drugs->newDrug();
    live.setDrugName(QStringLiteral("Live"));
    live.setDosage(3);
    QVERIFY(drugs->saveDrug(live));
    Drug gone = drugs->newDrug();
    gone.setDrugName(QStringLiteral("Gone"));
    QVERIFY(drugs->saveDrug(gone));
    drugs->markDrugAsDeleted(&gone, true);

    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("settings"));
    document.appendChild(settings);
    QVERIFY(drugs->save(settings, document, false));
    QVERIFY2(settings.firstChildElement().isNull(), "the current settings hold no drugs");
    QVERIFY(drugs->save(settings, document, true));
    const QDomElement root = settings.firstChildElement(QStringLiteral("DrugManager"));
    QCOMPARE(root.attributes().count(), 0);
    const QDomElement saved = root.firstChildElement(QStringLiteral("Drugs")).firstChildElement(QStringLiteral("Drug"));
    QCOMPARE(saved.attribute(QStringLiteral("name")), QStringLiteral("Live"));
    QVERIFY(saved.nextSiblingElement().isNull());

    const QString xml = QStringLiteral(
        "<DrugManager><Drugs>"
        "<Drug name=\"Live\" dosage=\"9\"/>"
        "<Drug name=\"Gone\" dosage=\"4\" isProRata=\"1\"/>"
        "<Drug name=\" Fresh \" dosage=\"1.5\"/>"
        "<Drug name=\"Far too long a drug name\" dosage=\"1\"/>"
        "<Drug name=\"  \"/>"
        "</Drugs></DrugManager>");
    QDomDocument favourite;
    favourite.setContent(xml);
    QVERIFY(drugs->load(nullptr, favourite.documentElement(), false));
    QCOMPARE(drugs->allDrugs(false).size(), 2);
    QVERIFY(drugs->load(nullptr, favourite.documentElement(), true));
    QCOMPARE(drugs->getDrug(live.drugId()).dosage(), 3.0);
    const Drug restored = drugs->getDrug(QStringLiteral("Gone"));
    QCOMPARE(restored.drugId(), gone.drugId());
    QVERIFY(!restored.isDeleted());
    QCOMPARE(restored.dosage(), 4.0);
    QCOMPARE(drugs->getDrug(QStringLiteral("Fresh")).dosage(), 1.5);
    QCOMPARE(drugs->allDrugs(false).size(), 3);
}

QTEST_GUILESS_MAIN(TestDrugManager)
void TestDrugManager::addsDrugsAtCostsOfTheirOwn()
{
    // Ten drugs added onto ten and onto thirty cost the same reads of the
    // catalogue and checks of the layouts: what grew with the catalogue made
    // a document of many drugs hold the program for seconds.
    DrugManager* drugs = m_fixture->drugs();
    struct Cost
    {
        quint64 drugReads;
        quint64 layoutChecks;
    };
    auto addTen = [&]() {
        const quint64 reads = layoutservices::drugReads();
        const quint64 checks = FieldLayoutSetupModel::layoutChecks();
        for (int i = 0; i < 10; ++i)
            [&] { QVERIFY(drugs->newDrug().drugId() >= 0); }();
        return Cost{layoutservices::drugReads() - reads, FieldLayoutSetupModel::layoutChecks() - checks};
    };
    addTen();
    const Cost ontoTen = addTen();
    addTen();
    const Cost ontoThirty = addTen();
    QCOMPARE(drugs->allDrugs(true).size(), 40);
    QCOMPARE(ontoThirty.drugReads, ontoTen.drugReads);
    QCOMPARE(ontoThirty.layoutChecks, ontoTen.layoutChecks);
    QVERIFY(drugs->drugVisible(drugs->allDrugs(true).constLast()));
}

#include "tst_drugmanager.moc"
