/*
 * Checks how the trait and treatment processors turn documents into record maps, which codes they
 * return, and how a request path filters or completes the records. The tables use placeholders
 * such as $health for column names and drug ids that exist only after init() has created the
 * fields and drugs. withNames() fills them into the document and tdpExpected() into the expected
 * map, both from m_names. The actual map is turned into texts before it is compared. A last table
 * covers reading the name out of a path, without any document.
 */
#include "ads/adsdocument.h"
#include "ads/drugsdomdocprocessor.h"
#include "ads/traitsdomdocprocessor.h"

#include "ads_fixture.h"

#include <QtTest>

namespace {
// The location is a bare element name such as ads:traits, since it is written into both the start
// and the end tag.
QByteArray tdpDocument(const QByteArray& location, const QByteArray& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/><"
        + location + ">" + inner + "</" + location + "></ads:body>";
}

// Maps compared as texts: ids read from attributes are numbers, from elements texts.
QMap<QString, QString> tdpTexts(const AVMap& map)
{
    QMap<QString, QString> texts;
    // The number 12 and the text 12 become equal here, and a null value becomes an empty text,
    // which the tables write as a key with nothing after the equals sign.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

// "key=value;key=value" with the fixture's names put in.
QMap<QString, QString> tdpExpected(const QString& text, const QMap<QString, QString>& names)
{
    QMap<QString, QString> map;
    // A semicolon separates pairs and cannot be part of an expected value; commas can, as in the
    // list of values.
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // All that follows the first equals sign is the value, so a value may contain further
        // ones.
        QString value = pair.section(QLatin1Char('='), 1);
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            value.replace(it.key(), it.value());
        map.insert(pair.section(QLatin1Char('='), 0, 0), value);
    }
    return map;
}
} // namespace

// The trait and treatment document processors: result codes and record maps
// per operation, path filters included.
class TestTraitDrugProcessors : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void traitCodes_data();
    void traitCodes();
    void drugCodes_data();
    void drugCodes();
    void pathSegments_data();
    void pathSegments();

private:
    QByteArray withNames(QByteArray text) const;

    AdsTest::UnitHolder m_unit;
    // Maps each placeholder to the real column name or drug id; filled by init().
    QMap<QString, QString> m_names;
};

void TestTraitDrugProcessors::init()
{
    if (!m_unit.prepare({"traitCodes", "drugCodes", "pathSegments"}))
        return;
    QVERIFY(m_unit->isOpen());
    // Names and ids of an earlier unit need not fit the one just prepared, so the map starts
    // afresh.
    m_names.clear();
    const FieldPtr health = m_unit->addField(FieldLocation::AnimalTable, QStringLiteral("Health"));
    const FieldPtr old = m_unit->addField(FieldLocation::AnimalTable, QStringLiteral("Old"));
    QVERIFY(health && old);
    // The rows about a deleted field need one that was created and then disabled. A label that
    // never existed would lead to some of the same codes for another reason, so deleted() is
    // checked as well.
    QVERIFY(m_unit->app()->fieldAttributeTable()->disableOneTrait(old->name()));
    QVERIFY(old->deleted());
    m_names.insert(QStringLiteral("$health"), health->name());
    m_names.insert(QStringLiteral("$old"), old->name());

    const Drug ivomec = m_unit->addDrug(QStringLiteral("Ivomec"), QStringLiteral("ml"), false);
    Drug vax = m_unit->addDrug(QStringLiteral("Vax"), QStringLiteral("ml"), false);
    Drug gone = m_unit->addDrug(QStringLiteral("Gone"), QStringLiteral("ml"), false);
    QVERIFY(ivomec != Drug::null() && vax != Drug::null() && gone != Drug::null());
    // Vax alone is given the type Vaccine here. The rows with a type path rely on Ivomec having a
    // different one.
    vax.setDrugType(QStringLiteral("Vaccine"));
    QVERIFY(m_unit->drugs()->saveDrug(vax));
    m_unit->drugs()->markDrugAsDeleted(&gone, true);
    m_names.insert(QStringLiteral("$ivomec"), QString::number(ivomec.drugId()));
    m_names.insert(QStringLiteral("$vax"), QString::number(vax.drugId()));
    // Gone keeps its placeholder after it is marked as deleted, so that a row can address a
    // deleted drug by its id.
    m_names.insert(QStringLiteral("$gone"), QString::number(gone.drugId()));
}

