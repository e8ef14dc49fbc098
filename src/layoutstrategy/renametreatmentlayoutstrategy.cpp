#include "layoutstrategy/renametreatmentlayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

RenameTreatmentLayoutStrategy::RenameTreatmentLayoutStrategy(IMainLayoutWindow* window, QObject* parent,
                                                             qint64 treatmentId)
    : AbstractLayoutStrategy(window, parent)
    , m_treatmentId(treatmentId)
{
}

void RenameTreatmentLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::RenameTreatmentPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant(m_treatmentId));
    setTopBarTitle(ScreenTitles::RenameTreatmentScreenTitle());
}

AbstractLayoutStrategy* RenameTreatmentLayoutStrategy::cloneStrategy()
{
    return new RenameTreatmentLayoutStrategy(mainLayoutWindow(), nullptr, m_treatmentId);
}
