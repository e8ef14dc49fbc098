/*
 * Turns the weight reports passed on by LiveWeightFilter into display text and into signals for
 * stability, weight and zero crossings. eh_WeightChanged stores a report, notes it in a
 * time-stamped history and only then announces the weight, while eh_liveWeightMessageChanged
 * decides whether the panel shows a weight or goes blank. readingAt searches that history for what
 * was shown at an earlier moment. Some getters ask the engine directly and can therefore be ahead
 * of the stored report. The simulation slots only set virtual converter counts; the resulting
 * weight comes back as an ordinary report.
 */
#include "mvp/liveweight/liveweightmodel.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "misc/monotonictime.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "weighscale/resolution.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

LiveWeightModel* LiveWeightModel::_instance = nullptr;

namespace {
// The state in which the session state machine waits, after a record, for
// the animal to leave; movement on the platform matters to it there.
const QString kLiveWeightRecordLockOutState = QStringLiteral("RecordLockOut");
} // namespace

void LiveWeightModel::Initialise(QObject* parent)
{
    // One model at a time: the destructor clears _instance, and only then may this be called
    // again.
    QV_ASSERT(LiveWeightModel::_instance == NULL);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    _instance = new LiveWeightModel(parent, app.weighScaleFacade(), app.generalSetupModel());
}

LiveWeightModel::LiveWeightModel(QObject* parent, WeighScaleFacade* facade, IGeneralSetupModel* generalSetup)
    : QObject(parent)
    , m_facade(facade)
    , m_generalSetup(generalSetup)
{
    QV_ASSERT(m_facade != nullptr);
    // The model listens to its own stableChanged, so each place that emits it with a stable weight
    // also clears the re-weigh highlight.
    const bool ok = bool(connect(this, &LiveWeightModel::stableChanged, this,
                                 &LiveWeightModel::eh_removeReweighSoftKeyHighLight));
    QV_ASSERT(ok);
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
    ILiveWeightModel::setInstance(this);
}

LiveWeightModel::~LiveWeightModel()
{
    // Withdraws only its own registration, so that destroying an older model does not unregister
    // one that has replaced it.
    if (ILiveWeightModel::instance() == this)
        ILiveWeightModel::setInstance(nullptr);
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    if (_instance == this)
        _instance = nullptr;
}

void LiveWeightModel::resetDamping()
{
    qDebug() << "Doing LiveWeightModel::resetDamping()";
    m_facade->handleResetDampingKeyPress();
}

double LiveWeightModel::weightAsDouble() const
{
    // Asks the engine, not m_weight: while the filter holds reports back, this value can move on
    // although the stored text stays.
    return m_facade->weight();
}

bool LiveWeightModel::isStable()
{
    return m_facade->isStable();
}

bool LiveWeightModel::isValidWeight()
{
    // A weight of 0 or below is not valid even when the message is, and neither is the -1 that
    // stands before the first report.
    return m_message == WeighScaleFacade::WeightValid && m_weight > 0;
}

LiveWeightModel::Reading LiveWeightModel::currentReading() const
{
    Reading reading;
    reading.text = m_weightText;
    reading.value = m_facade->weight();
    reading.stable = m_facade->isStable();
    // Must stay the same test as isValidWeight, which is not const and so cannot be called from
    // here.
    reading.valid = m_message == WeighScaleFacade::WeightValid && m_weight > 0;
    reading.message = m_message;
    reading.grossAtoDCounts = m_grossAtoDCounts;
    reading.weighingTime = m_weighingTime;
    return reading;
}

void LiveWeightModel::noteReading()
{
    const Reading reading = currentReading();
    // Repeated identical reports add no entry, so the time of an entry is when that reading first
    // appeared.
    if (!m_readings.empty() && m_readings.back().reading == reading)
        return;
    const qint64 now = MonotonicTime::getMilliSecondsSinceEpoch();
    // Entries are appended in time order, which readingAt relies on when it searches from the
    // back.
    m_readings.push_back({now, reading});
    // The oldest reading kept still tells what was shown from its time on,
    // so one older than the history's span stays while the next is in it.
    while (m_readings.size() > 1
           && (int(m_readings.size()) > kReadingHistoryMax || m_readings[1].atMs <= now - kReadingHistoryMs))
        m_readings.pop_front();
}