void TestTraitDrugProcessors::cleanupTestCase()
{
    m_unit.reset();
}

QByteArray TestTraitDrugProcessors::withNames(QByteArray text) const
{
    // A placeholder is replaced wherever it occurs, so none may be the beginning of another: with
    // $old in use, $older would be damaged.
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        text.replace(it.key().toUtf8(), it.value().toUtf8());
    return text;
}

void TestTraitDrugProcessors::traitCodes_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rows");
    // The last row's map; "-" when not checked.
    QTest::addColumn<QString>("map");

    // Values are joined by commas just as they are, so a, then b,x, then c give a,b,x,c. The use
    // lifeData leads to AnimalTable.
    QTest::newRow("list values joined unescaped")
        << false << "" << QByteArray("<ads:lov use=\"lifeData\"><ads:name>Colour</ads:name><ads:value>a</ads:value>"
                                     "<ads:value>b,x</ads:value><ads:value>c</ads:value></ads:lov>")
        << 0 << 1 << "fieldtype=listofvaluetype;labelname=Colour;listofvalues=a,b,x,c;location=AnimalTable";
    // The attribute isID is read without regard to case, and sessionData leads to WeightTable.
    QTest::newRow("isID TRUE, use sessionData")
        << false << "" << QByteArray("<ads:text isID=\"TRUE\" use=\"sessionData\"><ads:name>N1</ads:name></ads:text>")
        << 0 << 1 << "fieldtype=generaltype;isID=true;labelname=N1;location=WeightTable";
    QTest::newRow("isID 1") << false << "" << QByteArray("<ads:text isID=\"1\"><ads:name>N1</ads:name></ads:text>") << 0
                            << 1 << "fieldtype=generaltype;isID=true;labelname=N1";
    // Here yes counts as false but still makes an entry. LifeData differs in case from lifeData,
    // is not recognised and leaves the location out.
    QTest::newRow("isID yes, unexpected use")
        << false << "" << QByteArray("<ads:dateTrait isID=\"yes\" use=\"LifeData\"><ads:name>N1</ads:name></ads:dateTrait>")
        << 0 << 1 << "fieldtype=datetype;isID=false;labelname=N1";
    // The identifier becomes fieldname and ads:maxLength becomes maxinputlen, while ads:minValue
    // leaves no entry.
    QTest::newRow("numeric with identifier and length")
        << false << ""
        << QByteArray("<ads:numeric><ads:internalIdentifier>wtf0042</ads:internalIdentifier><ads:name>Fat</ads:name>"
                      "<ads:maxLength>8</ads:maxLength><ads:minValue>-9999999</ads:minValue></ads:numeric>")
        << 0 << 1 << "fieldname=wtf0042;fieldtype=numerictype;labelname=Fat;maxinputlen=8";
    QTest::newRow("unknown child and attribute skipped")
        << false << ""
        << QByteArray("<ads:text colour=\"red\" enabled=\"true\"><ads:name>K</ads:name><ads:foo>1</ads:foo></ads:text>")
        << 0 << 1 << "fieldtype=generaltype;labelname=K";
    // An element that is no trait kind is not refused: it becomes a row whose fieldtype is empty.
    // The treatments processor answers such an element with 2.
    QTest::newRow("other record kind has no type")
        << false << "" << QByteArray("<ads:animal><ads:name>Z</ads:name></ads:animal>") << 0 << 1
        << "fieldtype=;labelname=Z";
    // The label finds the stored field and its column name is added to the map, although the
    // document gives no identifier. The code is 1 because the field exists.
    QTest::newRow("label of a stored field")
        << false << "" << QByteArray("<ads:text><ads:name>Health</ads:name></ads:text>") << 1 << 1
        << "fieldname=$health;fieldtype=generaltype;labelname=Health";
    // The label of a deleted field may be used again. The map then carries the column name of the
    // old field.
    QTest::newRow("label of a deleted field")
        << false << "" << QByteArray("<ads:text><ads:name>Old</ads:name></ads:text>") << 0 << 1
        << "fieldname=$old;fieldtype=generaltype;labelname=Old";
    QTest::newRow("identifier of a stored field")
        << false << "" << QByteArray("<ads:text><ads:internalIdentifier>eid</ads:internalIdentifier></ads:text>") << 1
        << 1 << "-";
    // Without identifier and label no row is made. In the next row the label is there and the
    // length is bad, so the row is collected before the refusal.
    QTest::newRow("neither identifier nor label")
        << false << "" << QByteArray("<ads:text><ads:maxLength>5</ads:maxLength></ads:text>") << 2 << 0 << "-";
    QTest::newRow("invalid length") << false << ""
                                    << QByteArray("<ads:text><ads:name>Q</ads:name><ads:maxLength>x</ads:maxLength></ads:text>")
                                    << 2 << 1 << "-";
    // Health exists, which ends the run with one row; the new label after it is not looked at.
    QTest::newRow("stops at the first existing")
        << false << ""
        << QByteArray("<ads:text><ads:name>Health</ads:name></ads:text><ads:text><ads:name>New</ads:name></ads:text>")
        << 1 << 1 << "-";
    // The name in the path serves as label when the record gives none; 5 is taken over as the
    // length.
    QTest::newRow("path gives the label")
        << false << "/traits/Health2" << QByteArray("<ads:text><ads:maxLength>5</ads:maxLength></ads:text>") << 0 << 1
        << "fieldtype=generaltype;labelname=Health2;maxinputlen=5";
    // A record whose label differs from the one in the path is passed over in silence: code 0 and
    // no row.
    QTest::newRow("path skips another label")
        << false << "/traits/Health2" << QByteArray("<ads:text><ads:name>Other</ads:name></ads:text>") << 0 << 0 << "-";

    QTest::newRow("update missing")
        << true << "" << QByteArray("<ads:text><ads:name>Nope</ads:name></ads:text>") << 7 << 1 << "-";
    // For an update, a deleted field is as good as missing: the same 7 as for the label Nope,
    // again with the row collected.
    QTest::newRow("update deleted")
        << true << "" << QByteArray("<ads:text><ads:name>Old</ads:name></ads:text>") << 7 << 1 << "-";
    // The label finds the field without regard to case, but the map keeps it as it was written.
    QTest::newRow("update by label")
        << true << "" << QByteArray("<ads:text><ads:name>health</ads:name></ads:text>") << 0 << 1
        << "fieldname=$health;fieldtype=generaltype;labelname=health";
    // The field comes from the path alone. No labelname is put into the map, so the record does
    // not ask for a new label.
    QTest::newRow("update through path without names")
        << true << "/merge/traits/Health" << QByteArray("<ads:text><ads:maxLength>5</ads:maxLength></ads:text>") << 0
        << 1 << "fieldname=$health;fieldtype=generaltype;maxinputlen=5";
    QTest::newRow("update through path skips another identifier")
        << true << "/merge/traits/Health"
        << QByteArray("<ads:text><ads:internalIdentifier>eid</ads:internalIdentifier></ads:text>") << 0 << 0 << "-";
    // EID is the label of another stored field, so the record is taken to mean that field and is
    // skipped. Vigour in the next row belongs to no field and is therefore read as the new label
    // for Health.
    QTest::newRow("update through path skips another field's label")
        << true << "/traits/Health" << QByteArray("<ads:text><ads:name>EID</ads:name></ads:text>") << 0 << 0 << "-";
    QTest::newRow("update through path renames")
        << true << "/merge/traits/Health" << QByteArray("<ads:text><ads:name>Vigour</ads:name></ads:text>") << 0 << 1
        << "fieldname=$health;fieldtype=generaltype;labelname=Vigour";
    // A path that names no stored field sets no filter, and the record is handled by its own
    // label, which finds eid.
    QTest::newRow("update through path of no field: no filter")
        << true << "/traits/Nomatch" << QByteArray("<ads:text><ads:name>EID</ads:name></ads:text>") << 0 << 1
        << "fieldname=eid;fieldtype=generaltype;labelname=EID";
}

