#pragma once

#include "mvp/farlo/icsvexporter.h"
#include "mvp/farlo/iuploadservice.h"
#include "mvp/farlo/sessionexportpart.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QVariantMap>

class IRegionalSettingsModel;
class IWeightRecordingHistoryModel;

// One recorded session as the JSON document the cloud service imports: the
// unit and session metadata, the field headers, then one row per weight
// record, each built only when the reader has taken the one before.
class JSONExporter : public ICSVExporter
{
    Q_OBJECT

public:
    static constexpr const char* kTimeSuffix = ".000000Z";

    JSONExporter(QSharedPointer<IUploadService> service, IWeightRecordingHistoryModel* model,
                 IRegionalSettingsModel* regionalSettings);
    ~JSONExporter() override;

    // Points the export at a session; false (and an empty export) for an
    // identifier that names no session.
    bool exportSession(qint64 sessionId) override;
    QString metadata() override;
    QString header() override;
    qint64 recordCount() override { return m_recordCount; }
    QString record() override;
    bool hasRecord() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // A session start (seconds since 1970 UTC) in the document's form:
    // "yyyy-MM-ddTHH:mm:ss.000000Z", in UTC.
    static QString startTimeText(qint64 secondsSinceEpoch);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray metadataEncoded();
    QByteArray headerEncoded();
    QByteArray recordEncoded();
    QString record_QXL2JSON();

    IWeightRecordingHistoryModel* m_model = nullptr;
    IRegionalSettingsModel* m_regionalSettings = nullptr;
    QSharedPointer<IUploadService> m_uploadService;
    qint64 m_recordCount = 0;
    qint64 m_currentRecord = 0;
    int m_columnCount = 0;
    int m_dataFormat = CloudJsonDocument;
    SessionExportPart m_metadata;
    SessionExportPart m_header;
    QByteArray m_recordBuffer;
    // The time columns of the session being exported, found once per export.
    QList<int> m_timeColumns;
};
