/*
 * Carries the results of WeightGainModel into eight features, each of which keeps one value as
 * text for one WeightTable column. A signal of the gain model reaches the feature's eh_ slot,
 * which turns "no value" into kInvalidValue, stores the text and emits valueChanged(). Seven of
 * the features go through GainFeature::takeValue(), which drops an unchanged value; GainDays
 * stores and announces directly. Each feature is a lazily made single instance, and
 * GainFeatures::initialise() creates them, registers them with the mapper and connects both the
 * gain model's outputs and its inputs.
 */
#include "features/gainfeatures.h"

#include "abstractfeature/abstractfeaturemapper.h"
#include "database/weighttablemodel.h"
#include "features/featuresupport.h"
#include "features/weightgainmodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "statemachine/statemachinesignaller.h"

#include <QDebug>

GainFeature::GainFeature(QObject* parent)
    : AbstractFeature(parent)
{
}

// The conversion is only a test; the original text is what gets stored, so "1.5" stays "1.5" and
// is not padded to two decimals. Empty text or other words fail the test and become kInvalidValue.
void GainFeature::takeText(const QString& text)
{
    bool isNumber = false;
    text.toDouble(&isNumber);
    takeValue(isNumber ? text : kInvalidValue);
}

// The caller decides what counts as no value, because the mark differs: a negative number for a
// weight, a special constant for a gain.
void GainFeature::takeNumber(double value, bool noValue)
{
    takeValue(noValue ? kInvalidValue : FeatureSupport::weightText(value));
}

// Compares texts, not numbers: 12.501 and 12.502 both become "12.50", so the second one is neither
// stored nor announced.
void GainFeature::takeValue(const QString& value)
{
    if (value == getValue())
        return;
    // setValue() is virtual, so an override such as DailyGainModel's runs here. It must come
    // before the signal, so that a slot calling getValue() reads the new value.
    setValue(value);
    emit valueChanged();
}

// --- DailyGainModel

DailyGainModel* DailyGainModel::m_instance = nullptr;

// The parent counts only in the call that creates the object; later calls return the same instance
// and ignore it. The other instance() methods below work the same way.
DailyGainModel* DailyGainModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new DailyGainModel(parent);
    return m_instance;
}

DailyGainModel::DailyGainModel(QObject* parent)
    : GainFeature(parent)
{
}

DailyGainModel::~DailyGainModel()
{
    // The parent may delete the feature, and clearing the pointer then lets instance() make a new
    // one instead of returning a dead object. The comparison matters because the constructor is
    // public: destroying a second object must not clear the pointer to the first.
    if (m_instance == this)
        m_instance = nullptr;
}

QString DailyGainModel::getFeatureName() const
{
    return WeightTableModel::kDailyWeightGainColumnName;
}

// Differs from the base version only in the debug trace, which also shows values set from outside
// the slot.
void DailyGainModel::setValue(const QString& value)
{
    qDebug() << "DailyGainModel::setValue: " << value;
    m_value = value;
}

QString DailyGainModel::getUnits() const
{
    return FeatureSupport::rateLabel();
}

bool DailyGainModel::isEnabled()
{
    // Looks at the first layout that lists the column, whereas the other features in this code ask
    // the data-entry form's layout.
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownInFirstLayout(getFeatureName());
}

void DailyGainModel::eh_recentDailyGainChanged(QString gain)
{
    takeText(gain);
}

// --- OverallGainModel

OverallGainModel* OverallGainModel::m_instance = nullptr;

OverallGainModel* OverallGainModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new OverallGainModel(parent);
    return m_instance;
}

OverallGainModel::OverallGainModel(QObject* parent)
    : GainFeature(parent)
{
}

OverallGainModel::~OverallGainModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString OverallGainModel::getFeatureName() const
{
    return WeightTableModel::kOverallWeightGainColumnName;
}

QString OverallGainModel::getUnits() const
{
    return FeatureSupport::weightLabel();
}

bool OverallGainModel::isEnabled()
{
    // Both conditions must hold: a gain between fleece or velvet weights is not offered even when
    // the form shows the column.
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void OverallGainModel::eh_overallGainChanged(QString gain)
{
    // The gain arrives as finished text, so its decimals are those the gain model chose.
    takeText(gain);
}

// --- OverallDailyGainModel

OverallDailyGainModel* OverallDailyGainModel::m_instance = nullptr;

OverallDailyGainModel* OverallDailyGainModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new OverallDailyGainModel(parent);
    return m_instance;
}

OverallDailyGainModel::OverallDailyGainModel(QObject* parent)
    : GainFeature(parent)
{
}

OverallDailyGainModel::~OverallDailyGainModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString OverallDailyGainModel::getFeatureName() const
{
    return WeightTableModel::kOverallDailyWeightGainColumnName;
}

