#pragma once

#include "contextaction/abstractcontextaction.h"

// "Unset Favourite": empties the favourites load queue, so no favourite is loaded when the new session starts.
class UnsetFavouriteAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit UnsetFavouriteAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    ActionObject* m_action;
};
