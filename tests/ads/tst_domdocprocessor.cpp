/*
 * Runs small XML bodies through ADSDocument::_processXML with the animals processors and compares
 * the returned code and the number of rows left in rowList. A second table sends bodies that are
 * mostly to be refused, some of them to a SessionImportWriter instead, and requires the text dump
 * of the database to be the same before and after. init() stores one animal, and the tables count
 * on its row id being 1 and its eid being AB12. The data tags do more than name the rows:
 * hostileDocuments() picks the import path and fills up the session table by them.
 */
#include "ads/adsdocument.h"
#include "ads/domdocprocessor.h"
#include "ads/sessionimportwriter.h"

#include "ads_fixture.h"

#include <QtTest>

namespace {
// The head leaves ads:body open and procDocument() closes it, so the two have to change together.
const QByteArray kProcDocHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                "<ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>";

QByteArray procDocument(const QByteArray& inner)
{
    return kProcDocHead + inner + "</ads:body>";
}

// Every table's rows and the schema (triggers included), as text.
QString procDatabaseDump()
{
    QString dump;
    // The fixed order of the schema entries lets two dumps of an unchanged database compare equal
    // as plain text.
    QSqlQuery schema(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    QStringList tables;
    while (schema.next()) {
        dump += schema.value(2).toString() + QLatin1Char('\n');
        // Triggers and indexes are covered by their sql text above; they hold no rows that could
        // be selected.
        if (schema.value(0).toString() == QLatin1String("table"))
            tables << schema.value(1).toString();
    }
    for (const QString& table : tables) {
        QSqlQuery rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        while (rows.next()) {
            // The bar after each value keeps columns apart: "ab", "c" gives ab|c| and "a", "bc"
            // gives a|bc|, so text that moves between columns shows up.
            for (int i = 0; i < rows.record().count(); ++i)
                dump += rows.value(i).toString() + QLatin1Char('|');
            dump += QLatin1Char('\n');
        }
    }
    return dump;
}

// Any kind but "update" and "delete" gives the create processor, so a misspelt kind in a data row
// runs as a create.
std::unique_ptr<DomDocProcessor> procMake(const QString& kind, IFieldManager* fields)
{
    if (kind == QLatin1String("update"))
        return std::make_unique<AnimalsDomDocUpdateProcessor>(fields);
    if (kind == QLatin1String("delete"))
        return std::make_unique<AnimalsDomDocDeleteProcessor>(fields);
    return std::make_unique<AnimalsDomDocProcessor>(fields);
}
} // namespace

class TestDomDocProcessor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void animalCodes_data();
    void animalCodes();
    void readsOnlyKnownValues();
    void hostileDocuments_data();
    void hostileDocuments();

private:
    AdsTest::UnitHolder m_unit;
    qint64 m_storedId = -1;
};

void TestDomDocProcessor::init()
{
    // Qt calls init() before each data row as well. When prepare() returns false nothing is added,
    // and m_storedId keeps the value of an earlier call.
    if (!m_unit.prepare({"animalCodes", "hostileDocuments"}))
        return;
    QVERIFY(m_unit->isOpen());
    // The tables write these values in lower case too: ab12 and v1 are meant to find this animal.
    m_storedId = m_unit->addAnimal({{"eid", "AB12"}, {"vid", "V1"}});
    QVERIFY(m_storedId > 0);
}

void TestDomDocProcessor::cleanupTestCase()
{
    m_unit.reset();
}

