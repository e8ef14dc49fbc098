/*
 * Places the users page and sets its title, and leaves the soft keys alone. Without a window only
 * the title is set.
 */
#include "layoutstrategy/userssettingscreenlayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

UsersSettingScreenLayoutStrategy::UsersSettingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void UsersSettingScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::UsersPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setTopBarTitle(ScreenTitles::UsersSetupScreenTitle());
}

AbstractLayoutStrategy* UsersSettingScreenLayoutStrategy::cloneStrategy()
{
    // A parentless copy for the same window; there is no other state to carry over.
    return new UsersSettingScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
