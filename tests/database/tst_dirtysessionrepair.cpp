// The start-up repair: dirty session layouts, text dates, global layouts and
// the duplicate treatment rows removed ten sessions per start.
// QUORVEL_TEST_TIMEZONES

#include "database/ifieldattributetable.h"
#include "database/recorddate.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "hardware/lcddisplay.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/kvsplashscreen.h"

#include "startup_fixture.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

namespace {

// Seeds a new fixture's database with raw SQL, runs the start-up repair
// Database::cleanDirtySessions on it and reads the rows back through SQL or the layout reader. The
// helpers here write layout rows and turn results into lists of text, so that a mismatch shows the
// whole list. Expected values are either spelled out or computed with the same functions the
// application offers. Two flag files on the fixture's board, restart and db_fix, carry state from
// one simulated start to the next, so in the tests that use them the order of the repair calls
// matters. Other tests defer part of the work and then turn the event loop until it is done.
const QString kForm = FieldLayoutSetupModel::kDataEntryFormFieldLayout;
const QString kTable = FieldLayoutSetupModel::kDataTableFieldLayout;

// Stores layout rows as older versions wrote them; session -1 and an empty
// key are NULL.
bool storeLayout(qint64 sessionId, const QString& key, const QStringList& columns)
{
    // The position in the list becomes fieldorder, and every row is stored as visible, so the
    // names read back by shownNames can be compared with the list given here.
    for (int i = 0; i < columns.size(); ++i) {
        // Typed null variants are bound for the two NULL cases. A bound -1 or empty string would
        // be an ordinary value, and the row would no longer be a global or a keyless one.
        const bool stored = StartupFixture::exec(
            QStringLiteral("INSERT INTO FieldLayoutTable (sessionid, layoutkey, columnname, isvisible, fieldorder) "
                           "VALUES (?, ?, ?, 1, ?)"),
            {sessionId == -1 ? QVariant(QVariant::LongLong) : QVariant(sessionId),
             key.isEmpty() ? QVariant(QVariant::String) : QVariant(key), columns.at(i), i});
        // Rows stored before the failure stay in the table; the callers wrap the call in QVERIFY,
        // so the test ends there.
        if (!stored)
            return false;
    }
    return true;
}

// Keeps the order of the list, so comparing two results checks order as well as content. Hidden
// fields are left out and a difference in them goes unnoticed.
QStringList shownNames(const FieldList& list)
{
    QStringList names;
    for (const QSharedPointer<LayoutField>& entry : list.onlyVisible())
        names << entry->name();
    return names;
}

// The number depends on the time zone of the run, so expected values are computed and not written
// out. It is text because the date columns are read back as strings.
QString localMidnightText(const QDate& date)
{
    return QString::number(recorddate::localMidnight(date));
}

// Counts over all layout keys of the session, so a test that wants the count of one layout must
// use a column name stored under that key alone. Global rows are not counted, as a NULL sessionid
// equals nothing.
int layoutRows(qint64 sessionId, const QString& column)
{
    return StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE sessionid = ? "
                                                "AND columnname = ?"),
                                 {sessionId, column})
        .toInt();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without it. No test relies on what another has
// stored.
class TestDirtySessionRepair : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, and again for each data row of a test, so rows do not see each
    // other's records.
    void init();
    void cleanup();

    void textDates_data();
    void textDates();
    void treatmentAndUnknownDateFields();
    void dirtySessionLayouts();
    void formKeepsItsPlacedPages_data();
    void formKeepsItsPlacedPages();
    void drugFieldsStayTogether_data();
    void drugFieldsStayTogether();
    void splashShowsProgress();
    void textDatesFoundInEverySlice_data();
    void textDatesFoundInEverySlice();
    void loopTurnsWhileDatesAreLookedFor();
    void textDatesCheckedAfterwards_data();
    void textDatesCheckedAfterwards();
    void globalLayoutWidthsMeasuredAfterwards();
    void globalLayoutsStored();
    void restartMarkerSkipsFixes();
    void dbFixCountsDownTenPerStart();
    void treatmentFieldsRepeat();
    void removeDuplicateTreatments_data();
    void removeDuplicateTreatments();
    void readDbFixProgress_data();
    void readDbFixProgress();
    void recreateSessionAndWeightTables();

