/*
 * Places the reset confirmation page, then sets its keys and title. Nothing is reset by the layout
 * itself; that is left to the action on the third key.
 */
#include "layoutstrategy/factorydefaultscreenlayoutstrategy.h"

#include "contextaction/contextactionutils.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

FactoryDefaultScreenLayoutStrategy::FactoryDefaultScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void FactoryDefaultScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::FactoryResetDialogPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant(QString()));
    setSoftKeyActions(softKeyList());
    setTopBarTitle(ScreenTitles::FactoryResetScreenTitle());
}

AbstractLayoutStrategy* FactoryDefaultScreenLayoutStrategy::cloneStrategy()
{
    return new FactoryDefaultScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

QList<QSharedPointer<AbstractContextAction>> FactoryDefaultScreenLayoutStrategy::softKeyList()
{
    // Five places in key order: the reset is third and Cancel fifth, with placeholders keeping the
    // others empty. The two keys are thus never side by side, and dropping a placeholder would
    // move them.
    return {placeholderAction(), placeholderAction(), factoryResetAction(), placeholderAction(),
            popScreenAction(QCoreApplication::translate("Common", "Cancel"))};
}
