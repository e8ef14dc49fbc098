#pragma once

#include "database/forwardingdatabasetable.h"
#include "security/iroledatabasetable.h"

#include <QObject>
#include <QString>

class DatabaseTableEventPublisher;
class IFieldManager;

// The user roles of "RoleTable" with their permission bits: the generic table
// operations and adding a role by its id, announced on the RoleTable publisher.
class RoleTableModel : public QObject, public ForwardingDatabaseTable, public IRoleDatabaseTable
{
    Q_OBJECT

public:
    static inline const QString kRoleIdColumnName = QStringLiteral("roleid");
    static inline const QString kDescriptionColumnName = QStringLiteral("roledescription");
    static inline const QString kPermissionsColumnName = QStringLiteral("rolepermissions");

    // The one instance; null until Initialise().
    static RoleTableModel* _instance;

    // Makes the one instance. It has no Qt parent and lives until the
    // process ends (or a test deletes it).
    static RoleTableModel* Initialise(QObject* parent, IFieldManager* fieldManager,
                                      DatabaseTableEventPublisher* publisher);

    RoleTableModel(IFieldManager* fieldManager, DatabaseTableEventPublisher* publisher);
    ~RoleTableModel() override;

    bool addRecord(qint64 roleID) override;

private:
    DatabaseTableEventPublisher* m_publisher;
};
