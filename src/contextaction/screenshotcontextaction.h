#pragma once

#include "contextaction/abstractcontextaction.h"

// "Take Screenshot": asks the application's screenshot manager for a picture
// of the screen. Every user may.
class ScreenShotContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit ScreenShotContextAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_contextActionTriggered();

private:
    ActionObject* m_action;
};
