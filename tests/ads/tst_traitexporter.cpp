// QUORVEL_TEST_TIMEZONES
#include "ads/fieldorderexporter.h"
#include "ads/traitexporter.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "ads_fixture.h"

#include <QtTest>

#include <memory>

namespace {
// Keeps document order, so a comparison with an expected list checks the sequence of the traits as
// well as their presence.
QStringList traitLabels(const AdsTest::Node& traits)
{
    QStringList labels;
    for (const AdsTest::Node& trait : traits.children)
        labels << trait.child("ads:name").text;
    return labels;
}

// "element|attribute=value,...|child text,..." of one trait element.
QString traitSummary(const AdsTest::Node& trait)
{
    // The expected summaries name the attributes alphabetically (deleted, enabled, isID, use), so
    // the comparison relies on the attributes being iterated in key order.
    QStringList attributes;
    for (auto it = trait.attributes.cbegin(); it != trait.attributes.cend(); ++it)
        attributes << it.key() + QLatin1Char('=') + it.value();
    QStringList texts;
    // The first two children are skipped because writesTraitElements checks the identifier and the
    // name on their own. What remains depends on the kind of trait: a length, list values, numeric
    // bounds with units, or date parts.
    for (const AdsTest::Node& child : trait.children.mid(2))
        texts << child.text;
    return trait.name + QLatin1Char('|') + attributes.join(',') + QLatin1Char('|') + texts.join(',');
}
} // namespace

// Checks the two exporters against fields built once in init and looked up by label. Qt Test calls
// init before each data row, not just before each test function, so init has to decide whether the
// existing fields can stay. The exporters are created inside the tests, which keeps filters set
// for one row from reaching the next.
class TestTraitExporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void selectsTraits_data();
    void selectsTraits();
    void writesTraitElements_data();
    void writesTraitElements();
    void ordersByTheLayouts();
    void writesTheFieldOrder_data();
    void writesTheFieldOrder();

private:
    // An unknown label yields a null pointer, not a failure, so a typing error in a label shows up
    // only where the pointer is used.
    FieldPtr field(const QString& label) const { return m_fields.value(label); }

    AdsTest::UnitHolder m_unit;
    // Keyed by the label that the data rows use. The pointers refer to fields of m_unit and are
    // replaced whenever init builds the fields again.
    QMap<QString, FieldPtr> m_fields;
};

