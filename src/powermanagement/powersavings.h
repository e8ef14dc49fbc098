#pragma once

#include "hardware/lcddisplay.h"
#include "powermanagement/ipowersavings.h"

#include <QObject>
#include <QTimer>

class IGeneralSetupModel;

// Decides when the indicator stops drawing power: user inactivity becomes an
// automatic power-off (idle()), the back-light time-out blanks the screen on
// battery, a charging unit's backlight dims, and the four exit operations end
// the program for the launcher after the peripherals have settled. It reaches
// the backlight, the light sensor and the USB watchers only through its
// signals. Made once by the application object; never destroyed before exit.
class PowerSavings : public QObject, public IPowerSavings
{
    Q_OBJECT
public:
    static constexpr int kIdleTimeoutMs = 3600000;
    static constexpr int kDefaultBacklightTimeoutMs = 180000;
    static constexpr int kChargingBacklightTimeoutMs = 300000;
    static constexpr int kScreenOffMs = 30000;
    static constexpr int kScreenBlankMs = 5000;
    static constexpr int kMillisecondsPerMinute = 60000;
    // Longest wait for each peripheral before an exit.
    static constexpr int kPeripheralWaitMs = 999;

    // The general setup model gives the automatic power-off and back-light
    // settings; it outlives this object.
    explicit PowerSavings(IGeneralSetupModel* generalSetup, QObject* parent = nullptr);

    int idleTimeout() const { return m_idleTimeout; }
    int backlightTimeout() const { return m_backlightTimeout; }
    // The three timers, for tests that drive them.
    QTimer& idleTimer() { return m_idleTimer; }
    QTimer& backlightTimer() { return m_backlightTimer; }
    QTimer& chargingBacklightTimer() { return m_chargingBacklightTimer; }

public slots:
    bool isScreenBlank() override;
    void reconfigure() override;
    void eh_resetTimeout() override;
    void forceIdle() override;
    void forceScreenSave() override;
    void forceScreenBlank() override;
    void forceAwake() override;
    void inhibitPowerSavings() override;
    void suspend() override;
    void reboot() override;
    void restart() override;
    void factory_reset() override;
    int screenOffMilliseconds() const override;
    int screenBlankMilliseconds() const override;
    void eh_backLightTimeoutChanged(int minutes);

signals:
    void idle();
    void screensave();
    void screenblank();
    void awake();
    void dimBacklight();

private slots:
    void eh_idle();
    void eh_screenblank();
    void eh_chargingBacklightControl();

private:
    void waitForPeripherals();
    void exitWith(IPowerSavings::ApplicationTerminationCodes code);

    IGeneralSetupModel* m_generalSetup;
    QTimer m_idleTimer;
    QTimer m_backlightTimer;
    QTimer m_chargingBacklightTimer;
    int m_idleTimeout = kIdleTimeoutMs;
    int m_backlightTimeout = kDefaultBacklightTimeoutMs;
    bool m_isScreenBlank = false;
    LcdDisplay::ScreenType m_lcdType;
};
