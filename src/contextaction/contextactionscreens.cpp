/*
 * Makes the layout strategies that commands push to change screens, so that a command needs to
 * know a function here and not the strategy's class. Each call makes a new object and keeps no
 * pointer to it, leaving its lifetime to the caller. Functions that need only the window share one
 * signature; a screen about one particular thing also takes its name or id.
 */
#include "contextaction/contextactionscreens.h"

#include "layoutstrategy/advancedsetupscreenlayoutstrategy.h"
#include "layoutstrategy/animaldetailsscreenlayoutstrategy.h"
#include "layoutstrategy/animallistscreenlayoutstrategy.h"
#include "layoutstrategy/changeidtagscreenlayoutstrategy.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"
#include "layoutstrategy/factorycalibrationscreenlayoutstrategy.h"
#include "layoutstrategy/factorydefaultscreenlayoutstrategy.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "layoutstrategy/fixtagscreenlayoutstrategy.h"
#include "layoutstrategy/modifytreatmentsetuplayoutstrategy.h"
#include "layoutstrategy/wandmsetuplayoutstrategy.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "layoutstrategy/wifiaccesspointconfigurelayoutstrategy.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"

// Prototypes have no window: the main window gives each pushed clone its own.
namespace ContextActionScreens {

AbstractLayoutStrategy* weighingScreen(MainWindow* window)
{
    // The strategy needs the recording setup model, which belongs to the application object.
    // Without that object the result is null, so callers have to be ready for it.
    Q_UNUSED(window)
    if (!Singleton<QuorvelApp>::exists())
        return nullptr;
    return new WeighingScreenLayoutStrategy(Singleton<QuorvelApp>::instance().recordingSetupModel());
}

AbstractLayoutStrategy* createNewSessionScreen(MainWindow* window)
{
    // The parameter is unused but keeps the signature equal to that of the other plain screens, so
    // one function pointer type fits them all.
    Q_UNUSED(window)
    return new CreateNewSessionScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* animalDetailsScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new AnimalDetailsScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* changeIdTagScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new ChangeIdTagScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* fixTagScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new FixTagScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* animalListScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new AnimalListScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* draftingSetupSummaryScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new DraftingSetupSummaryLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* wandMSetupScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new WandMSetupLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* factoryCalibrationScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new FactoryCalibrationScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* factoryDefaultScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new FactoryDefaultScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* wifiAccessPointConfigureScreen(MainWindow* window, const QString& ssid)
{
    // Here the caller's window is passed on, unlike in the other functions, together with the name
    // of the network to configure.
    return new WiFiAccessPointConfigureLayoutStrategy(window, ssid);
}

AbstractLayoutStrategy* advancedSetupScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return new AdvancedSetupScreenLayoutStrategy(nullptr, nullptr);
}

AbstractLayoutStrategy* modifyTreatmentSetupScreen(MainWindow* window, qint64 drugId)
{
    // The drug id becomes part of the strategy, so a strategy made for one treatment does not
    // serve for another.
    Q_UNUSED(window)
    return new ModifyTreatmentSetupLayoutStrategy(nullptr, nullptr, drugId);
}

AbstractLayoutStrategy* fieldSetupScreen(MainWindow* window, const QString& fieldName)
{
    // The field is given by name and not looked up here, so an unknown name is not noticed at this
    // point.
    Q_UNUSED(window)
    return new FieldSetupLayoutStrategy(nullptr, nullptr, fieldName);
}

} // namespace ContextActionScreens
