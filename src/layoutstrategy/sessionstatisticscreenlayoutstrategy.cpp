/*
 * Lays out the session statistics by placing the page when there is a window, then setting the
 * session keys and a title translated on the spot.
 */
#include "layoutstrategy/sessionstatisticscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

SessionStatisticScreenLayoutStrategy::SessionStatisticScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SessionStatisticScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::SessionStatisticsPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(sessionSoftKeys(1));
    // The title is not taken from ScreenTitles as on the other session screens; context and text
    // must match the translation entry.
    setTopBarTitle(QCoreApplication::translate("Session_Statistics", "Session > Statistics", "Message Bar"));
}

AbstractLayoutStrategy* SessionStatisticScreenLayoutStrategy::cloneStrategy()
{
    return new SessionStatisticScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
