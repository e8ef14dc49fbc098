/*
 * Checks Settings against a real SQLite table by working from both sides: a value goes in through
 * setSetting or plain SQL and is read back through the other. The Settings objects share one
 * cache, so several tests change a row by SQL and tell from the old or new answer whether the
 * cache or the table was used. The table and the default connection are made once for the run.
 * Rows and cache are emptied together before each test and each data row, so no case depends on
 * the one before.
 */
#include "database/database.h"
#include "settings/settings.h"
#include "testboard.h"
#include "testsql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// An object whose settings are kept under "SettingsOwner_<property>".
class SettingsOwner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Mode mode MEMBER m_mode)
    Q_PROPERTY(QString label MEMBER m_label)

public:
    // Q_ENUM lets the value names be looked up at run time; perObjectKeys relies on this, as the
    // table holds "High" and not 2. No value is -1, so -1 is free to mean "no usable setting".
    enum Mode { Off = 0, Low = 1, High = 2 };
    Q_ENUM(Mode)

private:
    Mode m_mode = Off;
    QString m_label;
};

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void missingKeyReadsNullAndIsNotCached();
    void writeInsertsThenUpdatesAndIsCached();
    void equalValueRunsNoStatement_data();
    void equalValueRunsNoStatement();
    void writtenVariantKeepsTypeUntilRestart();
    void nullRowReadsEmptyAndIsCached();
    void emptyTextOverValueStoresNull();
    void integerIsStoredAsText();
    void failedWriteReportsAndCachesNothing();
    void keysByValue_data();
    void keysByValue();
    void perObjectKeys();

private:
    // Reads the row past the cache. An invalid variant means there is no row, a valid but null one
    // means the row holds NULL; the tests rely on that difference.
    static QVariant tableValue(const QString& key);

    // Lives as long as the test object, so cleanupTestCase closes the database file in its work
    // directory before the board goes away.
    std::unique_ptr<TestBoard> m_board;
};

QVariant TestSettingsStore::tableValue(const QString& key)
{
    return TestSql::value(QStringLiteral("SELECT value FROM SettingTable WHERE key = ?"), {key});
}

void TestSettingsStore::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    // No connection name is given, so this becomes the default connection, which
    // QSqlDatabase::database() returns further down.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_board->workDir() + QStringLiteral("/") + Database::kFileName);
    QVERIFY(db.open());
    // The value column must allow NULL for the null-row and cleared-value tests. Its TEXT affinity
    // makes SQLite keep a bound number as text.
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TABLE SettingTable (key TEXT NOT NULL PRIMARY KEY, value TEXT)")));
}

void TestSettingsStore::cleanupTestCase()
{
    // The handle is a temporary that is gone when the statement ends; removeDatabase must not run
    // while a handle to the connection is still in use.
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

// Both steps are needed: with only the rows deleted, a key cached by an earlier test would still
// be answered from the cache.
void TestSettingsStore::init()
{
    QVERIFY(TestSql::exec(QStringLiteral("DELETE FROM SettingTable")));
    Settings::clearCache();
}

void TestSettingsStore::missingKeyReadsNullAndIsNotCached()
{
    Settings settings;
    // The second round shows that a first miss does not change the answer. Had either miss been
    // cached, the row inserted below would stay unseen.
    for (int i = 0; i < 2; ++i) {
        const QVariant value = settings.getSetting(QStringLiteral("Missing_key"));
        QCOMPARE(value.userType(), int(QMetaType::QString));
        QVERIFY(value.isNull());
    }
    // Written by SQL of its own (as installation does): the next read finds it.
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SettingTable VALUES ('Missing_key', 'here')")));
    QCOMPARE(settings.getSetting(QStringLiteral("Missing_key")).toString(), QStringLiteral("here"));
}

void TestSettingsStore::writeInsertsThenUpdatesAndIsCached()
{
    Settings writer;
    QVERIFY(writer.setSetting(QStringLiteral("Owner_name"), QVariant(QStringLiteral("a"))));
    QCOMPARE(tableValue(QStringLiteral("Owner_name")).toString(), QStringLiteral("a"));

    // Another object shares the cache: it does not see a change made behind the store.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SettingTable SET value = 'behind' WHERE key = 'Owner_name'")));
    Settings reader;
    QCOMPARE(reader.getSetting(QStringLiteral("Owner_name")).toString(), QStringLiteral("a"));

    // The cache holds "a", so "b" counts as a change and is written over the text 'behind'. The
    // first object then reads "b" too, through the shared cache.
    QVERIFY(reader.setSetting(QStringLiteral("Owner_name"), QVariant(QStringLiteral("b"))));
    QCOMPARE(tableValue(QStringLiteral("Owner_name")).toString(), QStringLiteral("b"));
    QCOMPARE(writer.getSetting(QStringLiteral("Owner_name")).toString(), QStringLiteral("b"));
}

void TestSettingsStore::equalValueRunsNoStatement_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("written");

    QTest::newRow("integer 5 against text 5") << "5" << QVariant(5);
    QTest::newRow("same text") << "abc" << QVariant(QStringLiteral("abc"));
    QTest::newRow("double against text") << "2.5" << QVariant(2.5);
}

