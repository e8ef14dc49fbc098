#include "serialport/electronicidscanner.h"

#include "serialport/iserialportscanner.h"
#include "serialport/serialportmanager.h"

#include "logging/debuglogger.h"
#include "misc/monotonictime.h"

namespace {
constexpr char kLowSevenBits = 0x7f;
constexpr char kFirstPrintable = 0x20;
constexpr char kDelete = 0x7f;
constexpr char kTab = '\t';

// The exact-match form of a pattern: the whole candidate text must match.
QRegularExpression exactPattern(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}
} // namespace

ElectronicIDScanner::ElectronicIDScanner(QObject* parent)
    : QObject(parent)
    , m_eidPatternSource([] { return SerialPortManager::defaultEidRegularExpression(); })
{
}

ElectronicIDScanner::~ElectronicIDScanner()
{
    delete m_nextScanner;
}

void ElectronicIDScanner::setNextScanner(ISerialPortScanner* next)
{
    if (next == m_nextScanner)
        return;
    delete m_nextScanner;
    m_nextScanner = next;
}

ISerialPortScannerAttribute* ElectronicIDScanner::getNextScannerAttribute() const
{
    return m_nextScanner;
}

void ElectronicIDScanner::setBypassScanner(bool bypass)
{
    m_bypassScanner = bypass;
}

void ElectronicIDScanner::setEidPatternSource(std::function<QString()> source)
{
    if (source)
        m_eidPatternSource = std::move(source);
}

void ElectronicIDScanner::clearBuffer()
{
    m_consumedCount += m_textBuffer.size();
    m_textBuffer.clear();
}

void ElectronicIDScanner::appendBuffer(const QString& text)
{
    m_textBuffer += text;
}

void ElectronicIDScanner::appendRawDataBuffer(const QByteArray& bytes)
{
    m_rawBuffer += bytes;
}

void ElectronicIDScanner::removeFirstNCharsFromBuffer(int n)
{
    if (n < 1)
        return;
    n = qMin(n, m_textBuffer.size());
    m_textBuffer.remove(0, n);
    m_consumedCount += n;
}

void ElectronicIDScanner::passDataToNextScanner()
{
    const int count = qMin(m_consumedCount, m_rawBuffer.size() - m_rawStart);
    if (m_nextScanner)
        m_nextScanner->eh_dataAvailable(m_rawBuffer.mid(m_rawStart, count));
    m_rawStart += count;
    m_consumedCount = 0;
    compactRawBuffer();
}

void ElectronicIDScanner::removeAcceptedDataFromRawBuffer()
{
    m_rawStart += qMin(m_consumedCount, m_rawBuffer.size() - m_rawStart);
    m_consumedCount = 0;
    compactRawBuffer();
}

void ElectronicIDScanner::compactRawBuffer()
{
    if (m_takingLines || m_rawStart == 0)
        return;
    m_rawBuffer.remove(0, m_rawStart);
    m_rawStart = 0;
}

// Each byte gives exactly one character, so the text stays in step with the
// raw bytes: cut to 7 bits, control characters other than CR and LF as tabs.
QString ElectronicIDScanner::cleanText(const QByteArray& bytes)
{
    QByteArray cleaned = bytes;
    for (char& ch : cleaned) {
        ch = static_cast<char>(ch & kLowSevenBits);
        if ((ch < kFirstPrintable || ch == kDelete) && ch != '\r' && ch != '\n')
            ch = kTab;
    }
    return QString::fromLatin1(cleaned);
}

