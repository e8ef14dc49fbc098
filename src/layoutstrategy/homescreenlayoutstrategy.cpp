#include "layoutstrategy/homescreenlayoutstrategy.h"

#include "favourites/favourites.h"
#include "mementos/basepagemementocaretaker.h"
#include "misc/screentitles.h"
#include "namingsevice/inamingservice.h"
#include "quorvelapp.h"
#include "topbar/messagebarpresenter.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QIcon>

HomeScreenLayoutStrategy::HomeScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void HomeScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    // Favourites loaded during the visit are forgotten.
    if (Singleton<QuorvelApp>::exists()) {
        if (Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel()) {
            while (!favourites->popFromLoadStack().isEmpty()) {
            }
        }
    }
    if (INamingService::isActive()) {
        if (auto* caretaker = qobject_cast<BasePageMementoCaretaker*>(
                INamingService::instance()->resolve(QStringLiteral("BasePageMementoCaretaker"))))
            caretaker->clearAllMementoes();
    }
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::HomePage, IMainLayoutWindow::Nowhere, true, QVariant(QString()));
    if (INamingService::isActive()) {
        if (auto* presenter = qobject_cast<MessageBarPresenter*>(
                INamingService::instance()->resolve(QStringLiteral("MessageBarPresenter"))))
            presenter->setSimpleTitle(ScreenTitles::HomeScreenTitle(), MessageBarPresenter::Centre,
                                      QIcon(QString::fromLatin1(kHomeIcon)));
    }
}

AbstractLayoutStrategy* HomeScreenLayoutStrategy::cloneStrategy()
{
    return new HomeScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
