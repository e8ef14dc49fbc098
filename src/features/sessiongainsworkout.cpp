#include "features/sessiongainsworkout.h"

#include "database/database.h"
#include "database/databaselending.h"
#include "database/idleslices.h"
#include "database/sqlslicedwork.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/storedweightgains.h"
#include "features/weightgainmodel.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

bool SessionGainsWorkOut::s_started = false;
int SessionGainsWorkOut::s_slicesRun = 0;
int SessionGainsWorkOut::s_animalsWorkedOut = 0;

namespace {

// The marks: the session, and the id of the last of its weighed records
// whose animal is worked out (0: none yet). The animals are worked out in
// the order of their first weighed record in the session, by id.
const QString kGainsWorkOutTable = QStringLiteral("SessionGainsWorkOut");

// The most records read at a time. A read costs about as much a record as
// working out a record's animal, so a slice reads about as many as its time
// works out: one more than the last slice worked out in its time (the read
// grows again while a slice's reads run out before its time does).
constexpr int kGainsWorkOutMostRecordsRead = 32;
int g_gainsWorkOutRecordsRead = kGainsWorkOutMostRecordsRead;
// A slice's CPU time beside its wall time, as a part of it (5 ms of the
// default 60): a processor held to a share of its time runs the program in
// bursts, and a slice whose work and commit outlast one burst holds the loop
// over the periods between bursts.
constexpr int kGainsWorkOutSliceCpuDivisor = 12;
// The first slice's wait after the change that marked a session: a few
// periods of the processor's share (10 ms of every 100), so that the
// change's own turns run first however they fall across the periods.
constexpr int kGainsWorkOutFirstSliceAfterMs = 300;
// The thread's CPU time the last slice's commit took: the next slice's work
// ends that much before its time, so that its commit is in its time too.
double g_gainsWorkOutCommitCpuMs = 0;

// The condition of a weighed record; prefix: the weight table's alias.
QString gainsWorkOutWeighed(const QString& prefix = QString())
{
    return QStringLiteral("abs(%1%2) > 0").arg(prefix, WeightTableModel::kWeightColumnName);
}

// The statements of the marks and the slices, kept prepared from slice to
// slice (WeightGainModel::Lookups::bound): each slice is one turn of the
// loop, and preparing them again in every one cost more than a record.
const QString& gainsWorkOutCountText()
{
    static const QString text = QStringLiteral("SELECT count(*) FROM %1").arg(kGainsWorkOutTable);
    return text;
}

const QString& gainsWorkOutMarkText()
{
    static const QString text =
        QStringLiteral("INSERT OR REPLACE INTO %1 (sessionid, doneupto) VALUES (?, 0)").arg(kGainsWorkOutTable);
    return text;
}

// Whether the animal has a weighed record in a marked session.
const QString& gainsWorkOutWholeText()
{
    static const QString text =
        QStringLiteral("SELECT 1 FROM %1 w JOIN %2 m ON m.sessionid = w.%3 WHERE w.%4 = ? AND %5 LIMIT 1")
            .arg(Database::kWeightTableName, kGainsWorkOutTable, WeightTableModel::kSessionIdColumnName,
                 WeightTableModel::kAnimalIdColumnName, gainsWorkOutWeighed(QStringLiteral("w.")));
    return text;
}

const QString& gainsWorkOutNextMarkText()
{
    static const QString text =
        QStringLiteral("SELECT sessionid, doneupto FROM %1 ORDER BY sessionid LIMIT 1").arg(kGainsWorkOutTable);
    return text;
}

// The session's next weighed records by id, through the index of a session's
// records by key, each with whether it is its animal's first weighed record
// in the session: the animal is worked out there, once.
const QString& gainsWorkOutNextRecordsText()
{
    using W = WeightTableModel;
    static const QString text =
        QStringLiteral("SELECT %1, %2, NOT EXISTS (SELECT 1 FROM %3 e WHERE e.%2 = %3.%2 AND e.%6 = %3.%6 AND e.%1 < "
                       "%3.%1 AND %7) FROM %3 WHERE %4 = ? AND %1 > ? AND %5 ORDER BY %1 LIMIT ?")
            .arg(W::kWeightIdColumnName, W::kAnimalIdColumnName, Database::kWeightTableName,
                 Database::sessionKeyOrderExpression(), gainsWorkOutWeighed(), W::kSessionIdColumnName,
                 gainsWorkOutWeighed(QStringLiteral("e.")));
    return text;
}

const QString& gainsWorkOutProgressText()
{
    static const QString text = QStringLiteral("UPDATE %1 SET doneupto = ? WHERE sessionid = ?").arg(kGainsWorkOutTable);
    return text;
}

const QString& gainsWorkOutUnmarkText()
{
    static const QString text = QStringLiteral("DELETE FROM %1 WHERE sessionid = ?").arg(kGainsWorkOutTable);
    return text;
}

qint64 gainsWorkOutMarks(bool* ok)
{
    WeightGainModel::Lookups lookups;
    QSqlQuery* query = lookups.bound(gainsWorkOutCountText(), {});
    *ok = false;
    return query ? SqlUtils::execSqlScalarInteger64Query(*query, ok) : 0;
}

} // namespace