private:
    // Turns a path of the unit into the fixture board's own path, for checks with QFile. Files
    // written with board().writeFile under the same unit path are found through it.
    QString boardFile(const char* path) const { return m_fixture->board().path(QString::fromLatin1(path)); }
    // The panel and the fonts that the splash screen is made with at
    // start-up; the fonts live as long as fontParent.
    bool prepareSplashScreen(QObject* fontParent) const
    {
        // Has to be written before the splash screen is constructed. On failure the fonts are not
        // initialised either, and the caller's QVERIFY stops the test.
        if (!m_fixture->board().writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath),
                                          QByteArray("lcdmodel=KYO_TCG070WVLPEANN\n")))
            return false;
        // Callers declare the parent ahead of the splash screen: locals are destroyed in reverse
        // order, so the fonts outlive the screen that draws with them.
        FontFactory::Initialise(fontParent);
        return true;
    }

    // Holds a fixture only between init and cleanup; boardFile and prepareSplashScreen use it
    // without a check.
    std::unique_ptr<StartupFixture> m_fixture;
};

void TestDirtySessionRepair::init()
{
    m_fixture = std::make_unique<StartupFixture>();
    // A failed QVERIFY returns from init, so start is not called on a database that did not open.
    QVERIFY(m_fixture->isOpen());
    m_fixture->start();
}

void TestDirtySessionRepair::cleanup()
{
    m_fixture.reset();
}

void TestDirtySessionRepair::textDates_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected"); // "=" followed by an ISO date: its local midnight

    // Slashed dates are read day first: 5/03/2019 is 5 March, and 12/25/2019 stays as it is
    // because there is no month 25. In a column that holds slashed dates, 1970-01-01 comes out
    // empty. Words and plain numbers are not touched.
    QTest::newRow("column with slashed dates")
        << QStringList{"5/03/2019", "05/03/2019", "2019-03-05", "12/25/2019", "1970-01-01", "unknown", "1551744000"}
        << QStringList{"=2019-03-05", "=2019-03-05", "=2019-03-05", "12/25/2019", "", "unknown", "1551744000"};
    // Without slashed dates in the column, 1970-01-01 is a date like the others. An ISO date needs
    // two-digit months and days, so 2019-3-5 stays, as does the impossible 2019-13-45. A time of
    // day after the date is dropped.
    QTest::newRow("column without slashes")
        << QStringList{"1970-01-01", "2019-3-5", "2020-02-29", "2019-13-45", "2021-06-30 14:05:00"}
        << QStringList{"=1970-01-01", "2019-3-5", "=2020-02-29", "2019-13-45", "=2021-06-30"};
}

void TestDirtySessionRepair::textDates()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);

    // Ids follow the list, so reading back in order of animalid gives the rows in the order of the
    // expected list.
    for (int i = 0; i < stored.size(); ++i)
        QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, dob) VALUES (?, ?)"),
                                     {i + 1, stored.at(i)}));
    QStringList wanted;
    // "=2019-03-05" loses its first character, is parsed as an ISO date and becomes the number of
    // that local midnight; a value without the sign is expected back letter for letter.
    for (const QString& value : expected)
        wanted << (value.startsWith(QLatin1Char('='))
                       ? localMidnightText(QDate::fromString(value.mid(1).left(10), Qt::ISODate))
                       : value);

    // The null argument runs the repair without a splash screen. The result is false when the
    // repair asks for a restart, so this also checks that converting dates needs none.
    QVERIFY(Database::cleanDirtySessions(nullptr));
    QCOMPARE(StartupFixture::column(QStringLiteral("SELECT dob FROM AnimalTable ORDER BY animalid")), wanted);
    // Every start repeats the repair: converted values, negative ones
    // included, stay as they are.
    QVERIFY(Database::cleanDirtySessions(nullptr));
    // East of Greenwich, local midnight of 1970-01-01 lies before the epoch and is stored as a
    // negative number. The second run must not take its minus sign for part of a date.
    QCOMPARE(StartupFixture::column(QStringLiteral("SELECT dob FROM AnimalTable ORDER BY animalid")), wanted);
}

