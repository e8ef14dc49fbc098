/*
 * Forwards its trigger to the favourite details presenter, found by name at that moment.
 */
#include "contextaction/savefavouriteaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/namedpresenterinvoke.h"

SaveFavouriteAction::SaveFavouriteAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &SaveFavouriteAction::eh_triggered);
}

void SaveFavouriteAction::eh_triggered()
{
    // The method is called by its name, so renaming saveAndExit() would fail only at run time.
    if (QObject* presenter = contextActionNamedObject(QStringLiteral("favourites::DetailsPresenter")))
        QMetaObject::invokeMethod(presenter, "saveAndExit", Qt::DirectConnection);
}
