/*
 * Builds request bodies with the payload classes and examines them in two ways: as a parsed node
 * tree, for their form, and through a DOM processor, for the record maps that come out. Both ends
 * share the unit's database: init() puts in an animal field, a weight field, an animal and a
 * session, and the processors turn the labels and identifiers of a body into the column names and
 * row ids found there. The rows of traitBodiesReadBack share one unit, while the other functions
 * start on a new one.
 */
#include "ads/adsupdatepayload.h"
#include "ads/adsupdatetraitpayload.h"
#include "ads/domdocprocessor.h"
#include "ads/traitexporter.h"
#include "ads/traitsdomdocprocessor.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include "ads_fixture.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Turns the values into text so that a whole record can be compared with a literal map. A missing
// or extra key fails the comparison; a difference in type alone, such as 3 against "3", does not.
QMap<QString, QString> payTexts(const AVMap& map)
{
    QMap<QString, QString> texts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

// The text without the creation time, which moves on between two documents.
QString payWithoutTime(QString xml)
{
    // [^<]* stops at the next tag, so the match cannot run past the element's own text.
    static const QRegularExpression created(QStringLiteral("<ads:dateTimeCreated>[^<]*</ads:dateTimeCreated>"));
    // xml is the function's own copy, so removing in place leaves the caller's text as it was.
    return xml.remove(created);
}
} // namespace

// The request bodies of the serial command adapter: their form, and each
// read back by the processor of the resource it is posted to, giving the
// record maps it was built from.
class TestAdsUpdatePayload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void sessionBodyReadsBack();
    void animalBodyReadsBack();
    void deleteBodyReadsBack();
    void updateBodyForm();
    void listBodyReadsBack();
    void traitBodiesReadBack_data();
    void traitBodiesReadBack();
    void traitBodiesLeaveTheFieldAlone();

private:
    AdsTest::UnitHolder m_unit;
    FieldPtr m_health;
    FieldPtr m_fat;
    // -1 until init() has stored a row id; init() requires both ids to be above 0.
    qint64 m_animal = -1;
    qint64 m_session = -1;
};

void TestAdsUpdatePayload::init()
{
    // False means that the row goes on with the unit of the row before it. The fields and ids set
    // then still belong to it, and adding them again would leave duplicates.
    if (!m_unit.prepare({"traitBodiesReadBack"}))
        return;
    QVERIFY(m_unit->isOpen());
    m_health = m_unit->addField(FieldLocation::AnimalTable, QStringLiteral("Health"));
    m_fat = m_unit->addField(FieldLocation::WeightTable, QStringLiteral("Fat"));
    QVERIFY(m_health && m_fat);
    m_animal = m_unit->addAnimal({{"eid", "AB12"}});
    m_session = m_unit->addSession(QStringLiteral("S1"), QDate(2024, 3, 1));
    QVERIFY(m_animal > 0 && m_session > 0);
}

void TestAdsUpdatePayload::cleanupTestCase()
{
    // The field pointers are let go before the unit they came from, so that none of these members
    // outlives it.
    m_health.reset();
    m_fat.reset();
    m_unit.reset();
}

