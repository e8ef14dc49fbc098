// The consistency checks of every start: catalogue rows of the built-in and
// custom columns, the counters in SettingTable and the session environments.

#include "database/fieldattributes.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"

#include "oldschemadb.h"
#include "testsql.h"
#include "startup_fixture.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// "type:display:input:isID:location" of a catalogue row; empty without one.
QString attributeRow(const QString& name)
{
    // Folds five attributes into one string, so a single comparison checks them together, for
    // example "generaltype:16:50:true:AnimalTable". In SQL, || with a NULL operand gives NULL, so
    // a row with one of the five unset also reads as empty here. Keep the order of the fields in
    // step with the expected strings in the data tables.
    return StartupFixture::value(QStringLiteral("SELECT fieldtype || ':' || maxNumOfDisplayChars || ':' || maxinputlen "
                                                "|| ':' || isID || ':' || location FROM FieldAttributeTable "
                                                "WHERE fieldname = ?"),
                                 {name})
        .toString();
}

bool startIndexExists(const QString& name)
{
    // The count yields a row even when the index is absent, so the result is 0 or 1. The name is
    // compared with its letter case, so "atf0003Idx" has to match exactly.
    return StartupFixture::value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                                 {name})
               .toInt()
        == 1;
}

} // namespace

// Most tests share one pattern: start() runs the checks on the database file, stop() ends that
// run, plain SQL then puts the file into some earlier state, and the next start() has to repair it
// or leave it alone. The results are read straight from the tables with StartupFixture, in part
// also through the running program. The _data functions supply rows, and each row runs with its
// own fixture.
class TestStartupChecks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtInMap();
    void freshDatabaseRows_data();
    void freshDatabaseRows();
    void freshDatabaseFlagsAndCatalogue();
    void blacklistedColumnsGetNoRow();
    void customColumnWithoutRow();
    void emptyAttributesAreFilled_data();
    void emptyAttributesAreFilled();
    void creatingRowKeepsOtherFlags();
    void customColumnCounters_data();
    void customColumnCounters();
    void newSessionCounter_data();
    void newSessionCounter();
    void emptySessionEnvironments();
    void showHideSettingClearsRecordLayouts();
    void outdatedSchemaIsLeftAlone();
    void idFieldsOfEarlierFilesIndexedAtStart_data();
    void idFieldsOfEarlierFilesIndexedAtStart();

private:
    // A first start, then a stop: the file of an earlier run to change.
    void earlierRun();

    // Held by pointer so that init() and cleanup() can bound its life to one test row; the test
    // object itself lives through the whole run.
    std::unique_ptr<StartupFixture> m_fixture;
};

