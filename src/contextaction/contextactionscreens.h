#pragma once

#include <QString>

class AbstractLayoutStrategy;
class MainWindow;

// The screens that commands open, made in one place. Each returns a new
// strategy without a parent (the caller hands it on), or null while that
// screen has not been built into the program.
namespace ContextActionScreens {
AbstractLayoutStrategy* weighingScreen(MainWindow* window);
AbstractLayoutStrategy* createNewSessionScreen(MainWindow* window);
AbstractLayoutStrategy* animalDetailsScreen(MainWindow* window);
AbstractLayoutStrategy* changeIdTagScreen(MainWindow* window);
AbstractLayoutStrategy* fixTagScreen(MainWindow* window);
AbstractLayoutStrategy* animalListScreen(MainWindow* window);
AbstractLayoutStrategy* draftingSetupSummaryScreen(MainWindow* window);
AbstractLayoutStrategy* wandMSetupScreen(MainWindow* window);
AbstractLayoutStrategy* factoryCalibrationScreen(MainWindow* window);
AbstractLayoutStrategy* factoryDefaultScreen(MainWindow* window);
AbstractLayoutStrategy* wifiAccessPointConfigureScreen(MainWindow* window, const QString& ssid);
AbstractLayoutStrategy* advancedSetupScreen(MainWindow* window);
AbstractLayoutStrategy* modifyTreatmentSetupScreen(MainWindow* window, qint64 drugId);
AbstractLayoutStrategy* fieldSetupScreen(MainWindow* window, const QString& fieldName);
} // namespace ContextActionScreens
