#pragma once

#include <QList>
#include <QStringList>

class DatabaseSchemaUpgrader;

// Brings the database file to the current schema before anything reads it:
// a database without "SettingTable" is installed at the current version in
// one go, any other is upgraded one step per version.
class DatabaseSchema
{
public:
    static constexpr int kCurrentSchemaVersion = 54;

    DatabaseSchema() = delete;

    // Names of the data fields the upgrade steps created, or of every field
    // of a newly installed database. ok is false, and
    // reason says why, when the file cannot be used at this program's
    // schema: the installation failed (rolled back), the file could not be
    // read to tell whether it holds a schema, the stored version is not a
    // number, a failed step left the database below the current version, or
    // the built-in roles and users that an upgraded database without any
    // receives could not be written. A version above the current one is used
    // as it is.
    static QStringList installOrUpgrade(bool* ok = nullptr, QString* reason = nullptr);
    // Same, with the given steps (owned and deleted by the call); the last
    // step's version is the current one.
    static QStringList installOrUpgrade(QList<DatabaseSchemaUpgrader*> upgraders, bool* ok = nullptr,
                                        QString* reason = nullptr);

    // The stored schema version, -1 when missing or not an integer.
    static int CurrentSchemaVersion();
    // readable (optional) is false when the question could not be asked.
    static bool SettingsTableExists(bool* readable = nullptr);
    // Runs every step above the stored version, each in its own transaction,
    // and stops at the first that fails; returns the names of the fields the
    // committed steps created. Foreign keys are not enforced while it runs.
    // A stored version that is not a number runs no step.
    static QStringList UpgradeSchema(QList<DatabaseSchemaUpgrader*> upgraders);
    // Creates the ten tables of the current schema; false when a statement failed.
    static bool InstallSchema();
    // The CREATE statement a new database receives for the table; empty for
    // a name that is not one of the ten tables.
    static QString InstalledTableStatement(const QString& table);

private:
    // Sets failure when the upgraded file is not at a version this program
    // can use; logs a later program's version.
    static void checkUpgradedVersion(int expectedVersion, QString* failure);
    // Why the stored version cannot be read.
    static QString unreadableVersionReason();
    // Writes the built-in roles and users into an upgraded database that has
    // neither; false when that failed (rolled back).
    static bool addMissingBuiltInAccounts();
};
