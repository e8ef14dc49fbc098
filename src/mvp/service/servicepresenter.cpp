/*
 * Turns board readings into display texts and carries the two switches from the view into storage.
 * The constructor connects device signals to the eh_ slots and starts the refresh timer;
 * initialiseView() then calls many of the same slots with the current values, so a first value and
 * a later change are formatted alike. Raw ADC readings come by polling, the noise figure by
 * signal. Switch changes go the other way: the view calls a ChangedFromView method, which reads
 * the new state back from the view.
 */
#include "mvp/service/servicepresenter.h"

#include "database/database.h"
#include "hardware/battery.h"
#include "hardware/batterymonitor.h"
#include "hardware/displaybacklight.h"
#include "hardware/temperaturesensor.h"
#include "hardware/thermistor.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/service/iserviceview.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_tscadc.h"
#include "windowwidgets/errorpopup.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Must equal the context literal in the QT_TRANSLATE_NOOP marks: those file the texts for
// translation, this one looks them up at run time, and a mismatch would show the untranslated
// source.
const char* const kStatusPresenterContext = "Settings_Service";

// Null when the naming service is not active, when resolve() gives null or when the object found
// is not a Device, since qobject_cast yields null for the last two; one test at the call site
// covers all of these.
template<typename Device>
Device* statusDevice(const char* name)
{
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<Device*>(INamingService::instance()->resolve(QString::fromLatin1(name)));
}

QuorvelApp* statusApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

// The unit carries its own leading space, so 3700 and " mV" join to "3700 mV"; a translation has
// to keep that space.
QString statusUnitText(const char* unit)
{
    return QCoreApplication::translate(kStatusPresenterContext, unit, "Units");
}

// One decimal, then the degree Celsius sign as a single character: 21.46 is shown as 21.5 and the
// sign.
QString statusDegreesText(double celsius)
{
    return QString::number(celsius, 'f', 1) + QChar(0x2103);
}

QString statusExternalPowerText(bool connected)
{
    return connected ? QCoreApplication::translate("Settings_Service", "Connected", "Label")
                     : QCoreApplication::translate("Settings_Service", "Not connected", "Label");
}

void statusTelemetry(const QString& key, bool value, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(key, value);
    telemetry.record(QStringLiteral("service setup"), action);
}

// The middle one of three single reads. The settling sleeps of a full ADC
// read would hold the GUI thread for every channel once a second; the
// readings here are shown, not acted on.
int statusMedianAdcReading(int channel)
{
    using WeighScalePortPrivate::TscAdc;
    const int a = TscAdc::readOnce(channel);
    const int b = TscAdc::readOnce(channel);
    const int c = TscAdc::readOnce(channel);
    // The sum less the smallest and the largest leaves the middle: 5, 90 and 7 give 102 - 5 - 90 =
    // 7, so one stray reading is dropped. Equal readings work too: 4, 4 and 9 give 17 - 4 - 9 = 4.
    return a + b + c - std::min({a, b, c}) - std::max({a, b, c});
}
} // namespace

ServicePresenter::ServicePresenter(IServiceView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    QV_ASSERT(m_view != nullptr);
    if (auto* monitor = statusDevice<BatteryMonitor>("BatteryMonitor")) {
        connect(monitor, &BatteryMonitor::voltageChanged, this, &ServicePresenter::eh_batteryVoltageChanged);
        connect(monitor, &BatteryMonitor::currentChanged, this, &ServicePresenter::eh_batteryCurrentChanged);
        connect(monitor, &BatteryMonitor::tempChanged, this, &ServicePresenter::eh_batterySoCTemeratureChanged);
        connect(monitor, &BatteryMonitor::chargeStatePercentChanged, this,
                &ServicePresenter::eh_batteryChargePercentageChanged);
    }
    if (auto* battery = statusDevice<Battery>("Battery")) {
        connect(battery, &Battery::chargerStatusChanged, this, &ServicePresenter::eh_batteryChargingStatusChanged);
        connect(battery, &Battery::ntcTemperatureChanged, this, &ServicePresenter::eh_batteryTemperatureNtcChanged);
        connect(battery, &Battery::externalPowerChanged, this, &ServicePresenter::eh_externalPowerChanged);
    }
    if (auto* sensor = statusDevice<TemperatureSensor>("TemperatureSensor"))
        connect(sensor, &TemperatureSensor::temperatureChanged, this, &ServicePresenter::eh_keyboardTemperatureChanged);
    if (QuorvelApp* app = statusApp())
        connect(app->weighScaleFacade(), &WeighScaleFacade::adcNoiseMeasurementChanged, this,
                &ServicePresenter::eh_adcNoiseMeasurementChanged);
    // The first tick comes one interval after the start, and initialiseView() does not read the
    // raw channels, so their row keeps its placeholder until then.
    m_timer.setInterval(kRefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &ServicePresenter::eh_timerTimeout);
    m_timer.start();
}

