#pragma once

#include "contextaction/abstractcontextaction.h"

// An empty slot in a soft-key list: offered, but its action object is
// invisible and has no text, so the bar leaves a gap one key high.
class PlaceholderContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    PlaceholderContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private:
    ActionObject* m_action;
};
