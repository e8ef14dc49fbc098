#include "database/sqlslicedwork.h"
#include "database/sqltransaction.h"
#include "drugs/drug.h"
#include "drugs/drugdocumentwriter.h"
#include "drugs/treatmentmanager.h"
#include "field/field.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/layoutservices.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "settings/favouritecontainer.h"
#include "settings/settings.h"

#include "drugs_fixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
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

// A document's drugs as the web API writes them: in one transaction, the
// layouts and settings written at its end.
void dmDocument(DrugManager* drugs, const std::function<void()>& work)
{
    SqlTransaction transaction;
    drugs->beginDocument();
    work();
    drugs->endDocument(true);
    QVERIFY(transaction.commit());
}

// New drugs, as a posted treatment document writes them.
QList<Drug> dmPost(DrugManager* drugs, int count, const QString& prefix)
{
    QList<Drug> made;
    for (int i = 0; i < count; ++i) {
        Drug drug = drugs->newDrug();
        drug.setDrugName(prefix + QString::number(i));
        drug.setDrugType(QStringLiteral("Drench"));
        drug.setDosage(2);
        drugs->saveDrug(drug);
        made << drug;
    }
    return made;
}

// The drugs renamed, as a put document writes them.
void dmRename(DrugManager* drugs, const QList<Drug>& some)
{
    for (Drug drug : some) {
        drug.setDrugName(drug.name() + QStringLiteral("r"));
        drugs->saveDrug(drug);
    }
}

void dmDelete(DrugManager* drugs, const QList<Drug>& some)
{
    for (Drug drug : some)
        drugs->markDrugAsDeleted(&drug, true);
}

// A favourite's drug manager element with new drugs.
QDomElement dmFavourite(int count, const QString& prefix)
{
    QString xml = QStringLiteral("<DrugManager><Drugs>");
    for (int i = 0; i < count; ++i)
        xml += QStringLiteral("<Drug name=\"%1%2\" type=\"Drench\" dosage=\"2\"/>").arg(prefix).arg(i);
    QDomDocument document;
    document.setContent(xml + QStringLiteral("</Drugs></DrugManager>"));
    return document.documentElement();
}

// The layouts, stored and held (hidden entries and their order included).
QStringList dmLayouts()
{
    QStringList state = TestDb::column(QStringLiteral(
        "SELECT IFNULL(sessionid, -1) || ' ' || layoutkey || ' ' || fieldorder || ' ' || columnname || ' ' || isvisible "
        "FROM FieldLayoutTable ORDER BY IFNULL(sessionid, -1), layoutkey, fieldorder"));
    IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
    for (const QString& key : {FieldLayoutSetupModel::kDataEntryFormFieldLayout, FieldLayoutSetupModel::kDataTableFieldLayout,
                               FieldLayoutSetupModel::kAnimalHistory, FieldLayoutSetupModel::kDamModeSessionAnimals}) {
        QStringList entries;
        for (const QSharedPointer<LayoutField>& entry : layouts->fieldLayout(key, -1))
            entries << entry->name() + (entry->visible() ? QStringLiteral("*") : QString());
        state << key + QLatin1Char(':') + entries.join(QLatin1Char(','));
    }
    return state;
}

