#pragma once

#include "hardware/lcddisplay.h"

#include <QObject>
#include <QTimer>

// The one owner of the LCD backlight level, a percentage of the processor's
// PWM period ("/sys/class/pwm/pwmchip0/pwm0"). It applies the general
// setup's mode (off, on, automatic); in automatic mode the level follows the
// smoothed ambient light a point every 200 ms. Power savings forces it off and
// on; on the 1024x600 panel the board temperature caps every level written,
// and in automatic mode also a steady level at each re-evaluation of the
// target. Nothing is read
// from or written to the PWM until its period is known and above 0.
class DisplayBackLight : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kPeriodFile = "/sys/class/pwm/pwmchip0/pwm0/period";
    static constexpr const char* kDutyCycleFile = "/sys/class/pwm/pwmchip0/pwm0/duty_cycle";
    static constexpr int kStepMs = 200;
    // Ticks between two re-evaluations of the target after the first.
    static constexpr int kReevaluateTicks = 25;
    // A lux change below this share of the reference keeps the target.
    static constexpr int kLuxHysteresisPercent = 20;
    static constexpr int kNanosecondsPerSecond = 1000000000;

    // Levels of the 1024x600 panel and of the 800x480 panel.
    static constexpr int kFullLarge = 40;
    static constexpr int kFullSmall = 70;
    static constexpr int kOffLarge = 0;
    static constexpr int kOffSmall = 6;
    static constexpr int kStartTargetLarge = 40;
    static constexpr int kStartTargetSmall = 20;
    static constexpr int kAutoLuxLimitLarge = 250;
    static constexpr int kAutoDimSmall = 20;
    static constexpr int kAutoMidSmall = 50;
    static constexpr int kAutoBrightSmall = 70;
    static constexpr int kAutoMidLuxSmall = 50;
    static constexpr int kAutoBrightLuxSmall = 250;
    // The thermal cap of the 1024x600 panel.
    static constexpr int kThermalFullBelowC = 40;
    static constexpr int kThermalOffAboveC = 60;

    // Makes the one instance; a second call is fatal.
    static DisplayBackLight* Initialise(QObject* parent);
    ~DisplayBackLight() override;

    // 1000000000 / period in Hz (the period is stored); -1 when the period
    // file cannot be read or holds no period above 0.
    int getBacklightFrequency();
    // Duty cycle x 100 / period; -1 when either cannot be read.
    int getActualBackLightLevel();
    // Production control: forces the level as given, with no cap, until the
    // mode changes or the backlight is forced on.
    void setProductionTestingBackLightLevel(int level);
    // Full brightness or forced off, unless the factory test mode is on.
    void setDisplayBackLightOnOrOff(bool on);

    int targetLevel() const { return m_targetLevel; }
    int currentLevel() const { return m_currentLevel; }
    bool isForced() const { return m_forced; }
    // The smoothed light last reported by the light sensor, -1 before any.
    int latestLux() const { return m_latestLux; }
    LcdDisplay::ScreenType panel() const { return m_panel; }

    static DisplayBackLight* m_instance;

signals:
    void backlightLevelChanged(int level);

public slots:
    void eh_lightLevelChanged(int rawLux, int filteredLux);
    void eh_forceBackLightOff();
    void eh_forceBackLightOn();
    void eh_backLightModeChanged();

private slots:
    void eh_timerTick();

private:
    explicit DisplayBackLight(QObject* parent);

    // True once the period is known; reads it again while it is not.
    bool periodKnown();
    static int backLightMode();
    int fullLevel() const;
    int forcedOffLevel() const;
    void _setPwmDirectlyWithoutLimits(int level);
    void _setPercentageValue(int level, bool apply);
    int _applyThermalLimitToPwm(int level) const;
    int _mapLuxToPWM(int lux) const;
    void _stepBrightness(int step);
    void _backLightOnAutoBrighness();
    void _fullBrightness();

    QTimer m_timer;
    int m_targetLevel = kStartTargetLarge;
    int m_currentLevel = -1;
    int m_countdown = 0;
    int m_latestLux = -1;
    int m_referenceLux = -1;
    int m_period = -1;
    LcdDisplay::ScreenType m_panel = LcdDisplay::Screen1024by600;
    bool m_forced = false;
};
