#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Base of every object that drives hardware or a kernel-level service: built
// inactive, it begins its work in start(), which start-up calls once the main
// window exists.
class ActiveObject : public QObject
{
    Q_OBJECT
public:
    explicit ActiveObject(QObject* parent);

    virtual bool connectionStatus() const;
    virtual QString getDeviceName() const;

    // How long a module tool ("modprobe", "rmmod") may take before it is
    // killed and its work counted as failed: on a busy board it takes
    // seconds, not the blink of a quiet one.
    static constexpr int kModuleToolBoundMs = 10000;

    // Blocking helpers shared by the devices (GUI thread). A module counts as
    // loaded when "lsmod" lists it as "Live".
    static bool isKernelModuleLoaded(const QString& name);
    // Runs "modprobe" and waits for its end (within the bound); a module
    // not listed then is logged.
    static void loadKernelModule(const QString& name, QStringList arguments = QStringList());
    // Runs "rmmod" and waits for its end (within the bound); true while the
    // module is still listed then.
    static bool unloadKernelModule(const QString& name);
    // The module tool of the board: on the simulated board its stand-in only.
    static QString moduleToolPath(const QString& tool);
    // Runs the command line through "/bin/sh -c"; its output, or an error text.
    static QString executeShellScript(const QString& command, int timeoutMs);
    // Whether the program's start-up starts it only once the first screen
    // is shown (Initialise::startActiveObjects).
    virtual bool startsAfterFirstScreen() const { return false; }

public slots:
    virtual void start() = 0;
    virtual void stop();
};
