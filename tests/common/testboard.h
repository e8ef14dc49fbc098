#pragma once

#include <QString>
#include <QTemporaryDir>

// Gives a test its own board root (with "/mnt/nand" as working directory) and
// a debug logger writing under that root. Restores the previous working
// directory on destruction.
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

private:
    QTemporaryDir m_root;
    QString m_previousDir;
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
