#include "layoutstrategy/advancedsetupscreenlayoutstrategy.h"

#include "contextaction/contextactionutils.h"
#include "layoutstrategy/advancedweighingsetuplayoutstrategy.h"
#include "layoutstrategy/ambientlightscreenlayoutstrategy.h"
#include "layoutstrategy/lcdtestingscreenlayoutstrategy.h"
#include "misc/screentitles.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

AdvancedSetupScreenLayoutStrategy::AdvancedSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AdvancedSetupScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AdvancedSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(MoreAdvancedSettingsSoftKeys());
    setTopBarTitle(ScreenTitles::AdvancedSetupScreenTitle());
}

AbstractLayoutStrategy* AdvancedSetupScreenLayoutStrategy::cloneStrategy()
{
    return new AdvancedSetupScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

QList<QSharedPointer<AbstractContextAction>> AdvancedSetupScreenLayoutStrategy::MoreAdvancedSettingsSoftKeys()
{
    const Vuda4WeighingSetupModel* vuda4 =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().vuda4WeighingSetupModel() : nullptr;
    return {vuda4 && vuda4->showSettingSoftkey()
                ? changeScreenAction(QCoreApplication::translate("Settings_Weighing", "Vuda4 Adv", "Softkey"),
                                     new AdvancedWeighingSetupLayoutStrategy(nullptr, nullptr))
                : placeholderAction(),
            changeScreenAction(QCoreApplication::translate("Settings_Service", "LCD Backlight", "Softkey"),
                               new AmbientLightScreenLayoutStrategy(nullptr, nullptr)),
            changeScreenAction(QCoreApplication::translate("Settings_Service", "LCD Test", "Softkey"),
                               new LcdTestingScreenLayoutStrategy(nullptr, nullptr)),
            placeholderAction(), placeholderAction()};
}
