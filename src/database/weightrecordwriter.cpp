#include "database/weightrecordwriter.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlrefusal.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/storedweightgains.h"
#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// -1: the unit's own trade state; 0 or 1: as set by a test.
int g_weightRecordWriterTradeForTests = -1;

bool weightRecordWriterWeighed(const QVariant& weight)
{
    bool isNumber = false;
    const double value = weight.toDouble(&isNumber);
    return !weight.isNull() && isNumber && std::fabs(value) > 0;
}

// Two stored weights compared as numbers (the table may hold 60 as 60.0).
bool weightRecordWriterSameWeight(const QVariant& stored, const QVariant& given)
{
    const bool storedWeighed = weightRecordWriterWeighed(stored);
    const bool givenWeighed = weightRecordWriterWeighed(given);
    if (!storedWeighed || !givenWeighed)
        return storedWeighed == givenWeighed;
    return std::fabs(stored.toDouble() - given.toDouble()) < 1e-9;
}

// The unit's own inserts and deletions are announced to the listeners (the
// session's totals and end time, the screens); a document's writes are
// announced once for the whole document by its modifier.
DatabaseTableEventPublisher* weightRecordWriterPublisher(WeightRecordWriter::Route route)
{
    if (route != WeightRecordWriter::Route::Unit)
        return nullptr;
    return Database::m_instance ? Database::m_instance->m_weightTablePublisher : nullptr;
}

} // namespace

WeightRecordWriter::WeightRecordWriter(Route route)
    : m_route(route)
{
}

WeightRecordWriter::~WeightRecordWriter()
{
    qDeleteAll(m_statements);
}

void WeightRecordWriter::setTradeProtectedForTests(int protectedState)
{
    g_weightRecordWriterTradeForTests = protectedState;
}

const QStringList& WeightRecordWriter::workedOutColumns()
{
    using W = WeightTableModel;
    static const QStringList columns{W::kWeightGainColumnName,          W::kDailyWeightGainColumnName,
                                     W::kOverallWeightGainColumnName,   W::kOverallDailyWeightGainColumnName,
                                     W::kPreviousWeightColumnName,      W::kPreviousWeightGainColumnName,
                                     W::kPreviousDailyWeightGainColumnName, W::kTotalDaysColumnName,
                                     W::kGainDaysColumnName};
    return columns;
}

AVMap WeightRecordWriter::withoutWorkedOut(const AVMap& values)
{
    AVMap kept = values;
    for (const QString& column : workedOutColumns())
        kept.remove(column);
    return kept;
}

bool WeightRecordWriter::changesGains(const QList<QString>& columns)
{
    using W = WeightTableModel;
    for (const QString& column : columns) {
        if (column == W::kWeightColumnName || column == W::kAnimalIdColumnName || column == W::kSessionIdColumnName
            || column == W::kDateStampColumnName || column == W::kTimeStampColumnName)
            return true;
    }
    return false;
}

bool WeightRecordWriter::tradeProtected() const
{
    if (g_weightRecordWriterTradeForTests >= 0)
        return g_weightRecordWriterTradeForTests != 0;
    return WeighScalePortPrivate::WANDM_TradeProtected();
}

void WeightRecordWriter::loadColumns()
{
    if (!m_columns.isEmpty())
        return;
    QSqlQuery info(QSqlDatabase::database());
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Database::kWeightTableName))) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::loadColumns - the columns were not read"
                                     << info.lastError().text();
        return;
    }
    while (info.next()) {
        const QString name = info.value(1).toString();
        m_columns << name;
        // The default as the schema declares it (an SQL expression), or none.
        m_defaults.insert(name, info.value(4).isNull() ? QString() : info.value(4).toString());
    }
}

bool WeightRecordWriter::knownColumns(const char* caller, const QList<QString>& columns)
{
    loadColumns();
    for (const QString& column : columns) {
        if (!m_columns.contains(column)) {
            QLOG(Log::Error | Log::Data) << caller << "- no column of the record table:" << column;
            return false;
        }
    }
    return !m_columns.isEmpty();
}

