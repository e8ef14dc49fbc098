/*
 * Posts, puts, merges and deletes trait documents against a real unit and compares the returned
 * code with what the catalogue, the table schema and the layouts hold afterwards. Rows write their
 * documents with placeholders such as $health, which are replaced by the generated field names
 * before parsing and again in the expected lines. A text dump taken before and after a request
 * shows whether a refused document left a trace. Further tests fill the custom-field limit, force
 * a database error at the last trait and read the reply to a merge. Since requests change the
 * fields, init sets them up again before each row.
 */
#include "ads/adsdocument.h"
#include "ads/traitmodifier.h"
#include "database/databasetable.h"
#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/layoutservices.h"

#include "ads_fixture.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// The rows are spliced in as they are, so the caller has to pass well-formed XML with its special
// characters already escaped.
QByteArray trmDocument(const QByteArray& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\"><ads:header/>"
           "<ads:traits>"
        + inner + "</ads:traits></ads:body>";
}

// One line per catalogue row: label, type, location, deleted, values, name.
QStringList trmCatalogue()
{
    // In SQLite a NULL operand makes a whole concatenation NULL, so the columns that may be unset
    // go through IFNULL. The order of the parts matters: operations() reads the deleted flag from
    // part 3 and the name from the last part.
    return TestSql::column(QStringLiteral(
        "SELECT IFNULL(labelname, '') || '|' || IFNULL(fieldtype, '') || '|' || IFNULL(location, '') || '|' || "
        "IFNULL(isDeletedFlag, '') || '|' || IFNULL(listofvalues, '') || '|' || fieldname FROM FieldAttributeTable "
        "ORDER BY fieldname"));
}

// The schema (columns of the record tables included), the catalogue and the layouts.
QString trmDump()
{
    // The stored CREATE statements contain the columns, so a column left behind by a failed
    // request changes the dump even when no catalogue row remains.
    QStringList dump = TestSql::column(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
    dump << trmCatalogue();
    dump << TestSql::column(QStringLiteral("SELECT sessionid || layoutkey || columnname || isvisible || fieldorder "
                                           "FROM FieldLayoutTable ORDER BY 1"));
    return dump.join(QLatin1Char('\n'));
}

bool trmMatches(const QStringList& lines, const QString& pattern)
{
    // Escaping comes first because the bar between the parts would otherwise mean alternation. It
    // also turns each star into backslash-star, which is then replaced by "any text". A pattern
    // ending in atf* thus accepts whatever number a generated name carries, and the anchors force
    // the whole line to match.
    const QRegularExpression expression(
        QLatin1Char('^') + QRegularExpression::escape(pattern).replace(QStringLiteral("\\*"), QStringLiteral(".*"))
        + QLatin1Char('$'));
    for (const QString& line : lines) {
        if (expression.match(line).hasMatch())
            return true;
    }
    return false;
}
} // namespace

// Trait documents applied to the data fields: codes per operation and what
// the catalogue holds afterwards, the custom-field limit, the rollback of a
// document that fails at its last trait, and the success reply.
class TestTraitModifier : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void operations_data();
    void operations();
    void customFieldLimit();
    void failureAtLastTraitRollsBack();
    void successReplyPerTrait();

private:
    TraitModifier makeModifier() const;
    // Replaces the placeholders of m_names in documents and in expected lines alike.
    QByteArray withNames(QByteArray text) const;
    QString withNames(const QString& text) const { return QString::fromUtf8(withNames(text.toUtf8())); }
    // Returns the code of the request, or -1 if the document cannot be parsed. The rows read from
    // the document are handed out only when a list is passed.
    int run(const QString& operation, const QString& path, const QByteArray& inner, QList<AVMap>* rows = nullptr);

    AdsTest::UnitHolder m_unit;
    // Placeholder to generated field name. The names are known only once init has added the
    // fields, so the static data rows cannot contain them.
    QMap<QString, QString> m_names;
};

