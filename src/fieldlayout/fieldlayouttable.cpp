#include "fieldlayout/fieldlayouttable.h"

#include "fieldlayout/fieldlist.h"
#include "fieldlayout/tablecolumns.h"

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "quorvelapp.h"

namespace {
// Session -1 and the empty key stand for NULL in the table.
struct Condition
{
    QString text;
    QList<QVariant> values;
};

Condition sessionAndKeyCondition(qint64 sessionId, const QString& key)
{
    Condition condition;
    if (sessionId == -1) {
        condition.text = QStringLiteral(" WHERE %1 IS NULL").arg(FieldLayoutTable::kSessionIdColumnName);
    } else {
        condition.text = QStringLiteral(" WHERE %1 = ?").arg(FieldLayoutTable::kSessionIdColumnName);
        condition.values << sessionId;
    }
    if (key.isEmpty()) {
        condition.text += QStringLiteral(" AND (%1 is null or %1 like '')").arg(FieldLayoutTable::kLayoutKeyColumnName);
    } else {
        condition.text += QStringLiteral(" AND %1 = ?").arg(FieldLayoutTable::kLayoutKeyColumnName);
        condition.values << key;
    }
    return condition;
}

// An empty text is bound as NULL: the layouts kept for all sessions.
QVariant boundSessionId(qint64 sessionId)
{
    return sessionId == -1 ? QVariant(QString()) : QVariant(sessionId);
}

QString entryColumnName(const LayoutField& entry)
{
    const FieldPtr field = entry.field();
    if (!field)
        return entry.name();
    return field->name().isEmpty() ? field->longLabel() : field->name();
}

// Keeps the catalogue's record of the widest value of a General field.
void updateActualMaxDataWidth(const LayoutField& entry, bool nameWhenNoColumn)
{
    const FieldPtr field = entry.field();
    if (!field || field->type() != FieldType::General)
        return;
    QString column = field->dbColumn();
    if (column.isEmpty() && nameWhenNoColumn)
        column = field->name();
    if (column.isEmpty())
        return;
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    const int width = entry.maxDataChars();
    bool isNumber = false;
    const int stored = fat->getAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName).toInt(&isNumber);
    if (!isNumber || stored != width)
        fat->setAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName, QString::number(width));
}

// What a FieldLayoutTable::SlicedWidthScan set up while it exists.
struct WidthScanSlices
{
    std::function<void()> betweenSlices;
    qint64 sliceRows = 0;
    // Set while betweenSlices runs: a write it makes reads in one statement.
    bool turning = false;
};
WidthScanSlices* s_widthScanSlices = nullptr;

bool widthScanSliced()
{
    return s_widthScanSlices && !s_widthScanSlices->turning;
}

// The widest values of the columns over the table's rows, slice by slice of
// rowids, betweenSlices running between two slices; the last rowid is read
// again after each, so that rows added meanwhile are read too. False when a
// statement failed.
bool readWidthsInSlices(const QString& table, const QString& widthsText, int columns, QList<int>* widths)
{
    const QString lastRowId = QStringLiteral("SELECT MAX(rowid) FROM %1").arg(table);
    bool ok = false;
    // Two statements: a minimum and a maximum asked for together read every row.
    const QVariant first = SqlUtils::execSqlSingleRowQuery(QStringLiteral("SELECT MIN(rowid) FROM %1").arg(table), &ok)
                               .value(0);
    if (!ok)
        return false;
    QVariant last = SqlUtils::execSqlSingleRowQuery(lastRowId, &ok).value(0);
    if (!ok)
        return false;
    *widths = QList<int>();
    for (int i = 0; i < columns; ++i)
        widths->append(0);
    if (first.isNull() || last.isNull())
        return true;
    const QString slice = QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ? AND ?").arg(widthsText, table);
    for (qint64 from = first.toLongLong();;) {
        const qint64 to = from + s_widthScanSlices->sliceRows - 1;
        const QList<QVariant> row = SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(slice, from, to), &ok);
        if (!ok || row.size() != columns)
            return false;
        for (int i = 0; i < columns; ++i)
            (*widths)[i] = qMax(widths->at(i), row.at(i).toInt());
        from = to + 1;
        if (from > last.toLongLong())
            return true;
        s_widthScanSlices->turning = true;
        s_widthScanSlices->betweenSlices();
        s_widthScanSlices->turning = false;
        last = SqlUtils::execSqlSingleRowQuery(lastRowId, &ok).value(0);
        if (!ok)
            return false;
    }
}

