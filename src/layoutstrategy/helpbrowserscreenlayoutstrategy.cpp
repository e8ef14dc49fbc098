#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"

#include "misc/buildinfo.h"
#include "misc/screentitles.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

HelpBrowserScreenLayoutStrategy::HelpBrowserScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void HelpBrowserScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::HelpBrowserPage, IMainLayoutWindow::FullWidthLayoutArea, true,
                              QVariant(QString()));
    setSoftKeyActions({});
    setTopBarTitle(title());
}

AbstractLayoutStrategy* HelpBrowserScreenLayoutStrategy::cloneStrategy()
{
    return new HelpBrowserScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

QString HelpBrowserScreenLayoutStrategy::title()
{
    const int width = StyleAttributeLibrary::current()->screenWidth() - kTitleWidthMargin;
    return QStringLiteral("<table width='%1'><tr> <td align='left'>%2</td> <td align='right'>%3</td></tr></table>")
        .arg(QString::number(width))
        .arg(ScreenTitles::HelpScreenTitle())
        .arg(QCoreApplication::translate("Settings_About", "Software Version:", "Label") + BuildInfo::fullVersion());
}