bool SessionGainsWorkOut::createTable()
{
    if (SqlUtils::execSqlCommand(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (sessionid INTEGER PRIMARY KEY, "
                                                "doneupto INTEGER NOT NULL DEFAULT 0)")
                                     .arg(kGainsWorkOutTable)))
        return true;
    QLOG(Log::Error | Log::Db) << "SessionGainsWorkOut::createTable - the table of sessions to work out was not made";
    return false;
}

bool SessionGainsWorkOut::mark(qint64 sessionId)
{
    WeightGainModel::Lookups lookups;
    QSqlQuery* query = lookups.bound(gainsWorkOutMarkText(), {sessionId});
    if (query && SqlUtils::execSqlCommand(*query))
        return true;
    QLOG(Log::Error | Log::Data) << "SessionGainsWorkOut::mark - session" << sessionId
                                 << "was not marked for its gains";
    return false;
}

bool SessionGainsWorkOut::animalsToWorkOutWhole(const QList<qint64>& animals, QList<qint64>* whole)
{
    whole->clear();
    if (animals.isEmpty())
        return true;
    bool ok = false;
    // Nearly always none: one look at the marks.
    const qint64 marks = gainsWorkOutMarks(&ok);
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "SessionGainsWorkOut::animalsToWorkOutWhole - the marks were not read";
        return false;
    }
    if (marks == 0)
        return true;
    WeightGainModel::Lookups lookups;
    for (const qint64 animalId : animals) {
        QSqlQuery* query = lookups.bound(gainsWorkOutWholeText(), {animalId});
        if (!query || !query->exec()) {
            QLOG(Log::Error | Log::Data) << "SessionGainsWorkOut::animalsToWorkOutWhole - the records of animal"
                                         << animalId << "were not read";
            return false;
        }
        if (query->next())
            *whole << animalId;
        query->finish();
    }
    return true;
}

bool SessionGainsWorkOut::prepareStatements()
{
    WeightGainModel::Lookups lookups;
    for (const QString* text : {&gainsWorkOutCountText(), &gainsWorkOutMarkText(), &gainsWorkOutWholeText(),
                                &gainsWorkOutNextMarkText(), &gainsWorkOutNextRecordsText(),
                                &gainsWorkOutProgressText(), &gainsWorkOutUnmarkText()}) {
        if (!lookups.bound(*text, {}))
            return false;
    }
    return true;
}

void SessionGainsWorkOut::start()
{
    if (s_started || !QCoreApplication::instance())
        return;
    s_started = true;
    // The change that marked a session is the user's (a record key, a row
    // edited): its own turns, the row painted with the new values and what
    // the record sends, come before the first slice.
    QTimer::singleShot(kGainsWorkOutFirstSliceAfterMs, QCoreApplication::instance(), [] {
        IdleSlices::run(QCoreApplication::instance(), [] {
            const bool done = workSlice();
            if (done)
                s_started = false;
            return done;
        });
    });
}

void SessionGainsWorkOut::resume()
{
    bool ok = false;
    const qint64 marks = gainsWorkOutMarks(&ok);
    if (!ok || marks == 0)
        return;
    QLOG(Log::System | Log::Data) << "SessionGainsWorkOut::resume - sessions whose gains are still to be worked "
                                     "out:"
                                  << marks;
    start();
}