void TestTraitModifier::init()
{
    // No test is named as able to share a unit, and the result is not looked at: the fields are
    // added again on each call.
    m_unit.prepare({});
    QVERIFY(m_unit->isOpen());
    m_names.clear();
    const FieldPtr health = m_unit->addField(FieldLocation::AnimalTable, QStringLiteral("Health"));
    const FieldPtr body = m_unit->addField(FieldLocation::AnimalTable, QStringLiteral("Body Score"));
    const FieldPtr old = m_unit->addField(FieldLocation::AnimalTable, QStringLiteral("Old"));
    QVERIFY(health && body && old);
    // Old becomes the deleted trait that the rows revive, fail to merge or fail to delete.
    QVERIFY(m_unit->app()->fieldAttributeTable()->disableOneTrait(old->name()));
    // The drug brings a dosage field of its own, which stands for fields that are deletable but do
    // not count towards the custom-field limit.
    const Drug drug = m_unit->addDrug(QStringLiteral("Ivomec"), QStringLiteral("ml"), false);
    QVERIFY(drug != Drug::null() && drug.dosageField());
    // No placeholder may be the beginning of another, because withNames replaces them one after
    // the other as plain text.
    m_names.insert(QStringLiteral("$health"), health->name());
    m_names.insert(QStringLiteral("$body"), body->name());
    m_names.insert(QStringLiteral("$old"), old->name());
    m_names.insert(QStringLiteral("$dose"), drug.dosageField()->name());
}

void TestTraitModifier::cleanupTestCase()
{
    m_unit.reset();
}

TraitModifier TestTraitModifier::makeModifier() const
{
    QuorvelApp* app = m_unit->app();
    // The modifier works on the services of the running unit, so its changes can be checked
    // through m_unit right after the call.
    return TraitModifier(app->fieldManager(), app->featureModel(), app->fieldAttributeTable(),
                         app->fieldManager()->layouts());
}

QByteArray TestTraitModifier::withNames(QByteArray text) const
{
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        text.replace(it.key().toUtf8(), it.value().toUtf8());
    return text;
}

int TestTraitModifier::run(const QString& operation, const QString& path, const QByteArray& inner, QList<AVMap>* rows)
{
    QDomDocument document;
    // A lone minus stands for a request without a document: parsing is skipped and the null
    // document is passed on. The -1 for a parse failure is not among the codes the rows expect, so
    // a malformed row fails instead of passing by chance.
    if (inner != "-" && !ADSDocument::parsePostedBody(trmDocument(withNames(inner)), &document))
        return -1;
    TraitModifier modifier = makeModifier();
    QList<AVMap> read;
    int result = -1;
    // Whatever is not post, put or merge runs as a delete, so a misspelt operation in a row is not
    // noticed here.
    if (operation == QLatin1String("post"))
        result = modifier.processPostRequest(path, document, read);
    else if (operation == QLatin1String("put"))
        result = modifier.processPutRequest(path, document, read);
    else if (operation == QLatin1String("merge"))
        result = modifier.processMergeRequest(path, document, read);
    else
        result = modifier.processDeleteRequest(path, document, read);
    if (rows)
        *rows = read;
    return result;
}

