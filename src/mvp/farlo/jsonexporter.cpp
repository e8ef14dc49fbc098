/*
 * Streams one recorded session as a JSON document through device reads, without building the whole
 * text at once. exportSession must come first: it points the history model at the session and sets
 * the counts that the other methods rely on. readData then hands out the metadata, the header and
 * the rows in that order, and these pieces form valid JSON only when joined. The shared cursor
 * m_currentRecord moves on when a row is built, not when its bytes are read.
 */
#include "mvp/farlo/jsonexporter.h"

#include "database/iweightrecordinghistorymodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "hardware/am335x_mac_id.h"
#include "logging/debuglogger.h"
#include "logging/telemetryjsonserializer.h"
#include "misc/buildinfo.h"
#include "mvp/farlo/sessionexportfields.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"

#include <QDateTime>
#include <QVariantList>

namespace {
// The joints between the serialized pieces of the document: each takes the
// place of the closing brace of the object before it.
const QString kJsonSessionJoint = QStringLiteral(",\n\"Session\":");
const QString kJsonHeadersJoint = QStringLiteral(",\n\"Headers\":");
const QString kJsonRowsOpener = QStringLiteral(",\n\"Rows\": [\n");
const QString kJsonNoRows = QStringLiteral(",\n\"Rows\": []\n}\n}");
// Closes the rows array, then the session object and the unit object that metadata leaves open.
// kJsonNoRows has to close the same two objects.
const QByteArray kJsonRowsCloser = QByteArrayLiteral("]\n}\n}");
const QByteArray kJsonFailedRow = QByteArrayLiteral("[],\n");

// These numbers are not the type digits of the field code: Date is 4 and Time is 5 here, while
// fieldCodeTypeDigit gives 4 for both.
int jsonExportDataType(FieldType type)
{
    switch (type) {
    case FieldType::General: return 1;
    case FieldType::Numeric:
    case FieldType::NumericPositive: return 2;
    case FieldType::List: return 3;
    case FieldType::Date: return 4;
    case FieldType::Time: return 5;
    default: return 1;
    }
}

QString jsonExportModelName()
{
    // Checked first so that the application object is not asked for where none exists; the model
    // name is then empty.
    if (!Singleton<QuorvelApp>::exists())
        return QString();
    const IFeaturesModel* features = Singleton<QuorvelApp>::instance().featureModel();
    return features ? features->modelName() : QString();
}
} // namespace

// The service is shared, but the model is kept as a plain pointer and must outlive the exporter.
JSONExporter::JSONExporter(QSharedPointer<IUploadService> service, IWeightRecordingHistoryModel* model,
                           IRegionalSettingsModel* regionalSettings)
    : m_model(model)
    , m_regionalSettings(regionalSettings)
    , m_uploadService(std::move(service))
{
    QV_ASSERT(m_model);
    QV_ASSERT(m_uploadService);
    m_dataFormat = m_uploadService->dataFormat();
}

JSONExporter::~JSONExporter() = default;

bool JSONExporter::exportSession(qint64 sessionId)
{
    // Everything is cleared before the identifier is checked, so a refused session leaves no rows
    // or half-read text of the one before.
    m_metadata.reset();
    m_header.reset();
    m_recordBuffer.clear();
    m_currentRecord = 0;
    m_recordCount = 0;
    m_columnCount = 0;
    m_timeColumns.clear();
    if (sessionId <= 0) {
        QLOG(Log::Error | Log::Data) << "JSONExporter::exportSession - no session" << sessionId;
        return false;
    }
    // The session has to be set before the counts and fields are read, because they are taken from
    // the model as it then stands.
    m_model->setSessionIdOfThisModel(sessionId);
    m_recordCount = m_model->rowCount();
    m_columnCount = m_model->headerColumn().size();
    const QList<FieldPtr> fields = m_model->fields();
    // The index in fields() is used later as the model's column number, so both must keep the same
    // order. A column without a field is exported as plain text.
    for (int column = 0; column < fields.size(); ++column) {
        if (fields.at(column) && fields.at(column)->type() == FieldType::Time)
            m_timeColumns << column;
    }
    return true;
}

QString JSONExporter::startTimeText(qint64 secondsSinceEpoch)
{
    // The service reads the "Z" literally, so the time written is UTC.
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QLatin1String(kTimeSuffix);
}