void TestAdsUpdatePayload::sessionBodyReadsBack()
{
    ADSSessionUpdatePayload payload;
    payload.updateValue(QStringLiteral("ads:internalIdentifier"), QString::number(m_session));
    payload.updateValue(QStringLiteral("ads:name"), QStringLiteral("Old name"));
    // A second value for the same key replaces the first: one name is written, and "Renamed" is
    // what reads back.
    payload.updateValue(QStringLiteral("ads:name"), QStringLiteral("Renamed"));
    payload.updateValue(QStringLiteral("ads:startDate"), QStringLiteral("2024-03-02"));
    // The record names its animal by EID. The processor has to find the row, since the map
    // expected below holds animalid and no eid.
    payload.m_animalSessionData.setAnimalIdFieldAndValue(QStringLiteral("ads:eid"), QStringLiteral("AB12"));
    payload.m_animalSessionData.updateValue(QStringLiteral("ads:weight"), QStringLiteral("412.5"));
    // A key without the ads: prefix is a field's label. It reads back under the column name of the
    // field with that label, here m_fat->name().
    payload.m_animalSessionData.updateValue(QStringLiteral("Fat"), QStringLiteral("3"));
    const QString xml = payload.asXML();
    // The session and animal bodies begin with the root element; the delete and trait bodies have
    // an XML declaration before it.
    QVERIFY(xml.startsWith(QStringLiteral("<ads:body ")));

    SessionsDomDocUpdateProcessor processor;
    // The processor is told the session by the path of the resource as well, and it is the same
    // session as in the body.
    processor.setSpecifiedInternalID(QStringLiteral("/merge/sessions/%1").arg(m_session));
    QCOMPARE(ADSDocument::_processXML(xml.toUtf8(), &processor), 0);
    QCOMPARE(processor.rowList.size(), 1);
    const QMap<QString, QString> session{{"sessionid", QString::number(m_session)},
                                         {"sessionname", "Renamed"},
                                         {"sessionstartdate", "2024-03-02"}};
    QCOMPARE(payTexts(processor.rowList.first()), session);
    // weightList is nested: a list for the session, holding a map for each animal record in it.
    QCOMPARE(processor.weightList.size(), 1);
    QCOMPARE(processor.weightList.first().size(), 1);
    const QMap<QString, QString> weight{
        {"animalid", QString::number(m_animal)}, {"weight", "412.5"}, {m_fat->name(), "3"}};
    QCOMPARE(payTexts(processor.weightList.first().first()), weight);
}

void TestAdsUpdatePayload::animalBodyReadsBack()
{
    ADSAnimalUpdatePayload payload(nullptr);
    // The unit's animal has AB12. The text has to come back as sent, in lower case and without an
    // animalid beside it.
    payload.updateValue(QStringLiteral("ads:eid"), QStringLiteral("ab12"));
    payload.updateValue(QStringLiteral("ads:breed"), QStringLiteral("Angus & Cross <F1>"));
    payload.updateValue(QStringLiteral("Health"), QStringLiteral("Good"));
    const QString xml = payload.asXML();
    QVERIFY(xml.startsWith(QStringLiteral("<ads:body ")));
    // In the document the custom value goes by the label "Health"; the column name appears only
    // once the processor has read it.
    const AdsTest::Node animal = AdsTest::parse(xml).at(QStringLiteral("ads:animals/ads:animal"));
    QCOMPARE(animal.child(QStringLiteral("ads:customLifeTimeData")).child(QStringLiteral("ads:name")).text,
             QStringLiteral("Health"));

    AnimalsDomDocUpdateProcessor processor(m_unit->fields());
    QCOMPARE(ADSDocument::_processXML(xml.toUtf8(), &processor), 0);
    const QMap<QString, QString> expected{{"eid", "ab12"}, {"breed", "Angus & Cross <F1>"}, {m_health->name(), "Good"}};
    QCOMPARE(processor.rowList.size(), 1);
    QCOMPARE(payTexts(processor.rowList.first()), expected);
}

