#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class DatabaseTableEventPublisher;
class IDatabaseTable;
class kvSplashScreen;
class QSqlDatabase;

// The one object standing for the SQLite file "db": table names, the change
// publishers of the tables, the registry of table-access objects and the
// connection set-up (pragmas, collation, indexes, triggers).
class Database : public QObject
{
    Q_OBJECT

public:
    static inline const QString kFileName = QStringLiteral("db");
    static inline const QString kAnimalTableName = QStringLiteral("AnimalTable");
    static inline const QString kWeightTableName = QStringLiteral("WeightTable");
    static inline const QString kSettingTableName = QStringLiteral("SettingTable");
    static inline const QString kSessionTableName = QStringLiteral("SessionTable");
    static inline const QString kFieldLayoutTableName = QStringLiteral("FieldLayoutTable");
    static inline const QString kFieldLayoutSessionKeyIndexName = QStringLiteral("layoutSessionKeyIdx");
    static inline const QString kFieldAttributeTableName = QStringLiteral("FieldAttributeTable");
    static inline const QString kDrugAttributeTableName = QStringLiteral("DrugAttributeTable");
    static inline const QString kTreatmentTableName = QStringLiteral("TreatmentTable");
    static inline const QString kUserTableName = QStringLiteral("UserTable");
    static inline const QString kRoleTableName = QStringLiteral("RoleTable");

    static constexpr const char* kWeightTableRowDeletionTriggerName = "weightdeletestattrigger";
    static inline const QString kTreatmentTriggerPauseTableName = QStringLiteral("TreatmentTriggerPause");
    static constexpr const char* kIndexFormatStr = "%1Idx";
    static constexpr const char* kCollationName = "ALPHA_NUMERIC_MIXED_NO_CASE_UTF8";

    // How long a database that another process holds busy or locked is
    // waited for before it counts as one that cannot be opened.
    static constexpr int kBusyTimeoutMs = 5000;

    // What the first read of an opened file found.
    enum class FileState {
        Usable,
        // SQLite's corrupt or not-a-database result: the data is lost.
        Corrupt,
        // Anything else (busy or locked past the time-out, I/O, permissions):
        // the file may be sound and is left alone.
        Unavailable,
    };

    // True when "db" did not exist (or could not be examined) before this start.
    static bool m_freshDb;
    static Database* m_instance;

    explicit Database(QObject* parent);
    ~Database() override;

    // Adds Qt's default connection on kFileName with the busy time-out and
    // opens it; false, with the driver's reason, when it cannot be opened.
    static bool openConnection(QString* reason = nullptr);
    // Reads the schema of the open default connection once and tells a
    // corrupt file from one that cannot be read now; reason names SQLite's
    // result when the file is not usable.
    static FileState examineFile(QString* reason = nullptr);

    // Installs or upgrades the schema, creates the object and sets up the
    // connection; returns the names of the data fields the upgrades created.
    // ok is false when the schema could not be installed (or its presence not
    // read), the stored version cannot be read, an upgrade step failed and
    // left the file below the current version (no object is made then, so
    // nothing writes to the file), or the start-up checks failed; start-up
    // must then stop, and startupFailure() says why.
    static QStringList Initialise(QObject* parent, bool* ok = nullptr);
    // Why the last Initialise() left the file unusable; empty when it did not.
    static QString startupFailure();
    static bool isValidDb();
    static int getDatabaseFileSize();
    static void LogDatabaseFileSize();
    static bool vacuumDb();
    static QString collationClause();
    // The weight records' session id as the session keys' index holds it
    // (see createListIndexes): a condition "expression = ?" reads a session's
    // records in key order from that index, without a sort or a pass over the
    // whole session. Qualified with the weight table's name.
    static QString sessionKeyOrderExpression();

    void registerTable(IDatabaseTable* table);
    IDatabaseTable* findTable(const QString& name) const;
    bool isValidTable(const QString& name) const;
    IDatabaseTable* findTableForColumn(const QString& column) const;
    bool isValidColumnInAnyTable(const QString& column) const;
    std::vector<IDatabaseTable*> getTables() const;
    bool columnExists(const QString& column) const;
    bool addColumn(const QString& table, const QString& column);

    // False when the start-up checks failed (their writes are rolled back).
    bool setup();
    void registerCollationFunction();

