// The records check: every weighed record's worked-out values, worked out
// again here from the records alone, as the gains are defined (not by the
// program's own code): a record counts the weighings of the sessions that
// started before its own session, the most recent of them for its previous
// weight, gain, daily gain and the previous record's gains, the oldest for
// the overall gain and daily gain, and its days between the sessions'
// dates. Beside them: no weighed record without its animal, no session of
// weighed records without a start date, and no session that names two units.
// The one exception: the animals of a session whose start changed, marked in
// the database (SessionGainsWorkOut) as still to be worked out, are not
// compared where the slices have not come to them yet (their first weighed
// record in the session lies past the mark's progress): the program works
// them out when it runs next.

#include "programchecks.h"

#include "testboard.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kRecordsCheckKilogramsPerPound = 0.45359237;
// Stored gains carry two decimals.
constexpr double kRecordsCheckTolerance = 0.0051;

struct RecordsCheckSession
{
    std::optional<qint64> start; // seconds; none: no date that reads
    bool pounds = false;
};

struct RecordsCheckRecord
{
    qint64 id = 0;
    qint64 animal = 0;
    qint64 session = 0;
    double weight = 0;
    QString time;
    QHash<QString, QVariant> stored;
};

// A session start as stored: seconds, or the "yyyy-MM-dd" of the database's
// own first session.
std::optional<qint64> recordsCheckStart(const QVariant& stored)
{
    if (stored.isNull())
        return std::nullopt;
    bool isNumber = false;
    const qint64 seconds = stored.toString().toLongLong(&isNumber);
    if (isNumber)
        return seconds;
    const QDate day = QDate::fromString(stored.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return std::nullopt;
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

int recordsCheckDays(qint64 from, qint64 to)
{
    return int(QDateTime::fromSecsSinceEpoch(from).date().daysTo(QDateTime::fromSecsSinceEpoch(to).date()));
}

// The unit in force, as the settings document holds it (kilograms without
// one).
bool recordsCheckPoundsInForce(const TestBoard& board)
{
    QFile file(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return false;
    const QDomElement units = document.elementsByTagName(QStringLiteral("WeightUnits")).item(0).toElement();
    return units.text().trimmed() == QLatin1String("lb") || units.attribute(QStringLiteral("value")) == "lb";
}

bool recordsCheckNumber(const QVariant& value, double* number)
{
    if (value.isNull() || value.toString().isEmpty())
        return false;
    bool ok = false;
    *number = value.toString().toDouble(&ok);
    return ok;
}

// Compares one stored value with what it should be (none: no value).
void recordsCheckCompare(const RecordsCheckRecord& record, const QString& column, std::optional<double> expected,
                         QStringList* faults)
{
    double stored = 0;
    const bool has = recordsCheckNumber(record.stored.value(column), &stored);
    const bool same = expected ? has && std::fabs(stored - *expected) <= kRecordsCheckTolerance : !has;
    if (!same)
        *faults << QStringLiteral("record %1 (animal %2, session %3, weight %4): %5 is %6, the records give %7")
                       .arg(record.id)
                       .arg(record.animal)
                       .arg(record.session)
                       .arg(record.weight)
                       .arg(column, has ? QString::number(stored) : QStringLiteral("none"),
                            expected ? QString::number(*expected, 'f', 2) : QStringLiteral("none"));
}

} // namespace

QStringList ProgramChecks::recordsCheck(const TestBoard& board)
{
    const DatabaseAsLeft left(board);
    if (!left.exists())
        return {};
    if (left.path().isEmpty())
        return {left.error()};
    const QString name = QStringLiteral("recordscheck_%1").arg(quintptr(&board));
    QStringList faults;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(left.path());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            faults << QStringLiteral("the database cannot be opened: %1").arg(db.lastError().text());
        QSqlQuery query(db);
        const bool poundsInForce = recordsCheckPoundsInForce(board);
        QHash<qint64, RecordsCheckSession> sessions;
        static const QRegularExpression unitElement(QStringLiteral("<weightUnits>\\s*([^<]*?)\\s*</weightUnits>"));
        if (faults.isEmpty() && !query.exec(QStringLiteral("SELECT sessionid, sessionstartdate, sessionenv FROM "
                                                          "SessionTable")))
            faults << QStringLiteral("the sessions cannot be read: %1").arg(query.lastError().text());
        while (faults.isEmpty() && query.next()) {
            RecordsCheckSession session;
            session.start = recordsCheckStart(query.value(1));
            QSet<QString> named;
            auto it = unitElement.globalMatch(query.value(2).toString());
            while (it.hasNext())
                named.insert(it.next().captured(1));
            if (named.size() > 1 || (named.size() == 1 && !named.contains("kg") && !named.contains("lb")))
                faults << QStringLiteral("session %1 names the units %2")
                              .arg(query.value(0).toLongLong())
                              .arg(QStringList(named.values()).join(QStringLiteral(", ")));
            session.pounds = named.isEmpty() ? poundsInForce : named.contains(QStringLiteral("lb"));
            sessions.insert(query.value(0).toLongLong(), session);
        }
        // The animals a session's mark still holds for the next start.
        QSet<qint64> marked;
        if (faults.isEmpty()
            && !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = "
                                          "'SessionGainsWorkOut'")))
            faults << QStringLiteral("the tables cannot be listed: %1").arg(query.lastError().text());
        const bool marks = faults.isEmpty() && query.next() && query.value(0).toInt() > 0;
        if (marks
            && !query.exec(QStringLiteral("SELECT w.animalid FROM WeightTable w JOIN SessionGainsWorkOut m ON "
                                          "m.sessionid = w.sessionid WHERE abs(w.weight) > 0 GROUP BY w.animalid, "
                                          "m.sessionid HAVING min(w.weightid) > m.doneupto")))
            faults << QStringLiteral("the marked sessions cannot be read: %1").arg(query.lastError().text());
        while (marks && faults.isEmpty() && query.next())
            marked.insert(query.value(0).toLongLong());
        // Every weighed record. A record without its animal is one only
        // where a deletion of the animal took it away afterwards: the change
        // leaves the unit's modified mark on it.
        QHash<qint64, QVector<RecordsCheckRecord>> byAnimal;
        const QStringList derived{QStringLiteral("weightgain"),         QStringLiteral("dailyweightgain"),
                                  QStringLiteral("overallweightgain"),  QStringLiteral("overalldailyweightgain"),
                                  QStringLiteral("previousweight"),     QStringLiteral("previousweightgain"),
                                  QStringLiteral("previousdailyweightgain"), QStringLiteral("totaldays"),
                                  QStringLiteral("gaindays")};
        if (faults.isEmpty()
            && !query.exec(QStringLiteral("SELECT w.weightid, w.animalid, w.sessionid, w.weight, w.timestamp, "
                                          "ifnull(w.modified, ''), a.animalid IS NOT NULL, %1 FROM WeightTable w "
                                          "LEFT JOIN AnimalTable a ON a.animalid = w.animalid WHERE abs(w.weight) > 0")
                               .arg(QStringLiteral("w.") + derived.join(QStringLiteral(", w.")))))
            faults << QStringLiteral("the records cannot be read: %1").arg(query.lastError().text());
        while (faults.isEmpty() && query.next()) {
            RecordsCheckRecord record;
            record.id = query.value(0).toLongLong();
            record.animal = query.value(1).isNull() ? 0 : query.value(1).toLongLong();
            record.session = query.value(2).toLongLong();
            record.weight = query.value(3).toDouble();
            record.time = query.value(4).toString();
            for (int i = 0; i < derived.size(); ++i)
                record.stored.insert(derived.at(i), query.value(7 + i));
            if (!query.value(6).toBool()) {
                if (query.value(5).toString().isEmpty())
                    faults << QStringLiteral("record %1 (session %2) holds the weight %3 without an animal%4")
                                  .arg(record.id)
                                  .arg(record.session)
                                  .arg(record.weight)
                                  .arg(record.animal ? QStringLiteral(" (animal %1 is not stored)").arg(record.animal)
                                                     : QString());
                continue;
            }
            byAnimal[record.animal] << record;
        }
        // A session's records count days from its date: one that holds
        // weights has a date.
        QSet<qint64> undated;
        for (const QVector<RecordsCheckRecord>& records : qAsConst(byAnimal)) {
            for (const RecordsCheckRecord& record : records) {
                if (!sessions.value(record.session).start && !undated.contains(record.session)) {
                    undated.insert(record.session);
                    faults << QStringLiteral("session %1 holds weighed records (record %2) but no start date")
                                  .arg(record.session)
                                  .arg(record.id);
                }
            }
        }
        for (auto animal = byAnimal.cbegin(); animal != byAnimal.cend(); ++animal) {
            if (marked.contains(animal.key()))
                continue;
            const QVector<RecordsCheckRecord>& records = animal.value();
            for (const RecordsCheckRecord& record : records) {
                const RecordsCheckSession own = sessions.value(record.session);
                const RecordsCheckRecord* recent = nullptr;
                const RecordsCheckRecord* oldest = nullptr;
                // The order: the session's start, then the record's time and id.
                const auto before = [&sessions](const RecordsCheckRecord* a, const RecordsCheckRecord* b) {
                    const qint64 x = *sessions.value(a->session).start;
                    const qint64 y = *sessions.value(b->session).start;
                    if (x != y)
                        return x < y;
                    return a->time != b->time ? a->time < b->time : a->id < b->id;
                };
                if (own.start) {
                    for (const RecordsCheckRecord& other : records) {
                        const std::optional<qint64> start = sessions.value(other.session).start;
                        if (!start || *start >= *own.start)
                            continue;
                        if (!recent || before(recent, &other))
                            recent = &other;
                        if (!oldest || before(&other, oldest))
                            oldest = &other;
                    }
                }
                const auto inOwnUnits = [&sessions, &own](const RecordsCheckRecord& other, double value) {
                    const bool pounds = sessions.value(other.session).pounds;
                    if (pounds == own.pounds)
                        return value;
                    return own.pounds ? value / kRecordsCheckKilogramsPerPound : value * kRecordsCheckKilogramsPerPound;
                };
                std::optional<double> previous, gain, daily, previousGain, previousDaily, gainDays;
                std::optional<double> totalDays, overall, overallDaily;
                if (recent) {
                    const int days = recordsCheckDays(*sessions.value(recent->session).start, *own.start);
                    gainDays = days;
                    const double weight = inOwnUnits(*recent, recent->weight);
                    double number = 0;
                    if (recordsCheckNumber(recent->stored.value(QStringLiteral("weightgain")), &number))
                        previousGain = inOwnUnits(*recent, number);
                    if (recordsCheckNumber(recent->stored.value(QStringLiteral("dailyweightgain")), &number))
                        previousDaily = inOwnUnits(*recent, number);
                    if (weight >= 0) {
                        previous = weight;
                        if (record.weight > 0) {
                            gain = record.weight - weight;
                            if (days != 0)
                                daily = *gain / days;
                        }
                    }
                }
                if (oldest) {
                    const int days = recordsCheckDays(*sessions.value(oldest->session).start, *own.start);
                    totalDays = days;
                    const double weight = inOwnUnits(*oldest, oldest->weight);
                    if (weight >= 0 && record.weight > 0) {
                        overall = record.weight - weight;
                        if (days != 0)
                            overallDaily = *overall / days;
                    }
                }
                recordsCheckCompare(record, QStringLiteral("previousweight"), previous, &faults);
                recordsCheckCompare(record, QStringLiteral("weightgain"), gain, &faults);
                recordsCheckCompare(record, QStringLiteral("dailyweightgain"), daily, &faults);
                recordsCheckCompare(record, QStringLiteral("gaindays"), gainDays, &faults);
                recordsCheckCompare(record, QStringLiteral("previousweightgain"), previousGain, &faults);
                recordsCheckCompare(record, QStringLiteral("previousdailyweightgain"), previousDaily, &faults);
                recordsCheckCompare(record, QStringLiteral("totaldays"), totalDays, &faults);
                recordsCheckCompare(record, QStringLiteral("overallweightgain"), overall, &faults);
                recordsCheckCompare(record, QStringLiteral("overalldailyweightgain"), overallDaily, &faults);
                // The stored daily gain is the stored gain over the stored
                // days, whatever the records give.
                double storedGain = 0;
                double storedDays = 0;
                double storedDaily = 0;
                if (recordsCheckNumber(record.stored.value(QStringLiteral("weightgain")), &storedGain)
                    && recordsCheckNumber(record.stored.value(QStringLiteral("gaindays")), &storedDays)
                    && recordsCheckNumber(record.stored.value(QStringLiteral("dailyweightgain")), &storedDaily)
                    && storedDays != 0
                    && std::fabs(storedDaily - storedGain / storedDays) > kRecordsCheckTolerance * 2)
                    faults << QStringLiteral("record %1: its daily gain %2 is not its gain %3 over its %4 gain days")
                                  .arg(record.id)
                                  .arg(storedDaily)
                                  .arg(storedGain)
                                  .arg(storedDays);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // A fault of the rule shows in many records: the first ones tell it.
    constexpr int kShown = 20;
    if (faults.size() > kShown) {
        const int more = faults.size() - kShown;
        faults = faults.mid(0, kShown);
        faults << QStringLiteral("and %1 more").arg(more);
    }
    return faults;
}
