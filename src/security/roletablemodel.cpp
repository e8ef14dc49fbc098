/*
 * Offers the role table as a generic table and inserts new roles, telling listeners through the
 * publisher. The constructor binds the object in the naming service under a fixed name, and the
 * destructor undoes that.
 */
#include "security/roletablemodel.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"

RoleTableModel* RoleTableModel::_instance = nullptr;

RoleTableModel* RoleTableModel::Initialise(QObject* parent, IFieldManager* fieldManager,
                                           DatabaseTableEventPublisher* publisher)
{
    Q_UNUSED(parent)
    QV_ASSERT(RoleTableModel::_instance == nullptr);
    _instance = new RoleTableModel(fieldManager, publisher);
    return _instance;
}

RoleTableModel::RoleTableModel(IFieldManager* fieldManager, DatabaseTableEventPublisher* publisher)
    : QObject(nullptr)
    , ForwardingDatabaseTable(Database::kRoleTableName, fieldManager)
    , m_publisher(publisher)
{
    QV_ASSERT(publisher != nullptr);
    QV_ASSERT(fieldManager != nullptr);
    registerGenericTable();
    INamingService::instance()->bind(this, QStringLiteral("RoleTableModel"));
}

RoleTableModel::~RoleTableModel()
{
    // The naming service may already be gone when the process ends.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    // An object made directly, not by Initialise(), must not clear the pointer to the real
    // instance.
    if (_instance == this)
        _instance = nullptr;
}

bool RoleTableModel::addRecord(qint64 roleID)
{
    // Names cannot be bound as SQL parameters, so they go into the text; the id is bound. Only the
    // id column is filled.
    const QString statement =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(Database::kRoleTableName, kRoleIdColumnName);
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, roleID)))
        return false;
    // Raised only after the insert succeeded, so listeners are not told of a row that was never
    // stored.
    m_publisher->raiseRowInserted(roleID);
    return true;
}
