/*
 * Derives the carcass weight as a percentage of the live weight and publishes it as a field.
 * Weight readings, a changed percentage and a newly opened or unknown animal all go through one
 * calculation, which emits valueChanged only for a new text. Losing the loadbar clears the value
 * directly.
 */
#include "features/carcassweightmodel.h"

#include "database/weighttablemodel.h"
#include "features/featuresupport.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "startup/quorvelapp.h"

#include <QDebug>

CarcassWeightModel* CarcassWeightModel::m_instance = nullptr;

namespace {

constexpr double kPercent = 100.0;

} // namespace

CarcassWeightModel* CarcassWeightModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new CarcassWeightModel(parent);
    return m_instance;
}

CarcassWeightModel::CarcassWeightModel(QObject* parent)
    : AbstractFeature(parent)
{
}

CarcassWeightModel::~CarcassWeightModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString CarcassWeightModel::getFeatureName() const
{
    return WeightTableModel::kCarcassWeightColumnName;
}

QString CarcassWeightModel::getUnits() const
{
    return FeatureSupport::weightLabel();
}

bool CarcassWeightModel::isEnabled()
{
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void CarcassWeightModel::eh_calculateCarcassWeight(double weight, bool stable)
{
    // While frozen, the last value stays as it is, even if the reading is unstable or the
    // percentage changes.
    if (FeatureSupport::stateMachineFrozen()) {
        qDebug() << "CarcassWeightModel::readWeightFromLiveWeightModel - weight frozen by statemachine - no updates";
        return;
    }
    QString value = kInvalidValue;
    if (stable && Singleton<QuorvelApp>::exists()) {
        const double percent = Singleton<QuorvelApp>::instance().fieldSettingsModel()->carcassWeightPercent();
        // At 50 percent, a weight of 400 and one decimal: 50 / 100 * 400 gives "200.0".
        value = QString::number(percent / kPercent * weight, 'f', FeatureSupport::displayDecimals());
    }
    // Compares the rounded texts, so a change too small to show is not signalled: at 52 percent
    // and no decimals, 400 and 400.5 both give "208".
    if (value == m_value)
        return;
    m_value = value;
    qDebug() << "CarcassWeightModel::readWeightFromLiveWeightModel - Carcass weight = " << m_value;
    emit valueChanged();
}

void CarcassWeightModel::eh_carcassWeightPercentageChanged()
{
    // There may be no live weight model; the value then stays unchanged.
    ILiveWeightModel* live = ILiveWeightModel::instance();
    if (live)
        eh_calculateCarcassWeight(live->weightAsDouble(), live->isStable());
}

void CarcassWeightModel::eh_animalRecordOpened(qint64)
{
    eh_carcassWeightPercentageChanged();
    // Emitted even if the calculation left the value alone, so listeners refresh for the new
    // animal; when the value did change they are notified twice.
    emit valueChanged();
}

void CarcassWeightModel::eh_unknownAnimal()
{
    eh_carcassWeightPercentageChanged();
    emit valueChanged();
}

void CarcassWeightModel::eh_loadbarConnectStatusChanged(bool connected)
{
    qDebug() << "CarcassWeightModel::eh_loadbarConnectStatusChanged - loadbarConnect= "
             << (connected ? "true" : "false");
    // Connecting changes nothing here; the next calculation supplies a value. A disconnect clears
    // it even while the weight is frozen.
    if (connected)
        return;
    m_value = kInvalidValue;
    emit valueChanged();
}
