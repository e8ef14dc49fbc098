/*
 * Splits a confirmation between two receivers: messages go to the view given at construction,
 * title and keys to the main window found at each call. If a receiver is absent, its changes are
 * dropped without a report.
 */
#include "contextaction/confirmationpresenter.h"

#include "contextaction/contextactionutils.h"
#include "contextaction/iconfirmationview.h"
#include "windowwidgets/mainwindow.h"

ConfirmationPresenter::ConfirmationPresenter(IConfirmationView* view, QObject* parent)
    : AbstractUiChangeablePresenter(parent)
    , m_view(view)
{
}

void ConfirmationPresenter::changeTitle(const QString& title)
{
    if (MainWindow* window = contextActionMainWindow())
        window->setTopBarTitle(title);
}

void ConfirmationPresenter::changeMsg(const QString& message)
{
    if (m_view)
        m_view->setMainMsg(message);
}

void ConfirmationPresenter::changeAuxMsg(const QString& message)
{
    if (m_view)
        m_view->setAuxMsg(message);
}

void ConfirmationPresenter::changeSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    // The caller's order is kept, placeholders included.
    if (MainWindow* window = contextActionMainWindow())
        window->setSoftKeyActions(actions, true);
}
