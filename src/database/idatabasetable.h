#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// A row handed out as column name to value.
using AVMap = QMap<QString, QVariant>;

// Generic access to one SQL table through its primary key. Column names given
// to it must be columns of the table; anything else is refused.
class IDatabaseTable
{
public:
    virtual ~IDatabaseTable() = default;

    // Invalid when there is no such row, the column is unknown or the statement fails.
    virtual QVariant getOneField(qint64 id, const QString& column) const = 0;
    virtual AVMap getAllFieldsExceptForeignKeys(qint64 id) const = 0;
    virtual AVMap getFields(qint64 id) const = 0;
    // The non-null values of the columns; empty when a column is unknown.
    virtual AVMap getFields(qint64 id, const QList<QString>& columns) const = 0;
    virtual QList<QString> dbColumnNameListWithoutForeignKeys() const = 0;
    virtual QList<QString> dbColumnNameWholeList() const = 0;
    virtual QString tableName() const = 0;
    virtual bool isValidColumnName(const QString& column) const = 0;
    virtual void reInitFieldNameList() = 0;
    // Key of the first row whose column equals the value ignoring case; -1 when none.
    virtual qint64 getPrimaryKeyCaseInsensitive(const QString& column, const QVariant& value) const = 0;
    virtual QList<QString> availableColumns() const = 0;
    virtual QList<qint64> primaryKeys() const = 0;
    // The condition is SQL made only of constants: names and literals of the program.
    virtual QList<qint64> primaryKeysMatchingCondition(const QString& condition) const = 0;
    // The condition holds one "?" per value; use this for any value from outside.
    virtual QList<qint64> primaryKeysMatchingCondition(const QString& condition,
                                                       const QList<QVariant>& values) const = 0;
    // The statement that resets the row's columns to their defaults; run only
    // when a flag is given, which then tells whether it succeeded.
    virtual QString setColumnsToDefault(qint64 id, bool* ok) = 0;
    virtual bool updateOneField(qint64 id, const QString& column, const QVariant& value) = 0;
    virtual bool updateOneRow(qint64 id, const AVMap& values) = 0;
    // Rows changed; -1 when a column is unknown or the update failed.
    virtual int updateMultipleRows(const QString& matchColumn, const QVariant& matchValue,
                                   const QString& setColumn, const QVariant& newValue) = 0;
    virtual void initCustomFieldList() = 0;
};