// Codes as these rows use them: 0 is done or nothing to do, 1 a post of a field that is already
// stored, 2 an unusable value, path or document, 3 a refused post, 4 a refused put or merge, 5 a
// delete of a built-in field and 7 a trait that is missing or deleted. The limit test adds 8.
void TestTraitModifier::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<int>("code");
    // Catalogue lines that must be there afterwards ("*" for any text);
    // none: the database is unchanged.
    QTest::addColumn<QStringList>("present");
    // Field names that must not exist.
    QTest::addColumn<QStringList>("absent");

    const QStringList none;
    QTest::newRow("post without document") << "post" << "/traits" << QByteArray("-") << 0 << none << none;
    // The use decides the table: lifeData goes to AnimalTable with a generated atf name,
    // sessionData to WeightTable.
    QTest::newRow("post a text trait")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\" isID=\"false\"><ads:name>Colour</ads:name><ads:maxLength>12</ads:maxLength>"
                      "</ads:text>")
        << 0 << QStringList{"Colour|generaltype|AnimalTable|false||atf*"} << none;
    // The posted name is kept because it is unused and has the form that belongs to the weight
    // table, the table that sessionData leads to.
    QTest::newRow("post keeps a free posted name")
        << "post" << "/traits"
        << QByteArray("<ads:numeric use=\"sessionData\"><ads:internalIdentifier>wtf0042</ads:internalIdentifier>"
                      "<ads:name>Fat</ads:name></ads:numeric>")
        << 0 << QStringList{"Fat|numerictype|WeightTable|false||wtf0042"} << none;
    QTest::newRow("post names a short form anew")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>atf42</ads:internalIdentifier>"
                      "<ads:name>Odd</ads:name></ads:text>")
        << 0 << QStringList{"Odd|generaltype|AnimalTable|false||atf*"} << QStringList{"atf42"};
    // The form itself is fine, but wtf belongs to the weight table and lifeData leads to the
    // animal table, so the trait gets a new atf name.
    QTest::newRow("post names another table's form anew")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>wtf0043</ads:internalIdentifier>"
                      "<ads:name>Odd2</ads:name></ads:text>")
        << 0 << QStringList{"Odd2|generaltype|AnimalTable|false||atf*"} << QStringList{"wtf0043"};
    // An identifier would become a column name, so text that does not have the expected form is
    // dropped and replaced by a generated name; the trait itself is still created.
    QTest::newRow("post names a statement anew")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>atf0001'; DROP TABLE AnimalTable; --"
                      "</ads:internalIdentifier><ads:name>Odd3</ads:name></ads:text>")
        << 0 << QStringList{"Odd3|generaltype|AnimalTable|false||atf*"}
        << QStringList{"atf0001'; DROP TABLE AnimalTable; --"};
    QTest::newRow("post the label of a stored field")
        << "post" << "/traits" << QByteArray("<ads:text use=\"lifeData\"><ads:name>Health</ads:name></ads:text>") << 1
        << none << none;
    QTest::newRow("post the identifier of a stored field")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>eid</ads:internalIdentifier></ads:text>") << 1
        << none << none;
    // The label belongs to a stored field but the identifier names a different one. That is a
    // conflict with code 3 and not the "already there" of code 1.
    QTest::newRow("post a label of a field of another name")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>atf0077</ads:internalIdentifier>"
                      "<ads:name>Health</ads:name></ads:text>")
        << 3 << none << none;
    // Without a use there is no table to put a new trait into.
    QTest::newRow("post without use") << "post" << "/traits" << QByteArray("<ads:text><ads:name>NoUse</ads:name></ads:text>")
                                      << 3 << none << none;
    QTest::newRow("post a record of no trait kind")
        << "post" << "/traits" << QByteArray("<ads:animal use=\"lifeData\"><ads:name>Kind</ads:name></ads:animal>") << 3
        << none << none;
    QTest::newRow("post an invalid length")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:name>Q</ads:name><ads:maxLength>x</ads:maxLength></ads:text>") << 2
        << none << none;
    // The label matches a deleted trait, so its old field name is used again while type and values
    // come from the document.
    QTest::newRow("post revives a deleted trait")
        << "post" << "/traits"
        << QByteArray("<ads:lov use=\"lifeData\"><ads:name>Old</ads:name><ads:value>a</ads:value><ads:value>b</ads:value>"
                      "</ads:lov>")
        << 0 << QStringList{"Old|listofvaluetype|AnimalTable|false|a,b|$old"} << none;
    // Old lives in the animal table and sessionData asks for the weight table; a revival cannot
    // move a field.
    QTest::newRow("post revives into another table")
        << "post" << "/traits" << QByteArray("<ads:text use=\"sessionData\"><ads:name>Old</ads:name></ads:text>") << 3
        << none << none;
    // The first two traits are valid on their own. The third has no use, and the first must then
    // be gone again, along with its column.
    QTest::newRow("post fails at the third")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>atf0060</ads:internalIdentifier>"
                      "<ads:name>T1</ads:name></ads:text><ads:text use=\"lifeData\"><ads:name>T2</ads:name></ads:text>"
                      "<ads:text><ads:name>T3</ads:name></ads:text>")
        << 3 << none << QStringList{"atf0060"};
    // The second trait clashes with one that the same document has just introduced, not with a
    // stored field, and the whole document is refused.
    QTest::newRow("post the same label twice")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:name>Twin</ads:name></ads:text>"
                      "<ads:text use=\"lifeData\"><ads:name>Twin</ads:name></ads:text>")
        << 3 << none << none;
    QTest::newRow("post the same new name twice")
        << "post" << "/traits"
        << QByteArray("<ads:text use=\"lifeData\"><ads:internalIdentifier>atf0050</ads:internalIdentifier>"
                      "<ads:name>X1</ads:name></ads:text><ads:text use=\"lifeData\"><ads:internalIdentifier>atf0050"
                      "</ads:internalIdentifier><ads:name>X2</ads:name></ads:text>")
        << 3 << none << QStringList{"atf0050"};
    // The document has no name, so the last part of the path supplies the label.
    QTest::newRow("post through a path gives the label")
        << "post" << "/traits/Girth"
        << QByteArray("<ads:numeric use=\"lifeData\"><ads:maxLength>4</ads:maxLength></ads:numeric>") << 0
        << QStringList{"Girth|numerictype|AnimalTable|false||atf*"} << none;

    // Unlike a post, which accepts a missing document with 0, a merge has nothing to work on and
    // answers 2.
    QTest::newRow("merge without document") << "merge" << "/merge/traits" << QByteArray("-") << 2 << none << none;
    QTest::newRow("merge renames a custom trait")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:name>Vigour</ads:name>"
                      "</ads:text>")
        << 0 << QStringList{"Vigour|generaltype|AnimalTable|false||$health"} << none;
    // Finding its own label in the catalogue must not count as a clash. The element kind also
    // changes the type from text to list.
    QTest::newRow("put keeping its own label")
        << "put" << "/traits"
        << QByteArray("<ads:lov use=\"lifeData\"><ads:internalIdentifier>$health</ads:internalIdentifier>"
                      "<ads:name>Health</ads:name><ads:value>x</ads:value></ads:lov>")
        << 0 << QStringList{"Health|listofvaluetype|AnimalTable|false|x|$health"} << none;
    QTest::newRow("merge the label of another field")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:name>EID</ads:name></ads:text>")
        << 4 << none << none;
    // As with a revival, a different use would mean another table, so it is refused and not
    // ignored.
    QTest::newRow("put another use")
        << "put" << "/traits"
        << QByteArray("<ads:text use=\"sessionData\"><ads:internalIdentifier>$health</ads:internalIdentifier></ads:text>")
        << 4 << none << none;
    QTest::newRow("merge a session field as session data")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:text use=\"sessionData\"><ads:internalIdentifier>sessionname</ads:internalIdentifier>"
                      "</ads:text>")
        << 4 << none << none;
    QTest::newRow("merge a missing trait")
        << "merge" << "/merge/traits" << QByteArray("<ads:text><ads:name>Nope</ads:name></ads:text>") << 7 << none << none;
    // A deleted trait counts as missing for a merge; only a post brings it back.
    QTest::newRow("merge a deleted trait")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>$old</ads:internalIdentifier></ads:text>") << 7 << none << none;
    // For built-in fields a new label is dropped without an error, while list values and the type
    // are taken over, as the next two rows show.
    QTest::newRow("merge a built-in label: ignored")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>vid</ads:internalIdentifier><ads:name>Visual</ads:name></ads:text>")
        << 0 << none << none;
    QTest::newRow("merge built-in list values")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:lov><ads:internalIdentifier>breed</ads:internalIdentifier><ads:value>A</ads:value>"
                      "<ads:value>B</ads:value></ads:lov>")
        << 0 << QStringList{"Breed|listofvaluetype|AnimalTable|false|A,B|breed"} << none;
    QTest::newRow("merge a built-in type")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:numeric><ads:internalIdentifier>animalnotes</ads:internalIdentifier></ads:numeric>") << 0
        << QStringList{"Notes|numerictype|WeightTable|false||animalnotes"} << none;
    // The type stays as it is because the field is an ID field; the built-in notes field above
    // does accept the same change.
    QTest::newRow("merge the type of an ID field: ignored")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:numeric><ads:internalIdentifier>eid</ads:internalIdentifier></ads:numeric>") << 0 << none
        << none;
    // Alone, the first trait gives 2, as the next row shows. With a label clash behind it the
    // answer is 4, so the clash wins although it comes second. It also counts for a built-in
    // field, whose new label would otherwise be ignored.
    QTest::newRow("merge an invalid row, then a label clash")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:maxLength>x</ads:maxLength>"
                      "</ads:text><ads:text><ads:internalIdentifier>vid</ads:internalIdentifier><ads:name>EID</ads:name>"
                      "</ads:text>")
        << 4 << none << none;
    QTest::newRow("merge an invalid row")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:maxLength>x</ads:maxLength>"
                      "</ads:text>")
        << 2 << none << none;
    // Here the path picks the trait to change and the name in the document is its new label,
    // whereas in a post the path gives the label.
    QTest::newRow("merge through the trait's path")
        << "merge" << "/merge/traits/Health" << QByteArray("<ads:text><ads:name>Vigour</ads:name></ads:text>") << 0
        << QStringList{"Vigour|generaltype|AnimalTable|false||$health"} << none;
    // A post refuses this element kind because it needs a type; a merge can keep the stored one
    // and just apply the label.
    QTest::newRow("merge a record of no trait kind keeps the type")
        << "merge" << "/merge/traits"
        << QByteArray("<ads:animal><ads:internalIdentifier>$health</ads:internalIdentifier><ads:name>H2</ads:name>"
                      "</ads:animal>")
        << 0 << QStringList{"H2|generaltype|AnimalTable|false||$health"} << none;

    // A delete sets the flag and leaves the row, the label and the type in place, which is what
    // makes a later revival possible.
    QTest::newRow("delete by path") << "delete" << "/traits/Health" << QByteArray("-") << 0
                                    << QStringList{"Health|generaltype|AnimalTable|true||$health"} << none;
    QTest::newRow("delete by decoded path") << "delete" << "/traits/Body%20Score" << QByteArray("-") << 0
                                            << QStringList{"Body Score|generaltype|AnimalTable|true||$body"} << none;
    QTest::newRow("delete by path of no trait") << "delete" << "/traits/Nope" << QByteArray("-") << 7 << none << none;
    // Without a document the path has to consist of exactly two parts, the collection and one
    // label; the next row has one part too many.
    QTest::newRow("delete by path without label") << "delete" << "/traits" << QByteArray("-") << 2 << none << none;
    QTest::newRow("delete by path of three parts") << "delete" << "/traits/a/b" << QByteArray("-") << 2 << none << none;
    QTest::newRow("delete a built-in field")
        << "delete" << "/traits" << QByteArray("<ads:text><ads:internalIdentifier>eid</ads:internalIdentifier></ads:text>")
        << 5 << none << none;
    // The custom field could be deleted, but the built-in one fails the document, so the custom
    // one must still be open afterwards.
    QTest::newRow("delete a custom then a built-in field")
        << "delete" << "/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier></ads:text>"
                      "<ads:text><ads:internalIdentifier>eid</ads:internalIdentifier></ads:text>")
        << 5 << none << none;
    // When both are given, identifier and label have to mean the same field. Here they point to
    // two, so nothing is deleted.
    QTest::newRow("delete with label and name of two fields")
        << "delete" << "/traits"
        << QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:name>EID</ads:name></ads:text>")
        << 2 << none << none;
    // The star covers label, type and table, since only the flag and the name matter for this
    // field.
    QTest::newRow("delete a per-drug field")
        << "delete" << "/traits" << QByteArray("<ads:text><ads:internalIdentifier>$dose</ads:internalIdentifier></ads:text>")
        << 0 << QStringList{"*|true||$dose"} << none;
    QTest::newRow("delete a deleted trait")
        << "delete" << "/traits" << QByteArray("<ads:text><ads:internalIdentifier>$old</ads:internalIdentifier></ads:text>")
        << 7 << none << none;
}

