// Starts the real program on a fresh board with two translations installed
// and changes the language on the general setup with the keypad: the
// program saves the new language and ends with the restart code.

#include "session_program.h"
#include "testboard.h"

#include "quorvelapp.h"

#include <QFile>
#include <QtTest>

namespace {
// The program ends soon after the change: it saves its settings first.
constexpr int kLanguageRestartExitMs = 60000;
} // namespace

class TestLanguageRestart : public QObject
{
    Q_OBJECT

private slots:
    void newLanguageRestarts();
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

QTEST_MAIN(TestLanguageRestart)
#include "tst_languagerestart.moc"
