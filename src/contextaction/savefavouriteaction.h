#pragma once

#include "contextaction/abstractcontextaction.h"

// Saves the current setup as a new favourite through the favourite details page (its presenter, bound as "favourites::DetailsPresenter", saves and leaves in saveAndExit()).
class SaveFavouriteAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit SaveFavouriteAction(const QString& text);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_triggered();

private:
    ActionObject* m_action;
};
