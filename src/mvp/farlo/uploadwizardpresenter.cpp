/*
 * Drives a wizard that brings up Wi-Fi, checks an account and sends the ticked sessions one at a
 * time. Control moves by signals: a lease starts the reachability test, its result leads to
 * account validation, and a valid account opens the session list and fetches the farms. The upload
 * queue is the shared state of a run: its first entry is the session in flight and stays there
 * until a finish handler takes it, which then starts the next one. A run that ends by itself goes
 * through the telemetry page to the summary, while a cancelled one goes to the summary directly.
 * initialiseView() has to run before the session pages have a table to show, and stop() ends the
 * run for good.
 */
#include "mvp/farlo/uploadwizardpresenter.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/signalemittercontextaction.h"
#include "customwidgets/progressdialog.h"
#include "database/isessionlist.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/accounts/iaccountsettingsmanager.h"
#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/farlo/csvuploader.h"
#include "mvp/farlo/icsvexporter.h"
#include "mvp/farlo/iuploadservice.h"
#include "mvp/farlo/uploadpayload.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "settings/icurrentsettings.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
// Looks the text up in the "WiFiLink" context at run time. Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context, because the translation tools cannot collect a string
// from a variable. The two contexts have to match or the text stays untranslated.
QString wizardTr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("WiFiLink", text, disambiguation);
}

// Where the telemetry step posts: the deployment's address.
TelemetryUploaderSettings wizardTelemetrySettings()
{
    // The address is read once, while the presenter's members are being constructed, so the
    // settings must be loadable before the wizard exists.
    TelemetryUploaderSettings settings;
    settings.setUploadUrl(QUrl(CloudServiceSettings::load().telemetryEndpoint()));
    return settings;
}

// The local calendar date of stored Unix seconds, as the payload carries it.
QString payloadDate(const QVariant& seconds)
{
    // The multiplication is done in 64 bits, as present-day Unix times in milliseconds do not fit
    // in 32. The day depends on the unit's time zone: 86400 gives 1970-01-02 in UTC but 1970-01-01
    // in a zone west of it.
    return QDateTime::fromMSecsSinceEpoch(seconds.toLongLong() * 1000).date().toString(Qt::ISODate);
}

// Matches the four cells appendFailedSession() writes per row: tick, ID, name and reason.
constexpr int kFailedColumnCount = 4;
// How many rows setAllTicks() handles between two turns of the event loop: a smaller value keeps
// the unit livelier but makes the loop slower.
constexpr int kEventsEveryRows = 5;
} // namespace

// The pages that the previous and next keys walk through, in walking order. The Wi-Fi, telemetry
// and summary pages are absent on purpose of the lookup: indexOf() gives -1 for them and both
// switch methods then return false. Both methods also skip a page by index arithmetic, so
// FarmSelector has to stay directly between SessionSelector and Progress.
const QList<IUploaderWizard::Page> UploadWizardPresenter::pageOrder = {
    IUploaderWizard::QXL2AccountWarning, IUploaderWizard::UserAccount, IUploaderWizard::SessionSelector,
    IUploaderWizard::FarmSelector, IUploaderWizard::Progress};

// Wires the signals but starts nothing; work begins with initialiseView(). The Wi-Fi manager,
// accounts, window, session list, settings and exporter may be null and are tested before use,
// whereas the view and the service are used without a test.
UploadWizardPresenter::UploadWizardPresenter(const QString& accountName, QSharedPointer<IUploadService> service,
                                             QSharedPointer<UploadPayload> payload, IUploaderWizard* view,
                                             IWiFiManager* wifiManager, IAccountSettingsManager* accounts,
                                             IMainLayoutWindow* window, ISessionList* sessionList,
                                             IRegionalSettingsModel* regionalSettings,
                                             ICurrentSettings* currentSettings, ICSVExporter* exporter,
                                             QObject* parent)
    : AbstractPageSwitchablePresenter(parent)
    , m_accountName(accountName)
    , m_service(std::move(service))
    , m_wifiManager(wifiManager)
    , m_accounts(accounts)
    , m_view(view)
    , m_window(window)
    , m_sessionList(sessionList)
    , m_regionalSettings(regionalSettings)
    , m_currentSettings(currentSettings)
    , m_payload(std::move(payload))
    , m_exporter(exporter)
    , m_telemetryUploader(wizardTelemetrySettings())
{
    // Single shot, since the timer only bounds the wait for the list of configured networks. When
    // it expires, the decision between joining and setting up is made with what the Wi-Fi manager
    // knows by then.
    m_networkListWait.setSingleShot(true);
    m_networkListWait.setInterval(kNetworkListWaitMs);
    connect(&m_networkListWait, &QTimer::timeout, this, [this] {
        QLOG(Log::Warning | Log::Win) << "UploadWizardPresenter::eh_displayed - no list of configured networks"
                                      << "after" << kNetworkListWaitMs << "ms";
        joinOrSetUpNetwork();
    });
    if (m_wifiManager) {
        connect(m_wifiManager, &IWiFiManager::modeChanged, this, &UploadWizardPresenter::eh_wifiStarted);
        connect(m_wifiManager, &IWiFiManager::networksListed, this, &UploadWizardPresenter::eh_networksListed);
    }
    // The deleter is deleteLater, so an uploader released from within one of its own signals is
    // destroyed only when control is back in the event loop.
    m_uploader = QSharedPointer<ICSVUploader>(new CSVUploader(m_accounts, m_accountName, m_service, this),
                                              &QObject::deleteLater);
    connectUploader();
    connect(&m_telemetryUploader, &TelemetryUploader::finished, this,
            &UploadWizardPresenter::eh_uploadOfTelemetryFinished);
    if (m_exporter)
        connect(m_exporter, &ICSVExporter::progress, this, &UploadWizardPresenter::eh_exportOfSessionProgress);
    if (m_wifiManager) {
        // The connect() calls stand outside the asserts because a build with asserts disabled does
        // not evaluate their conditions; written inside, the connections would not be made there.
        bool ok = connect(m_wifiManager, &IWiFiManager::connectingToAP, this, &UploadWizardPresenter::eh_connectingToAP);
        Q_ASSERT_X(ok, "UploadWizardPresenter", "ok");
        ok = connect(m_wifiManager, &IWiFiManager::connectedToAP, this, &UploadWizardPresenter::eh_connectedToAP);
        Q_ASSERT_X(ok, "UploadWizardPresenter", "ok");
        ok = connect(m_wifiManager, &IWiFiManager::leaseReceived, this, &UploadWizardPresenter::eh_leaseReceived);
        Q_ASSERT_X(ok, "UploadWizardPresenter", "ok");
        ok = connect(m_wifiManager, &IWiFiManager::disconnectedFromAP, this,
                     &UploadWizardPresenter::eh_disconnectedFromAP);
        Q_ASSERT_X(ok, "UploadWizardPresenter", "ok");
        ok = connect(m_wifiManager, &IWiFiManager::diagnosticText, this, &UploadWizardPresenter::eh_wifiStatus);
        Q_ASSERT_X(ok, "UploadWizardPresenter", "ok");
        ok = connect(m_wifiManager, &IWiFiManager::noLongerConnecting, this,
                     &UploadWizardPresenter::eh_noLongerConnecting);
        Q_ASSERT_X(ok, "UploadWizardPresenter", "ok");
        // Without asserts nothing reads the variable, and this keeps the compiler from warning
        // about it.
        Q_UNUSED(ok)
    }
    // The exporter stays the payload's content for the presenter's whole life. Per session only
    // the exporter's data and the payload's descriptive values change.
    if (m_payload)
        m_payload->setContent(m_exporter);
    m_failedSessions = new QStandardItemModel(0, kFailedColumnCount, this);
}

