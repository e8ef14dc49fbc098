/*
 * Moves the view from page to page and carries its choices into the regional and general settings
 * and the hardware clock. It keeps no copy of a choice: the current page comes from the view,
 * stored values from the models, and both are asked again whenever they are needed. The models are
 * reached through the application singleton, so the helpers return null when it does not exist and
 * the methods cope with that. initialiseView fills the view and runs again after each language
 * change, while finish replaces the settings with the factory ones and then puts the choices back.
 */
#include "mvp/firsttimesetup/firsttimesetupwizardpresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "database/sessioncreation.h"
#include "database/weighttablemodel.h"
#include "features/featuresmodel.h"
#include "hardware/hwclock.h"
#include "logging/debuglogger.h"
#include "misc/buildinfo.h"
#include "misc/weightunits.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/systemclock.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "settings/factorysettings.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
QuorvelApp* wizardApp()
{
    return Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
}

// Null means either that there is no application object or that it has no regional settings model;
// callers do not tell the two apart.
RegionalSettingsModel* wizardRegional()
{
    QuorvelApp* app = wizardApp();
    return app ? app->regionalSettingsModel() : nullptr;
}

void wizardSaveSettings()
{
    if (QuorvelApp* app = wizardApp())
        app->saveCurrentSettings();
}

// Falls back to Qt's own clock when the system clock gives no valid time, so that the date and
// time fields start with something to show.
QDateTime wizardClockNow()
{
    const QDateTime now = SystemClock::currentDateTime();
    return now.isValid() ? now : QDateTime::currentDateTime();
}
} // namespace

// The view is not owned and is not touched here. It must outlive the presenter, and the caller has
// to run initialiseView once its widgets exist.
FirstTimeSetupWizardPresenter::FirstTimeSetupWizardPresenter(IFirstTimeSetupWizardView* view, QObject* parent)
    : AbstractPageSwitchablePresenter(parent)
    , m_view(view)
{
}

// May be called repeatedly. Each call returns to the language page and fills the view from the
// stored settings.
void FirstTimeSetupWizardPresenter::initialiseView()
{
    switchToPage(IFirstTimeSetupWizardView::LanguagePage);
    if (RegionalSettingsModel* model = wizardRegional()) {
        m_view->setLanguage(model->language());
        // Moving the country box can come back through countryChangedFromView, which sets the date
        // format anew. The format is therefore read from the model only after this line.
        m_view->setCountryCode(model->countryCode());
        m_view->setDateFormat(model->customDateFormat());
        const QDateTime now = wizardClockNow();
        m_view->setDate(now.date());
        m_view->setTime(now.time());
        m_view->setTime24(model->showTime24());
    }
    eh_modelChanged();
    // The view calls this method from its constructor. A zero timer lets that finish and runs
    // finish() from the event loop.
    if (QCoreApplication::arguments().contains(kAutoWizardArgument))
        QTimer::singleShot(0, this, &FirstTimeSetupWizardPresenter::finish);
    QuorvelApp* app = wizardApp();
    // The flag keeps later calls from connecting again; a second connection would run
    // eh_modelChanged twice for one signal.
    if (!m_modelConnected && app && app->featureModel()) {
        auto* features = dynamic_cast<FeaturesModel*>(app->featureModel());
        if (features)
            m_modelConnected = bool(connect(features, &FeaturesModel::modelChanged, this,
                                            &FirstTimeSetupWizardPresenter::eh_modelChanged));
        QV_ASSERT(m_modelConnected);
    }
}

// The only way to change page that also updates the title and the soft keys; calling the view
// directly would leave the keys of the old page in place.
void FirstTimeSetupWizardPresenter::switchToPage(IFirstTimeSetupWizardView::Page page)
{
    m_view->switchToPage(page);
    updateTitleAndSoftKeyContextAction(page);
}

// Offered on one model and for two pairs only: "en" with "ph" and "es" with "cr". A mixed pair
// such as "es" with "ph" gives false. The answer follows the view's current selection, so it can
// change when the user goes back.
bool FirstTimeSetupWizardPresenter::applicationPageOffered()
{
    QuorvelApp* app = wizardApp();
    if (!app || !app->featureModel() || app->featureModel()->model() != IFeaturesModel::MODEL_LW7300)
        return false;
    const QString language = m_view->language();
    const QString country = m_view->countryCode();
    return (language == QLatin1String("en") && country == QLatin1String("ph"))
           || (language == QLatin1String("es") && country == QLatin1String("cr"));
}

