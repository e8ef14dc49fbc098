#pragma once

#include "misc/weightunits.h"
#include "mvp/farlo/icsvexporter.h"
#include "mvp/farlo/iuploadservice.h"
#include "mvp/farlo/sessionexportpart.h"

#include <QByteArray>
#include <QSharedPointer>

class IRegionalSettingsModel;
class IWeightRecordingHistoryModel;

// One recorded session as CSV text: five header lines, then one line per
// weight record, in the ZYPHCSV layout (every column) or the LIC layout
// (identifier, date, weight), each passed through the service's transforms
// and built only when the reader has taken the one before. A value or label
// holding a comma, a double quote or a line break is quoted. Weights go as
// stored, in the unit the session was weighed in, which the labels name;
// the LIC line, which has no room for a unit, takes them in kilograms.
class CSVExporter : public ICSVExporter
{
    Q_OBJECT

public:
    CSVExporter(QSharedPointer<IUploadService> service, IWeightRecordingHistoryModel* model,
                IRegionalSettingsModel* regionalSettings);
    ~CSVExporter() override;

    // Points the export at a session; false (and an empty export) for an
    // identifier that names no session.
    bool exportSession(qint64 sessionId) override;
    // This export has no metadata part.
    QString metadata() override { return QString(); }
    QString header() override;
    qint64 recordCount() override { return m_recordCount; }
    QString record() override;
    bool hasRecord() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // The text as one CSV value: in double quotes, its own doubled, when it
    // holds a comma, a double quote or a line break; otherwise unchanged.
    static QString csvValue(const QString& text);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray headerEncoded();
    QByteArray recordEncoded();
    QString record_ZYPHCSV();
    QString record_LIC();
    // Whether this exporter writes records for the service's format.
    bool writesRecords() const;

    IWeightRecordingHistoryModel* m_model = nullptr;
    IRegionalSettingsModel* m_regionalSettings = nullptr;
    QSharedPointer<IUploadService> m_uploadService;
    qint64 m_recordCount = 0;
    qint64 m_currentRecord = 0;
    int m_columnCount = 0;
    int m_dataFormat = ZyphCsvRecords;
    SessionExportPart m_header;
    QByteArray m_recordBuffer;
    int m_idIndex = -1;
    int m_weightIndex = -1;
    int m_dateIndex = -1;
    // The time columns of the session being exported, found once per export.
    QList<int> m_timeColumns;
    // The unit the exported session was weighed in, and its label.
    units::weight::WeightUnits m_sessionUnits = units::weight::Kilograms;
    QString m_sessionUnitsLabel;
};