LiveWeightModel::Reading LiveWeightModel::readingAt(qint64 atMs, bool* known) const
{
    // Newest first, the first entry not later than the time asked for is what was shown then. With
    // entries at 100 and 250 ms, a question for 200 ms gets the entry of 100; one for 50 ms finds
    // nothing and reports known as false. The caller must pass a valid pointer, as it is written
    // on both paths.
    for (auto it = m_readings.crbegin(); it != m_readings.crend(); ++it) {
        if (it->atMs <= atMs) {
            *known = true;
            return it->reading;
        }
    }
    *known = false;
    // No weight: not valid, with no message of the engine's to blame.
    Reading none;
    none.text = QStringLiteral("0");
    none.message = WeighScaleFacade::WeightValid;
    return none;
}

void LiveWeightModel::holdReading(const Reading& reading)
{
    m_held = true;
    m_heldReading = reading;
}

void LiveWeightModel::releaseReading()
{
    // Only the flag is cleared; m_heldReading keeps its old content, so it means something only
    // while m_held is true.
    m_held = false;
}

void LiveWeightModel::resetWeight()
{
    // Goes through the normal report path, so the signals of a drop to zero are sent as well. The
    // capacity gives 80000 / 4 = 20000 divisions, and with 0.1 a span of 2000, hence four digits.
    eh_WeightChanged(0, 0.1, false, 80000, 0.1, true, false);
}

bool LiveWeightModel::messageShowsWeight() const
{
    // Wider than isValidWeight: during ZeroPending a weight is still shown, though it does not
    // count as valid.
    return m_message == WeighScaleFacade::ZeroPending || m_message == WeighScaleFacade::WeightValid;
}

bool LiveWeightModel::isGroupWeighingActive() const
{
    // The group count is the calculated feature of the "groupcount" column.
    const AbstractFeatureMapper* mapper = AbstractFeatureMapper::_instance;
    AbstractFeature* groupCount =
        mapper ? mapper->mapDbColumnNameToFeature(WeightTableModel::kGroupCountColumnName) : nullptr;
    // A count that is enabled but not yet entered leaves group weighing inactive, and the whole
    // weight is shown.
    return groupCount && groupCount->isEnabled() && groupCount->isValueValid()
        && !groupCount->getValue().isEmpty();
}

void LiveWeightModel::eh_WeightChanged(double weight, double resolution, bool stable, quint32 capacityFineQDivisions,
                                       double baseResolution, bool autoRange, bool weightsAndMeasures)
{
    // Before the first report the weight is -1, so a first positive report
    // leaves zero.
    const bool weightLeftZero = m_weight <= 0 && weight > 0;
    // Both crossings compare against the previous report, so they must be worked out before
    // m_weight is overwritten. From 350 to 0 or to -2 is a return to zero; from 0 to -2 is neither
    // crossing.
    const bool weightReturnedToZero = m_weight > 0 && weight <= 0;
    m_baseResolution = baseResolution;
    m_weight = weight;

    const int digits = determineDigitsRequired(capacityFineQDivisions, baseResolution, autoRange, weightsAndMeasures);
    const bool withDecimalPlace = determineDecimalPlaces(baseResolution) > 0;
    // The digit limit is settled before any text is formatted, because formatDisplayWeightOutput
    // cuts to m_maxDisplayDigits.
    if (digits != m_maxDisplayDigits || withDecimalPlace != m_withDecimalPlace) {
        m_maxDisplayDigits = digits;
        m_withDecimalPlace = withDecimalPlace;
        emit maxDisplayDigitsChanged(digits, withDecimalPlace);
    }
    qDebug() << "_maxDisplayDigitsRequired: " << m_maxDisplayDigits << "_isWithDecimalPlace:" << m_withDecimalPlace;

    m_decimals = determineDecimalPlaces(resolution);
    const QString text = QString::number(weight, 'f', m_decimals);
    // Compared as rounded text, so a change too small to show does not count: with one decimal,
    // 350.02 and 350.04 are both 350.0.
    const bool textUnchanged = text == m_weightText;
    const bool previousStable = m_stable;
    m_weightText = text;
    m_stable = stable;
    // These two are not part of the report and are fetched from the engine here, before
    // noteReading copies them into the history.
    m_grossAtoDCounts = m_facade->grossAtoDCounts();
    m_weighingTime = m_facade->weighingTime();
    // Noted ahead of the stability and weight signals below, so a listener that looks into the
    // history while handling them finds this reading.
    noteReading();
    qDebug() << "LiveWeightModel::eh_WeightChanged _weight(sz)= " << text << resolution << stable
             << capacityFineQDivisions / 4 << autoRange << weightsAndMeasures;

    // While the engine shows a message (zeroing, overload ...) neither the
    // stability nor the weight reaches the panel; the text is kept.
    bool showWeight = messageShowsWeight();
    // Stability is announced on its edges only and before the weight. The members already hold the
    // new report, so a slot that asks the model back gets current values.
    if (previousStable != stable) {
        if (showWeight)
            emit stableChanged(weight, stable);
    }
    if (showWeight && !textUnchanged) {
        if (isGroupWeighingActive())
            m_displayText = calculateAverageGroupWeight();
        else
            m_displayText = formatDisplayWeightOutput(text, m_decimals, &m_noDecimalPoint);
        emit weightChangedForDisplay(m_displayText, m_noDecimalPoint);
        emit weightChanged(weight, stable);
    } else if (showWeight) {
        // Tells listeners that a report came in although the shown text stayed the same.
        emit weightReportedUnchanged();
    }

    // The zero crossings do not depend on showWeight; they are sent even while an engine message
    // hides the weight.
    if (weightLeftZero)
        emit leftZero();
    // Livestock scales take the return to zero from the engine's near-zero
    // report (eh_returnToNearZero); banana scales from the drop itself.
    if (weightReturnedToZero && m_generalSetup
        && m_generalSetup->applicationMode() == IGeneralSetupModel::APPLICATION_BANANAS) {
        emit returnToZero();
        emit removeReweighSoftKeyHighLight();
    }
}