void TestAdsUpdatePayload::deleteBodyReadsBack()
{
    const qint64 second = m_unit->addAnimal({{"eid", "CD34"}});
    ADSDeleteAnimalsPayload payload;
    payload.addAnimalInternalIdToDelete(99);
    // reset() has to drop the 99 added before it: the document that follows counts 0 animals.
    payload.reset();
    QVERIFY(payload.asXML().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")));
    QCOMPARE(AdsTest::parse(payload.asXML()).child(QStringLiteral("ads:animals")).attributes.value("count"),
             QStringLiteral("0"));
    payload.addAnimalInternalIdToDelete(m_animal);
    payload.addAnimalInternalIdToDelete(second);
    // The same id twice is not merged: the count is 3, and the processor returns three rows in the
    // order of adding.
    payload.addAnimalInternalIdToDelete(second);
    const QString xml = payload.asXML();
    QCOMPARE(AdsTest::parse(xml).child(QStringLiteral("ads:animals")).attributes.value("count"), QStringLiteral("3"));

    AnimalsDomDocDeleteProcessor processor(m_unit->fields());
    QCOMPARE(ADSDocument::_processXML(xml.toUtf8(), &processor), 0);
    QCOMPARE(processor.rowList.size(), 3);
    QCOMPARE(payTexts(processor.rowList.at(0)), (QMap<QString, QString>{{"animalid", QString::number(m_animal)}}));
    QCOMPARE(payTexts(processor.rowList.at(2)), (QMap<QString, QString>{{"animalid", QString::number(second)}}));
}

void TestAdsUpdatePayload::updateBodyForm()
{
    // Keys in character order: "Breed" before "ads:name"; the prefix is case-sensitive.
    ADSSessionUpdatePayload session;
    // With the flag off the session element has no ads:animals child, so an empty payload gives a
    // session without children.
    session.m_includeAnimalSessionData = false;
    QCOMPARE(AdsTest::parse(session.asXML()).at(QStringLiteral("ads:sessions/ads:session")).attributes,
             (QMap<QString, QString>{{"sessionType", "standard"}}));
    QVERIFY(AdsTest::parse(session.asXML()).at(QStringLiteral("ads:sessions/ads:session")).children.isEmpty());
    session.updateValue(QStringLiteral("ads:name"), QStringLiteral("N"));
    session.updateValue(QStringLiteral("Breed"), QStringLiteral("B"));
    session.updateValue(QStringLiteral("ADS:odd"), QString());
    // The prefix alone does not make an element: a name with spaces cannot be one in XML, so this
    // key goes out as custom data with its name as text.
    session.updateValue(QStringLiteral("ads:not a name"), QStringLiteral("v"));
    const AdsTest::Node record = AdsTest::parse(session.asXML()).at(QStringLiteral("ads:sessions/ads:session"));
    // In character order the keys are "ADS:odd", "Breed", "ads:name", "ads:not a name", as
    // capitals sort before small letters. Only the third is written as an element of its own.
    QCOMPARE(record.childNames(), QStringList({"ads:customSessionData", "ads:customSessionData", "ads:name",
                                               "ads:customSessionData"}));
    QCOMPARE(record.children.at(0).child(QStringLiteral("ads:name")).text, QStringLiteral("ADS:odd"));
    QCOMPARE(record.children.at(1).child(QStringLiteral("ads:name")).text, QStringLiteral("Breed"));
    QCOMPARE(record.children.at(3).child(QStringLiteral("ads:value")).text, QStringLiteral("v"));
    QVERIFY(AdsTest::parse(session.asXML()).child(QStringLiteral("ads:sessions")).attributes.isEmpty());

    // The flag is on by default: even an empty payload writes ads:animals with one ads:animal that
    // has no children.
    ADSSessionUpdatePayload withAnimal;
    const AdsTest::Node animals = AdsTest::parse(withAnimal.asXML()).at(QStringLiteral("ads:sessions/ads:session/ads:animals"));
    QCOMPARE(animals.childNames(), QStringList{"ads:animal"});
    QVERIFY(animals.children.first().children.isEmpty());

    ADSAnimalUpdatePayload custom(nullptr);
    // An identifier without the ads: prefix is written as a name and value pair in ads:customId;
    // with the prefix, as for byEid below, it becomes an element directly in ads:animalId.
    custom.setAnimalIdFieldAndValue(QStringLiteral("atf0001"), QStringLiteral("7"));
    const AdsTest::Node customId = AdsTest::parse(custom.asXML()).at(QStringLiteral("ads:animals/ads:animal/ads:animalId"));
    QCOMPARE(customId.at(QStringLiteral("ads:customId/ads:name")).text, QStringLiteral("atf0001"));
    QCOMPARE(customId.at(QStringLiteral("ads:customId/ads:value")).text, QStringLiteral("7"));
    ADSAnimalUpdatePayload byEid(nullptr);
    byEid.setAnimalIdFieldAndValue(QStringLiteral("ads:eid"), QStringLiteral("E1"));
    byEid.updateValue(QStringLiteral("ads:breed"), QStringLiteral("X"));
    const AdsTest::Node animal = AdsTest::parse(byEid.asXML()).at(QStringLiteral("ads:animals/ads:animal"));
    // The identifier stays in ads:animalId and does not turn up a second time among the animal's
    // own values.
    QCOMPARE(animal.childNames(), QStringList({"ads:animalId", "ads:breed"}));
    QCOMPARE(animal.at(QStringLiteral("ads:animalId/ads:eid")).text, QStringLiteral("E1"));
}

void TestAdsUpdatePayload::listBodyReadsBack()
{
    // A payload with nothing set still gives a document: one ads:lov that holds only its name
    // element.
    ADSUpdateTraitPayload empty;
    const QString bare = empty.asXML();
    QVERIFY(AdsTest::startsWithDeclarationAndRoot(bare));
    const AdsTest::Node traits = AdsTest::parse(bare).child(QStringLiteral("ads:traits"));
    QVERIFY(traits.attributes.isEmpty());
    QCOMPARE(traits.at(QStringLiteral("ads:lov")).childNames(), QStringList{"ads:name"});

    ADSUpdateTraitPayload payload;
    payload.setFieldName(QStringLiteral("Breed"));
    payload.setAttribute(QStringLiteral("use"), QStringLiteral("sessionData"));
    // The later value wins. lifeData puts the field in AnimalTable; had sessionData stayed, the
    // location would be WeightTable, as in the rows further down.
    payload.setAttribute(QStringLiteral("use"), QStringLiteral("lifeData"));
    payload.setLOVValues({QStringLiteral("Angus"), QStringLiteral("Hereford")});
    TraitsDomDocUpdateProcessor processor(m_unit->fields());
    QCOMPARE(ADSDocument::_processXML(payload.asXML().toUtf8(), &processor), 0);
    // The label "Breed" leads to the existing field "breed", and the two list values come back
    // joined by a comma.
    const QMap<QString, QString> expected{{"fieldname", "breed"},
                                          {"fieldtype", "listofvaluetype"},
                                          {"labelname", "Breed"},
                                          {"listofvalues", "Angus,Hereford"},
                                          {"location", "AnimalTable"}};
    QCOMPARE(processor.rowList.size(), 1);
    QCOMPARE(payTexts(processor.rowList.first()), expected);
}

void TestAdsUpdatePayload::traitBodiesReadBack_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("update");
    // "key=value;..." with "$health" for the field's name; "-": no trait element.
    QTest::addColumn<QString>("map");

    // What the bodies of the existing field have in common. The numeric row cannot use it, because
    // there the maximum length must be gone.
    const QString health = QStringLiteral("fieldname=$health;labelname=Health;location=AnimalTable;maxinputlen=50;");
    QTest::newRow("ID status on") << "id on" << true << health + "fieldtype=generaltype;isID=true";
    QTest::newRow("ID status off") << "id off" << true << health + "fieldtype=generaltype;isID=false";
    // The label changes while fieldname stays: the field is found by its identifier, not by its
    // label.
    QTest::newRow("label") << "label" << true
                           << "fieldname=$health;labelname=Vigour;location=AnimalTable;maxinputlen=50;"
                              "fieldtype=generaltype;isID=false";
    QTest::newRow("type numeric") << "type numeric" << true
                                  << "fieldname=$health;labelname=Health;location=AnimalTable;fieldtype=numerictype;isID=false";
    // A change to the historic type yields no trait element, so the processor has nothing to
    // return.
    QTest::newRow("type historic") << "type historic" << true << "-";
    QTest::newRow("whole field") << "post" << true << health + "fieldtype=generaltype;isID=false";
    // For a name that no field has, the map holds neither isID nor maxinputlen, as there is no
    // field to take them from.
    QTest::newRow("new label of no field")
        << "label new" << false << "fieldname=atf0099;fieldtype=generaltype;labelname=Girth;location=AnimalTable";
    // A date type reads back as generaltype, whereas the list and numeric types below come back as
    // themselves.
    QTest::newRow("new date type of no field")
        << "type new date" << false << "fieldname=wtf0099;fieldtype=generaltype;labelname=wtf0099;location=WeightTable";
    QTest::newRow("new list type of no field")
        << "type new list" << false
        << "fieldname=wtf0099;fieldtype=listofvaluetype;labelname=wtf0099;location=WeightTable";
    QTest::newRow("new numeric type of no field")
        << "type new numeric" << false
        << "fieldname=wtf0099;fieldtype=numerictype;labelname=wtf0099;location=WeightTable";
    QTest::newRow("whole new field") << "post new" << false
                                     << "fieldname=atf0099;fieldtype=generaltype;labelname=atf0099;location=AnimalTable";
}

