#include "features/weightgainmodel.h"

#include "database/database.h"
#include "database/preparedstatements.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/featureclock.h"
#include "features/featuresupport.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"

#include <QDebug>
#include <QHash>
#include <QSignalBlocker>
#include <QSqlQuery>

// The date form of a session start date that the database core writes itself;
// never translated.
const QString WeightGainModel::DATE_FORMAT_STR = QStringLiteral("yyyy-MM-dd");

WeightGainModel* WeightGainModel::m_instance = nullptr;

namespace {

bool usable(const QVariant& value, int type)
{
    return value.isValid() && value.canConvert(type);
}

// A text that reads as a number, or nothing.
bool readsAsNumber(const QString& text, double* number)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && number)
        *number = value;
    return ok;
}

// The statements of an animal's most recent and oldest earlier weighing;
// limited: only of sessions started before a given moment. Built once.
struct WeightGainStatements
{
    QString recent;
    QString oldest;
};

WeightGainStatements weightGainStatementsBuilt(bool limited)
{
    WeightGainStatements statements;
    const QString qualified = QStringLiteral("%1.%2");
    const QString weightColumn = qualified.arg(Database::kWeightTableName, WeightTableModel::kWeightColumnName);
    const QString startColumn =
        qualified.arg(Database::kSessionTableName, SessionTableModel::kSessionStartDateColumnName);
    const QString weightTest = QStringLiteral(" abs(%1) > 0 ").arg(weightColumn);
    const QString animalTest =
        QStringLiteral("%1 = ?").arg(qualified.arg(Database::kWeightTableName, WeightTableModel::kAnimalIdColumnName));
    const QString sessionColumn = qualified.arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName);
    QString sessionTest = QStringLiteral("%1 <> ?").arg(sessionColumn);
    if (limited)
        sessionTest += QStringLiteral(" AND CAST(%1 AS int) < ?").arg(startColumn);
    const QString join = QStringLiteral("%1 = %2 AND %3 ")
                             .arg(qualified.arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName),
                                  qualified.arg(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName),
                                  weightTest);

    statements.recent =
        QStringLiteral("SELECT %1,%2,%3,%4,%10 FROM %5,%6 WHERE %7 AND %8 AND %9 ")
            .arg(weightColumn, startColumn,
                 qualified.arg(Database::kWeightTableName, WeightTableModel::kWeightGainColumnName),
                 qualified.arg(Database::kWeightTableName, WeightTableModel::kDailyWeightGainColumnName),
                 Database::kWeightTableName, Database::kSessionTableName, animalTest, sessionTest, join)
            .arg(sessionColumn)
        + QStringLiteral("ORDER BY CAST(%1 AS int) DESC, %2 DESC, %3 DESC LIMIT 1")
              .arg(SessionTableModel::kSessionStartDateColumnName, WeightTableModel::kTimeStampColumnName,
                   qualified.arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName));
    statements.oldest =
        QStringLiteral("SELECT %1,%2,%10 FROM %3,%4 WHERE %5 AND %6 AND %7 ORDER BY CAST(%8 AS int) ASC , %9 ASC")
            .arg(weightColumn, startColumn, Database::kWeightTableName, Database::kSessionTableName, animalTest,
                 sessionTest, join, SessionTableModel::kSessionStartDateColumnName,
                 WeightTableModel::kTimeStampColumnName)
            .arg(sessionColumn)
        + QStringLiteral(", %1 ASC LIMIT 1").arg(qualified.arg(Database::kWeightTableName,
                                                                WeightTableModel::kWeightIdColumnName));
    return statements;
}

const WeightGainStatements& weightGainStatements(bool limited)
{
    static const WeightGainStatements all = weightGainStatementsBuilt(false);
    static const WeightGainStatements earlier = weightGainStatementsBuilt(true);
    return limited ? earlier : all;
}

} // namespace

