#pragma once

#include "contextaction/abstractcontextaction.h"

// "Pause Weighing" / "Unpause Weighing": stops and restarts the weighing
// engine's use of load-cell samples. The pause lives in the weighing facade;
// the key labels itself from it.
class PauseWeighingContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    PauseWeighingContextAction();

    ActionObject* actionImpl() const override { return m_action; }

    static QString kPauseWeighingStr();
    static QString kUnpauseWeighingStr();

private slots:
    void eh_pauseweighingtContextActionTriggered();

private:
    void updateText();

    ActionObject* m_action;
};
