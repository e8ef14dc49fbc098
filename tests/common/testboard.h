#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Gives a test its own board root (with "/mnt/nand" as working directory) and
// a debug logger writing under that root. Restores the previous working
// directory on destruction. A board the real program ran on is checked on
// destruction (common/programchecks.h).
class TestBoard
{
public:
    TestBoard();
    ~TestBoard();

    bool isValid() const { return m_root.isValid(); }
    QString root() const { return m_root.path(); }
    // Absolute path of a board path under this root ("/mnt/nand/db" -> "<root>/mnt/nand/db").
    QString path(const QString& boardPath) const;
    // The working directory, "<root>/mnt/nand".
    QString workDir() const;
    // Writes a file under the board root, creating its directories.
    bool writeFile(const QString& boardPath, const QByteArray& contents) const;
    // Marks the unit as set up, so that the program started on this board
    // opens on its normal first screen (home, or log-on) instead of the
    // first-time setup wizard. Call it before the first start.
    bool finishFirstTimeWizard() const;
    // Sets the board's clock, as the farmer sets it, to the local time `to`
    // (it runs on from there); false, with the reason in `error`, on failure.
    bool setClock(const QDateTime& to, QString* error) const;

    // Leaves out one of the checks a board the program ran on gets at its
    // end (common/programchecks.h), for a test that sets up on purpose what
    // the check refuses; `why` says what.
    void waiveCheck(const QString& check, const QString& why);
    bool isCheckWaived(const QString& check) const { return m_waivedChecks.contains(check); }
    // A long turn of the program's event loop that the test brings about on
    // purpose: a turn whose description (what it delivered first) contains
    // `description` passes the loop check.
    void expectLongTurn(const QString& description) { m_expectedLongTurns << description; }
    bool isLongTurnExpected(const QString& description) const;

private:
    QTemporaryDir m_root;
    QString m_previousDir;
    QMap<QString, QString> m_waivedChecks;
    QStringList m_expectedLongTurns;
};

namespace TestSupport {
// Makes sure the debug logger exists (it installs Qt's message handler).
void ensureLogger();
// The debug log written so far; empty when it cannot be read.
QString logText();
// Writes into the working directory of a board that the program has not run
// on yet the settings document that marks the first-time setup wizard
// finished; every other setting keeps the program's own defaults. An
// existing document is left alone (false): it already says what it says.
bool writeFinishedWizardSettings(const QString& workDir);
}
