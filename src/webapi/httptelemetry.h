#pragma once

#include "webapi/adshandler.h"

#include <QString>
#include <QStringList>

// "/telemetry": lists, downloads and deletes the telemetry log files, each
// addressed by its position in the name-ordered list of "*.log" files.
class HttpTelemetry : public ADSHandler
{
    Q_OBJECT

public:
    explicit HttpTelemetry(QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/telemetry"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override;

    // Names of the "*.log" files of the telemetry directory, letter case ignored.
    static QStringList getFilesList();
    static QString getFilesListXML();

private:
    // The file name of the index text, or empty when it is no valid position.
    static QString fileAt(const QString& indexText);
    static void writeError(Pillow::HttpConnection* connection, const QString& code, const QString& message);
};