void TestDirtySessionRepair::treatmentAndUnknownDateFields()
{
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (4, 'Drench')")));
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, dob) VALUES (1, '2018-01-02')")));
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid) VALUES (1, 1, 1)")));
    // The value lies in the plain drugexpiry column, while the catalogue row added below names the
    // field with its drug prefix, ttf0004_drugexpiry. Read day first, 01/07/2021 is 1 July.
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO TreatmentTable (treatmentid, sessionid, animalid, weightid, "
                                                "drugid, drugexpiry) VALUES (1, 1, 1, 1, 4, '01/07/2021')")));
    // Rows naming what the database does not have are passed over.
    QVERIFY(StartupFixture::exec(QStringLiteral(
        "INSERT INTO FieldAttributeTable (fieldname, location, fieldtype) VALUES "
        "('ttf0004_drugexpiry', 'TreatmentTable', 'datetype'), ('ghost', 'AnimalTable', 'datetype'), "
        "('olddate', 'sqlite_master', 'datetype'), ('x\" = 1; --', 'AnimalTable', 'datetype')")));

    // The column missing from AnimalTable, the table that is no record table and the name with a
    // quote in it must neither make the repair fail nor keep the two real date columns from being
    // converted.
    QVERIFY(Database::cleanDirtySessions(nullptr));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT drugexpiry FROM TreatmentTable")).toString(),
             localMidnightText(QDate(2021, 7, 1)));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT dob FROM AnimalTable")).toString(),
             localMidnightText(QDate(2018, 1, 2)));
}

void TestDirtySessionRepair::dirtySessionLayouts()
{
    // A session inserted without a value for sessiondirty counts as dirty. Session 1 comes with
    // the fixture and is not dirty.
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (2), (3)")));
    QVERIFY(storeLayout(1, QString(), {"vid", "weight"}));
    QVERIFY(storeLayout(2, QString(), {"weight", "eid", "vid", "dob"}));
    // Session 2 has both a keyless layout and a table layout of its own. The checks below expect
    // the table rebuilt from the four keyless fields, so the keyless layout wins over this one.
    QVERIFY(storeLayout(2, kTable, {"weight"}));
    QVERIFY(storeLayout(3, kForm, {"weight", "vid", "eid"}));
    IFieldAttributeTable* fat = m_fixture->app()->fieldAttributeTable();
    // Both layouts are read before the repair, which replaces their rows; the expected results are
    // then worked out from these copies.
    const FieldList hint = FieldLayoutTable::Reader::fieldList(2, QString());
    const FieldList form3 = FieldLayoutTable::Reader::fieldList(3, kForm);
    // Guards the comparisons below: with an empty hint they would no longer show that the stored
    // fields had been used.
    QCOMPARE(hint.size(), 4);

    QVERIFY(Database::cleanDirtySessions(nullptr));
    // A keyless layout is the hint of both keyed ones and goes.
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(2, kTable)),
             shownNames(FieldLayoutSetupModel::fieldLayoutFromHint(fat, hint, kTable)));
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(2, kForm)),
             shownNames(FieldLayoutSetupModel::fieldLayoutFromHint(fat, hint, kForm)));
    QCOMPARE(FieldLayoutTable::Reader::fieldList(2, QString()).size(), 0);
    // Keyed layouts alone are rebuilt from themselves.
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(3, kForm)),
             shownNames(FieldLayoutSetupModel::fieldLayoutFromHint(fat, form3, kForm)));
    // Session 3 had only a form layout, and the repair does not add a table layout to it.
    QCOMPARE(FieldLayoutTable::Reader::fieldList(3, kTable).size(), 0);
    // A session that is not dirty is left alone.
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(1, QString())), (QStringList{"vid", "weight"}));
    // DISTINCT over all sessions gives a single row only if the flags of sessions 2 and 3 were
    // cleared and session 1 kept its own.
    QCOMPARE(StartupFixture::column(QStringLiteral("SELECT DISTINCT sessiondirty FROM SessionTable")),
             QStringList{QStringLiteral("false")});
}

void TestDirtySessionRepair::formKeepsItsPlacedPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("session animals") << fieldnames::kSessionAnimalDataTable;
    QTest::newRow("draft arrow") << fieldnames::kDraftArrow;
}

// The weighing screen's form shows the session table or the draft arrow in a
// place of its own: a session posted by a PC program (dirty until the next
// start) and given one on the unit still shows it after the start.
void TestDirtySessionRepair::formKeepsItsPlacedPages()
{
    QFETCH(QString, page);
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (2)")));
    QVERIFY(storeLayout(2, kForm, {"vid", "eid", page}));
    QVERIFY(Database::cleanDirtySessions(nullptr));
    // The list must come back exactly: the page keeps its place at the end, and nothing is added
    // to the form.
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(2, kForm)), (QStringList{"vid", "eid", page}));
}

