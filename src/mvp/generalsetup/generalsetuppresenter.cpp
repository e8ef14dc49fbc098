/*
 * Runs the general setup page: initialiseView copies the models into the view once, and afterwards
 * the view's edits arrive through the update and FromView methods and are written to the models.
 * The models' backlight and power-off signals come back through the two eh_ slots. Most edits are
 * a single call to a model or the clock; a weight unit change is a small transaction over
 * sessions, limits, targets and the settings document. Destroying the presenter saves the
 * settings.
 */
#include "mvp/generalsetup/generalsetuppresenter.h"

#include "drafting/draftingconfiguration.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "hardware/hwclock.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/firsttimesetup/firsttimesetupwizardpresenter.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/generalsetup/igeneralsetupview.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

namespace {
// Looked up at each use instead of being kept, so callers must test for null, which is the answer
// while no application object exists.
GeneralSetupModel* generalPresenterModel()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().generalSetupModel() : nullptr;
}

// The drafting limits and target weights as they were before a unit change
// converted them: put back whole when the change is undone (converting back
// would round them).
class GeneralSetupLimits
{
public:
    // Must be built before the conversion runs, since it reads the values as they stand at that
    // moment.
    explicit GeneralSetupLimits(QuorvelApp& app)
    {
        if (DraftingSetupModel* drafting = app.draftingSetupModel()) {
            for (DraftRule& rule : drafting->draftingRules().rules()) {
                for (DraftCondition& condition : rule.conditions())
                    m_conditions << condition.value();
            }
        }
        if (FieldSettingsModel* fieldSettings = app.fieldSettingsModel()) {
            m_breeds = fieldSettings->targetWeightBreedWeights();
            m_daysToTarget = fieldSettings->targetWeightInDTT();
        }
    }
    // Walks rules and conditions in the same order as the constructor, so a running index finds
    // each value: with rules of two and one conditions, the second rule's condition is entry 2.
    void restore(QuorvelApp& app) const
    {
        if (DraftingSetupModel* drafting = app.draftingSetupModel()) {
            int i = 0;
            for (DraftRule& rule : drafting->draftingRules().rules()) {
                for (DraftCondition& condition : rule.conditions()) {
                    // A condition beyond the end of the stored list keeps its value.
                    if (i < m_conditions.size())
                        condition.setValue(m_conditions.at(i));
                    ++i;
                }
            }
            // The conditions were written directly, so the model is told once after the last of
            // them.
            drafting->notifyConfigurationChanged();
        }
        if (FieldSettingsModel* fieldSettings = app.fieldSettingsModel()) {
            fieldSettings->setTargetWeightBreedWeights(m_breeds);
            fieldSettings->setTargetWeightInDTT(m_daysToTarget);
        }
    }

private:
    // One flat list over all rules, in rule order, then condition order.
    QList<QVariant> m_conditions;
    QMap<QString, QVariant> m_breeds;
    int m_daysToTarget = 0;
};

// Falls back to Qt's own clock when the system clock gives no valid date and time.
QDateTime generalClockNow()
{
    const QDateTime now = SystemClock::currentDateTime();
    return now.isValid() ? now : QDateTime::currentDateTime();
}
} // namespace

// Must not call the view: GeneralSetupWidget creates its presenter before its controls exist.
// Without an application object m_regional stays null, and the methods that use it test for that.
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

