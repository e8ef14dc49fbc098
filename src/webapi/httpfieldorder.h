#pragma once

#include "webapi/adshandler.h"

#include <QByteArray>
#include <QString>

// "/fieldorder[/{session id}]": GET answers the field order document of the
// current or the given session, so that a client lays out its records as the
// indicator's data table does. Only the standard layout is served.
class HttpFieldOrder : public ADSHandler
{
    Q_OBJECT

public:
    // The one layout type served besides none (letter case ignored).
    static inline const QString kStandardType = QStringLiteral("standard");

    explicit HttpFieldOrder(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/fieldorder"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    // Field order is setup: changes would need ChangeSetup (none is served).
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // The document of the session as UTF-8; *failed (when given) tells
    // whether a statement of the exporter failed.
    QByteArray handleFieldOrderRequest(qint64 sessionId, bool* failed = nullptr);
};
