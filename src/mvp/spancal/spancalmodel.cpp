/*
 * Holds the span calibration settings between the user's screen and the weighing side. The setters
 * take a change from the user, store it and emit one signal for the display and one ending in
 * FromUI; eh_spanCalSettingsChangedFromWeighScale takes the scale's report and emits only the
 * display signals, so a report is not sent back as a new request. Capacity and test weight travel
 * as counts, whole numbers of divisions, paired with a resolution code, and a reported change
 * replaces what the user typed. The status code and a note on the resolution together give the
 * message text.
 */
#include "mvp/spancal/spancalmodel.h"

#include "logging/debuglogger.h"
#include "mvp/loadcellsetup/loadcellsetupmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "weighscale/resolution.h"

#include <QCoreApplication>

#include <cmath>

SpanCalModel* SpanCalModel::m_instance = nullptr;

namespace {

const char* const kSpanCalModelContext = "Settings_LoadCell";
const char* const kSpanCalModelComment = "Error Message";

// The status texts of codes 1 to 26, by code.
const char* const kSpanCalModelStatusTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Wait... Performing no load measurement."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "No load measurement is done"),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Wait... Performing Test Weight measurement."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Test Weight measurement is done"),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Error - Can't get good reading."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Error - Test Weight too small"),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Error - The Test Weight is overloading the scale."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Error - The load cell has a large no load negative offset."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Error - The load cell output signal is reversed."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Error - No test load placed on the platform."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Error - Requires Zero Weight calibration first."),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Problem - The Test Weight is too small for an accurate calibration (less than 3% of capacity)."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Caution - The Test Weight is less than 1/3 of the Capacity."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Caution - The Test Weight is larger than the Capacity."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Problem - The number of divisions cannot be less than 2."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Caution - Weights of more than 32767 divisions cannot be recorded."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Caution - Weights of more than 8192 divisions cannot be recorded."),
    QT_TRANSLATE_NOOP("Settings_LoadCell", "Caution - The number of divisions is greater than 5000."),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Problem - The measured platform weight plus the Capacity will overload the indicator input at "
                       "full loading. (Range is -0.2 mV/V .. 3.7mV/V)"),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Problem - The Platform allowance plus the Capacity will overload the indicator input at full "
                       "loading. (Range is -0.2 mV/V .. 3.7mV/V)"),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Problem - The capacity in the other units will overload the indicator input at full loading."),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Caution - The microvolts per division is less than 0.3 - the scale may not be usable."),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Caution - The microvolts per division is less than 1.0 - It is recommended to stay above 1 uV/d."),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Caution - The microvolts per division can be less than 0.3 in fine resolution - the scale may "
                       "be unuseable."),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Caution - The microvolts per division can be less than 1.0 in fine resolution - It is "
                       "recommended to stay above 1 uV/d."),
    QT_TRANSLATE_NOOP("Settings_LoadCell",
                       "Error - The load cell table is full: the span calibration was not stored."),
};
// The table has 27 entries with index 0, so valid codes end at 26; the count follows when a text
// is appended.
constexpr int kSpanCalModelStatusCount = int(sizeof(kSpanCalModelStatusTexts) / sizeof(kSpanCalModelStatusTexts[0]));
constexpr int kSpanCalModelUncommentedCode = 2;
constexpr int kSpanCalModelNoLoadStartedCode = 1;
constexpr int kSpanCalModelTestWeightStartedCode = 3;
constexpr int kSpanCalModelTestWeightDoneCode = 4;

QString spanCalModelBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

SpanCalModel* SpanCalModel::Initialise()
{
    QV_ASSERT(SpanCalModel::m_instance == NULL);
    // The model has no QObject parent, so no parent deletes it; the caller has to.
    m_instance = new SpanCalModel();
    return m_instance;
}

SpanCalModel::SpanCalModel()
    : QObject(nullptr)
{
}

SpanCalModel::~SpanCalModel()
{
    // Clearing the pointer lets Initialise run again and keeps m_instance from pointing at a
    // deleted model.
    if (m_instance == this)
        m_instance = nullptr;
}

