#pragma once

// The full-capacity database of the benchmarks: 1000 sessions, 100000 animals
// and 1000000 weight records at full size (one session holding a tenth of
// them), scaled by the number of records. Fills the database open as the
// default connection, after start-up made its schema.

#include "database/database.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace benchdb {

inline constexpr int kFullRecords = 1000000;

// The database and the number of timed runs for a given number of records.
struct Sizes
{
    int sessions = 0;
    int animals = 0;
    int records = 0;
    int largeSessionRecords = 0;
    int largeSession = 1;
    int typicalSession = 0;
    int runsInTransaction = 0;
    int runsCommitted = 0;

    static Sizes forRecords(int records)
    {
        Sizes s;
        s.records = records;
        s.sessions = qBound(3, records / 1000, 1000);
        s.animals = qMax(10, records / 10);
        s.largeSessionRecords = records / 10;
        s.typicalSession = s.sessions / 2;
        s.runsInTransaction = qBound(10, records / 1000, 1000);
        s.runsCommitted = qBound(5, records / 5000, 200);
        return s;
    }
};

inline QString eidOf(int animal)
{
    return QStringLiteral("982 %1").arg(animal, 12, 10, QLatin1Char('0'));
}

inline bool exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    fprintf(stderr, "bench: %s: %s\n", qPrintable(query.lastQuery()), qPrintable(query.lastError().text()));
    return false;
}

inline bool fill(const Sizes& sizes)
{
    const int sessions = sizes.sessions;
    const int animals = sizes.animals;
    const int records = sizes.records;
    const int largeSessionRecords = sizes.largeSessionRecords;
    const int largeSession = sizes.largeSession;
    QElapsedTimer timer;
    timer.start();
    // Start-up made a session of its own; the benchmark brings its own set.
    if (!Database::recreateSessionAndWeightTables())
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessiondirty) VALUES (?, ?, "
                                 "'false')"));
    for (int s = 1; s <= sessions; ++s) {
        query.addBindValue(s);
        query.addBindValue(QStringLiteral("Session_%1").arg(s, 3, 10, QLatin1Char('0')));
        if (!exec(query))
            return false;
    }
    query.prepare(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, vid) VALUES (?, ?, ?)"));
    for (int a = 1; a <= animals; ++a) {
        query.addBindValue(a);
        query.addBindValue(eidOf(a));
        query.addBindValue(QStringLiteral("V%1").arg(a));
        if (!exec(query))
            return false;
    }
    QRandomGenerator random(42);
    query.prepare(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, datestamp, timestamp, weight, "
                                 "groupcount) VALUES (?, ?, ?, '12:00:00', ?, 1)"));
    for (int r = 0; r < records; ++r) {
        const int session = r < largeSessionRecords ? largeSession
                                                     : 2 + (r - largeSessionRecords) % (sessions - 1);
        query.addBindValue(1 + int(random.bounded(animals)));
        query.addBindValue(session);
        query.addBindValue(1700000000 + session * 86400);
        query.addBindValue(100.0 + random.bounded(500.0));
        if (!exec(query))
            return false;
    }
    const bool ok = db.commit();
    printf("fill: %d sessions, %d animals, %d records in %.1f s\n", sessions, animals, records,
           timer.elapsed() / 1000.0);
    return ok;
}

} // namespace benchdb
