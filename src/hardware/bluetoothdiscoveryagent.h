#pragma once

#include "hardware/ibluetoothmanager.h"
#include "misc/groupedprocess.h"

#include <QList>
#include <QMap>
#include <QObject>

// Keeps the one list of classic Bluetooth devices and every record in it up
// to date, from the BlueZ state on flash, the scanner script's output, the
// RFCOMM table and records handed in by the manager, the auto-connect list
// and the BLE peripheral. Registers a pairing PIN for the device models that
// need their own as soon as such a device shows up in a scan.
class BluetoothDiscoveryAgent : public QObject
{
    Q_OBJECT
public:
    static const QString kScanCmd;
    static const QString kRfCommShowAllCmd;
    static const QString kVarLibBluetoothDir;
    static const QString kAddDevicePinCmd;
    static const QString kRestartAgentCmd;
    // Model-name prefix -> pairing PIN, the default of the PIN setting.
    static const QMap<QString, QString> kDifferentPinModelStringMap;
    static constexpr int kScanKillWaitMs = 30000;
    static constexpr int kToolWaitMs = 1000;
    static constexpr int kScanDelaySeconds = 5;

    explicit BluetoothDiscoveryAgent(QObject* parent);
    ~BluetoothDiscoveryAgent() override;

    bool isRunning() const;
    QList<IBluetoothManager::Device> discoveredDevices() const { return m_devices; }
    int deviceIndex(const IBluetoothManager::Device& device) const;

    QMap<QString, QString> differentPinModels() const { return m_differentPinModels; }
    void setDifferentPinModels(const QMap<QString, QString>& pins) { m_differentPinModels = pins; }
    // For tests: how long the tools (pairing PIN, agent restart, "rfcomm
    // show all") are waited for, for a busy machine.
    void setToolWaitMs(int ms) { m_toolWaitMs = ms; }

    // Parsing helpers, public for their tables of cases.
    bool _parseScanLine(IBluetoothManager::Device* device, const QString& line) const;
    bool _parseRfCommShowAllLine(IBluetoothManager::Device* device, const QString& line) const;
    bool _parseRfCommShowAllLine(IBluetoothManager::Device* device, const QString& portName, const QString& line) const;

signals:
    void finished();
    void deviceDiscovered(IBluetoothManager::Device device);
    void deviceUpdated(IBluetoothManager::Device device);
    void cancelled();

public slots:
    void addOrReplaceDevice(IBluetoothManager::Device& device);
    void update(IBluetoothManager::Device& device);
    void resetToPairedOrConnectedOnly();
    void setAllDeviceAreNotAvaiable();
    void discover(bool delayed);
    void abortDiscovery();
    void eh_newDeviceConnected(const QString& portName);
    void eh_injectDevice(IBluetoothManager::Device device);
    void eh_deviceAutoConnectUpdated(IBluetoothManager::Device device);

private slots:
    void eh_readStandardOutputOfScanner();
    void eh_scanFinished();
    void eh_processError(QProcess::ProcessError error);

private:
    QString _bluetoothStatePath() const;
    QString _linkKeysFileName() const;
    QString _infoFileName(const QString& macAddress) const;
    void _mergeDevice(IBluetoothManager::Device* device);
    void _updatePairedStatusOfDevice(IBluetoothManager::Device* device) const;
    void _updateNameOfDevice(IBluetoothManager::Device* device) const;
    void _updateConnectedStatusOfDevice(IBluetoothManager::Device* device) const;
    void _registerPairingPin(const IBluetoothManager::Device& device);
    // "rfcomm show all", waited for; false when it did not end in time.
    bool _readRfCommTable(QString* output) const;
    void _loadLinkKeys();

    QList<IBluetoothManager::Device> m_devices;
    GroupedProcess m_scanner;
    QMap<QString, QString> m_differentPinModels = kDifferentPinModelStringMap;
    int m_toolWaitMs = kToolWaitMs;
};
