#pragma once

#include "contextaction/abstractcontextaction.h"

// Makes a listed session current again and goes to the weighing screen.
class ReopenSessionContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ReopenSessionContextAction(qint64 sessionId, const QString& sessionName);

    ActionObject* actionImpl() const override { return m_action; }

    static QString kSessionReopenedStr();

private slots:
    void eh_triggered();

private:
    qint64 m_sessionId;
    QString m_sessionName;
    ActionObject* m_action;
};
