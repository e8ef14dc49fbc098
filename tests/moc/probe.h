#pragma once

// What the moc wrapper must not decide for itself (scripts/check-moc.py
// --probe, the test build/moc-probe): conditions on a macro of the build's
// configuration and on macros of a header outside Qt. Every invokable and
// slot below is in the build's moc output, as in stock moc's.

#include <QObject>
#include <sqlite3.h>

class MocWrapperProbe : public QObject
{
    Q_OBJECT

public:
#ifndef QT_DEBUG
    Q_INVOKABLE int releaseOnly() const { return 1; }
#endif
#if SQLITE_VERSION_NUMBER >= 3000000
    Q_INVOKABLE int sqliteVersionKnown() const { return 2; }
#endif
#ifdef SQLITE_OK
    Q_INVOKABLE int sqliteOkKnown() const { return 3; }
#endif

public slots:
#ifndef QT_DEBUG
    void releaseSlot() {}
#endif
};
