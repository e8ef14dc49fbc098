#pragma once

#include "contextaction/abstractcontextaction.h"

// Loads (or queues for the next session) the favourite chosen in the favourites list ("favourites::ListPresenter", load()).
class UseFavouriteAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit UseFavouriteAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    ActionObject* m_action;
};
