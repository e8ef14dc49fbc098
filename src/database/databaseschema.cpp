/*
 * Brings the database file to a schema the program can work on and reports the names of the fields
 * this added. SettingsTableExists decides the path: a readable file without the settings table is
 * installed whole in one transaction, one that has it goes through the upgrade steps above its
 * stored version, and one that cannot be read is left as it is. The table definitions are
 * functions that assemble SQL text with CreateStatement, and installation gets them through
 * InstalledTableStatement. Both paths meet in the schema version row of the settings table:
 * installation and each upgrade step write it inside their own transaction, and
 * checkUpgradedVersion reads it back to judge an upgrade.
 */
#include "database/databaseschema.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databaseschemaupgrader.h"
#include "database/databaseschemaupgraders.h"
#include "database/documentwritemark.h"
#include "features/sessiongainsworkout.h"
#include "database/ifieldattributetable.h"
#include "database/sessionrecordversions.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "fieldlayout/fieldlayouttable.h"
#include "logging/debuglogger.h"
#include "security/builtinaccounts.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "settings/settings.h"

#include <QPair>

namespace {

using Column = QPair<QString, const char*>;

// INTEGER PRIMARY KEY makes the column SQLite's own row id; AUTOINCREMENT also keeps SQLite from
// giving the key of a deleted row to a later one, so a stale reference cannot come to name another
// record.
const char* const kPrimaryKey = "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT";
// Shared by settingTable and writeInitialSetting, so that the CREATE and the INSERT name the same
// columns.
const QString kSettingKeyColumnName = QStringLiteral("key");
const QString kSettingValueColumnName = QStringLiteral("value");

// One CREATE statement: keyword, table, " (", the definitions with their
// separators, the table constraints, then the closing text.
class CreateStatement
{
public:
    // The text is opened here and stays an unfinished statement until close: "CREATE TABLE" and a
    // table T give "CREATE TABLE T (".
    CreateStatement(const char* keyword, const QString& table, const char* separator = ", ")
        : m_text(QStringLiteral("%1 %2 (").arg(QString::fromLatin1(keyword), table))
        , m_separator(QString::fromLatin1(separator))
    {
    }

    // The separator is the one written before this definition, not after it; nullptr takes the
    // statement's own. For the first definition it is ignored.
    CreateStatement& column(const QString& name, const char* declaration, const char* separator = nullptr)
    {
        append(name + QLatin1Char(' ') + QString::fromLatin1(declaration), separator);
        return *this;
    }
    // Joins the whole list with the statement's separator; a column that needs another one is
    // added through column() afterwards, as fieldAttributeTable does.
    CreateStatement& columns(const QList<Column>& list)
    {
        for (const Column& c : list)
            column(c.first, c.second);
        return *this;
    }
    // SQLite's grammar takes table constraints after the last column definition, so no column may
    // be added once this was called.
    CreateStatement& constraint(const QString& text)
    {
        append(text, nullptr);
        return *this;
    }
    // Leaves the object unchanged and returns a finished copy. The closing text may hold more than
    // the bracket: fieldLayoutTable ends its last foreign key there.
    QString close(const char* closing = ")") const { return m_text + QString::fromLatin1(closing); }

private:
    // Writes the separator ahead of each definition except the first, so that none is left
    // dangling before the closing text. With ", " the definitions "a INTEGER" and "b TEXT" become
    // "a INTEGER, b TEXT". SQLite keeps the definitions' text in sqlite_master as written, so a
    // changed separator shows in the stored schema.
    void append(const QString& definition, const char* separator)
    {
        if (!m_empty)
            m_text += separator ? QString::fromLatin1(separator) : m_separator;
        m_text += definition;
        m_empty = false;
    }

