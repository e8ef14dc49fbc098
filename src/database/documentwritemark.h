#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// A large document written over the web API in slices of their own
// transactions, marked in the database while it is written: each slice's
// commit carries how far the write came, and the last slice's commit takes
// the mark away. A power cut leaves the mark, with the slices committed
// before it: the next start reports the write as cut (reportCutWrites()),
// and the same document sent again is answered with what is stored
// (cutWrite()) instead of being written a second time.
class DocumentWriteMark
{
public:
    // The document's identity: the digest of the body as it was posted.
    // step (when given) is called between the pieces of a large body.
    static QByteArray digestOf(const QByteArray& body, const std::function<void()>& step = {});
    // The table of the marks where it is missing (a new database, the
    // upgrade to the schema that has it). False, logged, on failure.
    static bool createTable();

    // No mark: notes nothing.
    DocumentWriteMark() = default;
    // A write of the document by the request ("POST /sessions") of total
    // records, not yet begun.
    DocumentWriteMark(const QByteArray& digest, const QString& request, int total);

    bool isSet() const { return !m_digest.isEmpty(); }
    // Called in each slice's transaction before its commit: the records the
    // document will then have written, and what it made (the sessions'
    // ids). False (logged) when it could not be written: the slice is then
    // not to be committed.
    bool note(int written, const QString& made);
    // In the last slice's transaction: the write is whole.
    bool done();
    // A write that failed and was answered as such: its mark goes.
    void forget();

    // At start: every mark left is of a write a power cut ended. Each is
    // kept, as cut, and told in a line (logged at SYSTEM).
    static QStringList reportCutWrites();
    // Whether the document's write was cut; *told (when given) says what is
    // stored of it.
    static bool cutWrite(const QByteArray& digest, QString* told);

private:
    QByteArray m_digest;
    QString m_request;
    int m_total = 0;
};
