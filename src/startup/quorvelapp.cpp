/*
 * Builds the program's shared models on demand and saves or restores the unit's settings through
 * them. A getter makes its model when the stored pointer is still null and returns the same object
 * afterwards; getters that need another model call that model's getter, so one request can build a
 * chain. Saving and restoring both pass the list from favouriteClients() to a settings container,
 * and building that list itself makes most of the models. initialise() has to run before any save
 * or restore, because it makes the two containers.
 */
#include "startup/quorvelapp.h"

#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/cloudservicesettings.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmentmanager.h"
#include "animals/fixtagfiltersource.h"
#include "animals/fixtaglastenteredid.h"
#include "animals/fixtagundosource.h"
#include "database/fieldattributetablemodel.h"
#include "favourites/favourites.h"
#include "features/featuresmodel.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/screenshotmanager/screenshotmanager.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "field/fieldmanager.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "platform/eeprom.h"
#include "powermanagement/powersavings.h"
#include "security/roletablemodel.h"
#include "security/securitymanager.h"
#include "security/unitsecret.h"
#include "security/usermodel.h"
#include "security/usertablemodel.h"
#include "serialport/serialportmanager.h"
#include "hardware/blemanager.h"
#include "hardware/bluetoothmanager.h"
#include "hardware/wifimanager.h"
#include "settings/favouritecontainer.h"
#include "settings/settingscontainer.h"
#include "statemachine/sessionstatemachine.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/errorpopup.h"

#include "logging/debuglogger.h"
#include "startup/main.h"

#include <QCoreApplication>

// No model or container is made yet. The parent given here is what the getters later read through
// parent() and hand to most of the models.
QuorvelApp::QuorvelApp(QObject* parent)
    : QObject(parent)
{
}

QuorvelApp::~QuorvelApp()
{
    // These resets run in the destructor body, so both objects go before the account settings
    // manager and the two settings containers, which are destroyed with the members afterwards.
    m_securityManager.reset();
    m_userModel.reset();
}

void QuorvelApp::initialise()
{
    m_currentSettings = std::make_unique<SettingsContainer>(kCurrentSettingsFile, QString(), QString());
    m_currentSettings->container()->setUnitsOwnDocument(true);
    // The backup's file lies in the favourites directory, with the backup's name followed by the
    // favourite file extension. The note is translated when this line runs, in the language in
    // force at that moment.
    m_backupSettings = std::make_unique<SettingsContainer>(
        Favourites::path() + QLatin1Char('/') + kBackupSettingsName + FavouriteContainer::kFileExtension,
        kBackupSettingsName,
        QCoreApplication::translate("Settings_Favourites_Save", "Automatic backup of settings", "Note"));
    // The backup can be loaded like any favourite: it keeps no accounts.
    m_backupSettings->container()->setDroppedElements({FavouriteContainer::kAccountManager});
}

Favourites* QuorvelApp::favouritesModel() const
{
    // The error popup is connected inside this branch so that it happens once. Connecting on each
    // request would show the popup several times for a single failure. The const_cast is there
    // because this getter is const while Favourites takes a non-const host.
    if (!m_favourites) {
        m_favourites = new Favourites(parent(), const_cast<QuorvelApp*>(this));
        // Whoever loads a favourite, the user learns that it failed.
        connect(m_favourites, &Favourites::errorOccurred, m_favourites, &ErrorPopup::showIfPossible);
    }
    return m_favourites;
}

DrugManager* QuorvelApp::_drugManager() const
{
    // Making the catalogue here also makes it a settings client: favouriteClients() tests
    // m_drugManager but does not create it.
    if (!m_drugManager)
        m_drugManager = new DrugManager(parent());
    return m_drugManager;
}

IDrugManager* QuorvelApp::drugManager() const
{
    // Forwards to the concrete getter, so both forms hand out the same object.
    return _drugManager();
}

TreatmentManager* QuorvelApp::treatmentManager() const
{
    if (!m_treatmentManager)
        m_treatmentManager = new TreatmentManager(parent());
    return m_treatmentManager;
}

