#pragma once

#include "database/forwardingdatabasetable.h"
#include "security/iuserdatabasetable.h"

#include <QObject>
#include <QString>

#include <functional>

class DatabaseTableEventPublisher;
class IFieldManager;

// The users of "UserTable": the generic table operations, new empty rows, the
// look-up by name and deletion, announced on the UserTable publisher. The
// database runs with SQLite's secure_delete off; the writes that drop a
// password turn it on for their own statement, so that the freed cells and
// pages are overwritten with zeros rather than left for a copy of the file
// to carry.
class UserTableModel : public QObject, public ForwardingDatabaseTable, public IUserDatabaseTable
{
    Q_OBJECT

public:
    static inline const QString kUserIdColumnName = QStringLiteral("userid");
    static inline const QString kRoleIdColumnName = QStringLiteral("roleid");
    static inline const QString kUserNameColumnName = QStringLiteral("username");
    static inline const QString kPasswordColumnName = QStringLiteral("password");

    // The one instance; null until Initialise().
    static UserTableModel* _instance;

    // Makes the one instance. It has no Qt parent and lives until the
    // process ends (or a test deletes it).
    static UserTableModel* Initialise(QObject* parent, IFieldManager* fieldManager,
                                      DatabaseTableEventPublisher* publisher);

    UserTableModel(IFieldManager* fieldManager, DatabaseTableEventPublisher* publisher);
    ~UserTableModel() override;

    qint64 addRecord() override;
    qint64 roleIdOfUser(qint64 id) const override;
    QList<qint64> lookupByUserName(const QString& name) const override;
    bool deleteRecord(qint64 id) override;
    bool overwriteRow(qint64 id, const AVMap& values) override;
    bool replacePassword(qint64 id, const QString& expected, const QString& replacement) override;

private:
    // The write's result; false without writing when secure_delete cannot be
    // turned on. The connection's setting is put back afterwards.
    static bool erasingFreedSpace(const std::function<bool()>& write);

    DatabaseTableEventPublisher* m_publisher;
};
