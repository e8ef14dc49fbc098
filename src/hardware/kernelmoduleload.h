#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class BackgroundProcess;

// The gadgets' board commands that do not block the GUI thread.
class KernelModuleLoad
{
public:
    KernelModuleLoad() = delete;

    // Loads a module while the event loop runs on: "modprobe" with the name
    // and arguments runs as a child of context, and once it has ended (or
    // has been killed after ActiveObject::kModuleToolBoundMs) done is called
    // from the event loop with whether the module is then listed. A tool
    // that fails, or does not end in time, is logged with what it printed.
    // Nothing is called once context is gone. Returns the load in flight.
    static BackgroundProcess* loadThen(const QString& name, QStringList arguments, QObject* context,
                              const std::function<void(bool loaded)>& done);
    // Lets a load in flight end (within the bound) before the caller goes
    // on, so that a stop's "rmmod" follows it instead of crossing it; its
    // done is called meanwhile, as the load's end.
    static void finish(BackgroundProcess* load);
    // Ends a load in flight without calling its done (at exit).
    static void cancel(BackgroundProcess* load);

    // Starts the command line through "/bin/sh -c" and does not wait for it
    // (at exit: commands whose end nothing waits for). False when it could
    // not be started.
    static bool startDetachedShellScript(const QString& command);
    // From holdDetachedShellScripts() on, such commands are kept, and
    // startHeldShellScripts() starts them in their order in one shell that
    // does not wait: at exit the program's own work then does not share the
    // processor with them. It is the program's last step: nothing waits for
    // that shell, which the system takes over when the program ends.
    static void holdDetachedShellScripts();
    static bool startHeldShellScripts();
};
