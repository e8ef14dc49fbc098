/*
 * Gathers bytes until a terminator ends the record, then emits the first match of the pattern in
 * it for the column. An unfinished tail waits in m_pendingBytes for the next call, so a record may
 * arrive split over several reads.
 */
#include "serialport/fieldserialportscanner.h"

#include "logging/debuglogger.h"

FieldSerialPortScanner::FieldSerialPortScanner(const QString& dbColumnName, const QString& regularExpression,
                                               const QString& terminators, QObject* parent)
    : QObject(parent)
    , m_dbColumnName(dbColumnName)
    , m_regularExpression(regularExpression)
    , m_pattern(regularExpression)
    , m_terminators(terminators)
{
}

void FieldSerialPortScanner::eh_dataAvailable(const QByteArray& bytes)
{
    int start = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        // With CR and LF as terminators, "12\r\n34" gives the records "12" and "" and leaves "34"
        // pending.
        if (!m_terminators.contains(QChar::fromLatin1(bytes.at(i))))
            continue;
        QByteArray record = bytes.mid(start, i - start);
        // Only the first record of a call can continue the earlier tail; clearing it keeps the
        // tail out of the records that follow.
        if (!m_pendingBytes.isEmpty()) {
            record.prepend(m_pendingBytes);
            m_pendingBytes.clear();
        }
        emitScannedData(record.size() > kMaxRecordBytes ? record.right(kMaxRecordBytes) : record);
        start = i + 1;
    }
    m_pendingBytes += bytes.mid(start);
    if (m_pendingBytes.size() > kMaxRecordBytes) {
        m_pendingBytes = m_pendingBytes.right(kMaxRecordBytes);
        m_pendingBytes.squeeze();
    }
}

void FieldSerialPortScanner::emitScannedData(const QByteArray& record)
{
    const QByteArray value = _captureString(record);
    // An empty value, such as a blank record between CR and LF gives, is not announced.
    if (!dbColumnName().isEmpty() && !value.isEmpty())
        emit dataScanned(dbColumnName(), QString::fromLatin1(value));
}

// The first piece of the record that the pattern finds (not a sub-group).
QByteArray FieldSerialPortScanner::_captureString(const QByteArray& record) const
{
    const int zero = record.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? record : record.left(zero));
    // With an invalid pattern the record is passed on whole, including what follows a NUL byte.
    if (!m_pattern.isValid()) {
        QLOG(Log::System | Log::Ser) << "invalid regexp" << m_regularExpression;
        return record;
    }
    const QRegularExpressionMatch match = m_pattern.match(text);
    if (!match.hasMatch())
        return QByteArray();
    return match.captured(0).toLatin1();
}
