#pragma once

#include "contextaction/abstractcontextaction.h"

// Back one screen: pops the main window's screen stack once.
class PopScreenLayoutContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit PopScreenLayoutContextAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_popScreenLayoutStrategyContextActionTriggered();

private:
    ActionObject* m_action;
};