void TestStartupChecks::init()
{
    // Qt Test calls init() before every test function and every data row. If the check below
    // fails, the test body is not run, so the tests can rely on an open database.
    m_fixture = std::make_unique<StartupFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestStartupChecks::cleanup()
{
    // Released here instead of leaving it to the next init(): make_unique builds the new fixture
    // before the assignment destroys the old one, so two would be alive at once. Qt Test also
    // calls cleanup() after a failed check, which is why tests may end without stop().
    m_fixture.reset();
}

void TestStartupChecks::earlierRun()
{
    // The first start writes the catalogue rows, the counters and session 1, which the tests then
    // edit. The stop has to come before the edits, so that the following start() meets them as
    // stored state.
    m_fixture->start();
    m_fixture->stop();
}

void TestStartupChecks::builtInMap()
{
    // The map is built without starting the program, so this tests the built-in definitions apart
    // from what the checks write. The size is exact: adding or removing a built-in column means
    // changing the number here as well.
    const QMap<QString, FieldAttributes> map = InitDbColumnNameToFieldAttributeMap();
    QCOMPARE(map.size(), 57);
    QCOMPARE(map.value(QStringLiteral("previousfleeceweight")).type, QStringLiteral("historictype"));
    QCOMPARE(map.value(QStringLiteral("dameid")).type, QStringLiteral("relationaltype"));
    QCOMPARE(map.value(QStringLiteral("animalnotes")).displayLength, 20);
    QCOMPARE(map.value(QStringLiteral("animalnotes")).inputLength, 128);
    // No built-in column asks for one of these three flags. freshDatabaseFlagsAndCatalogue()
    // expects the same of the rows written from a fresh start.
    for (const FieldAttributes& attributes : map)
        QVERIFY(!attributes.isRepeat && !attributes.isAutoInc && !attributes.isMandatory);
}

void TestStartupChecks::freshDatabaseRows_data()
{
    // The second column has the format of attributeRow(): type, display length, input length, ID
    // flag, table. An empty string there means that the column must have no catalogue row.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("row");

    QTest::newRow("vid: ID") << "vid" << "generaltype:16:50:true:AnimalTable";
    QTest::newRow("eid: EID limits") << "eid" << "generaltype:16:16:true:AnimalTable";
    QTest::newRow("dob: date") << "dob" << "datetype:10:10:false:AnimalTable";
    // A table column that the map does not know still gets a row, with the general type and the
    // limits 16 and 50. customColumnWithoutRow() expects the same defaults for a custom column.
    QTest::newRow("not in the map") << "earliestdomesticslaughterdate" << "generaltype:16:50:false:AnimalTable";
    QTest::newRow("timestamp: a time field") << "timestamp" << "timetype:8:8:false:WeightTable";
    QTest::newRow("groupcount") << "groupcount" << "numerictype:2:2:false:WeightTable";
    QTest::newRow("sessionname") << "sessionname" << "generaltype:20:32:false:SessionTable";
    QTest::newRow("sessioncount") << "sessioncount" << "numerictype:8:5:false:SessionTable";
    QTest::newRow("drug name") << "name" << "generaltype:16:16:false:DrugAttributeTable";
    QTest::newRow("dosage") << "dosage" << "numericpositivetype:8:8:false:DrugAttributeTable";
    QTest::newRow("rolepermissions") << "rolepermissions" << "generaltype:8:8:false:RoleTable";
    QTest::newRow("username") << "username" << "generaltype:16:50:false:UserTable";
    // Internal columns such as keys and bookkeeping values exist in the tables but must stay out
    // of the catalogue. Their expected value is a null QString, which Qt treats as equal to an
    // empty one. The column name also serves as the row's name in the test output.
    for (const char* excluded : {"animalid", "weightid", "sessionid", "sessionenv", "sessionresolution", "sessiondirty",
                                 "sessionnonnullweightcount", "sessionweightidcount", "drugid", "isdeleted",
                                 "isprorata", "roleid", "userid"})
        QTest::newRow(excluded) << excluded << QString();
}

void TestStartupChecks::freshDatabaseRows()
{
    QFETCH(QString, column);
    QFETCH(QString, row);

    // The fixture is started once per data row, so each column is checked against a newly
    // completed start.
    m_fixture->start();
    QCOMPARE(attributeRow(column), row);
}

void TestStartupChecks::freshDatabaseFlagsAndCatalogue()
{
    m_fixture->start();
    // The flags are stored as the text 'true' or 'false', not as numbers, hence the string
    // comparison. The query counts the rows where a flag differs from 'false', and there must be
    // none.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable WHERE isRepeat != 'false' "
                                                  "OR isAutoInc != 'false' OR isMandatory != 'false' "
                                                  "OR isNewFieldFlag != 'false'"))
                 .toInt(),
             0);
    // The catalogue of the running program sees the rows written by the checks.
    IFieldAttributeTable* fat = m_fixture->app()->fieldAttributeTable();
    QCOMPARE(fat->getAttribute(QStringLiteral("vid"), IFieldAttributeTable::kLocationColumnName),
             QStringLiteral("AnimalTable"));
    // A second start finds every row and adds none.
    const int rows = StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable")).toInt();
    // Guards the comparison after the second start: with an empty catalogue both counts would be 0
    // and would match without proving anything.
    QVERIFY(rows > 50);
    m_fixture->stop();
    m_fixture->start();
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable")).toInt(), rows);
}

