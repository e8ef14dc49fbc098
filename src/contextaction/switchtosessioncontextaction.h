#pragma once

#include "contextaction/abstractcontextaction.h"

// Marks a listed session as the one the session views show.
class SwitchToSessionContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    SwitchToSessionContextAction(qint64 sessionId, const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    qint64 m_sessionId;
    ActionObject* m_action;
};
