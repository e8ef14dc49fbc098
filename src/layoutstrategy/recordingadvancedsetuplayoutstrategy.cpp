#include "layoutstrategy/recordingadvancedsetuplayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

RecordingAdvancedSetupLayoutStrategy::RecordingAdvancedSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void RecordingAdvancedSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::RecordingSetupAdvancedPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(RecordingPageSoftkeys(1));
    setTopBarTitle(ScreenTitles::RecordingAdvancedSetupScreenTitle());
}

AbstractLayoutStrategy* RecordingAdvancedSetupLayoutStrategy::cloneStrategy()
{
    return new RecordingAdvancedSetupLayoutStrategy(mainLayoutWindow(), nullptr);
}
