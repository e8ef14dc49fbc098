#pragma once

#include "contextaction/abstractcontextaction.h"

// Deletes the favourite chosen in the favourites list ("favourites::ListPresenter", del()).
class DeleteFavouriteAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit DeleteFavouriteAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    ActionObject* m_action;
};
