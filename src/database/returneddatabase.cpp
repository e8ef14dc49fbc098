#include "database/returneddatabase.h"

#include "database/database.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace {
constexpr const char* kReturnedConnectionName = "returnedDatabase";
// The schema name of the unit's own database, attached read-only.
constexpr const char* kReturnedUnitSchema = "unit";

// A name read from the returned file, quoted so that whatever it holds
// stays one identifier.
QString returnedQuoted(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Runs one statement with its values bound; the rows, when any, are read
// into rows (one list of column values each).
bool returnedRun(QSqlDatabase& db, const QString& statement, const QVariantList& values, QString* reason,
                 QList<QVariantList>* rows = nullptr)
{
    QSqlQuery query(db);
    if (!query.prepare(statement)) {
        *reason = query.lastError().text() + QStringLiteral(" (") + statement + QLatin1Char(')');
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *reason = query.lastError().text() + QStringLiteral(" (") + statement + QLatin1Char(')');
        return false;
    }
    while (rows && query.next()) {
        QVariantList row;
        const int columns = query.record().count();
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
        rows->append(row);
    }
    return true;
}
} // namespace

bool ReturnedDatabase::withUnitAttached(const QString& returnedPath, const QString& unitPath, bool readOnly,
                                        QString* reason, const std::function<bool(QSqlDatabase&)>& work)
{
    const QString connection = QString::fromLatin1(kReturnedConnectionName);
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(returnedPath);
        // URIs for the read-only attachment of the unit's database only: a
        // plain file name stays a file name.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1%2")
                                 .arg(Database::kBusyTimeoutMs)
                                 .arg(readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        if (!db.open()) {
            *reason = db.lastError().text();
        } else {
            QUrl unit = QUrl::fromLocalFile(QFileInfo(unitPath).absoluteFilePath());
            unit.setQuery(QStringLiteral("mode=ro"));
            // Neither a foreign key's action on the dropped tables nor a
            // function called from the returned schema runs here.
            // A commit is on the disk before the file is renamed for the
            // launcher to install.
            done = returnedRun(db, QStringLiteral("PRAGMA foreign_keys = OFF"), {}, reason)
                && returnedRun(db, QStringLiteral("PRAGMA trusted_schema = OFF"), {}, reason)
                && returnedRun(db, QStringLiteral("PRAGMA synchronous = FULL"), {}, reason)
                && returnedRun(db, QStringLiteral("ATTACH DATABASE ? AS %1").arg(QLatin1String(kReturnedUnitSchema)),
                               {unit.toString(QUrl::FullyEncoded)}, reason);
            if (done) {
                done = work(db);
                QString ignored;
                returnedRun(db, QStringLiteral("DETACH DATABASE %1").arg(QLatin1String(kReturnedUnitSchema)), {},
                            &ignored);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

bool ReturnedDatabase::keepUnitAccounts(const QString& returnedPath, const QString& unitPath, QString* reason)
{
    return withUnitAttached(returnedPath, unitPath, false, reason, [reason](QSqlDatabase& db) {
        if (!db.transaction()) {
            *reason = db.lastError().text();
            return false;
        }
        if (!replaceAccounts(db, reason) || !db.commit()) {
            if (reason->isEmpty())
                *reason = db.lastError().text();
            db.rollback();
            return false;
        }
        return true;
    });
}

bool ReturnedDatabase::keepsWeighings(const QString& returnedPath, const QString& unitPath, QString* reason)
{
    using W = WeightTableModel;
    // A record holds a weight when it holds anything but 0 and NULL (a text
    // there counts, and differs from any number). Each side is read once,
    // the other looked up by its key; the first difference found is told.
    // A record without an id in the returned file is one the unit lacks.
    const QString statement =
        QStringLiteral("SELECT 'changed', own.%1, own.%2, back.%2 FROM %3.%4 AS own LEFT JOIN main.%4 AS back "
                       "ON back.%1 = own.%1 AND back.%2 <> 0 WHERE own.%2 <> 0 AND back.%2 IS NOT own.%2 "
                       "UNION ALL SELECT 'added', back.%1, NULL, back.%2 FROM main.%4 AS back WHERE back.%2 <> 0 "
                       "AND NOT EXISTS (SELECT 1 FROM %3.%4 AS own WHERE own.%1 = back.%1 AND own.%2 <> 0) "
                       "UNION ALL SELECT 'repeated', back.%1, NULL, back.%2 FROM main.%4 AS back WHERE back.%2 <> 0 "
                       "GROUP BY back.%1 HAVING count(*) > 1 "
                       "LIMIT 1")
            .arg(W::kWeightIdColumnName, W::kWeightColumnName, QLatin1String(kReturnedUnitSchema),
                 Database::kWeightTableName);
    QList<QVariantList> rows;
    if (!withUnitAttached(returnedPath, unitPath, true, reason,
                          [&](QSqlDatabase& db) { return returnedRun(db, statement, {}, reason, &rows); }))
        return false;
    if (rows.isEmpty())
        return true;
    const QVariantList& row = rows.first();
    const QString kind = row.value(0).toString();
    const QString id = row.value(1).isNull() ? QStringLiteral("without an id") : row.value(1).toString();
    if (kind == QLatin1String("added"))
        *reason = QStringLiteral("record %1 holds %2 in the returned database, not a weighing of the unit")
                      .arg(id, row.value(3).toString());
    else if (kind == QLatin1String("repeated"))
        *reason = QStringLiteral("record %1 is in the returned database more than once").arg(id);
    else if (row.value(3).isNull())
        *reason = QStringLiteral("record %1 of %2 is not in the returned database with its weight")
                      .arg(id, row.value(2).toString());
    else
        *reason = QStringLiteral("record %1 holds %2 on the unit and %3 in the returned database")
                      .arg(id, row.value(2).toString(), row.value(3).toString());
    return false;
}

bool ReturnedDatabase::replaceAccounts(QSqlDatabase& db, QString* reason)
{
    const QString unit = QString::fromLatin1(kReturnedUnitSchema);

    // Triggers that are not the unit's own, word for word: the program
    // makes its own again at every start.
    QList<QVariantList> triggers;
    if (!returnedRun(db,
                     QStringLiteral("SELECT returned.name FROM main.sqlite_master AS returned WHERE returned.type = "
                                    "'trigger' AND NOT EXISTS (SELECT 1 FROM %1.sqlite_master AS own WHERE own.type = "
                                    "'trigger' AND own.name = returned.name AND own.sql IS returned.sql)")
                         .arg(unit),
                     {}, reason, &triggers))
        return false;
    for (const QVariantList& trigger : qAsConst(triggers)) {
        const QString name = returnedQuoted(trigger.value(0).toString());
        if (!returnedRun(db, QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(name), {}, reason))
            return false;
    }
    if (!triggers.isEmpty())
        QLOG(Log::Warning | Log::Db) << "ReturnedDatabase::keepUnitAccounts -" << triggers.size()
                                     << "triggers that the unit's database does not hold dropped";

    // Roles before users: the users refer to them.
    const QStringList tables {Database::kRoleTableName, Database::kUserTableName};
    for (const QString& table : tables) {
        // Whatever stands under the name, in any case: a table, or a view
        // or an index put there in its place.
        QList<QVariantList> entries;
        if (!returnedRun(db, QStringLiteral("SELECT type, name FROM main.sqlite_master WHERE lower(name) = lower(?)"),
                         {table}, reason, &entries))
            return false;
        for (const QVariantList& entry : qAsConst(entries)) {
            const QString type = entry.value(0).toString();
            const char* drop = type == QLatin1String("table") ? "DROP TABLE IF EXISTS"
                : type == QLatin1String("view")                ? "DROP VIEW IF EXISTS"
                : type == QLatin1String("index")               ? "DROP INDEX IF EXISTS"
                : type == QLatin1String("trigger")             ? "DROP TRIGGER IF EXISTS"
                                                               : nullptr;
            if (!drop) {
                *reason = QStringLiteral("an entry of the unknown type \"%1\" stands under the name %2")
                              .arg(type, table);
                return false;
            }
            if (!returnedRun(db,
                             QStringLiteral("%1 main.%2").arg(QLatin1String(drop),
                                                              returnedQuoted(entry.value(1).toString())),
                             {}, reason))
                return false;
        }
        QList<QVariantList> own;
        if (!returnedRun(db,
                         QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(unit),
                         {table}, reason, &own))
            return false;
        if (own.isEmpty()) {
            *reason = QStringLiteral("the unit's database has no %1").arg(table);
            return false;
        }
        // The unit's own statements, made in the returned file (the main schema).
        if (!returnedRun(db, own.first().value(0).toString(), {}, reason)
            || !returnedRun(db, QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(table, unit), {}, reason))
            return false;
        QList<QVariantList> parts;
        if (!returnedRun(db,
                         QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type IN ('index', 'trigger') AND "
                                        "tbl_name = ? AND sql IS NOT NULL")
                             .arg(unit),
                         {table}, reason, &parts))
            return false;
        for (const QVariantList& part : qAsConst(parts)) {
            if (!returnedRun(db, part.value(0).toString(), {}, reason))
                return false;
        }
    }

    // The next new account gets the id it would have got on the unit.
    QList<QVariantList> sequences;
    if (!returnedRun(db,
                     QStringLiteral("SELECT (SELECT count(*) FROM main.sqlite_master WHERE name = 'sqlite_sequence') "
                                    "* (SELECT count(*) FROM %1.sqlite_master WHERE name = 'sqlite_sequence')")
                         .arg(unit),
                     {}, reason, &sequences))
        return false;
    if (sequences.value(0).value(0).toInt() == 0)
        return true;
    return returnedRun(db, QStringLiteral("DELETE FROM main.sqlite_sequence WHERE name IN (?, ?)"),
                       {tables.at(0), tables.at(1)}, reason)
        && returnedRun(db,
                       QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT name, seq FROM "
                                      "%1.sqlite_sequence WHERE name IN (?, ?)")
                           .arg(unit),
                       {tables.at(0), tables.at(1)}, reason);
}
