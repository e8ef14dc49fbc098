/*
 * Has the save-to-USB presenter save and leave, looking it up by name on each trigger.
 */
#include "contextaction/savetousbstickcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/namedpresenterinvoke.h"

SaveToUsbStickContextAction::SaveToUsbStickContextAction(const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(text, this))
{
    connect(m_action, &QAction::triggered, this, &SaveToUsbStickContextAction::eh_triggered);
}

void SaveToUsbStickContextAction::eh_triggered()
{
    // Direct connection: saveAndExit() runs inside this handler. Without a bound presenter nothing
    // is saved.
    if (QObject* presenter = contextActionNamedObject(QStringLiteral("SaveToUsbStickPresenter")))
        QMetaObject::invokeMethod(presenter, "saveAndExit", Qt::DirectConnection);
}
