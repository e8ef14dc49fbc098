#include "powermanagement/powersavings.h"

#include "customwidgets/progressdialog.h"
#include "hardware/activeobject.h"
#include "hardware/battery.h"
#include "hardware/iwifimanager.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/generalsetup/igeneralsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

namespace {
constexpr int kPowerSavingsWaitSliceMs = 5;

Battery* powerSavingsCharger()
{
    return asserting_cast<Battery*>(INamingService::instance()->resolve(QStringLiteral("Battery")));
}
} // namespace

PowerSavings::PowerSavings(IGeneralSetupModel* generalSetup, QObject* parent)
    : QObject(parent)
    , m_generalSetup(generalSetup)
    , m_lcdType(LcdDisplay::detectLcdType())
{
    QV_ASSERT(m_generalSetup);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kIdleTimeoutMs);
    m_backlightTimer.setSingleShot(true);
    m_backlightTimer.setInterval(kDefaultBacklightTimeoutMs);
    m_chargingBacklightTimer.setSingleShot(true);
    m_chargingBacklightTimer.setInterval(kChargingBacklightTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &PowerSavings::eh_idle);
    connect(&m_backlightTimer, &QTimer::timeout, this, &PowerSavings::eh_screenblank);
    connect(&m_chargingBacklightTimer, &QTimer::timeout, this, &PowerSavings::eh_chargingBacklightControl);
}

bool PowerSavings::isScreenBlank()
{
    return m_isScreenBlank;
}

void PowerSavings::reconfigure()
{
    m_idleTimer.stop();
    m_backlightTimer.stop();
    m_chargingBacklightTimer.stop();
    m_idleTimeout = m_generalSetup->autoPowerOff() ? kIdleTimeoutMs : 0;
    eh_resetTimeout();
}

void PowerSavings::eh_resetTimeout()
{
    // With automatic power-off off nothing here runs: no blanking, no dimming.
    if (m_idleTimeout == 0)
        return;
    m_isScreenBlank = false;
    m_idleTimer.start(m_idleTimeout);
    if (!m_backlightTimer.isActive())
        emit awake();
    if (m_backlightTimeout >= 1)
        m_backlightTimer.start(m_backlightTimeout);
    else
        m_backlightTimer.stop();
    if (!m_chargingBacklightTimer.isActive())
        emit awake();
    m_chargingBacklightTimer.start(kChargingBacklightTimeoutMs);
}

void PowerSavings::eh_backLightTimeoutChanged(int minutes)
{
    m_backlightTimeout = minutes * kMillisecondsPerMinute;
    QLOG(Log::System).noquote() << "eh_backLightTimeoutChanged"
                                << "m_backlightTimeout=" << m_backlightTimeout / 1000 << "s";
    eh_resetTimeout();
}

void PowerSavings::forceIdle()
{
    emit idle();
}

void PowerSavings::forceScreenSave()
{
    emit screensave();
}

void PowerSavings::forceScreenBlank()
{
    m_isScreenBlank = true;
    emit screenblank();
}

void PowerSavings::forceAwake()
{
    emit awake();
}

void PowerSavings::inhibitPowerSavings()
{
    m_idleTimer.stop();
    m_backlightTimer.stop();
}

int PowerSavings::screenOffMilliseconds() const
{
    return kScreenOffMs;
}

int PowerSavings::screenBlankMilliseconds() const
{
    return kScreenBlankMs;
}

void PowerSavings::eh_idle()
{
    // A unit on its charger never powers itself off.
    if (powerSavingsCharger()->externalPower())
        return;
    emit idle();
}

void PowerSavings::eh_screenblank()
{
    if (m_generalSetup->backLight() != IGeneralSetupModel::BACK_LIGHT_AUTO || powerSavingsCharger()->externalPower())
        return;
    m_isScreenBlank = true;
    emit screenblank();
}

void PowerSavings::eh_chargingBacklightControl()
{
    if (m_lcdType != LcdDisplay::Screen800by480)
        return;
    const Battery* charger = powerSavingsCharger();
    if (charger->externalPower() && charger->charging())
        emit dimBacklight();
}

// Lets a PC release the USB disk before the program goes. Events keep being
// processed, so timers, keys and other requests run meanwhile.
void PowerSavings::waitForPeripherals()
{
    QElapsedTimer clock;
    clock.start();
    auto* massStorage =
        qobject_cast<ActiveObject*>(INamingService::instance()->resolve(QStringLiteral("MassStorageGadget")));
    // Shown for the whole wait, however short (not in a process without
    // widgets).
    std::unique_ptr<ProgressDialog> wait;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        wait = std::make_unique<ProgressDialog>(QCoreApplication::translate("Popups", "Shutting down"),
                                                QCoreApplication::translate("Popups", "Please wait"));
        wait->show(0);
    }
    if (massStorage) {
        while (massStorage->connectionStatus() && clock.elapsed() <= kPeripheralWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kPowerSavingsWaitSliceMs);
            QThread::msleep(kPowerSavingsWaitSliceMs);
        }
    }
    // A radio left on would keep the board busy past the exit.
    IWiFiManager* wifi = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().existingWiFiManager()
                                                         : nullptr;
    if (wifi && wifi->wiFiMode() != IWiFiManager::WIFI_OFF) {
        wifi->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("waitForPeripherals"));
        clock.restart();
        while (wifi->wiFiMode() != IWiFiManager::WIFI_OFF && clock.elapsed() <= kPeripheralWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kPowerSavingsWaitSliceMs);
            QThread::msleep(kPowerSavingsWaitSliceMs);
        }
    }
}

void PowerSavings::exitWith(IPowerSavings::ApplicationTerminationCodes code)
{
    QLOG(Log::System).noquote() << QStringLiteral("PowerSavings - ending the program with exit code %1").arg(int(code));
    QCoreApplication::exit(int(code));
}

void PowerSavings::suspend()
{
    waitForPeripherals();
    exitWith(Suspend);
}

void PowerSavings::reboot()
{
    waitForPeripherals();
    exitWith(Reboot);
}

void PowerSavings::restart()
{
    waitForPeripherals();
    exitWith(Restart);
}

void PowerSavings::factory_reset()
{
    // Every way to a factory reset ends here: a trade unit keeps its
    // settings document, and with it its calibration.
    if (WandMSetupModel::refusesFactoryReset())
        return;
    waitForPeripherals();
    // The console is the one board record a factory reset changes; the
    // database and settings are reverted by the launcher and the next start.
    if (!Eeprom().setSerialTerminalEnabled(false))
        QLOG(Log::Error | Log::Hw) << "PowerSavings::factory_reset - the serial console could not be switched off";
    exitWith(FactoryReset);
}
