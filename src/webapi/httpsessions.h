#pragma once

#include "webapi/adshandler.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>

class AnimalExporter;
class AnimalModifier;
class SessionDocumentWriter;
class QDomDocument;

// "/sessions": lists sessions or reads one with its weight records (GET),
// creates sessions with their records (POST), replaces them (PUT) and deletes
// them (DELETE). Reading goes through the session exporter, every change
// through one animal modifier made for the request. Every reply carries the
// CORS and the XML content-type lines. A read is built in steps, one per
// turn of the event loop: a step reads a few dozen records
// (AnimalExporter::kRecordsPerStepStatement), or formats kExportRowsPerStep
// of them, so that keys, serial commands and other clients are served while
// a large session is formatted; a list of sessions is formatted a few dozen
// sessions a step. The first kExportsBuiltAtOnce reads take a step each in turn
// (the others wait, in arrival order), so a large read does not hold back
// the clients after it; a read whose client has gone is dropped. A read
// holds the records its session had when it began, in their order then;
// each is read when its step comes, so a record removed meanwhile is left
// out and one added meanwhile waits for the next read.
//
// A read of one session carries the entity tag of its records as the read
// began ("ETag"); a PUT with "If-Match" replaces the sessions only when each
// one's tag is among those given, else it is answered 412 and nothing
// changes. A PUT deletes only records that existed when its document was
// read here (found by the document's creation time): records written since
// stay. Without If-Match, a PUT that would rewrite or delete a record
// written after that read is refused whole (409, naming the record). A document whose age this handler cannot tell (read before the
// program started, one of two reads within a second with a record written
// between, or made by a program with a creation time of its own) deletes no
// record it does not name; one without a creation time is as new as its
// request. A POST, PUT or merge of many records is answered 503 with
// Retry-After while an animal is being weighed. Otherwise a POST, PUT or
// merge of more than kRecordsInOneTransaction records is checked whole, then
// written in slices with the loop turning between them
// (SessionImportWriter::importSessionsFromXML,
// SessionDocumentWriter::updateSessionsFromXML): reads are answered
// meanwhile, other writes of records answered 503, and the reply goes when
// the last slice is committed. A record the unit writes
// between slices is kept as the unit wrote it: the reply is 409 (code 2015)
// naming it. A failure after some slices were committed is answered 507 (no
// room) or 500 (code 2016) saying how many records were written.
class HttpSessions : public ADSHandler
{
    Q_OBJECT

public:
    // Under 1 ms of formatting on a PC, some 10 ms on the unit: a step and
    // the loop's other work of the same turn stay within one of the unit's
    // time slices, so no turn waits for two.
    static constexpr int kExportRowsPerStep = 10;
    // Each read in progress holds its document, up to a few MB.
    static constexpr int kExportsBuiltAtOnce = 4;
    // A write of this many records takes some 0.1 s at the unit's speed.
    static constexpr int kRecordsInOneTransaction = 20;
    // For tests: the records a write takes in one transaction from now on
    // (-1: the default); returns the previous number.
    static int setRecordsInOneTransaction(int records);

    explicit HttpSessions(QObject* parent);
    ~HttpSessions() override;

    QString requestPathStem() const override { return QStringLiteral("/sessions"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    bool handlePutRequest(Pillow::HttpConnection* connection) override;
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override;
    // Replacing sessions changes stored weights: it needs EditProtectedData.
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // The reply of a replacing update or a merge (shared with the merge
    // resource): 200 with the number of sessions written, else 400 with
    // the code and message of the modifier's result.
    static void replyUpdateResult(Pillow::HttpConnection* connection, AnimalModifier& modifier, int result,
                                  int sessionCount);

    // For tests: reads begun and not yet answered or dropped.
    int exportsInProgress() const { return int(m_exports.size()); }
    // For tests: reads dropped because their client had gone.
    int exportsDropped() const { return m_exportsDropped; }

private:
    int m_exportsDropped = 0;
    struct Export
    {
        QPointer<Pillow::HttpConnection> connection;
        std::unique_ptr<AnimalExporter> exporter;
        // -1: the list of sessions.
        qint64 sessionId = -1;
        // The session's tag as the read began.
        QByteArray entityTag;
        // All of one session's records, nothing left out by the query.
        bool wholeSession = false;
    };
    // What the PUT's document may replace: the If-Match tags it gives, and
    // the records as old as the document's read (SessionRecordVersions
    // remembers the documents sent).
    static void limitReplacement(Pillow::HttpConnection* connection, const QDomDocument& document,
                                 SessionDocumentWriter& modifier);
    // Builds the next step of the first read; answers it when it is complete.
    void continueExport();

    std::deque<Export> m_exports;
    // Which of the reads being built takes the next step.
    std::size_t m_nextExport = 0;
    // Runs the next step while a read is in progress.
    QTimer m_exportStep;
};

// "/merge/sessions": merges posted sessions into the stored ones (POST only);
// only what was posted changes.
class HttpMergeSessions : public ADSHandler
{
    Q_OBJECT

public:
    explicit HttpMergeSessions(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/merge/sessions"); }
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;
};