void TestDirtySessionRepair::drugFieldsStayTogether_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("rebuilt");

    // An older version's layouts hold a drug's batch field without its
    // dosage or its expiry date (or with only the twin the upgrade gave it).
    QTest::newRow("batch alone, table: the others after it, ahead of date and time")
        << kTable << QStringList{"weight", "ttf0012_drugbatch", "datestamp", "timestamp"}
        << QStringList{"weight", "animalnotes", "ttf0012_drugbatch", "ttf0012_drugdosage", "ttf0012_drugexpiry",
                       "datestamp", "timestamp"};
    // A form gets only the field its drug lacks, placed after the drug's last field. The notes,
    // date and time fields seen in the table rows of this data are not added.
    QTest::newRow("batch and its twin, form")
        << kForm << QStringList{"eid", "ttf0012_drugbatch", "ttf0012_drugexpiry"}
        << QStringList{"eid", "ttf0012_drugbatch", "ttf0012_drugexpiry", "ttf0012_drugdosage"};
    // The drug's fields keep the order they were stored in, expiry first, and are not sorted into
    // a standard one. The notes field is still added.
    QTest::newRow("the whole drug, table: as it was")
        << kTable
        << QStringList{"weight", "ttf0012_drugexpiry", "ttf0012_drugdosage", "ttf0012_drugbatch", "datestamp",
                       "timestamp"}
        << QStringList{"weight", "animalnotes", "ttf0012_drugexpiry", "ttf0012_drugdosage", "ttf0012_drugbatch",
                       "datestamp", "timestamp"};
    // Drug 13 has a catalogue row for its batch field but no row in DrugAttributeTable, so its
    // dosage and expiry are not filled in. The stored field itself is kept.
    QTest::newRow("a field of a drug no longer there: alone")
        << kTable << QStringList{"weight", "ttf0013_drugbatch"}
        << QStringList{"weight", "animalnotes", "ttf0013_drugbatch", "datestamp", "timestamp"};
}

void TestDirtySessionRepair::drugFieldsStayTogether()
{
    QFETCH(QString, key);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, rebuilt);

    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (12, 'Drench')")));
    QVERIFY(StartupFixture::exec(QStringLiteral(
        "INSERT INTO FieldAttributeTable (fieldname, labelname, fieldtype, location, isNewFieldFlag) VALUES "
        "('ttf0012_drugdosage', 'Drench Dosage', 'numericpositivetype', 'TreatmentTable', 'false'), "
        "('ttf0012_drugbatch', 'Drench Batch', 'generaltype', 'TreatmentTable', 'false'), "
        "('ttf0012_drugexpiry', 'Drench Batch Expiry Date', 'datetype', 'TreatmentTable', 'false'), "
        "('ttf0013_drugbatch', 'Gone Batch', 'generaltype', 'TreatmentTable', 'false')")));
    // The current session, dirty, as an upgrade leaves it.
    const qint64 current = StartupFixture::setting(Settings::kCurrentSessionKey).toLongLong();
    // The session the fixture starts with is not dirty, so the flag is set by hand; without it the
    // repair would leave the layout as stored.
    QVERIFY(StartupFixture::exec(QStringLiteral("UPDATE SessionTable SET sessiondirty = 'true' WHERE sessionid = ?"),
                                 {current}));
    QVERIFY(storeLayout(current, key, stored));
    // The next start reads the drug's fields from the catalogue; its layout
    // model reads the current session's layout before the repair.
    m_fixture->stop();
    m_fixture->start();
    QObject sessionParent;
    CurrentSessionModel::Initialise(&sessionParent);
    IFieldLayoutSetupModel* layouts = m_fixture->app()->fieldManager()->layouts();
    // The result is not needed; the call makes the model read the layout while it is still the old
    // one. For the model, -1 means the current session, whereas the table's reader takes -1 for
    // the global layouts.
    layouts->fieldLayout(key, -1);

    QVERIFY(Database::cleanDirtySessions(nullptr));
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(current, key)), rebuilt);
    // What the model holds and writes next is the repaired layout.
    QCOMPARE(shownNames(layouts->fieldLayout(key, -1)), rebuilt);
    // Writes back what the model holds. If it still had the list read before the repair, this
    // would put the old rows over the repaired ones and the next comparison would fail.
    layouts->setFieldLayout(key, layouts->fieldLayout(key, -1), -1);
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(current, key)), rebuilt);
}