QSqlQuery* WeightRecordWriter::statement(const QString& text)
{
    const auto it = m_statements.constFind(text);
    if (it != m_statements.cend())
        return it.value();
    auto* query = new QSqlQuery(QSqlDatabase::database());
    if (!query->prepare(text)) {
        QLOG(Log::Error | Log::Sql) << "WeightRecordWriter::statement - not prepared" << text
                                    << query->lastError().text();
        delete query;
        return nullptr;
    }
    m_statements.insert(text, query);
    return query;
}

AVMap WeightRecordWriter::storedRow(qint64 weightId)
{
    QSqlQuery query = SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
            .arg(WeightTableModel::kAnimalIdColumnName, WeightTableModel::kWeightColumnName,
                 WeightTableModel::kSessionIdColumnName, Database::kWeightTableName,
                 WeightTableModel::kWeightIdColumnName),
        weightId);
    AVMap row;
    if (!query.exec() || !query.next())
        return row;
    row.insert(WeightTableModel::kWeightIdColumnName, weightId);
    row.insert(WeightTableModel::kAnimalIdColumnName, query.value(0));
    row.insert(WeightTableModel::kWeightColumnName, query.value(1));
    row.insert(WeightTableModel::kSessionIdColumnName, query.value(2));
    return row;
}

void WeightRecordWriter::noteStored(const AVMap& stored)
{
    if (stored.isEmpty())
        return;
    const QVariant animal = stored.value(WeightTableModel::kAnimalIdColumnName);
    bool isId = false;
    const qint64 animalId = animal.toLongLong(&isId);
    // A record without a weight counts in no gain.
    if (animal.isNull() || !isId || animalId <= 0
        || !weightRecordWriterWeighed(stored.value(WeightTableModel::kWeightColumnName)))
        return;
    m_animals.insert(animalId);
    m_records.insert(stored.value(WeightTableModel::kWeightIdColumnName).toLongLong());
}

void WeightRecordWriter::noteRecord(qint64 weightId)
{
    noteStored(storedRow(weightId));
}

void WeightRecordWriter::noteAnimal(qint64 animalId)
{
    if (animalId > 0)
        m_animals.insert(animalId);
}

bool WeightRecordWriter::weightChangeAllowed(qint64 weightId, const AVMap& stored, const QVariant* newWeight,
                                             bool removal)
{
    if (m_route != Route::Document || !tradeProtected())
        return true;
    const QVariant weight = stored.value(WeightTableModel::kWeightColumnName);
    if (!weightRecordWriterWeighed(weight))
        return true;
    if (!removal && newWeight && weightRecordWriterSameWeight(weight, *newWeight))
        return true;
    m_refusedForTrade = true;
    m_refusal = QCoreApplication::translate("WeightRecordWriter",
                                            "Record %1 holds a weight of %2 recorded on a trade-approved scale: "
                                            "it cannot be changed or removed")
                    .arg(weightId)
                    .arg(weight.toString());
    QLOG(Log::Warning | Log::Data) << "WeightRecordWriter::weightChangeAllowed - refused:" << m_refusal;
    return false;
}

qint64 WeightRecordWriter::insert(const AVMap& given)
{
    m_refusal.clear();
    const AVMap values = m_route == Route::Document ? withoutWorkedOut(given) : given;
    if (values.isEmpty() || !knownColumns("WeightRecordWriter::insert", values.keys()))
        return -1;
    QStringList columns;
    QStringList placeholders;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << SqlUtils::quotedIdentifier(it.key());
        placeholders << QStringLiteral("?");
    }
    QSqlQuery* query = statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(Database::kWeightTableName, columns.join(QLatin1Char(',')),
                                          placeholders.join(QLatin1Char(','))));
    if (!query)
        return -1;
    for (const QVariant& value : values)
        query->addBindValue(value);
    const bool done = query->exec();
    const qint64 id = done ? query->lastInsertId().toLongLong() : -1;
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::insert - not written" << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (!done || id <= 0)
        return -1;
    if (WeightRecordWriter::changesGains(values.keys()))
        noteRecord(id);
    if (DatabaseTableEventPublisher* publisher = weightRecordWriterPublisher(m_route))
        publisher->raiseRowInserted(id);
    return id;
}