void TestStartupChecks::blacklistedColumnsGetNoRow()
{
    m_fixture->start();
    QuorvelApp* app = m_fixture->app();
    // The list depends on the feature model of the running program, so it is asked for after
    // start() and not written out here. The test therefore holds with security on or off.
    const QStringList hidden = app->fieldAttributeTable()->blackListedFieldsForDeviceModel(app->featureModel());
    const bool security = app->featureModel()->securityEnabled();
    // The user stamp is hidden exactly when security is disabled. The two branches exclude each
    // other: either the loop below finds no row for it, or the last check demands its full row.
    QCOMPARE(hidden.contains(QStringLiteral("userstamp")), !security);
    for (const QString& name : hidden)
        QVERIFY2(attributeRow(name).isEmpty(), qPrintable(name));
    if (security)
        QCOMPARE(attributeRow(QStringLiteral("userstamp")), QStringLiteral("generaltype:16:50:false:WeightTable"));
}

void TestStartupChecks::customColumnWithoutRow()
{
    earlierRun();
    // Adds the column to the table without telling the catalogue. The next start has to notice it
    // from the table itself and write a row with the general defaults, 16 and 50.
    QVERIFY(StartupFixture::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf012 TEXT")));
    m_fixture->start();
    QCOMPARE(attributeRow(QStringLiteral("atf012")), QStringLiteral("generaltype:16:50:false:AnimalTable"));
}

void TestStartupChecks::emptyAttributesAreFilled_data()
{
    // The type is a QVariant and not a string, so that a row can also bind SQL NULL.
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QString>("row");

    // A null variant of string type is bound as NULL. Without a type the field becomes a general
    // one and takes the limits that go with it, 16 and 50.
    QTest::newRow("no type") << QVariant(QVariant::String) << "generaltype:16:50:false:AnimalTable";
    QTest::newRow("empty type") << QVariant(QString::fromLatin1("")) << "generaltype:16:50:false:AnimalTable";
    // A type that is present is kept, and the missing limits follow from it: 8 and 8 for numeric,
    // 10 and 10 for a date, 16 and 16 for a list of values.
    QTest::newRow("numeric") << QVariant(QStringLiteral("numerictype")) << "numerictype:8:8:false:AnimalTable";
    QTest::newRow("date") << QVariant(QStringLiteral("datetype")) << "datetype:10:10:false:AnimalTable";
    QTest::newRow("list of values") << QVariant(QStringLiteral("listofvaluetype"))
                                    << "listofvaluetype:16:16:false:AnimalTable";
    // This type has no limits of its own when gaps are filled, so it gets the general 16 and 50.
    // The built-in dosage column has the same type but 8 and 8 in freshDatabaseRows_data(), so the
    // type alone does not decide a built-in column's limits.
    QTest::newRow("numeric positive: general limits") << QVariant(QStringLiteral("numericpositivetype"))
                                                      << "numericpositivetype:16:50:false:AnimalTable";
}

void TestStartupChecks::emptyAttributesAreFilled()
{
    QFETCH(QVariant, type);
    QFETCH(QString, row);

    earlierRun();
    // Two columns are used side by side: atf001 has gaps to be filled, atf002 is complete and must
    // come through unchanged.
    QVERIFY(StartupFixture::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf001 TEXT")));
    QVERIFY(StartupFixture::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf002 TEXT")));
    // For atf001 the location, both limits and the ID flag are left out, so the expected row shows
    // values that the start has to supply.
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, fieldtype, labelname) "
                                                "VALUES ('atf001', ?, ''), "
                                                "('atf002', 'numerictype', 'Kept')"),
                                 {type}));
    // These values differ on purpose from what the check would fill in: a numeric field would get
    // 8 and 8, and the column really belongs to AnimalTable. Overwriting a present attribute would
    // therefore show up below.
    QVERIFY(StartupFixture::exec(QStringLiteral("UPDATE FieldAttributeTable SET location = 'WeightTable', "
                                                "maxNumOfDisplayChars = 3, maxinputlen = 4 WHERE fieldname = 'atf002'")));
    m_fixture->start();
    QCOMPARE(attributeRow(QStringLiteral("atf001")), row);
    // A field without a label is given its own column name as label.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT labelname FROM FieldAttributeTable WHERE fieldname = 'atf001'"))
                 .toString(),
             QStringLiteral("atf001"));
    // Attributes that are present stay as they are.
    QCOMPARE(attributeRow(QStringLiteral("atf002")), QStringLiteral("numerictype:3:4:false:WeightTable"));
    // The label has to be one that differs from the column name, or this could not tell a kept
    // label from a filled one.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT labelname FROM FieldAttributeTable WHERE fieldname = 'atf002'"))
                 .toString(),
             QStringLiteral("Kept"));
}

