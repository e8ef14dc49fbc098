/*
 * Adds to the forwarded generic table operations what user rows need: inserting, looking up by
 * name, deleting, and writes that leave no old password behind. Insertions and deletions run their
 * own SQL and are announced on the publisher by hand. Deletions, whole-row overwrites and password
 * replacements all pass through erasingFreedSpace().
 */
#include "security/usertablemodel.h"

#include "database/database.h"
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"

UserTableModel* UserTableModel::_instance = nullptr;

UserTableModel* UserTableModel::Initialise(QObject* parent, IFieldManager* fieldManager,
                                           DatabaseTableEventPublisher* publisher)
{
    Q_UNUSED(parent)
    QV_ASSERT(UserTableModel::_instance == nullptr);
    _instance = new UserTableModel(fieldManager, publisher);
    return _instance;
}

UserTableModel::UserTableModel(IFieldManager* fieldManager, DatabaseTableEventPublisher* publisher)
    : QObject(nullptr)
    , ForwardingDatabaseTable(Database::kUserTableName, fieldManager)
    , m_publisher(publisher)
{
    QV_ASSERT(publisher != nullptr);
    QV_ASSERT(fieldManager != nullptr);
    registerGenericTable();
    INamingService::instance()->bind(this, QStringLiteral("UserTableModel"));
}

UserTableModel::~UserTableModel()
{
    // At the end of the process the naming service may already be gone, so it is asked for only
    // while active.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    // An object made directly through the public constructor leaves the shared pointer alone when
    // it goes.
    if (_instance == this)
        _instance = nullptr;
}

qint64 UserTableModel::addRecord()
{
    const qint64 id = SqlUtils::insertEmptyRow(Database::kUserTableName, kUserIdColumnName);
    if (id == -1)
        return -1;
    m_publisher->raiseRowInserted(id);
    return id;
}

qint64 UserTableModel::roleIdOfUser(qint64 id) const
{
    bool ok = false;
    const qint64 roleId = m_table->getOneField(id, kRoleIdColumnName).toLongLong(&ok);
    // toLongLong() gives 0 for a value it cannot convert, which would look like a role id; the
    // flag turns that case into -1.
    return ok ? roleId : -1;
}

QList<qint64> UserTableModel::lookupByUserName(const QString& name) const
{
    // An equality under NOCASE, not LIKE: a typed "%" or "_" matches only itself.
    const QString condition =
        QStringLiteral("%1 = ? COLLATE NOCASE ORDER BY %2").arg(kUserNameColumnName, kUserIdColumnName);
    // The name is bound as a value, so a quote in it stays plain text. NOCASE folds ASCII letters
    // only: "ADMIN" finds "admin", but "É" does not find "é".
    return m_table->primaryKeysMatchingCondition(condition, {name});
}

bool UserTableModel::deleteRecord(qint64 id)
{
    if (id < 0)
        return false;
    // Raised while the row can still be read. If the delete then fails, no raiseRowDeleted()
    // follows, so a listener must not take this call as proof that the row goes.
    m_publisher->raiseRowAboutToDelete(id);
    const QString statement =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::kUserTableName, kUserIdColumnName);
    if (!erasingFreedSpace([&] { return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, id)); }))
        return false;
    m_publisher->raiseRowDeleted(id);
    return true;
}

bool UserTableModel::overwriteRow(qint64 id, const AVMap& values)
{
    return erasingFreedSpace([&] { return updateOneRow(id, values); });
}

bool UserTableModel::replacePassword(qint64 id, const QString& expected, const QString& replacement)
{
    // Read and write follow each other on this thread: nothing can change
    // the row in between.
    if (m_table->getOneField(id, kPasswordColumnName).toString() != expected)
        return false;
    return erasingFreedSpace([&] { return updateOneField(id, kPasswordColumnName, replacement); });
}

bool UserTableModel::erasingFreedSpace(const std::function<bool()>& write)
{
    bool ok = false;
    const int before = SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("PRAGMA secure_delete"), &ok);
    if (!ok || !SqlUtils::execSqlCommand(QStringLiteral("PRAGMA secure_delete = ON"))) {
        QLOG(Log::Error | Log::Db) << "UserTableModel::erasingFreedSpace - secure_delete not turned on: write refused";
        return false;
    }
    const bool written = write();
    // This runs whether or not the write succeeded. A failure here is only logged, because the
    // write is already done and its own result is what the caller needs.
    if (!SqlUtils::execSqlCommand(QStringLiteral("PRAGMA secure_delete = %1").arg(before)))
        QLOG(Log::Warning | Log::Db) << "UserTableModel::erasingFreedSpace - secure_delete not set back to" << before;
    return written;
}