// Example with the first row: the read caches "5", SQL changes the row to 'behind', then the
// integer 5 is set. The call reports success and the row still says 'behind'; an UPDATE would have
// put 5 there.
void TestSettingsStore::equalValueRunsNoStatement()
{
    QFETCH(QString, stored);
    QFETCH(QVariant, written);

    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SettingTable VALUES ('Same_key', ?)"), {stored}));
    Settings settings;
    // This read is what fills the cache with the stored text; the write below is compared with
    // that and not with the changed row.
    QCOMPARE(settings.getSetting(QStringLiteral("Same_key")).toString(), stored);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SettingTable SET value = 'behind' WHERE key = 'Same_key'")));
    QVERIFY(settings.setSetting(QStringLiteral("Same_key"), written));
    QCOMPARE(tableValue(QStringLiteral("Same_key")).toString(), QStringLiteral("behind"));
}

void TestSettingsStore::writtenVariantKeepsTypeUntilRestart()
{
    Settings settings;
    QVERIFY(settings.setSetting(QStringLiteral("Typed_key"), QVariant(42)));
    // The cache keeps the variant as it was passed in, so an int comes back. Clearing the cache
    // stands for a restart: the value then comes from the table, as the text "42".
    QCOMPARE(settings.getSetting(QStringLiteral("Typed_key")).userType(), int(QMetaType::Int));
    Settings::clearCache();
    const QVariant reread = settings.getSetting(QStringLiteral("Typed_key"));
    QCOMPARE(reread.userType(), int(QMetaType::QString));
    QCOMPARE(reread.toString(), QStringLiteral("42"));

    // An empty text where no row exists equals the null read: nothing is written.
    QVERIFY(settings.setSetting(QStringLiteral("Empty_key"), QVariant(QString(""))));
    QVERIFY(!tableValue(QStringLiteral("Empty_key")).isValid());
}

// Unlike a missing key, a row holding NULL is cached on the first read, so the text 'later' is not
// seen.
void TestSettingsStore::nullRowReadsEmptyAndIsCached()
{
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SettingTable VALUES ('Null_key', NULL)")));
    Settings settings;
    QVERIFY(settings.getSetting(QStringLiteral("Null_key")).toString().isEmpty());
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SettingTable SET value = 'later' WHERE key = 'Null_key'")));
    QVERIFY(settings.getSetting(QStringLiteral("Null_key")).toString().isEmpty());
}

void TestSettingsStore::emptyTextOverValueStoresNull()
{
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SettingTable VALUES ('Clear_key', 'full')")));
    Settings settings;
    // Nothing has been read yet, so the cache is empty here; the stored 'full' must still make the
    // empty text count as a change.
    QVERIFY(settings.setSetting(QStringLiteral("Clear_key"), QVariant(QString(""))));
    const QVariant stored = tableValue(QStringLiteral("Clear_key"));
    // Valid and null together mean that the row was kept and its value set to NULL, not that the
    // row was deleted.
    QVERIFY(stored.isValid());
    QVERIFY(stored.isNull());
    QCOMPARE(settings.getSetting(QStringLiteral("Clear_key")).toString(), QString());
    // The first read may be answered from the cache; after clearing it, the NULL in the table has
    // to read as empty as well.
    Settings::clearCache();
    QCOMPARE(settings.getSetting(QStringLiteral("Clear_key")).toString(), QString());
}