void TestAdsUpdatePayload::traitBodiesReadBack()
{
    QFETCH(QString, body);
    QFETCH(bool, update);
    QFETCH(QString, map);
    const QString name = m_health->name();
    ADSUpdateTraitPayload payload;
    QString xml;
    if (body.startsWith(QLatin1String("id"))) {
        // The trait element as the traits resource lists it.
        TraitExporter exporter(m_unit->app()->regionalSettingsModel(), m_unit->fields());
        QDomDocument listing = ADSDocument::newDocument();
        // The element is part of listing, which stays in scope until the payload has been built
        // from it.
        const QDomElement trait = exporter.fieldToDom(listing, m_health);
        xml = payload.updateIDStatusPayload(trait, body == QLatin1String("id on"));
        // The status is written as 1 or 0 in the document but reads back from the processor as
        // true or false.
        QCOMPARE(AdsTest::parse(xml).at(QStringLiteral("ads:traits/ads:text")).attributes.value("isID"),
                 body == QLatin1String("id on") ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (body == QLatin1String("label")) {
        xml = payload.updateLabelPayload(name, QStringLiteral("Vigour"), QStringLiteral("lifeData"));
    } else if (body == QLatin1String("type numeric")) {
        xml = payload.updateTypePayload(name, FieldType::Numeric, QStringLiteral("lifeData"));
    } else if (body == QLatin1String("type historic")) {
        xml = payload.updateTypePayload(name, FieldType::Historic, QStringLiteral("lifeData"));
    } else if (body == QLatin1String("post")) {
        xml = payload.postPayload(name, QStringLiteral("lifeData"));
        TraitExporter exporter(m_unit->app()->regionalSettingsModel(), m_unit->fields());
        // The body for a whole field has to be the exporter's own document for that field, apart
        // from the creation time, so a change to the exporter's form shows up here too.
        QCOMPARE(payWithoutTime(xml), payWithoutTime(exporter.asXML(QList<FieldPtr>{m_health})));
    } else if (body == QLatin1String("label new")) {
        xml = payload.updateLabelPayload(QStringLiteral("atf0099"), QStringLiteral("Girth"), QStringLiteral("lifeData"));
        QVERIFY(AdsTest::parse(xml).at(QStringLiteral("ads:traits/ads:text/ads:maxLength")).isNull());
    } else if (body == QLatin1String("type new date")) {
        xml = payload.updateTypePayload(QStringLiteral("wtf0099"), FieldType::Date, QStringLiteral("sessionData"));
    } else if (body == QLatin1String("type new list")) {
        xml = payload.updateTypePayload(QStringLiteral("wtf0099"), FieldType::List, QStringLiteral("sessionData"));
    } else if (body == QLatin1String("type new numeric")) {
        xml = payload.updateTypePayload(QStringLiteral("wtf0099"), FieldType::Numeric, QStringLiteral("sessionData"));
    } else {
        xml = payload.postPayload(QStringLiteral("atf0099"), QStringLiteral("lifeData"));
    }
    QVERIFY2(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")), qPrintable(xml));
    const AdsTest::Node traits = AdsTest::parse(xml).child(QStringLiteral("ads:traits"));
    // The count is 1 in the historic row too, where ads:traits has no child.
    QCOMPARE(traits.attributes.value("count"), QStringLiteral("1"));
    // value(0) gives an empty node where there is no child, as in the historic row; at(0) would
    // reach past the end of the list.
    QVERIFY(!traits.children.value(0).attributes.contains(QStringLiteral("duplicatesAllowed")));

    std::unique_ptr<TraitsDomDocProcessor> processor;
    // Bodies for the existing field go through the update processor, those for names that no field
    // has through its base class.
    if (update)
        processor = std::make_unique<TraitsDomDocUpdateProcessor>(m_unit->fields());
    else
        processor = std::make_unique<TraitsDomDocProcessor>(m_unit->fields());
    QCOMPARE(ADSDocument::_processXML(xml.toUtf8(), processor.get()), 0);
    // Reached after the processor has run, so a body without a trait must be accepted with 0 and
    // not refused.
    if (map == QLatin1String("-")) {
        QVERIFY(traits.children.isEmpty());
        QVERIFY(processor->rowList.isEmpty());
        return;
    }
    QMap<QString, QString> expected;
    // "a=b;c=d" gives two entries; section('=', 1) takes all that follows the first equals sign.
    for (const QString& pair : map.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        expected.insert(pair.section('=', 0, 0), pair.section('=', 1).replace(QStringLiteral("$health"), name));
    QCOMPARE(processor->rowList.size(), 1);
    QCOMPARE(payTexts(processor->rowList.first()), expected);
}

void TestAdsUpdatePayload::traitBodiesLeaveTheFieldAlone()
{
    // An ID field that allows duplicates: only the whole-field body says so.
    const FieldPtr eid = m_unit->fields()->getField(QStringLiteral("eid"), false);
    QVERIFY(eid && eid->isIDType());
    // Changed on the field object of this function's own unit, so the setting does not carry over
    // to another test.
    eid->setDuplicatesAllowed(true);
    ADSUpdateTraitPayload payload;
    const QString label = payload.updateLabelPayload(QStringLiteral("eid"), QStringLiteral("Tag"), QString());
    // Asks for a list type so that the element becomes ads:lov; the field itself still has to be
    // of the general type afterwards.
    const QString type = payload.updateTypePayload(QStringLiteral("eid"), FieldType::List, QString());
    const QString whole = payload.postPayload(QStringLiteral("eid"), QString());
    QCOMPARE(AdsTest::parse(label).at(QStringLiteral("ads:traits/ads:text/ads:name")).text, QStringLiteral("Tag"));
    // The new label goes into ads:name, and the identifier still says which field is meant.
    QCOMPARE(AdsTest::parse(label).at(QStringLiteral("ads:traits/ads:text/ads:internalIdentifier")).text,
             QStringLiteral("eid"));
    QVERIFY(!AdsTest::parse(label).at(QStringLiteral("ads:traits/ads:text")).attributes.contains("duplicatesAllowed"));
    QVERIFY(!AdsTest::parse(type).at(QStringLiteral("ads:traits/ads:lov")).attributes.contains("duplicatesAllowed"));
    QCOMPARE(AdsTest::parse(whole).at(QStringLiteral("ads:traits/ads:text")).attributes.value("duplicatesAllowed"),
             QStringLiteral("true"));
    // Nothing of the bodies reached the field or its row.
    QCOMPARE(eid->longLabel(), QStringLiteral("EID"));
    QCOMPARE(eid->type(), FieldType::General);
    // The row is checked as well as the object, since a change could reach one and not the other.
    QCOMPARE(m_unit->app()->fieldAttributeTable()->getAttribute(QStringLiteral("eid"), QStringLiteral("labelname")),
             QStringLiteral("EID"));
    QCOMPARE(m_unit->app()->fieldAttributeTable()->getAttribute(QStringLiteral("eid"), QStringLiteral("fieldtype")),
             QStringLiteral("generaltype"));
}

QTEST_GUILESS_MAIN(TestAdsUpdatePayload)
#include "tst_adsupdatepayload.moc"