void TestTraitModifier::operations()
{
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(QByteArray, inner);
    QFETCH(int, code);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const QString before = trmDump();
    QCOMPARE(run(operation, path, inner), code);
    // An empty list of expected lines means that schema, catalogue and layouts must be exactly as
    // before, even when the code is 0.
    if (present.isEmpty())
        QCOMPARE(trmDump(), before);
    const QStringList catalogue = trmCatalogue();
    for (const QString& line : qAsConst(present))
        QVERIFY2(trmMatches(catalogue, withNames(line)), qPrintable(withNames(line) + QLatin1Char('\n') + catalogue.join('\n')));
    for (const QString& name : qAsConst(absent)) {
        // The name is the last part of a line, so a star and a bar before it match any row of that
        // name. The field manager is asked as well, since it holds its own fields.
        QVERIFY2(!trmMatches(catalogue, QStringLiteral("*|") + name), qPrintable(name));
        QVERIFY(!m_unit->fields()->getField(name, false));
    }
    // The field manager holds exactly the catalogue's fields, as stored.
    for (const QString& line : catalogue) {
        // Empty parts are kept by the split, so the flag stays at index 3 even when label or
        // values are empty.
        const QStringList parts = line.split(QLatin1Char('|'));
        const FieldPtr field = m_unit->fields()->getField(parts.last(), false);
        QVERIFY2(field, qPrintable(line));
        QCOMPARE(field->deleted(), parts.at(3) == QLatin1String("true"));
    }
}

