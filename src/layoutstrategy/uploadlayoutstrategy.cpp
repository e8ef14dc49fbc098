/*
 * Places the upload page chosen at construction and then turns Bluetooth off through the home
 * screen's helper; it sets neither soft keys nor a title.
 */
#include "layoutstrategy/uploadlayoutstrategy.h"

#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "windowwidgets/imainlayoutwindow.h"

UploadLayoutStrategy::UploadLayoutStrategy(IMainLayoutWindow* window, QObject* parent, BasePage::PageType uploadPage)
    : AbstractLayoutStrategy(window, parent)
    , m_uploadPage(uploadPage)
{
}

void UploadLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(m_uploadPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    HomeScreenLayoutStrategy::turnOffBluetoothKeepingState();
}

AbstractLayoutStrategy* UploadLayoutStrategy::cloneStrategy()
{
    // The page type has to be passed on, as it is what tells one upload strategy from another.
    return new UploadLayoutStrategy(mainLayoutWindow(), nullptr, m_uploadPage);
}