void TestDirtySessionRepair::splashShowsProgress()
{
    // The splash screen of the 800x480 panel takes its font from the factory.
    QObject fontParent;
    QVERIFY(prepareSplashScreen(&fontParent));
    kvSplashScreen splash;
    QVERIFY(Database::cleanDirtySessions(&splash));
    // There is no dirty session yet, so the repair has no session to report and the text stays
    // empty.
    QCOMPARE(splash.message(), QString());

    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (2), (3)")));
    QVERIFY(Database::cleanDirtySessions(&splash));
    // The text left behind is that of the last session. Sessions 2 and 3 are counted and the clean
    // session 1 is not, hence 2 of 2.
    QCOMPARE(splash.message(), QStringLiteral("Updating session 2 of 2"));
    QCOMPARE(splash.textRect(), QRect(0, 240, 800, 240));
}

namespace {
// Animals 1 to count with record dates; the one given keeps a date as text.
// The others' date is another day than the text's in every time zone, so the
// converted row is never counted with them.
bool storeAnimalsWithTextDateAt(int count, int textRow)
{
    // The recursive query yields 1 to count, so one statement writes every row. The placeholders
    // are bound in order, count first. A textRow of 0 matches no row and gives records without any
    // text date.
    return StartupFixture::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                               "i < ?) INSERT INTO AnimalTable (animalid, dob) SELECT i, "
                                               "CASE i WHEN ? THEN '2019-03-05' ELSE '1262304000' END FROM n"),
                                {count, textRow});
}
} // namespace

// The records are looked through in slices of rows: a text date is found
// wherever it lies.
void TestDirtySessionRepair::textDatesFoundInEverySlice_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first row") << 1;
    // Slices hold 10000 rows, so 25000 animals make two full slices and one of 5000. The four rows
    // lie on the edges where an off-by-one step would skip a record.
    QTest::newRow("last row of a slice") << 10000;
    QTest::newRow("first row of the next") << 10001;
    QTest::newRow("last row") << 25000;
}

void TestDirtySessionRepair::textDatesFoundInEverySlice()
{
    QFETCH(int, row);
    QVERIFY(storeAnimalsWithTextDateAt(25000, row));
    QVERIFY(Database::cleanDirtySessions(nullptr));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT dob FROM AnimalTable WHERE animalid = ?"), {row}).toString(),
             localMidnightText(QDate(2019, 3, 5)));
    // All rows but the converted one must be unchanged: 25000 less 1.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM AnimalTable WHERE dob = '1262304000'")).toInt(),
             24999);
}

// Start-up defers the look for dates kept as text: the repair leaves them,
// and the check after it converts them, across turns of the event loop.
void TestDirtySessionRepair::textDatesCheckedAfterwards_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first row") << 1;
    QTest::newRow("last row") << 25000;
}

void TestDirtySessionRepair::textDatesCheckedAfterwards()
{
    QFETCH(int, row);
    QVERIFY(storeAnimalsWithTextDateAt(25000, row));
    const QString dob = QStringLiteral("SELECT dob FROM AnimalTable WHERE animalid = ?");
    // Has to come before the repair, which would otherwise convert the dates itself.
    Database::deferTextDateCheck();
    QVERIFY(Database::cleanDirtySessions(nullptr));
    // The repair has succeeded and the date is still text, so the look through the records was
    // really put off.
    QCOMPARE(StartupFixture::value(dob, {row}).toString(), QStringLiteral("2019-03-05"));

    QObject context;
    bool checked = false;
    bool turnedMeanwhile = false;
    Database::checkDeferredTextDates(&context, [&checked] { checked = true; });
    // Queued after the check was started. It sets the flag only if the check is still unfinished
    // when the timer fires; a check that did all its work in the call, or in a single turn ahead
    // of the timer, would leave it false.
    QTimer::singleShot(0, &context, [&] { turnedMeanwhile = !checked; });
    // Turns the event loop until the callback has run, or fails after a time limit. The check
    // makes its progress in these turns.
    QTRY_VERIFY(checked);
    QVERIFY(turnedMeanwhile);
    // Finishing the check also clears the deferral, so a later repair is not still waiting for it.
    QVERIFY(!Database::textDateCheckDeferred());
    QCOMPARE(StartupFixture::value(dob, {row}).toString(), localMidnightText(QDate(2019, 3, 5)));
}

