/*
 * Keeps the last weight and daily gain received and works a prediction out again whenever either
 * one arrives. Both slots end in updateValue(), where each subclass combines the two inputs with a
 * target from the field settings and finishes with takeValue() or takeNoValue(). Those two store
 * the text and emit valueChanged().
 */
#include "features/predictionfeatures.h"

#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "features/featuresupport.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

PredictionFeature::PredictionFeature(QObject* parent)
    : AbstractFeature(parent)
{
}

bool PredictionFeature::isEnabled()
{
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void PredictionFeature::eh_weightChanged(double weight, bool)
{
    m_weight = weight;
    updateValue();
}

void PredictionFeature::eh_overallDailyWeightGainChanged(QString gain)
{
    // Text that is not a number, empty text included, clears the flag, so the next updateValue()
    // ends without a prediction.
    m_dailyGain = gain.toDouble(&m_dailyGainValid);
    updateValue();
}

void PredictionFeature::takeValue(const QString& value)
{
    // Compared before storing, as setValue() overwrites the text compared with.
    if (value == m_value)
        return;
    setValue(value);
    emit valueChanged();
}

void PredictionFeature::takeNoValue()
{
    setValue(kInvalidValue);
    emit valueChanged();
}

// --- DaysToTargetWeightModel

DaysToTargetWeightModel* DaysToTargetWeightModel::m_instance = nullptr;

DaysToTargetWeightModel* DaysToTargetWeightModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new DaysToTargetWeightModel(parent);
    return m_instance;
}

DaysToTargetWeightModel::DaysToTargetWeightModel(QObject* parent)
    : PredictionFeature(parent)
{
}

DaysToTargetWeightModel::~DaysToTargetWeightModel()
{
    // The constructor is public, so an object other than the shared one may end here; only the
    // shared one clears the pointer, and instance() then makes a new one.
    if (m_instance == this)
        m_instance = nullptr;
}

QString DaysToTargetWeightModel::getFeatureName() const
{
    return WeightTableModel::kDaysToWeightColumnName;
}

QString DaysToTargetWeightModel::getUnits() const
{
    return QCoreApplication::translate("WeighScreen", "days", "as a unit for the Days To Target Weight feature");
}

void DaysToTargetWeightModel::updateValue()
{
    // A zero gain would divide by zero below.
    if (m_dailyGainValid && m_dailyGain != 0 && Singleton<QuorvelApp>::exists()) {
        const int target = Singleton<QuorvelApp>::instance().fieldSettingsModel()->targetWeightInDTT();
        // Part days are cut off: from 450 to 500 at 0.8 a day is 62.5, shown as 62. A falling
        // weight works too: from 450 to 400 at -0.5 gives 100. A gain leading away from the target
        // gives a negative count.
        const int days = int((target - m_weight) / m_dailyGain);
        if (days >= 0) {
            takeValue(QString::number(days));
            return;
        }
    }
    takeNoValue();
}

// --- WeightOnDateModel

WeightOnDateModel* WeightOnDateModel::m_instance = nullptr;

WeightOnDateModel* WeightOnDateModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new WeightOnDateModel(parent);
    return m_instance;
}

WeightOnDateModel::WeightOnDateModel(QObject* parent)
    : PredictionFeature(parent)
{
}

WeightOnDateModel::~WeightOnDateModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString WeightOnDateModel::getFeatureName() const
{
    return WeightTableModel::kWeightOnDateColumnName;
}

QString WeightOnDateModel::getUnits() const
{
    if (!Singleton<QuorvelApp>::exists())
        return QString();
    return Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnitsStr();
}

void WeightOnDateModel::updateValue()
{
    if (m_dailyGainValid && Singleton<QuorvelApp>::exists()) {
        const QDate target = Singleton<QuorvelApp>::instance().fieldSettingsModel()->targetDate();
        // An invalid date counts as 0 days and so, like today or a past date, gives no prediction.
        const qint64 days = target.isValid() ? FeatureClock::today().daysTo(target) : 0;
        // 450 with 30 days at 0.75 gives 472.5, cut to 472.
        const int weight = int(m_weight + double(days) * m_dailyGain);
        if (days > 0 && weight > 0) {
            takeValue(QString::number(weight));
            return;
        }
    }
    takeNoValue();
}
