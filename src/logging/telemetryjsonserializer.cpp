/*
 * Converts a variant into JSON text by walking it recursively. serialize() sets up the error state
 * and hands over to serializeValue(), which tests the type in a fixed order and calls itself for
 * list elements and map values. The first value that cannot be written clears the shared flag,
 * each level above then returns at once, and serialize() gives back an empty array and no partial
 * text.
 */
#include "logging/telemetryjsonserializer.h"

#include <QList>
#include <QVariant>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";

// Two parts "1" and "2" in brackets give "[ 1, 2 ]"; with no parts the two inner blanks meet, as
// in "[  ]".
QByteArray joinMembers(const QList<QByteArray>& parts, const char* open, const char* close)
{
    QByteArray text(open);
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += parts.at(i);
    }
    text += close;
    return text;
}

// ok must not be null here, which holds because serialize() passes the address of its own flag;
// errorMessage may be null.
void fail(bool* ok, QString* errorMessage, const QString& reason)
{
    *ok = false;
    if (errorMessage)
        errorMessage->append(reason);
}
} // namespace

QByteArray TelemetryJsonSerializer::serialize(const QVariant& value, bool* ok, QString* errorMessage)
{
    bool localOk = true;
    // fail() appends, so text left from an earlier call has to go first.
    if (errorMessage)
        errorMessage->clear();
    QByteArray text = serializeValue(value, &localOk, errorMessage);
    if (ok)
        *ok = localOk;
    return localOk ? text : QByteArray();
}

QByteArray TelemetryJsonSerializer::escapeString(const QString& text)
{
    QByteArray out;
    // Room for plain text and its two quotes; escapes make the array grow beyond it.
    out.reserve(text.size() + 2);
    out += '"';
    for (const QChar ch : text) {
        const ushort code = ch.unicode();
        switch (code) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (code < 0x20 || code >= 0x80) {
                out += "\\u";
                out += kHexDigits[(code >> 12) & 0xf];
                out += kHexDigits[(code >> 8) & 0xf];
                out += kHexDigits[(code >> 4) & 0xf];
                out += kHexDigits[code & 0xf];
            } else {
                out += static_cast<char>(code);
            }
        }
    }
    out += '"';
    return out;
}

QByteArray TelemetryJsonSerializer::serializeValue(const QVariant& value, bool* ok, QString* errorMessage)
{
    // Applies to an invalid variant only; a null QString is a valid variant and gives an empty
    // string literal.
    if (!value.isValid())
        return QByteArrayLiteral("null");

    const int type = value.userType();
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        QList<QByteArray> elements;
        const QVariantList list = value.toList();
        for (const QVariant& element : list) {
            elements << serializeValue(element, ok, errorMessage);
            if (!*ok)
                return QByteArray();
        }
        return joinMembers(elements, "[ ", " ]");
    }
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        // A hash is written in key order too, so that equal data gives equal text.
        QVariantMap map = value.toMap();
        QList<QByteArray> members;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            const QByteArray member = serializeValue(it.value(), ok, errorMessage);
            if (!*ok)
                return QByteArray();
            members << escapeString(it.key()) + " : " + member;
        }
        return joinMembers(members, "{ ", " }");
    }
    if (type == QMetaType::QString || type == QMetaType::QByteArray)
        return escapeString(value.toString());
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double number = value.toDouble();
        // Tested before formatting, since number() would produce a word such as "nan", which is no
        // JSON.
        if (std::isnan(number) || std::isinf(number)) {
            fail(ok, errorMessage, QStringLiteral("Attempt to write NaN or infinity, which is not supported by json"));
            return QByteArray();
        }
        // 1.0 is formatted as "1" and gets ".0", so that it still reads as floating point;
        // 1234567.0 becomes "1.23457e+06" and stays as it is.
        QByteArray text = QByteArray::number(number, 'g', kDoublePrecision);
        if (!text.contains('.') && !text.contains('e'))
            text += ".0";
        return text;
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    // Unsigned types go their own way, because values above 9223372036854775807 do not fit the
    // signed conversion below.
    if (type == QMetaType::ULongLong || type == QMetaType::UInt || type == QMetaType::ULong
        || type == QMetaType::UShort || type == QMetaType::UChar)
        return QByteArray::number(value.toULongLong());
    if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Long
        || type == QMetaType::Short || type == QMetaType::Char || type == QMetaType::SChar)
        return QByteArray::number(value.toLongLong());
    // Must stay behind the number and bool branches: those types convert to QString as well and
    // would come out in quotes.
    if (value.canConvert<QString>())
        return escapeString(value.toString());

    fail(ok, errorMessage, QStringLiteral("Cannot serialize value of type %1").arg(QString::fromLatin1(value.typeName())));
    return QByteArray();
}