UploadWizardPresenter::~UploadWizardPresenter()
{
    // The run is ended first, while the payload still has its content device, so that both can be
    // closed. Only then is the payload detached: it is shared and may outlive the presenter, and
    // must not keep a pointer to an exporter it does not own.
    stop();
    if (m_wifiManager)
        disconnect(m_wifiManager, nullptr, this, nullptr);
    if (m_payload)
        m_payload->setContent(nullptr);
}

// Kept apart from the constructor so that setUploader() gives a replacement the same connections.
// The uploader must not be null here, and calling this twice for the same one would run each
// handler twice per signal.
void UploadWizardPresenter::connectUploader()
{
    ICSVUploader* uploader = m_uploader.data();
    connect(uploader, &ICSVUploader::success, this, &UploadWizardPresenter::eh_uploadOfSessionFinishedSuccessfully);
    connect(uploader, &ICSVUploader::partialSuccess, this,
            &UploadWizardPresenter::eh_uploadOfSessionFinishedPartialSuccess);
    connect(uploader, &ICSVUploader::failed, this, &UploadWizardPresenter::eh_uploadOfSessionFinishedAndFailed);
    connect(uploader, &ICSVUploader::accountAuthenticated, this, &UploadWizardPresenter::eh_accountValidated);
    connect(uploader, &ICSVUploader::getFarmsFinished, this, &UploadWizardPresenter::eh_getFarmsFinished);
    connect(uploader, &ICSVUploader::getDefaultFarmFinished, this, &UploadWizardPresenter::eh_getDefaultFarmFinished);
    connect(uploader, &ICSVUploader::hostReached, this, &UploadWizardPresenter::eh_hostReached);
    connect(uploader, &ICSVUploader::hostNotReachable, this, &UploadWizardPresenter::eh_hostNotReachable);
    connect(uploader, &ICSVUploader::accountInvalid, this, &UploadWizardPresenter::eh_accountInvalid);
    connect(uploader, &ICSVUploader::progress, this, &UploadWizardPresenter::eh_uploadOfSessionProgress);
}

// Takes ownership of the given uploader. The old one is disconnected before it is released,
// because its deletion is deferred and it could still emit in the meantime. Null is accepted:
// validation is then skipped and uploadNextSession() returns false.
void UploadWizardPresenter::setUploader(ICSVUploader* uploader)
{
    if (m_uploader)
        disconnect(m_uploader.data(), nullptr, this, nullptr);
    m_uploader = QSharedPointer<ICSVUploader>(uploader, &QObject::deleteLater);
    if (m_uploader)
        connectUploader();
}

void UploadWizardPresenter::stop()
{
    // The destructor calls this again after an explicit stop, so a second call has to do nothing.
    // The flag is set before the teardown and never reset here; delayed Wi-Fi steps and
    // uploadNextSession() test it before they act.
    if (m_stopped)
        return;
    m_stopped = true;
    m_networkListWait.stop();
    // Nothing of the run may reach a page that is going away.
    if (m_uploader) {
        // Disconnecting comes before abort(): in the other order a failure reported by the abort
        // would run the finish handler, which records the session as failed and moves the view to
        // another page.
        disconnect(m_uploader.data(), nullptr, this, nullptr);
        m_uploader->abort();
    }
    disconnect(&m_telemetryUploader, nullptr, this, nullptr);
    if (m_exporter) {
        disconnect(m_exporter, nullptr, this, nullptr);
        m_exporter->close();
    }
    if (m_payload && m_payload->isOpen())
        m_payload->close();
    // With an empty queue the finish handlers return at once, so a late call cannot start another
    // session.
    m_uploadQueue.clear();
}

void UploadWizardPresenter::initialiseView()
{
    // The page and the session table are set up before Wi-Fi is touched at the end, because the
    // Wi-Fi signals lead on to pages that need the account values and the table.
    advanceToPage(IUploaderWizard::WiFiStarting);
    createAvailableSessionModel();
    m_view->setWiFiConnectionSpinner(true);
    m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Turning on Wi-Fi...")));
    if (m_accountName == kCloudAccountName) {
        m_view->setUserNamePlaceholderText(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Email address")));
        m_view->setPasswordPlaceholderText(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "%1 password")).arg(m_accountName));
        m_accountLabel = QStringLiteral("QXL");
    } else {
        m_view->setUserNamePlaceholderText(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "your account name")));
        m_view->setPasswordPlaceholderText(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "your account password")));
        m_accountLabel = wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Your"));
    }
    if (m_accounts) {
        // The reachability address is taken from the service each time, even for a stored account,
        // while the other stored addresses are kept as they are.
        m_accounts->setTestReachableURL(m_accountName, m_service->defaultReachableURL());
        if (m_accounts->accountNames().contains(m_accountName)) {
            m_view->setUserName(m_accounts->userName(m_accountName));
            m_view->setPassword(m_accounts->password(m_accountName));
            m_view->setAuthURL(m_accounts->acccountValidateURL(m_accountName));
            m_view->setUploadURL(m_accounts->URL(m_accountName));
            m_view->setFarmName(m_accounts->farmName(m_accountName));
            m_view->setSessionSelectorTitle(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Select session files to send to %1 account \"%2\""), "Label")
                                                .arg(m_accountName, m_accounts->userName(m_accountName)));
        } else {
            // First use of this account: it is created and given the service's default addresses
            // before the view reads them back. User name and password stay empty, which later
            // makes eh_hostReached() stop at the account pages.
            m_accounts->createNewAccount(m_accountName);
            m_accounts->setURL(m_accountName, m_service->defaultUploadURL());
            m_accounts->setAccountValidateURL(m_accountName, m_service->defaultAccountValidateURL());
            m_accounts->setFarmsURL(m_accountName, m_service->defaultFarmsURL());
            m_accounts->setUsersURL(m_accountName, m_service->defaultUsersURL());
            m_accounts->setTestReachableURL(m_accountName, m_service->defaultReachableURL());
            m_view->setAuthURL(m_accounts->acccountValidateURL(m_accountName));
            m_view->setUploadURL(m_accounts->URL(m_accountName));
            m_view->setSessionSelectorTitle(
                wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Select session files to send to %1 account"), "Label").arg(m_accountName));
        }
        // Covers an account that is stored without a users address; one that has an address keeps
        // it.
        if (m_accounts->usersURL(m_accountName).isEmpty())
            m_accounts->setUsersURL(m_accountName, m_service->defaultUsersURL());
    }
    if (!m_wifiManager)
        return;
    // In station mode already there is no mode change to wait for, so the handler is called
    // directly. Otherwise modeChanged calls it once the manager has switched.
    if (m_wifiManager->wiFiMode() == IWiFiManager::WIFI_STATION)
        eh_wifiStarted();
    else
        m_wifiManager->setWiFiMode(IWiFiManager::WIFI_STATION, QStringLiteral(__FILE__),
                                   QStringLiteral("initialiseView"));
}