// The code and the row count are checked apart, because a record can be in rowList although the
// document is refused: "invalid value" expects 2 with one row, "no known child" expects 2 with
// none.
void TestDomDocProcessor::animalCodes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rows");

    // The 1 is the row id of the animal from init(); animalCodes() checks that before it uses a
    // row.
    const QByteArray stored = "<ads:internalIdentifier>1</ads:internalIdentifier>";
    // An empty ads:animals and a record outside it both count as nothing to do: code 0 and no row.
    QTest::newRow("empty location") << "create" << QByteArray("<ads:animals/>") << 0 << 0;
    QTest::newRow("record under body") << "create" << QByteArray("<ads:animal><ads:eid>9</ads:eid></ads:animal>")
                                       << 0 << 0;
    // Inside ads:animals, another ads:animals, an ads:body or an ads:session is refused with 2,
    // while the unknown ads:junk further down is passed over.
    QTest::newRow("nested location") << "create" << QByteArray("<ads:animals><ads:animals/></ads:animals>") << 2 << 0;
    QTest::newRow("body as record") << "create" << QByteArray("<ads:animals><ads:body/></ads:animals>") << 2 << 0;
    QTest::newRow("session in animals")
        << "create" << QByteArray("<ads:animals><ads:session><ads:name>s</ads:name></ads:session></ads:animals>")
        << 2 << 0;
    QTest::newRow("no known child")
        << "create" << QByteArray("<ads:animals><ads:animal><ads:colour>red</ads:colour></ads:animal></ads:animals>")
        << 2 << 0;
    QTest::newRow("comment and junk between")
        << "create"
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal><!-- note --><ads:junk/>"
                      "<ads:animal><ads:eid>N2</ads:eid></ads:animal></ads:animals>")
        << 0 << 2;
    // The eid is compared without regard to case, so ab12 meets the stored AB12. The clash gives
    // 1, and the record is in rowList all the same.
    QTest::newRow("eid in other case")
        << "create" << QByteArray("<ads:animals><ads:animal><ads:eid>ab12</ads:eid></ads:animal></ads:animals>") << 1
        << 1;
    // N1 is not stored, so the 10 comes from the repeat within the document, not from a clash with
    // the database.
    QTest::newRow("eid twice in document")
        << "create"
        << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal>"
                      "<ads:animal><ads:eid>N1</ads:eid></ads:animal></ads:animals>")
        << 10 << 2;
    // The first record clashes with AB12 and ends the run: N5 would be acceptable, but it does not
    // become a row.
    QTest::newRow("stops at first failure")
        << "create"
        << QByteArray("<ads:animals><ads:animal><ads:eid>AB12</ads:eid></ads:animal>"
                      "<ads:animal><ads:eid>N5</ads:eid></ads:animal></ads:animals>")
        << 1 << 1;
    // The stored internal identifier alone makes the record an existing one, even though its eid
    // N9 is new.
    QTest::newRow("internal id before new eid")
        << "create" << QByteArray("<ads:animals><ads:animal>" + stored + "<ads:eid>N9</ads:eid></ads:animal></ads:animals>")
        << 1 << 1;
    QTest::newRow("invalid value")
        << "create"
        << QByteArray("<ads:animals><ads:animal><ads:internalIdentifier>x</ads:internalIdentifier>"
                      "</ads:animal></ads:animals>")
        << 2 << 1;
    // The internal identifier that gives 1 on create is not enough to update by: it gives 7 here,
    // while the delete processor below accepts it with 0.
    QTest::newRow("update by internal id only")
        << "update" << QByteArray("<ads:animals><ads:animal>" + stored + "</ads:animal></ads:animals>") << 7 << 1;
    // A breed identifies no animal, and a record without any identifier has a code of its own, 9
    // instead of 7.
    QTest::newRow("update without identifier")
        << "update" << QByteArray("<ads:animals><ads:animal><ads:breed>X</ads:breed></ads:animal></ads:animals>") << 9
        << 1;
    // The ads:tag element is looked up in the vid field, again ignoring case: v1 finds V1.
    QTest::newRow("update by vid")
        << "update" << QByteArray("<ads:animals><ads:animal><ads:tag>v1</ads:tag></ads:animal></ads:animals>") << 0
        << 1;
    QTest::newRow("delete by internal id")
        << "delete" << QByteArray("<ads:animals><ads:animal>" + stored + "</ads:animal></ads:animals>") << 0 << 1;
    QTest::newRow("delete unknown")
        << "delete" << QByteArray("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal></ads:animals>") << 7
        << 1;
    // Naming the same animal twice is no error when deleting; the 10 that a create gives for a
    // repeated eid does not apply.
    QTest::newRow("delete same twice")
        << "delete"
        << QByteArray("<ads:animals><ads:animal><ads:eid>AB12</ads:eid></ads:animal>"
                      "<ads:animal><ads:eid>AB12</ads:eid></ads:animal></ads:animals>")
        << 0 << 2;
}

