/*
 * Tracks each sliced document write as one database row keyed by the body's digest, so that a
 * write that never finished can be recognised later. A row's cut column holds its state: note()
 * writes 0 while slices are being stored, and reportCutWrites() turns what is left at start into
 * 1. done() deletes the row, so a finished write leaves nothing behind. cutWrite() looks only at
 * rows already turned to 1, and therefore depends on reportCutWrites() having run first.
 */
#include "database/documentwritemark.h"

#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include <QCryptographicHash>

namespace {

const QString kDocumentWriteTable = QStringLiteral("DocumentWrite");

// Reads the row by position, so both SELECT statements below must keep the order request, written,
// total, made. A row of "POST /sessions", 200, 500 and an empty made gives "200 of 500 records
// ..." with no session part.
QString documentWriteTold(const QList<QVariant>& row)
{
    // request, written, total, made
    QString told = QStringLiteral("%1 of %2 records of the document posted by \"%3\" were stored before a power loss")
                       .arg(row.value(1).toLongLong())
                       .arg(row.value(2).toLongLong())
                       .arg(row.value(0).toString());
    if (!row.value(3).toString().isEmpty())
        told += QStringLiteral(", in session %1").arg(row.value(3).toString());
    return told;
}

} // namespace

QByteArray DocumentWriteMark::digestOf(const QByteArray& body, const std::function<void()>& step)
{
    // Both ways must give the same 64 hex characters for the same body, because the digest is the
    // key a resent document is found by.
    if (!step)
        return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
    constexpr int kPieceBytes = 64 * 1024;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A body of 150000 bytes goes in as pieces of 65536, 65536 and 18928 bytes, with step() called
    // after each, the last included. An empty body calls no step and still gets a digest.
    for (int at = 0; at < body.size(); at += kPieceBytes) {
        hash.addData(body.constData() + at, qMin(kPieceBytes, body.size() - at));
        step();
    }
    return hash.result().toHex();
}

bool DocumentWriteMark::createTable()
{
    if (SqlUtils::execSqlCommand(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (digest TEXT NOT NULL PRIMARY KEY, "
                                                "request TEXT, total INTEGER NOT NULL, written INTEGER NOT NULL, "
                                                "made TEXT, cut INTEGER NOT NULL DEFAULT 0)")
                                     .arg(kDocumentWriteTable)))
        return true;
    QLOG(Log::Error | Log::Db) << "DocumentWriteMark::createTable - the table of sliced writes was not made";
    return false;
}

DocumentWriteMark::DocumentWriteMark(const QByteArray& digest, const QString& request, int total)
    : m_digest(digest)
    , m_request(request)
    , m_total(total)
{
}

bool DocumentWriteMark::note(int written, const QString& made)
{
    if (!isSet())
        return true;
    // written is the running total, not the slice's own count, since the row is replaced each
    // time. Replacing also puts cut back to 0, so a row once reported as cut counts as in progress
    // again.
    if (SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
            QStringLiteral("INSERT OR REPLACE INTO %1 (digest, request, total, written, made, cut) VALUES (?, ?, ?, "
                           "?, ?, 0)")
                .arg(kDocumentWriteTable),
            QString::fromLatin1(m_digest), m_request, m_total, written, made)))
        return true;
    QLOG(Log::Error | Log::Db) << "DocumentWriteMark::note - the write of" << m_request << "is not marked";
    return false;
}

bool DocumentWriteMark::done()
{
    // Without a digest there is no row to remove, and true lets callers treat marked and unmarked
    // writes alike.
    if (!isSet())
        return true;
    if (SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
            QStringLiteral("DELETE FROM %1 WHERE digest = ?").arg(kDocumentWriteTable), QString::fromLatin1(m_digest))))
        return true;
    QLOG(Log::Error | Log::Db) << "DocumentWriteMark::done - the mark of" << m_request << "stays";
    return false;
}

void DocumentWriteMark::forget()
{
    done();
}

// Must run before a new write begins: it takes each row with cut = 0 for a leftover, and would
// flag a write still in progress as cut.
QStringList DocumentWriteMark::reportCutWrites()
{
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(
        QStringLiteral("SELECT request, written, total, made FROM %1 WHERE cut = 0").arg(kDocumentWriteTable), &ok);
    QStringList told;
    if (!ok || rows.isEmpty())
        return told;
    for (const QList<QVariant>& row : rows) {
        told << documentWriteTold(row);
        QLOG(Log::System | Log::Db) << "DocumentWriteMark::reportCutWrites - a sliced write was cut:" << told.last();
    }
    // Flagged only after the rows are read, as the SELECT finds them by cut = 0. If this fails
    // they keep 0, and the next start tells them again.
    if (!SqlUtils::execSqlCommand(QStringLiteral("UPDATE %1 SET cut = 1 WHERE cut = 0").arg(kDocumentWriteTable)))
        QLOG(Log::Error | Log::Db) << "DocumentWriteMark::reportCutWrites - the cut writes stay unreported";
    return told;
}

bool DocumentWriteMark::cutWrite(const QByteArray& digest, QString* told)
{
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(
        SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT request, written, total, made FROM %1 WHERE digest = ? AND cut = 1")
                .arg(kDocumentWriteTable),
            QString::fromLatin1(digest)),
        &ok);
    // A failed read answers like a document with no cut write, and *told is left as it was.
    if (!ok || rows.isEmpty())
        return false;
    if (told)
        *told = documentWriteTold(rows.first());
    return true;
}
