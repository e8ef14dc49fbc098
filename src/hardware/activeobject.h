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

    // Blocking helpers shared by the devices (GUI thread). A module counts as
    // loaded when "lsmod" lists it as "Live".
    static bool isKernelModuleLoaded(const QString& name);
    // Starts "modprobe" and waits (up to about a second) until the module is listed.
    static void loadKernelModule(const QString& name, QStringList arguments = QStringList());
    // Starts "rmmod" and waits until the module is gone; true while it is still listed.
    static bool unloadKernelModule(const QString& name);
    // Runs the command line through "/bin/sh -c"; its output, or an error text.
    static QString executeShellScript(const QString& command, int timeoutMs);

public slots:
    virtual void start() = 0;
    virtual void stop();
};