// The widest value of every General field of the entries whose width the
// catalogue has not recorded yet, read in one pass over each table instead
// of one pass per field (a record table holds up to a million rows), and
// recorded as each field's own query would have found it (0 for no value).
// Under a SlicedWidthScan each table is read in slices, a single field's too.
void recordMissingMaxDataWidths(const FieldList& entries)
{
    const bool sliced = widthScanSliced();
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    QMap<QString, QStringList> columnsByTable;
    for (const QSharedPointer<LayoutField>& entry : entries) {
        const FieldPtr field = entry->field();
        if (!field || field->type() != FieldType::General || field->location() == FieldLocation::Unknown
            || field->location() == FieldLocation::TreatmentTable || field->dbColumn().isEmpty())
            continue;
        const QString column = field->dbColumn();
        // -1 is the catalogue's "not known yet".
        bool isNumber = false;
        const int stored =
            fat->getAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName).toInt(&isNumber, 10);
        const bool recorded = isNumber && stored != -1;
        const QString table = fieldutils::databaseTableNameFromFieldLocation(field->location());
        // Names reach the statement text: only columns the table has.
        if (recorded || !tablecolumns::isColumnOf(table, column) || columnsByTable.value(table).contains(column))
            continue;
        columnsByTable[table] << column;
    }
    for (auto it = columnsByTable.cbegin(); it != columnsByTable.cend(); ++it) {
        // A single field's own query is the same one pass.
        if (it.value().size() < 2 && !sliced)
            continue;
        QStringList widths;
        for (const QString& column : it.value())
            widths << QStringLiteral("max((case when %1 is not NULL then length(%1) else 0 end))").arg(column);
        const QString widthsText = widths.join(QLatin1Char(','));
        QList<int> found;
        if (sliced) {
            if (!readWidthsInSlices(it.key(), widthsText, it.value().size(), &found))
                continue;
        } else {
            bool ok = false;
            const QList<QVariant> row =
                SqlUtils::execSqlSingleRowQuery(QStringLiteral("SELECT %1 FROM %2").arg(widthsText, it.key()), &ok);
            if (!ok || row.size() != it.value().size())
                continue;
            for (const QVariant& value : row)
                found.append(value.toInt());
        }
        for (int i = 0; i < found.size(); ++i) {
            const QString& column = it.value().at(i);
            // A wider value written between two slices was recorded by its write.
            bool isNumber = false;
            const int stored =
                fat->getAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName).toInt(&isNumber, 10);
            if (sliced && isNumber && stored > found.at(i))
                continue;
            fat->setAttribute(column, IFieldAttributeTable::kActualMaxDataWidthColumnName, QString::number(found.at(i)));
        }
    }
}

// What the failure log of an insert shows of the sessions.
void logSessionsForFailedInsert(qint64 sessionId)
{
    const QList<QVariant> sessionData = SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName),
        sessionId));
    const QList<QVariant> allIds = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2").arg(SessionTableModel::kSessionIdColumnName, Database::kSessionTableName));
    QLOG(Log::System) << "sessionData:" << SqlUtils::convertToStrList(sessionData).join(QLatin1Char(','))
                      << "allSessionIDs:" << SqlUtils::convertToStrList(allIds).join(QLatin1Char(','));
}
} // namespace

QStringList FieldLayoutTable::Reader::keys(qint64 sessionId)
{
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3= ?")
                                  .arg(kLayoutKeyColumnName, Database::kFieldLayoutTableName, kSessionIdColumnName);
    const QList<QVariant> values = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, sessionId));
    QStringList keys;
    for (const QVariant& value : values)
        keys << value.toString();
    return keys;
}