QStringList dmDrugFieldLabels()
{
    return TestDb::column(QStringLiteral("SELECT fieldname || '=' || labelname || '/' || IFNULL(description, '') "
                                         "FROM FieldAttributeTable WHERE location = 'TreatmentTable' ORDER BY fieldname"));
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
    void documentsWriteEachLayoutOnce_data();
    void documentsWriteEachLayoutOnce();
    void slicedDocumentInAnotherSavesOnce();
    void documentsLeaveLayoutsAsDrugByDrug_data();
    void documentsLeaveLayoutsAsDrugByDrug();
    void refusedDocumentLeavesLayoutsAlone();
    void oneDrugMoreWritesItsOwnRows();
    void hiddenDrugAsksTheSessionOnce();
    void firstSliceCountsTheTurnsEarlierWork_data();
    void firstSliceCountsTheTurnsEarlierWork();
    void favouriteInSlicesLeavesLayoutsAsInOne();
    void slicedDocumentDosesOnceAfterItsLastSlice();
    void favouriteRefusedByAFullDatabaseIsNoted();
    void refusedSliceLeavesTheRestToATurnOfItsOwn();
    void favouriteRestoreSavesTheSettingsItself();
    void oneDrugMoreLooksUpItsOwnFields();
    void layoutsTakeADrugsMissingFields_data();
    void layoutsTakeADrugsMissingFields();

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

void TestDrugManager::oneDrugMoreLooksUpItsOwnFields()
{
    // A document of one drug onto twenty and onto two hundred drugs looks
    // up as many drug fields and reads the catalogue as often: each check of
    // each layout looked up every listed drug's fields, and one drug more
    // onto a large catalogue held the program for a long turn.
    DrugManager* drugs = m_fixture->drugs();
    struct Cost
    {
        quint64 lookups;
        quint64 reads;
    };
    QList<Cost> costs;
    for (int catalogue : {20, 200}) {
        dmDocument(drugs, [&] { dmPost(drugs, catalogue - drugs->allDrugs(true).size(), QStringLiteral("C%1_").arg(catalogue)); });
        const quint64 lookups = layoutservices::drugFieldLookups();
        const quint64 reads = layoutservices::drugReads();
        dmDocument(drugs, [&] { dmPost(drugs, 1, QStringLiteral("One%1_").arg(catalogue)); });
        costs << Cost{layoutservices::drugFieldLookups() - lookups, layoutservices::drugReads() - reads};
        QVERIFY(drugs->drugVisible(drugs->getDrug(QStringLiteral("One%1_0").arg(catalogue))));
    }
    QCOMPARE(costs.at(1).lookups, costs.at(0).lookups);
    QCOMPARE(costs.at(1).reads, costs.at(0).reads);
    QVERIFY2(costs.at(0).lookups <= 5, qPrintable(QString::number(costs.at(0).lookups)));
}

void TestDrugManager::layoutsTakeADrugsMissingFields_data()
{
    // Entries by drug (0, 1) and field (d dosage, b batch, x expiry), "*"
    // shown; the drug fields the checked layout holds.
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all listed") << "d0*,b0,x0*" << "b0,d0*,x0*";
    QTest::newRow("shown dosage") << "d0*" << "b0*,d0*,x0*";
    QTest::newRow("hidden dosage") << "d0" << "b0,d0,x0";
    QTest::newRow("last entry decides") << "d0*,x0" << "b0,d0*,x0";
    QTest::newRow("each drug") << "b1*,d0,x1" << "b0,b1*,d0,d1,x0,x1";
}

void TestDrugManager::layoutsTakeADrugsMissingFields()
{
    // A drug's dosage, batch and expiry fields are never shown apart: a
    // checked layout gets the missing ones, shown or hidden as the drug's
    // last entry is.
    QFETCH(QString, entries);
    QFETCH(QString, expected);
    DrugManager* drugs = m_fixture->drugs();
    const QList<Drug> made = dmPost(drugs, 2, QStringLiteral("Part"));
    QHash<QString, QString> tokenOf;
    auto fieldOf = [&made, &tokenOf](const QString& token) {
        const Drug& drug = made.at(token.mid(1, 1).toInt());
        const FieldPtr field = token.startsWith(QLatin1Char('d'))   ? drug.dosageField()
                               : token.startsWith(QLatin1Char('b')) ? drug.batchField()
                                                                    : drug.expiryField();
        tokenOf.insert(field->name(), token.left(2));
        return field;
    };
    for (const QString& token : QStringList{"d0", "b0", "x0", "d1", "b1", "x1"})
        fieldOf(token);
    IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance().fieldManager()->layouts();
    const QString key = FieldLayoutSetupModel::kAllSessionsList;
    FieldList list(key, -1);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    for (const QString& token : entries.split(QLatin1Char(','))) {
        list.append(QSharedPointer<LayoutField>::create(fieldOf(token)->name(), token.endsWith(QLatin1Char('*')),
                                                        app.fieldAttributeTable(), app.fieldManager()));
    }
    layouts->setFieldLayout(key, list, -1);
    QStringList held;
    for (const QSharedPointer<LayoutField>& entry : layouts->fieldLayout(key, -1)) {
        const QString token = entry->field() ? tokenOf.value(entry->field()->name()) : QString();
        if (!token.isEmpty())
            held << token + (entry->visible() ? QStringLiteral("*") : QString());
    }
    held.sort();
    QCOMPARE(held.join(QLatin1Char(',')), expected);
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

void TestDrugManager::documentsWriteEachLayoutOnce_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("post") << "post";
    QTest::newRow("put") << "put";
    QTest::newRow("delete") << "delete";
    // The drugs of a favourite that is used: its own slices, one here.
    QTest::newRow("favourite") << "favourite";
}

void TestDrugManager::documentsWriteEachLayoutOnce()
{
    // A document of ten drugs and one of thirty check the layouts as often,
    // write each layout once and save the settings once: drug by drug, each
    // drug wrote every layout it reached and saved the settings, and a
    // document of many drugs onto a large catalogue held the program for
    // seconds.
    QFETCH(QString, route);
    DrugManager* drugs = m_fixture->drugs();
    // Its doses follow every change of a drug.
    QVERIFY(Singleton<QuorvelApp>::instance().treatmentManager());
    QList<Drug> catalogue;
    const bool adds = route == QLatin1String("post") || route == QLatin1String("favourite");
    dmDocument(drugs, [&] { catalogue = dmPost(drugs, adds ? 10 : 40, QStringLiteral("Old")); });
    // The favourite's drugs in one slice, however busy the machine.
    const int sliceMs = SqlSlicedWork::setDefaultSliceMs(60000);
    const auto restoreSlices = qScopeGuard([sliceMs] { SqlSlicedWork::setDefaultSliceMs(sliceMs); });
    struct Cost
    {
        quint64 checks;
        quint64 rows;
        quint64 saves;
    };
    QList<Cost> costs;
    int next = 0;
    for (int count : {10, 30}) {
        const quint64 checks = FieldLayoutSetupModel::layoutChecks();
        const quint64 rows = FieldLayoutTable::Writer::rowsWritten();
        const quint64 saves = QuorvelApp::currentSettingsSaves();
        if (route == QLatin1String("favourite"))
            QVERIFY(drugs->load(nullptr, dmFavourite(count, QStringLiteral("Fav%1_").arg(count)), true));
        else
            dmDocument(drugs, [&] {
                if (route == QLatin1String("post"))
                    dmPost(drugs, count, QStringLiteral("New%1_").arg(count));
                else if (route == QLatin1String("put"))
                    dmRename(drugs, catalogue.mid(next, count));
                else
                    dmDelete(drugs, catalogue.mid(next, count));
            });
        next += count;
        costs << Cost{FieldLayoutSetupModel::layoutChecks() - checks, FieldLayoutTable::Writer::rowsWritten() - rows,
                      QuorvelApp::currentSettingsSaves() - saves};
        const quint64 stored = TestDb::value(QStringLiteral("SELECT COUNT(*) FROM FieldLayoutTable")).toULongLong();
        QVERIFY2(costs.last().rows <= stored,
                 qPrintable(QStringLiteral("%1 rows written, %2 stored").arg(costs.last().rows).arg(stored)));
    }
    QCOMPARE(costs.at(1).checks, costs.at(0).checks);
    QCOMPARE(costs.at(0).saves, route == QLatin1String("delete") ? 0ULL : 1ULL);
    QCOMPARE(costs.at(1).saves, costs.at(0).saves);
    QCOMPARE(drugs->allDrugs(true).size(), adds ? 50 : route == QLatin1String("put") ? 40 : 0);
}

// A document posted while the loop turns between a favourite's slices is
// a sliced document within another: the settings are saved once, when the
// outer one ends, with what both changed.
void TestDrugManager::slicedDocumentInAnotherSavesOnce()
{
    // So is the data table told once of its new columns, not at each slice.
    DrugManager* drugs = m_fixture->drugs();
    auto* layouts = dynamic_cast<FieldLayoutSetupModel*>(Singleton<QuorvelApp>::instance()._fieldManager(false)->layouts());
    QVERIFY(layouts);
    QSignalSpy table(layouts, &FieldLayoutSetupModel::dataTableFieldLayoutChanged);
    const quint64 before = QuorvelApp::currentSettingsSaves();
    drugs->beginSlicedDocument();
    dmDocument(drugs, [&] { dmPost(drugs, 1, QStringLiteral("Outer")); });
    drugs->beginSlicedDocument();
    dmDocument(drugs, [&] { dmPost(drugs, 1, QStringLiteral("Inner")); });
    drugs->endSlicedDocument();
    QCOMPARE(QuorvelApp::currentSettingsSaves(), before);
    QCOMPARE(table.count(), 0);
    drugs->endSlicedDocument();
    QCOMPARE(QuorvelApp::currentSettingsSaves(), before + 1);
    QCOMPARE(table.count(), 1);
}

void TestDrugManager::documentsLeaveLayoutsAsDrugByDrug_data()
{
    QTest::addColumn<bool>("session");
    // Without a current session, hiding leaves the record tables' columns.
    QTest::newRow("no session") << false;
    // Hidden there unless the session applied the drug.
    QTest::newRow("session applying two drugs") << true;
}

void TestDrugManager::documentsLeaveLayoutsAsDrugByDrug()
{
    // Posted, deleted and renamed in documents, the drugs leave the layouts
    // (entries, order, hidden ones too) and the fields' labels as one drug
    // after another does.
    QFETCH(bool, session);
    QList<QStringList> states;
    for (bool inDocuments : {false, true}) {
        m_fixture.reset();
        m_fixture = std::make_unique<DrugsFixture>();
        QVERIFY(m_fixture->isOpen());
        QObject sessionParent;
        if (session) {
            QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1)")));
            Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QStringLiteral("1"));
            CurrentSessionModel::Initialise(&sessionParent);
        }
        DrugManager* drugs = m_fixture->drugs();
        auto document = [&](const std::function<void()>& work) {
            if (inDocuments)
                dmDocument(drugs, work);
            else
                work();
        };
        const QList<Drug> kept = dmPost(drugs, 4, QStringLiteral("Kept"));
        // Hidden entries that new ones go ahead of.
        dmDelete(drugs, {kept.at(3)});
        QList<Drug> posted;
        document([&] { posted = dmPost(drugs, 6, QStringLiteral("Posted")); });
        for (const Drug& applied : session ? QList<Drug>{kept.at(1), posted.at(2)} : QList<Drug>()) {
            QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, drugid) VALUES (1, ?)"),
                                 {applied.drugId()}));
        }
        document([&] { dmDelete(drugs, {kept.at(0), kept.at(1), posted.at(1), posted.at(2), posted.at(5)}); });
        document([&] { dmRename(drugs, {kept.at(2), posted.at(3)}); });
        states << dmLayouts() + dmDrugFieldLabels();
        QVERIFY(!drugs->drugVisible(posted.at(1)));
        QVERIFY(drugs->drugVisible(posted.at(3)));
        m_fixture.reset();
    }
    QCOMPARE(states.at(1), states.at(0));
}