qint64 SpanCalModel::weightToCounts(double weight, int resolutionCode)
{
    const double r = Resolution::resolutionEnumToNumber(static_cast<Resolution::ResolutionCode>(resolutionCode));
    // A resolution of zero cannot be divided by and a negative one would turn the sign, so both
    // give 0 counts.
    if (r <= 0.0)
        return 0;
    // Adding a tenth of a division before truncating keeps a whole number of divisions from being
    // cut down by floating point error. With r = 0.1, 0.3 / 0.1 comes out just below 3 and would
    // give 2, but (0.01 + 0.3) / 0.1 is about 3.1 and gives 3. A larger remainder is dropped:
    // 100.3 with r = 0.5 is about 200.7 and gives 200.
    return qint64(std::trunc((r / 10.0 + weight) / r));
}

double SpanCalModel::countsToWeight(quint32 counts, int resolutionCode)
{
    // For whole divisions this undoes weightToCounts: 200 counts at 0.5 are 100. A weight of 100.3
    // sent out as 200 counts therefore comes back as 100.
    return double(counts)
           * Resolution::resolutionEnumToNumber(static_cast<Resolution::ResolutionCode>(resolutionCode));
}

QString SpanCalModel::spanCalStatusToString(int code)
{
    // Code 0 stands for no text and must not reach the table, whose entry 0 is null.
    if (code == 0)
        return QString(QLatin1String(""));
    // A code outside the table is returned as its number, 27 as "27", instead of reading past the
    // end.
    if (code < 0 || code >= kSpanCalModelStatusCount)
        return QString::number(code);
    // This text is looked up without the disambiguation comment. Qt treats the comment as part of
    // the key, so passing it would ask for a different entry.
    if (code == kSpanCalModelUncommentedCode)
        return QCoreApplication::translate(kSpanCalModelContext, kSpanCalModelStatusTexts[code]);
    return QCoreApplication::translate(kSpanCalModelContext, kSpanCalModelStatusTexts[code], kSpanCalModelComment);
}

int SpanCalModel::decimalPlaces() const
{
    // m_resolution is an index from 0, while the enumeration's codes start at
    // kFirstResolutionCode, hence the offset. The capacity and test weight resolution codes are
    // enumeration values already and are cast without it.
    return Resolution::determineDecimalPlaces(Resolution::resolutionEnumToNumber(
        static_cast<Resolution::ResolutionCode>(m_resolution + kFirstResolutionCode)));
}

bool SpanCalModel::isWaMConfigurationCounter() const
{
    return m_pendingAction == ResolutionChange || m_pendingAction == CapacityChange
           || m_pendingAction == ClearSpanCalibration;
}

void SpanCalModel::setSpanCalActive(bool active)
{
    if (active == m_spanCalActive)
        return;
    m_spanCalActive = active;
    // A note from this visit must not show up beside the result of a later calibration.
    if (!active)
        m_resolutionNote.clear();
    emit spanCalScreenActiveStatusChangedFromUI(active);
}

bool SpanCalModel::acceptWeight(const char* setter, double* weight)
{
    // NaN gets past the callers' equality test, since it equals nothing, and is stopped here
    // together with infinities and negative weights. A refused weight is left as it was; one above
    // kMaximumWeight is accepted but lowered to that limit through the pointer.
    if (!std::isfinite(*weight) || *weight < 0.0) {
        QLOG(Log::Error | Log::Scale) << QStringLiteral("SpanCalModel::%1 - weight refused:").arg(QLatin1String(setter))
                                      << *weight;
        return false;
    }
    *weight = qMin(*weight, kMaximumWeight);
    return true;
}

void SpanCalModel::setCapacity(double capacity)
{
    // The permission is asked last, so an unchanged or refused weight does not reach
    // WandMSetupModel.
    if (capacity == m_capacity || !acceptWeight("setCapacity", &capacity)
        || !WandMSetupModel::allowsMetrologicalChange("SpanCalModel::setCapacity",
                                                      WandMSetupModel::Counter::Configuration))
        return;
    m_capacity = capacity;
    QLOG(Log::Debug | Log::Scale) << "SpanCalModel::setCapacity() to " << capacity;
    emit spanCalCapacityChanged(capacity);
    // The conversion uses the resolution code last reported for the capacity, not m_resolution.
    // The limit is applied in 64 bits, before the narrowing to int, so a large count cannot
    // overflow. m_capacityCounts keeps its value until the scale reports a new one.
    const qint64 counts = qMin<qint64>(weightToCounts(capacity, m_capacityResolutionCode), kMaximumCounts);
    emit spanCalCapacityCountsChangedFromUI(int(counts));
}