bool FirstTimeSetupWizardPresenter::switchToNextPage()
{
    switch (m_view->currentPage()) {
    case IFirstTimeSetupWizardView::LanguagePage:
        switchToPage(IFirstTimeSetupWizardView::CountryPage);
        return true;
    case IFirstTimeSetupWizardView::CountryPage:
        if (applicationPageOffered()) {
            switchToPage(IFirstTimeSetupWizardView::ApplicationPage);
            return true;
        }
        // With the application page skipped the mode is set here. Otherwise a user who chose
        // bananas, went back and picked another country would keep a mode that can no longer be
        // seen or changed.
        if (QuorvelApp* app = wizardApp())
            app->generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_LIVESTOCK);
        switchToPage(IFirstTimeSetupWizardView::DateTimePage);
        return true;
    case IFirstTimeSetupWizardView::ApplicationPage:
        switchToPage(IFirstTimeSetupWizardView::DateTimePage);
        return true;
    // The clock page is the last one; from there the finish key takes over.
    default:
        return false;
    }
}

bool FirstTimeSetupWizardPresenter::switchToPrevPage()
{
    switch (m_view->currentPage()) {
    case IFirstTimeSetupWizardView::DateTimePage:
        // Asks the same question as the way forward, so going back from the clock passes through
        // the application page exactly when it is on offer.
        switchToPage(applicationPageOffered() ? IFirstTimeSetupWizardView::ApplicationPage
                                              : IFirstTimeSetupWizardView::CountryPage);
        break;
    case IFirstTimeSetupWizardView::ApplicationPage:
        switchToPage(IFirstTimeSetupWizardView::CountryPage);
        break;
    case IFirstTimeSetupWizardView::CountryPage:
        switchToPage(IFirstTimeSetupWizardView::LanguagePage);
        break;
    default:
        break;
    }
    return true;
}

void FirstTimeSetupWizardPresenter::languageChangedFromView(const QString& code)
{
    RegionalSettingsModel* model = wizardRegional();
    // One pick toggles two boxes and can be reported twice. The repeat finds the language already
    // stored and stops here, before the country is reset.
    if (!model || !m_view || code == model->language())
        return;
    QString country;
    // "pt" selects "br", and the other 24-hour languages clear the country so that none is
    // assumed. Of the codes on the page only "en" reaches the default country.
    if (code == QLatin1String("pt"))
        country = QStringLiteral("br");
    else if (languageUsesTime24(code))
        country = QString();
    else
        country = RegionalSettingsModel::kDefaultCountryCode;
    model->setCountryCode(country);
    countryChanged(country);
    model->setTime24(languageUsesTime24(code));
    m_view->setTime24(model->showTime24());
    model->setLanguage(code);
    // countryChanged has saved already, but before the time format and the language were set, so a
    // second save is needed for those.
    wizardSaveSettings();
}

// Of the languages on the page only "en" is missing from this list and gets the 12-hour clock; an
// unknown code gets it too.
bool FirstTimeSetupWizardPresenter::languageUsesTime24(const QString& code)
{
    static const QStringList kTime24Languages{QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("fr"),
                                              QStringLiteral("de"), QStringLiteral("cz"), QStringLiteral("zh"),
                                              QStringLiteral("nl"), QStringLiteral("hu"), QStringLiteral("ja")};
    return kTime24Languages.contains(code);
}

void FirstTimeSetupWizardPresenter::countryChangedFromView()
{
    RegionalSettingsModel* model = wizardRegional();
    if (!model)
        return;
    const QString code = m_view->countryCode();
    model->setCountryCode(code);
    countryChanged(code);
}

// Derives the date format and weight unit from a country, for a language pick, a country pick and
// finish alike. It does not store the code itself, so callers set it on the model first.
void FirstTimeSetupWizardPresenter::countryChanged(const QString& code)
{
    RegionalSettingsModel* model = wizardRegional();
    if (!model)
        return;
    if (model->isNorthAmerica(code)) {
        model->setDateFormat(RegionalSettingsModel::kUSDateFormat);
        model->setWeightUnits(units::weight::Pounds);
    } else {
        model->setDateFormat(RegionalSettingsModel::kFactoryDateFormatWithSlashes);
        model->setWeightUnits(units::weight::Kilograms);
    }
    // Read back from the model, not taken from the constant, so the view shows the format the
    // model now reports.
    m_view->setDateFormat(model->customDateFormat());
    wizardSaveSettings();
}

// The view returns the mode as the int kept in the entry, hence the cast.
void FirstTimeSetupWizardPresenter::applicationChangedFromView()
{
    if (QuorvelApp* app = wizardApp())
        app->generalSetupModel()->setApplicationMode(IGeneralSetupModel::ApplicationMode(m_view->application()));
}

// The clock is written first. The view then ignores the date if it already shows it or is still
// being edited.
void FirstTimeSetupWizardPresenter::systemDateChangedFromView(const QDate& date)
{
    HWClock::setDate(date);
    m_view->setDate(date);
}

void FirstTimeSetupWizardPresenter::systemTimeChangedFromView(const QTime& time)
{
    HWClock::setTime(time);
    m_view->setTime(time);
}

