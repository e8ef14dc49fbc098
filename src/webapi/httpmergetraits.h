#pragma once

#include "webapi/adshandler.h"

#include <QByteArray>
#include <QPair>
#include <QString>

// "/merge/traits": POST changes only what the posted trait documents carry
// and answers the changed traits themselves.
class HttpMergeTraits : public ADSHandler
{
    Q_OBJECT

public:
    explicit HttpMergeTraits(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/merge/traits"); }
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    // Changing traits is setup work.
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // The status and the reply body of a merge.
    QPair<int, QByteArray> _processPostRequest(const QString& path, const QByteArray& body);
};
