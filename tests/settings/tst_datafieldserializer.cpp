// Data-field definitions: the "DataField" element written and read back.

#include "settings/datafieldserializer.h"

#include "testboard.h"

#include <QtTest>

namespace {
// Returns the "DataField" element that save() puts under the root, or a null element if there is
// none. The returned handle holds a reference of its own, so the element and its children stay
// readable after the local document is gone.
QDomElement saved(const DataFieldSerializer& definition, bool isFavourite)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("DataFields"));
    document.appendChild(root);
    // A copy is saved, so the caller's definition stays as it was.
    DataFieldSerializer copy(definition);
    copy.save(root, document, isFavourite);
    return root.firstChildElement(DataFieldSerializer::kDataField);
}

// Reads a definition from XML text whose root is the "DataField" element. The definition is
// returned even when load() fails, so that a test can see which members a refused element has
// already set; a caller that leaves result out does not learn of the failure.
DataFieldSerializer loaded(const QString& element, bool* result = nullptr)
{
    QDomDocument document;
    document.setContent(element);
    DataFieldSerializer definition;
    const bool ok = definition.load(nullptr, document.documentElement(), true);
    if (result)
        *result = ok;
    return definition;
}

// Goes through text rather than passing the element on, so that escaping and parsing take part. It
// saves as for a favourite, where a custom name such as atf0003 is left out and cannot come back.
DataFieldSerializer roundTrip(const DataFieldSerializer& definition)
{
    QDomDocument document;
    // The element belongs to the document inside saved(), so it is imported first. The deep copy
    // takes child elements along; without it the list_of_values element would be lost.
    document.appendChild(document.importNode(saved(definition, true), true));
    return loaded(document.toString());
}
} // namespace

class TestDataFieldSerializer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameInFavourites_data();
    void nameInFavourites();
    void typeSpecificParts();
    void textsSurviveEscaping_data();
    void textsSurviveEscaping();
    void reading_data();
    void reading();
};

void TestDataFieldSerializer::initTestCase()
{
    TestSupport::ensureLogger();
}

void TestDataFieldSerializer::nameInFavourites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFavourite");
    QTest::addColumn<bool>("hasName");

    // The same name atf0003 is dropped in a favourite and kept elsewhere, while the built-in vid
    // keeps its name even in a favourite.
    QTest::newRow("custom animal field in a favourite") << "atf0003" << true << false;
    QTest::newRow("custom weight field in a favourite") << "wtf0012" << true << false;
    QTest::newRow("custom field elsewhere") << "atf0003" << false << true;
    QTest::newRow("built-in field in a favourite") << "vid" << true << true;
}

void TestDataFieldSerializer::nameInFavourites()
{
    QFETCH(QString, name);
    QFETCH(bool, isFavourite);
    QFETCH(bool, hasName);

    DataFieldSerializer definition;
    definition.m_name = name;
    definition.m_label = QStringLiteral("Tag");
    definition.m_fieldType = FieldType::General;
    definition.m_location = FieldLocation::AnimalTable;
    const QDomElement element = saved(definition, isFavourite);
    // Asks for the attribute itself, because attribute() gives an empty string both for a missing
    // name and for an empty one.
    QCOMPARE(element.hasAttribute(QStringLiteral("name")), hasName);
    QCOMPARE(element.attribute(QStringLiteral("version")), QStringLiteral("1"));
    QCOMPARE(element.attribute(QStringLiteral("fieldType")), QStringLiteral("generaltype"));
    QCOMPARE(element.attribute(QStringLiteral("location")), QStringLiteral("AnimalTable"));
    QCOMPARE(element.attribute(QStringLiteral("isID")), QStringLiteral("false"));
}

void TestDataFieldSerializer::typeSpecificParts()
{
    DataFieldSerializer list;
    list.m_fieldType = FieldType::List;
    // An empty list is still written, as "[]"; a missing element would give an empty text here.
    QCOMPARE(saved(list, true).firstChildElement(QStringLiteral("list_of_values")).text(), QStringLiteral("[]"));
    list.m_fieldType = FieldType::General;
    list.m_listOfValues = QStringList{QStringLiteral("a")};
    // The type decides, not the content: the list holds "a", yet a general field writes no element
    // for it.
    QVERIFY(saved(list, true).firstChildElement(QStringLiteral("list_of_values")).isNull());

    DataFieldSerializer historic;
    historic.m_fieldType = FieldType::Historic;
    historic.m_baseField = QStringLiteral("Weight");
    historic.m_baseFieldSource = QStringLiteral("Session");
    const QDomElement element = saved(historic, true);
    // The default "absent" tells a missing attribute from an empty one: a null date must be
    // written as an empty fromDate.
    QCOMPARE(element.attribute(QStringLiteral("fromDate"), QStringLiteral("absent")), QString());
    const DataFieldSerializer back = roundTrip(historic);
    QVERIFY(back.m_fromDate.isNull());
    QVERIFY(back.m_toDate.isNull());
    QCOMPARE(back.m_baseFieldSource, QStringLiteral("Session"));

    historic.m_fromDate = QDate(2021, 3, 4);
    QCOMPARE(roundTrip(historic).m_fromDate, QDate(2021, 3, 4));

    // The relationship travels with a relational definition: a sire field stays one.
    DataFieldSerializer relational;
    relational.m_fieldType = FieldType::Relational;
    relational.m_baseField = QStringLiteral("EID");
    relational.m_relationship = QStringLiteral("Sire");
    QCOMPARE(roundTrip(relational).m_relationship, QStringLiteral("Sire"));
    QCOMPARE(roundTrip(relational).m_baseField, QStringLiteral("EID"));
}

