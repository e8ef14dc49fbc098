#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QList>
#include <QSharedPointer>

// Runs several commands in a row as one: each one the user may use at the
// moment of the trigger runs, in list order; what they did is not checked.
class ChainingContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ChainingContextAction(const QList<QSharedPointer<AbstractContextAction>>& actions, const QString& text);

    ActionObject* actionImpl() const override { return m_action; }
    QList<QSharedPointer<AbstractContextAction>> actions() const { return m_actions; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    QList<QSharedPointer<AbstractContextAction>> m_actions;
};
