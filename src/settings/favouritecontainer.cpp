#include "settings/favouritecontainer.h"

#include "settings/favouriteclient.h"

#include "hardware/am335x_mac_id.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/boundedxml.h"
#include "misc/buildinfo.h"
#include "misc/firstinnextturn.h"
#include "misc/safefilewriter.h"
#include "platform/systemclock.h"
#include "windowwidgets/errorpopup.h"

#include <QCoreApplication>
#include <QTimer>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <exception>

namespace {

constexpr int kIndent = 1;
// The listing reads a document this much at a time, up to its header's end.
constexpr qint64 kListingPieceBytes = 16 * 1024;
constexpr int kDocumentVersion = 1;
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");

QString md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QDomElement textElement(QDomDocument& document, const QString& name, const QString& text)
{
    QDomElement element = document.createElement(name);
    // Always a text node, so that an empty value is written "<Key></Key>".
    element.appendChild(document.createTextNode(text));
    return element;
}

void setElementText(QDomElement element, const QString& text)
{
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(element.ownerDocument().createTextNode(text));
}

// XML 1.0 holds tab, line feed, carriage return and the characters from
// U+0020 on, except the halves of surrogate pairs and U+FFFE and U+FFFF.
bool isXmlCharacter(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The text without the characters a document cannot hold (a lone surrogate
// among them); *dropped counts them.
QString xmlCharactersOnly(const QString& text, int* dropped)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate() && isXmlCharacter(c.unicode())) {
            kept += c;
        } else {
            ++*dropped;
        }
    }
    return kept;
}

// Every text, attribute value and comment under node keeps only characters
// that XML can hold; the writer escapes the rest. A client's value (a device
// name read over the air, a typed text) can hold anything.
int keepXmlCharacters(QDomNode node)
{
    int dropped = 0;
    if (node.isCharacterData()) {
        QDomCharacterData data = node.toCharacterData();
        const QString kept = xmlCharactersOnly(data.data(), &dropped);
        if (kept.size() != data.length())
            data.setData(kept);
    } else if (node.isElement()) {
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            QDomAttr attribute = attributes.item(i).toAttr();
            const QString kept = xmlCharactersOnly(attribute.value(), &dropped);
            if (kept.size() != attribute.value().size())
                attribute.setValue(kept);
        }
    }
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        dropped += keepXmlCharacters(child);
    return dropped;
}

int removeElementsNamed(QDomNode parent, const QString& name)
{
    int removed = 0;
    QDomNode child = parent.firstChild();
    while (!child.isNull()) {
        QDomNode next = child.nextSibling();
        if (child.isElement() && child.toElement().tagName() == name) {
            parent.removeChild(child);
            ++removed;
        } else {
            removed += removeElementsNamed(child, name);
        }
        child = next;
    }
    return removed;
}

} // namespace

void FavouriteSigning::sign(QString& text, QString signer)
{
    const QString key = md5Hex(md5Hex(text) + signer);
    static const QRegularExpression keyPattern(QStringLiteral("<Key>(.*?)</Key>"));
    // Only the header's Key (the first one): a client's own element of that
    // name must keep its content.
    const QRegularExpressionMatch match = keyPattern.match(text);
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("<Key>%1</Key>").arg(key));
}

FavouriteContainer::FavouriteContainer(const QString& fileName)
    : m_fileName(fileName)
{
}

void FavouriteContainer::sign(const QString& signer, QString& text) const
{
    FavouriteSigning::sign(text, signer);
}

QString FavouriteContainer::buildText(const QList<FavouriteClient*>& clients, bool isFavourite)
{
    QDomDocument document;
    QDomElement root = document.createElement(QuorvelDocName);
    QDomElement header = document.createElement(kHeader);

    const QDateTime now = SystemClock::now();
    m_lastModifiedDateTime = now.addMSecs(-now.time().msec());

    QDomElement settingsLength = textElement(document, kSettingsLength, QString());
    header.appendChild(textElement(document, kName, m_name));
    header.appendChild(textElement(document, kDescription, m_description));
    header.appendChild(textElement(document, kLastModifiedDateTime, m_lastModifiedDateTime.toString(kDateTimeFormat)));
    header.appendChild(textElement(document, kKey, QString()));
    header.appendChild(settingsLength);
    header.appendChild(textElement(document, kVersion, QString::number(kDocumentVersion)));
    header.appendChild(textElement(document, kSVNRevision, QString::fromLatin1(BuildInfo::kBuildNumber)));
    header.appendChild(textElement(document, kSVNDate, QString::fromLatin1(BuildInfo::kRevisionTimeStamp)));
    header.appendChild(textElement(document, kMACAddress, AM335X_MAC_ID::readMac()));

    QDomElement settings = document.createElement(kSettings);
    for (FavouriteClient* client : clients) {
        QV_ASSERT(client != nullptr);
        client->save(settings, document, isFavourite);
    }
    for (const QString& dropped : m_droppedElements)
        removeElementsNamed(settings, dropped);

    root.appendChild(header);
    root.appendChild(settings);
    const int dropped = keepXmlCharacters(root);
    if (dropped > 0)
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::buildText - left out" << dropped
                                       << "characters a settings document cannot hold" << m_fileName;
    setElementText(settingsLength, QString::number(settings.text().size()));
    document.appendChild(root);

    QString text = document.toString(kIndent);
    sign(kSigner, text);
    return text;
}

