// The debug logger's configuration file "debug_logger_settings.xml".
#include "logging/debuglogger.h"

#include "misc/safefilewriter.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

namespace {
// Bits each list of the file may change.
constexpr quint32 kDialogMask = Log::Warning | Log::Error | Log::Critical;
// A name outside the mask has no effect: WARNING listed under abortOn is cut off in
// applySettings().
constexpr quint32 kAbortMask = Log::Error | Log::Critical;
// Flags above this value are types: 0x10000 would be listed as one, 0x8000 would not.
constexpr quint32 kLargestSeverity = 0xffff;
constexpr int kLoggerSettingsXmlIndent = 1;

// Used for both writing and reading, so changing one of these names makes existing files lose that
// entry.
const char* const kConfigElement = "LogConfiguration";
const char* const kEnableLocAttribute = "enable_loc";
const char* const kMaxFileSizeAttribute = "maxFileSize";
const char* const kAllSeverities = "available_comment_severities";
const char* const kAllTypes = "available_comment_types";
const char* const kLogOnSeverities = "log_on_severities";
const char* const kLogOnTypes = "log_on_types";
const char* const kDialogOn = "dialogOn";
const char* const kAbortOn = "abortOn";
const char* const kOutputTo = "outputTo";
const QLatin1Char kSeparator('|');

// The two "available" lists are left out: they are written to show which names can be used, and
// load() skips them.
bool isReadList(const QString& name)
{
    for (const char* list : {kLogOnSeverities, kLogOnTypes, kDialogOn, kAbortOn, kOutputTo})
        if (name == QLatin1String(list))
            return true;
    return false;
}
} // namespace

QString DebugLogger::settingsFilePath()
{
    return QString::fromLatin1(loggerSettingsFilename) + QLatin1String(".xml");
}

QByteArray DebugLogger::settingsDocument() const
{
    QStringList severities, types, logOnSeverities, logOnTypes, dialog, abort, outputs;
    // Each word is copied once, so a switch made by another thread during the loop cannot leave
    // one list half old and half new.
    const quint32 logOn = m_logOn;
    const quint32 dialogOn = m_dialogOn;
    const quint32 abortOn = m_abortOn;
    // The map iterates in ascending key order, so names come out in the same order on each save.
    for (auto it = m_flagNames.cbegin(); it != m_flagNames.cend(); ++it) {
        const quint32 value = it.key();
        if (value & Log::kSeverityMask)
            severities << it.value();
        if (value > kLargestSeverity)
            types << it.value();
        // Uses the narrower mask, so a severity that cannot be switched appears among the
        // available ones but not here.
        if (value & logOn & Log::kSwitchableSeverityMask)
            logOnSeverities << it.value();
        if (value & logOn & Log::kTypeMask)
            logOnTypes << it.value();
        // At most WARNING, ERROR and CRITICAL can appear; other bits of the word are not saved.
        if (value & dialogOn & kDialogMask)
            dialog << it.value();
        if (value & abortOn & kAbortMask)
            abort << it.value();
    }
    const quint32 outputTo = m_outputTo;
    for (auto it = m_outputNames.cbegin(); it != m_outputNames.cend(); ++it)
        if (it.key() & outputTo)
            outputs << it.value();

    // Written as Qt's DOM writes it (indent 1, no declaration), but with the
    // attributes in a fixed order, which the DOM writer does not keep.
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(kLoggerSettingsXmlIndent);
    writer.writeStartElement(QLatin1String(loggerDocName));
    writer.writeStartElement(QLatin1String(kConfigElement));
    writer.writeAttribute(QLatin1String(kEnableLocAttribute),
                          m_enableLoc ? QStringLiteral("true") : QStringLiteral("false"));
    writer.writeAttribute(QLatin1String(kMaxFileSizeAttribute), QString::number(m_maxFileSize));
    writer.writeTextElement(QLatin1String(kAllSeverities), severities.join(kSeparator));
    writer.writeTextElement(QLatin1String(kAllTypes), types.join(kSeparator));
    writer.writeTextElement(QLatin1String(kLogOnSeverities), logOnSeverities.join(kSeparator));
    writer.writeTextElement(QLatin1String(kLogOnTypes), logOnTypes.join(kSeparator));
    writer.writeTextElement(QLatin1String(kDialogOn), dialog.join(kSeparator));
    writer.writeTextElement(QLatin1String(kAbortOn), abort.join(kSeparator));
    writer.writeTextElement(QLatin1String(kOutputTo), outputs.join(kSeparator));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    // Without a declaration the stream writer still opens with a line break.
    if (text.startsWith('\n'))
        text.remove(0, 1);
    return text;
}

