/*
 * Converts values, lists and maps to element text and back for the settings clients. Writers
 * escape each item before joining, and readers split at unescaped separators before unescaping, so
 * item text cannot be mistaken for structure. Nested lists add one level of brackets around
 * finished inner lists. Scalars go through the templates in the header, which rely on
 * convertFromString() for reading. The untyped and map forms store plain text without this
 * escaping.
 */
#include "settings/favouriteclient.h"

#include "logging/debuglogger.h"

namespace {

// Pairs a stored form with the character that unescape() puts in its place.
struct Replacement {
    const char* escaped;
    char plain;
};

// Entity forms without the closing semicolon; none is a prefix of another, so
// one pass from left to right decodes them without ambiguity.
constexpr Replacement kEntities[] = {
    {"&amp", '&'}, {"&apos", '\''}, {"&quot", '"'}, {"&lt", '<'}, {"&gt", '>'},
};

bool isListText(const QString& text)
{
    return text.startsWith(FavouriteClient::kVecOpenBracket) && text.endsWith(FavouriteClient::kVecCloseBracket)
        && text.size() >= 2;
}

// Splits the content between the brackets at separators that are not escaped;
// "^" escapes the character after it. Every piece is kept, empty ones too.
QStringList splitUnescaped(const QString& content)
{
    const QChar escapeChar = FavouriteClient::kEscapeChar.at(0);
    const QChar sep = FavouriteClient::kListSep.at(0);
    QStringList pieces;
    int start = 0;
    for (int i = 0; i < content.size(); ++i) {
        if (content.at(i) == escapeChar) {
            // Skips the escaped character, so "a^,b,c" splits into "a^,b" and "c". The escapes
            // stay in the pieces for unescape() to remove.
            ++i;
            continue;
        }
        if (content.at(i) == sep) {
            pieces << content.mid(start, i - start);
            start = i + 1;
        }
    }
    pieces << content.mid(start);
    return pieces;
}

// Numbers hold no escapes, so a plain split is enough. The empty list is handled first because
// splitting an empty text gives one empty part, which would read as 0.
QStringList numberParts(const QString& text)
{
    if (!isListText(text) || text.size() == 2)
        return {};
    return text.mid(1, text.size() - 2).split(FavouriteClient::kListSep);
}

} // namespace

FavouriteClient::~FavouriteClient() = default;

bool FavouriteClient::handles(const QString& elementName) const
{
    return elementName == rootNode();
}

QString& FavouriteClient::escape(QString& text)
{
    // The ampersand goes first; later it would also change the ampersands of the forms inserted
    // below.
    text.replace(QLatin1String("&"), QLatin1String("&amp"));
    text.replace(QLatin1String("'"), QLatin1String("&apos"));
    text.replace(QLatin1String("\""), QLatin1String("&quot"));
    text.replace(QLatin1String("<"), QLatin1String("&lt"));
    text.replace(QLatin1String(">"), QLatin1String("&gt"));
    // The escape character is doubled before the others get theirs, or those new ones would be
    // doubled too. "[a,^]" ends as "^[a^,^^^]".
    text.replace(kEscapeChar, kEscapeChar + kEscapeChar);
    text.replace(kListSep, kEscapeChar + kListSep);
    text.replace(kVecOpenBracket, kEscapeChar + kVecOpenBracket);
    text.replace(kVecCloseBracket, kEscapeChar + kVecCloseBracket);
    return text;
}

// Decoded text is not scanned again: "&amplt" gives "&" and then the plain letters "lt", which is
// the original "&lt".
QString& FavouriteClient::unescape(QString& text)
{
    const QChar escapeChar = kEscapeChar.at(0);
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone "^" at the very end has nothing to escape and is kept as a character.
        if (c == escapeChar && i + 1 < text.size()) {
            plain += text.at(++i);
            continue;
        }
        bool decoded = false;
        if (c == QLatin1Char('&')) {
            for (const Replacement& entity : kEntities) {
                const QLatin1String form(entity.escaped);
                if (text.midRef(i, form.size()) == form) {
                    plain += QLatin1Char(entity.plain);
                    // The loop adds one more, so the four characters of "&amp" need a step of
                    // three here.
                    i += form.size() - 1;
                    decoded = true;
                    break;
                }
            }
        }
        // An ampersand that starts no known form is kept as it is.
        if (!decoded)
            plain += c;
    }
    text = plain;
    return text;
}

