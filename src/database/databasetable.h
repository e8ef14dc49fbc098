#pragma once

#include "database/idatabasetable.h"

#include <QObject>

class IFieldManager;

// Any table read and updated by primary key, its columns learnt from the
// database's own description (table and foreign-key pragmas).
class DatabaseTable : public QObject, public IDatabaseTable
{
    Q_OBJECT

public:
    // The field manager may be null (no field is marked for the key column).
    DatabaseTable(const QString& tableName, IFieldManager* fieldManager, QObject* parent);
    ~DatabaseTable() override;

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

    static QList<QString> columnNameListFromDB(QString tableName);
    static QList<QString> columnNameListWithoutForeignKeyFromDB(QString tableName);
    static QList<QString> columnDefaultValues(QString tableName);

private:
    QString keyColumn() const;
    // Logs and answers false when a column is not one of the table's.
    bool checkColumns(const char* caller, const QList<QString>& columns) const;
    QStringList closedFields() const;

    QString m_tableName;
    QList<QString> m_dbColumnNameWholeList;
    QList<QString> m_dbColumnNameListWithoutForeignKeys;
    QList<QString> m_customFieldList;
    QList<QString> m_columnDefaultValues;
    IFieldManager* m_fieldManager;
};
