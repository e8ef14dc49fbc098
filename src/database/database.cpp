#include "database/database.h"

#include "database/sessionrecordversions.h"

#include "database/alphanumericcollation.h"
#include "database/animaltablemodel.h"
#include "database/databaselending.h"
#include "database/databaseschema.h"
#include "database/databasetableeventpublisher.h"
#include "database/idatabasetable.h"
#include "database/preparedstatements.h"
#include "database/journalwritebuffer.h"
#include "database/sqlitehandle.h"
#include "database/sqlrefusal.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "field/fieldutils.h"
#include "logging/debuglogger.h"
#include "misc/buildinfo.h"
#include "namingservice/inamingservice.h"
#include "settings/settings.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

bool Database::m_freshDb = false;
Database* Database::m_instance = nullptr;
QString Database::s_startupFailure;

namespace {

// Pragma results that would break an invariant of the program are reported
// as errors; the connection keeps working with what it has.
bool runPragma(const QString& statement)
{
    if (SqlUtils::execSqlCommand(statement))
        return true;
    QLOG(Log::Error | Log::Db) << "Database::setup - failed:" << statement;
    return false;
}

} // namespace

Database::Database(QObject* parent)
    : QObject(parent)
{
    m_weightTablePublisher = createPublisher(kWeightTableName);
    m_sessionTablePublisher = createPublisher(kSessionTableName);
    m_animalTablePublisher = createPublisher(kAnimalTableName);
    m_fieldLayoutTablePublisher = createPublisher(kFieldLayoutTableName);
    m_treatmentTablePublisher = createPublisher(kTreatmentTableName);
    m_drugAttributeTablePublisher = createPublisher(kDrugAttributeTableName);
    m_roleTablePublisher = createPublisher(kRoleTableName);
    m_userTablePublisher = createPublisher(kUserTableName);
    m_setupSucceeded = setup();
    INamingService::instance()->bind(this);
}

Database::~Database()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    if (m_instance == this)
        m_instance = nullptr;
}

DatabaseTableEventPublisher* Database::createPublisher(const QString& tableName)
{
    auto* publisher = new DatabaseTableEventPublisher(this);
    publisher->setTableName(tableName);
    return publisher;
}

QStringList Database::Initialise(QObject* parent, bool* ok)
{
    QV_ASSERT(Database::m_instance == __null);
    s_startupFailure.clear();
    if (ok)
        *ok = false;
    // Nothing may write to a file that is not at a schema this program
    // knows: the start-up checks below would take it for the current one.
    bool schemaUsable = false;
    QString schemaFailure;
    const QStringList created = DatabaseSchema::installOrUpgrade(&schemaUsable, &schemaFailure);
    if (!schemaUsable) {
        s_startupFailure = schemaFailure;
        QLOG(Log::Error | Log::Db) << "Database::Initialise -" << s_startupFailure;
        return QStringList();
    }
    m_instance = new Database(parent);
    if (!m_instance->m_setupSucceeded) {
        s_startupFailure = QStringLiteral("the start-up checks failed");
        QLOG(Log::Error | Log::Db) << "Database::Initialise -" << s_startupFailure;
        return QStringList();
    }

    Settings settings;
    const QString revisionKey = QString::fromLatin1(Settings::kQuorvelAppSvnRevision);
    // The build that last opened the file.
    const QVariant revision(QString::fromLatin1(BuildInfo::kBuildNumber));
    if (settings.getSetting(revisionKey) != revision)
        settings.setSetting(revisionKey, revision);
    if (ok)
        *ok = true;
    return created;
}

QString Database::startupFailure()
{
    return s_startupFailure;
}

bool Database::openConnection(QString* reason)
{
    installPageCacheLayer();
    JournalWriteBuffer::install();
    // The statements kept for the connection it replaces go with it.
    PreparedStatements::drop();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(kFileName);
    // Another process holding the file is waited for, but not for ever.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (db.open()) {
        // A connection opened while the database is lent refuses writes as
        // the one it replaces did.
        DatabaseLending::guardConnection();
        return true;
    }
    if (reason)
        *reason = db.lastError().text();
    return false;
}

