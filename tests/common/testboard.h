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

private:
    QTemporaryDir m_root;
    QString m_previousDir;
};

namespace TestSupport {
// Makes sure the debug logger exists (it installs Qt's message handler).
void ensureLogger();
// The debug log written so far; empty when it cannot be read.
QString logText();
}