bool FavouriteContainer::writeText(const QString& text) const
{
    const QFileInfo info(m_fileName);
    QDir().mkpath(info.absolutePath());
    // A power cut or a failed write leaves the previous document.
    QString error;
    if (!SafeFileWriter::write(m_fileName, text.toUtf8(), &error)) {
        QLOG(Log::Error | Log::Favs) << "FavouriteContainer::save - write failed" << m_fileName << error;
        return false;
    }
    return true;
}

bool FavouriteContainer::save(const QList<FavouriteClient*>& clients, bool isFavourite)
{
    m_saving = true;
    const bool written = writeText(buildText(clients, isFavourite));
    m_saving = false;
    return written;
}

bool FavouriteContainer::save(FavouriteClient* client, bool isFavourite)
{
    return save(QList<FavouriteClient*>{client}, isFavourite);
}

QString FavouriteContainer::textWithoutAccounts(const QDomDocument& document, const QByteArray& content)
{
    QDomDocument copy = document.cloneNode(true).toDocument();
    const int removed = removeElementsNamed(copy, kAccountManager) + removeElementsNamed(copy, kSecurityManager);
    if (removed == 0)
        return QString::fromUtf8(content);
    return copy.toString(kIndent);
}

bool FavouriteContainer::readAll(TelemetryCopy copy)
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::readAll" << "Uable to open:" << m_fileName;
        return false;
    }
    m_fileContent = file.readAll();
    file.close();

    QDomDocument parsed;
    const bool ok = parseDocument(m_fileContent, &parsed);
    if (copy == TelemetryCopy::Always || !ok)
        recordTelemetry(ok ? &parsed : nullptr);
    if (!ok) {
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::readAll" << "refused" << m_fileName;
        return false;
    }
    m_document = parsed;
    readHeader();
    return true;
}

bool FavouriteContainer::parseDocument(const QByteArray& bytes, QDomDocument* document)
{
    return BoundedXml::parse(bytes, document, "FavouriteContainer::parseDocument", Log::Favs);
}

bool FavouriteContainer::isSettingsDocument(const QByteArray& bytes)
{
    QDomDocument document;
    return parseDocument(bytes, &document) && document.documentElement().tagName() == QuorvelDocName;
}

bool FavouriteContainer::readListingHeader()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::readListingHeader - cannot open" << m_fileName;
        return false;
    }
    ListingHeader header;
    if (!readListingHeader(&file, &header)) {
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::readListingHeader - not listed:" << m_fileName;
        return false;
    }
    m_name = header.name;
    m_description = header.description;
    m_lastModifiedDateTime = header.lastModifiedDateTime;
    return true;
}

bool FavouriteContainer::readListingHeader(QIODevice* device, ListingHeader* header)
{
    // Depth 1 is the root, 2 the header, 3 its values; text inside a value
    // is taken whole, as the DOM's text() of the element would give it.
    constexpr int kRootDepth = 1;
    constexpr int kHeaderDepth = 2;
    constexpr int kValueDepth = 3;
    *header = ListingHeader();
    BoundedXmlMarkup markup("FavouriteContainer::readListingHeader", Log::Favs);
    BoundedXmlGuard guard("FavouriteContainer::readListingHeader", Log::Favs);
    QXmlStreamReader reader;
    // As the whole document is read: without namespace processing.
    reader.setNamespaceProcessing(false);
    bool inHeader = false;
    QString valueName;
    QString valueText;
    // A start tag past the bounds never reaches the reader.
    BoundedXmlFeeder feeder(device, markup, kListingPieceBytes);
    while (feeder.feed(reader)) {
        for (;;) {
            // Invalid: the bytes so far are read (or not well-formed).
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
                break;
            if (!guard.accept(reader))
                return false;
            if (token == QXmlStreamReader::StartElement) {
                const int depth = guard.depth();
                if (depth == kRootDepth && reader.name() != QuorvelDocName)
                    return false;
                if (depth == kHeaderDepth && reader.name() == kHeader) {
                    inHeader = true;
                } else if (inHeader && depth == kValueDepth) {
                    valueName = reader.name().toString();
                    valueText.clear();
                }
            } else if (token == QXmlStreamReader::Characters && inHeader && guard.depth() >= kValueDepth) {
                valueText += reader.text();
            } else if (token == QXmlStreamReader::EndElement) {
                const int depth = guard.depth() + 1; // the depth of the element that ended
                if (inHeader && depth == kValueDepth) {
                    if (valueName == kName)
                        header->name = valueText;
                    else if (valueName == kDescription)
                        header->description = valueText;
                    else if (valueName == kLastModifiedDateTime)
                        header->lastModifiedDateTime = QDateTime::fromString(valueText, Qt::ISODate);
                } else if (inHeader && depth == kHeaderDepth) {
                    return true; // nothing after the header is read
                } else if (depth == kRootDepth) {
                    return true; // a document without a header lists with empty values
                }
            }
        }
        if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            break;
    }
    if (reader.hasError() && !feeder.refused())
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::readListingHeader not well-formed:"
                                       << reader.errorString() << "at line" << reader.lineNumber();
    return false;
}

