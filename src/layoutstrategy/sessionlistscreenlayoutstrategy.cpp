/*
 * Lays out the session list by placing its page when there is a window, then setting the session
 * keys and the title.
 */
#include "layoutstrategy/sessionlistscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

SessionListScreenLayoutStrategy::SessionListScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SessionListScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::SessionListPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // sessionSoftKeys also serves the statistics screen with 1 and the summary with 0, so a change
    // to it touches those screens too.
    setSoftKeyActions(sessionSoftKeys(3));
    setTopBarTitle(ScreenTitles::SessionListScreenTitle());
}

AbstractLayoutStrategy* SessionListScreenLayoutStrategy::cloneStrategy()
{
    return new SessionListScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