// The ampersand and the angle brackets are markup in XML, and square brackets also enclose the
// written list, so each of these texts could be cut or split on its way back.
void TestDataFieldSerializer::textsSurviveEscaping_data()
{
    QTest::addColumn<QString>("label");
    for (const char* label : {"A & B", "<tag>", "one,two", "[x]", "a^b", "plain"})
        QTest::newRow(label) << QString::fromLatin1(label);
}

void TestDataFieldSerializer::textsSurviveEscaping()
{
    QFETCH(QString, label);
    DataFieldSerializer definition;
    definition.m_label = label;
    definition.m_description = label;
    definition.m_fieldType = FieldType::List;
    // The second value shows a wrong split: with the label "one,two" two values must come back,
    // not three.
    definition.m_listOfValues = QStringList{label, QStringLiteral("other")};
    const DataFieldSerializer back = roundTrip(definition);
    QCOMPARE(back.m_label, label);
    QCOMPARE(back.m_description, label);
    QCOMPARE(back.m_listOfValues, definition.m_listOfValues);
}

void TestDataFieldSerializer::reading_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("result");
    // The number behind FieldType; -1 is expected for an unknown type and for an element refused
    // because of its version.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("isId");
    // The base field source for a historic field (type 6), or the serial ports joined with commas.
    QTest::addColumn<QString>("extra");

    // Without a version attribute the element counts as old, and a general field named timestamp
    // is turned into type 5. The next row differs only in its version and stays 0.
    QTest::newRow("old timestamp becomes a time field")
        << "<DataField name=\"timestamp\" fieldType=\"generaltype\"/>" << true << 5 << false << "";
    QTest::newRow("timestamp of version 1 stays general")
        << "<DataField version=\"1\" name=\"timestamp\" fieldType=\"generaltype\"/>" << true << 0 << false << "";
    // The load fails, but the type is already 7 by then: the missing base is noticed after the
    // type is read.
    QTest::newRow("relational without base fails")
        << "<DataField version=\"1\" fieldType=\"relationaltype\" baseField=\"\"/>" << false << 7 << false << "";
    // Unlike a relational field, a historic one may lack its base; its source then becomes "Last".
    QTest::newRow("historic without base is read")
        << "<DataField version=\"1\" fieldType=\"historictype\"/>" << true << 6 << false << "Last";
    QTest::newRow("isID True is false")
        << "<DataField version=\"1\" fieldType=\"generaltype\" isID=\"True\"/>" << true << 0 << false << "";
    QTest::newRow("isID true") << "<DataField version=\"1\" fieldType=\"generaltype\" isID=\"true\"/>" << true << 0
                               << true << "";
    // Unknown texts are no failure: the load succeeds with type -1 and an unknown location.
    QTest::newRow("unknown type and location")
        << "<DataField version=\"1\" fieldType=\"odd\" location=\"Nowhere\"/>" << true << -1 << false << "";
    // The version is checked before the rest is taken over, so isID stays false although the
    // element says true.
    QTest::newRow("unreadable version refused")
        << "<DataField version=\"x\" fieldType=\"generaltype\" isID=\"true\"/>" << false << -1 << false << "";
    // The number does not fit a 32-bit int. Were it taken for an old document, the timestamp field
    // would become type 5.
    QTest::newRow("version too large for a number refused")
        << "<DataField version=\"99999999999\" name=\"timestamp\" fieldType=\"generaltype\"/>" << false << -1
        << false << "";
    // An unreadable port keeps its place as 0, so 2 and x are read as "2,0".
    QTest::newRow("old serial port list")
        << "<DataField fieldType=\"generaltype\"><serialInputPortIndexList><value>2</value><value>x</value>"
           "</serialInputPortIndexList></DataField>"
        << true << 0 << false << "2,0";
}

void TestDataFieldSerializer::reading()
{
    QFETCH(QString, element);
    QFETCH(bool, result);
    QFETCH(int, type);
    QFETCH(bool, isId);
    QFETCH(QString, extra);

    bool ok = false;
    const DataFieldSerializer definition = loaded(element, &ok);
    QCOMPARE(ok, result);
    QCOMPARE(static_cast<int>(definition.m_fieldType), type);
    QCOMPARE(definition.m_isID, isId);
    // Holds for every row: the elements name no location, or one that does not exist.
    QCOMPARE(definition.m_location, FieldLocation::Unknown);
    if (type == 6)
        QCOMPARE(definition.m_baseFieldSource, extra);
    if (!definition.m_serialInputPortIndexList.isEmpty()) {
        QStringList ports;
        for (int port : definition.m_serialInputPortIndexList)
            ports << QString::number(port);
        QCOMPARE(ports.join(QLatin1Char(',')), extra);
    }
}

QTEST_GUILESS_MAIN(TestDataFieldSerializer)
#include "tst_datafieldserializer.moc"