void TestTraitDrugProcessors::traitCodes()
{
    QFETCH(bool, update);
    QFETCH(QString, path);
    QFETCH(QByteArray, inner);
    QFETCH(int, code);
    QFETCH(int, rows);
    QFETCH(QString, map);
    std::unique_ptr<TraitsDomDocProcessor> processor;
    if (update)
        processor = std::make_unique<TraitsDomDocUpdateProcessor>(m_unit->fields());
    else
        processor = std::make_unique<TraitsDomDocProcessor>(m_unit->fields());
    // The path is needed before processing, because it decides which records become rows and can
    // supply a missing name.
    processor->setSpecifiedInternalID(path);
    QCOMPARE(ADSDocument::_processXML(tdpDocument("ads:traits", withNames(inner)), processor.get()), code);
    QCOMPARE(processor->rowList.size(), rows);
    // Calling last() needs a filled list. Rows that expect none use "-", and a wrong count has
    // already ended the test above.
    if (map != QLatin1String("-"))
        QCOMPARE(tdpTexts(processor->rowList.last()), tdpExpected(map, m_names));
}

void TestTraitDrugProcessors::drugCodes_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("map");

    // On create the type in the path neither filters nor replaces: the record keeps Drench under a
    // path that says Vaccine. The two periods go to the domestic and the export withholding days,
    // 14 and 28.
    QTest::newRow("new product")
        << false << "/treatments/Vaccine"
        << QByteArray("<ads:treatment><ads:type>Drench</ads:type><ads:product>New</ads:product><ads:dosage>2</ads:dosage>"
                      "<ads:units>ml/kg</ads:units><ads:withholdingperiod>14</ads:withholdingperiod>"
                      "<ads:exportslaughterinterval>28</ads:exportslaughterinterval></ads:treatment>")
        << 0 << 1
        << "domesticslaughterwithholdingdays=14;dosage=2;exportslaughterwithholdingdays=28;name=New;type=Drench;"
           "units=ml/kg";
    QTest::newRow("stored product") << false << "" << QByteArray("<ads:treatment><ads:product>Ivomec</ads:product></ads:treatment>")
                                    << 1 << 1 << "-";
    // The product name of a deleted drug is free again, so it gives 0 where Ivomec gives 1.
    QTest::newRow("product of a deleted drug")
        << false << "" << QByteArray("<ads:treatment><ads:product>Gone</ads:product></ads:treatment>") << 0 << 1 << "-";
    // The element wins over the attribute: drugid is 13 and not 12.
    QTest::newRow("identifier replaces reference")
        << false << ""
        << QByteArray("<ads:treatment reference=\"12\"><ads:internalIdentifier>13</ads:internalIdentifier></ads:treatment>")
        << 0 << 1 << "drugid=13";
    QTest::newRow("reference read as number")
        << false << "" << QByteArray("<ads:treatment reference=\"12\"><ads:product>P</ads:product></ads:treatment>") << 0
        << 1 << "drugid=12;name=P";
    // A reference that is no number is left out of the map without an error, as are the unknown
    // attribute and child.
    QTest::newRow("reference not a number, unknown child")
        << false << ""
        << QByteArray("<ads:treatment reference=\"x\" batch=\"1\"><ads:product>P</ads:product><ads:batch>1</ads:batch>"
                      "</ads:treatment>")
        << 0 << 1 << "name=P";
    QTest::newRow("other record kind") << false << "" << QByteArray("<ads:lov><ads:name>x</ads:name></ads:lov>") << 2 << 0
                                       << "-";
    // The row is in the list before its values are checked, hence 2 together with one row.
    QTest::newRow("dosage not a number")
        << false << "" << QByteArray("<ads:treatment><ads:product>P</ads:product><ads:dosage>abc</ads:dosage></ads:treatment>")
        << 2 << 1 << "-";
    // The days have to be whole: 1.5 is a number, yet it is refused.
    QTest::newRow("withholding days not an integer")
        << false << ""
        << QByteArray("<ads:treatment><ads:product>P</ads:product><ads:withholdingperiod>1.5</ads:withholdingperiod>"
                      "</ads:treatment>")
        << 2 << 1 << "-";

    // The reference alone identifies the drug, so a record without any other value is a valid
    // update.
    QTest::newRow("update stored") << true << "" << QByteArray("<ads:treatment reference=\"$ivomec\"/>") << 0 << 1
                                   << "drugid=$ivomec";
    QTest::newRow("update unknown id") << true << "" << QByteArray("<ads:treatment reference=\"999\"/>") << 7 << 1 << "-";
    QTest::newRow("update deleted") << true << "" << QByteArray("<ads:treatment reference=\"$gone\"/>") << 7 << 1 << "-";
    // The product name does not identify a drug for an update, even though Ivomec is stored under
    // it.
    QTest::newRow("update without id")
        << true << "" << QByteArray("<ads:treatment><ads:product>Ivomec</ads:product></ads:treatment>") << 7 << 1 << "-";
    // Ivomec is stored but is not of type Vaccine, so the record is skipped without an error.
    QTest::newRow("type path skips another type")
        << true << "/treatments/Vaccine" << QByteArray("<ads:treatment reference=\"$ivomec\"/>") << 0 << 0 << "-";
    // The type is found through the drug id. Without one the record is skipped although Vax is a
    // vaccine, and the 7 of a record without id does not arise.
    QTest::newRow("type path skips a record without id")
        << true << "/treatments/Vaccine" << QByteArray("<ads:treatment><ads:product>Vax</ads:product></ads:treatment>")
        << 0 << 0 << "-";
    // Of the two records only the one for Vax passes the filter, so the single row is also the
    // last one that drugCodes() compares.
    QTest::newRow("type path keeps its type")
        << true << "/merge/treatments/Vaccine"
        << QByteArray("<ads:treatment reference=\"$ivomec\"/><ads:treatment reference=\"$vax\"><ads:dosage>3</ads:dosage>"
                      "</ads:treatment>")
        << 0 << 1 << "dosage=3;drugid=$vax";
}