void TestStartupChecks::creatingRowKeepsOtherFlags()
{
    earlierRun();
    // Flags default to 'false', so 'true' on a row that needs no repair reveals a check that
    // resets flags across the table while it adds a row elsewhere.
    QVERIFY(StartupFixture::exec(QStringLiteral("UPDATE FieldAttributeTable SET isRepeat = 'true', isMandatory = 'true' "
                                                "WHERE fieldname = 'breed'")));
    // The missing row forces the start to create one. The column dob is in the built-in map, so it
    // must return with its date type and the limits 10 and 10, not with the general defaults.
    QVERIFY(StartupFixture::exec(QStringLiteral("DELETE FROM FieldAttributeTable WHERE fieldname = 'dob'")));
    m_fixture->start();
    QCOMPARE(attributeRow(QStringLiteral("dob")), QStringLiteral("datetype:10:10:false:AnimalTable"));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT isRepeat || isMandatory FROM FieldAttributeTable "
                                                  "WHERE fieldname = 'breed'"))
                 .toString(),
             QStringLiteral("truetrue"));
}

void TestStartupChecks::customColumnCounters_data()
{
    // The statements run in order between the two starts; the other columns are the expected
    // counters of AnimalTable and WeightTable, kept as text like the settings.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("animal");
    QTest::addColumn<QString>("weight");

    // Deleted counters are created again, and without custom fields they start at 0.
    QTest::newRow("rows missing") << QStringList{QStringLiteral("DELETE FROM SettingTable WHERE key LIKE "
                                                                "'%customColumnCounter'")}
                                  << "0" << "0";
    // The counter is the highest number in the field names, not the number of fields: atf003 and
    // atf011 give 11, not 2. Leading zeros drop out, so wtf0002 gives 2. The ttf0009 field belongs
    // to TreatmentTable and moves neither counter. Only catalogue rows are inserted, no columns,
    // so the numbers come from the catalogue.
    QTest::newRow("highest custom numbers")
        << QStringList{QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, location) VALUES "
                                      "('atf003', 'AnimalTable'), ('atf011', 'AnimalTable'), "
                                      "('wtf0002', 'WeightTable'), ('ttf0009_drugbatch', 'TreatmentTable')")}
        << "11" << "2";
    // The counter is set to the highest field and may go down as well as up: 15 becomes 3 for the
    // animals, and 0 for the weights, which have no custom field.
    QTest::newRow("counter above the highest field")
        << QStringList{QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, location) VALUES "
                                      "('atf003', 'AnimalTable')"),
                       QStringLiteral("UPDATE SettingTable SET value = '15' WHERE key LIKE '%customColumnCounter'")}
        << "3" << "0";
}

void TestStartupChecks::customColumnCounters()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, animal);
    QFETCH(QString, weight);

    earlierRun();
    // The statement itself is the failure message, which tells which one of a row with several
    // went wrong.
    for (const QString& statement : statements)
        QVERIFY2(StartupFixture::exec(statement), qPrintable(statement));
    m_fixture->start();
    QCOMPARE(StartupFixture::setting(Settings::kAnimalTableCustomColumnCounter), animal);
    QCOMPARE(StartupFixture::setting(Settings::kWeightTableCustomColumnCounter), weight);
}