    // Indexes and triggers kept by SQLite for the session totals, the
    // slaughter dates and the modified mark of weight records.
    static void createDbIndexOnWeightTable();
    static void createDbIndexOnFieldLayoutTable();
    static void createDbIndexOnSessionTable();
    static void createDbIndexOnAnimalTable(const QString& column);
    static void dropDbIndexOnAnimalTable(const QString& column);
    // At start, for a file written before its fields' indexes were kept:
    // every current ID field of the animal table gets its index, a custom
    // column that is no longer one loses it.
    static void indexIdColumnsOfAnimalTable();
    static void createDbTriggersOnWeightTable();
    static bool createDbTriggersOnWeightTable_weightField();
    static bool dropDbTriggersOnWeightTable_weightField();
    static bool createDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger();
    // The table whose row pauses the treatment triggers (the record's
    // treatments following its animal, the slaughter dates worked out again
    // when a treatment goes) for the transaction that wrote it: a job that
    // takes animals away with their treatments writes it at a slice's begin
    // and deletes it before the commit, so that no other write finds it.
    static bool createTreatmentTriggerPauseTable();
    // The indexes of the record lists and statistics (a statement that fails
    // is logged) and the connection's page cache.
    static void createListIndexes();
    static void sizePageCache();
    // Before SQLite's first use in the process: its page caches go through a
    // thin layer of the program's, which closeAtExit() relies on. False
    // (logged) once SQLite is in use; the caches then work as they would
    // without it. openConnection() calls it.
    static bool installPageCacheLayer();
    // Closes the connection at the program's end. Without an open
    // transaction the file is closed and its lock let go as by close(), but
    // the page cache is neither emptied nor freed: its memory goes with the
    // process. With a transaction open it is an ordinary close (which rolls
    // the transaction back).
    static void closeAtExit(QSqlDatabase& db);

    // Start-up consistency checks, run by setup() inside its transaction;
    // each returns false when a write the rest of the program relies on
    // failed, and setup() then rolls the start-up transaction back.
    static bool checkCustomColumnCountsExist();
    static bool rectifyCustomColumnCountSetting(bool animalTable);
    static bool checkFieldAttributesExist(const QString& table, const QStringList& excludedColumns);
    // The catalogue row of every column of the record tables that is a field.
    static bool checkFieldAttributesOfAllTablesExist();
    static void verifyAttributesOfEachField(const QString& fieldName, const QString& location);
    static bool checkCurrentSessionSettingExist();
    static bool checkNewSessionDefaultNumberCounterSettingExist();
    static bool setDefaultToAnyEmptySessionEnv();
    // Has the two per-session record layouts rebuilt; run by the start-up
    // wiring once the database object exists.
    static void setDefaultToAnyEmptySessionShowHideSetting();

    // Writes an empty session with the next free id and makes it current.
    // settingMissing: the current-session key had no row (else it named a
    // session that no longer exists). False when a write failed.
    static bool createNewSessionAndSetAsCurrentSession(bool settingMissing);

    // The start-up repair of dirty sessions, text dates, global layouts and
    // (ten sessions per start) duplicate treatment layout rows. False when
    // the program must restart before it goes on. The splash may be null.
    static bool cleanDirtySessions(kvSplashScreen* splash);
    // Finding out whether dates are kept as text reads every record, at every
    // start. After deferTextDateCheck() the repair leaves it to
    // checkDeferredTextDates(), which looks through each date column a slice
    // of rows per turn of the event loop (context's), never inside an open
    // transaction, converts a column that holds such a text whole, and then
    // runs done. Start-up defers it until its first screen is shown.
    static void deferTextDateCheck();
    static bool textDateCheckDeferred();
    static void checkDeferredTextDates(QObject* context, std::function<void()> done = {});
    // Empties the weight, treatment and session tables in one transaction,
    // keeping their definitions, indexes and triggers.
    static bool recreateSessionAndWeightTables();
    // The number of sessions still to visit by the duplicate repair, written
    // power-safe; 0 removes the progress file. False when that failed.
    static bool setDbFixProgress(int sessions);
    // The stored progress, at most limit; 0 without a readable number.
    static int readDbFixProgress(int limit);
    static bool checkRestartMarker();
    static void setRestartMarker();
    static void clearRestartMarker();
    // Deletes one of exactly two identical layout rows of a treatment field.
    static bool removeDuplicateTreatments(qint64 sessionId, const QString& column, const QString& layoutKey);

    DatabaseTableEventPublisher* m_weightTablePublisher = nullptr;
    DatabaseTableEventPublisher* m_sessionTablePublisher = nullptr;
    DatabaseTableEventPublisher* m_animalTablePublisher = nullptr;
    DatabaseTableEventPublisher* m_fieldLayoutTablePublisher = nullptr;
    DatabaseTableEventPublisher* m_treatmentTablePublisher = nullptr;
    DatabaseTableEventPublisher* m_drugAttributeTablePublisher = nullptr;
    DatabaseTableEventPublisher* m_roleTablePublisher = nullptr;
    DatabaseTableEventPublisher* m_userTablePublisher = nullptr;

private:
    DatabaseTableEventPublisher* createPublisher(const QString& tableName);
    // The checks of setup(), in their order; false when one failed.
    static bool runStartupChecks();

    static QString s_startupFailure;

    std::vector<IDatabaseTable*> m_tables;
    bool m_setupSucceeded = false;
};
