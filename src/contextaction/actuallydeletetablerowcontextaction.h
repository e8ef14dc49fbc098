#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractItemModel>
#include <QSharedPointer>
#include <QVariant>

// The OK key of a row delete that asked first: deletes the record that was
// current when the question was asked, found again by its record key (its
// primary key in a record table, else its first column), wherever it stands
// now; nothing when it has gone.
class ActuallyDeleteTableRowContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ActuallyDeleteTableRowContextAction(QSharedPointer<QAbstractItemModel> model, int row, const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

    // The record key of a row; invalid for no row.
    static QVariant recordKey(const QAbstractItemModel* model, int row);

private slots:
    void eh_deleteTableRowTriggered();

private:
    // The row that holds the record now, or -1.
    int rowOfRecord() const;

    QSharedPointer<QAbstractItemModel> m_model;
    int m_row;
    QVariant m_key;
    ActionObject* m_action;
};