QString OverallDailyGainModel::getUnits() const
{
    // A gain per day, hence the rate label; the plain overall gain above uses the weight label.
    return FeatureSupport::rateLabel();
}

bool OverallDailyGainModel::isEnabled()
{
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void OverallDailyGainModel::eh_overallDailyGainChanged(QString gain)
{
    takeText(gain);
}

// --- PrevWeightModel

PrevWeightModel* PrevWeightModel::m_instance = nullptr;

PrevWeightModel* PrevWeightModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new PrevWeightModel(parent);
    return m_instance;
}

PrevWeightModel::PrevWeightModel(QObject* parent)
    : GainFeature(parent)
{
}

PrevWeightModel::~PrevWeightModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString PrevWeightModel::getFeatureName() const
{
    return WeightTableModel::kPreviousWeightColumnName;
}

QString PrevWeightModel::getUnits() const
{
    return FeatureSupport::weightLabel();
}

bool PrevWeightModel::isEnabled()
{
    // Unlike the overall gains, this does not depend on the recording type, only on the form's
    // layout.
    return FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void PrevWeightModel::eh_PrevWeightChanged(double weight)
{
    // A negative weight is the mark for no previous weight. Zero is a value and is stored as
    // "0.00".
    takeNumber(weight, weight < 0);
}

// --- PrevWeightGainModel

PrevWeightGainModel* PrevWeightGainModel::m_instance = nullptr;

PrevWeightGainModel* PrevWeightGainModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new PrevWeightGainModel(parent);
    return m_instance;
}

PrevWeightGainModel::PrevWeightGainModel(QObject* parent)
    : GainFeature(parent)
{
}

PrevWeightGainModel::~PrevWeightGainModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString PrevWeightGainModel::getFeatureName() const
{
    return WeightTableModel::kPreviousWeightGainColumnName;
}

QString PrevWeightGainModel::getUnits() const
{
    return FeatureSupport::weightLabel();
}

bool PrevWeightGainModel::isEnabled()
{
    return FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void PrevWeightGainModel::eh_PrevWeightGainChanged(double gain)
{
    // A gain can rightly be negative, so a sign test like the one for the previous weight would
    // lose real losses: -1.5 must become "-1.50". The exact comparison relies on the sender
    // passing this very constant, not a computed number near it.
    takeNumber(gain, gain == WeightGainModel::INVALID_WEIGH_GAIN_DOUBLE_VALUE);
}

// --- PrevDailyWeightGainModel

PrevDailyWeightGainModel* PrevDailyWeightGainModel::m_instance = nullptr;

PrevDailyWeightGainModel* PrevDailyWeightGainModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new PrevDailyWeightGainModel(parent);
    return m_instance;
}

PrevDailyWeightGainModel::PrevDailyWeightGainModel(QObject* parent)
    : GainFeature(parent)
{
}

PrevDailyWeightGainModel::~PrevDailyWeightGainModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString PrevDailyWeightGainModel::getFeatureName() const
{
    return WeightTableModel::kPreviousDailyWeightGainColumnName;
}

QString PrevDailyWeightGainModel::getUnits() const
{
    return FeatureSupport::rateLabel();
}

bool PrevDailyWeightGainModel::isEnabled()
{
    return FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void PrevDailyWeightGainModel::eh_PrevDailyWeightGainChanged(double gain)
{
    // Uses the same mark for no value as the previous weight gain, for the same reason: an animal
    // that loses weight has a negative daily gain.
    takeNumber(gain, gain == WeightGainModel::INVALID_WEIGH_GAIN_DOUBLE_VALUE);
}

// --- TotalDaysModel

TotalDaysModel* TotalDaysModel::m_instance = nullptr;

TotalDaysModel* TotalDaysModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new TotalDaysModel(parent);
    return m_instance;
}

TotalDaysModel::TotalDaysModel(QObject* parent)
    : GainFeature(parent)
{
}

TotalDaysModel::~TotalDaysModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString TotalDaysModel::getFeatureName() const
{
    return WeightTableModel::kTotalDaysColumnName;
}

bool TotalDaysModel::isEnabled()
{
    return FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

void TotalDaysModel::eh_totalDaysChanged(int days)
{
    // Zero days is a valid count and gives "0"; a negative count gives kInvalidValue. The number
    // is written without decimals, so it bypasses takeNumber().
    takeValue(days < 0 ? kInvalidValue : QString::number(days));
}

// --- GainDays

GainDays* GainDays::m_instance = nullptr;

GainDays* GainDays::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new GainDays(parent);
    return m_instance;
}

GainDays::GainDays(QObject* parent)
    : GainFeature(parent)
{
}

GainDays::~GainDays()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString GainDays::getFeatureName() const
{
    return WeightTableModel::kGainDaysColumnName;
}