void TestDrugManager::refusedDocumentLeavesLayoutsAlone()
{
    // A refused document's rows are rolled back by its caller; the
    // layouts, the settings and the doses it would have changed stay.
    DrugManager* drugs = m_fixture->drugs();
    TreatmentManager* doses = Singleton<QuorvelApp>::instance().treatmentManager();
    QSignalSpy dosed(doses, &TreatmentManager::featuresUpdated);
    const QList<Drug> kept = dmPost(drugs, 3, QStringLiteral("Kept"));
    const QStringList before = dmLayouts();
    const quint64 saves = QuorvelApp::currentSettingsSaves();
    dosed.clear();
    drugs->beginDocument();
    const QList<Drug> posted = dmPost(drugs, 3, QStringLiteral("Posted"));
    dmDelete(drugs, {kept.at(0)});
    // Meanwhile the drugs are shown and hidden as the document says.
    QVERIFY(drugs->drugVisible(posted.at(0)));
    QVERIFY(!drugs->drugVisible(kept.at(0)));
    QCOMPARE(drugs->visibleDrugs().size(), 5);
    drugs->endDocument(false);
    QCOMPARE(QuorvelApp::currentSettingsSaves(), saves);
    QCOMPARE(dosed.count(), 0);
    QCOMPARE(dmLayouts(), before);
    QVERIFY(drugs->drugVisible(kept.at(0)));
    QVERIFY(!drugs->drugVisible(posted.at(0)));
}

