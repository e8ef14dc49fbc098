/*
 * Registers itself by name for as long as it lives and passes the question of which object is the
 * web view on to the view.
 */
#include "windowwidgets/helpbrowserpresenter.h"

#include "namingservice/inamingservice.h"
#include "windowwidgets/ihelpbrowserview.h"

HelpBrowserPresenter::HelpBrowserPresenter(IHelpBrowserView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("HelpBrowserPresenter"));
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("HelpBrowserPresenter"));
}

HelpBrowserPresenter::~HelpBrowserPresenter()
{
    // Unbinds only while the name still leads to this object, so another presenter bound under it
    // stays registered.
    if (INamingService::isActive()
        && INamingService::instance()->resolve(QStringLiteral("HelpBrowserPresenter")) == this)
        INamingService::instance()->unbind(QStringLiteral("HelpBrowserPresenter"));
}

bool HelpBrowserPresenter::isThisHelpBrowser(const QObject* object) const
{
    return m_view && m_view->isThisWebView(object);
}