// ---- Wi-Fi bring-up ----

void UploadWizardPresenter::eh_wifiStarted()
{
    // The next step is delayed by kDisplayDelayMs and bound to this object, so Qt drops the call
    // if the presenter is destroyed in the meantime.
    QTimer::singleShot(kDisplayDelayMs, this, &UploadWizardPresenter::eh_displayed);
}

void UploadWizardPresenter::eh_displayed()
{
    if (m_stopped || !m_wifiManager)
        return;
    // Station mode is on before the supplicant has listed its networks,
    // which can take seconds on the unit: until then "no network" may be
    // wrong, so the page waits for the list (or its bound).
    if (!m_wifiManager->configuredNetworksListed()) {
        // A timer that is already running is left alone, as this method can be reached more than
        // once; restarting it each time would push the bound back.
        if (!m_networkListWait.isActive()) {
            QLOG(Log::Info | Log::Win) << "UploadWizardPresenter::eh_displayed - waiting for the configured networks";
            m_networkListWait.start();
        }
        return;
    }
    m_networkListWait.stop();
    joinOrSetUpNetwork();
}

void UploadWizardPresenter::eh_networksListed()
{
    // The running timer is the sign that the wizard is waiting for this list. A list that arrives
    // at another time, for example after the wait has expired, must not start a second attempt to
    // join.
    if (m_stopped || !m_networkListWait.isActive())
        return;
    m_networkListWait.stop();
    joinOrSetUpNetwork();
}

// Reached by three ways: directly, when the networks were already listed, through the list's
// arrival, and through the expired wait. With a configured network the outcome comes back through
// the manager's signals; without one the setup screen opens after a short delay.
void UploadWizardPresenter::joinOrSetUpNetwork()
{
    if (m_stopped || !m_wifiManager)
        return;
    if (m_wifiManager->stationModeConfigured()) {
        m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Scanning for Wi-Fi networks...")));
        m_wifiManager->connectToAnyAP();
    } else {
        m_view->setWiFiConnectionSpinner(false);
        QTimer::singleShot(kNoNetworkDelayMs, this, &UploadWizardPresenter::eh_navigateToWiFiSetupScreen);
    }
}

void UploadWizardPresenter::eh_navigateToWiFiSetupScreen()
{
    if (m_stopped)
        return;
    QLOG(Log::Info | Log::Win) << "UploadWizardPresenter::eh_navigateToWiFiSetupScreen";
    // The wizard's page goes as the setup screen covers it: nothing of this
    // object is touched after the trigger.
    const QSharedPointer<AbstractContextAction> change =
        changeScreenAction(QString(), new WiFiSetupScreenLayoutStrategy(nullptr, nullptr));
    // The local shared pointer keeps the action alive until trigger() has returned, even if the
    // screen change deletes the presenter.
    if (change && change->action())
        change->action()->trigger();
}

void UploadWizardPresenter::eh_connectingToAP(IWiFiManager::AccessPoint ap)
{
    m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Attempting to connect to %1")).arg(ap.ssid));
}

void UploadWizardPresenter::eh_connectedToAP(IWiFiManager::AccessPoint ap)
{
    // Only the message changes here. The reachability test waits for eh_leaseReceived(), since
    // being joined to an access point does not yet give the unit an address.
    m_view->setWiFiProgressMessage(ap.ssid.isEmpty() ? wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Connected"))
                                                     : wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Connected to \"%1\"")).arg(ap.ssid));
}

void UploadWizardPresenter::eh_disconnectedFromAP(IWiFiManager::AccessPoint ap)
{
    m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Disconnected from \"%1\"")).arg(ap.ssid));
}

void UploadWizardPresenter::eh_wifiStatus(QString text)
{
    QLOG(Log::Debug | Log::Win) << "UploadWizardPresenter::eh_wifiStatus" << QStringLiteral("\"%1\"").arg(text);
}

void UploadWizardPresenter::eh_noLongerConnecting()
{
    // The manager has given up on the configured networks. The message stays readable for
    // kNotJoinedDelayMs before the setup screen replaces the page.
    QLOG(Log::System | Log::Win) << "UploadWizardPresenter::eh_noLongerConnecting";
    m_view->setWiFiConnectionSpinner(false);
    m_view->setWiFiProgressMessage(
        wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Unable to connect your configured networks, either move in range or check your settings")));
    QTimer::singleShot(kNotJoinedDelayMs, this, &UploadWizardPresenter::eh_navigateToWiFiSetupScreen);
}

void UploadWizardPresenter::eh_leaseReceived(QHostAddress address)
{
    QLOG(Log::System | Log::Win) << "UploadWizardPresenter::eh_leaseReceived"
                                 << QStringLiteral("\"%1\"").arg(address.toString());
    networkConnected();
}

void UploadWizardPresenter::networkConnected()
{
    // The answer comes back as hostReached or hostNotReachable. Nothing is tested after stop(), as
    // the uploader is disconnected by then and no handler would see the answer.
    if (m_uploader && !m_stopped)
        m_uploader->testReachable();
}

// ---- Reachability, migration notice, account ----

void UploadWizardPresenter::eh_hostNotReachable(QString reason)
{
    QLOG(Log::Warning | Log::Win) << "UploadWizardPresenter::eh_hostNotReachable" << reason;
    // The wizard stays on the Wi-Fi page, whose last soft key leads to the Wi-Fi setup, so the
    // user can pick another network from here.
    m_view->setWiFiConnectionSpinner(false);
    m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Cannot connect to %1 as there is no Internet access on the Wi-Fi you "
                                            "have connected to. Try connecting to a different Wi-Fi network."))
                                       .arg(m_accountName));
}

void UploadWizardPresenter::eh_hostReached()
{
    // Without a stored user name the user passes the account notice first. With a name but no
    // password the notice is skipped, and with both the stored account is validated without any
    // input.
    if (!m_accounts || m_accounts->userName(m_accountName).isEmpty()) {
        advanceToPage(IUploaderWizard::QXL2AccountWarning);
        return;
    }
    // A stored password that does not open on this unit (settings copied
    // from another) is asked for rather than sent empty.
    if (m_accounts->password(m_accountName).isEmpty()) {
        advanceToPage(IUploaderWizard::UserAccount);
        return;
    }
    startValidation();
}