SessionStatisticsSettingsModel* QuorvelApp::sessionStatisticsSettingsModel() const
{
    if (!m_sessionStatisticsSettingsModel)
        m_sessionStatisticsSettingsModel = new SessionStatisticsSettingsModel(parent());
    return m_sessionStatisticsSettingsModel;
}

FieldSettingsModel* QuorvelApp::fieldSettingsModel() const
{
    if (!m_fieldSettingsModel)
        m_fieldSettingsModel = new FieldSettingsModel(parent());
    return m_fieldSettingsModel;
}

IFieldAttributeTable* QuorvelApp::fieldAttributeTable() const
{
    if (!m_fieldAttributeTable)
        m_fieldAttributeTable = new FieldAttributeTableModel(parent());
    return m_fieldAttributeTable;
}

IFieldManager* QuorvelApp::fieldManager() const
{
    // Passing false keeps an existing manager, so pointers handed out earlier stay valid.
    return _fieldManager(false);
}

FieldManager* QuorvelApp::_fieldManager(bool recreate) const
{
    // Deleting null is harmless, so recreate also works on the first request. Clearing the pointer
    // makes the test below build a new manager. A pointer obtained before a recreate must not be
    // used after it; callers have to ask again, as favouriteClients() does for the layouts on each
    // call.
    if (recreate) {
        delete m_fieldManager;
        m_fieldManager = nullptr;
    }
    if (!m_fieldManager)
        m_fieldManager = new FieldManager(parent(), fieldAttributeTable(), featureModel());
    return m_fieldManager;
}

DraftingSetupModel* QuorvelApp::draftingSetupModel() const
{
    // A first request here also makes the field manager, and through it the field attribute table
    // and the features model, if they do not exist yet.
    if (!m_draftingSetupModel)
        m_draftingSetupModel = new DraftingSetupModel(fieldManager(), parent());
    return m_draftingSetupModel;
}

IFeaturesModel* QuorvelApp::featureModel() const
{
    return features();
}

FeaturesModel* QuorvelApp::features() const
{
    // The EEPROM accessor keeps no state: one serves until the process ends.
    static Eeprom eeprom;
    if (!m_featureModel)
        m_featureModel = new FeaturesModel(&eeprom, parent());
    return m_featureModel;
}

FixTagUndoSource* QuorvelApp::fixTagUndoSource() const
{
    if (!m_fixTagUndoSource)
        m_fixTagUndoSource = new FixTagUndoSource(parent());
    return m_fixTagUndoSource;
}

FixTagFilterSource* QuorvelApp::fixTagFilterSource() const
{
    if (!m_fixTagFilterSource)
        m_fixTagFilterSource = new FixTagFilterSource(parent());
    return m_fixTagFilterSource;
}

FixTagLastEnteredId* QuorvelApp::fixTagLastEnteredId() const
{
    if (!m_fixTagLastEnteredId)
        m_fixTagLastEnteredId = new FixTagLastEnteredId(parent());
    return m_fixTagLastEnteredId;
}

GeneralSetupModel* QuorvelApp::generalSetupModel() const
{
    // Without a Qt parent: it lives until the process ends, for whatever
    // still asks for the settings while the others are destroyed.
    if (!m_generalSetupModel)
        m_generalSetupModel = new GeneralSetupModel(nullptr);
    return m_generalSetupModel;
}

PowerSavings* QuorvelApp::powerSavings() const
{
    // The power savings get the general setup model, which has no Qt parent either, so the
    // deletion of the other models' parent takes away neither of the two.
    if (!m_powerSavings)
        m_powerSavings = new PowerSavings(generalSetupModel(), nullptr);
    return m_powerSavings;
}

RecordingSetupModel* QuorvelApp::recordingSetupModel() const
{
    if (!m_recordingSetupModel)
        m_recordingSetupModel = new RecordingSetupModel(parent());
    return m_recordingSetupModel;
}

