#pragma once

#include "favourites/ifavouriteshost.h"
#include "singleton/singleton.h"

#include <QList>
#include <QObject>

#include <memory>

class BleManager;
class BluetoothManager;
class IBluetoothManager;
class DraftingSetupModel;
class Favourites;
class FavouriteClient;
class FeaturesModel;
class IFeaturesModel;
class FieldAttributeTableModel;
class FieldManager;
class FixTagFilterSource;
class FixTagLastEnteredId;
class FixTagUndoSource;
class GeneralSetupModel;
class PowerSavings;
class IWiFiManager;
class WiFiManager;
class RecordingSetupModel;
class RegionalSettingsModel;
class IFieldAttributeTable;
class IFieldManager;
class IScreenshotManager;
class ISecurityManager;
class AccountSettingsManager;
class IUsersModel;
class SecurityManager;
class SessionStatisticsSettingsModel;
class FieldSettingsModel;
class SerialPortManager;
class UserModel;
class Vuda4WeighingSetupModel;
class SettingsContainer;
class WeighingSetupModel;
class WeighScaleFacade;

// The application object: hands out the shared, long-lived models (each made
// on first request, with the application object's parent as theirs), owns the
// unit's two settings documents and defines the ordered list of settings
// clients that every settings document holds.
class DrugManager;
class TreatmentManager;
class IDrugManager;

class QuorvelApp : public QObject, public Singleton<QuorvelApp>, public IFavouritesHost
{
    Q_OBJECT

public:
    static inline const QString kCurrentSettingsFile = QStringLiteral("settings_current.kvfav");
    static inline const QString kBackupSettingsName = QStringLiteral("Settings Backup");

    explicit QuorvelApp(QObject* parent);
    ~QuorvelApp() override;

    // Makes the two settings containers; called once by construct().
    void initialise() override;

    Favourites* favouritesModel() const;
    // The drug catalogue, made on first request over the drug table.
    IDrugManager* drugManager() const;
    DrugManager* _drugManager() const;
    // Gives, stores and withdraws treatments; made on first request.
    TreatmentManager* treatmentManager() const;
    // The field catalogue; it has no Qt parent and lives until the process ends.
    IFieldAttributeTable* fieldAttributeTable() const;
    IFieldManager* fieldManager() const;
    // The field manager itself; with recreate the existing one is deleted and
    // made again.
    FieldManager* _fieldManager(bool recreate) const;
    // The live drafting setup, made with the field manager.
    DraftingSetupModel* draftingSetupModel() const;
    // The device's capability set, identified from the board EEPROM.
    IFeaturesModel* featureModel() const;
    // What the last ID action on an animal record did, for the fix-tag undo.
    FixTagUndoSource* fixTagUndoSource() const;
    // The IDs the fix-tag screen lists, and the ID last entered.
    FixTagFilterSource* fixTagFilterSource() const;
    FixTagLastEnteredId* fixTagLastEnteredId() const;
    // The general, recording and regional setups; the general setup has no
    // Qt parent and lives until the process ends.
    GeneralSetupModel* generalSetupModel() const;
    RecordingSetupModel* recordingSetupModel() const;
    RegionalSettingsModel* regionalSettingsModel() const;
    // How each statistics report is set up; made on first request.
    SessionStatisticsSettingsModel* sessionStatisticsSettingsModel() const;
    // Display sizes of the fields and the calculated features' parameters.
    FieldSettingsModel* fieldSettingsModel() const;
    // The power savings and exit paths; no Qt parent, lives until the process ends.
    PowerSavings* powerSavings() const;
    // The owner of every serial-type port and its roles.
    SerialPortManager* serialPortManager() const;
    // The Wi-Fi radio; no Qt parent, lives until the process ends.
    IWiFiManager* wifiManager() const;
    // The manager when it has been made, else null (never makes it).
    IWiFiManager* existingWiFiManager() const;
    // Classic Bluetooth, made on first request with the serial port manager;
    // a settings client from then on.
    BluetoothManager* bluetoothManager() const;
    // The manager when it has been made, else null (never makes it).
    BluetoothManager* existingBluetoothManager() const { return m_bluetoothManager; }
    // The classic Bluetooth that screens and commands use: the replacement
    // when one was handed in, else the program's manager (made if needed).
    IBluetoothManager* bluetoothForScreens() const;
    // From now on screens and commands use the given manager (not owned;
    // null goes back to the program's). Tests hand in a double.
    void replaceBluetoothManager(IBluetoothManager* manager) { m_bluetoothManagerReplacement = manager; }
    // The Bluetooth Low Energy peripheral, made on first request.
    BleManager* bleManager() const;
    // From now on the given manager is the program's (not owned; null goes
    // back to the built-in one). Tests hand in a double.
    void replaceWiFiManager(IWiFiManager* manager) { m_wifiManagerReplacement = manager; }
    // The weighing setup and the weighing engine's facade.
    WeighingSetupModel* weighingSetupModel() const;
    WeighScaleFacade* weighScaleFacade() const;
    Vuda4WeighingSetupModel* vuda4WeighingSetupModel() const;
    // Users and roles over the user and role tables, which the start-up
    // wiring makes first; destroyed with the application object.
    IUsersModel* userModel() const;
    // Log-on, the current user and whether security is on; made from the
    // users model and the features model, destroyed with the application object.
    ISecurityManager* securityManager() const;
    SecurityManager* _securityManager() const;
    // The cloud accounts, made on first use and kept until the program ends.
    AccountSettingsManager* accountSettingsManager() const;
    // Screenshots; made on first use with the application object's parent.
    IScreenshotManager* screenshotManager() const;

