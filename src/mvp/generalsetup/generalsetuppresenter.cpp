#include "mvp/generalsetup/generalsetuppresenter.h"

#include "fieldsetup/fieldsettingsmodel.h"
#include "hardware/hwclock.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/firsttimesetup/firsttimesetupwizardpresenter.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/generalsetup/igeneralsetupview.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"

namespace {
GeneralSetupModel* generalPresenterModel()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().generalSetupModel() : nullptr;
}

QDateTime generalClockNow()
{
    const QDateTime now = SystemClock::currentDateTime();
    return now.isValid() ? now : QDateTime::currentDateTime();
}
} // namespace

GeneralSetupPresenter::GeneralSetupPresenter(IGeneralSetupView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (Singleton<QuorvelApp>::exists())
        m_regional = Singleton<QuorvelApp>::instance().regionalSettingsModel();
    if (GeneralSetupModel* model = generalPresenterModel()) {
        connect(model, &GeneralSetupModel::backLightChanged, this, &GeneralSetupPresenter::eh_backLightChangedFromModel);
        connect(model, &GeneralSetupModel::autoPowerOffChanged, this,
                &GeneralSetupPresenter::eh_autoPowerOffChangedFromModel);
    }
}

GeneralSetupPresenter::~GeneralSetupPresenter()
{
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

void GeneralSetupPresenter::initialiseView()
{
    GeneralSetupModel* model = generalPresenterModel();
    if (!model || !m_regional)
        return;
    m_view->setAutoPowerOff(model->autoPowerOff());
    m_view->setLanguage(m_regional->language(), m_regional->supportedLanguages());
    m_view->setCountryCode(m_regional->countryCode());
    m_view->setDateFormat(m_regional->customDateFormat(), m_regional->supportedDateFormats());
    m_view->setTime24(m_regional->showTime24());
    m_view->setUnits(m_regional->weightUnits() == units::weight::Kilograms);
    const QDateTime now = generalClockNow();
    m_view->setDate(now.date());
    m_view->setTime(now.time());
    m_view->setBackLight(model->backLight());
    m_view->setBackLightTimeout(model->backLightTimeout());
    _setBacklightTimeoutVisibility();
    m_view->setSound(model->sound());
}

void GeneralSetupPresenter::updateLanguage(const QString& code)
{
    if (!m_regional)
        return;
    // A new language comes with its clock, as the first-time wizard gives
    // it; set before the language, whose change saves the settings.
    if (code != m_regional->language() && m_regional->supportedLanguages().contains(code)) {
        m_regional->setTime24(FirstTimeSetupWizardPresenter::languageUsesTime24(code));
        m_view->setTime24(m_regional->showTime24());
    }
    m_regional->setLanguage(code);
}

void GeneralSetupPresenter::updateTime24(bool time24)
{
    if (m_regional)
        m_regional->setTime24(time24);
}

void GeneralSetupPresenter::updateUnits(bool metric)
{
    if (!m_regional)
        return;
    const units::weight::WeightUnits before = m_regional->weightUnits();
    m_regional->setWeightUnits(metric ? units::weight::Kilograms : units::weight::Pounds);
    const units::weight::WeightUnits now = m_regional->weightUnits();
    if (now == before || !Singleton<QuorvelApp>::exists())
        return;
    // Limits and targets keep standing for the same load in the new unit.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const double factor = weightunitsconversion::factor(before, now);
    if (DraftingSetupModel* drafting = app.draftingSetupModel())
        weightunitsconversion::convertDraftingLimits(*drafting, m_regional->weightUnitsStr(), factor);
    if (FieldSettingsModel* fieldSettings = app.fieldSettingsModel())
        weightunitsconversion::convertTargetWeights(*fieldSettings, factor);
    app.saveCurrentSettings();
}

void GeneralSetupPresenter::updateDateFormat(const QString& format)
{
    if (!m_regional)
        return;
    m_regional->setDateFormat(format);
    m_view->setDateFormat(m_regional->customDateFormat(), {});
    m_view->setDate(generalClockNow().date());
}

void GeneralSetupPresenter::updateSystemDate(const QDate& date)
{
    QLOG(Log::Debug | Log::Hw) << "RegionalSettingsPresenter: updating system date to "
                               << ("\"" + date.toString(Qt::TextDate) + "\"");
    HWClock::setDate(date);
    m_view->setDate(date);
}

void GeneralSetupPresenter::updateSystemTime(const QTime& time)
{
    QLOG(Log::Debug | Log::Hw) << "RegionalSettingsPresenter: updating system time to "
                               << ("\"" + time.toString(Qt::TextDate) + "\"");
    HWClock::setTime(time);
    m_view->setTime(time);
}

void GeneralSetupPresenter::countryCodeChangedFromView()
{
    if (m_regional)
        m_regional->setCountryCode(m_view->countryCode());
}

void GeneralSetupPresenter::backLightChangedFromView()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        model->setBackLight(m_view->getBackLight());
    _setBacklightTimeoutVisibility();
}

void GeneralSetupPresenter::backLightTimeoutChangedFromView()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        model->setBackLightTimeout(m_view->getBackLightTimeout());
}

void GeneralSetupPresenter::soundChangedFromView()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        model->setSound(m_view->getSound());
}

void GeneralSetupPresenter::autoPowerOffChangedFromView()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        model->setAutoPowerOff(m_view->getAutoPowerOff());
}

void GeneralSetupPresenter::_setBacklightTimeoutVisibility()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        m_view->setBacklightTimeoutSettingVisible(model->backLight() == IGeneralSetupModel::BACK_LIGHT_AUTO);
}

void GeneralSetupPresenter::eh_backLightChangedFromModel()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        m_view->setBackLight(model->backLight());
}

void GeneralSetupPresenter::eh_autoPowerOffChangedFromModel()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        m_view->setAutoPowerOff(model->autoPowerOff());
}