struct WeightGainModel::Lookups::Data
{
    QHash<qint64, int> units;
    qint64 animalId = -1;
    QVector<Record> records;
};

void WeightGainModel::Lookups::setAnimalRecords(qint64 animalId, const QVector<Record>& records)
{
    d->animalId = animalId;
    d->records = records;
}

void WeightGainModel::Lookups::clearAnimalRecords()
{
    d->animalId = -1;
    d->records.clear();
}

void WeightGainModel::Lookups::recordGainsWritten(qint64 weightId, const QVariant& gain, const QVariant& dailyGain)
{
    // As the table gives them back: a value written as NULL reads as a
    // null text.
    const auto stored = [](const QVariant& value) {
        return value.toString().isEmpty() ? QVariant(QVariant::String) : value;
    };
    for (Record& record : d->records) {
        if (record.weightId == weightId) {
            record.gain = stored(gain);
            record.dailyGain = stored(dailyGain);
        }
    }
}

bool WeightGainModel::Lookups::earlierWeighings(qint64 animalId, qint64 excludedSession, bool limited, qint64 before,
                                                QList<QVariant>* recent, QList<QVariant>* oldest) const
{
    if (animalId < 0 || animalId != d->animalId)
        return false;
    recent->clear();
    oldest->clear();
    // The records are in the statements' order: the oldest is the first
    // that counts, the most recent the last.
    const Record* first = nullptr;
    const Record* last = nullptr;
    for (const Record& record : qAsConst(d->records)) {
        if (!record.weighed || record.sessionId == excludedSession)
            continue;
        if (limited && (record.sessionStartNumber.isNull() || record.sessionStartNumber.toLongLong() >= before))
            continue;
        if (!first)
            first = &record;
        last = &record;
    }
    if (last)
        *recent = {last->weight, last->sessionStart, last->gain, last->dailyGain, last->sessionId};
    if (first)
        *oldest = {first->weight, first->sessionStart, first->sessionId};
    return true;
}

WeightGainModel::Lookups::Lookups()
    : d(std::make_unique<Data>())
{
}

WeightGainModel::Lookups::~Lookups() = default;

QSqlQuery* WeightGainModel::Lookups::bound(const QString& text, const QList<QVariant>& values)
{
    QSqlQuery* query = PreparedStatements::get("WeightGainModel::Lookups::bound", text);
    if (!query)
        return nullptr;
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values.at(i).toString().isEmpty() ? QVariant() : values.at(i));
    return query;
}

int WeightGainModel::Lookups::sessionWeightUnits(qint64 sessionId)
{
    auto it = d->units.constFind(sessionId);
    if (it == d->units.cend())
        it = d->units.insert(sessionId, int(SessionTableModel::sessionWeightUnits(sessionId)));
    return it.value();
}

WeightGainModel* WeightGainModel::instance(QObject* parent)
{
    if (!m_instance)
        m_instance = new WeightGainModel(parent);
    return m_instance;
}

