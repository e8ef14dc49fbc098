/*
 * Replaces the immediate deletion of all rows with a question, and puts the deleting command
 * behind that screen's OK key.
 */
#include "contextaction/deletetableallrowswithconfirmationcontextaction.h"

#include "contextaction/abstractconfirmationtextgenerator.h"
#include "contextaction/actionobject.h"
#include "contextaction/actuallydeletetableallrowscontextaction.h"
#include "contextaction/confirmationscreencontextaction.h"


void DeleteTableAllRowsWithConfirmationContextAction::changeConfirmationTextGenerator(
    const QSharedPointer<AbstractConfirmationTextGenerator>& generator)
{
    m_generator = generator;
}

void DeleteTableAllRowsWithConfirmationContextAction::eh_deleteTableAllRowsActionTriggered()
{
    // The label goes along as text; it is empty when the command has no action at the moment.
    const ActionObject* own = action();
    ConfirmationScreenContextAction::showConfirmationScreen(
        m_generator.data(), own ? own->text() : QString(), [this](const QString& okText) {
            // Only the model is passed on; the row count is not fixed here.
            return QSharedPointer<AbstractContextAction>(new ActuallyDeleteTableAllRowsContextAction(m_model, okText));
        });
}
