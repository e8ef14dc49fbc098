/*
 * Turns each raise call into the signal of the same event without touching the database, so the
 * caller must place the calls correctly around its own SQL.
 */
#include "database/databasetableeventpublisher.h"

#include "logging/debuglogger.h"

DatabaseTableEventPublisher::DatabaseTableEventPublisher(QObject* parent)
    : QObject(parent)
{
}

DatabaseTableEventPublisher::~DatabaseTableEventPublisher() = default;

void DatabaseTableEventPublisher::setTableName(const QString& tableName)
{
    // No signal carries this name; a slot serving several tables has to ask its sender.
    m_tableName = tableName;
}

void DatabaseTableEventPublisher::raiseRowInserted(qint64 id)
{
    QLOG(Log::Debug | Log::Sys) << "DatabaseTableEventPublisher::eh_RowInserted(" << id << ") for "
                                << m_tableName;
    emit rowInserted(id);
}

void DatabaseTableEventPublisher::raiseRowAboutToDelete(qint64 id)
{
    // Directly connected slots finish before this returns, while the caller can still hold back
    // the delete.
    emit rowAboutToDelete(id);
}

void DatabaseTableEventPublisher::raiseRowDeleted(qint64 id)
{
    emit rowDeleted(id);
}

void DatabaseTableEventPublisher::raiseRowAboutToUpdate(qint64 id, QList<QString> columns)
{
    emit rowAboutToUpdate(id, columns);
}

void DatabaseTableEventPublisher::raiseRowUpdated(qint64 id, QList<QString> columns)
{
    // The column list goes out unchecked, even when empty.
    emit rowUpdated(id, columns);
}
