#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <QPointer>

// Opens the editor of one table cell; the cell follows row moves.
class EditModelContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    EditModelContextAction(const QString& text, const QModelIndex& index, QPointer<QAbstractItemView> view);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_editTriggered();

private:
    ActionObject* m_action;
    QPersistentModelIndex m_index;
    QPointer<QAbstractItemView> m_view;
};
