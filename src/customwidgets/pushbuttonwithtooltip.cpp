#include "customwidgets/pushbuttonwithtooltip.h"

#include "namingservice/inamingservice.h"
#include "windowwidgets/tooltipmanager.h"

#include <QEvent>

PushButtonWithToolTip::PushButtonWithToolTip(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

bool PushButtonWithToolTip::event(QEvent* event)
{
    if (ToolTipManager::isCustomHelpEvent(event) && !toolTip().isEmpty()) {
        QObject* manager = INamingService::isActive()
                               ? INamingService::instance()->resolve(QStringLiteral("ToolTipManager"))
                               : nullptr;
        if (!manager)
            return false;
        const QRect global(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width() - 1, height() - 1)));
        QMetaObject::invokeMethod(manager, "showHelpToolTipRequest", Q_ARG(QRect, global), Q_ARG(QString, toolTip()));
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}