void ElectronicIDScanner::eh_DataAvailable(const QByteArray& bytes)
{
    const qint64 now = MonotonicTime::getMilliSecondsSinceEpoch();
    if (now - m_lastDataTimeMs > m_silenceTimeoutMs)
        clearBuffer();
    m_lastDataTimeMs = now;

    const QString cleaned = cleanText(bytes);
    appendBuffer(cleaned);
    appendRawDataBuffer(bytes);
    if (m_textBuffer.size() > kMaxTextLength)
        removeFirstNCharsFromBuffer(kTextDropLength);
    QLOG(Log::Debug | Log::Eid) << "ElectronicIDScanner::eh_DataAvailable got data:" << cleaned << "Buffer:"
                                << m_textBuffer;

    m_textBuffer.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The lines are taken from the front and removed together: removing
    // each one alone moved the rest of a read of many lines every time.
    int start = 0;
    int end = m_textBuffer.indexOf(QLatin1Char('\n'));
    m_takingLines = true;
    while (end >= 0) {
        QString line = m_textBuffer.mid(start, end - start);
        m_consumedCount += end + 1 - start;
        start = end + 1;
        line = line.mid(line.lastIndexOf(QLatin1Char(kTab)) + 1);
        examineLine(line);
        end = m_textBuffer.indexOf(QLatin1Char('\n'), start);
    }
    m_takingLines = false;
    m_textBuffer.remove(0, start);
    compactRawBuffer();
    boundBuffers();
}

// A peer that sends no line end must not fill the memory: text without one
// is given up 100 characters at a time down to the length limit (however
// much arrived at once), and of the raw bytes given up only the latest
// kMaxTextLength wait for the next line's hand-over to the second stage.
void ElectronicIDScanner::boundBuffers()
{
    const int excess = m_textBuffer.size() - kMaxTextLength;
    if (excess > 0)
        removeFirstNCharsFromBuffer((excess + kTextDropLength - 1) / kTextDropLength * kTextDropLength);
    const int surplus = qMin(m_consumedCount, m_rawBuffer.size()) - kMaxTextLength;
    if (surplus > 0) {
        m_rawBuffer.remove(0, surplus);
        m_consumedCount -= surplus;
    }
    // Removing keeps the allocation; a flood's is handed back.
    if (m_rawBuffer.capacity() > kReleaseCapacity)
        m_rawBuffer.squeeze();
    if (m_textBuffer.capacity() > kReleaseCapacity)
        m_textBuffer.squeeze();
}

void ElectronicIDScanner::examineLine(QString line)
{
    if (m_bypassScanner) {
        passDataToNextScanner();
        return;
    }
    const QRegularExpression& pattern = eidPattern();
    // An EID is looked for at the line's end, in no more than the text the
    // buffer holds: a line of a whole read would be matched once for every
    // length up to its own.
    const int longest = qMin(line.size(), kMaxTextLength);
    for (int length = 1; length <= longest; ++length) {
        const QString candidate = line.right(length);
        if (!pattern.match(candidate).hasMatch())
            continue;
        QLOG(Log::Debug | Log::Eid) << "ElectronicIDScanner::eh_DataAvailable Ready forward, eid:" << candidate
                                    << " size=" << candidate.size();
        emit eidReceived(candidate);
        removeAcceptedDataFromRawBuffer();
        return;
    }
    QLOG(Log::Debug | Log::Eid) << "ElectronicIDScanner::eh_DataAvailable Passing to NEXT...:" << line
                                << " size=" << line.size();
    passDataToNextScanner();
}

// Compiled again only when the manager's pattern text changes.
const QRegularExpression& ElectronicIDScanner::eidPattern()
{
    const QString text = m_eidPatternSource();
    if (text == m_compiledPatternText && m_compiledPattern.isValid())
        return m_compiledPattern;
    m_compiledPatternText = text;
    m_compiledPattern = exactPattern(text);
    if (!m_compiledPattern.isValid()) {
        const QString fallback = SerialPortManager::defaultEidRegularExpression();
        QLOG(Log::Sys) << "ElectronicIDScanner::eh_DataAvailable Invalid Regular Expression:" << text
                       << "Set to default:" << fallback;
        m_compiledPattern = exactPattern(fallback);
    }
    return m_compiledPattern;
}
