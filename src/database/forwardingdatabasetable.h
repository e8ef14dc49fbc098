#pragma once

#include "database/idatabasetable.h"

#include <memory>

class DatabaseTable;
class IFieldManager;

// The generic operations of a table class, handed to its own DatabaseTable.
// They announce nothing; a table class overrides the ones whose writes must
// follow its own rules. The interface is a virtual base, so that a table class
// can also implement an interface that extends it (the user and role tables).
class ForwardingDatabaseTable : public virtual IDatabaseTable
{
public:
    ~ForwardingDatabaseTable() override;

    QVariant getOneField(qint64 id, const QString& column) const override;
    AVMap getAllFieldsExceptForeignKeys(qint64 id) const override;
    AVMap getFields(qint64 id) const override;
    AVMap getFields(qint64 id, const QList<QString>& columns) const override;
    QList<QString> dbColumnNameListWithoutForeignKeys() const override;
    QList<QString> dbColumnNameWholeList() const override;
    QString tableName() const override;
    bool isValidColumnName(const QString& column) const override;
    void reInitFieldNameList() override;
    qint64 getPrimaryKeyCaseInsensitive(const QString& column, const QVariant& value) const override;
    QList<QString> availableColumns() const override;
    QList<qint64> primaryKeys() const override;
    QList<qint64> primaryKeysMatchingCondition(const QString& condition) const override;
    QList<qint64> primaryKeysMatchingCondition(const QString& condition,
                                               const QList<QVariant>& values) const override;
    QString setColumnsToDefault(qint64 id, bool* ok) override;
    bool updateOneField(qint64 id, const QString& column, const QVariant& value) override;
    bool updateOneRow(qint64 id, const AVMap& values) override;
    int updateMultipleRows(const QString& matchColumn, const QVariant& matchValue,
                           const QString& setColumn, const QVariant& newValue) override;
    void initCustomFieldList() override;

protected:
    // The field manager may be null (no field is marked for the key column).
    ForwardingDatabaseTable(const QString& tableName, IFieldManager* fieldManager);

    // Registers the generic table with the database (when there is one), so
    // that whoever finds it there gets a table that announces nothing.
    void registerGenericTable();

    std::unique_ptr<DatabaseTable> m_table;
};
