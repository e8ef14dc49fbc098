#pragma once

#include "webapi/adshandler.h"

// "/quorvel": GET answers the unit's version document (software version and
// build, model, serial number, ID format, capacity limits, the PC tools'
// minimum versions, the database schema version), which PC tools read first.
// Open to every client. The USB disk carries the same document.
class HttpApplicationVersion : public ADSHandler
{
    Q_OBJECT

public:
    static constexpr const char* kMaxDbSize = "100000000";

    explicit HttpApplicationVersion(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/quorvel"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // The declaration directly followed by the document, one space of
    // indentation per level.
    static QString versionXMLDoc();
};