void TestSettingsStore::integerIsStoredAsText()
{
    Settings settings;
    QVERIFY(settings.setSetting(QString::fromLatin1(Settings::kSchemaVersion), 51));
    QSqlQuery query(QSqlDatabase::database());
    // The key is spelt out here while the write uses the constant, so changing the constant's text
    // fails this test. Databases already written hold the old key.
    QVERIFY(query.exec(QStringLiteral("SELECT typeof(value), value FROM SettingTable WHERE key = 'Database_SchemaVersion'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("text"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("51"));
}

void TestSettingsStore::failedWriteReportsAndCachesNothing()
{
    Settings settings;
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SettingTable "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const bool stored = settings.setSetting(QStringLiteral("Refused_key"), QVariant(QStringLiteral("x")));
    // Dropped before any check on the result, because a failing QVERIFY leaves the function at
    // once. init() deletes only rows, so the trigger would stay and refuse the inserts of later
    // tests.
    QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY(!stored);
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SettingTable VALUES ('Refused_key', 'from table')")));
    // Reading "from table" shows that the refused "x" did not stay in the cache.
    QCOMPARE(settings.getSetting(QStringLiteral("Refused_key")).toString(), QStringLiteral("from table"));
}

void TestSettingsStore::keysByValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("keys");

    // Expected keys are listed in sorted order, since the test sorts what it finds before
    // comparing.
    QTest::newRow("two keys") << "Dam" << QStringList{"dameid_relationship", "damvid_relationship"};
    QTest::newRow("no match") << "Sire" << QStringList{};
    QTest::newRow("quote is bound") << "it's" << QStringList{"quoted"};
    QTest::newRow("injection text is a value") << "x' OR '1'='1" << QStringList{};
    // Matches the row holding '' but not the one holding NULL, which SQL does not treat as equal
    // to any text.
    QTest::newRow("empty text") << "" << QStringList{"emptied"};
}

void TestSettingsStore::keysByValue()
{
    QFETCH(QString, value);
    QFETCH(QStringList, keys);

    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SettingTable VALUES ('dameid_relationship', 'Dam'), "
                                "('damvid_relationship', 'Dam'), ('quoted', 'it''s'), ('emptied', ''), "
                                "('nulled', NULL)")));
    Settings settings;
    QStringList found = settings.getKeysByValue(value);
    found.sort();
    QCOMPARE(found, keys);
}

void TestSettingsStore::perObjectKeys()
{
    Settings settings;
    SettingsOwner owner;
    // With nothing stored the enum reads as -1, which differs from Off, whose value is 0.
    QCOMPARE(settings.getSetting(&owner, QStringLiteral("mode")), -1);

    QVERIFY(settings.setSetting(&owner, QStringLiteral("mode"), int(SettingsOwner::High)));
    QCOMPARE(tableValue(QStringLiteral("SettingsOwner_mode")).toString(), QStringLiteral("High"));
    QCOMPARE(settings.getSetting(&owner, QStringLiteral("mode")), int(SettingsOwner::High));

    // Writes the same row by its full key. "Loud" names no value of the enum, so the read gives -1
    // again.
    QVERIFY(settings.setSetting(QStringLiteral("SettingsOwner_mode"), QVariant(QStringLiteral("Loud"))));
    QCOMPARE(settings.getSetting(&owner, QStringLiteral("mode")), -1);

    QVERIFY(settings.setStringSetting(&owner, QStringLiteral("label"), QStringLiteral("2.5")));
    QCOMPARE(tableValue(QStringLiteral("SettingsOwner_label")).toString(), QStringLiteral("2.5"));
    QCOMPARE(settings.getStringSetting(&owner, QStringLiteral("label")), QStringLiteral("2.5"));
    // The same text is turned into a number on reading: "2.5" gives 2.5, while "abc" below gives
    // 0.0 and no error.
    QCOMPARE(settings.getDoubleSetting(&owner, QStringLiteral("label")), 2.5);
    QVERIFY(settings.setStringSetting(&owner, QStringLiteral("label"), QStringLiteral("abc")));
    QCOMPARE(settings.getDoubleSetting(&owner, QStringLiteral("label")), 0.0);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