bool SessionGainsWorkOut::workSlice()
{
    // Nothing may write a lent database: the work ends quietly, its marks
    // kept, and goes on when the database is the unit's again
    // (DatabaseLending::end).
    if (DatabaseLending::isLent()) {
        QLOG(Log::Info | Log::Data) << "SessionGainsWorkOut::workSlice - the database is lent; the gains are worked "
                                       "out when it is back";
        return true;
    }
    SqlSlicedWork slice(QStringLiteral("SessionGainsWorkOut::workSlice"));
    slice.setSliceCpuMs(slice.sliceMs() / kGainsWorkOutSliceCpuDivisor);
    slice.begin();
    ++s_slicesRun;
    // The commit comes in the slice's time.
    const qint64 commitCpuMs = qint64(std::ceil(g_gainsWorkOutCommitCpuMs));
    const auto usedUp = [&slice, commitCpuMs] { return slice.isSliceUsedUp(0, commitCpuMs); };
    // Days and units kept for this slice only: the next one reads afresh
    // what was written meanwhile.
    WeightGainModel::Lookups lookups;
    const StoredWeightGains::Place whole{std::numeric_limits<qint64>::min(), {}, 0};
    bool failed = false;
    bool marksLeft = true;
    // At least one record a slice, however short the slice.
    bool sliceUsedUp = false;
    while (!failed && !sliceUsedUp) {
        bool ok = false;
        QSqlQuery* markQuery = lookups.bound(gainsWorkOutNextMarkText(), {});
        const QList<QList<QVariant>> marks =
            markQuery ? SqlUtils::execSql2DQuery(*markQuery, &ok) : QList<QList<QVariant>>();
        if (!ok) {
            failed = true;
            break;
        }
        if (marks.isEmpty()) {
            marksLeft = false;
            break;
        }
        const QList<QVariant>& mark = marks.first();
        const qint64 sessionId = mark.value(0).toLongLong();
        qint64 doneUpTo = mark.value(1).toLongLong();
        const int wanted = std::clamp(g_gainsWorkOutRecordsRead, 1, kGainsWorkOutMostRecordsRead);
        QSqlQuery* records = lookups.bound(gainsWorkOutNextRecordsText(), {sessionId, doneUpTo, wanted});
        if (!records) {
            failed = true;
            break;
        }
        records->setForwardOnly(true);
        const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(*records, &ok);
        if (!ok) {
            failed = true;
            break;
        }
        if (rows.isEmpty()) {
            // Every animal is worked out: the mark goes in this slice's
            // commit.
            QSqlQuery* done = lookups.bound(gainsWorkOutUnmarkText(), {sessionId});
            failed = !done || !SqlUtils::execSqlCommand(*done);
            if (!failed)
                QLOG(Log::Info | Log::Data) << "SessionGainsWorkOut::workSlice - the gains of session" << sessionId
                                            << "are worked out";
            sliceUsedUp = usedUp();
            continue;
        }
        int worked = 0;
        for (const QList<QVariant>& row : rows) {
            const qint64 weightId = row.value(0).toLongLong();
            const qint64 animalId = row.value(1).toLongLong();
            if (row.value(2).toBool()) {
                if (!StoredWeightGains::refreshAnimal(animalId, {}, whole, true, &lookups)) {
                    failed = true;
                    break;
                }
                ++s_animalsWorkedOut;
            }
            doneUpTo = weightId;
            ++worked;
            if (usedUp())
                break;
        }
        if (!failed) {
            QSqlQuery* moved = lookups.bound(gainsWorkOutProgressText(), {doneUpTo, sessionId});
            failed = !moved || !SqlUtils::execSqlCommand(*moved);
        }
        sliceUsedUp = usedUp();
        // The next read: what this slice worked out in its time and one
        // more, or twice as many while the reads run out first.
        g_gainsWorkOutRecordsRead = sliceUsedUp ? worked + 1 : 2 * wanted;
    }
    if (failed) {
        QLOG(Log::Error | Log::Data) << "SessionGainsWorkOut::workSlice - the gains were not worked out; the next "
                                        "start goes on with them";
        slice.rollback();
        return true;
    }
    const double commitFrom = SqlSlicedWork::threadCpuMs();
    const bool committed = slice.commit();
    g_gainsWorkOutCommitCpuMs = SqlSlicedWork::threadCpuMs() - commitFrom;
    if (!committed)
        return true;
    return !marksLeft;
}
