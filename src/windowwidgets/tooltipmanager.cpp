/*
 * Decides what a press of the help key does and keeps one bubble in step with keys and focus. A
 * press with the bubble visible closes it and goes on to the manual; otherwise it opens the QR
 * help dialog where that is supported, or posts a marked tool-tip event to the focused widget.
 * showHelpToolTipRequest puts a text into the bubble and falls through to the manual when the text
 * is empty. The manual opens by triggering an action held for the manager's lifetime.
 */
#include "windowwidgets/tooltipmanager.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "qrcodehelp/qrcodehelpdialog.h"
#include "qrcodehelp/qrcodehelprouter.h"
#include "windowwidgets/bubble.h"
#include "windowwidgets/helpbrowserpresenter.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>

ToolTipManager::ToolTipManager(QObject* parent)
    : QObject(parent)
    , m_bubble(new Bubble(this))
{
    // Stays null when no naming service is active or the bound object is not a MainWindow; the
    // action is then created without a window.
    auto* window = INamingService::isActive()
                       ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                       : nullptr;
    m_helpManualAction = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("Common", "Help manual", "Placeholder"), window,
        new HelpBrowserScreenLayoutStrategy(nullptr, nullptr), AbstractContextAction::OtherOptionCategory,
        Role::NoPermission);
    connect(qApp, &QApplication::focusChanged, this, &ToolTipManager::eh_focusChanged);
    setObjectName(QStringLiteral("ToolTipManager"));
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("ToolTipManager"));
}

ToolTipManager::~ToolTipManager()
{
    // Unbinds only its own entry, so a different manager bound under the same name keeps its
    // binding.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("ToolTipManager")) == this)
        INamingService::instance()->unbind(QStringLiteral("ToolTipManager"));
}

bool ToolTipManager::isToolTipVisible() const
{
    return m_bubble->isVisible();
}

void ToolTipManager::helpKeyPressed()
{
    if (m_bubble->isVisible()) {
        m_bubble->hideBubbleIfShown();
        showHelpManualRequest();
        return;
    }
    // An out-of-range weight on the weighing screen gets the online help.
    if (QrCodeHelpRouter::isQrHelpSupported()) {
        auto* dialog = new QrCodeHelpDialog(QrCodeHelpRouter::getHelpUrl());
        dialog->show();
        return;
    }
    if (QWidget* focus = MainWindow::findCurrFocusWidget()) {
        // The event is queued, so no bubble is up yet when this returns.
        QApplication::postEvent(focus, createHelpEvent());
        return;
    }
    showHelpManualRequest();
}

bool ToolTipManager::escKeyPressed()
{
    return m_bubble->hideBubbleIfShown();
}

bool ToolTipManager::otherKeyPressed()
{
    return m_bubble->hideBubbleIfShown();
}

bool ToolTipManager::isThisHelpBrowser(const QObject* object) const
{
    if (!INamingService::isActive())
        return false;
    // Looked up on each call; with nothing bound the cast yields null and the answer is false.
    auto* presenter = qobject_cast<HelpBrowserPresenter*>(
        INamingService::instance()->resolve(QStringLiteral("HelpBrowserPresenter")));
    return presenter && presenter->isThisHelpBrowser(object);
}

void ToolTipManager::showHelpToolTipRequest(const QRect& target, const QString& text)
{
    if (text.isEmpty()) {
        showHelpManualRequest();
        return;
    }
    m_bubble->showBubble(target, text, Bubble::kHelpColour);
}

void ToolTipManager::showHelpManualRequest()
{
    m_bubble->hideBubbleIfShown();
    // No manual over a modal dialog.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            if (dialog->windowModality() != Qt::NonModal) {
                QLOG(Log::Debug | Log::Key) << "ToolTipManager::showHelpManualRequest - modal dialog, no manual";
                return;
            }
            // The nearest enclosing dialog decides; a modal one further out is not considered.
            break;
        }
    }
    // A bound presenter means the help browser exists already, so the action is not triggered
    // again.
    if (INamingService::isActive() && INamingService::instance()->resolve(QStringLiteral("HelpBrowserPresenter")))
        return;
    if (m_helpManualAction && m_helpManualAction->action())
        m_helpManualAction->action()->trigger();
}

void ToolTipManager::eh_focusChanged()
{
    m_bubble->hideBubbleIfShown();
}

QHelpEvent* ToolTipManager::createHelpEvent()
{
    // The global position is a mark and not a place on the screen.
    return new QHelpEvent(QEvent::ToolTip, QPoint(0, 0), QPoint(kHelpEventMarker, kHelpEventMarker));
}

bool ToolTipManager::isCustomHelpEvent(const QEvent* event)
{
    if (!event || event->type() != QEvent::ToolTip)
        return false;
    // The type check above makes this cast valid, and both coordinates must match the marker.
    return static_cast<const QHelpEvent*>(event)->globalPos() == QPoint(kHelpEventMarker, kHelpEventMarker);
}
