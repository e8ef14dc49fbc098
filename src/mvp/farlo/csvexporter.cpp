/*
 * Turns one recorded session into a sequential byte stream that a reader pulls through
 * QIODevice::read(). exportSession() has to come first: it drops old buffers, points the model at
 * the session and looks up the columns that the record writers need. From then on readData() gives
 * out the header and after it one record at a time, each passed through the upload service's
 * transform. m_currentRecord is the shared cursor: a record writer moves it on by one per line,
 * and hasRecord() checks it against the count taken at the start.
 */
#include "mvp/farlo/csvexporter.h"

#include "database/animaltablemodel.h"
#include "database/iweightrecordinghistorymodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/farlo/sessionexportfields.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/regionalsettings/weightunitsconversion.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {
const QString kCsvLicDateFormat = QStringLiteral("dd/MM/yyyy");
constexpr int kCsvLicWeightDecimals = 1;

// A date cell: a date value as it is, a text only in the ISO form.
QDate csvExportDate(const QVariant& value)
{
    if (value.userType() == QMetaType::QDate)
        return value.toDate();
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // The text 2024-03-05 gives that date; 05/03/2024 and 2024-3-5 fail the pattern, and
    // 2024-13-01 passes it but is no real date. These three give an invalid date, which the LIC
    // line writes as an empty cell.
    const QString text = value.toString();
    static const QRegularExpression kIsoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // On text of this form the ISO reader gives what the "yyyy-MM-dd" format
    // gives, without the date-time parser's cost per record.
    return kIsoDate.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}

// A weight cell: a number as it is, a text only when it is a plain decimal
// number with "." as separator; anything else counts as no weight.
double csvExportWeight(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toDouble();
    default: break;
    }
    // Takes 12, 12. and .5 as well as -3.25; texts such as 1e3, +5 or 12,5 do not match and count
    // as 0.
    static const QRegularExpression kPlainDecimal(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString text = value.toString();
    return kPlainDecimal.match(text).hasMatch() ? text.toDouble() : 0.0;
}

// The format part of a field's descriptor.
QString csvExportFieldFormat(const Field& field)
{
    switch (field.type()) {
    case FieldType::Date: return RegionalSettingsModel::kISODateFormat;
    case FieldType::Time: return RegionalSettingsModel::kTime24StampFormat;
    default: return QString::number(field.maxInputLength());
    }
}
} // namespace

CSVExporter::CSVExporter(QSharedPointer<IUploadService> service, IWeightRecordingHistoryModel* model,
                         IRegionalSettingsModel* regionalSettings)
    : m_model(model)
    , m_regionalSettings(regionalSettings)
    , m_uploadService(std::move(service))
{
    QV_ASSERT(m_model);
    QV_ASSERT(m_uploadService);
    // Read once, so the record layout is fixed for the life of this exporter.
    m_dataFormat = m_uploadService->dataFormat();
}

CSVExporter::~CSVExporter() = default;

