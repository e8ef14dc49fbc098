#pragma once

#include <QIODevice>
#include <QString>

// A recorded session as a sequential read-only device in a service's data
// format, produced a part at a time as the reader asks for bytes.
class ICSVExporter : public QIODevice
{
    Q_OBJECT

public:
    enum Format {
        ZyphCsvRecords = 0,
        LicRecords = 1,
        UnusedFormat = 2,
        CloudJsonDocument = 3,
    };

    using QIODevice::QIODevice;

    virtual bool exportSession(qint64 sessionId) = 0;
    virtual QString metadata() = 0;
    virtual QString header() = 0;
    virtual qint64 recordCount() = 0;
    virtual QString record() = 0;
    virtual bool hasRecord() = 0;

signals:
    // Records done out of the records in total.
    void progress(qint64 done, qint64 total);
};