void UploadWizardPresenter::startValidation()
{
    // Validates the account as stored and does not read the view's fields; eh_validateAccount() is
    // the variant that stores them first.
    m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Validating %1 account details")).arg(m_accountName));
    m_view->accountValidating();
    if (m_uploader)
        m_uploader->validateAccount();
}

void UploadWizardPresenter::eh_warningAccepted()
{
    // Decides by the stored account, not by what the view shows, so a user with complete details
    // goes straight to validation and is not asked again.
    if (!m_accounts || m_accounts->userName(m_accountName).isEmpty() || m_accounts->password(m_accountName).isEmpty())
        advanceToPage(IUploaderWizard::UserAccount);
    else
        startValidation();
}

void UploadWizardPresenter::eh_validateAccount()
{
    // The fields are stored before validation because the uploader works on the stored account.
    // The user name goes first, as an empty one also clears the password field. The farm is reset
    // because the one stored so far may belong to another account.
    setAccountUserName();
    setAccountPassword();
    setAccountFarmName(QString());
    m_view->accountValidating();
    if (m_uploader)
        m_uploader->validateAccount();
}

void UploadWizardPresenter::eh_accountValidated()
{
    m_view->setWiFiConnectionSpinner(false);
    m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Account validated")));
    m_view->accountValid();
    // The session page is shown without waiting for the farm list. Whether the farm page is
    // skipped is decided only when the user presses the next key, by the farms known at that
    // moment.
    advanceToPage(IUploaderWizard::SessionSelector);
    if (m_uploader)
        m_uploader->getFarms();
    saveSettings();
}

void UploadWizardPresenter::eh_accountInvalid(QString reason)
{
    m_view->setWiFiConnectionSpinner(false);
    m_view->setWiFiProgressMessage(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Account invalid")));
    // The reason is handed to the view before the switch, so the account page already has it when
    // it appears. The wizard may come from the Wi-Fi page here, if a stored account was refused.
    m_view->accountInvalid(reason);
    advanceToPage(IUploaderWizard::UserAccount);
}

void UploadWizardPresenter::saveSettings()
{
    // Called by each account setter right after its change, so entries survive a wizard that is
    // left half way. Without a settings object the changes stay in the accounts manager only.
    if (m_currentSettings)
        m_currentSettings->saveCurrentSettings();
}

void UploadWizardPresenter::setAccountUserName()
{
    if (!m_accounts)
        return;
    const QString name = m_view->getUserName();
    m_accounts->setUserName(m_accountName, name);
    m_view->setSessionSelectorTitle(
        wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Select session files to send to %1 account \"%2\""), "Label").arg(m_accountName, name));
    // A password without a user name is not kept: the field is cleared and the empty value is
    // stored as well.
    if (name.isEmpty()) {
        m_view->setPassword(QString());
        setAccountPassword();
    }
    saveSettings();
}

void UploadWizardPresenter::setAccountPassword()
{
    if (!m_accounts)
        return;
    // Tests the user name again because this method is also called on its own: a password typed
    // while the name is empty is stored as empty.
    m_accounts->setPassword(m_accountName, m_view->getUserName().isEmpty() ? QString() : m_view->getPassword());
    saveSettings();
}

void UploadWizardPresenter::setAccountFarmName()
{
    if (!m_accounts)
        return;
    // Stores the name as the view has it and leaves the farm ID as it is; the overload with an
    // argument sets both.
    m_accounts->setFarmName(m_accountName, m_view->getFarmName());
    saveSettings();
}

void UploadWizardPresenter::setAccountFarmName(const QString& name)
{
    if (!m_accounts)
        return;
    m_accounts->setFarmName(m_accountName, name);
    // The ID is looked up by name among the account's farm data, so name and ID change together.
    // An empty name is passed by eh_validateAccount() to reset the farm.
    m_accounts->setFarmID(m_accountName, m_accounts->getFarmData(m_accountName, name).id);
    saveSettings();
}

void UploadWizardPresenter::setAuthURL()
{
    // A service with fixed addresses ignores the field, so text in the view cannot replace the
    // address that service uses.
    if (!m_accounts || !m_service->canEditURL())
        return;
    m_accounts->setAccountValidateURL(m_accountName, m_view->getAuthURL());
    saveSettings();
}

void UploadWizardPresenter::setUploadURL()
{
    if (!m_accounts || !m_service->canEditURL())
        return;
    m_accounts->setURL(m_accountName, m_view->getUploadURL());
    saveSettings();
}

// ---- Farms ----

int UploadWizardPresenter::farmCount() const
{
    // Without accounts this is 0. Anything below 2 makes the page keys skip the farm page, since
    // there is no choice to make.
    return m_accounts ? m_accounts->availableFarms(m_accountName).size() : 0;
}

void UploadWizardPresenter::eh_getFarmsFinished()
{
    QStringList names;
    if (m_accounts) {
        for (const FarmData& farm : m_accounts->availableFarms(m_accountName))
            names.append(farm.name);
    }
    // Sorts by character code, so upper case comes before lower case: "Zeta" is listed before
    // "alpha".
    std::sort(names.begin(), names.end());
    m_view->setKnownFarms(names);
    // The default farm is requested only after the view has the names, so that the farm set by
    // eh_getDefaultFarmFinished() is applied to a filled list.
    if (m_uploader)
        m_uploader->getDefaultFarm();
}

void UploadWizardPresenter::eh_getDefaultFarmFinished()
{
    if (m_accounts)
        m_view->setFarmName(m_accounts->farmName(m_accountName));
}

// ---- Titles, keys, pages ----

void UploadWizardPresenter::advanceToPage(IUploaderWizard::Page page)
{
    // Keys and title are made for the target page, which is passed in because the view's
    // currentPage() still names the old one at this point. Use this method for page changes;
    // calling the view directly would leave the keys of the previous page in place.
    updateTitleAndSoftKeyContextAction(page);
    m_view->switchToPage(page);
}

void UploadWizardPresenter::selectedSessionsChanged()
{
    // The keys are rebuilt as a whole, which is how the next key becomes enabled with the first
    // tick and disabled with the last one removed.
    updateTitleAndSoftKeyContextAction(m_view->currentPage());
}

void UploadWizardPresenter::updateTitleAndSoftKeyContextAction(IUploaderWizard::Page page)
{
    if (!m_window || m_stopped)
        return;
    const QList<QSharedPointer<AbstractContextAction>> keys = softKeys(page);
    QString title = wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Send to %1")).arg(m_accountName) + QStringLiteral("<a></a>");
    // The step number is the numeric value of the page, so renumbering IUploaderWizard::Page
    // changes what the user reads. The Wi-Fi page gets no step and the summary has a name in its
    // place.
    if (page == IUploaderWizard::PostSummary)
        title += wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Upload Summary"));
    else if (page != IUploaderWizard::WiFiStarting)
        title += wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Step %1 of %2")).arg(int(page)).arg(kPageCount);
    m_window->setSoftKeyActions(keys, true);
    m_window->setTopBarTitle(title);
}

