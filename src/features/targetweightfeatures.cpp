/*
 * Works out the live weight an animal should have at its age and offers it as three calculated
 * fields: the target, the distance to it and the percentage of it reached. Signals arrive at the
 * slots of the shared base class, which keeps the open animal's id and asks the subclass's
 * calculate() for a new text. The free functions do the arithmetic, with 0 for no target and -1
 * for no live weight; calculate() turns both into kInvalidValue. Each subclass keeps one shared
 * object, made at the first instance() call.
 */
#include "features/targetweightfeatures.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "features/featuresupport.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "logging/debuglogger.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "startup/quorvelapp.h"

#include <QDateTime>
#include <QDebug>
#include <QMap>

namespace {

// An average month, about 30.42 days, so an age of 365 days is 12 months.
constexpr double kDaysPerMonth = 365.0 / 12.0;
constexpr double kTargetPercent = 100.0;

} // namespace

double CalculateTargetWeight(double matureWeight, QDate birth, QDate day, QVector<int> breedAges,
                             QVector<double> breedPercentages)
{
    // Without both dates there is no age, so the caller gets "no target" rather than a weight for
    // a wrong age.
    if (!birth.isValid() || !day.isValid())
        return 0;
    QV_ASSERT(breedAges.count() == breedPercentages.count());
    const double months = double(birth.daysTo(day)) / kDaysPerMonth;
    double result = 0;
    if (matureWeight > 0 && months > 0) {
        // Keyed by age, so a later row with the same age replaces the earlier one.
        QMap<int, double> points;
        // Rows are read up to the shorter list only, so at() stays in range when the counts
        // differ.
        const int rows = std::min(breedAges.count(), breedPercentages.count());
        for (int i = 0; i < rows; ++i)
            points.insert(breedAges.at(i), matureWeight * breedPercentages.at(i));
        // Age 0 is the lower end until a table row below the animal's age is found.
        int lower = 0;
        int upper = 0;
        bool hasUpper = false;
        for (int i = 0; i < rows; ++i) {
            const int age = breedAges.at(i);
            // With ages in ascending order, lower ends as the last age below the animal's and
            // upper as the first age at or above it. An age equal to a row's makes that row the
            // upper one, which gives exactly its weight.
            if (months > age)
                lower = age;
            else if (!hasUpper) {
                upper = age;
                hasUpper = true;
            }
        }
        // No row at or above the age: the animal is past the table, or the table is empty.
        if (!hasUpper) {
            result = matureWeight;
        } else {
            // The fallback of 0 serves an animal younger than the first row, when the table has no
            // row for age 0.
            const double lowerWeight = points.value(lower, 0.0);
            const double upperWeight = points.value(upper);
            // Since lower < months <= upper, the divisor is above 0. With a mature weight of 600
            // and rows 12: 0.5 and 24: 0.75, an age of 18 months gives 300 + (450 - 300) * 6 / 12
            // = 375.
            result = lowerWeight + (upperWeight - lowerWeight) * (months - lower) / double(upper - lower);
        }
    }
    qDebug() << "CalculateTargetWeight" << matureWeight << months << result;
    return result;
}

double CalculateTargetWeight(qint64 animalId)
{
    if (animalId == -1 || !AnimalTableModel::m_instance || !Singleton<QuorvelApp>::exists())
        return 0;
    const AVMap row = AnimalTableModel::m_instance->getAnimalData(animalId);
    QString breed = row.value(AnimalTableModel::kBreedColumnName).toString();
    if (breed.isEmpty())
        breed = TargetFeature::kDefaultBreed;
    QDate birth;
    bool isNumber = false;
    // The date of birth is stored as seconds since the epoch. A blank or other text leaves birth
    // invalid, and the calculation below then returns 0.
    const uint stored = row.value(AnimalTableModel::kDOBColumnName).toString().toUInt(&isNumber);
    if (isNumber)
        birth = QDateTime::fromSecsSinceEpoch(stored).date();
    const FieldSettingsModel* settings = Singleton<QuorvelApp>::instance().fieldSettingsModel();
    // Only a blank breed takes the default's weight. A named breed whose weight does not read as a
    // number gives 0 here, and so no target.
    const double mature = settings->targetWeightBreedWeights().value(breed).toDouble();
    return CalculateTargetWeight(mature, birth, FeatureClock::today(), settings->targetWeightAges(),
                                 settings->targetWeightPercentages());
}

