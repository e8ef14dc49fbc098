#include "layoutstrategy/savefavouritelayoutstrategy.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

SaveFavouriteLayoutStrategy::SaveFavouriteLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SaveFavouriteLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::FavouritesSavePage, IMainLayoutWindow::FullWidthThreeKeyRows, true,
                              QVariant(QString()));
    // Save waits for a name; the save page rebuilds the keys as it is typed.
    setSoftKeyActions(softkeys(false));
    setTopBarTitle(QCoreApplication::translate("Settings_Favourites_Save", "Save new favourite setup", "Softkey"));
}

AbstractLayoutStrategy* SaveFavouriteLayoutStrategy::cloneStrategy()
{
    return new SaveFavouriteLayoutStrategy(mainLayoutWindow(), nullptr);
}

QList<QSharedPointer<AbstractContextAction>> SaveFavouriteLayoutStrategy::softkeys(bool nameEntered)
{
    QSharedPointer<AbstractContextAction> save =
        saveFavouriteAction(QCoreApplication::translate("Settings_Favourites_Save", "Save ", "Softkey"));
    if (ActionObject* object = save ? save->action() : nullptr) {
        object->setEnabled(nameEntered);
        if (nameEntered)
            object->setColorHighlight(ActionObject::SecondaryColorHighlight);
    }
    return {placeholderAction(), placeholderAction(), placeholderAction(),
            popScreenAction(QCoreApplication::translate("Common", "Cancel")), save};
}
