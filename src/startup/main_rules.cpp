/*
 * Decides from the first command-line argument whether a test-data reset or a favourite update was
 * asked for, carries out the reset, and turns a low battery reading into a reboot code.
 */
#include "startup/main.h"

#include "database/database.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>

int MAIN_argc = 0;
char** MAIN_argv = nullptr;

bool Main::doFavouriteUpdate = false;

namespace {
bool firstArgumentIs(int argc, char** argv, const char* option)
{
    return argc >= 2 && argv && argv[1] && std::strcmp(argv[1], option) == 0;
}

// A missing working file is no error; a file "test_files" lacks stays deleted.
bool replaceFromTestFiles(const QDir& testFiles, const QString& name)
{
    // QFile::copy does not overwrite an existing file, so the working file has to go first.
    QFile::remove(name);
    if (!testFiles.exists(name))
        return true;
    return QFile::copy(testFiles.absoluteFilePath(name), name);
}
} // namespace

bool Main::wantsTestDataReset(int argc, char** argv)
{
    return argc >= 3
        && (firstArgumentIs(argc, argv, kRunTestOption) || firstArgumentIs(argc, argv, kRunTestsInFileOption));
}

bool Main::wantsFavouriteUpdate(int argc, char** argv)
{
    return firstArgumentIs(argc, argv, kUpdateFavsOption);
}

bool Main::resetTestData()
{
    const QDir testFiles(QString::fromLatin1(kTestFilesDirectory));
    if (!testFiles.exists())
        return true;
    // Each result has its own variable, so a failed database copy does not skip the settings
    // document.
    const bool dbCopied = replaceFromTestFiles(testFiles, Database::kFileName);
    const bool settingsCopied = replaceFromTestFiles(testFiles, QString::fromLatin1(kCurrentSettingsFile));
    return dbCopied && settingsCopied;
}

int Main::applyBatteryRule(int exitCode, int batteryMillivolts)
{
    // 2999 mV gives kExitReboot; 3000 mV, or 0 mV for no reading, leaves the code unchanged.
    if (batteryMillivolts > 0 && batteryMillivolts <= kLowBatteryMillivolts)
        return kExitReboot;
    return exitCode;
}
