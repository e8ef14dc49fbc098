#include "contextaction/unsetfavouriteaction.h"

#include "contextaction/actionobject.h"
#include "favourites/favourites.h"
#include "startup/quorvelapp.h"

UnsetFavouriteAction::UnsetFavouriteAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &UnsetFavouriteAction::eh_triggered);
}

void UnsetFavouriteAction::eh_triggered()
{
    Favourites* favourites
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().favouritesModel() : nullptr;
    if (!favourites)
        return;
    while (!favourites->popFromLoadStack().isEmpty()) {
    }
}