// With the splash screen up (start-up), events are handled between the
// slices: serial commands and keys are answered while the records are read.
void TestDirtySessionRepair::loopTurnsWhileDatesAreLookedFor()
{
    QObject fontParent;
    QVERIFY(prepareSplashScreen(&fontParent));
    kvSplashScreen splash;
    // Row 0 does not exist, so there is no text date and the repair only reads through the
    // records.
    QVERIFY(storeAnimalsWithTextDateAt(25000, 0));
    bool repairing = false;
    bool handledDuringRepair = false;
    // Nothing turns the event loop before the repair, so the timer can fire only if the repair
    // handles events itself. The flag is true just during that call and is what the timer records.
    QTimer::singleShot(0, &fontParent, [&] { handledDuringRepair = repairing; });
    repairing = true;
    QVERIFY(Database::cleanDirtySessions(&splash));
    repairing = false;
    QVERIFY(handledDuringRepair);
}

// Start-up defers the widest values of the fields: the repair stores the
// global layouts without reading the records for them, and the measuring
// after it records them.
void TestDirtySessionRepair::globalLayoutWidthsMeasuredAfterwards()
{
    // Animal i gets the first i characters of a text 25 long, so the widest vid has 25 characters
    // and belongs to the last animal.
    QVERIFY(StartupFixture::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                "WHERE i < 25) INSERT INTO AnimalTable (animalid, vid) "
                                                "SELECT i, substr('V123456789012345678901234', 1, i) FROM n")));
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    const QString width = IFieldAttributeTable::kActualMaxDataWidthColumnName;
    const QStringList names = StartupFixture::column(
        QStringLiteral("SELECT %1 FROM %2").arg(IFieldAttributeTable::kFieldNameColumnName, Database::kFieldAttributeTableName));
    // Sets every field's width to -1, so that a width the repair had measured after all would show
    // up as another value.
    for (const QString& name : names)
        fat->setAttribute(name, width, QStringLiteral("-1"));

    FieldLayoutTable::deferWidths();
    QVERIFY(Database::cleanDirtySessions(nullptr));
    // The layouts must be there although their widths are not: only the measuring is put off, not
    // the storing.
    QVERIFY(!FieldLayoutTable::Reader::fieldList(-1, FieldLayoutSetupModel::kAllAnimalHistory).isEmpty());
    QCOMPARE(fat->getAttribute(QStringLiteral("vid"), width), QStringLiteral("-1"));

    QObject context;
    bool measured = false;
    FieldLayoutTable::measureDeferredWidths(&context, 10, [&measured] { measured = true; });
    QTRY_VERIFY(measured);
    // The widest vid, 25 characters, is now recorded. Attributes are read as text, so the number
    // is compared as a string.
    QCOMPARE(fat->getAttribute(QStringLiteral("vid"), width), QStringLiteral("25"));
    QVERIFY(!FieldLayoutTable::widthsDeferred());
}

void TestDirtySessionRepair::globalLayoutsStored()
{
    // A global layout that exists already is kept with its single field; the three checked in the
    // loop did not exist and are created.
    QVERIFY(storeLayout(-1, FieldLayoutSetupModel::kAnimalHistory, {"eid"}));
    QVERIFY(Database::cleanDirtySessions(nullptr));
    for (const QString& key : {FieldLayoutSetupModel::kAllAnimalHistory, FieldLayoutSetupModel::kAllSessionsList,
                               FieldLayoutSetupModel::kTreatmentWizard})
        QVERIFY2(!FieldLayoutTable::Reader::fieldList(-1, key).isEmpty(), qPrintable(key));
    QCOMPARE(shownNames(FieldLayoutTable::Reader::fieldList(-1, FieldLayoutSetupModel::kAnimalHistory)),
             QStringList{QStringLiteral("eid")});
}

void TestDirtySessionRepair::restartMarkerSkipsFixes()
{
    // A duplicate pair in the first session, with db_fix at 1, is what the fix would remove. Both
    // must still be there after a start that finds the restart marker.
    QVERIFY(storeLayout(1, kForm, {"ttf0001_drugbatch", "ttf0001_drugbatch"}));
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (1, 'Drench')")));
    QVERIFY(m_fixture->board().writeFile(QStringLiteral("/mnt/nand/db_fix"), "1"));
    QVERIFY(m_fixture->board().writeFile(QStringLiteral("/mnt/nand/restart"), "done\n"));

    QVERIFY(Database::cleanDirtySessions(nullptr));
    QVERIFY(!QFile::exists(boardFile("/mnt/nand/restart")));
    QCOMPARE(layoutRows(1, QStringLiteral("ttf0001_drugbatch")), 2);
    // The count is still 1, so the skipped start has not used up any of the work left.
    QCOMPARE(Database::readDbFixProgress(100), 1);
}