void TestDrugManager::oneDrugMoreWritesItsOwnRows()
{
    // A layout written whole for one drug more cost as much as the
    // catalogue is long: only the rows that change are written, and the
    // stored layouts are those a whole rewrite leaves.
    // Nor are the stored rows read back: the layouts of many drugs were read
    // whole at each slice of a document. Nor is every entry's width looked
    // up again in the field catalogue because the drug added fields to it.
    DrugManager* drugs = m_fixture->drugs();
    QList<quint64> rows;
    QList<quint64> read;
    QList<quint64> widths;
    for (int catalogue : {10, 30}) {
        dmDocument(drugs, [&] { dmPost(drugs, catalogue - drugs->allDrugs(true).size(), QStringLiteral("C%1_").arg(catalogue)); });
        const quint64 before = FieldLayoutTable::Writer::rowsWritten();
        const quint64 readBefore = FieldLayoutTable::Writer::rowsRead();
        const quint64 widthsBefore = FieldLayoutTable::Writer::widthsLookedUp();
        dmDocument(drugs, [&] { dmPost(drugs, 1, QStringLiteral("One%1_").arg(catalogue)); });
        rows << FieldLayoutTable::Writer::rowsWritten() - before;
        read << FieldLayoutTable::Writer::rowsRead() - readBefore;
        widths << FieldLayoutTable::Writer::widthsLookedUp() - widthsBefore;
    }
    QCOMPARE(rows.at(1), rows.at(0));
    QVERIFY2(rows.at(0) <= 20, qPrintable(QString::number(rows.at(0))));
    QCOMPARE(read, (QList<quint64>{0, 0}));
    // At most the drug's own five fields in each of the three layouts.
    for (const quint64 looked : qAsConst(widths))
        QVERIFY2(looked <= 15, qPrintable(QString::number(looked)));

    const QString stored = QStringLiteral("SELECT IFNULL(sessionid, -1) || ' ' || layoutkey || ' ' || fieldorder || ' ' || "
                                          "columnname || ' ' || isvisible FROM FieldLayoutTable ORDER BY 1");
    const QStringList written = TestDb::column(stored);
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM FieldLayoutTable")));
    Singleton<QuorvelApp>::instance()._fieldManager(false)->layouts()->persistLayouts(-1);
    QCOMPARE(TestDb::column(stored), written);
}

