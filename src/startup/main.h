#pragma once

// Copies of the command line, set first thing in main(), so that code running
// before the Qt application object exists (the debug logger's "-coredebug")
// can read it.
extern int MAIN_argc;
extern char** MAIN_argv;

// Process-wide state and command-line rules of the program entry.
class Main
{
public:
    // Exit codes the launcher acts on.
    enum ExitCode {
        kExitPowerOff = 0,
        kExitReboot = 1,
        kExitRestart = 2,
        kExitFactoryReset = 3,
        kExitFailure = 4,
        // A mistake on the command line (EX_USAGE); the launcher does not
        // start the program again.
        kExitUsage = 64,
    };

#ifdef QUORVEL_BOARD_SIM
    static constexpr const char* kUsage =
        "usage: QuorvelQtApp --board-root DIR [-updatefavs | -runtest X | -runTestsInFile X] [-coredebug] "
        "[--autowizard]";
#else
    static constexpr const char* kUsage =
        "usage: QuorvelQtApp [--board-root DIR] [-updatefavs | -runtest X | -runTestsInFile X] [-coredebug] "
        "[--autowizard]";
#endif

    static constexpr const char* kTestFilesDirectory = "test_files";
    static constexpr const char* kCurrentSettingsFile = "settings_current.kvfav";
    static constexpr const char* kRunTestOption = "-runtest";
    static constexpr const char* kRunTestsInFileOption = "-runTestsInFile";
    static constexpr const char* kUpdateFavsOption = "-updatefavs";
    // A battery reading at or below this at shutdown asks for a reboot.
    static constexpr int kLowBatteryMillivolts = 2999;

    static bool doFavouriteUpdate;
    static bool isFavouriteUpdate() { return doFavouriteUpdate; }

    // "-runtest" or "-runTestsInFile" as first argument with at least one more.
    static bool wantsTestDataReset(int argc, char** argv);
    // "-updatefavs" as first argument.
    static bool wantsFavouriteUpdate(int argc, char** argv);

    // When "test_files" exists in the working directory: deletes "db" and the
    // current settings document and copies those that "test_files" holds.
    // Returns false when a copy failed.
    static bool resetTestData();

    // The exit code after the battery check: a real reading (above 0 mV) at
    // or below kLowBatteryMillivolts turns any code into a reboot.
    static int applyBatteryRule(int exitCode, int batteryMillivolts);
};
