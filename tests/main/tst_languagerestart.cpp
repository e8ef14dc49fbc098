// Starts the real program on a fresh board with two translations installed
// and changes the language on the general setup with the keypad: the
// program saves the new language and ends with the restart code. In the
// first-time wizard the new language's translation is taken at once and the
// program goes on.

#include "session_program.h"
#include "testboard.h"

#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

namespace {
// The program ends soon after the change: it saves its settings first.
constexpr int kLanguageRestartExitMs = 60000;
const char kLanguageWizardLoaded[] = "fisrt time setup wizard loaded";
} // namespace

class TestLanguageRestart : public QObject
{
    Q_OBJECT

private slots:
    void newLanguageRestarts();
    void wizardTakesTheLanguageAtOnce();
};

void TestLanguageRestart::newLanguageRestarts()
{
    TestBoard board;
    QVERIFY(board.isValid());
    QVERIFY(board.finishFirstTimeWizard());
    // The languages offered are those of the translation files beside the
    // program; empty files are enough to offer them.
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_en.qm"), QByteArray()));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_de.qm"), QByteArray()));
    SessionProgram program(board);
    QVERIFY2(program.exists(), qPrintable(program.program()));
    QVERIFY(program.start());
    // Settings, the menu's second page, General Setup.
    QVERIFY(program.pressFor("F7 F8 F7", "general setup screen loaded"));
    // From the date down to the language: date format, time, 24-hour clock.
    QVERIFY(program.pressKeys("Down Down Down Down"));
    const int changes = program.telemetryCount("language changed");
    // A digit picks the entry of that number: 0, "Deutsch" (the files come
    // in name order).
    QVERIFY(program.pressKeys("0"));
    QTRY_COMPARE_WITH_TIMEOUT(program.telemetryCount("language changed"), changes + 1, kLanguageRestartExitMs);
    QCOMPARE(program.waitForExit(kLanguageRestartExitMs), 2);
    QFile settings(board.path(QStringLiteral("/mnt/nand/") + QuorvelApp::kCurrentSettingsFile));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("<Language>de</Language>"));
}

void TestLanguageRestart::wizardTakesTheLanguageAtOnce()
{
    TestBoard board;
    QVERIFY(board.isValid());
    // A board not yet set up opens the first-time wizard. English, and
    // Chinese with the translation the build made.
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_en.qm"), QByteArray()));
    QFile chinese(QCoreApplication::applicationDirPath() + QStringLiteral("/../translations/quorvel_zh.qm"));
    QVERIFY2(chinese.open(QIODevice::ReadOnly), qPrintable(chinese.fileName()));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_zh.qm"), chinese.readAll()));
    SessionProgram program(board);
    QVERIFY2(program.exists(), qPrintable(program.program()));
    QVERIFY(program.start());
    QVERIFY(QTest::qWaitFor([&] { return program.telemetryCount(kLanguageWizardLoaded) > 0; },
                            kLanguageRestartExitMs));
    QCOMPARE(program.countInRunLog("Loaded translation file for language"), 0);

    // The last language row, Chinese, taken with Enter.
    QVERIFY(program.pressKeys("Down Down Down Down Down Down Down Enter"));
    QVERIFY(program.waitForLog(QStringLiteral("Loaded translation file for language \"?zh"), kLanguageRestartExitMs));
    QFile settings(board.path(QStringLiteral("/mnt/nand/") + QuorvelApp::kCurrentSettingsFile));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("<Language>zh</Language>"));
    // No restart: the wizard goes on in the new language.
    QVERIFY(program.isRunning());
    QCOMPARE(program.countInRunLog("ending the program with exit code"), 0);
}

QTEST_MAIN(TestLanguageRestart)
#include "tst_languagerestart.moc"