void TestTraitExporter::init()
{
    // The two named tests only read the fields, while the others add sessions and layouts. When
    // prepare returns false, the fields and m_fields of an earlier row stay in use.
    if (!m_unit.prepare({"selectsTraits", "writesTraitElements"}))
        return;
    QVERIFY(m_unit->isOpen());
    m_fields.clear();
    // The labels and lengths are picked for the expected output: markup characters that need
    // escaping, one label that maps to a standard trait, and lengths 8, 1 and 0 for the edge cases
    // of the numeric bounds.
    const struct
    {
        FieldLocation location;
        const char* label;
        FieldType type;
        int maxLength;
    } wanted[] = {
        {FieldLocation::AnimalTable, "Paddock <&>", FieldType::General, 12},
        {FieldLocation::AnimalTable, "Sex", FieldType::General, 1},
        {FieldLocation::AnimalTable, "Ear tag", FieldType::General, 16},
        {FieldLocation::AnimalTable, "Coat", FieldType::List, 8},
        {FieldLocation::AnimalTable, "Gone", FieldType::General, 4},
        {FieldLocation::WeightTable, "Teeth", FieldType::Numeric, 8},
        {FieldLocation::WeightTable, "Fat depth", FieldType::NumericPositive, 1},
        {FieldLocation::WeightTable, "Nothing", FieldType::Numeric, 0},
        {FieldLocation::WeightTable, "Scanned", FieldType::Date, 10},
        {FieldLocation::WeightTable, "Scan time", FieldType::Time, 8},
        {FieldLocation::WeightTable, "Old gain", FieldType::Historic, 8},
    };
    IFieldAttributeTable* catalogue = m_unit->app()->fieldAttributeTable();
    for (const auto& trait : wanted) {
        FieldPtr added = m_unit->addField(trait.location, QString::fromUtf8(trait.label), trait.type);
        QVERIFY2(added, trait.label);
        // The length goes into the catalogue table and not through the field object, so the field
        // is refreshed before it is used.
        QVERIFY(catalogue->setAttributes(added->name(),
                                         {{IFieldAttributeTable::kMaxInputLengthColumnName, trait.maxLength}}));
        added->refresh();
        m_fields.insert(added->longLabel(), added);
    }
    // The ampersand in the second value has to survive writing and parsing; the list row expects
    // it back as plain text.
    field("Coat")->setListOfValues({"Red", "Black & tan"});
    field("Ear tag")->setIDType(true);
    // Both this ID field and the plain paddock field allow duplicates. Only the ID field may show
    // the attribute in the XML, and the pair proves it.
    field("Ear tag")->setDuplicatesAllowed(true);
    field("Paddock <&>")->setDuplicatesAllowed(true);
    // The disabled trait stays in the map because the trait export still lists it, marked as
    // deleted.
    QVERIFY(catalogue->disableOneTrait(field("Gone")->name()));
    // These two fields are not created above but looked up by column name, so they are stored
    // under fixed keys. The check at the end catches a unit that lacks them.
    m_fields.insert("Weight", m_unit->fields()->getField("weight", false));
    m_fields.insert("EID", m_unit->fields()->getField("eid", false));
    QVERIFY(field("Weight") && field("EID"));
}

void TestTraitExporter::cleanup()
{
}

void TestTraitExporter::cleanupTestCase()
{
    // The field pointers are let go before the unit they came from.
    m_fields.clear();
    m_unit.reset();
}

// Type and location travel as plain ints and are cast back in the test. The included and excluded
// lists are samples, since the unit has fields of its own that may be selected too; only a row
// with a name demands an exact match.
void TestTraitExporter::selectsTraits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("location");
    QTest::addColumn<QStringList>("included");
    QTest::addColumn<QStringList>("excluded");

    // The Unknown values act as "no filter" for type and location.
    const int any = int(FieldType::Unknown);
    const int everywhere = int(FieldLocation::Unknown);
    QTest::newRow("by long label") << "Teeth" << any << everywhere << QStringList {"Teeth"} << QStringList();
    // Teeth is a numeric field of the weight table, so neither filter fits it. It is still
    // expected, because a given name overrides both.
    QTest::newRow("by label, other filters ignored")
        << "Teeth" << int(FieldType::Date) << int(FieldLocation::AnimalTable) << QStringList {"Teeth"} << QStringList();
    // The name is matched case-sensitively: nothing is selected, and the export must then give a
    // count of 0 and no elements.
    QTest::newRow("label in another case") << "teeth" << any << everywhere << QStringList() << QStringList();
    QTest::newRow("numeric takes positive too") << "" << int(FieldType::Numeric) << everywhere
                                                << QStringList {"Teeth", "Fat depth", "Weight"}
                                                << QStringList {"Scanned", "Paddock <&>"};
    // The relation is one-way: a date filter also takes time fields, while the time filter in the
    // next row must leave dates out.
    QTest::newRow("date takes time too") << "" << int(FieldType::Date) << int(FieldLocation::WeightTable)
                                         << QStringList {"Scanned", "Scan time"} << QStringList {"Teeth"};
    QTest::newRow("time alone") << "" << int(FieldType::Time) << int(FieldLocation::WeightTable)
                                << QStringList {"Scan time"} << QStringList {"Scanned"};
    QTest::newRow("one location, deleted included")
        << "" << any << int(FieldLocation::AnimalTable) << QStringList {"Paddock <&>", "Coat", "Gone", "EID"}
        << QStringList {"Teeth", "Weight"};
    QTest::newRow("historic selected, written as nothing")
        << "" << int(FieldType::Historic) << everywhere << QStringList {"Old gain"} << QStringList {"Teeth"};
}

