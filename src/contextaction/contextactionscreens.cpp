#include "contextaction/contextactionscreens.h"

#include "windowwidgets/mainwindow.h"

namespace ContextActionScreens {

AbstractLayoutStrategy* weighingScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* createNewSessionScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* animalDetailsScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* changeIdTagScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* fixTagScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* animalListScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* draftingSetupSummaryScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* wandMSetupScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* factoryCalibrationScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* factoryDefaultScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* wifiAccessPointConfigureScreen(MainWindow* window, const QString& ssid)
{
    Q_UNUSED(window)
    Q_UNUSED(ssid)
    return nullptr;
}

AbstractLayoutStrategy* advancedSetupScreen(MainWindow* window)
{
    Q_UNUSED(window)
    return nullptr;
}

AbstractLayoutStrategy* modifyTreatmentSetupScreen(MainWindow* window, qint64 drugId)
{
    Q_UNUSED(window)
    Q_UNUSED(drugId)
    return nullptr;
}

AbstractLayoutStrategy* fieldSetupScreen(MainWindow* window, const QString& fieldName)
{
    Q_UNUSED(window)
    Q_UNUSED(fieldName)
    return nullptr;
}

} // namespace ContextActionScreens
