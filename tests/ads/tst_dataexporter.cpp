/*
 * Runs two data-driven Qt tests on the column mappings of the ADS exporter. One asks which tag a
 * column or label key maps to; the other feeds a row through rowToXML and compares the child
 * elements it leaves behind, in order. Each data row builds its own MappingExporter, so mappings
 * set for one row cannot reach the next. What the rows share is set up once in initTestCase: the
 * test board and a calculated feature named weightgain.
 */
#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "ads/dataexporter.h"

#include "ads_fixture.h"
#include "testboard.h"

#include <QtTest>

namespace {
// A calculated column, as the weight gain feature registers it.
class MappingCalculatedFeature : public AbstractFeature
{
public:
    explicit MappingCalculatedFeature(const QString& name, QObject* parent)
        : AbstractFeature(parent)
        , m_name(name)
    {
    }
    QString getFeatureName() const override { return m_name; }
    bool isUserEditable() const override { return false; }
    QString getValue() const override { return QString(); }
    void setValue(const QString&) override {}
    QString getUnits() const override { return QStringLiteral("kg"); }
    bool isCalculatedField() const override { return true; }
    bool isEnabled() override { return true; }

private:
    QString m_name;
};

// Gives DataExporter a concrete asXML so it can be instantiated. The tests call the mapping
// functions and rowToXML directly, so the empty result is never looked at.
class MappingExporter : public DataExporter
{
public:
    QString asXML() override { return QString(); }
};

// "ads:tag=value" for an element, "[label]=value" for a pair.
QStringList mappingWritten(const QDomElement& parent, const QString& pairName)
{
    QStringList written;
    // Walks element children in document order and skips text nodes, so the resulting list also
    // checks the order of writing.
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // A pair with name Sex and value M becomes "[Sex]=M". A missing name or value child reads
        // as empty text rather than failing.
        if (child.tagName() == pairName)
            written << QStringLiteral("[%1]=%2").arg(child.firstChildElement("ads:name").text(),
                                                     child.firstChildElement("ads:value").text());
        else
            written << child.tagName() + QLatin1Char('=') + child.text();
    }
    return written;
}
} // namespace

// QTestLib finds the tests through the private slots and runs each one once per row of the slot
// with the same name plus "_data".
class TestDataExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void answersMappingQueries_data();
    void answersMappingQueries();
    void writesRowsByMapping_data();
    void writesRowsByMapping();

private:
    std::unique_ptr<TestBoard> m_board;
    // Owns the registered feature through the QObject parent link, so nothing here deletes it by
    // hand.
    QObject m_featureParent;
};

void TestDataExporter::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    // The name must match the column used in the "calculated field as a pair" row.
    AbstractFeatureMapper::instance(&m_featureParent)
        ->registerAbstractFeature(new MappingCalculatedFeature(QStringLiteral("weightgain"), &m_featureParent));
}

void TestDataExporter::cleanupTestCase()
{
    m_board.reset();
}

void TestDataExporter::answersMappingQueries_data()
{
    QTest::addColumn<bool>("weightBlock");
    QTest::addColumn<QString>("key");
    // An empty tag means the key is expected to be unmapped.
    QTest::addColumn<QString>("tag");

    QTest::newRow("column with a tag") << false << "eid" << "ads:eid";
    QTest::newRow("shown column has no tag") << false << "vid" << "";
    QTest::newRow("label row") << false << "Sex" << "ads:sex";
    QTest::newRow("breed by its column, not its label") << false << "Breed" << "";
    // The same key appears in the next row with the weight block on, where it does have a tag.
    QTest::newRow("weight block not installed") << false << "weight" << "";
    QTest::newRow("weight column") << true << "weight" << "ads:weight";
    QTest::newRow("draft") << true << "draftdirection" << "ads:draft";
    QTest::newRow("condition score label") << true << "C.Score" << "ads:conditionScore";
    QTest::newRow("unknown key") << true << "nothing" << "";
}

