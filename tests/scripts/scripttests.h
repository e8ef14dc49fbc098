#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// What the tests of the checkout's scripts share.

// The path of a file of the checkout the tests were built from
// (QUORVEL_TEST_SOURCE_DIR); empty when it is not there.
inline QString scriptTestsSourceFile(const QString& relative)
{
    const QString sourceDir = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR");
    const QString path = sourceDir + QLatin1Char('/') + relative;
    return !sourceDir.isEmpty() && QFile::exists(path) ? path : QString();
}

// Runs a CMake script (cmake -DNAME=VALUE... -P script) from the PATH's
// cmake: true when it ran and succeeded; what it printed in *said.
inline bool scriptTestsRunCmake(const QString& script, const QStringList& definitions, QString* said)
{
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (cmake.isEmpty()) {
        *said = QStringLiteral("cmake is not on the PATH");
        return false;
    }
    QStringList arguments;
    for (const QString& definition : definitions)
        arguments << QStringLiteral("-D") + definition;
    arguments << QStringLiteral("-P") << script;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(cmake, arguments);
    const bool finished = process.waitForFinished(30000);
    *said = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
