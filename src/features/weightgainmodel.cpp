/*
 * Keeps the weight gains of the animal being weighed up to date and works out those of an edited
 * record. A change of animal or session reads the session's start, then the animal's weighings,
 * and picks the earlier ones that count; each live weight is then set against that choice without
 * another read. All results sit in one state struct, so an edited record can borrow it and put it
 * back. WeightGainRule holds the arithmetic, while this code reads the database, guards against
 * unstable or frozen weights and announces changes. Lookups turns database rows into the rule's
 * records and remembers session facts between them.
 */
#include "features/weightgainmodel.h"

#include "database/database.h"
#include "database/preparedstatements.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "features/featuresupport.h"
#include "features/weightgainrule.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"

#include <QDebug>
#include <QHash>
#include <QSignalBlocker>
#include <QSqlQuery>

#include <cmath>

// The date form of a session start date that the database core writes itself;
// never translated.
const QString WeightGainModel::DATE_FORMAT_STR = QStringLiteral("yyyy-MM-dd");

WeightGainModel* WeightGainModel::m_instance = nullptr;

namespace {

// A text that reads as a number, or nothing.
bool readsAsNumber(const QString& text, double* number)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Written only on success, so the caller's starting value survives a text that is no number. A
    // null pointer asks for the test alone.
    if (ok && number)
        *number = value;
    return ok;
}

} // namespace

// What one Lookups object has looked up so far. Entries are not refreshed, so a Lookups should not
// outlive a change to a session's units.
struct WeightGainModel::Lookups::Data
{
    // Weight units by session id, held as int.
    QHash<qint64, int> units;
    // Calendar day in local time, by session start in seconds.
    QHash<qint64, QDate> days;
};

// Many records share a session, so the conversion to local time is done once for each start.
QDate WeightGainModel::Lookups::sessionDay(qint64 sessionStart)
{
    auto known = d->days.constFind(sessionStart);
    if (known == d->days.cend())
        known = d->days.insert(sessionStart, QDateTime::fromSecsSinceEpoch(sessionStart).date());
    return known.value();
}

WeightGainRule::Record WeightGainModel::Lookups::record(qint64 weightId, qint64 sessionId,
                                                        const QVariant& sessionStart, const QVariant& time,
                                                        const QVariant& weight, const QVariant& gain,
                                                        const QVariant& dailyGain)
{
    WeightGainRule::Record record;
    record.weightId = weightId;
    record.sessionId = sessionId;
    // The start is filled in by the call; dated tells whether it could be read, and has to be
    // looked at before sessionStart is used.
    record.dated = WeightGainRule::readSessionStart(sessionStart, &record.sessionStart);
    record.time = time.toString();
    bool isNumber = false;
    const double value = weight.toString().toDouble(&isNumber);
    record.weight = isNumber ? value : 0;
    // Zero, null and text that is no number do not count as a weighing, but a negative weight
    // does: "-2.5" is weighed with -2.5, "abc" is not weighed and gets 0.
    record.weighed = !weight.isNull() && isNumber && std::fabs(value) > 0;
    // Units belong to the session, not to the record, so weights of one animal can come in
    // different units.
    record.units = units::weight::WeightUnits(sessionWeightUnits(sessionId));
    // As the table gives them back: an empty text is no value.
    record.gain = gain.toString().isEmpty() ? QVariant() : gain;
    record.dailyGain = dailyGain.toString().isEmpty() ? QVariant() : dailyGain;
    return record;
}

// Gives the animal's non-zero weighings in no set order. An empty list can mean no weighings or a
// failed read; only read tells them apart.
QVector<WeightGainRule::Record> WeightGainModel::Lookups::weighings(qint64 animalId, bool* read)
{
    // Built once, at the first call. The first arg() call fills the nine lowest place markers, the
    // second %10 and %11. The join drops records whose session row is missing, and the abs() test
    // leaves out null and zero weights as record() would.
    static const QString statement =
        QStringLiteral("SELECT w.%1, w.%2, s.%3, w.%4, w.%5, w.%6, w.%7 FROM %8 w JOIN %9 s ON s.%10 = w.%2 "
                       "WHERE w.%11 = ? AND abs(w.%5) > 0")
            .arg(WeightTableModel::kWeightIdColumnName, WeightTableModel::kSessionIdColumnName,
                 SessionTableModel::kSessionStartDateColumnName, WeightTableModel::kTimeStampColumnName,
                 WeightTableModel::kWeightColumnName, WeightTableModel::kWeightGainColumnName,
                 WeightTableModel::kDailyWeightGainColumnName, Database::kWeightTableName,
                 Database::kSessionTableName)
            .arg(SessionTableModel::kSessionIdColumnName, WeightTableModel::kAnimalIdColumnName);
    QVector<WeightGainRule::Record> records;
    *read = false;
    // When the statement cannot be had, read stays false.
    QSqlQuery* query = bound(statement, {animalId});
    if (!query)
        return records;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(*query, read);
    records.reserve(rows.size());
    // The positions follow the column order of the SELECT; change both together.
    for (const QList<QVariant>& row : rows)
        records << record(row.value(0).toLongLong(), row.value(1).toLongLong(), row.value(2), row.value(3),
                          row.value(4), row.value(5), row.value(6));
    return records;
}