RegionalSettingsModel* QuorvelApp::regionalSettingsModel() const
{
    if (!m_regionalSettingsModel)
        m_regionalSettingsModel = new RegionalSettingsModel(parent());
    return m_regionalSettingsModel;
}

IScreenshotManager* QuorvelApp::screenshotManager() const
{
    if (!m_screenshotManager)
        m_screenshotManager = new ScreenshotManager(parent());
    return m_screenshotManager;
}

IWiFiManager* QuorvelApp::wifiManager() const
{
    // The replacement is looked at on every call, so a change shows at the next request, while a
    // pointer fetched earlier still refers to the previous manager. A built-in manager made before
    // the replacement is kept and returned again once the replacement is null.
    if (m_wifiManagerReplacement)
        return m_wifiManagerReplacement;
    if (!m_wifiManager)
        m_wifiManager = new WiFiManager;
    return m_wifiManager;
}

IWiFiManager* QuorvelApp::existingWiFiManager() const
{
    // A replacement counts as existing even when the built-in manager was never made.
    if (m_wifiManagerReplacement)
        return m_wifiManagerReplacement;
    return m_wifiManager;
}

BluetoothManager* QuorvelApp::bluetoothManager() const
{
    // The serial port manager is made first if needed. Once m_bluetoothManager is set,
    // favouriteClients() includes it; runWired() calls this getter just before its last save, so
    // that save covers the Bluetooth settings.
    if (!m_bluetoothManager)
        m_bluetoothManager = new BluetoothManager(serialPortManager(), parent());
    return m_bluetoothManager;
}

IBluetoothManager* QuorvelApp::bluetoothForScreens() const
{
    // Only this getter looks at the replacement. The settings clients use m_bluetoothManager, so a
    // replacement does not enter a settings document.
    if (m_bluetoothManagerReplacement)
        return m_bluetoothManagerReplacement;
    return bluetoothManager();
}

BleManager* QuorvelApp::bleManager() const
{
    if (!m_bleManager)
        m_bleManager = new BleManager(parent());
    return m_bleManager;
}

SerialPortManager* QuorvelApp::serialPortManager() const
{
    if (!m_serialPortManager)
        m_serialPortManager = new SerialPortManager(parent());
    return m_serialPortManager;
}

WeighingSetupModel* QuorvelApp::weighingSetupModel() const
{
    if (!m_weighingSetupModel)
        m_weighingSetupModel = new WeighingSetupModel(parent());
    return m_weighingSetupModel;
}

Vuda4WeighingSetupModel* QuorvelApp::vuda4WeighingSetupModel() const
{
    if (!m_vuda4WeighingSetupModel)
        m_vuda4WeighingSetupModel = new Vuda4WeighingSetupModel(parent());
    return m_vuda4WeighingSetupModel;
}

WeighScaleFacade* QuorvelApp::weighScaleFacade() const
{
    if (!m_weighScaleFacade)
        m_weighScaleFacade = new WeighScaleFacade(parent());
    return m_weighScaleFacade;
}

IUsersModel* QuorvelApp::userModel() const
{
    // The two table instances are read once, at the first request, so both tables have to exist by
    // then. The caller gets a plain pointer and must not delete it.
    if (!m_userModel)
        m_userModel = std::make_unique<UserModel>(UserTableModel::_instance, RoleTableModel::_instance);
    return m_userModel.get();
}

ISecurityManager* QuorvelApp::securityManager() const
{
    return _securityManager();
}

SecurityManager* QuorvelApp::_securityManager() const
{
    // Calls userModel(), so the same need for existing tables applies here. The null Qt parent
    // leaves the unique_ptr as sole owner; with a parent, two owners would delete the object.
    if (!m_securityManager)
        m_securityManager = std::make_unique<SecurityManager>(userModel(), featureModel(), nullptr);
    return m_securityManager.get();
}