void TestDomDocProcessor::animalCodes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, inner);
    QFETCH(int, code);
    QFETCH(int, rows);
    // The tables contain the id as a literal, so any other value here would make them test an
    // animal that is not stored.
    QCOMPARE(m_storedId, qint64(1));
    const auto processor = procMake(kind, m_unit->fields());
    QCOMPARE(ADSDocument::_processXML(procDocument(inner), processor.get()), code);
    QCOMPARE(processor->rowList.size(), rows);
}

void TestDomDocProcessor::readsOnlyKnownValues()
{
    // Two tags, one complete pair and one pair without a value have to shrink to the three entries
    // of the expected map.
    const QByteArray known = "<ads:eid>N1</ads:eid><ads:tag>T1</ads:tag><ads:tag>T2</ads:tag>"
                             "<ads:customLifeTimeData><ads:name>Breed</ads:name><ads:value>Angus</ads:value>"
                             "</ads:customLifeTimeData>"
                             "<ads:customLifeTimeData><ads:name>vid</ads:name></ads:customLifeTimeData>";
    // Every record carries an unknown attribute, ads:colour. The comparison with the whole map
    // shows that it is neither refused nor kept.
    const auto animal = [](const QByteArray& children) {
        return procDocument("<ads:animals><ads:animal ads:colour=\"red\">" + children + "</ads:animal></ads:animals>");
    };
    AnimalsDomDocProcessor processor(m_unit->fields());
    QCOMPARE(ADSDocument::_processXML(animal(known), &processor), 0);
    QCOMPARE(processor.rowList.size(), 1);
    // The later of two elements wins; a pair without a value gives none.
    const AVMap expected{{"eid", "N1"}, {"vid", "T2"}, {"breed", "Angus"}};
    QCOMPARE(processor.rowList.first(), expected);
    QCOMPARE(processor.refusedName(), QString());
    // What the unit cannot take fails the record, named: an element it does
    // not know (names are case-sensitive), a weight field's label.
    const QList<QPair<QByteArray, QString>> refused{
        {"<ads:EID>N2</ads:EID>", QStringLiteral("ads:EID")},
        {"<ads:customLifeTimeData><ads:name>Notes</ads:name><ads:value>x</ads:value></ads:customLifeTimeData>",
         QStringLiteral("Notes")}};
    // Each element gets a new processor, so rowList and refusedName() tell of this document alone.
    // The known part gave 0 above, which leaves the appended element as the cause of the 2.
    for (const auto& [element, name] : refused) {
        AnimalsDomDocProcessor refusing(m_unit->fields());
        QCOMPARE(ADSDocument::_processXML(animal(known + element), &refusing), 2);
        QCOMPARE(refusing.refusedName(), name);
        QVERIFY(refusing.rowList.isEmpty());
    }
}