    QString m_text;
    QString m_separator;
    // True until the first definition; columns and constraints count alike.
    bool m_empty = true;
};

// With cascade, deleting the referenced row deletes the rows that refer to it; without it SQLite's
// default applies and the deletion is refused while such rows exist. Either holds only while the
// connection has foreign_keys on.
QString foreignKey(const QString& column, const QString& table, const QString& tableColumn, bool cascade)
{
    return QStringLiteral("FOREIGN KEY(%1) REFERENCES %2(%3)%4")
        .arg(column, table, tableColumn, cascade ? QStringLiteral(" ON DELETE CASCADE") : QString());
}

QString animalTable()
{
    using A = AnimalTableModel;
    return CreateStatement("CREATE TABLE IF NOT EXISTS", Database::kAnimalTableName)
        .columns({{A::kAnimalIdColumnName, kPrimaryKey},
                  {A::kVIDColumnName, "TEXT"},
                  {A::kEIDColumnName, "TEXT"},
                  {A::kDOBColumnName, "TEXT"},
                  {A::kBreedColumnName, "TEXT"},
                  {A::kEarliestDomesticSlaughterDateColumnName, "INTEGER DEFAULT NULL"},
                  {A::kEarliestExportSlaughterDateColumnName, "INTEGER DEFAULT NULL"},
                  {A::kDamEIDColumnName, "TEXT"},
                  {A::kDamVIDColumnName, "TEXT"},
                  {A::kDOFStartDateColumnName, "INTEGER DEFAULT NULL"}})
        .close();
}

// The dirty flag is the text 'true', not a number, so a comparison with 1 does not match it. A row
// inserted without naming the column starts as 'true', with its counts and sums at zero.
QString sessionTable()
{
    using S = SessionTableModel;
    return CreateStatement("CREATE TABLE IF NOT EXISTS", Database::kSessionTableName)
        .columns({{S::kSessionIdColumnName, kPrimaryKey},
                  {S::kSessionNameColumnName, "TEXT"},
                  {S::kSessionStartDateColumnName, "TEXT"},
                  {S::kSessionStartTimeColumnName, "TEXT"},
                  {S::kSessionEndDateColumnName, "TEXT"},
                  {S::kSessionEndTimeColumnName, "TEXT"},
                  {S::kSessionCountColumnName, "INTEGER DEFAULT 0"},
                  {S::kSessionAverageColumnName, "REAL DEFAULT 0.0"},
                  {S::kSessionTotalColumnName, "REAL DEFAULT 0.0"},
                  {S::kSessionMinColumnName, "REAL DEFAULT 0.0"},
                  {S::kSessionMaxColumnName, "REAL DEFAULT 0.0"},
                  {S::kSessionNonNullWeightCountColumnName, "INTEGER DEFAULT 0"},
                  {S::kSessionWeightIdCountColumnName, "INTEGER DEFAULT 0"},
                  {S::kSessionNoteColumnName, "TEXT"},
                  {S::kSessionEnvColumnName, "TEXT"},
                  {S::kSessionResolutionColumnName, "REAL"},
                  {S::kSessionDirtyColumnName, "TEXT DEFAULT 'true'"}})
        .close();
}

// Neither reference cascades: with foreign keys enforced, an animal or a session cannot be deleted
// while a weight record still names it, so the records have to go first.
QString weightTable()
{
    using W = WeightTableModel;
    return CreateStatement("CREATE TABLE IF NOT EXISTS", Database::kWeightTableName)
        .columns({{W::kWeightIdColumnName, kPrimaryKey},
                  {W::kAnimalIdColumnName, "INTEGER"},
                  {W::kSessionIdColumnName, "INTEGER"},
                  {W::kDateStampColumnName, "TEXT"},
                  {W::kTimeStampColumnName, "TEXT"},
                  {W::kWeightColumnName, "REAL"},
                  {W::kWeightGainColumnName, "REAL"},
                  {W::kDailyWeightGainColumnName, "REAL"},
                  {W::kOverallWeightGainColumnName, "REAL"},
                  {W::kOverallDailyWeightGainColumnName, "REAL"},
                  {W::kGainDaysColumnName, "REAL"},
                  {W::kCarcassWeightColumnName, "REAL"},
                  {W::kDraftDirectionColumnName, "TEXT"},
                  {W::kRecalcDraftDirectionColumnName, "TEXT"},
                  {W::kGroupCountColumnName, "REAL"},
                  {W::kPreviousWeightColumnName, "REAL"},
                  {W::kPreviousWeightGainColumnName, "REAL"},
                  {W::kPreviousDailyWeightGainColumnName, "REAL"},
                  {W::kPreviousFleeceWeightColumnName, "REAL"},
                  {W::kPreviousVelvetWeightColumnName, "REAL"},
                  {W::kTotalDaysColumnName, "REAL"},
                  {W::kAnimalNotesColumnName, "TEXT"},
                  {W::kTargetWeightColumnName, "REAL"},
                  {W::kTargetWeightDifferenceColumnName, "REAL"},
                  {W::kTargetWeightPercentageColumnName, "REAL"},
                  {W::kDaysToWeightColumnName, "INTEGER"},
                  {W::kWeightOnDateColumnName, "REAL"},
                  {W::kParentalStatusColumnName, "TEXT DEFAULT NULL"},
                  {W::kOffspringCountColumnName, "INTEGER DEFAULT 0"},
                  {W::kModifiedCountColumnName, "TEXT DEFAULT NULL"},
                  {W::kUserColumnName, "TEXT DEFAULT NULL"},
                  {W::kAgeColumnName, "INTEGER DEFAULT NULL"},
                  {W::kFleeceWeightColumnName, "REAL"},
                  {W::kVelvetWeightColumnName, "REAL"},
                  {W::kDOFColumnName, "INTEGER DEFAULT NULL"}})
        .constraint(foreignKey(W::kAnimalIdColumnName, Database::kAnimalTableName,
                               AnimalTableModel::kAnimalIdColumnName, false))
        .constraint(foreignKey(W::kSessionIdColumnName, Database::kSessionTableName,
                               SessionTableModel::kSessionIdColumnName, false))
        .close();
}

// The field name is the key, so a field has at most one row. NOT NULL is needed beside PRIMARY KEY
// because SQLite accepts NULL in a key that is not an integer. The last two columns are joined by
// a bare comma, and the statement has no IF NOT EXISTS: running it on a file that has the table
// fails.
QString fieldAttributeTable()
{
    using F = IFieldAttributeTable;
    return CreateStatement("CREATE TABLE", Database::kFieldAttributeTableName)
        .columns({{F::kFieldNameColumnName, "TEXT NOT NULL PRIMARY KEY"},
                  {F::kLabelNameColumnName, "TEXT"},
                  {F::kFieldTypeColumnName, "TEXT"},
                  {F::kLocationColumnName, "TEXT"},
                  {F::kListOfValuesColumnName, "TEXT"},
                  {F::kIsIDColumnName, "TEXT DEFAULT 'false'"},
                  {F::kMaxNumOfDisplayCharsColumnName, "INTEGER"},
                  {F::kMaxInputLengthColumnName, "INTEGER"},
                  {F::kIsRepeatColumnName, "TEXT DEFAULT 'false'"},
                  {F::kIsAutoIncColumnName, "TEXT DEFAULT 'false'"},
                  {F::kIsMandatoryColumnName, "TEXT DEFAULT 'false'"},
                  {F::kIsAutoCalculationColumnName, "TEXT DEFAULT 'false'"},
                  {F::kDescriptionColumnName, "TEXT"},
                  {F::kIsNewFieldFlagColumnName, "TEXT DEFAULT 'true'"},
                  {F::kIsDeletedFlagColumnName, "TEXT DEFAULT 'false'"}})
        .column(F::kActualMaxDataWidthColumnName, "INTEGER DEFAULT -1", ",")
        .column(F::kDuplicatesAllowedColumnName, "TEXT DEFAULT 'false'", ",")
        .close(" )");
}

// The primary key on the key column is what lets INSERT OR REPLACE in writeInitialSetting replace
// a row instead of adding a second. The presence of this table is also how SettingsTableExists
// tells an installed database from an empty one.
QString settingTable()
{
    return CreateStatement("CREATE TABLE", Database::kSettingTableName)
        .column(kSettingKeyColumnName, "TEXT NOT NULL PRIMARY KEY")
        .column(kSettingValueColumnName, "TEXT")
        .close(" )");
}

// The foreign key is written without its action because the closing text supplies ON DELETE
// CASCADE: the layout rows of a session go when it is deleted. A constraint added after this one
// would take that action for itself. There is no primary key, so SQLite does not refuse duplicate
// rows.
QString fieldLayoutTable()
{
    using L = FieldLayoutTable;
    return CreateStatement("CREATE TABLE IF NOT EXISTS", Database::kFieldLayoutTableName, " , ")
        .columns({{L::kSessionIdColumnName, "INTEGER"},
                  {L::kColumnNameColumnName, "TEXT"},
                  {L::kLayoutKeyColumnName, "TEXT"},
                  {L::kIsVisibleColumnName, "INTEGER"},
                  {L::kFieldOrderColumnName, "INTEGER"}})
        .constraint(QStringLiteral("FOREIGN KEY(%1) REFERENCES %2(%3)")
                        .arg(L::kSessionIdColumnName, Database::kSessionTableName,
                             SessionTableModel::kSessionIdColumnName))
        .close(" ON DELETE CASCADE )");
}

// Treatments refer to these rows with a cascade, so deleting a drug's row removes its treatments
// too, while setting the deleted flag leaves them in place.
QString drugAttributeTable()
{
    using D = DrugAttributeTableModel;
    return CreateStatement("CREATE TABLE", Database::kDrugAttributeTableName)
        .columns({{D::kDrugIdColumnName, kPrimaryKey},
                  {D::kNameColumnName, "TEXT"},
                  {D::kTypeColumnName, "TEXT"},
                  {D::kDosageColumnName, "REAL"},
                  {D::kUnitsColumnName, "TEXT"},
                  {D::kIsProrataColumnName, "TEXT DEFAULT 'false'"},
                  {D::kDomesticSlaughterWithholdingDaysColumnName, "INTEGER DEFAULT NULL"},
                  {D::kExportSlaughterWithholdingDaysColumnName, "INTEGER DEFAULT NULL"},
                  {D::kDescriptionColumnName, "TEXT"},
                  {D::kIsDeletedColumnName, "TEXT DEFAULT 'false'"},
                  {D::kDosageIncrementColumnName, "REAL"}})
        .close();
}

// Each of the four references cascades: a treatment goes with its session, its animal, its weight
// record or its drug, whichever is deleted first. The weight records themselves do not cascade, so
// a session that has some is still kept from deletion by them.
QString treatmentTable()
{
    using T = TreatmentTableModel;
    return CreateStatement("CREATE TABLE", Database::kTreatmentTableName)
        .columns({{T::kTreatmentIdColumnName, kPrimaryKey},
                  {T::kSessionIdColumnName, "INTEGER"},
                  {T::kAnimalIdColumnName, "INTEGER"},
                  {T::kWeightIdColumnName, "INTEGER"},
                  {T::kDrugIdColumnName, "INTEGER"},
                  {T::kDrugBatchColumnName, "TEXT"},
                  {T::kDrugDosageColumnName, "REAL"},
                  {T::kDrugExpiryColumnName, "TEXT"},
                  {T::kDomesticSlaughterWithholdingDateColumnName, "INTEGER DEFAULT NULL"},
                  {T::kExportSlaughterWithholdingDateColumnName, "INTEGER DEFAULT NULL"}})
        .constraint(foreignKey(T::kSessionIdColumnName, Database::kSessionTableName,
                               SessionTableModel::kSessionIdColumnName, true))
        .constraint(foreignKey(T::kAnimalIdColumnName, Database::kAnimalTableName,
                               AnimalTableModel::kAnimalIdColumnName, true))
        .constraint(foreignKey(T::kWeightIdColumnName, Database::kWeightTableName,
                               WeightTableModel::kWeightIdColumnName, true))
        .constraint(foreignKey(T::kDrugIdColumnName, Database::kDrugAttributeTableName,
                               DrugAttributeTableModel::kDrugIdColumnName, true))
        .close(" )");
}

QString roleTable()
{
    using R = RoleTableModel;
    return CreateStatement("CREATE TABLE", Database::kRoleTableName)
        .columns({{R::kRoleIdColumnName, kPrimaryKey},
                  {R::kDescriptionColumnName, "TEXT"},
                  {R::kPermissionsColumnName, "INTEGER"}})
        .close(" )");
}

// Deleting a role deletes the users that hold it.
QString userTable()
{
    using U = UserTableModel;
    return CreateStatement("CREATE TABLE", Database::kUserTableName)
        .columns({{U::kUserIdColumnName, kPrimaryKey},
                  {U::kRoleIdColumnName, "INTEGER"},
                  {U::kUserNameColumnName, "TEXT"},
                  {U::kPasswordColumnName, "TEXT"}})
        .constraint(foreignKey(U::kRoleIdColumnName, Database::kRoleTableName, RoleTableModel::kRoleIdColumnName,
                               true))
        .close(" )");
}

// The settings store takes an empty value for the missing row it replaces and
// writes nothing, so an empty text is inserted with a statement of its own.
bool writeInitialSetting(Settings& settings, const char* key, const char* value)
{
    // The value "0" goes through the settings store, "" takes the statement below. The value must
    // not be a null pointer, since its first character is read.
    if (*value != '\0')
        return settings.setSetting(QString::fromLatin1(key), QVariant(QString::fromLatin1(value)));
    // Only the key is bound. The value is written as SQL's empty text, which is stored as '' and
    // not as NULL, and OR REPLACE lets the statement meet an existing row.
    const QString statement = QStringLiteral("INSERT OR REPLACE INTO %1 (%2, %3) VALUES (?, '')")
                                  .arg(Database::kSettingTableName, kSettingKeyColumnName, kSettingValueColumnName);
    return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, key));
}