    SettingsContainer* currentSettings() const { return m_currentSettings.get(); }
    SettingsContainer* backupSettings() const { return m_backupSettings.get(); }

    // A new list, on every call, of the settings clients in document order.
    QList<FavouriteClient*> favouriteClients() const override;
    QString backupSettingsName() const override;

    bool saveCurrentSettings() override;
    // How often the current settings were saved since the start, for the tests.
    static quint64 currentSettingsSaves();
    // A document that exists but cannot be restored is first copied aside
    // (SettingsContainer::keepDamagedCopy), as the caller then writes over it.
    bool restoreCurrentSettings() override;
    bool saveBackupSettings() override;
    bool restoreBackupSettings() override;

private:
    FeaturesModel* features() const;

    std::unique_ptr<SettingsContainer> m_currentSettings;
    std::unique_ptr<SettingsContainer> m_backupSettings;
    // Made on first request, parented to parent(): they outlive this object.
    mutable Favourites* m_favourites = nullptr;
    mutable DrugManager* m_drugManager = nullptr;
    mutable TreatmentManager* m_treatmentManager = nullptr;
    mutable FieldAttributeTableModel* m_fieldAttributeTable = nullptr;
    mutable FieldManager* m_fieldManager = nullptr;
    mutable DraftingSetupModel* m_draftingSetupModel = nullptr;
    mutable FeaturesModel* m_featureModel = nullptr;
    mutable FixTagUndoSource* m_fixTagUndoSource = nullptr;
    mutable FixTagFilterSource* m_fixTagFilterSource = nullptr;
    mutable FixTagLastEnteredId* m_fixTagLastEnteredId = nullptr;
    mutable GeneralSetupModel* m_generalSetupModel = nullptr;
    mutable PowerSavings* m_powerSavings = nullptr;
    mutable IScreenshotManager* m_screenshotManager = nullptr;
    mutable RecordingSetupModel* m_recordingSetupModel = nullptr;
    mutable RegionalSettingsModel* m_regionalSettingsModel = nullptr;
    mutable SessionStatisticsSettingsModel* m_sessionStatisticsSettingsModel = nullptr;
    mutable FieldSettingsModel* m_fieldSettingsModel = nullptr;
    mutable SerialPortManager* m_serialPortManager = nullptr;
    mutable WiFiManager* m_wifiManager = nullptr;
    mutable BluetoothManager* m_bluetoothManager = nullptr;
    mutable BleManager* m_bleManager = nullptr;
    IWiFiManager* m_wifiManagerReplacement = nullptr;
    IBluetoothManager* m_bluetoothManagerReplacement = nullptr;
    mutable WeighingSetupModel* m_weighingSetupModel = nullptr;
    mutable WeighScaleFacade* m_weighScaleFacade = nullptr;
    mutable Vuda4WeighingSetupModel* m_vuda4WeighingSetupModel = nullptr;
    // Without a Qt parent; the security manager goes before the model it uses.
    mutable std::unique_ptr<UserModel> m_userModel;
    mutable std::unique_ptr<SecurityManager> m_securityManager;
    mutable std::unique_ptr<AccountSettingsManager> m_accountSettingsManager;
};
