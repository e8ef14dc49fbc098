#pragma once

#include "database/idatabasetable.h"

#include <QObject>

// The ID field and value last entered on the data-entry form or by a reader;
// at most one entry.
class FixTagLastEnteredId : public QObject
{
    Q_OBJECT

public:
    explicit FixTagLastEnteredId(QObject* parent = nullptr);
    ~FixTagLastEnteredId() override;

    void clear() { m_idData.clear(); }
    AVMap getIdData() const { return m_idData; }
    // The one entry column to value.
    void setLastId(const QString& column, const QVariant& value);
    // The column; empty when there is none.
    QString getColumnName() const;
    // Its value; invalid when there is none.
    QVariant getValue() const;

private:
    AVMap m_idData;
};