QString JSONExporter::metadata()
{
    const qint64 sessionId = m_model->sessionIdOfThisModel();
    QVariant start;
    QVariant name;
    // Without a session table the start and the name stay empty, and the metadata is still
    // written.
    if (SessionTableModel::_instance) {
        start = SessionTableModel::_instance->getOneField(sessionId, SessionTableModel::kSessionStartDateColumnName);
        name = SessionTableModel::_instance->getOneField(sessionId, SessionTableModel::kSessionNameColumnName);
    }
    // The flag tells a missing start from a real 0: a missing one gives an empty time, not the
    // first second of 1970.
    bool isNumber = false;
    const qint64 startSeconds = start.toLongLong(&isNumber);
    QString startTime;
    if (isNumber)
        startTime = startTimeText(startSeconds);
    else
        QLOG(Log::Warning | Log::Data) << "JSONExporter::metadata - session" << sessionId << "has no start date";

    const QString version = BuildInfo::fullVersion();
    const QString model = jsonExportModelName();
    const QString mac = AM335X_MAC_ID::readMac().toUpper();

    const QVariantMap unit{
        {QStringLiteral("CreatedAt"), startTime},
        {QStringLiteral("SoftwareSerialNumber"), mac},
        {QStringLiteral("SoftwareVersion"), version},
        {QStringLiteral("UploaderDeviceModel"), model},
        {QStringLiteral("UploaderOSVersion"), version},
    };
    const QVariantMap meta{
        {QStringLiteral("DeviceFirmwareVersion"), version},
        {QStringLiteral("DeviceModel"), model},
        {QStringLiteral("DeviceSerialNumber"), mac},
        {QStringLiteral("EndTimestamp"), QVariant()},
        {QStringLiteral("FileIndex"), sessionId},
        {QStringLiteral("FileName"), name.toString()},
        {QStringLiteral("NumberOfRecords"), recordCount()},
        {QStringLiteral("StartTimestamp"), startTime},
    };
    const QVariantMap session{
        {QStringLiteral("CreatedAt"), startTime},
        {QStringLiteral("Latitude"), QVariant()},
        {QStringLiteral("Longitude"), QVariant()},
        {QStringLiteral("Meta"), meta},
    };

    bool ok = false;
    QString errorMessage;
    QString text = QString::fromLatin1(TelemetryJsonSerializer::serialize(unit, &ok, &errorMessage));
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "JSONExporter::metadata - unit:" << errorMessage;
        return QString();
    }
    const QString sessionText = QString::fromLatin1(TelemetryJsonSerializer::serialize(session, &ok, &errorMessage));
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "JSONExporter::metadata - session:" << errorMessage;
        return QString();
    }
    // chop(1) takes off exactly one character, so the serialized text must end in its closing
    // brace. Line breaks aside, unit {"a":1} and session {"b":2} become
    // {"a":1,"Session":{"b":2,"Headers": with both objects still open.
    text.chop(1);
    text += kJsonSessionJoint + sessionText;
    text.chop(1);
    return text + kJsonHeadersJoint;
}

QString JSONExporter::header()
{
    // The names of weight fields say the unit the session was weighed in.
    const QString sessionUnits = SessionTableModel::sessionWeightUnitsStr(m_model->sessionIdOfThisModel());
    QVariantList headers;
    for (const FieldPtr& field : m_model->fields()) {
        // The weight id gets no header, and record_QXL2JSON leaves out column 0. Headers and
        // values therefore match only while the weight id is column 0.
        if (SessionExportFields::isColumn(field, WeightTableModel::kWeightIdColumnName))
            continue;
        // A column without a field still gets its entry, so that the headers
        // stay in step with the row values.
        const FieldType type = field ? field->type() : FieldType::Unknown;
        // For a column without a field this gives DataType 1, FieldId "_1", IsId false and an
        // empty name.
        headers << QVariantMap{
            {QStringLiteral("DataType"), jsonExportDataType(type)},
            {QStringLiteral("FieldId"),
             field ? SessionExportFields::fieldCode(*field)
                   : QStringLiteral("_") + SessionExportFields::fieldCodeTypeDigit(type)},
            {QStringLiteral("IsId"), field ? field->isIDType() : false},
            {QStringLiteral("UserReadableName"),
             field ? SessionExportFields::labelWithUnits(*field, sessionUnits) : QString()},
        };
    }
    bool ok = false;
    QString errorMessage;
    const QByteArray text = TelemetryJsonSerializer::serialize(headers, &ok, &errorMessage);
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "JSONExporter::header -" << errorMessage;
        return QString();
    }
    // With no records the header must end the document itself, since readData adds the closer only
    // to a last row.
    return QString::fromLatin1(text) + (recordCount() <= 0 ? kJsonNoRows : kJsonRowsOpener);
}

