#pragma once

#include "contextaction/abstractcontextaction.h"

// A step of a chain that only announces itself: its triggered() goes to
// whoever connected to it.
class SignalEmitterContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit SignalEmitterContextAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

signals:
    void triggered();

private:
    ActionObject* m_action;
};
