// Program entry: command line, process-wide diagnostics, start-up, the event
// loop and the orderly shutdown whose exit code the launcher acts on.

#include "database/database.h"
#include "fieldlayout/fieldlayouttable.h"
#include "hardware/batterymonitor.h"
#include "hardware/hwclock.h"
#include "hardware/kernelmoduleload.h"
#include "hardware/keypad.h"
#include "logging/debuglogger.h"
#include "logging/resourcemonitor.h"
#include "logging/telemetrylogger.h"
#include "misc/buildinfo.h"
#include "misc/cast.h"
#include "misc/corruptdatabasenotice.h"
#include "misc/firstscreenhold.h"
#include "misc/loopturnrecorder.h"
#include "startup/initialise.h"
#include "startup/main.h"
#include "misc/terminationsignalwatcher.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/fontresolution.h"
#include "platform/simulatedboard.h"
#include "powermanagement/powersavings.h"
#include "hardware/bluetoothmanager.h"
#include "startup/quorvelapp.h"
#include "settings/factorysettings.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>

namespace {

// A termination request can arrive while start-up lets events through (the
// splash screen, the start-up repair); exit() does nothing before the event
// loop runs, so the request is remembered and the loop is not entered.
bool s_terminationRequested = false;

struct RunResult
{
    int exitCode = Main::kExitFailure;
    // The favourite-update exit leaves the (empty) abort marker in place.
    bool favouriteUpdateExit = false;
};

void releaseWired(std::unique_ptr<QObject>& parent)
{
    Initialise::releaseEverything(parent.release());
}

// The main window's own three connections: every key counts as activity for
// the power savings, the idle time-out acts as a short press of the power
// key, and a new language reaches the window (which restarts the program
// outside the first-time wizard).
void connectMainWindow(MainWindow* mainWindow)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    bool ok = QObject::connect(mainWindow, &MainWindow::keyPressed, app.powerSavings(), &PowerSavings::eh_resetTimeout);
    QV_ASSERT(ok);
    ok = QObject::connect(app.powerSavings(), &PowerSavings::idle, mainWindow, &MainWindow::eh_powerButtonPressed);
    QV_ASSERT(ok);
    ok = QObject::connect(app.regionalSettingsModel(), &RegionalSettingsModel::langaugeChanged, mainWindow,
                          &MainWindow::eh_languageChanged);
    QV_ASSERT(ok);
}