// Needs the settings table, so it runs after InstallSchema, and inside the caller's transaction,
// which takes back the rows written so far when one fails.
bool writeInitialSettings(int schemaVersion)
{
    Settings settings;
    bool ok = settings.setSetting(QString::fromLatin1(Settings::kSchemaVersion), schemaVersion);
    const QList<QPair<const char*, const char*> > rows = {
        {Settings::kDamEIDBaseField, "eid"},
        {Settings::kDamEIDRelationship, "Dam"},
        {Settings::kDamVIDBaseField, "vid"},
        {Settings::kDamVIDRelationship, "Dam"},
        {Settings::kPreviousFleeceWeightBaseField, "fleeceweight"},
        {Settings::kPreviousFleeceWeightBaseFieldSource, "Last"},
        {Settings::kPreviousFleeceWeightFromSessionId, "0"},
        {Settings::kPreviousFleeceWeightFromDate, ""},
        {Settings::kPreviousFleeceWeightToDate, ""},
        {Settings::kPreviousVelvetWeightBaseField, "velvetweight"},
        {Settings::kPreviousVelvetWeightBaseFieldSource, "Last"},
        {Settings::kPreviousVelvetWeightFromSessionId, "0"},
        {Settings::kPreviousVelvetWeightFromDate, ""},
        {Settings::kPreviousVelvetWeightToDate, ""},
    };
    // After the first failure, that of the version row included, the remaining rows are not tried.
    for (const auto& row : rows)
        ok = ok && writeInitialSetting(settings, row.first, row.second);
    return ok;
}

