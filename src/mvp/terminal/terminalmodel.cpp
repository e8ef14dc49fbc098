/*
 * Both serial slots lead to processRxData, which turns a chunk into a line with
 * showNonPrintableCharacter, appends it to m_buffer, logs it, cuts the buffer and emits the whole
 * text. The active flag is tested in the slots alone, so a direct call to processRxData gets
 * through while the terminal is inactive.
 */
#include "mvp/terminal/terminalmodel.h"

#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"

#include <QTime>

namespace {
constexpr int kTerminalPortNameLength = 30;
} // namespace

TerminalModel::TerminalModel(QObject* parent)
    : QObject(parent)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

TerminalModel::~TerminalModel()
{
    // Checked again because the naming service may have ended since the constructor ran.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

void TerminalModel::eh_SerialPortRxString(const QByteArray& bytes, const QString& portName)
{
    // Data that arrives while inactive is dropped, not kept for later.
    if (m_active)
        processRxData(bytes, portName, true);
}

void TerminalModel::eh_SerialPortTxString(const QByteArray& bytes, const QString& portName)
{
    if (m_active)
        processRxData(bytes, portName, false);
}

QString TerminalModel::showNonPrintableCharacter(const QByteArray& bytes)
{
    QString shown;
    shown.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const QChar character = QChar::fromLatin1(byte);
        if (character.isPrint()) {
            shown.append(character);
            continue;
        }
        // Two hexadecimal digits, padded with a zero: byte 2 gives <02> and byte 27 gives <1B>.
        shown.append(QStringLiteral("<%1>").arg(character.unicode(), 2, 16, QLatin1Char('0')).toUpper());
        if (byte == '\r' || byte == '\n')
            shown.append(QLatin1Char('\n'));
    }
    // A CR-LF or LF-CR pair ends one text line only.
    shown.replace(QStringLiteral("<0A>\n<0D>\n"), QStringLiteral("<0A><0D>\n"));
    // For example "A\r\n" has become "A<0D>\n<0A>\n" by now and ends as "A<0D><0A>\n".
    shown.replace(QStringLiteral("<0D>\n<0A>\n"), QStringLiteral("<0D><0A>\n"));
    return shown;
}

void TerminalModel::processRxData(const QByteArray& bytes, const QString& portName, bool received)
{
    const QString mark = received ? QStringLiteral("<") : QStringLiteral(">");
    const QString shown = showNonPrintableCharacter(bytes);
    // The four texts go into one arg() call, so a "%1" inside the serial data is not taken for a
    // placeholder.
    QString line = QStringLiteral("%1 %2%3: %4\n")
                       .arg(SystemClock::now().time().toString(QLatin1String(kTimeFormat)),
                            portName.right(kTerminalPortNameLength), mark, shown);
    // Data that ends in a line break leaves no empty line.
    line.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    m_buffer.append(line);

    QString shortName = portName;
    shortName.remove(QStringLiteral("/dev/"));
    QLOG(Log::System | Log::Scp).noquote() << QStringLiteral("\"%1 %2: %3\"").arg(shortName, mark, shown.trimmed());

    // Cuts from the front, so the first line left may be incomplete: 590 characters plus a line of
    // 25 make 615, and the oldest 15 go.
    if (m_buffer.size() > kBufferLimit)
        m_buffer = m_buffer.right(kBufferLimit);
    emit terminalTextChanged(m_buffer);
}