void FavouriteContainer::recordTelemetry(const QDomDocument* parsed) const
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    // A text that does not parse cannot be cleared of accounts and passwords:
    // it is not copied.
    if (parsed)
        telemetry.addData(QStringLiteral("config_xml"), textWithoutAccounts(*parsed, m_fileContent));
    telemetry.addData(QStringLiteral("fname"), m_fileName);
    telemetry.record(QStringLiteral("config"), QStringLiteral("config file load"));
}

void FavouriteContainer::readHeader()
{
    const QDomElement header = m_document.documentElement().firstChildElement(kHeader);
    for (QDomElement child = header.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const QString text = child.text();
        if (tag == kName)
            m_name = text;
        else if (tag == kDescription)
            m_description = text;
        else if (tag == kLastModifiedDateTime)
            m_lastModifiedDateTime = QDateTime::fromString(text, Qt::ISODate);
        else if (tag == kSettingsLength)
            m_settingsLength = text.toInt();
        else if (tag == kVersion)
            m_version = text.toInt();
        else if (tag == kMACAddress)
            m_macAddress = text;
    }
}

void FavouriteContainer::noteTradeElementKept(const QString& element)
{
    if (!m_tradeElementsKept.contains(element))
        m_tradeElementsKept.append(element);
}

void FavouriteContainer::noteElementNotStored(const QString& element)
{
    if (!m_elementsNotStored.contains(element))
        m_elementsNotStored.append(element);
}

QString FavouriteContainer::tradeElementsKeptText()
{
    return QCoreApplication::translate("Settings_WeightsAndMeasures", "Weighing settings kept: trade mode",
                                       "Error message");
}

bool FavouriteContainer::restore(const QList<FavouriteClient*>& clients, bool isFavourite)
{
    m_restoring = true;
    m_tradeElementsKept.clear();
    m_elementsNotStored.clear();
    if (!readAll()) {
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::restore"
                                       << "Unable to read favourite document" << m_fileName;
        m_restoring = false;
        return false;
    }
    const QDomElement settings = m_document.documentElement().firstChildElement(kSettings);
    if (settings.isNull()) {
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::restore" << "No Settings Node" << m_fileName;
        m_restoring = false;
        return false;
    }
    for (QDomElement element = settings.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        bool accepted = false;
        bool loaded = false;
        for (FavouriteClient* client : clients) {
            QV_ASSERT(client != nullptr);
            if (!client->handles(element.tagName()))
                continue;
            accepted = true;
            loaded = client->load(this, element, isFavourite);
        }
        if (!accepted || !loaded) {
            QLOG(Log::Debug | Log::Favs) << "FavouriteContainer::restore" << element.tagName() << " not handled";
        }
    }
    m_restoring = false;
    if (!m_elementsNotStored.isEmpty()) {
        QLOG(Log::Warning | Log::Favs) << "FavouriteContainer::restore - not stored whole:" << m_elementsNotStored
                                       << "of" << m_fileName;
        return false;
    }
    if (!m_tradeElementsKept.isEmpty()) {
        QLOG(Log::System | Log::Favs) << "FavouriteContainer::restore - trade unit, the unit's own values kept of"
                                      << m_tradeElementsKept << "from" << m_fileName;
        // Shown once the caller has moved on to its next screen, which
        // would otherwise close it with the one it leaves.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            afterScreenInTurnsOfItsOwn([] { ErrorPopup::showIfPossible(tradeElementsKeptText()); });
        });
    }
    return true;
}

bool FavouriteContainer::restore(FavouriteClient* client, bool isFavourite)
{
    return restore(QList<FavouriteClient*>{client}, isFavourite);
}

bool FavouriteContainer::isValidXmlDoc() const
{
    static const char* const kFunction = "bool FavouriteContainer::isValidXmlDoc()";
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QLOG(Log::Warning | Log::Favs) << kFunction << "failed to open file " << m_fileName;
        return false;
    }
    bool valid = false;
    try {
        QXmlStreamReader reader(&file);
        while (!reader.atEnd() && !reader.hasError()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QuorvelDocName) {
                valid = true;
                break;
            }
        }
        if (!valid && reader.hasError()) {
            QLOG(Log::Warning | Log::Favs) << kFunction << "error parsing XML file " << m_fileName << ": "
                                           << reader.errorString();
        }
    } catch (const std::exception& e) {
        QLOG(Log::Warning | Log::Favs) << kFunction << "exception caught: " << e.what();
        valid = false;
    }
    if (valid) {
        QLOG(Log::Debug | Log::Favs) << kFunction << "file " << m_fileName << " is valid doc type";
    } else {
        QLOG(Log::Warning | Log::Favs) << kFunction << "file " << m_fileName << " is invalid doc type!";
    }
    return valid;
}

bool FavouriteContainer::isOnAuthoringIndicator() const
{
    return m_macAddress == AM335X_MAC_ID::readMac();
}