void TestTraitModifier::customFieldLimit()
{
    // Two open custom fields exist; the deleted one and the drug's fields do not count.
    QuorvelApp* app = m_unit->app();
    const int max = app->featureModel()->getMaxCustomFields();
    // The numbers below are worked out for 100, so a different limit should fail here first.
    QCOMPARE(max, 100);
    // Adds 100 - 5 = 95 open fields, which with Health and Body Score makes 97 and leaves room for
    // three. Writing the rows straight into the catalogue avoids 95 requests.
    for (int i = 0; i < max - 5; ++i)
        QVERIFY(AdsTest::Unit::setCatalogueRow(QStringLiteral("atf%1").arg(1000 + i), QStringLiteral("AnimalTable"),
                                               QStringLiteral("generaltype"), QStringLiteral("Bulk %1").arg(i), false));
    // The rows went in behind the table object's back, so its cache has to be cleared before the
    // fields are counted.
    app->fieldAttributeTable()->clearCache();
    TraitModifier modifier = makeModifier();
    QVERIFY(modifier.satisfyTraitsInsertionCondition(3));
    QVERIFY(!modifier.satisfyTraitsInsertionCondition(4));

    // Reviving Old takes up a place like the new traits do, because it opens a field again. That
    // makes four for three free places.
    const QByteArray four = "<ads:text use=\"lifeData\"><ads:name>L1</ads:name></ads:text>"
                            "<ads:text use=\"sessionData\"><ads:name>L2</ads:name></ads:text>"
                            "<ads:text use=\"lifeData\"><ads:name>Old</ads:name></ads:text>"
                            "<ads:text use=\"lifeData\"><ads:name>L4</ads:name></ads:text>";
    const QString before = trmDump();
    QCOMPARE(run(QStringLiteral("post"), QStringLiteral("/traits"), four), 8);
    QCOMPARE(trmDump(), before);

    // Three, one of them a revival, fill the device to its limit.
    const QByteArray three = four.left(four.lastIndexOf("<ads:text"));
    QCOMPARE(run(QStringLiteral("post"), QStringLiteral("/traits"), three), 0);
    // The limit applies to both record tables together: 97 fields and the three just opened make
    // 100.
    QCOMPARE(app->fieldAttributeTable()->getAllOpenFields(QStringLiteral("AnimalTable"), true).size()
                 + app->fieldAttributeTable()->getAllOpenFields(QStringLiteral("WeightTable"), true).size(),
             max);
    const QString full = trmDump();
    QCOMPARE(run(QStringLiteral("post"), QStringLiteral("/traits"),
                 "<ads:text use=\"lifeData\"><ads:name>L5</ads:name></ads:text>"),
             8);
    QCOMPARE(trmDump(), full);
    // A document without body creates nothing: at the limit that is no failure.
    QCOMPARE(run(QStringLiteral("post"), QStringLiteral("/traits"), "-"), 0);
}

