#pragma once

// Tools from outside the program that some tests run (python3, sqlite3).

#include <QStandardPaths>
#include <QtTest>

// Skips the test when `program` is not on the PATH, saying `why` it is needed.
// Under CI (CI=true), which installs every tool through
// scripts/install-deps.sh, a missing tool fails the test instead: a skip counts
// as a pass, and would hide both the missing install and the untested rows.
#define QUORVEL_REQUIRE_TOOL(program, why)                                                               \
    do {                                                                                                 \
        if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty()) {                        \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                   \
                QFAIL("the tool " program " is not installed (" why ")");                              \
            QSKIP("the tool " program " is not installed (" why ")");                                  \
        }                                                                                                \
    } while (false)
