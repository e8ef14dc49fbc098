#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QSharedPointer>

// An OK key: triggers the held action (when offered), then pops one screen.
class TriggerActionThenPopScreenContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    TriggerActionThenPopScreenContextAction(const QSharedPointer<AbstractContextAction>& action,
                                            const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    QSharedPointer<AbstractContextAction> m_heldAction;
};