bool DebugLogger::save()
{
    // The whole document is built in memory first, so the writer receives complete text.
    const QByteArray text = settingsDocument();
    QString error;
    if (!SafeFileWriter::write(settingsFilePath(), text, &error)) {
        QLOG(Log::Warning | Log::Sys) << "DebugLogger::save - cannot write" << settingsFilePath() << error;
        return false;
    }
    return true;
}

// The result tells whether the file could be opened, not whether its content was usable. A damaged
// file therefore returns true, and the constructor does not overwrite it.
bool DebugLogger::load()
{
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    document.setContent(&file); // an unreadable document reads as one without content
    QMap<QString, QStringList> lists;
    // If the element is missing, position switch and size limit keep their values, but
    // applySettings() still runs with empty lists.
    const QDomNode config = document.documentElement().namedItem(QLatin1String(kConfigElement));
    if (config.isElement()) {
        const QDomElement element = config.toElement();
        // Only the exact text "true" switches positions on; a missing attribute or "1" switches
        // them off.
        m_enableLoc = element.attribute(QLatin1String(kEnableLocAttribute)) == QLatin1String("true");
        m_maxFileSize = element.attribute(QLatin1String(kMaxFileSizeAttribute)).toUInt();
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QString name = child.nodeName();
            // A list that occurs twice is joined: "DEBUG|INFO" and "ERROR" give three names. Empty
            // text splits into one empty string, which matches no name.
            if (isReadList(name))
                lists[name] += child.toElement().text().split(kSeparator);
        }
    }
    applySettings(lists);
    return true;
}

// Converts names back to bits. A list that is absent counts as empty, so the severities and types
// it would have switched on end up off.
void DebugLogger::applySettings(const QMap<QString, QStringList>& lists)
{
    const QStringList severities = lists.value(QLatin1String(kLogOnSeverities));
    const QStringList types = lists.value(QLatin1String(kLogOnTypes));
    const QStringList dialog = lists.value(QLatin1String(kDialogOn));
    const QStringList abort = lists.value(QLatin1String(kAbortOn));
    const QStringList outputs = lists.value(QLatin1String(kOutputTo));
    quint32 s = 0, t = 0, d = 0, a = 0;
    for (auto it = m_flagNames.cbegin(); it != m_flagNames.cend(); ++it) {
        // Whole names are compared with case, so "Debug" or " DEBUG" is ignored, as is any unknown
        // name.
        if (severities.contains(it.value()))
            s |= it.key();
        if (types.contains(it.value()))
            t |= it.key();
        if (dialog.contains(it.value()))
            d |= it.key();
        if (abort.contains(it.value()))
            a |= it.key();
    }
    for (auto it = m_outputNames.cbegin(); it != m_outputNames.cend(); ++it)
        if (outputs.contains(it.value()))
            m_outputTo |= it.key();
    // Replaces the former choice: WARNING with DB leaves just those two bits, plus whatever the
    // word already held under kQtTypeMask. The masks also stop a type name in the severity list,
    // or the reverse, from taking effect.
    m_logOn = (m_logOn & Log::kQtTypeMask) | (s & Log::kSeverityMask) | (t & Log::kTypeMask);
    // Bits outside the mask keep their present value, since the file has no say over them; those
    // inside come from the list alone.
    m_dialogOn = (d & kDialogMask) | (m_dialogOn & ~kDialogMask);
    m_abortOn = (a & kAbortMask) | (m_abortOn & ~kAbortMask);
}