// A document that hides drugs asks the session once for each drug whether
// it was applied there, not once for each of its five fields; the record
// tables still show the applied drug and hide the other.
void TestDrugManager::hiddenDrugAsksTheSessionOnce()
{
    QObject sessionParent;
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1)")));
    Settings().setSetting(QString::fromLatin1(Settings::kCurrentSessionKey), QStringLiteral("1"));
    CurrentSessionModel::Initialise(&sessionParent);
    DrugManager* drugs = m_fixture->drugs();
    QList<Drug> made;
    dmDocument(drugs, [&] { made = dmPost(drugs, 3, QStringLiteral("Asked")); });
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, drugid) VALUES (1, ?)"),
                         {made.at(0).drugId()}));
    const quint64 before = layoutservices::sessionDataReads();
    dmDocument(drugs, [&] { dmDelete(drugs, made); });
    QCOMPARE(layoutservices::sessionDataReads() - before, 3ULL);
    IFieldLayoutSetupModel* layouts = Singleton<QuorvelApp>::instance()._fieldManager(false)->layouts();
    FieldList table = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1);
    for (int i = 0; i < made.size(); ++i) {
        for (const FieldPtr& field : {made.at(i).batchField(), made.at(i).whpField()}) {
            const QSharedPointer<LayoutField> entry = table.field(field->name(), false);
            QVERIFY(entry);
            QCOMPARE(entry->visible(), i == 0);
        }
    }
}