// Builds a key that calls a member of this presenter when triggered. NoColorHighlight means that
// the action's colour is left untouched. As the connection has this object as receiver, a key that
// outlives the presenter does nothing.
QSharedPointer<AbstractContextAction> UploadWizardPresenter::momentaryKey(const QString& text,
                                                                          void (UploadWizardPresenter::*slot)(),
                                                                          int highlight)
{
    auto key = QSharedPointer<SignalEmitterContextAction>::create(text);
    key->setMomentary(true);
    if (highlight != ActionObject::NoColorHighlight)
        key->action()->setColorHighlight(ActionObject::ColorHighlight(highlight));
    connect(key.data(), &SignalEmitterContextAction::triggered, this, slot);
    return key;
}

QList<QSharedPointer<AbstractContextAction>> UploadWizardPresenter::softKeys(IUploaderWizard::Page page)
{
    // Five positions, counted from 0. Position 2 leaves the wizard unless a page replaces it:
    // during a run it cancels the run and leads to the summary, and on the summary it is blank.
    QList<QSharedPointer<AbstractContextAction>> keys = {
        placeholderAction(), placeholderAction(), popScreenAction(QCoreApplication::translate("Common", "Cancel")),
        placeholderAction(), placeholderAction()};
    const QString next = QCoreApplication::translate("Common", "Next", "Softkey") + QStringLiteral(" \u25B6");
    switch (page) {
    case IUploaderWizard::WiFiStarting:
        keys[4] = changeScreenAction(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Wi-Fi Setup")), new WiFiSetupScreenLayoutStrategy(nullptr, nullptr));
        break;
    case IUploaderWizard::QXL2AccountWarning:
        keys[4] = momentaryKey(next, &UploadWizardPresenter::eh_warningAccepted, ActionObject::SecondaryColorHighlight);
        break;
    case IUploaderWizard::UserAccount:
        keys[4] = momentaryKey(next, &UploadWizardPresenter::eh_validateAccount, ActionObject::SecondaryColorHighlight);
        break;
    case IUploaderWizard::SessionSelector: {
        keys[0] = momentaryKey(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Select All")), &UploadWizardPresenter::eh_selectAll,
                               ActionObject::NoColorHighlight);
        keys[1] = momentaryKey(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Unselect All")), &UploadWizardPresenter::eh_deselectAll,
                               ActionObject::NoColorHighlight);
        keys[3] = prevPageAction(this);
        if (keys[3] && keys[3]->action())
            keys[3]->action()->setText(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "%1\nAccount")).arg(m_accountLabel));
        keys[4] = nextPageAction(this);
        if (keys[4] && keys[4]->action()) {
            // The key is disabled while nothing is ticked and highlighted only when it can be
            // used. This is current because the keys are built anew after each change of the
            // ticks.
            const bool any = _numberOfSessionsSelected() > 0;
            keys[4]->action()->setEnabled(any);
            if (any)
                keys[4]->action()->setColorHighlight(ActionObject::SecondaryColorHighlight);
        }
        break;
    }
    case IUploaderWizard::FarmSelector:
        keys[3] = prevPageAction(this);
        if (keys[3] && keys[3]->action())
            keys[3]->action()->setText(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Sessions")));
        keys[4] = nextPageAction(this);
        if (keys[4] && keys[4]->action()) {
            keys[4]->action()->setText(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Send")));
            keys[4]->action()->setColorHighlight(ActionObject::SecondaryColorHighlight);
        }
        break;
    case IUploaderWizard::Progress:
        keys[2] = momentaryKey(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Cancel")), &UploadWizardPresenter::eh_cancelRun,
                               ActionObject::PrimaryColorHighlight);
        break;
    case IUploaderWizard::Telemetry:
        break;
    case IUploaderWizard::PostSummary:
        keys[2] = placeholderAction();
        // Retry is offered after a failure, and also when nothing was uploaded at all, as after an
        // early cancel or an empty selection. In both cases the session list keeps its ticks to
        // work from.
        if (m_failedSessions->rowCount() > 0 || m_uploadedList.isEmpty())
            keys[3] = momentaryKey(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Retry")), &UploadWizardPresenter::eh_retry, ActionObject::NoColorHighlight);
        else
            keys[3] = momentaryKey(wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Sessions")), &UploadWizardPresenter::eh_uploadMoreSessions,
                                   ActionObject::NoColorHighlight);
        keys[4] = changeScreenAction(QCoreApplication::translate("HomeScreen", "Finish", "Softkey"),
                                     new HomeScreenLayoutStrategy(nullptr, nullptr));
        if (keys[4] && keys[4]->action())
            keys[4]->action()->setColorHighlight(ActionObject::SecondaryColorHighlight);
        break;
    }
    return keys;
}

bool UploadWizardPresenter::switchToPrevPage()
{
    const IUploaderWizard::Page current = m_view->currentPage();
    const int at = pageOrder.indexOf(current);
    // Covers the first page, at index 0, and pages that are not part of the order, at -1. False
    // tells the caller that no page was changed.
    if (at <= 0)
        return false;
    // A second run must not start over the one in flight; "Cancel" ends it.
    if (current == IUploaderWizard::Progress && !m_uploadQueue.isEmpty())
        return true;
    // With fewer than two farms the farm page was skipped on the way forward, so it is skipped on
    // the way back too: from Progress at index 4 to SessionSelector at index 2.
    const int back = (current == IUploaderWizard::Progress && farmCount() < 2) ? 2 : 1;
    advanceToPage(pageOrder.at(at - back));
    return true;
}

bool UploadWizardPresenter::switchToNextPage()
{
    const IUploaderWizard::Page current = m_view->currentPage();
    const int at = pageOrder.indexOf(current);
    // Progress is the last page of the order; the wizard leaves it when the run ends or is
    // cancelled, not by the next key.
    if (at < 0 || at == pageOrder.size() - 1)
        return false;
    // With one farm, SessionSelector at index 2 leads to Progress at index 4. With two or more it
    // leads to FarmSelector at index 3.
    const int forward = (current == IUploaderWizard::SessionSelector && farmCount() < 2) ? 2 : 1;
    advanceToPage(pageOrder.at(at + forward));
    return true;
}

void UploadWizardPresenter::eh_cancelRun()
{
    // momentaryKey() needs a member that returns nothing, while cancel() returns a bool, hence
    // this step between them.
    cancel();
}

bool UploadWizardPresenter::finish()
{
    return true;
}

bool UploadWizardPresenter::cancel()
{
    // Only the session in flight stays queued. If the abort reports it as failed, the handler
    // still finds its entry and records it, and uploadNextSession() then has nothing left to
    // start. With the whole queue cleared the handler would ignore that report; with the rest kept
    // it would go on uploading.
    if (!m_uploadQueue.isEmpty())
        m_uploadQueue = {m_uploadQueue.first()};
    if (m_uploader)
        m_uploader->abort();
    if (m_exporter)
        m_exporter->close();
    displaySummary();
    return true;
}

void UploadWizardPresenter::startTelemetryUpload()
{
    // Shows the page only. The sending is done by uploadTelemetry(), and the uploader's finished
    // signal then leads to the summary.
    advanceToPage(IUploaderWizard::Telemetry);
}

void UploadWizardPresenter::uploadTelemetry()
{
    m_telemetryUploader.uploadAll();
}

void UploadWizardPresenter::eh_uploadOfTelemetryFinished()
{
    QLOG(Log::Debug | Log::Data) << "UploadWizardPresenter::eh_uploadOfTelemetryFinished"
                                 << "Upload of telemetry finished.";
    displaySummary();
}

// ---- Sessions ----

void UploadWizardPresenter::createAvailableSessionModel()
{
    QList<QList<QVariant>> rows;
    if (m_sessionList) {
        // The constant "0" takes the place of the tick, so that a result row has the same column
        // positions as the table and the column constants index both. The order of this list must
        // therefore follow those constants.
        rows = m_sessionList->getSessions({QStringLiteral("0"), SessionTableModel::kSessionIdColumnName,
                                           SessionTableModel::kSessionNameColumnName,
                                           SessionTableModel::kSessionStartDateColumnName,
                                           SessionTableModel::kSessionCountColumnName},
                                          {{SessionTableModel::kSessionStartDateColumnName, ISessionList::DESCENDING}});
    }
    delete m_sessionTable;
    m_sessionTable = new QStandardItemModel(rows.size(), 5, this);
    const QString format = m_regionalSettings ? m_regionalSettings->customDateFormat() : QStringLiteral("yyyy-MM-dd");
    for (int row = 0; row < rows.size(); ++row) {
        const QList<QVariant>& values = rows.at(row);
        // The model was created with all its rows, so a short result row stays blank; it reads as
        // unticked and without records.
        if (values.size() < 5)
            continue;
        // The tick is kept as the cell's value, not as a check state. A text of "0" or an empty
        // cell converts to false and "1" to true, which is what the toBool() calls rely on.
        auto* tick = new QStandardItem(QStringLiteral("0"));
        tick->setFlags(tick->flags() | Qt::ItemIsUserCheckable);
        m_sessionTable->setItem(row, TickColumn, tick);
        // A session never started (no record yet) has no date to show.
        const QDate date = recorddate::fromStoredDate(values.at(DateColumn)).toDate();
        // The loop below picks a text by its distance from the ID column, so these four must stay
        // in the order ID, name, date, count. An invalid date gives an empty text.
        const QString texts[] = {QString::number(values.at(IdColumn).toLongLong()), values.at(NameColumn).toString(),
                                 date.toString(format), QString::number(values.at(CountColumn).toInt())};
        for (int column = IdColumn; column <= CountColumn; ++column) {
            auto* item = new QStandardItem(texts[column - IdColumn]);
            item->setFlags((item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled)) | Qt::ItemIsUserCheckable);
            // The date itself is stored next to its text, because uploadSessions() sorts by it.
            // The text follows the regional format and would sort wrongly: "02/01/2024" comes
            // before "15/12/2023" as text.
            if (column == DateColumn)
                item->setData(date, kDateRole);
            m_sessionTable->setItem(row, column, item);
        }
    }
    m_sessionTable->setHorizontalHeaderLabels({QString(), QCoreApplication::translate("Common", "ID"),
                                               QCoreApplication::translate("Common", "Name"),
                                               QCoreApplication::translate("Common", "Date"),
                                               QCoreApplication::translate("Common", "Count")});
    m_view->setSessionsModel(m_sessionTable);
}

bool UploadWizardPresenter::hasRecords(int row) const
{
    // The row is one of the session table, not of a sorted view on it. A blank cell or a row out
    // of range converts to 0 and counts as having no records.
    return m_sessionTable && m_sessionTable->index(row, CountColumn).data().toLongLong() > 0;
}

int UploadWizardPresenter::_numberOfSessionsSelected() const
{
    if (!m_sessionTable)
        return 0;
    // Counts ticks, not sessions that will be sent: one ticked by hand without records is included
    // here and left out by uploadSessions().
    int ticked = 0;
    for (int row = 0; row < m_sessionTable->rowCount(); ++row) {
        if (m_sessionTable->index(row, TickColumn).data().toBool())
            ++ticked;
    }
    return ticked;
}

void UploadWizardPresenter::eh_select(int row, int column)
{
    Q_UNUSED(column)
    if (!m_sessionTable)
        return;
    const QModelIndex index = m_sessionTable->index(row, TickColumn);
    if (!index.isValid())
        return;
    // A press in any column toggles the row, as the column is ignored. The edit role is written
    // and the display role read; a standard item treats the two as one value.
    m_sessionTable->setData(index, !index.data().toBool(), Qt::EditRole);
    selectedSessionsChanged();
}

void UploadWizardPresenter::setAllTicks(const QVariant& value)
{
    if (!m_sessionTable)
        return;
    // The event loop is run inside the loop below, and an event may delete this presenter. The
    // guarded pointer turns null in that case, and no member may be touched afterwards.
    const QPointer<UploadWizardPresenter> self(this);
    // Without this the view would react to each row separately, which adds up on a long list. The
    // block has to be lifted before the closing signal, or the view would not learn of the changes
    // at all.
    m_sessionTable->blockSignals(true);
    for (int row = 0; row < m_sessionTable->rowCount(); ++row) {
        // A session without records has nothing to send: "Select All" leaves
        // it unticked.
        const bool empty = !hasRecords(row);
        // Rows without records are set to 0 whatever the value, so a tick that was set by hand on
        // such a row is removed by "Select All" too.
        m_sessionTable->setData(m_sessionTable->index(row, TickColumn), empty ? QVariant(0) : value, Qt::EditRole);
        // The weighing tick and the network keep going; keys wait, as they
        // could close the page under this loop.
        if (row % kEventsEveryRows == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The table is a child of the presenter and is gone with it, so there are no signals left
        // to unblock.
        if (!self)
            return;
    }
    m_sessionTable->blockSignals(false);
    // The view learns of every row at once.
    emit m_sessionTable->dataChanged(m_sessionTable->index(0, TickColumn),
                                     m_sessionTable->index(qMax(0, m_sessionTable->rowCount() - 1), TickColumn));
}

void UploadWizardPresenter::eh_selectAll()
{
    {
        ProgressDialog dialog(QCoreApplication::translate("Popups", "Selecting All...Please Wait."),
                              QCoreApplication::translate(
                                  "Popups", "For very large numbers of sessions, this could take up to a minute."));
        dialog.setObjectName(QStringLiteral("SelectAllPopup"));
        dialog.show(kSelectAllMinimumMs);
        setAllTicks(1);
        // The loop does not refresh the keys itself. One refresh after it is enough, and the next
        // key then reflects the final ticks.
        selectedSessionsChanged();
    }
}

void UploadWizardPresenter::eh_deselectAll()
{
    {
        ProgressDialog dialog(
            QCoreApplication::translate("Popups", "Unselecting All...Please Wait."),
            QCoreApplication::translate("Popups", "For very large numbers of sessions, this could take up to a minute."));
        dialog.show(kSelectAllMinimumMs);
        setAllTicks(0);
        selectedSessionsChanged();
    }
}

void UploadWizardPresenter::uploadSessions()
{
    // 0 of 1 shows an empty bar while avoiding a total of zero.
    m_view->setUploadOfSessionProgress(0, 1);
    m_uploadQueue.clear();
    if (m_sessionTable) {
        // A temporary proxy does the sorting, so sessions go out oldest first while the table
        // keeps the order the user sees.
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(m_sessionTable);
        sorted.setSortRole(kDateRole);
        sorted.sort(DateColumn, Qt::AscendingOrder);
        for (int row = 0; row < sorted.rowCount(); ++row) {
            if (!sorted.index(row, TickColumn).data().toBool())
                continue;
            const qint64 id = sorted.index(row, IdColumn).data().toLongLong();
            // A session without records would go out with no rows and no
            // dates: it is left out, even when ticked by hand.
            if (!hasRecords(sorted.mapToSource(sorted.index(row, TickColumn)).row())) {
                QLOG(Log::Info | Log::Data) << "UploadWizardPresenter::uploadSessions - session" << id
                                            << "has no records, not sent";
                continue;
            }
            m_uploadQueue.append({id, sorted.index(row, NameColumn).data().toString()});
        }
    }
    // Reached when nothing is ticked or when the ticked sessions have no records. The run then
    // skips the uploads but still takes the usual way through telemetry to the summary.
    if (m_uploadQueue.isEmpty()) {
        advanceToPage(IUploaderWizard::Telemetry);
        return;
    }
    uploadNextSession();
}

// Returns false when no upload was started, which the finish handlers take as the end of the run.
// The session is left at the head of the queue; the finish handlers remove it, so this must not be
// called while an upload is running.
bool UploadWizardPresenter::uploadNextSession()
{
    m_view->setUploadOfSessionProgress(0, 1);
    if (m_uploadQueue.isEmpty() || !m_uploader || m_stopped)
        return false;
    const Session session = m_uploadQueue.first();
    const QString farm = m_accounts ? m_accounts->farmName(m_accountName) : QString();
    // Has to come after the test for an empty queue, because it reads the first entry without
    // checking.
    eh_uploadOfSessionStarted();
    const AVMap row = SessionTableModel::_instance ? SessionTableModel::_instance->getSessionData(session.first)
                                                   : AVMap();
    // One payload object serves all sessions, so each value is set anew every time; one left out
    // would go out with the previous session's value. Payload and export are prepared before
    // upload() is given the device to read from.
    m_payload->setFarmName(farm);
    m_payload->setSessionName(session.second);
    m_payload->setSessionId(QString::number(session.first));
    m_payload->setSessionRecordCount(row.value(SessionTableModel::kSessionCountColumnName).toString());
    m_payload->setSessionStartDate(payloadDate(row.value(SessionTableModel::kSessionStartDateColumnName)));
    m_payload->setSessionLastModified(payloadDate(row.value(SessionTableModel::kSessionEndDateColumnName)));
    if (m_exporter)
        m_exporter->exportSession(session.first);
    m_uploader->upload(farm, session.second, m_payload.data());
    return true;
}

void UploadWizardPresenter::eh_uploadOfSessionStarted()
{
    const Session& session = m_uploadQueue.first();
    QLOG(Log::Warning | Log::Data) << "UploadWizardPresenter::eh_uploadOfSessionStarted"
                                   << QStringLiteral("Upload of session [%1,%2] started.")
                                          .arg(session.first)
                                          .arg(session.second);
    const int uploaded = m_uploadedList.size();
    const int failed = m_failedSessions->rowCount();
    // The total stays the same throughout a run because a session only moves between the three
    // parts. With three queued it is 0 + 3 + 0 = 3, and after the first success 1 + 2 + 0 = 3.
    m_view->setUploadOfSession(session.second, uploaded, failed, uploaded + m_uploadQueue.size() + failed);
}

void UploadWizardPresenter::eh_exportOfSessionProgress(qint64 done, qint64 total)
{
    // The bar covers two phases of equal size, export and upload, so the export fills the first
    // half only. With a total of 100, 50 done gives 50 of 200, a quarter of the bar.
    m_view->setUploadOfSessionProgress(done, 2 * total);
    emit uploadInProgress();
}

void UploadWizardPresenter::eh_uploadOfSessionProgress(qint64 sent, qint64 total)
{
    // A total of zero or less gives no proportion, so the bar is left where it is.
    if (total <= 0)
        return;
    // The upload fills the second half: with a total of 100, 50 sent gives 150 of 200, three
    // quarters of the bar. It starts at the middle, where a finished export ends.
    m_view->setUploadOfSessionProgress(sent + total, 2 * total);
    emit uploadInProgress();
}

void UploadWizardPresenter::eh_uploadOfSessionFinishedSuccessfully()
{
    // The queue is empty after stop(), and a signal that arrives without a session in flight must
    // not reach takeFirst().
    if (m_uploadQueue.isEmpty())
        return;
    const Session session = m_uploadQueue.takeFirst();
    m_uploadedList.append(session);
    // The payload is closed before the next session starts, since the same object is opened again
    // for it; closing it closes the exporter as well.
    if (m_payload->isOpen())
        m_payload->close();
    const int uploaded = m_uploadedList.size();
    const int failed = m_failedSessions->rowCount();
    m_view->setUploadOfSessionFinished(session.second, uploaded, failed, uploaded + m_uploadQueue.size() + failed);
    QLOG(Log::Warning | Log::Data) << "UploadWizardPresenter::eh_uploadOfSessionFinishedSuccessfully"
                                   << QStringLiteral("Upload of session [%1] completed successfully.").arg(session.second);
    // Starts the next upload from within the uploader's signal. When none can be started the run
    // is over and telemetry follows.
    if (!uploadNextSession())
        advanceToPage(IUploaderWizard::Telemetry);
}

void UploadWizardPresenter::eh_uploadOfSessionFinishedPartialSuccess(QString reason)
{
    if (m_uploadQueue.isEmpty())
        return;
    const Session session = m_uploadQueue.takeFirst();
    // A partly uploaded session is in both lists: it counts as uploaded in the progress figures,
    // and the summary subtracts it to get the complete ones. It is not entered among the failures,
    // so it is not offered for a retry.
    m_uploadedList.append(session);
    m_partlyUploadedList.append(session);
    if (m_payload->isOpen())
        m_payload->close();
    QLOG(Log::Warning | Log::Data) << "UploadWizardPresenter::eh_uploadOfSessionFinishedPartialSuccess"
                                   << QStringLiteral("Upload of session [%1] partial success. Reason:[%2].")
                                          .arg(session.second, reason);
    const int uploaded = m_uploadedList.size();
    const int failed = m_failedSessions->rowCount();
    m_view->setUploadOfSessionFinished(session.second, uploaded, failed, uploaded + m_uploadQueue.size() + failed);
    if (!uploadNextSession())
        advanceToPage(IUploaderWizard::Telemetry);
}

void UploadWizardPresenter::eh_uploadOfSessionFinishedAndFailed(QString reason)
{
    if (m_uploadQueue.isEmpty())
        return;
    const Session session = m_uploadQueue.takeFirst();
    if (m_payload->isOpen())
        m_payload->close();
    QLOG(Log::Warning | Log::Data) << "UploadWizardPresenter::eh_uploadOfSessionFinishedAndFailed"
                                   << QStringLiteral("Upload of session [%1] failed. Reason:[%2].")
                                          .arg(session.second, reason);
    // Added before the counts are taken, so that the failure is already part of the figures. It
    // starts unticked; the user chooses on the summary which failures to try again. One failure
    // does not end the run.
    appendFailedSession(session.first, session.second, QStringLiteral("0"), reason);
    const int uploaded = m_uploadedList.size();
    const int failed = m_failedSessions->rowCount();
    m_view->setUploadOfSessionFinished(session.second, uploaded, failed, uploaded + m_uploadQueue.size() + failed);
    if (!uploadNextSession())
        advanceToPage(IUploaderWizard::Telemetry);
}

void UploadWizardPresenter::appendFailedSession(qint64 id, const QString& name, const QString& tick,
                                                const QString& reason) const
{
    // The cells follow the column order tick, ID, name, reason. Only the tick cell stays enabled;
    // the others are for reading. The model takes ownership of the items with appendRow().
    QList<QStandardItem*> items;
    auto* retry = new QStandardItem(tick);
    retry->setFlags(retry->flags() | Qt::ItemIsUserCheckable);
    items.append(retry);
    for (const QString& text : {QString::number(id), name, reason}) {
        auto* item = new QStandardItem(text);
        item->setFlags((item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled)) | Qt::ItemIsUserCheckable);
        items.append(item);
    }
    m_failedSessions->appendRow(items);
}

QString UploadWizardPresenter::createUploadSummaryText()
{
    // Partly uploaded sessions are in the uploaded list too and are taken out here: five uploaded,
    // two of them partly, are reported as 3 and 2.
    const int full = m_uploadedList.size() - m_partlyUploadedList.size();
    const int partial = m_partlyUploadedList.size();
    const int failed = m_failedSessions->rowCount();
    if (full == 0 && partial == 0 && failed == 0)
        return wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "No sessions selected for upload")) + QLatin1Char('.');
    QString text;
    const QString farm = m_accounts ? m_accounts->farmName(m_accountName) : QString();
    if (full > 0) {
        // The farm name is escaped because the text is assembled with markup. It is also filled in
        // last, so a "%1" within the name is not replaced by the count.
        text = farm.isEmpty() ? wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "%1 session(s) uploaded")).arg(full)
                              : wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "%1 session(s) uploaded to \"%2\"")).arg(full).arg(farm.toHtmlEscaped());
    }
    if (partial > 0) {
        if (!text.isEmpty())
            text += QStringLiteral("<br/>");
        text += wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "%1 session(s) partially uploaded")).arg(partial);
    }
    if (failed > 0) {
        if (!text.isEmpty())
            text += QStringLiteral("<br/>");
        text += wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "%1 session(s) failed to upload")).arg(failed) + QStringLiteral("<hr/>")
                + wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Tick sessions to retry"));
        // The labels are set each time because clear(), which a retry or a new selection calls on
        // this model, removes the headers along with the rows.
        m_failedSessions->setHorizontalHeaderLabels(
            {wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Retry")), QString(), wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Session")), wizardTr(QT_TRANSLATE_NOOP("WiFiLink", "Reason"))});
        m_view->setFailedSessionsModel(m_failedSessions);
        // Returns without the closing full stop, since the text ends with the request to tick
        // sessions.
        return text;
    }
    return text + QLatin1Char('.');
}