double GetCurrentLiveWeight()
{
    ILiveWeightModel* live = ILiveWeightModel::instance();
    if (!live || !live->isStable() || !live->isValidWeight())
        return -1;
    bool ok = false;
    const double weight = live->weight().toDouble(&ok);
    return ok ? weight : -1;
}

// --- TargetFeature

TargetFeature::TargetFeature(QObject* parent)
    : AbstractFeature(parent)
{
}

bool TargetFeature::isEnabled()
{
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

// Compares the displayed text, so a change too small to alter the rounded value announces nothing.
void TargetFeature::eh_recalculate()
{
    const QString value = calculate();
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}

void TargetFeature::eh_animalRecordOpened(qint64 id)
{
    // Set before the calculation, because calculate() reads the id from the member.
    m_animalId = id;
    eh_recalculate();
}

void TargetFeature::eh_animalRecordUpdated(qint64 id)
{
    if (id == m_animalId)
        eh_recalculate();
}

// Announces even when the value was already invalid. During the signal animalId() still gives the
// last animal, as the id is cleared after it.
void TargetFeature::reset()
{
    m_value = kInvalidValue;
    emit valueChanged();
    m_animalId = -1;
}

// --- TargetWeightFeature

TargetWeightFeature* TargetWeightFeature::m_instance = nullptr;

TargetWeightFeature* TargetWeightFeature::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new TargetWeightFeature(parent);
    return m_instance;
}

TargetWeightFeature::TargetWeightFeature(QObject* parent)
    : TargetFeature(parent)
{
}

TargetWeightFeature::~TargetWeightFeature()
{
    // The constructor is public, so only the shared object may clear the pointer; the next
    // instance() call then makes a new one.
    if (m_instance == this)
        m_instance = nullptr;
}

QString TargetWeightFeature::getFeatureName() const
{
    return WeightTableModel::kTargetWeightColumnName;
}

QString TargetWeightFeature::getUnits() const
{
    return FeatureSupport::weightLabel();
}

QString TargetWeightFeature::calculate() const
{
    const double target = CalculateTargetWeight(m_animalId);
    return target > 0 ? QString::number(target, 'f', FeatureSupport::displayDecimals()) : kInvalidValue;
}

// --- TargetWeightDifferenceFeature

TargetWeightDifferenceFeature* TargetWeightDifferenceFeature::m_instance = nullptr;

TargetWeightDifferenceFeature* TargetWeightDifferenceFeature::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new TargetWeightDifferenceFeature(parent);
    return m_instance;
}

TargetWeightDifferenceFeature::TargetWeightDifferenceFeature(QObject* parent)
    : TargetFeature(parent)
{
}

TargetWeightDifferenceFeature::~TargetWeightDifferenceFeature()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString TargetWeightDifferenceFeature::getFeatureName() const
{
    return WeightTableModel::kTargetWeightDifferenceColumnName;
}

QString TargetWeightDifferenceFeature::getUnits() const
{
    return FeatureSupport::weightLabel();
}

QString TargetWeightDifferenceFeature::calculate() const
{
    const double weight = GetCurrentLiveWeight();
    // Covers the -1 for no stable weight as well as an empty or negative reading.
    if (weight <= 0)
        return kInvalidValue;
    const double target = CalculateTargetWeight(m_animalId);
    // Positive above the target, negative below it: 310 against a target of 300 gives 10.
    return target > 0 ? QString::number(weight - target, 'f', FeatureSupport::displayDecimals()) : kInvalidValue;
}

// --- TargetWeightPercentageFeature

TargetWeightPercentageFeature* TargetWeightPercentageFeature::m_instance = nullptr;

TargetWeightPercentageFeature* TargetWeightPercentageFeature::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new TargetWeightPercentageFeature(parent);
    return m_instance;
}

TargetWeightPercentageFeature::TargetWeightPercentageFeature(QObject* parent)
    : TargetFeature(parent)
{
}

TargetWeightPercentageFeature::~TargetWeightPercentageFeature()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString TargetWeightPercentageFeature::getFeatureName() const
{
    return WeightTableModel::kTargetWeightPercentageColumnName;
}

QString TargetWeightPercentageFeature::calculate() const
{
    const double weight = GetCurrentLiveWeight();
    if (weight <= 0)
        return kInvalidValue;
    const double target = CalculateTargetWeight(m_animalId);
    // Rounded to a whole percent: 270 against a target of 300 gives 90. The test for a target
    // above 0 also keeps the division from dividing by 0.
    return target > 0 ? QString::number(weight / target * kTargetPercent, 'f', 0) : kInvalidValue;
}