void TestTraitModifier::failureAtLastTraitRollsBack()
{
    // The trigger lets the traits before the last one through and makes the database itself refuse
    // the insert, so the failure comes after real changes and not from an early check of the
    // document.
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER test_abort_last_trait BEFORE INSERT ON FieldAttributeTable "
                                         "WHEN NEW.labelname = 'Last' BEGIN SELECT RAISE(ABORT, 'forced'); END")));
    QByteArray inner;
    // Gives R0 to R9 the names atf0210 to atf0219; 10 + i always has two digits, so each name
    // keeps its four-digit form.
    for (int i = 0; i < 10; ++i)
        inner += "<ads:text use=\"lifeData\"><ads:internalIdentifier>atf02" + QByteArray::number(10 + i)
            + "</ads:internalIdentifier><ads:name>R" + QByteArray::number(i) + "</ads:name></ads:text>";
    // Adds a field in the other table and a revival, so that the rollback has to cover both tables
    // as well as a changed row.
    inner += "<ads:text use=\"sessionData\"><ads:name>R10</ads:name></ads:text>"
             "<ads:lov use=\"lifeData\"><ads:name>Old</ads:name></ads:lov>"
             "<ads:text use=\"lifeData\"><ads:name>Last</ads:name></ads:text>";
    const QString before = trmDump();
    const int heldBefore = m_unit->fields()->getFieldsIncludingDeleted([](const FieldPtr&) { return true; }).size();
    QList<AVMap> rows;
    QCOMPARE(run(QStringLiteral("post"), QStringLiteral("/traits"), inner, &rows), 3);
    // Ten traits from the loop and three more: the document is read in full even though applying
    // it fails.
    QCOMPARE(rows.size(), 13);
    QCOMPARE(trmDump(), before);

    // Memory: columns, fields and layouts as stored.
    auto* database = Database::m_instance;
    // A database rollback does not touch objects in memory, so the column list, the fields and the
    // layouts each need to be put back and are checked one by one.
    QVERIFY(!database->findTable(Database::kAnimalTableName)->dbColumnNameWholeList().contains(QStringLiteral("atf0210")));
    QVERIFY(!m_unit->fields()->getField(QStringLiteral("atf0210"), false));
    QVERIFY(!m_unit->fields()->getFieldByLabel(QStringLiteral("R10")));
    // The revival came before the failure, so the field object has to be marked as deleted again.
    QVERIFY(m_unit->fields()->getFieldByLabel(QStringLiteral("Old"))->deleted());
    QCOMPARE(m_unit->fields()->getFieldsIncludingDeleted([](const FieldPtr&) { return true; }).size(), heldBefore);
    const qint64 session = layoutservices::currentSessionId();
    for (const QString& key : {FieldLayoutSetupModel::kDataEntryFormFieldLayout, FieldLayoutSetupModel::kDataTableFieldLayout}) {
        QStringList held;
        for (const QSharedPointer<LayoutField>& entry : m_unit->fields()->layouts()->fieldLayout(key, -1))
            held << entry->name();
        QVERIFY2(!held.contains(QStringLiteral("atf0210")), qPrintable(key));
        QStringList stored;
        for (const QSharedPointer<LayoutField>& entry : FieldLayoutTable::Reader::fieldList(session, key))
            stored << entry->name();
        // A custom field in the held layout must also be in the stored one. The check is skipped
        // when nothing is stored for the session, and names of other forms are not compared.
        for (const QString& name : qAsConst(held))
            QVERIFY2(stored.isEmpty() || stored.contains(name) || !name.startsWith(QLatin1String("atf")),
                     qPrintable(key + QLatin1Char(' ') + name));
    }

    // Without the fault the same document goes in whole, under the posted names.
    QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER test_abort_last_trait")));
    // Using the same names and labels again also proves that the failed attempt left none of them
    // taken.
    QCOMPARE(run(QStringLiteral("post"), QStringLiteral("/traits"), inner), 0);
    QVERIFY(trmMatches(trmCatalogue(), QStringLiteral("R0|generaltype|AnimalTable|false||atf0210")));
    QVERIFY(database->findTable(Database::kAnimalTableName)->dbColumnNameWholeList().contains(QStringLiteral("atf0210")));
    // The new field must have entered the data table layout as well as the catalogue.
    FieldList entry = m_unit->fields()->layouts()->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1);
    QVERIFY(entry.field(QStringLiteral("atf0210"), false));
}