void TestDrugManager::firstSliceCountsTheTurnsEarlierWork_data()
{
    // The GUI thread's CPU time taken in the turn before the write, or none
    // given (-1).
    QTest::addColumn<double>("earlierMs");
    QTest::addColumn<bool>("turnsFirst");
    QTest::newRow("no turn given") << -1.0 << false;
    QTest::newRow("turn just begun") << 0.0 << false;
    QTest::newRow("a slice's time spent") << 1000.0 << true;
}

// A large document's reading and checks share the request's turn with its
// first slice: once they took half a slice, the loop turns before it, and
// a small document in a fresh turn stays in that one turn. The document is
// written whole either way.
void TestDrugManager::firstSliceCountsTheTurnsEarlierWork()
{
    QFETCH(double, earlierMs);
    QFETCH(bool, turnsFirst);
    DrugManager* drugs = m_fixture->drugs();
    DrugDocumentWriter writer(drugs, "TestDrugManager::firstSliceCountsTheTurnsEarlierWork");
    if (earlierMs >= 0)
        writer.setTurnBegunCpuMs(SqlSlicedWork::threadCpuMs() - earlierMs);
    bool turned = false;
    QTimer::singleShot(0, this, [&turned] { turned = true; });
    bool turnedBeforeFirst = false;
    const int code = writer.write(2, 3, [&](int index) {
        if (index == 0)
            turnedBeforeFirst = turned;
        dmPost(drugs, 1, QStringLiteral("Turn%1_").arg(index));
        return 0;
    });
    QCOMPARE(code, 0);
    QCOMPARE(turnedBeforeFirst, turnsFirst);
    QCOMPARE(writer.drugsWritten(), 2);
    QCOMPARE(drugs->allDrugs(true).size(), 2);
}

void TestDrugManager::favouriteInSlicesLeavesLayoutsAsInOne()
{
    // A favourite's drugs written a drug a slice, each slice's layouts
    // written onto those the last one stored, leave the stored and the held
    // layouts as one slice for them all does.
    QList<QStringList> states;
    for (int sliceMs : {60000, 0}) {
        m_fixture.reset();
        m_fixture = std::make_unique<DrugsFixture>();
        QVERIFY(m_fixture->isOpen());
        DrugManager* drugs = m_fixture->drugs();
        dmDocument(drugs, [&] { dmPost(drugs, 3, QStringLiteral("Kept")); });
        const int previous = SqlSlicedWork::setDefaultSliceMs(sliceMs);
        const auto restoreSlices = qScopeGuard([previous] { SqlSlicedWork::setDefaultSliceMs(previous); });
        QVERIFY(drugs->load(nullptr, dmFavourite(8, QStringLiteral("Fav")), true));
        QCOMPARE(drugs->allDrugs(true).size(), 11);
        states << dmLayouts();
    }
    QCOMPARE(states.at(1), states.at(0));
}