void ServicePresenter::initialiseView()
{
    if (auto* monitor = statusDevice<BatteryMonitor>("BatteryMonitor")) {
        // The slots are called directly, so the rows are filled without waiting for a device to
        // signal.
        eh_batteryCurrentChanged(monitor->current());
        eh_batteryVoltageChanged(monitor->voltage());
        eh_batteryChargePercentageChanged(monitor->chargeStatePercent());
        eh_batterySoCTemeratureChanged(monitor->temperature());
    }
    // Each timer tick reads this too; reading it here gives the row a value before the first tick.
    m_view->setMainBoardTemperature(QString::number(Thermistor::internalTemperature()) + QChar(0x2103));
    if (auto* battery = statusDevice<Battery>("Battery")) {
        eh_batteryChargingStatusChanged(battery->chargingStatus());
        eh_batteryTemperatureNtcChanged(battery->ntcTemperature());
        eh_externalPowerChanged(battery->externalPower());
    }
    if (auto* sensor = statusDevice<TemperatureSensor>("TemperatureSensor"))
        eh_keyboardTemperatureChanged(sensor->temperature());
    if (DisplayBackLight::m_instance)
        m_view->setBacklightFrequency(QString::number(DisplayBackLight::m_instance->getBacklightFrequency()));
    m_view->setDbSize(QString::number(Database::getDatabaseFileSize()) + statusUnitText(QT_TRANSLATE_NOOP("Settings_Service", " bytes")));
    // Applied with the view's handlers connected: a switch that is on
    // stores its value again, as every service switch does when shown.
    QuorvelApp* app = statusApp();
    // Without an application object both switches are set to off.
    m_view->setMultipleSpanCal(app && app->weighingSetupModel()->multiSpanCal());
    ISecurityManager* security = app ? app->securityManager() : nullptr;
    m_view->setSecurityFeatureEnabled(security && security->isSecurityFeatureEnabled());
}

void ServicePresenter::mulispanCalChangedFromView()
{
    const bool checked = m_view->getMultipleSpanCal();
    if (QuorvelApp* app = statusApp()) {
        // The model takes the value before the save that follows; a failed save is logged and the
        // model keeps the new value.
        app->weighingSetupModel()->setMultiSpanCal(checked);
        if (!app->saveCurrentSettings())
            QLOG(Log::Error | Log::Gui) << "ServicePresenter::mulispanCalChangedFromView - settings not saved";
    }
    statusTelemetry(QStringLiteral("multi_spancal"), checked, QStringLiteral("multiple span cal changed"));
}

bool ServicePresenter::securityFeatureChangedFromView()
{
    // The change is refused only when the switch goes on, the feature flag is still clear, the
    // security flag is set and no master password is known. A missing application or security
    // manager counts as no password. Once the feature flag is stored, showing the page again turns
    // the switch on without being refused.
    const bool checked = m_view->getSecurityFeatureEnabled();
    QuorvelApp* app = statusApp();
    ISecurityManager* security = app ? app->securityManager() : nullptr;
    Eeprom eeprom;
    // With the other flag set this switch turns security on: without a
    // master password nobody could log on afterwards.
    if (checked && !eeprom.securityFeatureEnabled() && eeprom.securityEnabled()
        && !(security && security->masterPasswordSet())) {
        QLOG(Log::Warning | Log::Sys)
            << "ServicePresenter::securityFeatureChangedFromView - refused: no master password set";
        new ErrorPopup(QCoreApplication::translate("SecuritySettings",
                                                   "Set a password for a Master account before enabling security",
                                                   "error message"));
        // Nothing has been written yet: the EEPROM still holds the clear feature flag, so the
        // caller can put the switch back to off.
        return false;
    }
    eeprom.setSecurityFeatureEnabled(checked);
    if (security)
        security->impersonateMaster();
    statusTelemetry(QStringLiteral("security"), checked, QStringLiteral("security feature changed"));
    return true;
}

QString ServicePresenter::rawAdcText(const QList<int>& readings)
{
    QStringList texts;
    texts.reserve(readings.size());
    // Four digits, zero-filled, so the text keeps its length from tick to tick: 7 becomes 0007 and
    // 4095 stays. A longer number is printed whole, and an empty list gives an empty text.
    for (const int reading : readings)
        texts << QStringLiteral("%1").arg(reading, 4, 10, QLatin1Char('0'));
    return texts.join(QStringLiteral(", "));
}

void ServicePresenter::eh_batteryVoltageChanged(int millivolts)
{
    m_view->setVoltage(QString::number(millivolts) + statusUnitText(QT_TRANSLATE_NOOP("Settings_Service", " mV")));
}

void ServicePresenter::eh_batteryCurrentChanged(int milliamps)
{
    m_view->setCurrent(QString::number(milliamps) + statusUnitText(QT_TRANSLATE_NOOP("Settings_Service", " mA")));
}

void ServicePresenter::eh_batteryTemperatureNtcChanged(double celsius)
{
    m_view->setTemperatureNtc(statusDegreesText(celsius));
}

void ServicePresenter::eh_keyboardTemperatureChanged(double celsius)
{
    m_view->setKeyboardTemperature(statusDegreesText(celsius));
}

void ServicePresenter::eh_batteryChargingStatusChanged(int status)
{
    // With no Battery to be found the row is left as it is.
    if (!statusDevice<Battery>("Battery"))
        return;
    m_view->setChargingStatus(Battery::chargingStatusEnumToStringr(Battery::ChargingStatus(status)));
}

void ServicePresenter::eh_externalPowerChanged(bool connected)
{
    m_view->setExternalPower(statusExternalPowerText(connected));
}

void ServicePresenter::eh_batteryChargePercentageChanged(int percent)
{
    m_view->setPercentage(QString::number(percent) + QLatin1Char('%'));
}

void ServicePresenter::eh_batterySoCTemeratureChanged(double celsius)
{
    m_view->setStateOfChangeTemperature(statusDegreesText(celsius));
}

void ServicePresenter::eh_timerTimeout()
{
    QList<int> readings;
    // Eight channels at three reads each make 24 single ADC reads per tick, all on the thread that
    // runs this timer.
    for (int channel = 0; channel < kRawAdcChannels; ++channel)
        readings << statusMedianAdcReading(channel);
    m_view->setADCRaw(rawAdcText(readings));
    m_view->setMainBoardTemperature(QString::number(Thermistor::internalTemperature()) + QChar(0x2103));
}

void ServicePresenter::eh_adcNoiseMeasurementChanged(qint32 noise)
{
    m_view->setADCNoise(QString::number(noise));
}