void TestDomDocProcessor::hostileDocuments_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");

    // This record is accepted in the "well-formed" row, so a refusal of a body built from it is
    // due to what surrounds it.
    const QByteArray animal = "<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal></ads:animals>";
    // The entity c stands for four times the ten letters of a, 40 characters in all, but the body
    // is refused before the processor collects a row.
    QTest::newRow("entity expansion")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY c \"&a;&a;&a;&a;\">]>"
                      "<ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:animals><ads:animal><ads:eid>&c;</ads:eid>"
                      "</ads:animal></ads:animals></ads:body>")
        << 2;
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                      "<ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:animals><ads:animal><ads:eid>&x;</ads:eid>"
                      "</ads:animal></ads:animals></ads:body>")
        << 2;
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE ads:body>") + procDocument(animal) << 2;
    QTest::newRow("undeclared entity")
        << procDocument("<ads:animals><ads:animal><ads:eid>&x;</ads:eid></ads:animal></ads:animals>") << 2;
    // The body, then unknown elements beside the animals, which the walk
    // passes over (inside a record the unit would refuse them by name).
    const auto nested = [](int depth) {
        QByteArray inner;
        // The body itself is level 1, so counting starts at 2: nested(32) puts 31 ads:x elements
        // inside it.
        for (int i = 2; i <= depth; ++i)
            inner += "<ads:x>";
        for (int i = 2; i <= depth; ++i)
            inner += "</ads:x>";
        return procDocument(inner + "<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal></ads:animals>");
    };
    // These two rows fix the limit from both sides: 32 levels are still accepted, 33 are not.
    QTest::newRow("32 levels") << nested(32) << 0;
    QTest::newRow("33 levels") << nested(33) << 2;
    QTest::newRow("100 levels") << nested(100) << 2;
    // Twenty bytes take away the body's end tag, 11 bytes long, and 9 of the 14 bytes that close
    // ads:animals.
    QTest::newRow("truncated") << procDocument(animal).chopped(20) << 2;
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. It has to be adjusted when the bytes change.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe<ads:body>\x01\x02", 15) << 2;
    QTest::newRow("wrong root") << QByteArray("<other:body xmlns:other=\"x\">" + animal + "</other:body>") << 2;
    QTest::newRow("empty body") << QByteArray() << 2;
    // This body parses and reaches the processor, so hostileDocuments() exempts it by its tag from
    // the check for an empty rowList. Renaming the row means changing that check too.
    QTest::newRow("wrong value type")
        << procDocument("<ads:animals><ads:animal><ads:internalIdentifier>1.5</ads:internalIdentifier>"
                        "</ads:animal></ads:animals>")
        << 2;
    QTest::newRow("duplicate ids")
        << procDocument("<ads:animals><ads:animal><ads:eid>N1</ads:eid></ads:animal>"
                        "<ads:animal><ads:eid>N1</ads:eid></ads:animal></ads:animals>")
        << 10;
    QTest::newRow("well-formed") << procDocument(animal) << 0;
    // Rows named "import" go on through the modifier's session import.
    // A record's internal identifier names its animal: one that names none is refused.
    const QByteArray weight = "<ads:animal><ads:internalIdentifier>900</ads:internalIdentifier>"
                              "<ads:weight>5</ads:weight></ads:animal>";
    // The row relies on no animal having the row id 900.
    QTest::newRow("import internal id of no animal")
        << procDocument("<ads:sessions><ads:session><ads:name>S</ads:name><ads:animals>" + weight
                        + "</ads:animals></ads:session></ads:sessions>")
        << 6;
    // The session in this document is in order. The word "capacity" in the tag makes the test fill
    // the table first, so that this one is too many.
    QTest::newRow("import capacity plus one")
        << procDocument("<ads:sessions><ads:session><ads:name>S</ads:name></ads:session></ads:sessions>") << 8;
}

void TestDomDocProcessor::hostileDocuments()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    const QString tag = QLatin1String(QTest::currentDataTag());
    // Filling up comes before the first dump, so the added sessions belong to the state that must
    // stay as it is. With a maximum of 10 and 2 sessions stored, 8 would be added.
    if (tag.contains(QLatin1String("capacity"))) {
        const int sessions = m_unit->value(QStringLiteral("SELECT COUNT(*) FROM SessionTable")).toInt();
        QVERIFY(m_unit->addBareSessions(m_unit->app()->featureModel()->getMaxSessions() - sessions));
    }
    const QString before = procDatabaseDump();
    // Two dumps that both lacked the schema would also be equal, so the first one has to prove
    // that it contains the triggers.
    QVERIFY(before.contains(QLatin1String("CREATE TRIGGER")));
    if (tag.startsWith(QLatin1String("import"))) {
        QDomDocument document;
        // The document must parse here, so the codes expected of import rows come from the
        // importer and not from the parser.
        QVERIFY(ADSDocument::parsePostedBody(body, &document));
        SessionImportWriter modifier(m_unit->fields(), nullptr);
        QList<AVMap> records;
        QCOMPARE(modifier.importSessionsFromXML(document, records), code);
        QCOMPARE(procDatabaseDump(), before);
        return;
    }
    AnimalsDomDocProcessor processor(m_unit->fields());
    QCOMPARE(ADSDocument::_processXML(body, &processor), code);
    // Refused bodies never reach the processor.
    if (code == 2 && QLatin1String(QTest::currentDataTag()) != QLatin1String("wrong value type"))
        QVERIFY(processor.rowList.isEmpty());
    // This holds for the accepted documents too: the processor collects rows and leaves the
    // database alone.
    QCOMPARE(procDatabaseDump(), before);
}

// No window system is needed, so a QCoreApplication is enough. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestDomDocProcessor)
#include "tst_domdocprocessor.moc"