void TestDirtySessionRepair::dbFixCountsDownTenPerStart()
{
    // 30 sessions, each with a duplicated treatment row; drug ids need not
    // start at 1.
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (3, 'Drench')")));
    // Stored as not dirty, so that the repair does not rebuild these layouts; only the removal of
    // duplicates may change the row counts.
    for (qint64 id = 2; id <= 30; ++id)
        QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessiondirty) VALUES (?, 'false')"),
                                     {id}));
    for (qint64 id = 1; id <= 30; ++id) {
        // The dosage pair is stored under the table key only and the expiry rows under the form
        // key only, because layoutRows adds up both keys.
        QVERIFY(storeLayout(id, kTable, {"ttf0003_drugdosage", "ttf0003_drugdosage"}));
        QVERIFY(storeLayout(id, kForm, {"ttf0003_drugexpiry", "ttf0003_drugexpiry", "ttf0003_drugexpiry"}));
    }
    // The progress is the number of sessions still to do, counted from the front of the list. With
    // 25 of 30 left, indices 25 to 29, ids 26 to 30, count as done and keep their pairs.
    Database::setDbFixProgress(25);
    QCOMPARE(Database::readDbFixProgress(100), 25);

    // Each batch start asks for a restart; the start after it only removes
    // the marker.
    for (int left : {15, 5, 0}) {
        QVERIFY(!Database::cleanDirtySessions(nullptr));
        QVERIFY(QFile::exists(boardFile("/mnt/nand/restart")));
        QCOMPARE(Database::readDbFixProgress(100), left);
        // The file is there only while sessions are left; reaching 0 removes it.
        QCOMPARE(QFile::exists(boardFile("/mnt/nand/db_fix")), left != 0);
        for (qint64 id = 1; id <= 30; ++id) {
            // The list's last sessions first: indices left to 24 are done.
            const int index = static_cast<int>(id) - 1;
            // After the first batch 15 are left: indices 15 to 24, ids 16 to 25, have one row and
            // all others two. After the second, indices 5 to 24 have one.
            QCOMPARE(layoutRows(id, QStringLiteral("ttf0003_drugdosage")), index >= left && index < 25 ? 1 : 2);
            // Three identical rows are not a duplicate pair.
            QCOMPARE(layoutRows(id, QStringLiteral("ttf0003_drugexpiry")), 3);
        }
        // This start must not run a batch: the next round expects the count to have dropped by ten
        // only.
        QVERIFY(Database::cleanDirtySessions(nullptr));
        QVERIFY(!QFile::exists(boardFile("/mnt/nand/restart")));
    }
    // With the countdown over, a start neither removes anything nor asks for a restart.
    QVERIFY(Database::cleanDirtySessions(nullptr));
    QVERIFY(!QFile::exists(boardFile("/mnt/nand/restart")));
    QCOMPARE(layoutRows(26, QStringLiteral("ttf0003_drugdosage")), 2);
}

void TestDirtySessionRepair::treatmentFieldsRepeat()
{
    QVERIFY(StartupFixture::exec(QStringLiteral(
        "INSERT INTO FieldAttributeTable (fieldname, location, isRepeat) VALUES ('ttf0002_drugbatch', "
        "'TreatmentTable', 'false'), ('ttf0002_drugexpiry', 'TreatmentTable', 'false'), "
        "('ttf0002_drugdosage', 'TreatmentTable', 'false')")));
    IFieldAttributeTable* fat = m_fixture->app()->fieldAttributeTable();
    QVERIFY(!fat->isRepeatField(QStringLiteral("ttf0002_drugbatch")));

    // Without a batch to run, no restart.
    QVERIFY(Database::cleanDirtySessions(nullptr));
    // Sorted by name the fields are batch, dosage and expiry: batch and expiry become repeating
    // fields, while the dosage stays as it was.
    QCOMPARE(StartupFixture::column(QStringLiteral("SELECT isRepeat FROM FieldAttributeTable WHERE fieldname LIKE "
                                                   "'ttf0002%' ORDER BY fieldname")),
             (QStringList{"true", "false", "true"}));
    QVERIFY(!QFile::exists(boardFile("/mnt/nand/restart")));
    // The same table object gave false before the repair, so it must notice the change without the
    // application being started again.
    QVERIFY(fat->isRepeatField(QStringLiteral("ttf0002_drugbatch")));
}

