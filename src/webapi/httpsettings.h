#pragma once

#include "webapi/adshandler.h"

#include <QString>
#include <QStringList>

class QDomDocument;

// "/settings": GET answers one settings client's element (the general
// settings unless "model" names clients); POST writes the six general
// settings that the web API may change, saves the current settings and
// answers the general settings as they then are. No header lines.
class HttpSettings : public ADSHandler
{
    Q_OBJECT

public:
    static inline const QString kModelParam = QStringLiteral("model");
    // The general setup model's properties that POST writes; nothing else.
    static const QStringList& writableProperties();

    explicit HttpSettings(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/settings"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

private:
    static QByteArray generalSettingsDocument();
};
