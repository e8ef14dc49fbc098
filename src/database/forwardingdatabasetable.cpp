/*
 * Hands each generic table operation to one privately owned DatabaseTable, adding no checks,
 * caching or notification of its own. Arguments and results pass through unchanged, so failure
 * values such as an invalid QVariant or -1 reach the caller exactly as the inner table reports
 * them. The inner table exists from construction on, which is why the methods use it without a
 * null test.
 */
#include "database/forwardingdatabasetable.h"

#include "database/database.h"
#include "database/databasetable.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"

ForwardingDatabaseTable::ForwardingDatabaseTable(const QString& tableName, IFieldManager* fieldManager)
    : m_table(std::make_unique<DatabaseTable>(tableName, fieldManager, nullptr))
{
}

// Defined here, where DatabaseTable is a complete type: the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
ForwardingDatabaseTable::~ForwardingDatabaseTable() = default;

void ForwardingDatabaseTable::registerGenericTable()
{
    // The database is looked up by name at call time, so it must already be known to the naming
    // service; with a null result the registration is skipped silently.
    auto* database = asserting_cast<Database*>(INamingService::instance()->resolve(QStringLiteral("Database")));
    // Passes a raw pointer while m_table keeps ownership, so the pointer is valid only as long as
    // this object lives.
    if (database)
        database->registerTable(m_table.get());
}

QVariant ForwardingDatabaseTable::getOneField(qint64 id, const QString& column) const
{
    return m_table->getOneField(id, column);
}

AVMap ForwardingDatabaseTable::getAllFieldsExceptForeignKeys(qint64 id) const
{
    return m_table->getAllFieldsExceptForeignKeys(id);
}

AVMap ForwardingDatabaseTable::getFields(qint64 id) const
{
    return m_table->getFields(id);
}

AVMap ForwardingDatabaseTable::getFields(qint64 id, const QList<QString>& columns) const
{
    return m_table->getFields(id, columns);
}

QList<QString> ForwardingDatabaseTable::dbColumnNameListWithoutForeignKeys() const
{
    return m_table->dbColumnNameListWithoutForeignKeys();
}

QList<QString> ForwardingDatabaseTable::dbColumnNameWholeList() const
{
    return m_table->dbColumnNameWholeList();
}

QString ForwardingDatabaseTable::tableName() const
{
    return m_table->tableName();
}

bool ForwardingDatabaseTable::isValidColumnName(const QString& column) const
{
    return m_table->isValidColumnName(column);
}

void ForwardingDatabaseTable::reInitFieldNameList()
{
    m_table->reInitFieldNameList();
}

qint64 ForwardingDatabaseTable::getPrimaryKeyCaseInsensitive(const QString& column, const QVariant& value) const
{
    return m_table->getPrimaryKeyCaseInsensitive(column, value);
}

QList<QString> ForwardingDatabaseTable::availableColumns() const
{
    return m_table->availableColumns();
}

QList<qint64> ForwardingDatabaseTable::primaryKeys() const
{
    return m_table->primaryKeys();
}

QList<qint64> ForwardingDatabaseTable::primaryKeysMatchingCondition(const QString& condition) const
{
    return m_table->primaryKeysMatchingCondition(condition);
}

QList<qint64> ForwardingDatabaseTable::primaryKeysMatchingCondition(const QString& condition,
                                                                    const QList<QVariant>& values) const
{
    return m_table->primaryKeysMatchingCondition(condition, values);
}

QString ForwardingDatabaseTable::setColumnsToDefault(qint64 id, bool* ok)
{
    return m_table->setColumnsToDefault(id, ok);
}

// Goes straight to the inner table, as updateOneRow and updateMultipleRows do, so overriding one
// of the three leaves the other two writing without the derived class's rules.
bool ForwardingDatabaseTable::updateOneField(qint64 id, const QString& column, const QVariant& value)
{
    return m_table->updateOneField(id, column, value);
}

bool ForwardingDatabaseTable::updateOneRow(qint64 id, const AVMap& values)
{
    return m_table->updateOneRow(id, values);
}

// The result is a count, not a success flag: 0 means no row changed, while -1 means failure and
// would still convert to true.
int ForwardingDatabaseTable::updateMultipleRows(const QString& matchColumn, const QVariant& matchValue,
                                                const QString& setColumn, const QVariant& newValue)
{
    return m_table->updateMultipleRows(matchColumn, matchValue, setColumn, newValue);
}

void ForwardingDatabaseTable::initCustomFieldList()
{
    m_table->initCustomFieldList();
}
