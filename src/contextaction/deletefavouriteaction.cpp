/*
 * Forwards the menu trigger to the favourites list's presenter, looked up by name at each trigger,
 * so nothing happens while no such object is found.
 */
#include "contextaction/deletefavouriteaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/namedpresenterinvoke.h"

DeleteFavouriteAction::DeleteFavouriteAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(text, this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &DeleteFavouriteAction::eh_triggered);
}

void DeleteFavouriteAction::eh_triggered()
{
    // The direct call runs del() before this handler returns.
    if (QObject* presenter = contextActionNamedObject(QStringLiteral("favourites::ListPresenter")))
        QMetaObject::invokeMethod(presenter, "del", Qt::DirectConnection);
}