void TestDrugManager::slicedDocumentDosesOnceAfterItsLastSlice()
{
    // Each slice dosed the whole catalogue again in its own turn: the doses
    // are worked out once, in a turn after the document's last, for all of
    // its drugs.
    DrugManager* drugs = m_fixture->drugs();
    TreatmentManager* doses = Singleton<QuorvelApp>::instance().treatmentManager();
    QList<Drug> kept;
    dmDocument(drugs, [&] { kept = dmPost(drugs, 2, QStringLiteral("Kept")); });
    for (const Drug& drug : qAsConst(kept))
        drugs->setDrugAutoCalculation(drug, true);
    QCoreApplication::processEvents();
    const int previous = SqlSlicedWork::setDefaultSliceMs(0);
    const auto restoreSlices = qScopeGuard([previous] { SqlSlicedWork::setDefaultSliceMs(previous); });
    QSignalSpy dosed(doses, &TreatmentManager::featuresUpdated);
    QVERIFY(drugs->load(nullptr, dmFavourite(5, QStringLiteral("Fav")), true));
    QCOMPARE(drugs->allDrugs(true).size(), 7);
    QCOMPARE(dosed.count(), 0);
    QTRY_COMPARE(dosed.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(dosed.count(), 1);
    const AVMap after = dosed.takeFirst().at(0).value<AVMap>();
    doses->eh_calculateDosage(0.0, false);
    QCOMPARE(dosed.count(), 1);
    QCOMPARE(after, dosed.takeFirst().at(0).value<AVMap>());
    QCOMPARE(after.size(), kept.size());
}

void TestDrugManager::favouriteRefusedByAFullDatabaseIsNoted()
{
    // The database fills part way through a favourite's drugs: the document
    // is told that its drugs were not stored, and the drugs held are those
    // stored, each whole.
    DrugManager* drugs = m_fixture->drugs();
    const int previous = SqlSlicedWork::setDefaultSliceMs(0);
    const auto restoreSlices = qScopeGuard([previous] { SqlSlicedWork::setDefaultSliceMs(previous); });
    const TestSqlPageLimit full(4);
    QVERIFY(full.isSet());
    constexpr int kDrugs = 200;
    FavouriteContainer container(QStringLiteral("unused.kvfav"));
    QVERIFY(!drugs->load(&container, dmFavourite(kDrugs, QStringLiteral("Fav")), true));
    QCOMPARE(container.elementsNotStored(), QStringList{QStringLiteral("DrugManager")});
    const int stored =
        TestDb::value(QStringLiteral("SELECT count(*) FROM DrugAttributeTable WHERE isdeleted = 'false'")).toInt();
    QVERIFY(stored < kDrugs);
    QCOMPARE(drugs->allDrugs(false).size(), stored);
    for (const Drug& drug : drugs->allDrugs(false))
        QVERIFY2(drug.dosageField(), qPrintable(drug.name()));
}

void TestDrugManager::refusedSliceLeavesTheRestToATurnOfItsOwn()
{
    // One slice for the whole favourite, refused at its commit: its undoing
    // has filled the turn, so the loop turns before the caller goes on.
    DrugManager* drugs = m_fixture->drugs();
    const int previous = SqlSlicedWork::setDefaultSliceMs(60000);
    const auto restoreSlices = qScopeGuard([previous] { SqlSlicedWork::setDefaultSliceMs(previous); });
    const TestSqlPageLimit full(0);
    QVERIFY(full.isSet());
    bool turned = false;
    QTimer::singleShot(0, this, [&turned] { turned = true; });
    FavouriteContainer container(QStringLiteral("unused.kvfav"));
    QVERIFY(!drugs->load(&container, dmFavourite(40, QStringLiteral("Fav")), true));
    QVERIFY(turned);
}

void TestDrugManager::favouriteRestoreSavesTheSettingsItself()
{
    // Used as part of a favourite, the drugs leave the settings to the
    // favourite's own save once it has ended (or its settings put back):
    // saved in between, they would store half a favourite. On their own they
    // save them once.
    DrugManager* drugs = m_fixture->drugs();
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QFile file(directory.filePath(QStringLiteral("fav.kvfav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Korvath-Quorvel-Settings"));
    document.appendChild(root);
    root.appendChild(document.createElement(QStringLiteral("Settings")))
        .appendChild(document.importNode(dmFavourite(3, QStringLiteral("Fav")), true));
    file.write(document.toByteArray());
    file.close();
    const quint64 before = QuorvelApp::currentSettingsSaves();
    QVERIFY(FavouriteContainer(file.fileName()).restore(drugs, true));
    QCOMPARE(drugs->allDrugs(false).size(), 3);
    QCOMPARE(QuorvelApp::currentSettingsSaves(), before);
    QVERIFY(drugs->load(nullptr, dmFavourite(2, QStringLiteral("Own")), true));
    QCOMPARE(QuorvelApp::currentSettingsSaves(), before + 1);
}

#include "tst_drugmanager.moc"
