#pragma once

#include "contextaction/abstractcontextaction.h"

// "Start database fixes..": leaves the number of sessions in the repair
// marker and restarts the program, whose next start repairs the database.
class DbFixesContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    DbFixesContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
};