QString CSVExporter::csvValue(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on: 5" tag, red becomes "5"" tag, red".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool CSVExporter::exportSession(qint64 sessionId)
{
    // The state is cleared before the identifier is checked, so a refused one leaves no buffered
    // bytes or record count of the session before.
    m_header.reset();
    m_recordBuffer.clear();
    m_currentRecord = 0;
    m_recordCount = 0;
    m_columnCount = 0;
    m_idIndex = -1;
    m_weightIndex = -1;
    m_dateIndex = -1;
    m_timeColumns.clear();
    if (sessionId <= 0) {
        QLOG(Log::Error | Log::Data) << "CSVExporter::exportSession - no session" << sessionId;
        return false;
    }
    // The model must be switched before its rows, columns and fields are read below.
    m_model->setSessionIdOfThisModel(sessionId);
    m_sessionUnits = SessionTableModel::sessionWeightUnits(sessionId);
    m_sessionUnitsLabel = SessionTableModel::sessionWeightUnitsStr(sessionId);
    m_recordCount = m_model->rowCount();
    m_columnCount = m_model->headerColumn().size();
    const QList<FieldPtr> fields = m_model->fields();
    for (int column = 0; column < fields.size(); ++column) {
        const FieldPtr& field = fields.at(column);
        // A null field is passed over but keeps its position, so the indexes stay valid as columns
        // for data().
        if (!field)
            continue;
        if (field->name() == AnimalTableModel::kEIDColumnName)
            m_idIndex = column;
        else if (field->name() == WeightTableModel::kWeightColumnName)
            m_weightIndex = column;
        else if (field->name() == WeightTableModel::kDateStampColumnName)
            m_dateIndex = column;
        // Kept apart from the chain above: a time column counts whatever its name, because the
        // ZYPHCSV writer tidies each of them.
        if (field->type() == FieldType::Time)
            m_timeColumns << column;
    }
    return true;
}

QString CSVExporter::header()
{
    QStringList descriptors;
    QStringList labels;
    for (const FieldPtr& field : m_model->fields()) {
        // The weight identifier is left out of both lines. record_ZYPHCSV() starts at column 1, so
        // labels and values line up as long as that identifier is the model's first column.
        if (!field || SessionExportFields::isColumn(field, WeightTableModel::kWeightIdColumnName))
            continue;
        // With the code F, the label Tag, a length of 16, duplicates allowed and an identifier
        // type, this gives FTag(16)DupisID.
        const QString descriptor = SessionExportFields::fieldCode(*field) + field->longLabel()
            + QStringLiteral("(%1)").arg(csvExportFieldFormat(*field))
            + (field->duplicatesAllowed() ? QStringLiteral("Dup") : QString())
            + (field->isIDType() ? QStringLiteral("isID") : QStringLiteral("notID"));
        descriptors << csvValue(descriptor);
        // The descriptors stay as readers parse them; the labels name the
        // unit of the session's weights.
        labels << csvValue(SessionExportFields::labelWithUnits(*field, m_sessionUnitsLabel));
    }
    QString text;
    text += QStringLiteral("FileNo:%1\n").arg(m_model->sessionIdOfThisModel());
    // The prefix goes inside the quotes: a session named A,B gives "Name:A,B" as one value.
    text += csvValue(QStringLiteral("Name:%1").arg(m_model->sessionName())) + QLatin1Char('\n');
    text += QStringLiteral("Date:%1\n").arg(m_model->sessionDate().toString(RegionalSettingsModel::kISODateFormat));
    text += descriptors.join(QLatin1Char(',')) + QLatin1Char('\n');
    text += labels.join(QLatin1Char(',')) + QLatin1Char('\n');
    return text;
}

bool CSVExporter::hasRecord()
{
    return sessionExportLoadRecord(m_model, m_currentRecord, m_recordCount);
}

bool CSVExporter::writesRecords() const
{
    // Must list the same formats as record(): one added only here would get an empty text that
    // never moves m_currentRecord on, and readData() could loop on it without end.
    return m_dataFormat == ZyphCsvRecords || m_dataFormat == LicRecords;
}

QString CSVExporter::record()
{
    switch (m_dataFormat) {
    case ZyphCsvRecords: return record_ZYPHCSV();
    case LicRecords: return record_LIC();
    default: return QString();
    }
}

QString CSVExporter::record_ZYPHCSV()
{
    if (!hasRecord())
        return QString();
    const int row = int(m_currentRecord);
    QStringList values;
    for (int column = 1; column < m_columnCount; ++column) {
        QString text = m_model->data(row, column).toString();
        // Commas never split a value in this layout.
        text.replace(QLatin1Char(','), QLatin1Char('_'));
        if (m_timeColumns.contains(column))
            text = SessionExportFields::cleanUpTimeString(text);
        values << csvValue(text);
    }
    ++m_currentRecord;
    return values.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString CSVExporter::record_LIC()
{
    if (!hasRecord())
        return QString();
    const int row = int(m_currentRecord);
    const QString identifier = m_idIndex < 0 ? QString() : m_model->data(row, m_idIndex).toString();
    const QDate date = m_dateIndex < 0 ? QDate() : csvExportDate(m_model->data(row, m_dateIndex));
    const double weight = m_weightIndex < 0
        ? 0.0
        : csvExportWeight(m_model->data(row, m_weightIndex))
            * weightunitsconversion::factor(m_sessionUnits, units::weight::Kilograms);
    // Moves on even when columns are missing: a session without identifier, date and weight
    // columns still gives one line per record, reading ,,0.0.
    ++m_currentRecord;
    // The weight is rounded only after the conversion; 82.46 kg is written as 82.5, with a point
    // as separator whatever the locale.
    return csvValue(identifier) + QLatin1Char(',') + (date.isValid() ? date.toString(kCsvLicDateFormat) : QString())
        + QLatin1Char(',') + QString::number(weight, 'f', kCsvLicWeightDecimals) + QLatin1Char('\n');
}

QByteArray CSVExporter::headerEncoded()
{
    return m_uploadService->transformHeader(header().toUtf8());
}

QByteArray CSVExporter::recordEncoded()
{
    // Sent before the record is built, so the first signal of an export carries 0.
    emit progress(m_currentRecord, m_recordCount);
    return m_uploadService->transformRecord(record().toUtf8());
}

qint64 CSVExporter::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    // A zero is taken to mean that the header is used up; records start only then.
    if (const qint64 count = m_header.read(data, maxSize, [this] { return headerEncoded(); }))
        return count;
    // A format without a record layout ends after the header rather than
    // giving empty reads for ever; a record that a transform leaves empty is
    // passed over, so that an empty read never stops the reader early.
    if (writesRecords()) {
        while (m_recordBuffer.isEmpty() && hasRecord())
            m_recordBuffer = recordEncoded();
    }
    // For a sequential device -1 marks the end, where 0 would only mean that nothing is there yet.
    if (m_recordBuffer.isEmpty())
        return -1;
    return SessionExportPart::take(m_recordBuffer, data, maxSize);
}

qint64 CSVExporter::writeData(const char* data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

qint64 CSVExporter::bytesAvailable() const
{
    // Records not built yet are not counted, so a zero here does not mean that the export is over;
    // only readData() tells that.
    return m_header.pendingSize() + m_recordBuffer.size() + QIODevice::bytesAvailable();
}
