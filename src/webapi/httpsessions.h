#pragma once

#include "webapi/adshandler.h"

#include <QString>

class AnimalModifier;

// "/sessions": lists sessions or reads one with its weight records (GET),
// creates sessions with their records (POST), replaces them (PUT) and deletes
// them (DELETE). Reading goes through the session exporter, every change
// through one animal modifier made for the request. Every reply carries the
// CORS and the XML content-type lines.
class HttpSessions : public ADSHandler
{
    Q_OBJECT

public:
    explicit HttpSessions(QObject* parent);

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