void SpanCalModel::setResolution(int index)
{
    if (index == m_resolution)
        return;
    // Later code adds an offset to the index and casts it to a resolution code, so only 0 to
    // kLastResolutionIndex may be stored.
    if (index < 0 || index > kLastResolutionIndex) {
        QLOG(Log::Error | Log::Scale) << "SpanCalModel::setResolution - index refused:" << index;
        return;
    }
    if (!WandMSetupModel::allowsMetrologicalChange("SpanCalModel::setResolution",
                                                   WandMSetupModel::Counter::Configuration))
        return;
    m_resolution = index;
    QLOG(Log::Debug | Log::Scale) << "SpanCalModel::setResolution() to " << index;
    emit spanCalResolutionChanged(index);
    emit spanCalResolutionChangedFromUI(index);
}

void SpanCalModel::setTestWeight(double testWeight)
{
    if (testWeight == m_testWeight || !acceptWeight("setTestWeight", &testWeight))
        return;
    m_testWeight = testWeight;
    QLOG(Log::Debug | Log::Scale) << "SpanCalModel::setTestWeight() to " << testWeight;
    emit spanCalTestWeightChanged(testWeight);
    // Converted like the capacity, but with the test weight's own resolution code, which can
    // differ.
    const qint64 counts = qMin<qint64>(weightToCounts(testWeight, m_testWeightResolutionCode), kMaximumCounts);
    emit spanCalTestWeightCountsChangedFromUI(int(counts));
}

void SpanCalModel::setLiveTestWeight(bool live)
{
    if (live == m_liveTestWeight)
        return;
    m_liveTestWeight = live;
    QLOG(Log::Debug | Log::Scale) << "SpanCalModel::setLiveTestWeight() to " << spanCalModelBool(live);
    emit spanCalLiveTestWeightChanged(live);
    emit spanCalLiveTestWeightChangedFromUI(live);
}

void SpanCalModel::debugLogging(const QString& name, const QString& from, const QString& to) const
{
    QString prefix;
    // The prefix names the screen in use, with span calibration taking precedence; with neither
    // screen active the change is not logged.
    if (m_spanCalActive)
        prefix = QStringLiteral("SpanCal");
    else if (LoadCellSetupModel::instance() && LoadCellSetupModel::instance()->isLoadCellSetupScreenActive())
        prefix = QStringLiteral("SensCal");
    else
        return;
    QLOG(Log::System | Log::Scale) << QStringLiteral("%1:[%2] changed From[%3]to[%4]").arg(prefix, name, from, to);
}

