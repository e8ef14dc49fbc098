/*
 * Opens one dialog per command at a time and gives the focus back when it closes. Triggering
 * remembers the focused widget, creates the sub-window and listens for its close request; the
 * close handler hides it, schedules its deletion and restores the focus. Guarded pointers cover
 * widgets that disappear in between.
 */
#include "contextaction/createdialogcontextaction.h"

#include "contextaction/actionobject.h"
#include "logging/debuglogger.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/subwindowfactory.h"

CreateDialogContextAction::CreateDialogContextAction(const QString& name, BasePage::PageType type, QWidget* parent)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(name, this))
    , m_type(type)
    , m_parent(parent)
{
    connect(m_action, &QAction::triggered, this, &CreateDialogContextAction::eh_triggered);
}

CreateDialogContextAction::~CreateDialogContextAction()
{
    // A dialog outliving its screen would answer to nobody.
    if (m_dialog)
        m_dialog->deleteLater();
}

SubWindow* CreateDialogContextAction::dialog() const
{
    return m_dialog;
}

void CreateDialogContextAction::eh_triggered()
{
    if (m_dialog) {
        QLOG(Log::Warning | Log::Win) << "CreateDialogContextAction::eh_triggered - already open";
        return;
    }
    if (!m_parent) {
        QLOG(Log::Error | Log::Win) << "CreateDialogContextAction::eh_triggered - no parent for the dialog";
        return;
    }
    // Has to be read before the dialog takes the focus, or there would be nothing to return to.
    m_previousFocusWidget = MainWindow::findCurrFocusWidget();
    SubWindow* dialog = SubWindowFactory::createInstance(m_type, m_parent, QVariant());
    m_dialog = dialog;
    connect(dialog, &SubWindow::closeThisSubWindowRequest, this, &CreateDialogContextAction::eh_closeRequested);
    dialog->setSubWindowToDialogLike(true);
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int width = style->dialogWidth();
    const int height = style->dialogHeight();
    // Half the leftover space goes on each side: a 600 by 400 dialog on an 800 by 480 screen
    // starts at 100, 40.
    dialog->setGeometry((style->screenWidth() - width) / 2, (style->screenHeight() - height) / 2, width, height);
    dialog->show();
    dialog->raise();
    dialog->setBasePageFocus();
}

void CreateDialogContextAction::eh_closeRequested()
{
    if (m_dialog) {
        m_dialog->hide();
        // The request comes from the dialog's own signal, so deletion waits for the event loop.
        // Clearing the pointer lets the command open a new dialog at once.
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    if (m_previousFocusWidget)
        m_previousFocusWidget->setFocus(Qt::OtherFocusReason);
}
