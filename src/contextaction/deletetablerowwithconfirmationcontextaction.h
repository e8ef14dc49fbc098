/*
 * Puts a confirmation screen in front of the deletion of one row, for tables reached by view or by
 * index.
 */
#pragma once

#include "contextaction/deletetablerowcontextaction.h"
#include "contextaction/iconfirmationtextgeneratorchangeable.h"

// Deletes the current row after asking on the confirmation screen.
class DeleteTableRowWithConfirmationContextAction : public DeleteTableRowContextAction,
                                                    public IConfirmationTextGeneratorChangeable
{
    Q_OBJECT

public:
    DeleteTableRowWithConfirmationContextAction(const QString& text, IViewWithTable* view,
                                                QSharedPointer<QAbstractItemModel> model);
    // The index is taken by non-const reference, so a caller needs a named variable and cannot
    // pass a temporary; the constructor does not change it.
    DeleteTableRowWithConfirmationContextAction(const QString& text, QModelIndex& index,
                                                QSharedPointer<QAbstractItemModel> model);

    void changeConfirmationTextGenerator(const QSharedPointer<AbstractConfirmationTextGenerator>& generator) override;

protected slots:
    void eh_deleteTableRowActionTriggered() override;

private:
    QSharedPointer<AbstractConfirmationTextGenerator> m_generator;
};