void SpanCalModel::eh_spanCalSettingsChangedFromWeighScale(quint32 capacityCounts, int capacityResolutionCode,
                                                           quint32 testWeightCounts, int testWeightResolutionCode,
                                                           int resolutionIndex, bool liveTestWeight, int cellCode)
{
    // The flags collect what changed, and the signals wait until the members hold the whole
    // report, so a slot that reads the model does not see a mix of old and new values.
    bool capacityChanged = false;
    if (capacityResolutionCode != m_capacityResolutionCode) {
        debugLogging(QStringLiteral("Capacity resoution code"), QString::number(m_capacityResolutionCode),
                     QString::number(capacityResolutionCode));
        m_capacityResolutionCode = capacityResolutionCode;
        capacityChanged = true;
    }
    if (capacityCounts != m_capacityCounts) {
        debugLogging(QStringLiteral("Capacity Counts"), QString::number(m_capacityCounts),
                     QString::number(capacityCounts));
        m_capacityCounts = capacityCounts;
        capacityChanged = true;
    }
    // The engine reports more divisions than it keeps as 65000.
    if (capacityChanged || capacityCounts == kReplacedCounts) {
        // At kReplacedCounts the weight is worked out even if the counts repeat: two different
        // capacities typed by the user can both be reported as that value, and m_capacity would
        // otherwise keep the typed one.
        const double capacity = countsToWeight(capacityCounts, capacityResolutionCode);
        debugLogging(QStringLiteral("Capacity"), QString::number(m_capacity), QString::number(capacity));
        m_capacity = capacity;
        capacityChanged = true;
    }

    bool testWeightChanged = false;
    if (testWeightResolutionCode != m_testWeightResolutionCode) {
        debugLogging(QStringLiteral("Test Weight Resolution"), QString::number(m_testWeightResolutionCode),
                     QString::number(testWeightResolutionCode));
        m_testWeightResolutionCode = testWeightResolutionCode;
        testWeightChanged = true;
    }
    if (testWeightCounts != m_testWeightCounts) {
        debugLogging(QStringLiteral("Test Weight Counts"), QString::number(m_testWeightCounts),
                     QString::number(testWeightCounts));
        m_testWeightCounts = testWeightCounts;
        testWeightChanged = true;
    }
    // Either half alone changes the weight: 200 counts are 100 at a resolution of 0.5 but 200 at
    // 1.
    if (testWeightChanged) {
        const double testWeight = countsToWeight(testWeightCounts, testWeightResolutionCode);
        debugLogging(QStringLiteral("Test Weight"), QString::number(m_testWeight), QString::number(testWeight));
        m_testWeight = testWeight;
    }

    const bool resolutionChanged = resolutionIndex != m_resolution;
    if (resolutionChanged) {
        debugLogging(QStringLiteral("Resolution index"), QString::number(m_resolution),
                     QString::number(resolutionIndex));
        m_resolution = resolutionIndex;
    }
    const bool liveChanged = liveTestWeight != m_liveTestWeight;
    if (liveChanged) {
        debugLogging(QStringLiteral("Live Test weight option"), spanCalModelBool(m_liveTestWeight),
                     spanCalModelBool(liveTestWeight));
        m_liveTestWeight = liveTestWeight;
    }
    const bool cellChanged = cellCode != m_cellCode;
    if (cellChanged) {
        // Logged directly and not through debugLogging, so a changed cell code is recorded even
        // with no calibration screen active. A previous code of 0 is written as startUp, other
        // codes in hexadecimal.
        const QString from = m_cellCode == 0 ? QStringLiteral("startUp") : QString::number(m_cellCode, 16);
        QLOG(Log::System | Log::Scale)
            << QStringLiteral("CellCode changed From[0x%1]to[0x%2]").arg(from, QString::number(cellCode, 16));
        m_cellCode = cellCode;
    }

    if (capacityChanged)
        emit spanCalCapacityChanged(m_capacity);
    if (resolutionChanged)
        emit spanCalResolutionChanged(m_resolution);
    if (cellChanged)
        emit spanCalCellcodeChanged(m_cellCode);
    // Capacity, resolution and cell code are announced at any time, the test weight and the live
    // option only while span calibration is active. Their members are updated either way, so a
    // screen opened later has to read them from the model.
    if (!m_spanCalActive)
        return;
    if (testWeightChanged)
        emit spanCalTestWeightChanged(m_testWeight);
    if (liveChanged)
        emit spanCalLiveTestWeightChanged(m_liveTestWeight);
}

void SpanCalModel::eh_loadcellMeasurementChanged(double mVpV)
{
    m_loadcellMeasurement = mVpV;
    emit spanCalLoadcellMeasurementChanged(mVpV);
}

QString SpanCalModel::message() const
{
    const QString text = spanCalStatusToString(m_messageCode);
    // The note belongs to a finished test weight measurement, so it is added, on a second line,
    // only for code 4.
    if (m_messageCode != kSpanCalModelTestWeightDoneCode || m_resolutionNote.isEmpty())
        return text;
    return text + QLatin1Char('\n') + m_resolutionNote;
}

void SpanCalModel::eh_messageChanged(int code)
{
    // A new measurement starts without the last one's note.
    if (code == kSpanCalModelNoLoadStartedCode || code == kSpanCalModelTestWeightStartedCode)
        m_resolutionNote.clear();
    // Has to be stored before message() is called, which builds its text from m_messageCode.
    m_messageCode = code;
    const QString text = message();
    debugLogging(QStringLiteral("eh_messageChanged"), QString(), text);
    emit spanCalMessageChanged(text);
}

void SpanCalModel::eh_resolutionNoLongerOffered(const QString& chosen, const QString& taken)
{
    // Outside the screen no note is kept, since it would otherwise wait for the next calibration.
    if (!m_spanCalActive)
        return;
    m_resolutionNote = QCoreApplication::translate("Settings_LoadCell",
                                                   "The resolution %1 is no longer offered: the resolution is now %2.")
                           .arg(chosen, taken);
    debugLogging(QStringLiteral("eh_resolutionNoLongerOffered"), chosen, taken);
    // The note and code 4 can arrive in either order. If the code is already set, the message is
    // sent again with the note; if not, eh_messageChanged adds the note when code 4 comes, unless
    // a new measurement has cleared it.
    if (m_messageCode == kSpanCalModelTestWeightDoneCode)
        emit spanCalMessageChanged(message());
}
