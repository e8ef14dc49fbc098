/*
 * Forwards its trigger to the save-to-USB presenter, found by name at that moment.
 */
#include "contextaction/savetousbstickcancelcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/namedpresenterinvoke.h"

SaveToUsbStickCancelContextAction::SaveToUsbStickCancelContextAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &SaveToUsbStickCancelContextAction::eh_triggered);
}

void SaveToUsbStickCancelContextAction::eh_triggered()
{
    // Direct connection: cancel() has run before this handler returns. Without a bound presenter
    // nothing happens.
    if (QObject* presenter = contextActionNamedObject(QStringLiteral("SaveToUsbStickPresenter")))
        QMetaObject::invokeMethod(presenter, "cancel", Qt::DirectConnection);
}