// The data fields of a new database: the columns of the record tables, each
// of which the start-up checks give its catalogue row. Read back from the
// installed tables, so that the list is what the file holds. Empty (logged)
// when they cannot be read: the fields then keep their names as labels.
QStringList installedFieldNames()
{
    // Names are not made unique: a column name that two of the tables share is in the list twice.
    QStringList names;
    for (const QString& table : {Database::kAnimalTableName, Database::kWeightTableName, Database::kSessionTableName,
                                 Database::kDrugAttributeTableName, Database::kRoleTableName,
                                 Database::kUserTableName}) {
        bool ok = false;
        const QList<QVariant> columns = SqlUtils::execSqlSingleColQuery(
            SqlUtils::parameterizedQuery(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), table),
            &ok);
        if (!ok) {
            QLOG(Log::Error | Log::Db) << "DatabaseSchema::installOrUpgrade - the columns of" << table
                                       << "could not be read";
            // Names already collected from earlier tables are dropped, so the caller gets the full
            // list or none. The installation still counts as done, as it is committed by then.
            return QStringList();
        }
        for (const QVariant& column : columns)
            names << column.toString();
    }
    return names;
}

// Does nothing while there is no logger. UpgradeSchema saves 0 as the old word in that case.
void setLoggingWord(quint32 word)
{
    if (Singleton<DebugLogger>::exists())
        Singleton<DebugLogger>::instance().setLogOn(word);
}

} // namespace

