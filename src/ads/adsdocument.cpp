/*
 * Builds the shared envelope and the replies of animal data documents, and reads posted documents
 * back into validated records. On the way out, text passes through an XML character filter before
 * it enters the tree, and the finished tree is turned into text with a declaration in front. On
 * the way in, a body is parsed under limits, walked by a processor that collects rows, and only
 * then checked row by row. The date helper turns the several notations found in incoming text into
 * one date and time.
 */
#include "ads/adsdocument.h"

#include "ads/domdocprocessor.h"
#include "ads/fieldvalidator.h"
#include "logging/debuglogger.h"
#include "misc/boundedxml.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "platform/systemclock.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {
// Indentation of exported documents: one space per level.
constexpr int kAdsIndent = 1;
// Pattern years up to this one are taken as the next century.
constexpr int kAdsLastYearOfOldCentury = 1969;
constexpr int kAdsCenturyYears = 100;

// The ranges leave out the surrogates, U+FFFE and U+FFFF. xmlSafeText passes single UTF-16 units
// and copies valid surrogate pairs itself before asking.
bool adsIsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}
} // namespace

ADSDocument::~ADSDocument() = default;

QString ADSDocument::writeOutSuccessResponse(const QString& tag, int count)
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement response = document.createElement(tag);
    appendTextElement(document, response, kSuccess, QStringLiteral("true"));
    QDomElement summary = document.createElement(kResponseSummary);
    // The reply has no form for partial success: count is reported as succeeded and the failed
    // number is fixed at 0.
    appendTextElement(document, summary, kNumberSucceeded, QString::number(count));
    appendTextElement(document, summary, kNumberFailed, QStringLiteral("0"));
    response.appendChild(summary);
    body.appendChild(response);
    document.appendChild(body);
    return finishDocument(document);
}

QString ADSDocument::writeOutFailureResponse(const QString& tag, const QString& code, const QString& message)
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement response = document.createElement(tag);
    appendTextElement(document, response, kSuccess, QStringLiteral("false"));
    appendTextElement(document, response, kReturnCode, code);
    // The message may hold any characters, since appendTextElement filters them and the serialiser
    // escapes markup.
    appendTextElement(document, response, kReturnMessage, message);
    body.appendChild(response);
    document.appendChild(body);
    return finishDocument(document);
}

// QDomDocument is an explicitly shared handle, so the by-value parameter still creates elements in
// the caller's document.
QDomElement ADSDocument::_createHeaderElement(QDomDocument document)
{
    QDomElement header = document.createElement(kHeader);
    appendTextElement(document, header, kCreatedBy, kCreator);
    // _currentDateTime can be overridden, so the conversion to UTC is repeated here: the Z suffix
    // is correct even if an override returns local time.
    appendTextElement(document, header, kDateTimeCreated,
                      _currentDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z'));
    return header;
}

QDomElement ADSDocument::_createBodyElement(QDomDocument document)
{
    QDomElement body = document.createElement(kBody);
    // Elements are created with the prefix as part of their plain name, so the namespace has to be
    // declared by hand. Without this attribute a namespace-aware reader would refuse the
    // undeclared ads prefix.
    body.setAttribute(QStringLiteral("xmlns:ads"), kNamespaceURI);
    body.setAttribute(QStringLiteral("xmlns:xsi"), kSchemaInstanceURI);
    return body;
}

QString ADSDocument::addXMLDecl(const QString& text)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + text;
}

QDateTime ADSDocument::_currentDateTime()
{
    return SystemClock::now().toUTC();
}

QString ADSDocument::finishDocument(const QDomDocument& document)
{
    return addXMLDecl(document.toString(kAdsIndent));
}

QString ADSDocument::xmlSafeText(const QString& text)
{
    // Fast path: nearly every text is clean.
    bool clean = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // The test is deliberately coarse: anything from U+D800 up goes to the slow path,
        // including valid surrogate pairs and private-use characters, which the slow path then
        // keeps.
        if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u >= 0xD800) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;

    QString result;
    result.reserve(text.size());
    int dropped = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // A pair is kept whole and the inner increment skips its second half. D83D followed by
        // DE00 survives, while D83D at the end of the text is dropped and counted once.
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
            continue;
        }
        if (c.isSurrogate() || !adsIsXmlChar(c.unicode())) {
            ++dropped;
            continue;
        }
        result.append(c);
    }
    if (dropped > 0)
        QLOG(Log::Warning | Log::Scp) << "ADSDocument::xmlSafeText dropped" << dropped
                                      << "characters that XML cannot carry";
    return result;
}

