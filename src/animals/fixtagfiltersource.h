#pragma once

#include "database/idatabasetable.h"

#include <QObject>

// The ID values (column to value) whose animals the fix-tag screen lists.
class FixTagFilterSource : public QObject
{
    Q_OBJECT

public:
    explicit FixTagFilterSource(QObject* parent = nullptr);
    ~FixTagFilterSource() override;

    void clear() { m_idData.clear(); }
    AVMap getIdData() const { return m_idData; }
    void setFilter(const AVMap& filter) { m_idData = filter; }
    // The one entry column to value.
    void setFilter(const QString& column, const QVariant& value);
    // The first (smallest) column; empty when there is none.
    QString getColumnName() const;
    // The first column's value; invalid when there is none.
    QVariant getValue() const;

private:
    AVMap m_idData;
};