// Gives the statement that a new installation runs for the table. The name must match exactly,
// case included; an unknown one gives a null string. The list holds functions, so only the
// requested text is built.
QString DatabaseSchema::InstalledTableStatement(const QString& table)
{
    const QList<QPair<QString, QString (*)()> > statements = {
        {Database::kAnimalTableName, animalTable},
        {Database::kSessionTableName, sessionTable},
        {Database::kWeightTableName, weightTable},
        {Database::kFieldAttributeTableName, fieldAttributeTable},
        {Database::kSettingTableName, settingTable},
        {Database::kFieldLayoutTableName, fieldLayoutTable},
        {Database::kDrugAttributeTableName, drugAttributeTable},
        {Database::kTreatmentTableName, treatmentTable},
        {Database::kRoleTableName, roleTable},
        {Database::kUserTableName, userTable},
    };
    for (const auto& entry : statements) {
        if (entry.first == table)
            return entry.second();
    }
    return QString();
}

// Leaves it to the caller to roll back: a failure returns at once with the tables created so far
// still in the open transaction.
bool DatabaseSchema::InstallSchema()
{
    QStringList statements;
    // Referenced tables stand before those that refer to them. A new table must be entered here
    // and in InstalledTableStatement; entered only here, it would yield an empty statement.
    for (const QString& table : {Database::kAnimalTableName, Database::kSessionTableName, Database::kWeightTableName,
                                 Database::kFieldAttributeTableName, Database::kSettingTableName,
                                 Database::kFieldLayoutTableName, Database::kDrugAttributeTableName,
                                 Database::kTreatmentTableName, Database::kRoleTableName, Database::kUserTableName})
        statements << InstalledTableStatement(table);
    for (const QString& statement : statements) {
        if (!SqlUtils::execSqlCommand(statement)) {
            QLOG(Log::Error | Log::Db) << "DatabaseSchema::InstallSchema - failed:" << statement;
            return false;
        }
    }
    // The companion tables come last, and the first that cannot be created ends the chain.
    return SessionRecordVersions::createTables() && DocumentWriteMark::createTable()
        && SessionGainsWorkOut::createTable() && Database::createTreatmentTriggerPauseTable();
}