QDomElement ADSDocument::appendTextElement(QDomDocument document, QDomElement parent, const QString& tag,
                                           const QString& text)
{
    QDomElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(xmlSafeText(text)));
    parent.appendChild(element);
    return element;
}

void ADSDocument::setSafeAttribute(QDomElement element, const QString& name, const QString& value)
{
    element.setAttribute(name, xmlSafeText(value));
}

bool ADSDocument::isTagName(const QString& name)
{
    // At least one letter or underscore must follow the prefix, and only ASCII is accepted:
    // ads:dob and ads:a-1 pass, while ads: alone, ads:1a and ads:my field do not.
    static const QRegularExpression tagPattern(QStringLiteral("^ads:[A-Za-z_][A-Za-z0-9_.\\-]*$"));
    return tagPattern.match(name).hasMatch();
}

QDomDocument ADSDocument::newDocument()
{
    return QDomDocument(QString());
}

QString ADSDocument::localDateTimeText(const QDate& date, const QTime& time)
{
    if (!date.isValid())
        return QString();
    const QTime at = time.isValid() ? time : QTime(0, 0);
    return date.toString(Qt::ISODate) + QLatin1Char('T') + at.toString(QStringLiteral("HH:mm:ss"));
}

QDateTime InterOpUtils::getDateFromAnyFormats(const QString& text, IRegionalSettingsModel* regional)
{
    QStringList formats {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyyMMdd"), QStringLiteral("yyyy/MM/dd"),
                         QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy")};
    if (regional) {
        formats.append(regional->supportedDateFormats());
        // Order settles ambiguous text, because the first matching pattern wins. With a custom
        // format of MM/dd/yyyy, 03/04/2020 is 4 March; without it, the fixed dd/MM/yyyy makes it 3
        // April.
        formats.prepend(regional->customDateFormat());
    }

    // An ISO match returns before the century shift below, so 1950-01-01 stays in 1950.
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;

    for (const QString& format : qAsConst(formats)) {
        if (format.isEmpty())
            continue;
        QDateTime result = QDateTime::fromString(text, format);
        if (!result.isValid())
            continue;
        // Qt reads a two-digit year as 19yy. With dd/MM/yy, 31/05/15 is first 1915 and becomes
        // 2015, while a year of 70 stays 1970.
        if (result.date().year() <= kAdsLastYearOfOldCentury)
            result = result.addYears(kAdsCenturyYears);
        return result;
    }
    return QDateTime();
}

bool ADSDocument::parsePostedBody(const QByteArray& body, QDomDocument* document, const std::function<void()>& step)
{
    return BoundedXml::parse(body, document, "ADSDocument::parsePostedBody", Log::Scp, kMaxPostedDepth,
                             BoundedXml::Namespaces::Checked, step);
}

int ADSDocument::_processXML(const QDomDocument& document, DomDocProcessor* processor,
                             const std::function<void()>& step)
{
    QV_ASSERT(processor);
    const QDomElement body = document.firstChildElement(kBody);
    if (body.isNull())
        return DomDocProcessor::kInvalid;
    // A processor failure is passed on as it is, and the rows collected up to then are not
    // validated.
    const int result = processor->processDomNode(body, 1);
    if (result != DomDocProcessor::kSuccess)
        return result;
    for (const AVMap& row : qAsConst(processor->rowList)) {
        // The first invalid row ends the loop. With three rows of which the second is bad, step
        // runs once and the result is kInvalid.
        if (!FieldValidator::validate(row))
            return DomDocProcessor::kInvalid;
        if (step)
            step();
    }
    return DomDocProcessor::kSuccess;
}

int ADSDocument::_processXML(const QByteArray& body, DomDocProcessor* processor)
{
    QDomDocument document;
    if (!parsePostedBody(body, &document))
        return DomDocProcessor::kInvalid;
    return _processXML(document, processor);
}