FieldList FieldLayoutTable::Reader::fieldList(qint64 sessionId, const QString& key)
{
    const Condition condition = sessionAndKeyCondition(sessionId, key);
    const QString statement = QStringLiteral("SELECT %1, %2, %3 FROM %4")
                                  .arg(kColumnNameColumnName, kIsVisibleColumnName, kFieldOrderColumnName,
                                       Database::kFieldLayoutTableName)
        + condition.text + QStringLiteral(" ORDER BY %1").arg(kFieldOrderColumnName);
    const QList<QList<QVariant> > rows
        = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, condition.values));

    FieldList list(key, sessionId);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    for (const QList<QVariant>& row : rows) {
        if (row.size() < 2)
            continue;
        list.append(QSharedPointer<LayoutField>::create(row.at(0).toString(), row.at(1).toBool(),
                                                        app.fieldAttributeTable(), app.fieldManager()));
    }
    return list;
}

bool FieldLayoutTable::Writer::setFieldList(qint64 sessionId, const QString& key, const FieldList& list)
{
    // The widths are read before the transaction begins: a sliced read lets
    // the event loop turn between its slices.
    const FieldList shown = list.onlyVisible();
    recordMissingMaxDataWidths(shown);

    SqlTransaction transaction;
    bool allDone = true;

    const Condition condition = sessionAndKeyCondition(sessionId, key);
    const QString deletion = QStringLiteral("DELETE FROM %1").arg(Database::kFieldLayoutTableName) + condition.text;
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(deletion, condition.values))) {
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::setFieldList - error" << deletion << sessionId << key;
        allDone = false;
    }

    const QString insertion = QStringLiteral("INSERT INTO %1(%2,%3,%4,%5,%6) VALUES (?,?,?,?,?)")
                                  .arg(Database::kFieldLayoutTableName, kSessionIdColumnName, kLayoutKeyColumnName,
                                       kColumnNameColumnName, kIsVisibleColumnName, kFieldOrderColumnName);
    int order = 0;
    for (const QSharedPointer<LayoutField>& entry : shown) {
        const QString column = entryColumnName(*entry);
        const bool inserted = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
            insertion, QList<QVariant>{boundSessionId(sessionId), key, column, entry->visible(), order}));
        if (!inserted) {
            QLOG(Log::System) << "FieldLayoutTable::Writer::setFieldList - error" << insertion << sessionId << key
                              << column << (entry->visible() ? "true" : "false") << QString::number(order + 1);
            logSessionsForFailedInsert(sessionId);
            allDone = false;
        }
        updateActualMaxDataWidth(*entry, true);
        ++order;
    }
    return transaction.commit() && allDone;
}

bool FieldLayoutTable::Writer::setLayoutField(qint64 sessionId, const FieldList& list,
                                              const QSharedPointer<LayoutField>& field)
{
    if (!field)
        return false;
    SqlTransaction transaction;
    // The session id is bound as it is: -1 matches no row, so the layouts kept
    // for all sessions are not changed here.
    const QString statement = QStringLiteral("UPDATE %1 SET %2= ?  WHERE %3= ? AND %4= ? AND %5= ?")
                                  .arg(Database::kFieldLayoutTableName, kIsVisibleColumnName, kSessionIdColumnName,
                                       kLayoutKeyColumnName, kColumnNameColumnName);
    const bool updated = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        statement, QList<QVariant>{field->visible(), sessionId, list.key(), entryColumnName(*field)}));
    if (!updated)
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::setLayoutField - error" << statement << sessionId
                                    << list.key();
    updateActualMaxDataWidth(*field, false);
    return transaction.commit() && updated;
}

bool FieldLayoutTable::Writer::removeFieldList(qint64 sessionId, const QString& key)
{
    SqlTransaction transaction;
    const Condition condition = sessionAndKeyCondition(sessionId, key);
    const QString statement = QStringLiteral("DELETE FROM %1").arg(Database::kFieldLayoutTableName) + condition.text;
    const bool removed = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, condition.values));
    if (!removed)
        QLOG(Log::Error | Log::Sql) << "FieldLayoutTable::Writer::removeFieldList - error" << statement << sessionId
                                    << key;
    return transaction.commit() && removed;
}

FieldLayoutTable::SlicedWidthScan::SlicedWidthScan(std::function<void()> betweenSlices, qint64 sliceRows)
{
    QV_ASSERT(!s_widthScanSlices && betweenSlices && sliceRows > 0);
    s_widthScanSlices = new WidthScanSlices{std::move(betweenSlices), sliceRows, false};
}

FieldLayoutTable::SlicedWidthScan::~SlicedWidthScan()
{
    delete s_widthScanSlices;
    s_widthScanSlices = nullptr;
}