// False alone has two meanings, no such table or a failed query; a caller that would install on
// false must look at readable first. readable may be null.
bool DatabaseSchema::SettingsTableExists(bool* readable)
{
    bool ok = false;
    // A count gives one row even when nothing matches, so an absent table reads as 0 with ok true
    // and stays distinct from a query that failed.
    const QVariant name = SqlUtils::execSqlScalarVariantQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = ? AND name = ?"),
                                     "table", Database::kSettingTableName),
        &ok);
    if (readable)
        *readable = ok;
    return ok && name.toInt() > 0;
}

// Gives -1 when the stored value is no integer: "51" gives 51, while "abc" or an empty text gives
// -1.
int DatabaseSchema::CurrentSchemaVersion()
{
    const Settings settings;
    bool ok = false;
    const int version = settings.getSetting(QString::fromLatin1(Settings::kSchemaVersion)).toInt(&ok);
    return ok ? version : -1;
}

QStringList DatabaseSchema::installOrUpgrade(bool* ok, QString* reason)
{
    return installOrUpgrade(DatabaseSchemaUpgraders(), ok, reason);
}

// Takes ownership of the upgraders and deletes them, so they must be allocated with new. They must
// be sorted by ascending version: the last one's version is taken as the target, and UpgradeSchema
// runs them in list order. ok and reason may be null.
QStringList DatabaseSchema::installOrUpgrade(QList<DatabaseSchemaUpgrader*> upgraders, bool* ok, QString* reason)
{
    QStringList created;
    QString failure;
    // Steps for versions 49, 50 and 51 give 51; without steps the program's constant stands in.
    const int version = upgraders.isEmpty() ? kCurrentSchemaVersion : upgraders.constLast()->schemaVersion();
    bool readable = false;
    if (SettingsTableExists(&readable)) {
        // The returned list tells only which fields are new, and an empty one may mean success or
        // failure. Success is judged from the version the file holds afterwards.
        created = UpgradeSchema(upgraders);
        checkUpgradedVersion(version, &failure);
        // The equality keeps a database of a later program untouched: with version 53 found and 51
        // expected, failure is empty but no accounts are added.
        if (failure.isEmpty() && CurrentSchemaVersion() == version && !addMissingBuiltInAccounts())
            failure = QStringLiteral("the built-in roles and users could not be written");
    } else if (!readable) {
        // A file that cannot be read now (held by another process, an I/O
        // error) must not be taken for an empty one and installed over.
        failure = QStringLiteral("it cannot be read whether the file holds a schema");
        QLOG(Log::Error | Log::Db) << "DatabaseSchema::installOrUpgrade -" << failure;
    } else {
        // One transaction: a power cut during the first start must not leave
        // some tables behind, which the next installation would trip over.
        // A new database holds the built-in roles and users as an upgraded
        // one does: without a master user nobody could be impersonated.
        SqlTransaction transaction;
        // The order matters: the settings and accounts are written into tables that InstallSchema
        // creates, and the commit is reached only if all three succeeded.
        if (!(InstallSchema() && writeInitialSettings(version) && BuiltInAccounts::install()
              && transaction.commit())) {
            failure = QStringLiteral("the schema could not be installed");
            QLOG(Log::Error | Log::Db) << "DatabaseSchema::installOrUpgrade -" << failure;
            transaction.rollback();
            // The rollback removes the settings rows from the file but not from the store's cache,
            // which would go on reporting a schema version that is no longer there.
            Settings::clearCache();
        } else {
            // Every field of a new database is new: it gets its factory
            // definition as the fields of an upgrade step do.
            created = installedFieldNames();
        }
    }
    // Reached on every path, including those where no step was run.
    qDeleteAll(upgraders);
    if (ok)
        *ok = failure.isEmpty();
    if (reason)
        *reason = failure;
    return created;
}