void FavouriteClient::appendText(QDomElement& element, const QString& text, QDomDocument& document)
{
    element.appendChild(document.createTextNode(text));
}

bool FavouriteClient::store(QDomElement element, const QVariant& value, QDomDocument document)
{
    // Lists have no text form of their own here, whatever their length.
    const int type = value.userType();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList || !value.canConvert<QString>())
        return false;
    appendText(element, value.toString(), document);
    return true;
}

// The result is a string variant whatever type was stored: 5 comes back as "5". Nothing is
// unescaped, as the matching store() does not escape.
bool FavouriteClient::restore(QDomElement element, QVariant& value)
{
    value = QVariant(element.text());
    return true;
}

QString FavouriteClient::toListText(const QVector<QString>& items)
{
    QStringList escaped;
    escaped.reserve(items.size());
    // Each item is copied, because escape() changes its argument in place. The items "a,b" and "c"
    // give "[a^,b,c]".
    for (QString item : items)
        escaped << escape(item);
    return kVecOpenBracket + escaped.join(kListSep) + kVecCloseBracket;
}

QString FavouriteClient::toListText(const QStringList& items)
{
    return toListText(items.toVector());
}

QVector<QString> FavouriteClient::_fromString(const QString& text)
{
    QVector<QString> items;
    if (!isListText(text) || text.size() == 2)
        return items;
    const QStringList pieces = splitUnescaped(text.mid(1, text.size() - 2));
    items.reserve(pieces.size());
    for (QString piece : pieces)
        items << unescape(piece);
    return items;
}

// Splits at commas outside inner brackets. In "[[a,b],[c,d]]" the comma after "a" lies at depth 1
// and is passed over; the one between the inner lists lies at depth 0 and ends "[a,b]".
QVector<QVector<QString>> FavouriteClient::_fromNestedString(const QString& text)
{
    QVector<QVector<QString>> vectors;
    if (!isListText(text) || text.size() == 2)
        return vectors;
    const QChar escapeChar = kEscapeChar.at(0);
    const QString content = text.mid(1, text.size() - 2);
    int depth = 0;
    int start = 0;
    for (int i = 0; i <= content.size(); ++i) {
        // The index runs one past the end so that the last inner list is added too; the size test
        // comes first and guards the access.
        if (i == content.size() || (depth == 0 && content.at(i) == kListSep.at(0))) {
            vectors << _fromString(content.mid(start, i - start));
            start = i + 1;
            continue;
        }
        const QChar c = content.at(i);
        // Escaped brackets belong to an item and must not change the depth.
        if (c == escapeChar && i + 1 < content.size())
            ++i;
        else if (c == kVecOpenBracket.at(0))
            ++depth;
        else if (c == kVecCloseBracket.at(0) && depth > 0)
            --depth;
    }
    return vectors;
}

bool FavouriteClient::store(QDomElement element, const QStringList& list, QDomDocument document)
{
    appendText(element, toListText(list), document);
    return true;
}

// Text that is not a list empties the target and still counts as success.
bool FavouriteClient::restore(QDomElement element, QStringList& list)
{
    list = QStringList::fromVector(_fromString(element.text()));
    return true;
}

bool FavouriteClient::store(QDomElement element, const QVector<QString>& vector, QDomDocument document)
{
    appendText(element, toListText(vector), document);
    return true;
}

bool FavouriteClient::restore(QDomElement element, QVector<QString>& vector)
{
    vector = _fromString(element.text());
    return true;
}