bool WeightRecordWriter::update(qint64 weightId, const AVMap& given)
{
    m_refusal.clear();
    const AVMap values = m_route == Route::Document ? withoutWorkedOut(given) : given;
    if (values.isEmpty())
        return true;
    if (!knownColumns("WeightRecordWriter::update", values.keys()))
        return false;
    const bool gains = changesGains(values.keys());
    const AVMap before = gains || m_route == Route::Document ? storedRow(weightId) : AVMap();
    const auto weight = values.constFind(WeightTableModel::kWeightColumnName);
    if (weight != values.cend() && !weightChangeAllowed(weightId, before, &weight.value(), false))
        return false;
    QStringList assignments;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        assignments << QStringLiteral("%1 = ?").arg(SqlUtils::quotedIdentifier(it.key()));
    QSqlQuery* query = statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                     .arg(Database::kWeightTableName, assignments.join(QLatin1Char(',')),
                                          WeightTableModel::kWeightIdColumnName));
    if (!query)
        return false;
    for (const QVariant& value : values)
        query->addBindValue(value);
    query->addBindValue(weightId);
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::update - not written" << weightId
                                     << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (done && gains) {
        noteStored(before);
        noteRecord(weightId);
    }
    return done;
}

bool WeightRecordWriter::replace(qint64 weightId, const AVMap& given)
{
    m_refusal.clear();
    const AVMap values = withoutWorkedOut(given);
    if (!knownColumns("WeightRecordWriter::replace", values.keys()))
        return false;
    const AVMap before = storedRow(weightId);
    const QVariant newWeight = values.value(WeightTableModel::kWeightColumnName);
    if (!weightChangeAllowed(weightId, before, &newWeight, false))
        return false;
    const QStringList& workedOut = workedOutColumns();
    QStringList assignments;
    QList<QVariant> bound;
    for (const QString& column : qAsConst(m_columns)) {
        // The id stays, the unit's own values and modified mark are its own.
        if (column == WeightTableModel::kWeightIdColumnName || column == WeightTableModel::kModifiedCountColumnName
            || workedOut.contains(column))
            continue;
        const QString name = SqlUtils::quotedIdentifier(column);
        if (values.contains(column)) {
            assignments << QStringLiteral("%1 = ?").arg(name);
            bound << values.value(column);
        } else {
            const QString defaultText = m_defaults.value(column);
            assignments << QStringLiteral("%1 = %2").arg(name, defaultText.isEmpty() ? QStringLiteral("NULL")
                                                                                     : defaultText);
        }
    }
    QSqlQuery* query = statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                     .arg(Database::kWeightTableName, assignments.join(QLatin1Char(',')),
                                          WeightTableModel::kWeightIdColumnName));
    if (!query)
        return false;
    for (const QVariant& value : qAsConst(bound))
        query->addBindValue(value);
    query->addBindValue(weightId);
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::replace - not written" << weightId
                                     << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (done) {
        noteStored(before);
        noteRecord(weightId);
    }
    return done;
}

bool WeightRecordWriter::remove(qint64 weightId)
{
    m_refusal.clear();
    const AVMap before = storedRow(weightId);
    if (!weightChangeAllowed(weightId, before, nullptr, true))
        return false;
    QSqlQuery* query = statement(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                     .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName));
    if (!query)
        return false;
    DatabaseTableEventPublisher* publisher = weightRecordWriterPublisher(m_route);
    if (publisher)
        publisher->raiseRowAboutToDelete(weightId);
    query->addBindValue(weightId);
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::remove - not deleted" << weightId
                                     << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (!done)
        return false;
    noteStored(before);
    m_records.remove(weightId);
    if (publisher)
        publisher->raiseRowDeleted(weightId);
    return true;
}

bool WeightRecordWriter::finish()
{
    bool ok = true;
    const QSet<qint64> animals = m_animals;
    m_animals.clear();
    for (qint64 animalId : animals) {
        // A record that is gone is no more a record of the animal.
        if (!StoredWeightGains::refreshAnimal(animalId, m_records)) {
            QLOG(Log::Warning | Log::Data) << "WeightRecordWriter::finish - the gains of animal" << animalId
                                           << "were not worked out";
            ok = false;
            break;
        }
    }
    m_records.clear();
    return ok;
}
