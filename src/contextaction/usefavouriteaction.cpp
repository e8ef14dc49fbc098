#include "contextaction/usefavouriteaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/namedpresenterinvoke.h"

UseFavouriteAction::UseFavouriteAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::EditData)
    , m_action(new ActionObject(text, this))
{
    setMomentary(true);
    connect(m_action, &QAction::triggered, this, &UseFavouriteAction::eh_triggered);
}

void UseFavouriteAction::eh_triggered()
{
    if (QObject* presenter = contextActionNamedObject(QStringLiteral("favourites::ListPresenter")))
        QMetaObject::invokeMethod(presenter, "load", Qt::DirectConnection);
}
