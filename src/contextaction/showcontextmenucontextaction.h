#pragma once

#include "contextaction/abstractcontextaction.h"

// The "Options" key: opens the context menu of the current screen, with
// or without the common entries.
class ShowContextMenuContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ShowContextMenuContextAction(const QString& text, bool showCommonItems);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_showContextMenuContextAction();

private:
    ActionObject* m_action;
    bool m_showCommonItems;
};