// As a child object of the page this runs after the page's own destructor body, so the view must
// not be used here.
GeneralSetupPresenter::~GeneralSetupPresenter()
{
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

// Meant to run once for a page: the view appends the languages and date formats it is given, so a
// second call would list them twice.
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
    // Reads the mode from the model, not from the view.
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
        // Picking the language already in use skips this, so a clock format the user chose himself
        // survives.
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

// Ends in one of three ways: nothing to do, the new unit everywhere, or the old unit everywhere
// with the view set back.
void GeneralSetupPresenter::updateUnits(bool metric)
{
    if (!m_regional)
        return;
    const units::weight::WeightUnits before = m_regional->weightUnits();
    const units::weight::WeightUnits target = metric ? units::weight::Kilograms : units::weight::Pounds;
    // Also ends the echo when the view is set back: its checkbox signal calls this method again
    // with the unit the model already holds.
    if (target == before)
        return;
    // With no sessions to keep in step only the model's unit is set; limits and targets are not
    // converted on this path.
    if (!Singleton<QuorvelApp>::exists() || !CurrentSessionModel::_instance) {
        m_regional->setWeightUnits(target);
        return;
    }
    // The sessions' units, the new session and the settings are written
    // together or not at all: the sessions first, in one transaction, then
    // the settings document; a document that cannot be saved takes the
    // sessions' change back.
    CurrentSessionModel* sessions = CurrentSessionModel::_instance;
    QString reason;
    // Once this succeeds, each path below must call completeWeightUnitsChange exactly once, with
    // true to keep the sessions' change or false to take it back.
    if (!sessions->prepareWeightUnitsChange(before, target, &reason)) {
        refuseUnits(before, reason);
        return;
    }
    m_regional->setWeightUnits(target);
    if (m_regional->weightUnits() != target) {
        // Not taken (the unit's own rules): nothing of it stays.
        sessions->completeWeightUnitsChange(false);
        m_view->setUnits(before == units::weight::Kilograms);
        return;
    }
    // Limits and targets keep standing for the same load in the new unit.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const GeneralSetupLimits limits(app);
    const double factor = weightunitsconversion::factor(before, target);
    if (DraftingSetupModel* drafting = app.draftingSetupModel())
        weightunitsconversion::convertDraftingLimits(*drafting, m_regional->weightUnitsStr(), factor);
    if (FieldSettingsModel* fieldSettings = app.fieldSettingsModel())
        weightunitsconversion::convertTargetWeights(*fieldSettings, factor);
    // Saved after the conversions, so that the document holds the new unit together with the
    // converted limits and targets.
    if (!app.saveCurrentSettings()) {
        QLOG(Log::Error | Log::Favs) << "GeneralSetupPresenter::updateUnits - the settings were not saved: the unit"
                                     << "stays" << units::weight::unitsLabel(before);
        limits.restore(app);
        // The model must hold the old unit again before refuseUnits touches the view; otherwise
        // the checkbox signal would look like a new request and start another change.
        m_regional->setWeightUnits(before);
        sessions->completeWeightUnitsChange(false);
        refuseUnits(before, QCoreApplication::translate("Storage", "the settings could not be saved", "Reason"));
        return;
    }
    sessions->completeWeightUnitsChange(true);
}

// Expects the model to hold the kept unit already. The reason is announced through the session
// model, if there is one.
void GeneralSetupPresenter::refuseUnits(units::weight::WeightUnits kept, const QString& reason)
{
    m_view->setUnits(kept == units::weight::Kilograms);
    if (CurrentSessionModel::_instance)
        CurrentSessionModel::_instance->announceWeightUnitsNotChanged(reason);
}

void GeneralSetupPresenter::updateDateFormat(const QString& format)
{
    if (!m_regional)
        return;
    m_regional->setDateFormat(format);
    // Shows the format the model now reports; the empty list tells the view to keep its entries.
    m_view->setDateFormat(m_regional->customDateFormat(), {});
    m_view->setDate(generalClockNow().date());
}

// The clock is set first, then the view, which ignores the date while its editor is still open.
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

// The model is updated first because the visibility of the time-out is decided from the model's
// mode.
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

// The time-out shows for automatic backlight only; with the light fixed on or off it is hidden.
// Without a model the visibility is left as it is.
void GeneralSetupPresenter::_setBacklightTimeoutVisibility()
{
    if (GeneralSetupModel* model = generalPresenterModel())
        m_view->setBacklightTimeoutSettingVisible(model->backLight() == IGeneralSetupModel::BACK_LIGHT_AUTO);
}

// When the change began on the page, the view already shows this mode, so selecting it again emits
// nothing and the round trip ends here.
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