void TestTraitDrugProcessors::drugCodes()
{
    QFETCH(bool, update);
    QFETCH(QString, path);
    QFETCH(QByteArray, inner);
    QFETCH(int, code);
    QFETCH(int, rows);
    QFETCH(QString, map);
    std::unique_ptr<DrugsDomDocProcessor> processor;
    if (update)
        processor = std::make_unique<DrugsDomDocUpdateProcessor>();
    else
        processor = std::make_unique<DrugsDomDocProcessor>();
    processor->setSpecifiedInternalID(path);
    // The placeholders are filled in here and not in the table, since the drug ids are unknown
    // when the _data function runs.
    QCOMPARE(ADSDocument::_processXML(tdpDocument("ads:treatments", withNames(inner)), processor.get()), code);
    QCOMPARE(processor->rowList.size(), rows);
    if (map != QLatin1String("-"))
        QCOMPARE(tdpTexts(processor->rowList.last()), tdpExpected(map, m_names));
}

void TestTraitDrugProcessors::pathSegments_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("segment");
    QTest::newRow("resource and name") << "/traits/Health" << "Health";
    QTest::newRow("merge form") << "/merge/traits/Health" << "Health";
    // Slashes at the ends do not count: the leading one may be missing and a trailing one adds no
    // segment.
    QTest::newRow("trailing slash") << "traits/Health/" << "Health";
    QTest::newRow("resource only") << "/traits" << "";
    // The word after merge is the resource, so traits is not taken for a name although it is the
    // second segment.
    QTest::newRow("merge without name") << "/merge/traits" << "";
    // Three segments yield a name only when the first one is merge; otherwise the result is empty,
    // as it is for four.
    QTest::newRow("three segments") << "/traits/a/b" << "";
    QTest::newRow("merge with four") << "/merge/traits/a/b" << "";
    QTest::newRow("empty") << "" << "";
}

void TestTraitDrugProcessors::pathSegments()
{
    QFETCH(QString, path);
    QFETCH(QString, segment);
    QCOMPARE(TraitsDomDocProcessor::getLabelnameFromUrl(path), segment);
    // The same trait paths are given to the drug function, which shows that it goes by the
    // position of the segment and does not insist on the word treatments.
    QCOMPARE(DrugsDomDocUpdateProcessor::getDrugTypeFromURL(path), segment);
}

QTEST_GUILESS_MAIN(TestTraitDrugProcessors)
#include "tst_traitdrugprocessors.moc"