void TestTraitExporter::selectsTraits()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, location);
    QFETCH(QStringList, included);
    QFETCH(QStringList, excluded);

    TraitExporter exporter(m_unit->app()->regionalSettingsModel(), m_unit->fields());
    exporter.setTraitType(FieldType(type));
    exporter.setLocation(FieldLocation(location));
    exporter.setTraitName(name);
    QStringList selected;
    for (const FieldPtr& chosen : exporter._exportTraitsOnly()) {
        selected << chosen->longLabel();
        // Fields whose name starts with @ must not reach the export under any of these filters.
        QVERIFY2(!chosen->name().startsWith('@'), qPrintable(chosen->name()));
    }
    for (const QString& label : included)
        QVERIFY2(selected.contains(label), qPrintable(label + " missing from " + selected.join(',')));
    for (const QString& label : excluded)
        QVERIFY2(!selected.contains(label), qPrintable(label));
    // With a name the selection has to equal the included list, which for the wrongly cased label
    // means empty.
    if (!name.isEmpty())
        QCOMPARE(selected, included);

    const QString xml = exporter.asXML();
    const AdsTest::Node traits = AdsTest::parse(xml).child("ads:traits");
    QCOMPARE(traits.attributes.value("count"), QString::number(selected.size()));
    // Historic fields are part of the count but get no element. If Old gain alone is selected,
    // count is 1 and the number of children is 1 - 1 = 0.
    const int historic = selected.count("Old gain");
    QCOMPARE(traits.children.size(), selected.size() - historic);
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));

    // The same exporter runs again with its filters unchanged, so the count must stay the same
    // while the elements disappear.
    exporter.setCountOnly(true);
    const AdsTest::Node counted = AdsTest::parse(exporter.asXML()).child("ads:traits");
    QCOMPARE(counted.attributes.value("count"), QString::number(selected.size()));
    QVERIFY(counted.children.isEmpty());
}

void TestTraitExporter::writesTraitElements_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("summary");

    // Common start of the life data text traits; the rows append what differs, here the maximum
    // length.
    const QString life = QStringLiteral("ads:text|enabled=true,isID=false,use=lifeData|");
    QTest::newRow("text, duplicates flag of a non-ID field ignored") << "Paddock <&>" << life + "12";
    QTest::newRow("ID field allowing duplicates")
        << "Ear tag" << "ads:text|duplicatesAllowed=true,enabled=true,isID=true,use=lifeData|16";
    // This field was added in init under a column name of its own, so its label alone leads to the
    // mapping. EID in the next row is mapped through its column.
    QTest::newRow("mapped by its label") << "Sex" << "ads:text|enabled=true,isID=false,mappedTo=ads:sex,use=lifeData|1";
    QTest::newRow("mapped by its column") << "EID"
                                          << "ads:text|enabled=true,isID=true,mappedTo=ads:eid,use=lifeData|8";
    QTest::newRow("deleted") << "Gone" << "ads:text|deleted=true,enabled=true,isID=false,use=lifeData|4";
    QTest::newRow("list") << "Coat" << "ads:lov|enabled=true,isID=false,use=lifeData|Red,Black & tan";
    // The upper bound has as many nines as the length. The lower one gives up a digit for the
    // minus sign: length 8 yields -9999999 and 99999999, length 1 a bare minus and 9, length 0 a
    // bare minus and nothing.
    QTest::newRow("numeric bounds of eight digits")
        << "Teeth" << "ads:numeric|enabled=true,isID=false,use=sessionData|-9999999,99999999,unsupported,";
    QTest::newRow("one digit") << "Fat depth" << "ads:numeric|enabled=true,isID=false,use=sessionData|-,9,unsupported,";
    QTest::newRow("no digit") << "Nothing" << "ads:numeric|enabled=true,isID=false,use=sessionData|-,,unsupported,";
    QTest::newRow("weight with its units")
        << "Weight" << "ads:numeric|enabled=true,isID=false,mappedTo=ads:weight,use=sessionData|-9999999,99999999,unsupported,kg";
    QTest::newRow("date") << "Scanned"
                          << "ads:dateTrait|enabled=true,isID=false,use=sessionData|true,true,true,dd/MM/yyyy";
    // A time field is written exactly like a date field, with the same element and the same date
    // format.
    QTest::newRow("time") << "Scan time"
                          << "ads:dateTrait|enabled=true,isID=false,use=sessionData|true,true,true,dd/MM/yyyy";
}

