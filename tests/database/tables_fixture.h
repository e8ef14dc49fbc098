/*
 * Opens a test database, lets Database::Initialise set it up, clears the start-up session and
 * writes the rows a test asks for, then builds the catalogue and the field manager that read them.
 * TestFeatures stands in for the device's capabilities and is handed to the field manager by
 * address. Teardown runs the other way, from the field manager to the connection.
 */
#pragma once

// A fresh "db" with the current schema, a field catalogue and a field manager
// over it, for the tests of the record tables. Catalogue rows are written
// (over the start-up defaults) before the catalogue is read, so each test
// states the attributes of the fields it relies on.

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/fieldattributetablemodel.h"
#include "database/ifieldattributetable.h"
#include "features/ifeaturesmodel.h"
#include "field/fieldmanager.h"
#include "settings/settings.h"

#include "database_testdb.h"

#include <QSignalSpy>

#include <memory>

// Capability model of the full device, with limits a test can lower.
class TestFeatures : public IFeaturesModel
{
public:
    // The getters read these members at each call, so a test can lower a limit after the fixture
    // is built.
    int maxAnimals = 100000;
    int maxWeights = 1000000;
    int maxSessions = 1000;
    bool offspringPairing = true;

    Model model() const override { return MODEL_LW7300; }
    const QString& modelName() const override { return m_name; }
    QString modelNamePrefix() const override { return QStringLiteral("lw73"); }
    QString serialNumber() const override { return QString(); }
    int getMaxAnimalRecords() const override { return maxAnimals; }
    int getMaxWeightRecords() const override { return maxWeights; }
    int getMaxSessions() const override { return maxSessions; }
    int getMaxDraftingWays() const override { return 10; }
    int getMaxCustomFields() const override { return 100; }
    bool canDoComplexDraft() const override { return true; }
    bool weightOnlyDrafting() const override { return false; }
    bool canCreateDataFields() const override { return true; }
    bool canCreateFavourites() const override { return true; }
    bool canCreateTreatments() const override { return true; }
    bool hasAnimalSummary() const override { return true; }
    bool canDoRecalcDraft() const override { return true; }
    bool offspringPairingAvailable() const override { return offspringPairing; }
    bool multipleWeighingType() const override { return true; }
    bool canGraphStatistics() const override { return true; }
    bool securityFeatureEnabled() const override { return false; }
    bool securityEnabled() const override { return false; }
    bool licUploaderEnabled() const override { return false; }
    bool farLoUploaderEnabled() const override { return false; }
    bool customUploaderEnabled() const override { return false; }
    QFlags<IEEPROM::Uploader> uploadersEnabled() const override { return {}; }
    QString minimumRequiredQuayletVersion() const override { return QString(); }

private:
    // Kept as a member because modelName() returns a reference, which must not point to a
    // temporary.
    QString m_name = QStringLiteral("LW7300");
};

// One catalogue row as the tests need it.
struct FieldRow
{
    QString name;
    QString location;
    QString type = IFieldAttributeTable::kGeneralFieldType;
    bool isId = false;
    bool duplicatesAllowed = false;
    bool deleted = false;
};

// The order of construction matters: the rows and base fields go in before the catalogue object is
// made, and the manager comes last because it is given the catalogue.
class TablesFixture
{
public:
    // baseFields: relational field name to its base field's name.
    explicit TablesFixture(const QList<FieldRow>& rows = {}, const QMap<QString, QString>& baseFields = {})
    {
        m_parent = std::make_unique<QObject>();
        // Needs the default connection, which m_db opened as a member before this body began.
        Database::Initialise(m_parent.get());
        // Start-up makes a current session; each test starts without any.
        TestDb::exec(QStringLiteral("DELETE FROM %1").arg(Database::kSessionTableName));
        // SQLite keeps the last AUTOINCREMENT value in sqlite_sequence even after the rows are
        // deleted. Without this the next session would carry on after the start-up one instead of
        // getting ID 1.
        TestDb::exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = '%1'").arg(Database::kSessionTableName));
        for (const FieldRow& row : rows)
            addFieldRow(row);
        for (auto it = baseFields.cbegin(); it != baseFields.cend(); ++it)
            setBaseField(it.key(), it.value());
        m_fat = std::make_unique<FieldAttributeTableModel>(nullptr);
        // Holds raw pointers to the catalogue and the features, which must both outlive it.
        m_fieldManager = std::make_unique<FieldManager>(nullptr, m_fat.get(), &features);
    }

