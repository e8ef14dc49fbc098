/*
 * Places the favourites page, sets a title to suit the mode, and then passes the mode to the list
 * widget. The widget is looked up by name through the naming service and called through Qt's
 * meta-object system, so this code does not depend on its class.
 */
#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"

#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/imainlayoutwindow.h"

FavouritesListScreenLayoutStrategy::FavouritesListScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent,
                                                                       bool selectionOnly)
    : AbstractLayoutStrategy(window, parent)
    , m_selectionOnly(selectionOnly)
{
}

void FavouritesListScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::FavouritesListPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // The same page serves both modes; only the title and the mode flag differ.
    setTopBarTitle(m_selectionOnly ? ScreenTitles::SelectFavouritesScreenTitle() : ScreenTitles::FavouritesScreenTitle());
    // The list widget builds the keys for its mode and its selection.
    QObject* list = INamingService::isActive()
                        ? INamingService::instance()->resolve(QStringLiteral("favourites::ListWidget"))
                        : nullptr;
    // The method is found by name at run time, so renaming it or changing its parameter shows up
    // as this logged error, not as a failed build. The page and title stay in place.
    if (!list || !QMetaObject::invokeMethod(list, "setSelectionOnly", Q_ARG(bool, m_selectionOnly))) {
        QLOG(Log::Error | Log::Win)
            << "FavouritesListScreenLayoutStrategy::runLayoutAlgorithm - no favourites list widget to set the mode of";
    }
}

AbstractLayoutStrategy* FavouritesListScreenLayoutStrategy::cloneStrategy()
{
    // The mode is passed on, since a copy made without it would fall back to managing favourites.
    return new FavouritesListScreenLayoutStrategy(mainLayoutWindow(), nullptr, m_selectionOnly);
}