bool FavouriteClient::store(QDomElement element, const QVector<QVector<QString>>& vectors, QDomDocument document)
{
    QStringList inner;
    inner.reserve(vectors.size());
    for (const QVector<QString>& vector : vectors)
        inner << toListText(vector);
    // The inner lists are joined without further escaping, since their brackets and commas must
    // remain structure.
    appendText(element, kVecOpenBracket + inner.join(kListSep) + kVecCloseBracket, document);
    return true;
}

bool FavouriteClient::restore(QDomElement element, QVector<QVector<QString>>& vectors)
{
    vectors = _fromNestedString(element.text());
    return true;
}

bool FavouriteClient::store(QDomElement element, const QVector<double>& values, QDomDocument document)
{
    QStringList parts;
    parts.reserve(values.size());
    // Larger numbers take the exponent form: 1234567 is written as "1.23457e+06" and reads back as
    // 1234570.
    for (double value : values)
        parts << QString::number(value, 'g', 6);
    appendText(element, kVecOpenBracket + parts.join(kListSep) + kVecCloseBracket, document);
    return true;
}

bool FavouriteClient::restore(QDomElement element, QVector<double>& values)
{
    values.clear();
    for (const QString& part : numberParts(element.text()))
        values << part.toDouble();
    return true;
}

bool FavouriteClient::store(QDomElement element, const QVector<int>& values, QDomDocument document)
{
    QStringList parts;
    parts.reserve(values.size());
    for (int value : values)
        parts << QString::number(value);
    appendText(element, kVecOpenBracket + parts.join(kListSep) + kVecCloseBracket, document);
    return true;
}

bool FavouriteClient::restore(QDomElement element, QVector<int>& values)
{
    values.clear();
    // Text such as "1.5" is no whole number and reads as 0.
    for (const QString& part : numberParts(element.text()))
        values << part.toInt(nullptr, 10);
    return true;
}

bool FavouriteClient::store(QDomElement element, const QMap<QString, QVariant>& map, QDomDocument document)
{
    QDomElement mapElement = document.createElement(QStringLiteral("map"));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QDomElement valueElement = document.createElement(QStringLiteral("value"));
        valueElement.setAttribute(QStringLiteral("key"), it.key());
        // Attached only once its text is stored, so a list or another value without text leaves no
        // entry and its key is absent after reading.
        if (store(valueElement, it.value(), document))
            mapElement.appendChild(valueElement);
    }
    element.appendChild(mapElement);
    return true;
}

// Without a "map" child the loop does not run and the map ends up empty. For a repeated key the
// last element wins, and each value comes back as a string.
bool FavouriteClient::restore(QDomElement element, QMap<QString, QVariant>& map)
{
    map.clear();
    const QDomElement mapElement = element.firstChildElement(QStringLiteral("map"));
    for (QDomElement value = mapElement.firstChildElement(QStringLiteral("value")); !value.isNull();
         value = value.nextSiblingElement(QStringLiteral("value")))
        map.insert(value.attribute(QStringLiteral("key")), QVariant(value.text()));
    return true;
}

// May change converted even when it returns false; the templates protect the caller's value by
// assigning only on success.
bool FavouriteClient::convertFromString(const QString& text, int typeId, QVariant& converted)
{
    QString plain = text;
    converted = QVariant(unescape(plain));
    if (typeId == QMetaType::QString)
        return true;
    // Tests whether the types can be converted, not whether this text parses: "abc" passes for an
    // int and becomes 0 below.
    if (typeId == QMetaType::UnknownType || !converted.canConvert(typeId))
        return false;
    // A text that does not parse leaves a null value of the type: its zero.
    converted.convert(typeId);
    return true;
}

void FavouriteClient::reportMissingConversion(int typeId)
{
    QLOG(Log::Debug | Log::Favs) << "Need to add conversion for " << QMetaType::typeName(typeId) << " from string";
}
