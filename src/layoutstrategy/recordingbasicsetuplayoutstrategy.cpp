#include "layoutstrategy/recordingbasicsetuplayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

RecordingBasicSetupLayoutStrategy::RecordingBasicSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void RecordingBasicSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::RecordingSetupBasicPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(RecordingPageSoftkeys(0));
    setTopBarTitle(ScreenTitles::RecordingBasicSetupScreenTitle());
}

AbstractLayoutStrategy* RecordingBasicSetupLayoutStrategy::cloneStrategy()
{
    return new RecordingBasicSetupLayoutStrategy(mainLayoutWindow(), nullptr);
}
