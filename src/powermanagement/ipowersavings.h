#pragma once

// What the screens, the USB gadgets and the serial and web commands ask of the
// power savings: activity, forced screen states, and the four ways to end the
// program for the launcher.
class IPowerSavings
{
public:
    // The exit codes the launcher acts on.
    enum ApplicationTerminationCodes {
        Suspend = 0,
        Reboot = 1,
        Restart = 2,
        FactoryReset = 3,
    };

    virtual bool isScreenBlank() = 0;
    virtual void reconfigure() = 0;
    virtual void eh_resetTimeout() = 0;
    virtual void forceIdle() = 0;
    virtual void forceScreenSave() = 0;
    virtual void forceScreenBlank() = 0;
    virtual void forceAwake() = 0;
    virtual void inhibitPowerSavings() = 0;
    virtual void suspend() = 0;
    virtual void reboot() = 0;
    virtual void restart() = 0;
    virtual void factory_reset() = 0;
    virtual int screenOffMilliseconds() const = 0;
    virtual int screenBlankMilliseconds() const = 0;

protected:
    // Never deleted through the interface.
    ~IPowerSavings() = default;
};
