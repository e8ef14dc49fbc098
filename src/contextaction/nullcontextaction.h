#pragma once

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"

// A key that shows a text (with a highlight) and does nothing when pressed.
class NullContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    NullContextAction(const QString& text, ActionObject::ColorHighlight highlight);

    ActionObject* actionImpl() const override { return m_action; }

private:
    ActionObject* m_action;
};