// What the upgrade left: the program's own version, or a later program's,
// which is used as it is. A version below it (a step failed) or none that can
// be read is a schema this program cannot work on: start-up must stop before
// anything else reads or writes the file.
void DatabaseSchema::checkUpgradedVersion(int expectedVersion, QString* failure)
{
    // The negative case is tested first, because -1 is also below the expected version and would
    // otherwise be reported as schema version -1.
    const int found = CurrentSchemaVersion();
    if (found < 0) {
        // UpgradeSchema has logged it.
        *failure = unreadableVersionReason();
    } else if (found < expectedVersion) {
        *failure = QStringLiteral("the database has schema version %1, this program expects version %2; an upgrade "
                                  "step failed")
                       .arg(found)
                       .arg(expectedVersion);
        QLOG(Log::System | Log::Db).noquote() << "DatabaseSchema::installOrUpgrade -" << *failure;
    } else if (found > expectedVersion) {
        // A newer schema is logged but leaves failure empty, which the caller takes as success.
        // With 53 found and 51 expected, start-up goes on.
        QLOG(Log::System | Log::Db).noquote()
            << QStringLiteral("DatabaseSchema::installOrUpgrade - the database has schema version %1, newer than this "
                              "program's version %2; it is used as it is")
                   .arg(found)
                   .arg(expectedVersion);
    }
}

// A database that a program of the versions 38 to 50 installed new has no
// roles and users: its installation wrote none, and only the upgrade to
// version 38 brought them. Without a master user nobody could stand in while
// security is off, so it gets those a new database starts with.
bool DatabaseSchema::addMissingBuiltInAccounts()
{
    bool readable = false;
    // One sum over both tables: a single role or user is enough to leave them alone, so accounts
    // that someone has changed or reduced are not filled up again.
    const int accounts = SqlUtils::execSqlScalarIntegerQuery(
        QStringLiteral("SELECT (SELECT count(*) FROM %1) + (SELECT count(*) FROM %2)")
            .arg(Database::kRoleTableName, Database::kUserTableName),
        &readable);
    // Tables that cannot be read are left to the program that reads them.
    if (!readable || accounts != 0)
        return true;
    // The upgrade steps have ended their transactions by now, so this one stands alone: roles and
    // users are written together or not at all, and a failure here does not undo the upgrade.
    SqlTransaction transaction;
    if (BuiltInAccounts::install() && transaction.commit()) {
        QLOG(Log::System | Log::Db) << "DatabaseSchema::installOrUpgrade - the built-in roles and users were added";
        return true;
    }
    QLOG(Log::Error | Log::Db) << "DatabaseSchema::installOrUpgrade - the built-in roles and users were not written";
    transaction.rollback();
    return false;
}

