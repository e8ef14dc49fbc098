#pragma once

#include "webapi/adshandler.h"

// "/": the web API's own documentation from the compiled-in resources: the
// browser UI of the API description, the description itself, the ADS
// schema, a 50 KB transfer-test file and an empty 204 connectivity probe.
// Paths it has nothing for are left to the not-found handler; a path with a
// ".." segment is never looked up. Open to every client.
class FakeWebRoot : public ADSHandler
{
    Q_OBJECT

public:
    explicit FakeWebRoot(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // The content type of a browser UI file by its suffix; empty for none.
    static QByteArray contentTypeOf(const QString& path);
};
