#pragma once

#include "webapi/adshandler.h"

#include <QString>

// "/merge/treatments": POST changes only the drug attributes that the posted
// document carries ("/merge/treatments/{type}": only drugs of that type).
class HttpMergeTreatments : public ADSHandler
{
    Q_OBJECT

public:
    explicit HttpMergeTreatments(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/merge/treatments"); }
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    // Changing drugs is setup work.
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;
};
