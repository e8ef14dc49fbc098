#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class FavouriteContainer;

// The contract between a settings document and an object that keeps one element
// of it, with the text helpers every client uses for values, lists and maps.
//
// List text is "[a,b]"; "^" escapes the separator, the brackets and itself.
// Readers take "^" as an escape from left to right, so every text the writers
// produce reads back as it was written ("[]" is the empty list).
class FavouriteClient
{
public:
    static inline const QString kEscapeChar = QStringLiteral("^");
    static inline const QString kListSep = QStringLiteral(",");
    static inline const QString kVecOpenBracket = QStringLiteral("[");
    static inline const QString kVecCloseBracket = QStringLiteral("]");

    virtual ~FavouriteClient();

    // The element name this client answers for.
    virtual QString rootNode() const = 0;
    // Reads the client's settings from the element it accepted through handles().
    // Values read from a document are outside input: clients range-check them.
    virtual bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) = 0;
    // Creates the client's element with document and appends it under parent.
    virtual bool save(QDomNode parent, QDomDocument document, bool isFavourite) = 0;
    // True when the client wants to load the element of that name; by default
    // exactly when the name equals rootNode().
    virtual bool handles(const QString& elementName) const;

    // Entity forms without semicolon for & ' " < >, then "^" before ^ , [ ].
    static QString& escape(QString& text);
    // Undoes escape() in one pass from left to right.
    static QString& unescape(QString& text);

    // Untyped value: text of the value, not escaped; false when it has no text.
    static bool store(QDomElement element, const QVariant& value, QDomDocument document);
    static bool restore(QDomElement element, QVariant& value);

    // "[" escaped items joined by "," "]".
    static bool store(QDomElement element, const QStringList& list, QDomDocument document);
    static bool restore(QDomElement element, QStringList& list);
    static bool store(QDomElement element, const QVector<QString>& vector, QDomDocument document);
    static bool restore(QDomElement element, QVector<QString>& vector);
    // "[[a,b],[c,d]]".
    static bool store(QDomElement element, const QVector<QVector<QString>>& vectors, QDomDocument document);
    static bool restore(QDomElement element, QVector<QVector<QString>>& vectors);
    // "[1.5,2]" with six significant digits; a part that is no number reads as 0.
    static bool store(QDomElement element, const QVector<double>& values, QDomDocument document);
    static bool restore(QDomElement element, QVector<double>& values);
    static bool store(QDomElement element, const QVector<int>& values, QDomDocument document);
    static bool restore(QDomElement element, QVector<int>& values);
    // A child "map" with one "value" element (attribute "key") per key.
    static bool store(QDomElement element, const QMap<QString, QVariant>& map, QDomDocument document);
    static bool restore(QDomElement element, QMap<QString, QVariant>& map);

    // Scalars (int, bool, double, QString ...): the escaped text of the value.
    template <typename T>
    static bool store(QDomElement element, T value, QDomDocument document);
    // A new, unattached element called name holding the value; null on failure.
    template <typename T>
    static QDomElement store(const QString& name, T value, QDomDocument document);
    // Unescaped element text converted to T; text that does not parse gives T's
    // zero value. False, and value unchanged, when T cannot be read from text.
    template <typename T>
    static bool restore(QDomElement element, T& value);
    template <typename T>
    static bool fromString(QString text, T& value);

    // List text to a string vector; "[]" and text that is not list text give
    // an empty vector.
    static QVector<QString> _fromString(const QString& text);
    // Nested list text to vectors of strings.
    static QVector<QVector<QString>> _fromNestedString(const QString& text);
    // Writers of list text, used by the element helpers.
    static QString toListText(const QStringList& items);
    static QString toListText(const QVector<QString>& items);

private:
    static bool convertFromString(const QString& text, int typeId, QVariant& converted);
    static void reportMissingConversion(int typeId);
    static void appendText(QDomElement& element, const QString& text, QDomDocument& document);
};

template <typename T>
bool FavouriteClient::store(QDomElement element, T value, QDomDocument document)
{
    QString text = QVariant::fromValue(value).toString();
    appendText(element, escape(text), document);
    return true;
}

template <typename T>
QDomElement FavouriteClient::store(const QString& name, T value, QDomDocument document)
{
    QDomElement element = document.createElement(name);
    if (!store(element, value, document))
        return QDomElement();
    return element;
}

template <typename T>
bool FavouriteClient::restore(QDomElement element, T& value)
{
    QVariant converted;
    if (!convertFromString(element.text(), qMetaTypeId<T>(), converted)) {
        reportMissingConversion(qMetaTypeId<T>());
        return false;
    }
    value = converted.value<T>();
    return true;
}

template <typename T>
bool FavouriteClient::fromString(QString text, T& value)
{
    QVariant converted;
    if (!convertFromString(text, qMetaTypeId<T>(), converted))
        return false;
    value = converted.value<T>();
    return true;
}
