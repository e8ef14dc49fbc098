#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class DatabaseTableEventPublisher;
class IDatabaseTable;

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
    static inline const QString kFieldAttributeTableName = QStringLiteral("FieldAttributeTable");
    static inline const QString kDrugAttributeTableName = QStringLiteral("DrugAttributeTable");
    static inline const QString kTreatmentTableName = QStringLiteral("TreatmentTable");
    static inline const QString kUserTableName = QStringLiteral("UserTable");
    static inline const QString kRoleTableName = QStringLiteral("RoleTable");

    static constexpr const char* kWeightTableRowDeletionTriggerName = "weightdeletestattrigger";
    static constexpr const char* kIndexFormatStr = "%1Idx";
    static constexpr const char* kCollationName = "ALPHA_NUMERIC_MIXED_NO_CASE_UTF8";
    // Build revision recorded in the settings store by every start.
    static constexpr const char* kBuildRevision = "12303";

    // True when "db" did not exist (or could not be examined) before this start.
    static bool m_freshDb;
    static Database* m_instance;

    explicit Database(QObject* parent);
    ~Database() override;

    // Installs or upgrades the schema, creates the object and sets up the
    // connection; returns the names of the data fields the upgrades created.
    static QStringList Initialise(QObject* parent);
    static bool isValidDb();
    static int getDatabaseFileSize();
    static void LogDatabaseFileSize();
    static bool vacuumDb();
    static QString collationClause();

    void registerTable(IDatabaseTable* table);
    IDatabaseTable* findTable(const QString& name) const;
    bool isValidTable(const QString& name) const;
    IDatabaseTable* findTableForColumn(const QString& column) const;
    bool isValidColumnInAnyTable(const QString& column) const;
    std::vector<IDatabaseTable*> getTables() const;
    bool columnExists(const QString& column) const;
    bool addColumn(const QString& table, const QString& column);

    void setup();
    void registerCollationFunction();

    // Indexes and triggers kept by SQLite for the session totals, the
    // slaughter dates and the modified mark of weight records.
    static void createDbIndexOnWeightTable();
    static void createDbIndexOnSessionTable();
    static void createDbIndexOnAnimalTable(const QString& column);
    static void dropDbIndexOnAnimalTable(const QString& column);
    static void createDbTriggersOnWeightTable();
    static bool createDbTriggersOnWeightTable_weightField();
    static bool dropDbTriggersOnWeightTable_weightField();
    static bool createDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger();
    static bool dropDbTriggersOnWeightTable_UpdateDeleteTreatmentTrigger();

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

    std::vector<IDatabaseTable*> m_tables;
};
