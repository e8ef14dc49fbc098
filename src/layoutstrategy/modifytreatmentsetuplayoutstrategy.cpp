#include "layoutstrategy/modifytreatmentsetuplayoutstrategy.h"

#include "contextaction/contextactionutils.h"
#include "layoutstrategy/renametreatmentlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "mvp/treatments/treatmentcontextactions.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

ModifyTreatmentSetupLayoutStrategy::ModifyTreatmentSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent,
                                                                       qint64 treatmentId)
    : AbstractLayoutStrategy(window, parent)
    , m_treatmentId(treatmentId)
{
}

void ModifyTreatmentSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    IMainLayoutWindow* window = mainLayoutWindow();
    // Also a return to this screen (after a log-on as another user) checks
    // the right to change drugs.
    if (!TreatmentScreens::mayChangeTreatments()) {
        QLOG(Log::Warning | Log::Win) << "ModifyTreatmentSetupLayoutStrategy::runLayoutAlgorithm - the user may not"
                                      << "change treatments";
        if (MainWindow* main = contextActionMainWindow())
            main->popSavedLayoutStrategy(1);
        return;
    }
    if (m_treatmentId == kNewTreatmentId) {
        // The wizard's pages set their own keys and title.
        if (window)
            window->placeBasePage(BasePage::NewTreatmentWizardPage, IMainLayoutWindow::LayoutArea, true,
                                  QVariant(QString()));
        return;
    }
    if (window)
        window->placeBasePage(BasePage::ModifyTreatmentSetupPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant(m_treatmentId));
    IMainLayoutWindow* mainWindow = contextActionMainWindow();
    setSoftKeyActions({changeScreenAction(QCoreApplication::translate("Treatment", "Rename"),
                                          new RenameTreatmentLayoutStrategy(mainWindow, nullptr, m_treatmentId)),
                       placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction()});
    setTopBarTitle(ScreenTitles::ModifyTreatmentSetupScreenTitle());
}

AbstractLayoutStrategy* ModifyTreatmentSetupLayoutStrategy::cloneStrategy()
{
    return new ModifyTreatmentSetupLayoutStrategy(mainLayoutWindow(), nullptr, m_treatmentId);
}