// Start-up from the parent object on (steps 16 to 23) and shutdown steps 1 to
// 5, with the database open.
int runWired(QApplication& app, QSqlDatabase& db)
{
    auto parent = std::make_unique<QObject>(&app);
    // What reads every record waits until home is shown: the repair's look
    // for dates kept as text, and the widest value of a field not measured
    // yet (which a start after an upgrade or an import needs).
    Database::deferTextDateCheck();
    FieldLayoutTable::deferWidths();
    if (!Initialise::everything(parent.get(), Main::isFavouriteUpdate())) {
        db.close();
        releaseWired(parent);
        const QString databaseFailure = Database::startupFailure();
        if (!databaseFailure.isEmpty()) {
            QLOG(Log::System | Log::Db) << "main - the database cannot be used, stopping:" << databaseFailure;
            return Main::kExitFailure;
        }
        QLOG(Log::System | Log::Sys) << "main - start-up failed, restarting";
        return Main::kExitRestart;
    }

    if (Main::isFavouriteUpdate()) {
        Singleton<ResourceMonitor>::instance().recordDatabaseInfo();
        QLOG(Log::System) << "Updating favourites";
        factorysettings::populateUpdatedFavouritePacks();
        releaseWired(parent);
        db.close();
        return Main::kExitPowerOff;
    }

    // The one window, frameless, over the splash screen; its first screen is
    // the first-time setup wizard on a unit not yet set up, else home (or the
    // log-on screen while security is on).
    auto mainWindow = std::make_unique<MainWindow>(nullptr, Qt::FramelessWindowHint);
    connectMainWindow(mainWindow.get());

    Initialise::startActiveObjects();

#ifdef QUORVEL_BOARD_SIM
    // On a PC the window has the fitted panel's size at the screen's corner.
    mainWindow->move(0, 0);
    mainWindow->show();
#else
    mainWindow->showFullScreen();
#endif
    mainWindow->raise();
    mainWindow->activateWindow();
    app.setQuitOnLastWindowClosed(true);
    // Logged once the event loop runs with the first screen up (the start-up
    // benchmark reads it). The database's row counts for the telemetry come
    // after it, a slice a turn: counting a full database's records at once
    // would hold the first key after home for about a second on the unit.
    QTimer::singleShot(0, mainWindow.get(), [context = parent.get()] {
        QLOG(Log::System | Log::Sys) << "main - first screen shown, event loop running";
        Initialise::afterFirstScreen(context);
        ResourceMonitor::recordDatabaseInfoInSlices(context);
    });
    // The tests' look at the loop's long turns, from the first screen on.
    const std::unique_ptr<LoopTurnRecorder> loopTurns(LoopTurnRecorder::startFromEnvironment(nullptr));
    const int exitCode = s_terminationRequested ? Main::kExitPowerOff : app.exec();
    FirstScreenHold::exitBegins();
    // The gadgets' teardown commands start once the program has done its own
    // part of the exit (after runApplication, in main).
    KernelModuleLoad::holdDetachedShellScripts();

    // The Bluetooth state remembered while Wi-Fi was on is applied again, so
    // that the settings keep the user's choice; then every settings client is
    // written to the current settings document.
    if (BluetoothManager* bluetooth = Singleton<QuorvelApp>::instance().bluetoothManager())
        bluetooth->eh_wifiTurnedOff();
    Singleton<QuorvelApp>::instance().saveCurrentSettings();

    // A low battery turns any exit into a complete power-down; a gauge
    // without a reading (0 mV) changes nothing.
    const auto* batteryMonitor =
        asserting_cast<BatteryMonitor*>(INamingService::instance()->resolve(QStringLiteral("BatteryMonitor")));
    const int batteryMillivolts = batteryMonitor ? batteryMonitor->voltage() : 0;
    QLOG(Log::Debug | Log::Hw) << "Battery Level: " << batteryMillivolts;
    const int finalExitCode = Main::applyBatteryRule(exitCode, batteryMillivolts);

    mainWindow.reset();
    releaseWired(parent);
    Database::closeAtExit(db);
    return finalExitCode;
}