void TestStartupChecks::newSessionCounter_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("expected");

    // Both statements take the settings key as their one parameter. A missing counter returns as
    // "002", with three digits. An existing "017" is kept although the file holds just one
    // session, so unlike the custom column counters it is not worked out anew.
    QTest::newRow("missing") << "DELETE FROM SettingTable WHERE key = ?" << "002";
    QTest::newRow("kept") << "UPDATE SettingTable SET value = '017' WHERE key = ?" << "017";
}

void TestStartupChecks::newSessionCounter()
{
    QFETCH(QString, statement);
    QFETCH(QString, expected);

    earlierRun();
    QVERIFY(StartupFixture::exec(statement, {QString::fromLatin1(Settings::kNewSessionDefaultNumberCounter)}));
    m_fixture->start();
    QCOMPARE(StartupFixture::setting(Settings::kNewSessionDefaultNumberCounter), expected);
}

void TestStartupChecks::emptySessionEnvironments()
{
    earlierRun();
    // Session 1 comes from the first start, so these four rows make five. Sessions 2 and 3 are to
    // be filled, while 4 and 5 must come through as they are.
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionenv) VALUES "
                                                "(2, NULL), (3, NULL), (4, ''), (5, '<Settings/>')")));
    m_fixture->start();
    // The ordering by ID fixes the positions: index 1 is session 2, index 4 is session 5.
    const QStringList environments =
        StartupFixture::column(QStringLiteral("SELECT sessionenv FROM SessionTable ORDER BY sessionid"));
    QCOMPARE(environments.size(), 5);
    // Both NULL rows get identical text, so the default environment carries nothing that belongs
    // to a particular session.
    QCOMPARE(environments.at(2), environments.at(1));
    QCOMPARE(environments.at(3), QString());
    QCOMPARE(environments.at(4), QStringLiteral("<Settings/>"));

    // Session 2 stands for the filled rows. Parsing the text proves that it is well-formed XML,
    // and the structure can then be checked without depending on white space.
    QDomDocument document;
    QVERIFY(document.setContent(environments.at(1)));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Settings"));
    QStringList children;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child.tagName();
    // The order counts as well as the names, because the list is filled in document order.
    QCOMPARE(children, (QStringList{QStringLiteral("DraftingSetupModel"), QStringLiteral("version")}));
    // The version is a fixed part of the default environment. A change to that text in the program
    // has to be made here too.
    QCOMPARE(root.firstChildElement(QStringLiteral("version")).text(), QStringLiteral("4.8.2.12303"));
}

void TestStartupChecks::showHideSettingClearsRecordLayouts()
{
    m_fixture->start();
    // layouts() does not return the concrete type, but the spies need it to name its signals. The
    // check below ends the test before a null pointer could reach them.
    auto* layouts = dynamic_cast<FieldLayoutSetupModel*>(m_fixture->app()->fieldManager()->layouts());
    QVERIFY(layouts);
    // The spies are created after start(), so signals sent during the start do not count.
    QSignalSpy table(layouts, &FieldLayoutSetupModel::dataTableFieldLayoutChanged);
    QSignalSpy form(layouts, &FieldLayoutSetupModel::dataEntryFormFieldLayoutChanged);
    // Each signal has to arrive exactly once and before the call returns, since the counts are
    // read at once without running an event loop.
    Database::setDefaultToAnyEmptySessionShowHideSetting();
    QCOMPARE(table.count(), 1);
    QCOMPARE(form.count(), 1);
}