QString DatabaseSchema::unreadableVersionReason()
{
    // The text comes from the file: only its start is shown.
    constexpr int kShownChars = 32;
    // Read again as text, since CurrentSchemaVersion returns only -1 and not what was stored.
    const QString stored = Settings().getSetting(QString::fromLatin1(Settings::kSchemaVersion)).toString();
    if (stored.isEmpty())
        return QStringLiteral("the database stores no schema version");
    return QStringLiteral("the stored schema version \"%1\" is not a version number").arg(stored.left(kShownChars));
}

// Runs the steps above the stored version in list order, each in a transaction of its own, and
// stops at the first that fails. With version 49 stored and steps 48 to 51, steps 48 and 49 are
// skipped; if 50 commits and 51 fails, the file stays at 50 and only the fields of 50 are
// returned. The upgraders are not deleted here.
QStringList DatabaseSchema::UpgradeSchema(QList<DatabaseSchemaUpgrader*> upgraders)
{
    // The filter word is replaced for the run, so each way out of this method must put the saved
    // one back.
    const quint32 savedLogWord = Singleton<DebugLogger>::exists() ? Singleton<DebugLogger>::instance().logOn() : 0;
    setLoggingWord(0xffffffffu);
    QStringList created;

    const int start = CurrentSchemaVersion();
    if (start == -1) {
        // A record of its own severity: the filter word set above lets no
        // record without a type through.
        QLOG(Log::System | Log::Db).noquote()
            << "DatabaseSchema::UpgradeSchema - Failed to fetch the current schema version. Cannot proceed with the "
               "schema upgrade:"
            << unreadableVersionReason();
        setLoggingWord(savedLogWord);
        return created;
    }

    // Renaming a table during a step must leave the other tables' foreign-key
    // clauses naming the table itself, which the rebuilt table satisfies; and
    // dropping the old table under its temporary name must not delete the
    // rows that refer to it. Both pragmas only take effect outside a
    // transaction, so they frame the whole run.
    bool foreignKeysRead = false;
    // Remembered so that enforcement is switched on again afterwards only where it was on before.
    const int foreignKeys = SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("PRAGMA foreign_keys"), &foreignKeysRead);
    SqlUtils::execSqlCommand(QStringLiteral("PRAGMA foreign_keys = OFF"));
    SqlUtils::execSqlCommand(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    int current = start;
    for (DatabaseSchemaUpgrader* upgrader : qAsConst(upgraders)) {
        const int version = upgrader->schemaVersion();
        // Steps the file already has are passed over; current rises with each commit.
        if (version <= current)
            continue;
        // Created anew for each step, so a failure takes back this step alone and the steps
        // committed before it stay.
        SqlTransaction transaction;
        const bool ok = upgrader->upgradeSchema();
        Settings settings;
        // The version is written in the step's own transaction: a power cut leaves both the change
        // and its number or neither. It is written even when the step failed, and the rollback
        // below then removes it.
        const bool stored = settings.setSetting(QString::fromLatin1(Settings::kSchemaVersion), version);
        if (ok && stored && transaction.commit()) {
            // Only the fields of a committed step exist; a failed step is
            // tried again, names and all, at the next start.
            created << upgrader->newCreatedFields();
            current = version;
            continue;
        }
        transaction.rollback();
        QLOG(Log::Warning | Log::Db) << "Unable to upgrade the schema (from v" << current << " to v" << version << ".";
        // Later steps expect the schema this one would have left, so none is tried after a
        // failure.
        break;
    }
    SqlUtils::execSqlCommand(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    if (foreignKeysRead && foreignKeys == 1)
        SqlUtils::execSqlCommand(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Steps write SettingTable rows with their own statements, and a rollback
    // takes back the version the store has cached.
    Settings::clearCache();

    if (current != start) {
        QLOG(Log::System) << "UpgradeSchema" << QStringLiteral("Updated version from %1 to %2").arg(start).arg(current);
    }
    if (!created.isEmpty()) {
        QLOG(Log::System) << "UpgradeSchema" << "new added fields: " << created;
    }
    // Restored last, so that the summary records above are still written under the widened filter.
    setLoggingWord(savedLogWord);
    return created;
}
