/*
 * Lays out the session summary by placing its page when there is a window, then setting the
 * session keys and the title.
 */
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

SessionSummaryScreenLayoutStrategy::SessionSummaryScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SessionSummaryScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::SessionSummaryPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // Reached even when there is no window: only the page placement above is conditional here.
    setSoftKeyActions(sessionSoftKeys(0));
    setTopBarTitle(ScreenTitles::SessionSummaryScreenTitle());
}

AbstractLayoutStrategy* SessionSummaryScreenLayoutStrategy::cloneStrategy()
{
    return new SessionSummaryScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
