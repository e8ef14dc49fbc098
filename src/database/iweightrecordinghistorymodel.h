#pragma once

#include "field/field.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The weight records of one session as the session data table and the
// session exporters read them. Row operations count the session's records,
// which callers load (ensureLoaded) before reading a row.
class IWeightRecordingHistoryModel
{
public:
    virtual qint64 sessionIdOfThisModel() const = 0;
    virtual void setSessionIdOfThisModel(qint64 sessionId) = 0;
    virtual void sort(int column, Qt::SortOrder order) = 0;
    virtual int search(const QString& text) = 0;
    virtual void setColumnNamesAndSql() = 0;
    virtual QVariant data(int row, int column) const = 0;
    virtual bool hasSessionIdDefinedForEachRow(int row, qint64* sessionId) const = 0;
    // Whether any record of the session has a value for the shown field.
    virtual bool hasValues(const QString& fieldName) const = 0;
    virtual qint64 animalIdOfThisRow(int row) const = 0;
    virtual qint64 weightIdOfThisRow(int row) const = 0;
    virtual QString sessionName() const = 0;
    virtual QDate sessionDate() const = 0;
    // The column headers on one line each.
    virtual QStringList headerColumn() const = 0;
    virtual QList<FieldPtr> fields() const = 0;
    // The number of records of the session.
    virtual qint64 rowCount() const = 0;
    virtual bool ensureLoaded(int rows) = 0;

protected:
    // Not deleted through this interface.
    ~IWeightRecordingHistoryModel() = default;
};