void TestTraitExporter::writesTraitElements()
{
    QFETCH(QString, label);
    QFETCH(QString, summary);

    TraitExporter exporter(m_unit->app()->regionalSettingsModel(), m_unit->fields());
    // Passing the field directly goes past the selection by name, type and location. If no element
    // is written, value(0) gives an empty node and the comparisons fail instead of the access.
    const QString xml = exporter.asXML({field(label)});
    const AdsTest::Node trait = AdsTest::parse(xml).at("ads:traits").children.value(0);
    QCOMPARE(trait.child("ads:internalIdentifier").text, field(label)->name());
    QCOMPARE(trait.child("ads:name").text, label);
    QCOMPARE(traitSummary(trait), summary);
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestTraitExporter::ordersByTheLayouts()
{
    const qint64 session = m_unit->addSession("S", QDate(2021, 1, 1));
    // The minus prefix puts a column into the layout as hidden. Scanned is therefore expected as
    // disabled, just like Fat depth, which the layout does not name at all.
    m_unit->showInDataTable(session, {field("Teeth")->name(), field("Weight")->name(), "-" + field("Scanned")->name()});
    TraitExporter exporter(m_unit->app()->regionalSettingsModel(), m_unit->fields());
    exporter.setLocation(FieldLocation::WeightTable);
    exporter.setSessionId(session);
    const QList<FieldPtr> ordered = exporter._exportTraitsOnly();
    // More than the three laid-out fields must come back, so the layout orders the selection
    // without narrowing it.
    QVERIFY(ordered.size() > 3);
    QCOMPARE(ordered.at(0), field("Teeth"));
    QCOMPARE(ordered.at(1), field("Weight"));
    const AdsTest::Node traits = AdsTest::parse(exporter.asXML()).child("ads:traits");
    QMap<QString, QString> enabled;
    for (const AdsTest::Node& trait : traits.children)
        enabled.insert(trait.child("ads:name").text, trait.attributes.value("enabled"));
    QCOMPARE(enabled.value("Teeth"), QStringLiteral("true"));
    QCOMPARE(enabled.value("Scanned"), QStringLiteral("false"));
    QCOMPARE(enabled.value("Fat depth"), QStringLiteral("false"));
}

void TestTraitExporter::writesTheFieldOrder_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QStringList>("sessionChildren");
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QStringList>("traits");
    QTest::addColumn<int>("count");

    const QStringList all {"ads:internalIdentifier", "ads:session_id", "ads:name", "ads:startDate", "ads:animals"};
    // The layout keeps the record columns it requires (notes, date, time)
    // after the given ones; the historic field is counted, not written.
    const QStringList shown {"Teeth", "Gone", "Weight", "Coat", "Notes", "Date", "Time"};
    // The count of 8 is the seven labels shown plus Old gain. Gone is deleted but visible in the
    // layout, so it stays.
    QTest::newRow("chosen session in layout order, hidden and unlisted left out")
        << true << "06:30:00" << all << "2021-01-02T06:30:00" << shown << 8;
    QTest::newRow("start without a time is midnight") << true << "" << all << "2021-01-02T00:00:00" << shown << 8;
    // The start date is that of the session added with the latest date, not of the one added last,
    // which has no start.
    QTest::newRow("no session chosen: the newest, no traits")
        << false << "" << all << "2021-01-03T00:00:00" << QStringList() << 0;
}

