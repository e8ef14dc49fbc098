#include "layoutstrategy/uploadlayoutstrategy.h"

#include "logging/debuglogger.h"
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
    QLOG(Log::Debug | Log::Win) << "UploadLayoutStrategy::runLayoutAlgorithm - no Bluetooth manager to switch off";
}

AbstractLayoutStrategy* UploadLayoutStrategy::cloneStrategy()
{
    return new UploadLayoutStrategy(mainLayoutWindow(), nullptr, m_uploadPage);
}
