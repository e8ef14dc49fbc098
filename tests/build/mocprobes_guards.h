// A compatibility block of the kind that opens some headers, shaped as an
// include guard but not one: what follows it is the header's content, the
// macro defined before or not.
#ifndef SQLITE_OK
#define SQLITE_OK 0
#endif

#pragma once

#include <QObject>

#include <sqlite3.h>

// Invokables and signals that stand under the preprocessor forms moc has to
// read as the compiler does: a comment beside the "#" of a directive, a
// condition on the build type, a library's macro in the class body. The test
// finds each through the meta-object.
class MocProbeGuards : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

#/* a comment beside the hash */ if !defined(QUORVEL_MOC_PROBE_NEVER_DEFINED)
    Q_INVOKABLE int besideTheHash() const { return 1; }
#  endif // and one after a directive

#ifndef QT_DEBUG
    Q_INVOKABLE int releaseBuild() const { return 2; }
#else
    Q_INVOKABLE int debugBuild() const { return 2; }
#endif

    // The library's marker of its interface, empty or an attribute.
    Q_INVOKABLE SQLITE_API int behindLibraryMacro() const { return SQLITE_OK + 3; }

signals:
#ifndef SQLITE_OK
    void withoutSqlite();
#else
    void withSqlite(int code);
#endif
};