int LiveWeightModel::determineDigitsRequired(quint32 capacityFineQDivisions, double baseResolution, bool autoRange,
                                             bool weightsAndMeasures) const
{
    // The capacity arrives in quarter divisions: 80000 stands for 20000 divisions.
    const quint32 divisions = capacityFineQDivisions / 4;
    double span = 0;
    // Here the span is the real capacity in weight units: 20000 divisions of 1 need five digits,
    // while 20000 auto-ranged divisions of 0.1 reach 2000 and need four.
    if (baseResolution >= 1 || (autoRange && !weightsAndMeasures)) {
        span = divisions * baseResolution;
    } else {
        // The significant digit of a fractional division size scales the
        // division count (0.5 -> five times the divisions).
        const QString sixDecimals = QString::number(baseResolution, 'f', 6);
        // Only the significant digit counts, not its place: 0.5 and 0.05 both multiply by five, so
        // 20000 divisions give 100000 and six digits. A size without 1, 2 or 5 leaves the span at
        // 0 and ends with the minimum of four.
        if (sixDecimals.contains(QLatin1Char('1')))
            span = divisions;
        else if (sixDecimals.contains(QLatin1Char('2')))
            span = 2.0 * divisions;
        else if (sixDecimals.contains(QLatin1Char('5')))
            span = 5.0 * divisions;
        else
            QLOG(Log::Warning | Log::Gui) << "determineDigitsRequired" << "Invlid Divisions=" << divisions;
    }
    int digits = 4;
    if (span >= 100000)
        digits = 6;
    else if (span >= 10000)
        digits = 5;
    const WandMSetupModel* wandm = WandMSetupModel::instance();
    // High resolution mode adds one column to whatever the capacity needs.
    if (wandm && wandm->highResolutionMode())
        ++digits;
    return digits;
}

int LiveWeightModel::determineDecimalPlaces(double resolution)
{
    return Resolution::determineDecimalPlaces(resolution);
}