void TestDataExporter::answersMappingQueries()
{
    QFETCH(bool, weightBlock);
    QFETCH(QString, key);
    QFETCH(QString, tag);

    MappingExporter exporter;
    // The two flags are always opposite, so exactly one of them is set for each row.
    exporter._setupDefaultMappings(weightBlock, !weightBlock);
    QCOMPARE(exporter.isMapped(key), !tag.isEmpty());
    QCOMPARE(exporter.fieldMappedTo(key), tag);
}

void TestDataExporter::writesRowsByMapping_data()
{
    // fields: "column:label" or "column:label:table" (default: the export's table)
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariantMap>("row");
    // "order" goes to setColumnOrder, and each "hidden" column to mapInternalFieldNameToNotShow.
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("written");

    const QString animals = QStringLiteral("AnimalTable");
    const QString weights = QStringLiteral("WeightTable");
    QTest::newRow("column with a tag") << animals << QStringList {"eid:EID"} << QVariantMap {{"eid", "982 1"}}
                                       << QStringList() << QStringList() << QStringList {"ads:eid=982 1"};
    QTest::newRow("custom field recognised by its label")
        << animals << QStringList {"atf0001:Sex"} << QVariantMap {{"atf0001", "F"}} << QStringList() << QStringList()
        << QStringList {"ads:sex=F"};
    // Only one field can take ads:sex. The custom field that misses out keeps its value as a pair,
    // while in the next row a column that is not custom is dropped.
    QTest::newRow("second Sex label: custom field as a pair")
        << animals << QStringList {"atf0001:Sex", "atf0002:Sex"} << QVariantMap {{"atf0001", "F"}, {"atf0002", "M"}}
        << QStringList() << QStringList() << QStringList {"ads:sex=F", "[Sex]=M"};
    QTest::newRow("second Sex label: other column not written")
        << animals << QStringList {"atf0001:Sex", "earliestdomesticslaughterdate:Sex"}
        << QVariantMap {{"atf0001", "F"}, {"earliestdomesticslaughterdate", "M"}} << QStringList() << QStringList()
        << QStringList {"ads:sex=F"};
    QTest::newRow("shown column as a pair under its label")
        << animals << QStringList {"vid:Visual tag"} << QVariantMap {{"vid", "V1"}} << QStringList() << QStringList()
        << QStringList {"[Visual tag]=V1"};
    // A new database has no label for its built-in columns.
    QTest::newRow("shown column without a label: a pair under its column")
        << animals << QStringList {"vid:"} << QVariantMap {{"vid", "V1"}} << QStringList() << QStringList()
        << QStringList {"[vid]=V1"};
    QTest::newRow("custom animal field in a weight record not written")
        << weights << QStringList {"weight:Weight", "atf0003:Paddock:AnimalTable"}
        << QVariantMap {{"weight", 412.5}, {"atf0003", "North"}} << QStringList() << QStringList()
        << QStringList {"ads:weight=412.5"};
    QTest::newRow("custom weight field as a pair")
        << weights << QStringList {"weight:Weight", "wtf0002:Teeth"} << QVariantMap {{"weight", 412.5}, {"wtf0002", 3}}
        << QStringList() << QStringList() << QStringList {"ads:weight=412.5", "[Teeth]=3"};
    QTest::newRow("calculated field as a pair")
        << weights << QStringList {"weightgain:Gain"} << QVariantMap {{"weightgain", 12}} << QStringList()
        << QStringList() << QStringList {"[Gain]=12"};
    // Covers three kinds of absence: eid is an empty string, vid is a null variant, and atf0001 is
    // not in the row at all.
    QTest::newRow("empty and NULL values write nothing")
        << animals << QStringList {"eid:EID", "vid:VID", "atf0001:Sex"}
        << QVariantMap {{"eid", ""}, {"vid", QVariant(QVariant::String)}} << QStringList() << QStringList()
        << QStringList();
    // The custom field wins ads:eid through its label, so the real eid value "982 1" is not
    // written.
    QTest::newRow("label equal to a column key takes its row")
        << animals << QStringList {"atf0001:eid", "eid:EID"} << QVariantMap {{"atf0001", "X"}, {"eid", "982 1"}}
        << QStringList() << QStringList() << QStringList {"ads:eid=X"};
    QTest::newRow("label without the prefix is always a pair")
        << animals << QStringList {"atf0005:weight"} << QVariantMap {{"atf0005", "5"}} << QStringList()
        << QStringList() << QStringList {"[weight]=5"};
    QTest::newRow("label with the prefix but no element name is a pair")
        << animals << QStringList {"atf0008:ads:my field"} << QVariantMap {{"atf0008", "v"}} << QStringList()
        << QStringList() << QStringList {"[ads:my field]=v"};
    QTest::newRow("hidden column claims a custom field")
        << animals << QStringList {"atf0006:Paddock"} << QVariantMap {{"atf0006", "North"}} << QStringList()
        << QStringList {"atf0006"} << QStringList();
    // dob is not in the column order, so it follows the two that are.
    QTest::newRow("column order first, then key order")
        << animals << QStringList {"eid:EID", "vid:VID", "dob:DOB"}
        << QVariantMap {{"eid", "E"}, {"vid", "V1"}, {"dob", "2020-01-01"}} << QStringList {"vid", "eid"}
        << QStringList() << QStringList {"[VID]=V1", "ads:eid=E", "ads:dob=2020-01-01"};
    // "C" (67) sorts before "a" (97). The custom field is therefore placed by its label: by column
    // name, animalnotes would come before wtf0007.
    QTest::newRow("capitals sort first: C.Score before animalnotes")
        << weights << QStringList {"animalnotes:Notes", "wtf0007:C.Score"}
        << QVariantMap {{"animalnotes", "n"}, {"wtf0007", "4"}} << QStringList() << QStringList()
        << QStringList {"ads:conditionScore=4", "[Notes]=n"};
}

