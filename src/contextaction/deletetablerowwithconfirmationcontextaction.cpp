/*
 * Asks before one row is deleted: the trigger opens the confirmation screen, and its OK key gets a
 * command made for the row that is current at that moment.
 */
#include "contextaction/deletetablerowwithconfirmationcontextaction.h"

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetablerowcontextaction.h"
#include "contextaction/confirmationscreencontextaction.h"


DeleteTableRowWithConfirmationContextAction::DeleteTableRowWithConfirmationContextAction(
    const QString& text, IViewWithTable* view, QSharedPointer<QAbstractItemModel> model)
    : DeleteTableRowContextAction(text, view, std::move(model))
{
}

DeleteTableRowWithConfirmationContextAction::DeleteTableRowWithConfirmationContextAction(
    const QString& text, QModelIndex& index, QSharedPointer<QAbstractItemModel> model)
    : DeleteTableRowContextAction(text, index, std::move(model))
{
}

void DeleteTableRowWithConfirmationContextAction::changeConfirmationTextGenerator(
    const QSharedPointer<AbstractConfirmationTextGenerator>& generator)
{
    m_generator = generator;
}

void DeleteTableRowWithConfirmationContextAction::eh_deleteTableRowActionTriggered()
{
    // The action is null when the current row lies outside the model, and then an empty text is
    // passed.
    const ActionObject* own = action();
    ConfirmationScreenContextAction::showConfirmationScreen(
        m_generator.data(), own ? own->text() : QString(), [this](const QString& okText) {
            // The row is read when the lambda runs, not when the command was made, and handed on
            // as a plain number. The lambda works through this, so it needs the command to be
            // alive.
            return QSharedPointer<AbstractContextAction>(
                new ActuallyDeleteTableRowContextAction(m_model, currentRow(), okText));
        });
}
