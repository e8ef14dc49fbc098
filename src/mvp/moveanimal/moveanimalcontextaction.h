#pragma once

#include "contextaction/abstractcontextaction.h"

class ActionObject;

// "Move": runs the move behind a wait dialog, closes the screen and says
// how it went; a move that would relabel weights is refused with its reason
// and the screen stays.
class MoveAnimalContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static constexpr int kResultPopupMs = 2000;

    MoveAnimalContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
};
