/*
 * Chooses a help address from the focused page and the state of the live weight; without a
 * matching route the address is empty.
 */
#include "qrcodehelp/qrcodehelprouter.h"

#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

int QrCodeHelpRouter::getRoute()
{
    SubWindow* window = MainWindow::findSubWindowParentOfCurrFocusWidget();
    const BasePage* page = window ? window->page() : nullptr;
    // The weighing screen's pages: live weight, the forms, the table, drafting.
    if (!page || page->pageType() > BasePage::DraftingPage)
        return NoQrHelp;
    const LiveWeightModel* live = LiveWeightModel::_instance;
    // Without a live weight model there is no range to judge, so the route stays NoQrHelp.
    if (live && (live->isOverloaded() || live->isUnderloaded()))
        return WeightOutOfRange;
    return NoQrHelp;
}

QString QrCodeHelpRouter::getHelpUrl()
{
    return helpUrlForRoute(getRoute());
}

QString QrCodeHelpRouter::helpUrlForRoute(int route)
{
    if (route != WeightOutOfRange)
        return QString();
    QString base = CloudServiceSettings::load().qrHelpBase();
    // The path brings its own leading slash, so all trailing ones go: a base ending in "//" still
    // yields a single slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1String(kOutOfRangePath);
}