void GainDays::setValue(const QString& value)
{
    qDebug() << "GainDays::setValue()" << value;
    m_value = value;
}

bool GainDays::isEnabled()
{
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

// Calls setValue() directly, since the equality test in takeValue() would swallow a repeated
// count. Two signals with 30 thus give two valueChanged() signals, both with "30".
void GainDays::eh_weightGainDaysChanged(int days)
{
    // Here -1 is the mark for no count.
    setValue(days == -1 ? kInvalidValue : QString::number(days));
    emit valueChanged();
}

// --- start-up

namespace GainFeatures {

namespace {

// A connection converts to false when connect() failed. As this is a function and not a macro, the
// connect() call in its argument runs whatever QV_ASSERT expands to.
void check(const QMetaObject::Connection& connection)
{
    QV_ASSERT(connection);
}

} // namespace

// Meant to run once: a second call would add the connections again, and each slot would then run
// twice per signal. The mapper is used without a test and must not be null; the signaller may be.
void initialise(QObject* parent, AbstractFeatureMapper* mapper, SM::StateMachineSignaller* signaller)
{
    WeightGainModel* gains = WeightGainModel::instance(parent);
    DailyGainModel* daily = DailyGainModel::instance(parent);
    OverallGainModel* overall = OverallGainModel::instance(parent);
    OverallDailyGainModel* overallDaily = OverallDailyGainModel::instance(parent);
    PrevWeightModel* previous = PrevWeightModel::instance(parent);
    PrevWeightGainModel* previousGain = PrevWeightGainModel::instance(parent);
    PrevDailyWeightGainModel* previousDaily = PrevDailyWeightGainModel::instance(parent);
    TotalDaysModel* totalDays = TotalDaysModel::instance(parent);
    GainDays* gainDays = GainDays::instance(parent);
    // The element type is spelled out because the pointers have different classes, from which no
    // common list type could be deduced.
    for (AbstractFeature* feature : std::initializer_list<AbstractFeature*>{
             gains, daily, overall, overallDaily, previous, previousGain, previousDaily, totalDays, gainDays})
        mapper->registerAbstractFeature(feature);

    // Outputs first: each result signal of the gain model goes to the one feature that owns its
    // column. They are in place before the inputs below can set off a calculation.
    check(QObject::connect(gains, &WeightGainModel::weightGainDaysChanged, gainDays, &GainDays::eh_weightGainDaysChanged));
    check(QObject::connect(gains, &WeightGainModel::recentDailyWeightGainChanged, daily,
                           &DailyGainModel::eh_recentDailyGainChanged));
    check(QObject::connect(gains, &WeightGainModel::overallWeightGainChanged, overall,
                           &OverallGainModel::eh_overallGainChanged));
    check(QObject::connect(gains, &WeightGainModel::overallDailyWeightGainChanged, overallDaily,
                           &OverallDailyGainModel::eh_overallDailyGainChanged));
    check(QObject::connect(gains, &WeightGainModel::previousWeightChanged, previous,
                           &PrevWeightModel::eh_PrevWeightChanged));
    check(QObject::connect(gains, &WeightGainModel::previousWeightGainChanged, previousGain,
                           &PrevWeightGainModel::eh_PrevWeightGainChanged));
    check(QObject::connect(gains, &WeightGainModel::previousDailyWeightGainChanged, previousDaily,
                           &PrevDailyWeightGainModel::eh_PrevDailyWeightGainChanged));
    check(QObject::connect(gains, &WeightGainModel::totalDaysChanged, totalDays, &TotalDaysModel::eh_totalDaysChanged));

    // The session and live weight models must already exist at this point to be connected. One
    // that is missing is passed over, and nothing here connects it later.
    if (CurrentSessionModel::_instance)
        check(QObject::connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged, gains,
                               &WeightGainModel::eh_currentSessionIdChanged));
    if (LiveWeightModel::_instance) {
        check(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::stableChanged, gains,
                               &WeightGainModel::eh_weightStableChanged));
        check(QObject::connect(LiveWeightModel::_instance, &LiveWeightModel::weightChanged, gains,
                               &WeightGainModel::eh_weightChanged));
    }
    // By now the features are registered and the connections above made, so they can be listed and
    // asked for values. What is left out is the news of an animal being opened or finished,
    // without which the gain model does not learn which animal is on the platform from here.
    if (!signaller) {
        QLOG(Log::Warning | Log::State) << "GainFeatures::initialise - no state machine, gains not computed";
        return;
    }
    // The opened record tells the gain model which animal to work on, and endOfAnimal tells it
    // that this animal is done.
    check(QObject::connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, gains,
                           &WeightGainModel::eh_animalID));
    check(QObject::connect(signaller, &SM::StateMachineSignaller::endOfAnimal, gains, &WeightGainModel::eh_endOfAnimal));
}

} // namespace GainFeatures
