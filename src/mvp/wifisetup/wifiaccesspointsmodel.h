#pragma once

#include "hardware/iwifimanager.h"

#include <QAbstractTableModel>
#include <QList>

// The networks of the Wi-Fi setup table: configured networks first, then the
// strongest, then by name; a last row "Other..." for a network not listed.
class WiFiAccessPointsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Roles {
        SsidRole = Qt::UserRole,
        BssidRole,
        FrequencyRole,
        SignalLevelRole,
        StrengthRole,
        SecurityModesRole,
        ConfiguredRole
    };
    static constexpr int kColumnCount = 2;

    explicit WiFiAccessPointsModel(IWiFiManager* wifiManager);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Rebuilds the rows from the configured networks and starts a scan.
    void reset();

private slots:
    // The setup presenter connects it to the manager's discoveries.
    friend class WiFiSetupPresenter;
    void eh_deviceDiscovered(IWiFiManager::AccessPoint ap);

private:
    static int _priority(const IWiFiManager::AccessPoint& ap);
    static int _compare(const IWiFiManager::AccessPoint& a, const IWiFiManager::AccessPoint& b);
    int _findInsertionPoint(const IWiFiManager::AccessPoint& ap) const;
    void _initialiseData();
    void _debugPrint(const QString&) {}
    static QString _describe(const IWiFiManager::AccessPoint& ap);

    IWiFiManager* m_wifiManager;
    QList<IWiFiManager::AccessPoint> m_accessPointList;
    // While the rows are rebuilt, inside the model reset, rows go in quietly.
    bool m_resetting = false;
};