void TestTraitExporter::writesTheFieldOrder()
{
    QFETCH(bool, chosen);
    QFETCH(QString, startTime);
    QFETCH(QStringList, sessionChildren);
    QFETCH(QString, startDate);
    QFETCH(QStringList, traits);
    QFETCH(int, count);

    // The chosen session is neither the first, the newest nor the last one added, so picking a
    // wrong session shows up in the date.
    m_unit->addSession("Older", QDate(2021, 1, 1));
    const qint64 session = m_unit->addSession(QStringLiteral("Chosen <&>"), QDate(2021, 1, 2), startTime);
    m_unit->addSession("Newest", QDate(2021, 1, 3));
    m_unit->addSession("No start");
    const qint64 animal = m_unit->addAnimal({{"vid", "V1"}});
    // This single record is what makes the animal count of the chosen session 1.
    QVERIFY(m_unit->addRecord(animal, session, QDate(2021, 1, 2), "07:00:00", {{"weight", 10}}) > 0);
    m_unit->showInDataTable(session, {field("Teeth")->name(), field("Gone")->name(), "-" + field("Scanned")->name(),
                                      field("Weight")->name(), field("Old gain")->name(), field("Coat")->name()});

    FieldOrderExporter exporter(m_unit->app()->regionalSettingsModel(), m_unit->fields());
    exporter.setSessionId(chosen ? session : -1);
    const QString xml = exporter.asXML();
    QVERIFY(AdsTest::startsWithDeclarationAndRoot(xml));
    const AdsTest::Node body = AdsTest::parse(xml);
    QCOMPARE(body.childNames(), (QStringList {"ads:header", "ads:session", "ads:traits"}));
    const AdsTest::Node sessionNode = body.child("ads:session");
    QVERIFY2(sessionNode.childNames() == sessionChildren, qPrintable(sessionNode.childNames().join(',')));
    QCOMPARE(sessionNode.child("ads:startDate").text, startDate);
    if (chosen) {
        QCOMPARE(sessionNode.child("ads:session_id").text, QString::number(session));
        QCOMPARE(sessionNode.child("ads:name").text, QStringLiteral("Chosen <&>"));
        QCOMPARE(sessionNode.child("ads:animals").attributes.value("count"), QStringLiteral("1"));
    }
    const AdsTest::Node traitList = body.child("ads:traits");
    // Checked with a message so that a wrong count prints the labels actually written.
    QVERIFY2(traitList.attributes.value("count") == QString::number(count), qPrintable(traitLabels(traitList).join(',')));
    QCOMPARE(traitLabels(traitList), traits);
    // Unlike the trait export, the field order leaves out hidden fields instead of writing them as
    // disabled, and it gives Gone no deleted mark.
    for (const AdsTest::Node& trait : traitList.children) {
        QCOMPARE(trait.attributes.value("enabled"), QStringLiteral("true"));
        QVERIFY2(!trait.attributes.contains("deleted"), "the field order marks no field deleted");
    }
    const QString problems = AdsTest::schemaProblems(xml);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));

    // A session without a start has no start element.
    FieldOrderExporter withoutStart(m_unit->app()->regionalSettingsModel(), m_unit->fields());
    // No start is the fourth session added above, so its id is 4 as long as the unit began without
    // sessions; the name check below confirms it.
    withoutStart.setSessionId(4);
    const AdsTest::Node noStart = AdsTest::parse(withoutStart.asXML()).child("ads:session");
    QCOMPARE(noStart.child("ads:name").text, QStringLiteral("No start"));
    QVERIFY(noStart.child("ads:startDate").isNull());
}

QTEST_GUILESS_MAIN(TestTraitExporter)
#include "tst_traitexporter.moc"