AccountSettingsManager* QuorvelApp::accountSettingsManager() const
{
    // Both passphrases are set in the same branch that makes the manager, so no caller receives it
    // without them.
    if (!m_accountSettingsManager) {
        m_accountSettingsManager = std::make_unique<AccountSettingsManager>();
        // Secrets are stored under the unit's own secret; those of older
        // documents under the shared passphrase of the deployment values.
        m_accountSettingsManager->setOlderPassphrase(CloudServiceSettings::load().passphrase());
        m_accountSettingsManager->setPassphrase(UnitSecret::passphrase());
    }
    return m_accountSettingsManager.get();
}

QList<FavouriteClient*> QuorvelApp::favouriteClients() const
{
    // Document order: drug manager, field layouts, weighing setup, Vuda4
    // weighing setup, favourites, drafting setup, general setup, session
    // statistics settings, regional settings, Bluetooth manager, session
    // state machine, recording setup, field settings, serial port manager,
    // weigh-scale facade, features, cloud accounts, security manager.
    // A client joins the list, in its place, when its subsystem exists.
    QList<FavouriteClient*> clients;
    // The drug catalogue exists from its start-up step on.
    if (m_drugManager)
        clients.append(m_drugManager);
    // These getters make whatever is missing, so the eight entries are present in every list. With
    // the six further down, a list has at least 14 clients, and 18 once the drug catalogue,
    // Bluetooth manager, state machine and both account tables exist.
    clients << QList<FavouriteClient*> {
        _fieldManager(false)->layouts(),
        weighingSetupModel(),
        vuda4WeighingSetupModel(),
        favouritesModel(),
        draftingSetupModel(),
        generalSetupModel(),
        sessionStatisticsSettingsModel(),
        regionalSettingsModel(),
    };
    // The Bluetooth manager exists from its start-up step on.
    if (m_bluetoothManager)
        clients.append(m_bluetoothManager);
    // The state machine exists from its start-up step on.
    if (SM::SessionStateMachine::_instance)
        clients.append(SM::SessionStateMachine::_instance);
    clients << QList<FavouriteClient*> {
        recordingSetupModel(),
        fieldSettingsModel(),
        serialPortManager(),
        weighScaleFacade(),
        features(),
        accountSettingsManager(),
    };
    // The accounts live in the user and role tables, made by the start-up
    // wiring before any settings document is read.
    if (UserTableModel::_instance && RoleTableModel::_instance)
        clients.append(_securityManager());
    return clients;
}

QString QuorvelApp::backupSettingsName() const
{
    // Needs initialise() to have run, as the name is read from the backup container.
    return m_backupSettings->name();
}

namespace {
// Kept outside the class object, so the count covers the whole process and can be read without an
// instance.
quint64 currentSettingsSavesMade = 0;
} // namespace

bool QuorvelApp::saveCurrentSettings()
{
    // Refreshing the pre-packaged favourites leaves the unit's own settings alone.
    if (Main::isFavouriteUpdate())
        return true;
    // Counted before the save is tried, so a failed attempt counts too: three calls with one
    // failure give 3. Calls during a favourite update return earlier and are not counted.
    ++currentSettingsSavesMade;
    // A failed save returns before the audit, which therefore runs only for settings that were
    // saved.
    if (!m_currentSettings->save(favouriteClients()))
        return false;
    WandMSetupModel::auditSettings("saved");
    return true;
}

quint64 QuorvelApp::currentSettingsSaves()
{
    return currentSettingsSavesMade;
}

bool QuorvelApp::restoreCurrentSettings()
{
    // The client list is built first, so the models that are to receive the settings exist before
    // the document is read.
    if (m_currentSettings->restore(favouriteClients()))
        return true;
    // The caller writes a fresh document over it: what could not be read is
    // kept for a look at why.
    m_currentSettings->keepDamagedCopy();
    // The caller is told of the failure whether or not a copy could be kept.
    return false;
}

bool QuorvelApp::saveBackupSettings()
{
    // Unlike the current settings, the backup is also written during a favourite update, and it
    // does not change the save count.
    return m_backupSettings->save(favouriteClients());
}

bool QuorvelApp::restoreBackupSettings()
{
    // A failure is only reported to the caller; no copy of the backup document is put aside here.
    return m_backupSettings->restore(favouriteClients());
}
