/*
 * Drives the display backlight by writing a duty cycle, worked out from a percentage and the PWM
 * period, to the board's PWM files. In automatic mode a timer moves the current level towards a
 * target chosen from the ambient light, one percent per tick. A forced level stops this until the
 * force is cleared. The two panel sizes have their own levels and light thresholds, and the 1024
 * by 600 panel is also capped by temperature.
 */
#include "hardware/displaybacklight.h"

#include "hardware/thermistor.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/boardpaths.h"
#include "productiontesting/factorytestmodescphandler.h"
#include "startup/quorvelapp.h"

#include <QFile>

#include <climits>
#include <cstdlib>

DisplayBackLight* DisplayBackLight::m_instance = nullptr;

namespace {

// The first line of a PWM file as a number; false when it cannot be read.
bool backLightReadNumber(const char* boardPath, qint64* value)
{
    QFile file(BoardPaths::path(QString::fromLatin1(boardPath)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // An empty or non-numeric line turns ok false and leaves 0 in the output, so callers must test
    // the result before using the value.
    bool ok = false;
    *value = QString::fromLatin1(file.readLine()).trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

DisplayBackLight* DisplayBackLight::Initialise(QObject* parent)
{
    // One instance at a time; the destructor clears the pointer, after which a new one may be
    // made.
    QV_ASSERT(DisplayBackLight::m_instance == NULL);
    m_instance = new DisplayBackLight(parent);
    return m_instance;
}

DisplayBackLight::DisplayBackLight(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, &DisplayBackLight::eh_timerTick);
    m_timer.start();
    getBacklightFrequency();
    // Starts from what the hardware shows now, so that the first steps continue from there. It is
    // -1 when the files cannot be read.
    m_currentLevel = getActualBackLightLevel();
    m_panel = LcdDisplay::detectLcdType();
    if (m_panel == LcdDisplay::Screen800by480)
        m_targetLevel = kStartTargetSmall;
}

DisplayBackLight::~DisplayBackLight()
{
    if (m_instance == this)
        m_instance = nullptr;
}

// Stores the period as well as returning the frequency in hertz: a period of 50000 ns gives 20000.
// The INT_MAX test keeps the cast exact, and on failure the earlier period stays.
int DisplayBackLight::getBacklightFrequency()
{
    qint64 period = 0;
    if (!backLightReadNumber(kPeriodFile, &period) || period <= 0 || period > INT_MAX)
        return -1;
    m_period = int(period);
    return kNanosecondsPerSecond / m_period;
}

// Retries the read as long as no valid period is held, so a failure in the constructor is not
// final. Once known, the period is not read again from here.
bool DisplayBackLight::periodKnown()
{
    if (m_period <= 0)
        getBacklightFrequency();
    return m_period > 0;
}

int DisplayBackLight::getActualBackLightLevel()
{
    if (!periodKnown())
        return -1;
    qint64 duty = 0;
    if (!backLightReadNumber(kDutyCycleFile, &duty))
        return -1;
    // Multiplying first, in 64 bits, keeps the fraction from being lost: a duty of 12500 in a
    // period of 50000 gives 25. The result is rounded down.
    return int(duty * 100 / m_period);
}

int DisplayBackLight::backLightMode()
{
    // Until the application object exists there is no setting to ask, and automatic mode is
    // assumed.
    if (!Singleton<QuorvelApp>::exists())
        return IGeneralSetupModel::BACK_LIGHT_AUTO;
    return Singleton<QuorvelApp>::instance().generalSetupModel()->backLight();
}

int DisplayBackLight::fullLevel() const
{
    return m_panel == LcdDisplay::Screen800by480 ? kFullSmall : kFullLarge;
}

int DisplayBackLight::forcedOffLevel() const
{
    return m_panel == LcdDisplay::Screen800by480 ? kOffSmall : kOffLarge;
}

// Neither the range nor the temperature is checked: the caller must pass a percentage from 0 to
// 100.
void DisplayBackLight::_setPwmDirectlyWithoutLimits(int level)
{
    QLOG(Log::System) << "_setPwmDirectlyWithoutLimits" << level;
    if (!periodKnown())
        return;
    QFile file(BoardPaths::path(QString::fromLatin1(kDutyCycleFile)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // Updated only after the file has opened, so a failed open leaves the old level and a later
    // step tries again.
    if (level != m_currentLevel) {
        m_currentLevel = level;
        emit backlightLevelChanged(level);
    }
    // With a period of 50000, level 30 writes 15000. The 64-bit product cannot overflow for a
    // large period.
    file.write(QByteArray::number(qint64(level) * m_period / 100));
    file.close();
}

int DisplayBackLight::_applyThermalLimitToPwm(int level) const
{
    if (m_panel == LcdDisplay::Screen800by480)
        return level;
    const int celsius = Thermistor::internalTemperature();
    int limit = kFullLarge;
    if (celsius > kThermalOffAboveC)
        limit = 0;
    else if (celsius >= kThermalFullBelowC)
        limit = (180 - 3 * celsius) / 2 + 10;
    // The cap can only lower a level, not raise it.
    return qMin(limit, level);
}

void DisplayBackLight::_setPercentageValue(int level, bool apply)
{
    if (level != m_targetLevel)
        QLOG(Log::Debug | Log::Hw) << "DisplayBackLight::setPercentageValue" << level;
    if (m_panel == LcdDisplay::Screen1024by600)
        level = _applyThermalLimitToPwm(level);
    if (apply)
        _setPwmDirectlyWithoutLimits(level);
}

int DisplayBackLight::_mapLuxToPWM(int lux) const
{
    // The large panel knows two states, full up to and including the limit and off above it; the
    // small one has three levels.
    if (m_panel == LcdDisplay::Screen1024by600)
        return lux <= kAutoLuxLimitLarge ? kFullLarge : 0;
    if (lux < kAutoMidLuxSmall)
        return kAutoDimSmall;
    if (lux < kAutoBrightLuxSmall)
        return kAutoMidSmall;
    return kAutoBrightSmall;
}

void DisplayBackLight::_stepBrightness(int step)
{
    if (m_currentLevel == m_targetLevel)
        return;
    // Clamped at the target so a step cannot pass it: from 40 towards 43, a step of 5 ends at 43.
    const int level = m_currentLevel < m_targetLevel ? qMin(m_currentLevel + step, m_targetLevel)
                                                     : qMax(m_currentLevel - step, m_targetLevel);
    QLOG(Log::System) << "_stepBrightness" << m_currentLevel << "==>" << level << " | " << m_targetLevel << "steps="
                      << step;
    _setPercentageValue(level, true);
}

void DisplayBackLight::_backLightOnAutoBrighness()
{
    // On the 800 by 480 panel the step is the whole distance to the target, so from 10 to 60 it is
    // 50 and the level jumps in one write instead of fading.
    const int goal = m_panel == LcdDisplay::Screen800by480 ? m_targetLevel : kFullLarge;
    _stepBrightness(std::abs(goal - m_currentLevel));
}

void DisplayBackLight::_fullBrightness()
{
    // A forced level stands until eh_forceBackLightOn or eh_backLightModeChanged clears the flag.
    if (m_forced)
        return;
    _setPercentageValue(fullLevel(), true);
}

void DisplayBackLight::eh_timerTick()
{
    if (m_forced || backLightMode() != IGeneralSetupModel::BACK_LIGHT_AUTO || !periodKnown())
        return;
    _stepBrightness(1);
    // The fade runs on each tick, but light and temperature are looked at only when the countdown
    // is at 0. A reload of 3 would mean every fourth tick.
    if (m_countdown > 0) {
        --m_countdown;
        return;
    }
    m_countdown = kReevaluateTicks;
    // The board may warm while the level stands still: the cap holds at
    // every look at the temperature, not only when a level is written.
    if (m_panel == LcdDisplay::Screen1024by600 && m_currentLevel > 0) {
        const int capped = _applyThermalLimitToPwm(m_currentLevel);
        if (capped < m_currentLevel)
            _setPwmDirectlyWithoutLimits(capped);
    }
    // Small changes are ignored to avoid flicker: from a reference of 200, a reading of 230 is a
    // change of 15 percent. Both values must be above 0, which avoids dividing by zero and lets a
    // reading of 0 always through.
    if (m_referenceLux > 0 && m_latestLux > 0
        && std::abs(m_latestLux - m_referenceLux) * 100 / m_referenceLux < kLuxHysteresisPercent)
        return;
    m_targetLevel = _mapLuxToPWM(m_latestLux);
    // The reference moves only when a level change is due, so slow drift adds up against the old
    // value until it passes the threshold.
    if (m_targetLevel != m_currentLevel)
        m_referenceLux = m_latestLux;
}

// Only stores the filtered reading; the timer or a change of mode acts on it later.
void DisplayBackLight::eh_lightLevelChanged(int rawLux, int filteredLux)
{
    Q_UNUSED(rawLux)
    m_latestLux = filteredLux;
}

void DisplayBackLight::setProductionTestingBackLightLevel(int level)
{
    // Set first, so that the timer leaves the test level alone.
    m_forced = true;
    _setPwmDirectlyWithoutLimits(level);
}

void DisplayBackLight::setDisplayBackLightOnOrOff(bool on)
{
    if (FactoryTestModeScpHandler::m_testModeEnabled)
        return;
    if (on)
        _fullBrightness();
    else
        eh_forceBackLightOff();
}

void DisplayBackLight::eh_forceBackLightOff()
{
    m_forced = true;
    _setPwmDirectlyWithoutLimits(forcedOffLevel());
}

void DisplayBackLight::eh_forceBackLightOn()
{
    // Must be cleared before the switch, since _fullBrightness does nothing while it is set.
    m_forced = false;
    switch (backLightMode()) {
    case IGeneralSetupModel::BACK_LIGHT_ON:
        _fullBrightness();
        break;
    case IGeneralSetupModel::BACK_LIGHT_AUTO:
        _backLightOnAutoBrighness();
        break;
    default:
        break;
    }
}

void DisplayBackLight::eh_backLightModeChanged()
{
    // A new mode ends any earlier force; the off case sets it again through eh_forceBackLightOff.
    m_forced = false;
    switch (backLightMode()) {
    case IGeneralSetupModel::BACK_LIGHT_OFF:
        if (!FactoryTestModeScpHandler::m_testModeEnabled)
            eh_forceBackLightOff();
        break;
    case IGeneralSetupModel::BACK_LIGHT_ON:
        if (!FactoryTestModeScpHandler::m_testModeEnabled)
            _fullBrightness();
        break;
    case IGeneralSetupModel::BACK_LIGHT_AUTO:
        // Sets the target without writing, so the timer fades to it at one percent per tick, with
        // no wait for the next look at the light.
        m_targetLevel = _mapLuxToPWM(m_latestLux);
        break;
    default:
        break;
    }
}
