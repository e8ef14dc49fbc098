#include "layoutstrategy/renametreatmentlayoutstrategy.h"

#include "contextaction/contextactionutils.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

RenameTreatmentLayoutStrategy::RenameTreatmentLayoutStrategy(IMainLayoutWindow* window, QObject* parent,
                                                             qint64 treatmentId)
    : AbstractLayoutStrategy(window, parent)
    , m_treatmentId(treatmentId)
{
}

void RenameTreatmentLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (!TreatmentScreens::mayChangeTreatments()) {
        QLOG(Log::Warning | Log::Win) << "RenameTreatmentLayoutStrategy::runLayoutAlgorithm - the user may not"
                                      << "change treatments";
        if (MainWindow* main = contextActionMainWindow())
            main->popSavedLayoutStrategy(1);
        return;
    }
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::RenameTreatmentPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant(m_treatmentId));
    setTopBarTitle(ScreenTitles::RenameTreatmentScreenTitle());
}

AbstractLayoutStrategy* RenameTreatmentLayoutStrategy::cloneStrategy()
{
    return new RenameTreatmentLayoutStrategy(mainLayoutWindow(), nullptr, m_treatmentId);
}