// Fits a number into the panel's columns: pads a coarse value with spaces, then cuts from the
// right until it fits m_maxDisplayDigits. The flag tells the caller that the text carries no
// decimal point although the display has a place for one. It also refreshes m_currentResolution
// and m_resolutionDecimals from the engine.
QString LiveWeightModel::formatDisplayWeightOutput(const QString& text, int decimals, bool* noDecimalPoint)
{
    QString output = text;
    bool withoutPoint = false;
    m_currentResolution = m_facade->getCurrentResolution();
    m_resolutionDecimals = determineDecimalPlaces(m_currentResolution);
    // A value coarser than the display keeps its digits in their columns.
    if (decimals < m_resolutionDecimals) {
        if (decimals == 0)
            withoutPoint = true;
        // With one decimal on the display, 350 becomes 350 and one space, so its last digit stays
        // in the units column.
        output.append(QString(m_resolutionDecimals - decimals, QLatin1Char(' ')));
    }
    const QLatin1Char point('.');
    const int digitCount = output.length() - (output.contains(point) ? 1 : 0);
    const auto finish = [&]() {
        // A cut can end right at the point, which must not stay behind: 1234.5 with four digits
        // becomes 1234 followed by a point, then 1234 with the flag set.
        if (output.endsWith(point)) {
            output.chop(1);
            withoutPoint = true;
        }
    };
    if (!output.startsWith(QLatin1Char('-'))) {
        if (digitCount > m_maxDisplayDigits) {
            output.chop(digitCount - m_maxDisplayDigits);
            finish();
        }
    } else if (!output.contains(point)) {
        // Only padding is given up for the minus sign, never a digit.
        while (output.length() > m_maxDisplayDigits && output.endsWith(QLatin1Char(' ')))
            output.chop(1);
    } else {
        // The minus takes a column and the point does not, hence the length less one. With four
        // columns, -123.4 loses its last digit, and finish then removes the bare point.
        while (output.contains(point) && output.length() - 1 > m_maxDisplayDigits)
            output.chop(1);
        finish();
    }
    if (noDecimalPoint)
        *noDecimalPoint = withoutPoint;
    return output;
}

QString LiveWeightModel::calculateAverageGroupWeight()
{
    // -1 marks values no report has set yet; the empty string keeps a made-up average off the
    // panel.
    if (m_baseResolution == -1.0 || m_weight == -1.0)
        return QString();
    double average = m_weight;
    const AbstractFeatureMapper* mapper = AbstractFeatureMapper::_instance;
    const AbstractFeature* groupCount =
        mapper ? mapper->mapDbColumnNameToFeature(WeightTableModel::kGroupCountColumnName) : nullptr;
    if (groupCount) {
        bool ok = false;
        // Text that is no whole number fails the conversion and, like a count of 0, leaves the
        // full weight. A weight of 1050 with a count of 3 gives 350.
        const int count = groupCount->getValue().toInt(&ok);
        // A count of 0 or less gives no average; the whole weight is shown.
        if (ok && count > 0)
            average = m_weight / count;
    }
    // The average is written with the decimals of the base resolution, not with those of the last
    // report.
    const int decimals = determineDecimalPlaces(m_baseResolution);
    return formatDisplayWeightOutput(QString::number(average, 'f', decimals), decimals, &m_noDecimalPoint);
}

void LiveWeightModel::eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage message)
{
    m_message = message;
    // A new message changes what counts as shown, so it gets its own history entry even when the
    // weight stays the same.
    noteReading();
    if (message == WeighScaleFacade::WeightValid) {
        // Brings back the text kept while the message was up, without waiting for the weight to
        // change.
        m_displayText = formatDisplayWeightOutput(m_weightText, m_decimals, &m_noDecimalPoint);
        emit weightChangedForDisplay(m_displayText, m_noDecimalPoint);
        return;
    }
    m_noDecimalPoint = false;
    m_displayText.clear();
    // With this cleared, the next stable report counts as a change in eh_WeightChanged and is
    // announced if the message then lets weights through, even if the weight was stable before.
    m_stable = false;
    emit weightChangedForDisplay(QString(), false);
    emit stableChanged(0, false);
}

void LiveWeightModel::eh_groupCountChanged()
{
    if (isGroupWeighingActive() && isValidWeight()) {
        const QString text = calculateAverageGroupWeight();
        // Sends a new count's average at once; otherwise it would have to wait for a report with a
        // different weight text.
        emit groupWeightChangedForDisplay(text, m_noDecimalPoint);
        return;
    }
    qDebug() << "LiveWeightModel::eh_groupCountChanged(): Group count disabled OR have not entered";
}

void LiveWeightModel::eh_refGrossAtoDCountsChanged(signed long counts)
{
    m_refGrossAtoDCounts = qint32(counts);
    emit refGrossAtoDCountsChanged(counts);
}

