#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The gadgets' board commands that do not block the GUI thread.
class KernelModuleLoad
{
public:
    KernelModuleLoad() = delete;

    // Loads a module as ActiveObject::loadKernelModule does ("modprobe" with
    // the name and arguments, then up to 100 checks 10 ms apart, a failure
    // logged), but the checks run on the event loop instead of sleeping:
    // done (with whether the module is loaded) is called from the event loop
    // once it is listed or the checks have run out, unless context is gone.
    static void loadThen(const QString& name, QStringList arguments, QObject* context,
                         const std::function<void(bool loaded)>& done);

    // Starts the command line through "/bin/sh -c" and does not wait for it
    // (at exit: commands whose end nothing waits for). False when it could
    // not be started.
    static bool startDetachedShellScript(const QString& command);
};