WeightGainModel::WeightGainModel(QObject* parent)
    : AbstractFeature(parent)
{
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

QDateTime WeightGainModel::readSessionStartDate(const QVariant& stored)
{
    const QString text = stored.toString();
    bool isNumber = false;
    const qint64 seconds = text.toLongLong(&isNumber);
    if (isNumber)
        return QDateTime::fromMSecsSinceEpoch(seconds * 1000);
    return QDateTime::fromString(text, DATE_FORMAT_STR);
}

qint64 WeightGainModel::currentSessionId()
{
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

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
    updatePrevWeightAndWeightGain();
}

void WeightGainModel::resetForAnotherAnimal()
{
    setGainResultToDefault();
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
    m_state.animalId = -1;
    m_state.forced = false;
    emit weightGainDaysChanged(-1);
    updatePrevWeightAndWeightGain();
}

void WeightGainModel::eh_currentSessionIdChanged()
{
    _updateCurrentSessionDate(currentSessionId());
    updatePrevWeightAndWeightGain();
}

void WeightGainModel::eh_weightStableChanged(double, bool stable)
{
    if (stable == m_state.stable)
        return;
    m_state.stable = stable;
    ILiveWeightModel* live = ILiveWeightModel::instance();
    double weight = 0;
    if (live && live->isValidWeight() && readsAsNumber(live->weight(), &weight))
        updateWeightGain(weight);
}

void WeightGainModel::eh_weightChanged(double weight, bool)
{
    updateWeightGain(weight);
}

void WeightGainModel::eh_weightGainSetupChanged()
{
    updatePrevWeightAndWeightGain();
}

QMap<QString, QVariant> WeightGainModel::forceUpdatePrevWeightAndWeightGain(qint64 sessionId, qint64 animalId,
                                                                            double weight, const QDateTime& recordTime,
                                                                            Lookups* lookups)
{
    // The edited record is computed on a copy of the state, with nothing
    // announced: the animal on the platform keeps its own results.
    const State live = m_state;
    const QSignalBlocker blocker(this);
    m_state.forced = true;
    m_state.animalId = animalId;
    if (recordTime.isValid())
        m_state.currentSessionDate = recordTime;
    else
        _updateCurrentSessionDate(sessionId);
    // The animal on the platform's earlier weights are not the record's: a
    // record with none found keeps none.
    resetForAnotherAnimal();
    updatePrevWeight(sessionId, m_state.currentSessionDate, lookups);
    if (weight > 0)
        updateWeightGain(weight);
    const QMap<QString, QVariant> values = results();
    m_state = live;
    return values;
}

QMap<QString, QVariant> WeightGainModel::results() const
{
    const auto text = [](const QString& value) {
        return readsAsNumber(value, nullptr) ? QVariant(value) : QVariant();
    };
    const auto gain = [](double value) {
        return value == INVALID_WEIGH_GAIN_DOUBLE_VALUE ? QVariant() : QVariant(FeatureSupport::weightText(value));
    };
    QMap<QString, QVariant> values;
    values.insert(WeightTableModel::kWeightGainColumnName, text(m_state.value));
    values.insert(WeightTableModel::kDailyWeightGainColumnName, text(m_state.recentDailyGain));
    values.insert(WeightTableModel::kOverallWeightGainColumnName, text(m_state.overallGain));
    values.insert(WeightTableModel::kOverallDailyWeightGainColumnName, text(m_state.overallDailyGain));
    values.insert(WeightTableModel::kPreviousWeightColumnName,
                  m_state.previousWeight < 0 ? QVariant() : QVariant(FeatureSupport::weightText(m_state.previousWeight)));
    values.insert(WeightTableModel::kPreviousWeightGainColumnName, gain(m_state.previousWeightGain));
    values.insert(WeightTableModel::kPreviousDailyWeightGainColumnName, gain(m_state.previousDailyWeightGain));
    values.insert(WeightTableModel::kTotalDaysColumnName,
                  m_state.totalDays < 0 ? QVariant() : QVariant(QString::number(m_state.totalDays)));
    values.insert(WeightTableModel::kGainDaysColumnName,
                  m_state.gainDays == -1 ? QVariant() : QVariant(QString::number(m_state.gainDays)));
    return values;
}

void WeightGainModel::updatePrevWeightAndWeightGain()
{
    updatePrevWeight(currentSessionId());
    ILiveWeightModel* live = ILiveWeightModel::instance();
    double weight = 0;
    if (live && readsAsNumber(live->weight(), &weight))
        updateWeightGain(weight);
}

void WeightGainModel::updatePrevWeight(qint64 excludedSession, const QDateTime& before, Lookups* lookups)
{
    qDebug() << "WeightGainModel::updatePrevWeight is called - using some hard-coded column names";
    if (m_state.animalId == -1) {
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

    const WeightGainStatements& statements = weightGainStatements(before.isValid());
    const QString& recentStatement = statements.recent;
    const QString& oldestStatement = statements.oldest;
    QList<QVariant> bound{m_state.animalId, excludedSession};
    if (before.isValid())
        bound << before.toSecsSinceEpoch();
    // An earlier session weighed in another unit counts in this session's.
    const auto unitsOf = [lookups](qint64 session) {
        return lookups ? units::weight::WeightUnits(lookups->sessionWeightUnits(session))
                       : SessionTableModel::sessionWeightUnits(session);
    };
    const units::weight::WeightUnits ownUnits = unitsOf(excludedSession);
    const auto inOwnUnits = [ownUnits, &unitsOf](const QVariant& session) {
        return weightunitsconversion::factor(unitsOf(session.toLongLong()), ownUnits);
    };
    // The animal's records when the caller read them already.
    QList<QVariant> knownRecent;
    QList<QVariant> knownOldest;
    const bool known = lookups
        && lookups->earlierWeighings(m_state.animalId, excludedSession, before.isValid(),
                                     before.isValid() ? before.toSecsSinceEpoch() : 0, &knownRecent, &knownOldest);
    const auto singleRow = [lookups, &bound, known, &knownRecent, &knownOldest,
                            &recentStatement](const QString& statement, bool* read) {
        if (known) {
            const QList<QVariant>& row = &statement == &recentStatement ? knownRecent : knownOldest;
            // As a statement without a row reads.
            *read = !row.isEmpty();
            return row;
        }
        if (!lookups)
            return SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(statement, bound), read);
        QSqlQuery* kept = lookups->bound(statement, bound);
        *read = false;
        return kept ? SqlUtils::execSqlSingleRowQuery(*kept, read) : QList<QVariant>();
    };
    bool ok = false;
    const QList<QVariant> recent = singleRow(recentStatement, &ok);
    bool recentAcceptable = true;
    if (ok && recent.size() >= 5) {
        const double factor = inOwnUnits(recent.at(4));
        const QVariant& weight = recent.at(0);
        const QDateTime date = usable(recent.at(1), QMetaType::QString) ? readSessionStartDate(recent.at(1))
                                                                         : QDateTime();
        const QVariant& gain = recent.at(2);
        const QVariant& dailyGain = recent.at(3);
        if (usable(weight, QMetaType::Double) && !weight.isNull()) {
            m_state.previousWeight = weight.toDouble() * factor;
            emit previousWeightChanged(m_state.previousWeight);
        }
        if (date.isValid()) {
            m_state.previousWeightDate = date;
            m_state.gainDays = int(date.daysTo(m_state.currentSessionDate));
            emit weightGainDaysChanged(m_state.gainDays);
        }
        if (usable(gain, QMetaType::Double) && !gain.isNull()) {
            m_state.previousWeightGain = gain.toDouble() * factor;
            emit previousWeightGainChanged(m_state.previousWeightGain);
        }
        if (usable(dailyGain, QMetaType::Double) && !dailyGain.isNull()) {
            m_state.previousDailyWeightGain = dailyGain.toDouble() * factor;
            emit previousDailyWeightGainChanged(m_state.previousDailyWeightGain);
        }
        recentAcceptable = usable(weight, QMetaType::Double) && date.isValid() && usable(gain, QMetaType::Double)
            && usable(dailyGain, QMetaType::Double);
        if (recentAcceptable) {
            qDebug() << QStringLiteral("Previous weight = %1 on %2")
                            .arg(m_state.previousWeight)
                            .arg(date.toString(DATE_FORMAT_STR));
        }
    }

    const QList<QVariant> oldest = singleRow(oldestStatement, &ok);
    if (!ok || oldest.size() < 3) {
        if (!recentAcceptable)
            resetPrevious();
        return;
    }
    const QVariant& weight = oldest.at(0);
    const QDateTime date =
        usable(oldest.at(1), QMetaType::QString) ? readSessionStartDate(oldest.at(1)) : QDateTime();
    if (usable(weight, QMetaType::Double) && !weight.isNull())
        m_state.oldestPreviousWeight = weight.toDouble() * inOwnUnits(oldest.at(2));
    if (date.isValid()) {
        m_state.oldestPreviousWeightDate = date;
        m_state.totalDays = int(date.daysTo(m_state.currentSessionDate));
        emit totalDaysChanged(m_state.totalDays);
    }
    if (usable(weight, QMetaType::Double) && date.isValid()) {
        qDebug() << QStringLiteral("Oldest Previous weight = %1 on %2")
                        .arg(m_state.oldestPreviousWeight)
                        .arg(date.toString(DATE_FORMAT_STR));
        if (!recentAcceptable)
            resetPrevious();
        return;
    }
    if (!recentAcceptable)
        resetPrevious();
    resetOldest();
}

void WeightGainModel::resetPrevious()
{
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

void WeightGainModel::resetOldest()
{
    m_state.oldestPreviousWeightDate = QDateTime();
    m_state.totalDays = -1;
    m_state.oldestPreviousWeight = INVALID_DOUBLE_VALUE;
    emit totalDaysChanged(-1);
}

void WeightGainModel::updateWeightGain(double weight)
{
    if (FeatureSupport::stateMachineFrozen() && !m_state.forced) {
        qDebug() << "WeightGainModel::updateWeightGain - weight frozen by statemachine - no updates";
        return;
    }
    if (!m_state.currentSessionDate.isValid() || (!m_state.stable && !m_state.forced)) {
        setGainResultToDefault();
        return;
    }
    if (m_state.previousWeight >= 0 && !m_state.previousWeightDate.isNull()) {
        const double difference = weight - m_state.previousWeight;
        const QString gain = FeatureSupport::weightText(difference);
        const qint64 days = m_state.previousWeightDate.daysTo(m_state.currentSessionDate);
        const QString dailyGain = days != 0 ? FeatureSupport::weightText(difference / double(days)) : kInvalidValue;
        qDebug() << QStringLiteral("WeightGainModel::updateWeightGain() - Current weight = %1. Most recent Prev weight "
                                   "= %2. Number of days = %3")
                        .arg(weight)
                        .arg(m_state.previousWeight)
                        .arg(days);
        if (m_state.value != gain) {
            m_state.value = gain;
            emit valueChanged();
        }
        if (m_state.recentDailyGain != dailyGain) {
            m_state.recentDailyGain = dailyGain;
            emit recentDailyWeightGainChanged(dailyGain);
        }
        const QString squared = FeatureSupport::weightText(difference * difference);
        if (m_state.squaredGain != squared) {
            m_state.squaredGain = squared;
            emit recentSquaredWeightGainChanged(squared);
        }
    }
    if (m_state.oldestPreviousWeight >= 0 && !m_state.oldestPreviousWeightDate.isNull()) {
        const double difference = weight - m_state.oldestPreviousWeight;
        const QString gain = FeatureSupport::weightText(difference);
        const qint64 days = m_state.oldestPreviousWeightDate.daysTo(m_state.currentSessionDate);
        const QString dailyGain = days != 0 ? FeatureSupport::weightText(difference / double(days)) : kInvalidValue;
        qDebug() << QStringLiteral("WeightGainModel::updateWeightGain() - Current weight = %1. Overall Prev weight = "
                                   "%2. Number of days = %3")
                        .arg(weight)
                        .arg(m_state.oldestPreviousWeight)
                        .arg(days);
        if (m_state.overallGain != gain) {
            m_state.overallGain = gain;
            emit overallWeightGainChanged(gain);
        }
        if (m_state.overallDailyGain != dailyGain) {
            m_state.overallDailyGain = dailyGain;
            emit overallDailyWeightGainChanged(dailyGain);
        }
    }
}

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
    m_state.currentSessionDate = FeatureClock::now();
    qDebug() << "WeightGainModel::updateCurrentSessionDate() - Current session date Invalid, but set it to: "
             << m_state.currentSessionDate;
}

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