    ~TablesFixture()
    {
        // The manager goes before the catalogue it points to, and both go while the connection is
        // still open; m_db closes it after this body.
        m_fieldManager.reset();
        m_fat.reset();
        m_parent.reset();
    }

    bool isOpen() const { return m_db.isOpen(); }
    IFieldAttributeTable* fat() const { return m_fat.get(); }
    FieldManager* fieldManager() const { return m_fieldManager.get(); }
    // This and the other publishers are reached through the Database instance, so the pointers are
    // for use only while the fixture lives.
    DatabaseTableEventPublisher* animalPublisher() const { return Database::m_instance->m_animalTablePublisher; }
    DatabaseTableEventPublisher* weightPublisher() const { return Database::m_instance->m_weightTablePublisher; }
    DatabaseTableEventPublisher* sessionPublisher() const { return Database::m_instance->m_sessionTablePublisher; }
    DatabaseTableEventPublisher* drugPublisher() const { return Database::m_instance->m_drugAttributeTablePublisher; }

    // Writes a relational field's base field as the schema upgrades do.
    static void setBaseField(const QString& relational, const QString& base)
    {
        Settings settings;
        // The link is stored as two settings named after the relational field: for "dameid" with
        // base "eid", "dameid_baseField" holds "eid" and "dameid_relationship" holds "Dam".
        settings.setSetting(relational + QStringLiteral("_baseField"), base);
        settings.setSetting(relational + QStringLiteral("_relationship"), QStringLiteral("Dam"));
    }

    // Public so that tests can adjust it, and declared before the private members, so it is
    // destroyed after them.
    TestFeatures features;

private:
    // Writes one catalogue row and, for names starting with "atf" or "wtf", adds a text column of
    // that name to the row's table. A failure only logs a warning, so the test goes on and shows
    // it in its own checks.
    static void addFieldRow(const FieldRow& row)
    {
        using F = IFieldAttributeTable;
        QSqlQuery query;
        // OR REPLACE lets a row take the place of a start-up default that has the same unique key,
        // where a plain INSERT would fail.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2, %3, %4, %5, %6, %7, %8) VALUES (?, ?, ?, ?, ?, ?, ?)")
                          .arg(Database::kFieldAttributeTableName, F::kFieldNameColumnName, F::kLabelNameColumnName,
                               F::kLocationColumnName, F::kFieldTypeColumnName, F::kIsIDColumnName,
                               F::kDuplicatesAllowedColumnName, F::kIsDeletedFlagColumnName));
        query.addBindValue(row.name);
        // The label is the name in capitals, so "breed" is labelled "BREED".
        query.addBindValue(row.name.toUpper());
        query.addBindValue(row.location);
        query.addBindValue(row.type);
        // Flags are stored as the catalogue's own true and false strings, not as numbers.
        query.addBindValue(row.isId ? F::kTrueStr : F::kFalseStr);
        query.addBindValue(row.duplicatesAllowed ? F::kTrueStr : F::kFalseStr);
        query.addBindValue(row.deleted ? F::kTrueStr : F::kFalseStr);
        if (!query.exec())
            qWarning() << "TablesFixture - catalogue row not written" << row.name << query.lastError().text();
        // Custom fields get their column, as field creation does.
        if ((row.name.startsWith(QLatin1String("atf")) || row.name.startsWith(QLatin1String("wtf")))
            && !TestDb::exec(QStringLiteral("ALTER TABLE %1 ADD %2 TEXT").arg(row.location, row.name)))
            qWarning() << "TablesFixture - column not added" << row.name;
    }

    // Declared before the pointers below, so the connection is open before they are filled and
    // closes after they are gone.
    TestDb m_db;
    std::unique_ptr<QObject> m_parent;
    std::unique_ptr<FieldAttributeTableModel> m_fat;
    std::unique_ptr<FieldManager> m_fieldManager;
};
