#include "mvp/wifisetup/wifiaccesspointsmodel.h"

#include "logging/debuglogger.h"

#include <QCoreApplication>

namespace {
QString wifiApModelTr(const char* text)
{
    return QCoreApplication::translate("Settings_Connections", text);
}
} // namespace

WiFiAccessPointsModel::WiFiAccessPointsModel(IWiFiManager* wifiManager)
    : m_wifiManager(wifiManager)
{
}

int WiFiAccessPointsModel::rowCount(const QModelIndex& parent) const
{
    // A table: rows have no children.
    if (parent.isValid())
        return 0;
    return m_accessPointList.size() + 1;
}

int WiFiAccessPointsModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return kColumnCount;
}

QVariant WiFiAccessPointsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return wifiApModelTr(QT_TRANSLATE_NOOP("Settings_Connections", "Name (SSID)"));
    if (section == 1)
        return wifiApModelTr(QT_TRANSLATE_NOOP("Settings_Connections", "Status"));
    return QVariant();
}

QVariant WiFiAccessPointsModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (!index.isValid() || row < 0 || row > m_accessPointList.size() || column < 0 || column >= kColumnCount)
        return QVariant();
    const bool other = row == m_accessPointList.size();
    if (role == Qt::DisplayRole) {
        if (other)
            return column == 0 ? wifiApModelTr(QT_TRANSLATE_NOOP("Settings_Connections", "Other...")) : wifiApModelTr(QT_TRANSLATE_NOOP("Settings_Connections", "Manually connect to a network"));
        const IWiFiManager::AccessPoint& ap = m_accessPointList.at(row);
        if (column == 0)
            return ap.ssid;
        if (ap.configured) {
            if (ap.strength > 0)
                return wifiApModelTr(QT_TRANSLATE_NOOP("Settings_Connections", "Configured and in range"));
            if (ap.strength == 0)
                return wifiApModelTr(QT_TRANSLATE_NOOP("Settings_Connections", "Not in range"));
            return QStringLiteral("NYI");
        }
        return ap.strength > 0 ? wifiApModelTr(QT_TRANSLATE_NOOP("Settings_Connections", "Not configured")) : QStringLiteral("NYI");
    }
    if (role < Qt::UserRole || other)
        return QVariant();
    const IWiFiManager::AccessPoint& ap = m_accessPointList.at(row);
    switch (role) {
    case SsidRole:
        return ap.ssid;
    case BssidRole:
        return ap.bssid;
    case FrequencyRole:
        return ap.frequency;
    case SignalLevelRole:
        return ap.signalLevel;
    case StrengthRole:
        return ap.strength;
    case SecurityModesRole:
        return ap.securityModes;
    case ConfiguredRole:
        return ap.configured;
    default:
        return QVariant();
    }
}

int WiFiAccessPointsModel::_priority(const IWiFiManager::AccessPoint& ap)
{
    if (ap.configured) {
        if (ap.strength > 0)
            return 0;
        if (ap.strength == 0)
            return 1;
        return ap.ssid.isEmpty() ? 3 : 4;
    }
    if (ap.ssid.isEmpty())
        return 3;
    return ap.strength > 0 ? 2 : 4;
}

int WiFiAccessPointsModel::_compare(const IWiFiManager::AccessPoint& a, const IWiFiManager::AccessPoint& b)
{
    const int classA = _priority(a);
    const int classB = _priority(b);
    if (classA != classB)
        return classA < classB ? -1 : 1;
    if (a.strength != b.strength)
        return b.strength - a.strength;
    return QString::compare(a.ssid, b.ssid, Qt::CaseInsensitive);
}

int WiFiAccessPointsModel::_findInsertionPoint(const IWiFiManager::AccessPoint& ap) const
{
    for (int i = 0; i < m_accessPointList.size(); ++i) {
        if (_compare(m_accessPointList.at(i), ap) > 0)
            return i;
    }
    return m_accessPointList.size();
}

QString WiFiAccessPointsModel::_describe(const IWiFiManager::AccessPoint& ap)
{
    QStringList modes;
    for (const QString& mode : ap.securityModes)
        modes << QLatin1Char('"') + mode + QLatin1Char('"');
    return QStringLiteral("\n name=\"%1\" bssid=\"%2\" frequency= %3 securityModes= (%4) strength= %5")
        .arg(ap.ssid, ap.bssid)
        .arg(ap.frequency)
        .arg(modes.join(QStringLiteral(", ")))
        .arg(ap.strength);
}

void WiFiAccessPointsModel::eh_deviceDiscovered(IWiFiManager::AccessPoint ap)
{
    if (ap.ssid.isEmpty())
        return;
    int old = -1;
    for (int i = 0; i < m_accessPointList.size(); ++i) {
        const IWiFiManager::AccessPoint& row = m_accessPointList.at(i);
        if ((!ap.bssid.isEmpty() && row.bssid == ap.bssid) || row.ssid == ap.ssid) {
            old = i;
            break;
        }
    }
    const int insertAt = _findInsertionPoint(ap);
    if (old < 0) {
        QLOG(Log::Debug | Log::Bt).noquote() << "###### Insert row:" << insertAt << _describe(ap);
        if (!m_resetting)
            beginInsertRows(QModelIndex(), insertAt, insertAt);
        m_accessPointList.insert(insertAt, ap);
        if (!m_resetting)
            endInsertRows();
        return;
    }
    QLOG(Log::Debug | Log::Bt).noquote() << "******* Move row: OldIndex:" << old << ", newIndex:" << insertAt
                                         << _describe(ap);
    const int to = insertAt > old ? insertAt - 1 : insertAt;
    m_accessPointList.move(old, to);
    ap.configured = ap.configured || m_accessPointList.at(to).configured;
    m_accessPointList[to] = ap;
    if (!m_resetting)
        emit dataChanged(index(qMin(old, to), 0), index(qMax(old, to), kColumnCount - 1));
}

void WiFiAccessPointsModel::reset()
{
    _initialiseData();
}

void WiFiAccessPointsModel::_initialiseData()
{
    beginResetModel();
    m_wifiManager->resetListOfAccessPoints();
    m_accessPointList.clear();
    m_resetting = true;
    const QList<IWiFiManager::AccessPoint> configured = m_wifiManager->configuredAccessPoints();
    for (const IWiFiManager::AccessPoint& ap : configured)
        eh_deviceDiscovered(ap);
    m_resetting = false;
    endResetModel();
    m_wifiManager->scanForAccessPoints();
}