void LiveWeightModel::eh_liveWeightUnitsChanged(int units)
{
    // Repeating the current units sends no signal.
    if (units == m_units)
        return;
    m_units = units;
    emit weightUnitsChanged(units);
}

void LiveWeightModel::eh_returnToNearZero()
{
    emit returnToZero();
    emit removeReweighSoftKeyHighLight();
}

void LiveWeightModel::eh_removeReweighSoftKeyHighLight(double weight, bool stable)
{
    Q_UNUSED(weight)
    if (stable)
        emit removeReweighSoftKeyHighLight();
}

void LiveWeightModel::eh_loadbarConnectStatusChanged(bool connected)
{
    if (!connected)
        emit stableChanged(0, false);
}

void LiveWeightModel::eh_overrideWeightEntered(QString text)
{
    emit overrideWeightEntered(text);
}

void LiveWeightModel::eh_animalMovementDetected()
{
    // Movement is passed on only while the session state machine waits for
    // the animal to leave, before or after a record; without a machine
    // nobody waits.
    const SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // The null test comes first, so the state questions are put only to an existing machine.
    if (machine && (machine->isInPEOAStartState() || machine->isInState(kLiveWeightRecordLockOutState)))
        emit movement();
}

void LiveWeightModel::eh_zeroKeyPressed()
{
    qDebug() << "eh_zeroKeyPressed";
    m_facade->handleZeroKeyPress();
}

int LiveWeightModel::simulatedAdcCountsFromWeight(double weight)
{
    // 125 weight units correspond to 1677 counts: 250 gives 3354 above the empty platform. The
    // conversion to int drops any fraction, and a weight of 0 gives exactly the counts
    // eh_animalOffPlatform uses.
    return int(weight * 1677 / 125 + kLiveWeightEmptyPlatformCounts);
}

void LiveWeightModel::eh_simulateWeight(double weight)
{
    m_facade->setVirtualAdcValue(simulatedAdcCountsFromWeight(weight), kLiveWeightSimulationRampSteps);
}

void LiveWeightModel::eh_simulateWeight(int weight)
{
    eh_simulateWeight(double(weight));
}

void LiveWeightModel::eh_animalOffPlatform()
{
    m_facade->setVirtualAdcValue(kLiveWeightEmptyPlatformCounts, kLiveWeightSimulationRampSteps);
}

void LiveWeightModel::eh_simulateWeightChanged(int delta)
{
    bool ok = false;
    // Starts from the last reported text, so repeated steps during a ramp build on the weight
    // reported so far. Text that is no number changes nothing.
    const double weight = m_weightText.toDouble(&ok);
    if (ok)
        m_facade->setVirtualAdcValue(simulatedAdcCountsFromWeight(weight + delta), kLiveWeightSimulationRampSteps);
}

void LiveWeightModel::eh_simulateMovement()
{
    // Takes the same path as real movement, so it is passed on only in the states checked there.
    eh_animalMovementDetected();
}

void LiveWeightModel::eh_nextAnimalOntoPlatform()
{
    if (!m_facade->isVirtualLoadCell()) {
        // The empty platform is set before the cell is switched on, because the engine zeroes the
        // cell during the wait and would otherwise take a leftover load as zero.
        m_facade->setVirtualAdcValue(kLiveWeightEmptyPlatformCounts, kLiveWeightSimulationRampSteps);
        m_facade->setVirtualLoadCell(kLiveWeightSimulatedCellCode, true);
        // The engine recognises the simulated cell and zeroes it meanwhile.
        QEventLoop settle;
        QTimer::singleShot(kLiveWeightCellSettleMs, &settle, &QEventLoop::quit);
        // The nested loop keeps delivering timers and signals during the wait, so other slots of
        // this model may run before it returns.
        settle.exec();
    }
    double weight = 0;
    // Walks through the list in order: with three weights, indices 0 to 2 are used, and at 3 the
    // other branch begins again.
    if (m_simulationIndex >= 0 && m_simulationIndex < m_simulatedWeights.size()) {
        weight = m_simulatedWeights.at(m_simulationIndex);
        ++m_simulationIndex;
    } else {
        // Needs at least one weight in the list. Taking the first one here and setting the index
        // to 1 makes the next call continue with the second.
        weight = m_simulatedWeights.first();
        m_simulationIndex = 1;
    }
    eh_simulateWeight(weight);
}
