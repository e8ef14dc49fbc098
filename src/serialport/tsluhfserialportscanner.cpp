/*
 * Collects the reader's bytes in a text buffer until whole replies can be matched, then takes the
 * tag numbers out of them and emits the last one. What follows the last whole reply stays in the
 * buffer for the next call, unless a long silence shows that it is stale.
 */
#include "serialport/tsluhfserialportscanner.h"

#include "misc/monotonictime.h"

#include <QRegularExpression>
#include <QStringList>

// "\." is a literal dot; the line ends are the control characters themselves.
const QString TslUhfSerialPortScanner::kTslUhfCommandRegularExpression =
    QStringLiteral("(?:CS: \\.iv(?:\n|\r)*)(?:(?:EP: )(.{24})(?:\n|\r)*)*(?:OK:)");
const QString TslUhfSerialPortScanner::kTslUhfIDRegularExpression = QStringLiteral("(?:EP: )(.{24})(?:\n|\r)*");

namespace {

// "." matches line ends too, as the reader's replies have always been read.
QRegularExpression replyPattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::DotMatchesEverythingOption);
}
} // namespace

TslUhfSerialPortScanner::TslUhfSerialPortScanner(const QString& dbColumnName, QObject* parent)
    : QObject(parent)
    , m_dbColumnName(dbColumnName)
{
}

void TslUhfSerialPortScanner::eh_dataAvailable(const QByteArray& bytes)
{
    const qint64 now = MonotonicTime::getMilliSecondsSinceEpoch();
    // With the default of 3000 ms, a gap of exactly 3000 keeps the partial reply and 3001 drops
    // it.
    if (now - m_lastDataTimeMs > m_silenceTimeoutMs)
        m_textBuffer.clear();
    m_lastDataTimeMs = now;

    // Bytes from the first zero on are ignored.
    const int zero = bytes.indexOf('\0');
    m_textBuffer += QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
    if (m_textBuffer.size() > kMaxTextLength) {
        m_textBuffer = m_textBuffer.right(kMaxTextLength);
        m_textBuffer.squeeze();
    }

    static const QRegularExpression command = replyPattern(kTslUhfCommandRegularExpression);
    static const QRegularExpression tag = replyPattern(kTslUhfIDRegularExpression);
    QStringList tags;
    int consumed = 0;
    QRegularExpressionMatchIterator replies = command.globalMatch(m_textBuffer);
    while (replies.hasNext()) {
        const QRegularExpressionMatch reply = replies.next();
        QRegularExpressionMatchIterator ids = tag.globalMatch(reply.captured(0));
        while (ids.hasNext())
            tags.append(ids.next().captured(1));
        // Ends at the last whole reply. For a buffer holding a reply up to "OK:" and then "\nCS:
        // ", the part through "OK:" is removed and "\nCS: " waits for the rest.
        consumed = reply.capturedEnd(0);
    }
    m_textBuffer.remove(0, consumed);

    if (tags.isEmpty())
        return;
    // Several replies in one read still give a single signal.
    const QString last = tags.last();
    if (!dbColumnName().isEmpty() && !last.isEmpty())
        emit dataScanned(dbColumnName(), last);
}