// Start-up steps 9 to 23 and shutdown steps 1 to 11; exceptions pass through
// to main(), unwinding what exists.
RunResult runApplication(int& argc, char** argv)
{
    RunResult result;
    FontResolution::useUnitResolution();
    QApplication app(argc, argv);
    TerminationSignalWatcher terminationWatcher(&app);
    QObject::connect(&terminationWatcher, &TerminationSignalWatcher::terminationRequested, &app,
                     [&app](int) {
                         s_terminationRequested = true;
                         // What still runs after the first screen (radio
                         // scripts, tools, module loads, the sliced counts)
                         // ends now rather than sharing the processor with
                         // the exit until the teardown kills it.
                         FirstScreenHold::exitBegins();
                         app.exit(Main::kExitPowerOff);
                     });

    HWClock::setSystemTime();
    QLOG(Log::System).noquote()
        << QStringLiteral("QuorvelQtApp,rev=%1,%2").arg(BuildInfo::fullVersion(), BuildInfo::revisionDate());
    QLOG(Log::System).noquote() << QStringLiteral("QuorvelQtApp,branch=%1").arg(QLatin1String(BuildInfo::kBranch));
    createT<INamingService>(&app);

    Database::LogDatabaseFileSize();
    // The reasons are logged at SYSTEM severity: the launcher's reaction rests
    // on the exit code, which the logger's abort set must not replace.
    {
        QString reason;
        const bool opened = Database::openConnection(&reason);
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        const Database::FileState state = opened ? Database::examineFile(&reason) : Database::FileState::Unavailable;
        if (state == Database::FileState::Usable) {
            result.exitCode = runWired(app, db);
        } else if (state == Database::FileState::Corrupt) {
            QLOG(Log::System | Log::Db) << "main - the database is corrupt:" << reason;
            // The notice has the fonts and sizes of the fitted panel; without
            // the application object the fonts are those of English.
            FontFactory::Initialise(nullptr);
            StyleAttributeLibrary::Initialise(nullptr);
            Initialise::loadStyleSheetAndFonts();
            {
                // The notice is acknowledged on the front panel.
                KeyPad keyPad(nullptr);
                keyPad.start();
                CorruptDatabaseNotice::exec();
            }
            db.close();
            result.exitCode = Main::kExitFactoryReset;
        } else {
            QLOG(Log::System | Log::Db) << "main - the database cannot be opened:" << reason;
            db.close();
            result.exitCode = Main::kExitFailure;
        }
    }

    if (Main::isFavouriteUpdate()) {
        result.favouriteUpdateExit = true;
        return result;
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    Database::LogDatabaseFileSize();
    // Leaves the marker "/tmp/bt_broken" when the kernel reported the
    // Bluetooth controller's command time-out.
    BluetoothManager::checkIfBluetoothIsBroken();
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    // Command-line mistakes have an exit code of their own, on which the
    // launcher stops: starting again would repeat them.
    if (!BoardPaths::takeRootArgument(argc, argv)) {
        fprintf(stderr, "QuorvelQtApp: %s needs a directory\n%s\n", BoardPaths::kBoardRootOption, Main::kUsage);
        return Main::kExitUsage;
    }
#ifdef QUORVEL_BOARD_SIM
    // The simulated board never works on the PC's own "/": its devices, logs
    // and tools live under a board root of their own.
    if (!BoardPaths::isSimulatedRoot()) {
        fprintf(stderr, "QuorvelQtApp: the simulated board needs %s DIR\n%s\n", BoardPaths::kBoardRootOption,
                Main::kUsage);
        return Main::kExitUsage;
    }
#endif
    // The local time zone is read once: without TZ the C library looks at
    // the zone file again at every conversion to local time (each log line,
    // the clock), several times a second while the unit is idle.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    MAIN_argc = argc;
    MAIN_argv = argv;

    const bool testDataCopied = !Main::wantsTestDataReset(argc, argv) || Main::resetTestData();

    Singleton<DebugLogger>::construct(nullptr);
    SimulatedBoard::prepare();
    if (!testDataCopied) {
        QLOG(Log::Error | Log::Sys) << "main - test data could not be copied from" << Main::kTestFilesDirectory;
    }
    if (Main::wantsFavouriteUpdate(argc, argv)) {
        QLOG(Log::System) << "Favourite update enabled";
        Main::doFavouriteUpdate = true;
    }
    Singleton<TelemetryLogger>::construct(nullptr);
    Singleton<TelemetryLogger>::instance().addData(QStringLiteral("version"), BuildInfo::fullVersion());
    Singleton<TelemetryLogger>::instance().record(QStringLiteral("application"), QStringLiteral("application startup"));
    Singleton<ResourceMonitor>::construct(nullptr);
    DebugLogger::createAbortMarker();
    // An abort of the previous run is reported in this run's log.
    if (DebugLogger::previousInstanceAborted()) {
        QLOG(Log::System | Log::Sys) << "main - the previous run aborted:" << DebugLogger::previousInstanceAbortMessage();
    }

    RunResult result;
    QByteArray abortMessage;
    try {
        result = runApplication(argc, argv);
    } catch (const std::bad_alloc& e) {
        DebugLogger::debugPrintf("Std bad_alloc exception: %s\n", e.what());
        abortMessage = e.what();
        result.exitCode = Main::kExitFailure;
    } catch (const std::exception& e) {
        DebugLogger::debugPrintf("Std exception: %s\n", e.what());
        abortMessage = e.what();
        result.exitCode = Main::kExitFailure;
    } catch (...) {
        DebugLogger::debugPrintf("Unhandled exception.\n");
        abortMessage = "Unhandled exception";
        result.exitCode = Main::kExitFailure;
    }
    KernelModuleLoad::startHeldShellScripts();
    if (result.favouriteUpdateExit)
        return result.exitCode;

    if (abortMessage.isEmpty())
        DebugLogger::removeAbortMarker();
    else
        DebugLogger::setAbortMessage(QString::fromLatin1(abortMessage));
    QLOG(Log::System | Log::Sys) << "main - exit code" << result.exitCode << "- the process ends";

    // Everything that reaches outside the process is done: the settings are
    // saved, the threads joined, the gadgets and radios torn down, the
    // database closed. What an ordinary return still ran were the
    // destructors of static objects and the unloading of the libraries,
    // which only give memory back; the process ends without them. The logs
    // are closed by their quick-exit handlers.
    fflush(nullptr);
    std::quick_exit(result.exitCode);
}
