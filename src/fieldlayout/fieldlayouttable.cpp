#include "fieldlayout/fieldlayouttable.h"

#include "fieldlayout/fieldlist.h"

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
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
    const FieldList shown = list.onlyVisible();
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