void TestTraitModifier::successReplyPerTrait()
{
    // The reply is asked of the modifier that handled the request, so run() cannot be used here:
    // its modifier ends with the call.
    TraitModifier modifier = makeModifier();
    QDomDocument document;
    QVERIFY(ADSDocument::parsePostedBody(
        trmDocument(withNames(QByteArray("<ads:text><ads:internalIdentifier>$health</ads:internalIdentifier><ads:name>Vigour</ads:name>"
                              "</ads:text><ads:lov><ads:internalIdentifier>breed</ads:internalIdentifier>"
                              "<ads:value>A</ads:value></ads:lov>"))),
        &document));
    QList<AVMap> rows;
    QCOMPARE(modifier.processMergeRequest(QStringLiteral("/merge/traits"), document, rows), 0);
    const QString reply = modifier.writeOutSuccessResponse(ADSDocument::kTraitsResponse, rows.size());
    QVERIFY(AdsTest::startsWithDeclarationAndRoot(reply));
    const AdsTest::Node root = AdsTest::parse(reply);
    const AdsTest::Node response = root.child(QStringLiteral("ads:traitsResponse"));
    // Each trait is answered by an element of its own kind, in the order of the request.
    QCOMPARE(response.childNames(), QStringList({"ads:text", "ads:lov"}));
    // The reply carries the label after the merge, not the one the field had before.
    QCOMPARE(response.children.at(0).child(QStringLiteral("ads:name")).text, QStringLiteral("Vigour"));
    QCOMPARE(response.children.at(0).attributes.value(QStringLiteral("enabled")), QStringLiteral("true"));
    QCOMPARE(response.children.at(1).at(QStringLiteral("ads:response/ads:success")).text, QStringLiteral("true"));
    // With a result for each trait, a successful reply has no summary element.
    QVERIFY(response.child(QStringLiteral("ads:responseSummary")).isNull());
}

QTEST_GUILESS_MAIN(TestTraitModifier)
#include "tst_traitmodifier.moc"