void TestDirtySessionRepair::removeDuplicateTreatments_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("left");

    QTest::newRow("one row") << 1 << false << 1;
    QTest::newRow("two rows: one goes") << 2 << true << 1;
    QTest::newRow("three rows: all stay") << 3 << false << 3;
}

void TestDirtySessionRepair::removeDuplicateTreatments()
{
    QFETCH(int, rows);
    QFETCH(bool, removed);
    QFETCH(int, left);

    const QString name = QStringLiteral("ttf0001_drugbatch");
    QVERIFY(storeLayout(1, kForm, QStringList(QVector<QString>(rows, name).toList())));
    // The same name twice under the other key: the removal is confined to the layout it is given,
    // so this pair must survive in all three rows of the data.
    QVERIFY(storeLayout(1, kTable, {name, name}));
    // The result tells whether a row was removed, so one row and three rows both give false.
    QCOMPARE(Database::removeDuplicateTreatments(1, name, kForm), removed);
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE layoutkey = ?"), {kForm})
                 .toInt(),
             left);
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM FieldLayoutTable WHERE layoutkey = ?"), {kTable})
                 .toInt(),
             2);
}

void TestDirtySessionRepair::readDbFixProgress_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");

    QTest::newRow("no file") << QByteArray() << 30 << 0;
    QTest::newRow("below the limit") << QByteArray("7") << 30 << 7;
    // A stored count above the limit would point past the end of the session list, so 45 with a
    // limit of 30 is read as 30.
    QTest::newRow("cut to the limit") << QByteArray("45") << 30 << 30;
    // Text that is no number, and likewise a negative one, is read as 0: nothing left to do.
    QTest::newRow("not a number") << QByteArray("seven") << 30 << 0;
    QTest::newRow("negative") << QByteArray("-3") << 30 << 0;
}

void TestDirtySessionRepair::readDbFixProgress()
{
    QFETCH(QByteArray, content);
    QFETCH(int, limit);
    QFETCH(int, expected);

    // Only a null array means no file; an empty but non-null one would be written as an empty
    // file.
    if (!content.isNull())
        QVERIFY(m_fixture->board().writeFile(QStringLiteral("/mnt/nand/db_fix"), content));
    QCOMPARE(Database::readDbFixProgress(limit), expected);
    // Storing 0 removes the file, and leaves none behind in the row where there was none to begin
    // with.
    Database::setDbFixProgress(0);
    QVERIFY(!QFile::exists(boardFile("/mnt/nand/db_fix")));
    QCOMPARE(Database::readDbFixProgress(limit), 0);
}

void TestDirtySessionRepair::recreateSessionAndWeightTables()
{
    // One line for each table, index or other schema object. SQLite keeps no SQL text for the
    // indexes it makes itself, and joining NULL would turn their whole line into NULL, hence
    // ifnull. The sorting makes the order of creation irrelevant.
    const QString schema = QStringLiteral("SELECT type || ':' || name || ':' || ifnull(sql, '') FROM sqlite_master "
                                          "ORDER BY type, name");
    // Taken before the call, so that a table, index or trigger lost or changed in the rebuilding
    // shows as a difference.
    const QStringList before = StartupFixture::column(schema);
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (1, 'Drench')")));
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (1)")));
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO WeightTable (weightid, animalid, sessionid, weight) "
                                                "VALUES (1, 1, 1, 100)")));
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid) "
                                                "VALUES (1, 1, 1, 1)")));
    QVERIFY(storeLayout(1, kForm, {"eid"}));

    QVERIFY(Database::recreateSessionAndWeightTables());
    // Treatments and field layouts are emptied along with the sessions and weights, though the
    // method's name does not mention them.
    for (const char* table : {"WeightTable", "TreatmentTable", "SessionTable", "FieldLayoutTable"})
        QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
    // The animals themselves are kept; only what was recorded in sessions goes.
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM AnimalTable")).toInt(), 1);
    QCOMPARE(StartupFixture::column(schema), before);
    // And once more on the now empty tables.
    QVERIFY(Database::recreateSessionAndWeightTables());
    QCOMPARE(StartupFixture::column(schema), before);
}

// Supplies main, which creates the application object and runs the slots. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDirtySessionRepair)
#include "tst_dirtysessionrepair.moc"