QList<QSharedPointer<AbstractContextAction>>
FirstTimeSetupWizardPresenter::createSoftKeyActionsForPage(IFirstTimeSetupWizardView::Page page)
{
    // Five keys in a fixed order: three empty places, then back, then next or finish. The
    // placeholders keep the last two in the same position on each page, even on the language page,
    // which has nothing to go back to.
    QList<QSharedPointer<AbstractContextAction>> keys{placeholderAction(), placeholderAction(), placeholderAction()};
    keys << (page == IFirstTimeSetupWizardView::LanguagePage ? placeholderAction() : prevPageAction(this));
    keys << (page == IFirstTimeSetupWizardView::DateTimePage ? finishPageAction(this) : nextPageAction(this));
    if (ActionObject* object = keys.last()->action())
        object->setColorHighlight(ActionObject::SecondaryColorHighlight);
    return keys;
}

void FirstTimeSetupWizardPresenter::updateTitleAndSoftKeyContextAction(IFirstTimeSetupWizardView::Page page)
{
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow")) : nullptr;
    auto* window = qobject_cast<MainWindow*>(found);
    QV_ASSERT(window);
    if (!window)
        return;
    // Keys and title are made afresh for each page, so after a language change they are looked up
    // in the new language.
    window->setSoftKeyActions(createSoftKeyActionsForPage(page), true);
    window->setTopBarTitle(QCoreApplication::translate("First_Time_Setup_Wizard", "Setup your weigh scale"));
}

// Returns false only when the application or its regional model is missing. Later failures are
// logged and the remaining steps still run, so true does not mean that every step succeeded.
bool FirstTimeSetupWizardPresenter::finish()
{
    QuorvelApp* app = wizardApp();
    RegionalSettingsModel* model = wizardRegional();
    if (!app || !model)
        return false;
    QLOG(Log::System | Log::Gui) << "FirstTimeSetupWizardPresenter::finish - language" << model->language()
                                 << "country" << model->countryCode();
    // Copied before the factory settings are applied, since those may replace both values; they
    // are put back below.
    const QString country = model->countryCode();
    const QString language = model->language();
    if (!factorysettings::applyAllFactorySettings())
        QLOG(Log::Error | Log::Gui) << "FirstTimeSetupWizardPresenter::finish - factory settings not applied";
    GeneralSetupModel* general = app->generalSetupModel();
    // Set after the factory settings, so that applying them cannot clear the mark again.
    general->setFinishedFirstTimeSetupWizard(true);
    model->setCountryCode(country);
    model->setLanguage(language);
    // The factory document found for the choice may be another region's:
    // the units, date and time format the wizard showed are those of the
    // kept country and language.
    countryChanged(country);
    model->setTime24(languageUsesTime24(language));
    const bool bananas = general->applicationMode() == IGeneralSetupModel::APPLICATION_BANANAS;
    Eeprom eeprom;
    // Both flags are written in either case: bananas switches them on, and any other mode switches
    // them off.
    eeprom.setSecurityFeatureEnabled(bananas);
    eeprom.setSecurityEnabled(bananas);
    // The user and modified-count columns are set up for bananas only; for other modes the call is
    // not made and nothing is logged.
    if (bananas
        && !factorysettings::applyFactoryDataFieldSettingsWithSpecifiedFields(
            {WeightTableModel::kUserColumnName, WeightTableModel::kModifiedCountColumnName}))
        QLOG(Log::Error | Log::Gui) << "FirstTimeSetupWizardPresenter::finish - user fields not set up";
    // Catches what was set after the save inside countryChanged, such as the 24-hour choice.
    app->saveCurrentSettings();
    // The chosen language's translation is installed by now.
    if (CurrentSessionModel* current = CurrentSessionModel::_instance)
        NameStartupSessionInCurrentLanguage(current->currentSessionId());
    if (!factorysettings::populateFavouritesFromPrePackagedFavourites())
        QLOG(Log::Warning | Log::Gui) << "FirstTimeSetupWizardPresenter::finish - no pre-packaged favourites";
    if (PowerSavings* power = app->powerSavings())
        power->restart();
    return true;
}

// Also called directly by initialiseView, because a rebuilt page starts with the bare caption.
// Without a feature model the name is empty and only the version part remains.
void FirstTimeSetupWizardPresenter::eh_modelChanged()
{
    QuorvelApp* app = wizardApp();
    const QString name = app && app->featureModel() ? app->featureModel()->modelName() : QString();
    // A version of 1.2 with build 34 would read "name (1.2.34)". Passing all three values to one
    // arg call keeps a percent sign in the name from being taken for a placeholder.
    m_view->setModelNameAndVersion(
        QStringLiteral("%1 (%2.%3)").arg(name, QString::fromLatin1(BuildInfo::kVersion),
                                         QString::fromLatin1(BuildInfo::kBuildNumber)));
}
