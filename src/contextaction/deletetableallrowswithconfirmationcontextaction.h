/*
 * Adds a confirmation step to the command that empties a table, by overriding its slot and holding
 * a generator for the question's texts.
 */
#pragma once

#include "contextaction/deletetableallrowscontextaction.h"
#include "contextaction/iconfirmationtextgeneratorchangeable.h"

// Deletes every row after asking on the confirmation screen.
class DeleteTableAllRowsWithConfirmationContextAction : public DeleteTableAllRowsContextAction,
                                                        public IConfirmationTextGeneratorChangeable
{
    Q_OBJECT

public:
    using DeleteTableAllRowsContextAction::DeleteTableAllRowsContextAction;

    void changeConfirmationTextGenerator(const QSharedPointer<AbstractConfirmationTextGenerator>& generator) override;

protected slots:
    void eh_deleteTableAllRowsActionTriggered() override;

private:
    // Shared ownership, since the confirmation screen is given only the raw pointer.
    QSharedPointer<AbstractConfirmationTextGenerator> m_generator;
};