void TestStartupChecks::outdatedSchemaIsLeftAlone()
{
    // A version-0 file whose session table lacks the data-table layout: the
    // upgrade stops below version 28. Its custom columns and counters, and
    // everything else, stay as the committed steps left them.
    QVERIFY(OldSchemaDb::createVersion0());
    // The missing column is what makes an upgrade step fail; the steps before it have already been
    // committed.
    QVERIFY(StartupFixture::exec(QStringLiteral("ALTER TABLE SessionTable DROP COLUMN sessiondatatablefieldlayout")));
    // Neither column has a catalogue row. On a normal start they would gain one, as
    // customColumnWithoutRow() shows, so an unchanged row count later proves that the checks did
    // not run.
    QVERIFY(StartupFixture::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0003 TEXT")));
    QVERIFY(StartupFixture::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0002 TEXT")));
    // The counters agree with the two columns, 3 for atf0003 and 2 for wtf0002, and must still do
    // so after the failed start.
    QVERIFY(StartupFixture::exec(QStringLiteral("UPDATE SettingTable SET value = '3' WHERE key = ?"),
                                 {QString::fromLatin1(Settings::kAnimalTableCustomColumnCounter)}));
    QVERIFY(StartupFixture::exec(QStringLiteral("UPDATE SettingTable SET value = '2' WHERE key = ?"),
                                 {QString::fromLatin1(Settings::kWeightTableCustomColumnCounter)}));
    // Counted before the start, as the reference for the comparison after it.
    const int rows = StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable")).toInt();

    m_fixture->start();
    // After a failed upgrade there is no database instance, so the reason is read through a static
    // function. The fixture can still query the file directly.
    QVERIFY(!Database::m_instance);
    QCOMPARE(Database::startupFailure(), QStringLiteral("the database has schema version 11, this program expects "
                                                        "version 54; an upgrade step failed"));
    // The stored version is that of the last step that succeeded, not 0 and not the expected 54.
    // It has to match the number in the failure text.
    QCOMPARE(StartupFixture::setting(Settings::kSchemaVersion), QStringLiteral("11"));
    QCOMPARE(StartupFixture::setting(Settings::kAnimalTableCustomColumnCounter), QStringLiteral("3"));
    QCOMPARE(StartupFixture::setting(Settings::kWeightTableCustomColumnCounter), QStringLiteral("2"));
    // No catalogue rows for the columns of the steps that ran or the custom
    // ones, no current session, no build revision.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldAttributeTable")).toInt(), rows);
    // A normal start would have created session 1 and made it current; see the empty setting
    // checked next.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM SessionTable")).toInt(), 0);
    QCOMPARE(StartupFixture::setting(Settings::kCurrentSessionKey), QString());
    QCOMPARE(StartupFixture::setting(Settings::kQuorvelAppSvnRevision), QString());
}

void TestStartupChecks::idFieldsOfEarlierFilesIndexedAtStart_data()
{
    // The two flags are text because the catalogue stores them so, which also allows the row with
    // "TRUE". The booleans say whether the index exists before the start and whether it must exist
    // after it.
    QTest::addColumn<QString>("isId");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<bool>("indexBefore");
    QTest::addColumn<bool>("indexed");

    QTest::newRow("ID field without its index") << "true" << "false" << false << true;
    QTest::newRow("ID field with its index") << "true" << "false" << true << true;
    // The start works in both directions: it creates a missing index and also drops one that no
    // longer belongs to a live ID field. This row and the next begin with the index and must end
    // without it.
    QTest::newRow("deleted ID field") << "true" << "true" << true << false;
    QTest::newRow("plain field") << "false" << "false" << true << false;
    // Only the exact text "true" marks an ID field, so other letter case leaves the column without
    // an index.
    QTest::newRow("not exactly true") << "TRUE" << "false" << false << false;
}

// A custom ID field of a file written before its index was kept (or by a PC
// tool) gets the index the field catalogue keeps for it; a look-up by it no
// longer reads the whole animal table.
void TestStartupChecks::idFieldsOfEarlierFilesIndexedAtStart()
{
    QFETCH(QString, isId);
    QFETCH(QString, deleted);
    QFETCH(bool, indexBefore);
    QFETCH(bool, indexed);

    earlierRun();
    QVERIFY(StartupFixture::exec(QStringLiteral("ALTER TABLE AnimalTable ADD atf0003 TEXT")));
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, "
                                                "location, isID, isDeletedFlag) VALUES "
                                                "('atf0003', 'Ear', 'generaltype', 'AnimalTable', ?, ?)"),
                                 {isId, deleted}));
    // A catalogue row whose name is no column reaches no statement.
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO FieldAttributeTable (fieldname, location, isID) VALUES "
                                                "('atf0004 TEXT); DROP TABLE AnimalTable; --', 'AnimalTable', "
                                                "'true')")));
    if (indexBefore) {
        // Name and definition follow the pattern the start uses: the column name plus "Idx", with
        // the NOCASE collation.
        QVERIFY(StartupFixture::exec(
            QStringLiteral("CREATE INDEX atf0003Idx ON AnimalTable(atf0003 COLLATE NOCASE)")));
    }
    for (int i = 0; i < 50; ++i) {
        // The number is padded to five digits, so i = 7 gives the EID 982000000000007 and the
        // custom ID "E7", the pair looked up at the end.
        QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO AnimalTable (eid, atf0003) VALUES (?, ?)"),
                                     {QStringLiteral("9820000000%1").arg(i, 5, 10, QLatin1Char('0')),
                                      QStringLiteral("E%1").arg(i)}));
    }

    m_fixture->start();
    QVERIFY(Database::m_instance);
    QCOMPARE(startIndexExists(QStringLiteral("atf0003Idx")), indexed);
    // The animals are counted to show that the table and its 50 rows survived the work on the
    // indexes.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM AnimalTable")).toInt(), 50);
    // The built-in IDs and the weight table's animal index are kept.
    for (const char* kept : {"eidIdx", "vidIdx", "animalidIdx"})
        QVERIFY2(startIndexExists(QString::fromLatin1(kept)), kept);
    // The remaining checks concern the index itself, so rows that expect none end here as passed.
    if (!indexed)
        return;
    const QString definition =
        StartupFixture::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'atf0003Idx'")).toString();
    // The collation matters: SQLite can use an index for a NOCASE comparison only if the index was
    // built with NOCASE too.
    QVERIFY2(definition.contains(QStringLiteral("AnimalTable(atf0003 COLLATE NOCASE)")), qPrintable(definition));
    // Found by the index, alone and beside another ID, letter case aside.
    const QString alone = TestSql::animalLookupPlan(QStringLiteral("atf0003 = 'e7' COLLATE NOCASE"));
    // In a SQLite query plan, SCAN stands for going through a whole table or index, while a search
    // by key names the index. Both conditions are needed to show that the look-up goes straight to
    // its row.
    QVERIFY2(alone.contains(QStringLiteral("INDEX atf0003Idx")) && !alone.contains(QStringLiteral("SCAN")),
             qPrintable(alone));
    const QString either =
        TestSql::animalLookupPlan(QStringLiteral("eid = '982' COLLATE NOCASE OR atf0003 = 'e7' COLLATE NOCASE"));
    // SQLite can answer an OR from indexes only when each side has one. If atf0003 had none, the
    // whole table would be read despite eidIdx.
    QVERIFY2(either.contains(QStringLiteral("INDEX atf0003Idx")) && !either.contains(QStringLiteral("SCAN")),
             qPrintable(either));
    // The plan shows the way, this the result: the lower-case 'e7' must find the animal stored as
    // "E7".
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT eid FROM AnimalTable WHERE atf0003 = 'e7' COLLATE NOCASE"))
                 .toString(),
             QStringLiteral("982000000000007"));
    // A second start changes nothing.
    m_fixture->stop();
    m_fixture->start();
    QVERIFY(startIndexExists(QStringLiteral("atf0003Idx")));
}

// Supplies main() with a QCoreApplication and no GUI, so the program runs without a display. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestStartupChecks)
#include "tst_startupchecks.moc"