WeightGainModel::Lookups::Lookups()
    : d(std::make_unique<Data>())
{
}

WeightGainModel::Lookups::~Lookups() = default;

// Returns the statement with its values bound by position from 0, not yet run, or null when it
// could not be prepared.
QSqlQuery* WeightGainModel::Lookups::bound(const QString& text, const QList<QVariant>& values)
{
    QSqlQuery* query = PreparedStatements::get("WeightGainModel::Lookups::bound", text);
    if (!query)
        return nullptr;
    // A value whose text is empty is bound as NULL. In a comparison with "=" it then matches no
    // row.
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values.at(i).toString().isEmpty() ? QVariant() : values.at(i));
    return query;
}

// Asks the session table once for each session; the first answer holds for the life of this
// object.
int WeightGainModel::Lookups::sessionWeightUnits(qint64 sessionId)
{
    auto it = d->units.constFind(sessionId);
    if (it == d->units.cend())
        it = d->units.insert(sessionId, int(SessionTableModel::sessionWeightUnits(sessionId)));
    return it.value();
}

// The parent matters only in the call that makes the object.
WeightGainModel* WeightGainModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new WeightGainModel(parent);
    return m_instance;
}

WeightGainModel::WeightGainModel(QObject* parent)
    : AbstractFeature(parent)
{
    // The signals sent from here reach no listener yet; the call is for the starting values. The
    // session's start is read next, so the database should be open before the first instance()
    // call.
    setGainResultToDefault();
    _updateCurrentSessionDate(currentSessionId());
}

WeightGainModel::~WeightGainModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

QString WeightGainModel::getFeatureName() const
{
    return WeightTableModel::kWeightGainColumnName;
}

// The gain is calculated, so a value entered from outside is ignored.
void WeightGainModel::setValue(const QString&)
{
    qDebug() << "WeightGainModel::setValue - doing nothing";
}

QString WeightGainModel::getUnits() const
{
    return FeatureSupport::weightLabel();
}

bool WeightGainModel::isEnabled()
{
    return FeatureSupport::recordingLiveWeight() && FeatureSupport::shownOnDataEntryForm(getFeatureName());
}

// Gives an invalid date for a start that cannot be read, so callers test isValid().
QDateTime WeightGainModel::readSessionStartDate(const QVariant& stored)
{
    qint64 seconds = 0;
    return WeightGainRule::readSessionStart(stored, &seconds) ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime();
}