void UploadWizardPresenter::displaySummary()
{
    // Text and failure table reach the view before the page is shown, and advanceToPage() picks
    // the retry or sessions key from the same lists.
    m_view->setUploadSummary(createUploadSummaryText());
    advanceToPage(IUploaderWizard::PostSummary);
}

void UploadWizardPresenter::eh_retry()
{
    // The chosen IDs are collected first, because the table they come from is cleared at the end.
    QSet<qint64> retry;
    for (int row = 0; row < m_failedSessions->rowCount(); ++row) {
        if (m_failedSessions->index(row, RetryColumn).data().toBool())
            retry.insert(m_failedSessions->index(row, FailedIdColumn).data().toLongLong());
    }
    bool anyKept = false;
    if (m_sessionTable) {
        // Ticks are only removed, never added: the failed sessions are still ticked from the run.
        // If 1, 2 and 3 were sent, 2 and 3 failed and only 3 is chosen, then 1 and 2 lose their
        // ticks and 3 remains.
        for (int row = 0; row < m_sessionTable->rowCount(); ++row) {
            const QModelIndex tick = m_sessionTable->index(row, TickColumn);
            if (!tick.data().toBool())
                continue;
            if (retry.contains(m_sessionTable->index(row, IdColumn).data().toLongLong()))
                anyKept = true;
            else
                m_sessionTable->setData(tick, QStringLiteral("0"), Qt::EditRole);
        }
        // Brings the remaining ticks to the top of the list, after the loop because sorting moves
        // the rows it walks over. The order of sending is not affected, as uploadSessions() sorts
        // by date itself.
        if (anyKept)
            m_sessionTable->sort(TickColumn, Qt::DescendingOrder);
    }
    // Failures that were not chosen drop out of the figures here. The uploaded lists are kept, so
    // the next summary includes what the earlier run has sent.
    m_failedSessions->clear();
    advanceToPage(IUploaderWizard::SessionSelector);
}

void UploadWizardPresenter::eh_uploadMoreSessions()
{
    // Starts over, unlike a retry: ticks and all three result lists are cleared, so the counts of
    // the next run begin at zero.
    setAllTicks(QStringLiteral("0"));
    m_failedSessions->clear();
    m_uploadedList.clear();
    m_partlyUploadedList.clear();
    advanceToPage(IUploaderWizard::SessionSelector);
}
