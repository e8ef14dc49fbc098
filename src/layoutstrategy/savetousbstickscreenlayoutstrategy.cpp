/*
 * Lays out the USB stick page by placing it in the window, handing over the keys from
 * cancelAndSaveSoftKeyList and setting the title, with no state kept between layouts.
 */
#include "layoutstrategy/savetousbstickscreenlayoutstrategy.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

SaveToUsbStickScreenLayoutStrategy::SaveToUsbStickScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SaveToUsbStickScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::SaveToUsbStickPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(cancelAndSaveSoftKeyList());
    setTopBarTitle(ScreenTitles::SaveInformationToUsbStickScreenTitle());
}

AbstractLayoutStrategy* SaveToUsbStickScreenLayoutStrategy::cloneStrategy()
{
    return new SaveToUsbStickScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

QList<QSharedPointer<AbstractContextAction>> SaveToUsbStickScreenLayoutStrategy::cancelAndSaveSoftKeyList()
{
    // The trailing space belongs to the translation key; without it the lookup would fall back to
    // the English text.
    QSharedPointer<AbstractContextAction> save =
        saveToUsbStickContextAction(QCoreApplication::translate("SaveToUSB", "Save ", "Softkey"));
    // Without an action object only the highlight is skipped; save still takes the fifth slot,
    // after Cancel in the fourth.
    if (ActionObject* object = save ? save->action() : nullptr)
        object->setColorHighlight(ActionObject::SecondaryColorHighlight);
    return {placeholderAction(), placeholderAction(), placeholderAction(),
            saveToUsbStickCancelContextAction(QCoreApplication::translate("SaveToUSB", "Cancel ", "Softkey")), save};
}