bool JSONExporter::hasRecord()
{
    // More than a query: it also makes the model load the current record, so it has to be called
    // before the row's data is read.
    return sessionExportLoadRecord(m_model, m_currentRecord, m_recordCount);
}

QString JSONExporter::record()
{
    if (m_dataFormat != CloudJsonDocument)
        return QString();
    return record_QXL2JSON();
}

QString JSONExporter::record_QXL2JSON()
{
    if (!hasRecord())
        return QString();
    const int row = int(m_currentRecord);
    QVariantList values;
    values.reserve(qMax(0, m_columnCount - 1));
    for (int column = 1; column < m_columnCount; ++column) {
        QString text = m_model->data(row, column).toString();
        // A cell that cannot be read as a time becomes an empty text but keeps its place in the
        // row.
        if (m_timeColumns.contains(column))
            text = SessionExportFields::cleanUpTimeString(text);
        values << text;
    }
    // Moved on before the row is serialized, so a row that fails is not tried again. The
    // comparison below then tells whether another row follows: of 3 records, rows 0 and 1 end with
    // a comma and row 2 does not.
    ++m_currentRecord;
    bool ok = false;
    const QByteArray text = TelemetryJsonSerializer::serialize(values, &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "JSONExporter::record_QXL2JSON - row" << row << "not written";
        return QString::fromLatin1(kJsonFailedRow);
    }
    return QString::fromLatin1(text) + (m_currentRecord < m_recordCount ? QStringLiteral(",\n") : QStringLiteral("\n"));
}

QByteArray JSONExporter::metadataEncoded()
{
    return metadata().toUtf8();
}

QByteArray JSONExporter::headerEncoded()
{
    return header().toUtf8();
}

QByteArray JSONExporter::recordEncoded()
{
    // Sent before the row is built, so it counts the rows already done: for 3 records it reports
    // 0, 1 and 2 of 3.
    emit progress(m_currentRecord, m_recordCount);
    return record().toUtf8();
}

qint64 JSONExporter::readData(char* data, qint64 maxSize)
{
    // Without this check a read of size 0 would get 0 from the unread metadata, which means "done"
    // below, and would go on to build the header and a row.
    if (maxSize <= 0)
        return 0;
    // A count of 0 means that the part is used up and the next one is due. One call never spans
    // two parts: 500 bytes of metadata read 400 at a time give 400, then 100, and the call after
    // that starts the header.
    if (const qint64 count = m_metadata.read(data, maxSize, [this] { return metadataEncoded(); }))
        return count;
    if (const qint64 count = m_header.read(data, maxSize, [this] { return headerEncoded(); }))
        return count;
    // Only the cloud document has rows: any other format ends after its
    // header rather than giving empty reads for ever.
    if (m_dataFormat != CloudJsonDocument)
        return m_recordBuffer.isEmpty() ? -1 : SessionExportPart::take(m_recordBuffer, data, maxSize);
    if (hasRecord()) {
        // A new row is built only when the last one is fully taken, so the buffer holds one row at
        // most.
        if (m_recordBuffer.isEmpty()) {
            m_recordBuffer = recordEncoded();
            // Building the row moved the cursor, so this asks about the next row. If there is
            // none, the closer joins the last row, and later reads drain the buffer although
            // hasRecord is false.
            if (!hasRecord()) {
                QLOG(Log::System) << "JSONExporter::readData - Finished";
                m_recordBuffer += kJsonRowsCloser;
            }
        }
    } else if (m_recordBuffer.isEmpty()) {
        // Ends the stream, either after the last row is taken or at once when the header closed a
        // document without rows.
        return -1;
    }
    return SessionExportPart::take(m_recordBuffer, data, maxSize);
}

qint64 JSONExporter::writeData(const char* data, qint64 maxSize)
{
    // The export can only be read, so a write is refused.
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

qint64 JSONExporter::bytesAvailable() const
{
    // Counts only text that is already built. Zero can mean that the next part or row is still to
    // be made, so it does not mark the end.
    return m_metadata.pendingSize() + m_header.pendingSize() + m_recordBuffer.size() + QIODevice::bytesAvailable();
}