qint64 WeightGainModel::currentSessionId()
{
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

// Opening the same animal again does nothing. For another one the order counts: the old results go
// first, then the session's start is read, because choosing the earlier weighings depends on it.
void WeightGainModel::eh_animalID(qint64 id)
{
    const qint64 before = m_state.animalId;
    m_state.animalId = id;
    if (id == before)
        return;
    // The chart may open the next animal's record without ending the last
    // one here (its record deleted, ...): nothing of the last one's earlier
    // weighings or gains may stay for an animal that has none.
    resetForAnotherAnimal();
    // The session's start is read again: a session started without one takes
    // it with its first record, and the record's stored gains count from it.
    _updateCurrentSessionDate(currentSessionId());
    updatePrevWeightAndWeightGain();
}

void WeightGainModel::resetForAnotherAnimal()
{
    setGainResultToDefault();
    // setGainResultToDefault() leaves the squared gain alone, so it is cleared here, and announced
    // only if there was one.
    if (!m_state.squaredGain.isEmpty()) {
        m_state.squaredGain.clear();
        emit recentSquaredWeightGainChanged(m_state.squaredGain);
    }
    resetPrevious();
    resetOldest();
}

void WeightGainModel::eh_endOfAnimal(qint64)
{
    m_state.value = kInvalidValue;
    emit valueChanged();
    m_state.gainDays = -1;
    // Cleared before the update below, which then takes the branch for no animal and resets the
    // previous weights and the gains.
    m_state.animalId = -1;
    m_state.forced = false;
    emit weightGainDaysChanged(-1);
    updatePrevWeightAndWeightGain();
}

void WeightGainModel::eh_currentSessionIdChanged()
{
    // The start has to be the new session's before the weighings are chosen again.
    _updateCurrentSessionDate(currentSessionId());
    updatePrevWeightAndWeightGain();
}

void WeightGainModel::eh_weightStableChanged(double, bool stable)
{
    // Only a change of stability matters; repeated reports of the same state are dropped.
    if (stable == m_state.stable)
        return;
    // Stored before the update, which reads it: on turning unstable the gains go back to invalid,
    // on turning stable they are worked out from the live weight.
    m_state.stable = stable;
    ILiveWeightModel* live = ILiveWeightModel::instance();
    double weight = 0;
    if (live && live->isValidWeight() && readsAsNumber(live->weight(), &weight))
        updateWeightGain(weight);
}

// The stable argument is not used; the flag kept by eh_weightStableChanged() decides.
void WeightGainModel::eh_weightChanged(double weight, bool)
{
    updateWeightGain(weight);
}

void WeightGainModel::eh_weightGainSetupChanged()
{
    updatePrevWeightAndWeightGain();
}

QMap<QString, QVariant> WeightGainModel::forceUpdatePrevWeightAndWeightGain(qint64 sessionId, qint64 animalId,
                                                                            double weight)
{
    // The edited record is computed on a copy of the state, with nothing
    // announced: the animal on the platform keeps its own results.
    const State live = m_state;
    // Holds back the signals that the shared steps below send, until the function returns.
    const QSignalBlocker blocker(this);
    m_state.forced = true;
    m_state.animalId = animalId;
    // Has to precede updatePrevWeight(), which counts only sessions started before this date.
    _updateCurrentSessionDate(sessionId);
    // The animal on the platform's earlier weights are not the record's: a
    // record with none found keeps none.
    resetForAnotherAnimal();
    updatePrevWeight(sessionId);
    // Taken before the state is put back, as it needs the edited record's weighings and session
    // day.
    const QMap<QString, QVariant> values =
        WeightGainRule::values(m_state.earlier, m_state.currentSessionDate.date(), weight);
    // Restores the platform animal's id, session date and results and the forced flag in one step.
    // A return added above this line would leave the edited record's state behind.
    m_state = live;
    return values;
}

// Reads the weighings again and then applies the live weight at once, so the gains need not wait
// for the next reading. Without a readable live weight only the previous weights change.
void WeightGainModel::updatePrevWeightAndWeightGain()
{
    updatePrevWeight(currentSessionId());
    ILiveWeightModel* live = ILiveWeightModel::instance();
    double weight = 0;
    if (live && readsAsNumber(live->weight(), &weight))
        updateWeightGain(weight);
}

void WeightGainModel::updatePrevWeight(qint64 sessionId)
{
    qDebug() << "WeightGainModel::updatePrevWeight is called - using some hard-coded column names";
    // With no animal there is nothing to read. The whole state is cleared before the first signal,
    // so a listener that reads back sees no remains of the last animal.
    if (m_state.animalId == -1) {
        m_state.earlier = WeightGainRule::Earlier();
        m_state.previousWeight = INVALID_DOUBLE_VALUE;
        m_state.oldestPreviousWeight = INVALID_DOUBLE_VALUE;
        m_state.previousWeightDate = QDateTime();
        m_state.oldestPreviousWeightDate = QDateTime();
        m_state.gainDays = -1;
        m_state.totalDays = -1;
        m_state.previousWeightGain = INVALID_WEIGH_GAIN_DOUBLE_VALUE;
        m_state.previousDailyWeightGain = INVALID_WEIGH_GAIN_DOUBLE_VALUE;
        setGainResultToDefault();
        emit previousWeightChanged(INVALID_DOUBLE_VALUE);
        emit previousWeightGainChanged(INVALID_WEIGH_GAIN_DOUBLE_VALUE);
        emit previousDailyWeightGainChanged(INVALID_WEIGH_GAIN_DOUBLE_VALUE);
        emit totalDaysChanged(-1);
        return;
    }
    qDebug() << "WeightGainModel::updatePrevWeight() - Animal ID is " << m_state.animalId;

    // The animal's weighings, of which those of the sessions started before
    // the session's own date count (WeightGainRule).
    Lookups lookups;
    bool read = false;
    const QVector<WeightGainRule::Record> records = lookups.weighings(m_state.animalId, &read);
    // A failed read keeps the earlier weighings as they are. Callers that changed the animal have
    // already reset them, so another animal's weights cannot slip in.
    if (!read) {
        QLOG(Log::Warning | Log::Data) << "WeightGainModel::updatePrevWeight - the weighings of animal"
                                       << m_state.animalId << "were not read";
        return;
    }
    const QDateTime date = m_state.currentSessionDate;
    // Without a valid start it cannot be told which sessions came before, so no weighing counts.
    // The session's own units go along because the records may carry others.
    m_state.earlier = date.isValid()
        ? WeightGainRule::earlierWeighings(records, date.toSecsSinceEpoch(),
                                           units::weight::WeightUnits(lookups.sessionWeightUnits(sessionId)))
        : WeightGainRule::Earlier();
    const WeightGainRule::Earlier& earlier = m_state.earlier;
    // The most recent and the oldest earlier weighing are handled apart, each with its own reset
    // when there is none.
    if (!earlier.hasRecent) {
        resetPrevious();
    } else {
        m_state.previousWeight = earlier.recentWeight;
        emit previousWeightChanged(m_state.previousWeight);
        // The rule gives only a day, so the time is set to midnight.
        m_state.previousWeightDate = QDateTime(earlier.recentDate, QTime(0, 0));
        // Days run up to the session's own day, not to today; a session resumed later keeps its
        // count.
        m_state.gainDays = WeightGainRule::gainDays(earlier, date.date());
        emit weightGainDaysChanged(m_state.gainDays);
        // A record without gains of its own leaves the previous ones as
        // they were.
        if (!earlier.recentGain.isNull()) {
            m_state.previousWeightGain = earlier.recentGain.toDouble();
            emit previousWeightGainChanged(m_state.previousWeightGain);
        }
        if (!earlier.recentDailyGain.isNull()) {
            m_state.previousDailyWeightGain = earlier.recentDailyGain.toDouble();
            emit previousDailyWeightGainChanged(m_state.previousDailyWeightGain);
        }
        qDebug() << QStringLiteral("Previous weight = %1 on %2")
                        .arg(m_state.previousWeight)
                        .arg(earlier.recentDate.toString(DATE_FORMAT_STR));
    }
    if (!earlier.hasOldest) {
        resetOldest();
        return;
    }
    m_state.oldestPreviousWeight = earlier.oldestWeight;
    m_state.oldestPreviousWeightDate = QDateTime(earlier.oldestDate, QTime(0, 0));
    m_state.totalDays = WeightGainRule::totalDays(earlier, date.date());
    emit totalDaysChanged(m_state.totalDays);
    qDebug() << QStringLiteral("Oldest Previous weight = %1 on %2")
                    .arg(m_state.oldestPreviousWeight)
                    .arg(earlier.oldestDate.toString(DATE_FORMAT_STR));
}

// Clears hasRecent along with the displayed values, because updateWeightGain() works from the
// earlier weighings. The gain results themselves are left as they are; setGainResultToDefault() is
// for those.
void WeightGainModel::resetPrevious()
{
    m_state.earlier.hasRecent = false;
    m_state.previousWeight = INVALID_DOUBLE_VALUE;
    m_state.previousWeightGain = INVALID_WEIGH_GAIN_DOUBLE_VALUE;
    m_state.previousDailyWeightGain = INVALID_WEIGH_GAIN_DOUBLE_VALUE;
    m_state.previousWeightDate = QDateTime();
    m_state.gainDays = -1;
    emit weightGainDaysChanged(-1);
    emit previousWeightChanged(INVALID_DOUBLE_VALUE);
    emit previousWeightGainChanged(INVALID_WEIGH_GAIN_DOUBLE_VALUE);
    emit previousDailyWeightGainChanged(INVALID_WEIGH_GAIN_DOUBLE_VALUE);
}

// The counterpart for the oldest weighing: with hasOldest off, no overall gain is worked out from
// it.
void WeightGainModel::resetOldest()
{
    m_state.earlier.hasOldest = false;
    m_state.oldestPreviousWeightDate = QDateTime();
    m_state.totalDays = -1;
    m_state.oldestPreviousWeight = INVALID_DOUBLE_VALUE;
    emit totalDaysChanged(-1);
}

void WeightGainModel::updateWeightGain(double weight)
{
    // While frozen the results stay on show unchanged; a forced calculation passes.
    if (FeatureSupport::stateMachineFrozen() && !m_state.forced) {
        qDebug() << "WeightGainModel::updateWeightGain - weight frozen by statemachine - no updates";
        return;
    }
    // An unstable weight or an unknown session day would give a misleading gain, so the results go
    // back to invalid instead of keeping the last ones.
    if (!m_state.currentSessionDate.isValid() || (!m_state.stable && !m_state.forced)) {
        setGainResultToDefault();
        return;
    }
    const WeightGainRule::Gains gains =
        WeightGainRule::gains(m_state.earlier, m_state.currentSessionDate.date(), weight);
    // The rule gives an empty text where it has no daily gain. It is turned into the invalid value
    // before the comparison, so that an unchanged "none" is not announced again.
    const auto orInvalid = [](const QString& text) { return text.isEmpty() ? kInvalidValue : text; };
    // Without an earlier weight the results keep what they held.
    if (gains.hasRecent) {
        qDebug() << QStringLiteral("WeightGainModel::updateWeightGain() - Current weight = %1. Most recent Prev weight "
                                   "= %2. Number of days = %3")
                        .arg(weight)
                        .arg(m_state.previousWeight)
                        .arg(m_state.gainDays);
        // Each result is compared first and stored before its signal, so listeners hear only of
        // real changes and read the new value.
        if (m_state.value != gains.gain) {
            m_state.value = gains.gain;
            emit valueChanged();
        }
        const QString dailyGain = orInvalid(gains.dailyGain);
        if (m_state.recentDailyGain != dailyGain) {
            m_state.recentDailyGain = dailyGain;
            emit recentDailyWeightGainChanged(dailyGain);
        }
        if (m_state.squaredGain != gains.squaredGain) {
            m_state.squaredGain = gains.squaredGain;
            emit recentSquaredWeightGainChanged(gains.squaredGain);
        }
    }
    // Independent of the recent gain: this one is measured from the oldest earlier weighing.
    if (gains.hasOverall) {
        qDebug() << QStringLiteral("WeightGainModel::updateWeightGain() - Current weight = %1. Overall Prev weight = "
                                   "%2. Number of days = %3")
                        .arg(weight)
                        .arg(m_state.oldestPreviousWeight)
                        .arg(m_state.totalDays);
        if (m_state.overallGain != gains.overallGain) {
            m_state.overallGain = gains.overallGain;
            emit overallWeightGainChanged(gains.overallGain);
        }
        // The prediction features follow this signal, so an unchanged overall daily gain causes no
        // new prediction.
        const QString overallDailyGain = orInvalid(gains.overallDailyGain);
        if (m_state.overallDailyGain != overallDailyGain) {
            m_state.overallDailyGain = overallDailyGain;
            emit overallDailyWeightGainChanged(overallDailyGain);
        }
    }
}

// Cleared first, so that a failed read leaves an invalid date and not the last session's;
// updateWeightGain() then shows no gains.
void WeightGainModel::_updateCurrentSessionDate(qint64 sessionId)
{
    m_state.currentSessionDate = QDateTime();
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(SessionTableModel::kSessionStartDateColumnName, Database::kSessionTableName,
                                       SessionTableModel::kSessionIdColumnName);
    bool ok = false;
    const QString stored = SqlUtils::execSqlScalarStringQuery(SqlUtils::parameterizedQuery(statement, sessionId), &ok);
    if (!ok)
        return;
    const QDateTime date = readSessionStartDate(stored);
    if (date.isValid()) {
        m_state.currentSessionDate = date;
        qDebug() << "WeightGainModel::updateCurrentSessionDate() - Current session date " << date;
        return;
    }
    // A session whose start is missing or unreadable counts as starting now, so sessions begun
    // before this moment are its earlier ones. The time is kept in the state only and replaced at
    // the next read.
    m_state.currentSessionDate = FeatureClock::now();
    qDebug() << "WeightGainModel::updateCurrentSessionDate() - Current session date Invalid, but set it to: "
             << m_state.currentSessionDate;
}

// Sets the four results first and then sends the four signals, so a listener reading a second
// result finds it cleared too. The signals go out even when nothing changed.
void WeightGainModel::setGainResultToDefault()
{
    m_state.value = kInvalidValue;
    m_state.recentDailyGain = kInvalidValue;
    m_state.overallGain = kInvalidValue;
    m_state.overallDailyGain = kInvalidValue;
    emit valueChanged();
    emit recentDailyWeightGainChanged(m_state.recentDailyGain);
    emit overallWeightGainChanged(m_state.overallGain);
    emit overallDailyWeightGainChanged(m_state.overallDailyGain);
}