Database::FileState Database::examineFile(QString* reason)
{
    QSqlQuery query(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    if (query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next())
        return FileState::Usable;
    const QSqlError error = query.lastError();
    const int code = SqlRefusal::primaryCode(error);
    if (reason) {
        *reason = QStringLiteral("SQLite result %1 (%2)")
                      .arg(code >= 0 ? QString::number(code) : QStringLiteral("unknown"), error.databaseText());
    }
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        return FileState::Corrupt;
    return FileState::Unavailable;
}

bool Database::isValidDb()
{
    return examineFile() == FileState::Usable;
}

int Database::getDatabaseFileSize()
{
    const QFileInfo info(kFileName);
    if (!info.exists() || !info.isFile())
        return -1;
    return static_cast<int>(std::min<qint64>(info.size(), std::numeric_limits<int>::max()));
}

void Database::LogDatabaseFileSize()
{
    const int size = getDatabaseFileSize();
    QLOG(Log::System | Log::Db) << "Db size:" << size << "bytes";
    if (size < 0)
        m_freshDb = true;
}

bool Database::vacuumDb()
{
    return SqlUtils::execSqlCommand(QStringLiteral("VACUUM"));
}

QString Database::collationClause()
{
    return QStringLiteral("COLLATE %1").arg(QString::fromLatin1(kCollationName));
}

void Database::registerTable(IDatabaseTable* table)
{
    if (table && std::find(m_tables.begin(), m_tables.end(), table) == m_tables.end())
        m_tables.push_back(table);
}

IDatabaseTable* Database::findTable(const QString& name) const
{
    for (IDatabaseTable* table : m_tables) {
        if (table->tableName() == name)
            return table;
    }
    return nullptr;
}

bool Database::isValidTable(const QString& name) const
{
    return findTable(name) != nullptr;
}

IDatabaseTable* Database::findTableForColumn(const QString& column) const
{
    for (IDatabaseTable* table : m_tables) {
        if (table->isValidColumnName(column))
            return table;
    }
    return nullptr;
}

bool Database::isValidColumnInAnyTable(const QString& column) const
{
    return findTableForColumn(column) != nullptr;
}

std::vector<IDatabaseTable*> Database::getTables() const
{
    return m_tables;
}

bool Database::columnExists(const QString& column) const
{
    for (IDatabaseTable* table : m_tables) {
        const QList<QString> columns = table->dbColumnNameWholeList();
        qDebug() << columns;
        if (columns.contains(column))
            return true;
    }
    return false;
}

bool Database::addColumn(const QString& table, const QString& column)
{
    IDatabaseTable* target = findTable(table);
    if (!target) {
        QLOG(Log::Error | Log::Db) << "Database::addColumn - Table '" << table << "' does not exist";
        return false;
    }
    if (columnExists(column)) {
        QLOG(Log::Error | Log::Db) << "Database::addColumn - Column '" << column << "' already exists";
        return false;
    }
    // Names can come from posted documents: only the custom-field forms the
    // field code generates ("atf0008", "ttf0003_dose") become columns.
    if (!fieldutils::isCustomFieldName(column)) {
        QLOG(Log::Error | Log::Db) << "Database::addColumn - '" << column << "' is not a custom field name";
        return false;
    }
    if (!SqlUtils::execSqlCommand(QStringLiteral("ALTER TABLE %1 ADD %2 TEXT")
                                        .arg(SqlUtils::quotedIdentifier(table), SqlUtils::quotedIdentifier(column)))) {
        QLOG(Log::Error | Log::Db) << "Database::addColumn - execSqlCommand failed";
        return false;
    }
    target->reInitFieldNameList();
    // A new column of the records is one of their own values: a change of
    // it is a new version of the record.
    if (table == kWeightTableName && !SessionRecordVersions::install())
        QLOG(Log::Error | Log::Db) << "Database::addColumn - the record versions do not count" << column;
    return true;
}

bool Database::setup()
{
    bool ok = SqlUtils::execSqlCommand(QStringLiteral("PRAGMA foreign_keys = ON"));
    QV_ASSERT(ok);
    const int result = SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("PRAGMA foreign_keys"), &ok);
    QV_ASSERT(ok && result == 1);
    runPragma(QStringLiteral("PRAGMA secure_delete = false"));
    // A committed record must survive a power cut: a rollback journal on the
    // file and a sync at every commit. Both are SQLite's defaults, stated here
    // so that no build or earlier connection setting can weaken them.
    runPragma(QStringLiteral("PRAGMA journal_mode = DELETE"));
    runPragma(QStringLiteral("PRAGMA synchronous = FULL"));
    sizePageCache();
    registerCollationFunction();
    // The indexes and the triggers, made again at every start, are written in
    // one commit: on their own each statement would be a commit of its own,
    // with its syncs of the journal and of the file.
    {
        SqlTransaction transaction;
        createDbIndexOnWeightTable();
        createDbIndexOnFieldLayoutTable();
        createListIndexes();
        createDbIndexOnAnimalTable(AnimalTableModel::kEIDColumnName);
        createDbIndexOnAnimalTable(AnimalTableModel::kVIDColumnName);
        indexIdColumnsOfAnimalTable();
        createDbTriggersOnWeightTable();
        if (!transaction.commit())
            QLOG(Log::Error | Log::Db) << "Database::setup - indexes and triggers not committed";
    }

    // The checks' writes appear together or not at all: a start that cannot
    // make them leaves the file as it was and the next start tries again.
    bool checked = false;
    {
        SqlTransaction transaction;
        if (!runStartupChecks()) {
            QLOG(Log::Error | Log::Db) << "Database::setup - start-up checks failed, rolled back";
            transaction.rollback();
        } else if (!transaction.commit()) {
            QLOG(Log::Error | Log::Db) << "Database::setup - start-up checks not committed";
        } else {
            checked = true;
        }
    }
    // The checks write SettingTable rows directly; what the store had cached
    // may no longer be what the table holds.
    Settings::clearCache();
    return checked;
}

void Database::registerCollationFunction()
{
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection));
    if (!db.isValid()) {
        QLOG(Log::Warning | Log::Data) << "Database::registerCollationFunction - db is invalid";
        return;
    }
    sqlite3* handle = SqliteHandle::of(db);
    if (!db.driver() || db.driverName() != QLatin1String("QSQLITE") || !handle) {
        QLOG(Log::Warning | Log::Data) << "Database::registerCollationFunction - NULL sql driver";
        return;
    }
    const int rc = sqlite3_create_collation_v2(handle, kCollationName, SQLITE_UTF8, nullptr,
                                               &AlphaNumericCollation::alpha_numeric_mixed_case_insensitive_compare,
                                               nullptr);
    if (rc != SQLITE_OK) {
        QLOG(Log::Error | Log::Data) << "Database::registerCollationFunction - create collation fails";
    }
}