void TestDataExporter::writesRowsByMapping()
{
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(QVariantMap, row);
    QFETCH(QStringList, order);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, written);

    // Selects the pair element, the default mappings and the field location together; these three
    // must agree.
    const bool weightRecord = table == QLatin1String("WeightTable");
    const QString pairName = weightRecord ? ADSDocument::kCustomSessionData : ADSDocument::kCustomLifeTimeData;
    MappingExporter exporter;
    exporter._setupDefaultMappings(weightRecord, !weightRecord);
    // Hidden columns are claimed before populateColumnMappings runs, so a custom field such as
    // atf0006 is already taken when its label is considered.
    for (const QString& column : hidden)
        exporter.mapInternalFieldNameToNotShow(column);
    DataExporter::FieldInformationMap information;
    for (const QString& field : fields) {
        const int first = field.indexOf(QLatin1Char(':'));
        const QString rest = field.mid(first + 1);
        const int second = rest.lastIndexOf(QLatin1Char(':'));
        // The part after the last colon counts as a table only if it ends in "Table".
        // "atf0003:Paddock:AnimalTable" gives label Paddock in AnimalTable, while "atf0008:ads:my
        // field" keeps the whole label "ads:my field" and the export's table. "vid:" has no second
        // colon and gives an empty label.
        const bool ownTable = second < 0 || !rest.mid(second + 1).endsWith(QLatin1String("Table"));
        information.insert(field.left(first),
                           {ownTable ? table : rest.mid(second + 1), ownTable ? rest : rest.left(second), {}});
    }
    exporter.populateColumnMappings(information,
                                    weightRecord ? FieldLocation::WeightTable : FieldLocation::AnimalTable);
    exporter.setColumnOrder(order);

    QDomDocument document;
    // The element is never appended to the document, since only its children are examined.
    QDomElement parent = document.createElement(ADSDocument::kAnimal);
    exporter.rowToXML(row, document, parent, pairName);
    // Comparing whole lists makes an extra, missing or misplaced element fail the row.
    QCOMPARE(mappingWritten(parent, pairName), written);
}

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDataExporter)
#include "tst_dataexporter.moc"
