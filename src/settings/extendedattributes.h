#pragma once

#include "settings/favouriteclient.h"

// A settings client holding one typed value inside an element that its owner
// creates or finds; the owner names the element.
template <typename T>
class ExtendedAttributes : public FavouriteClient
{
public:
    explicit ExtendedAttributes(const T& value = T())
        : m_value(value)
    {
    }

    const T& value() const { return m_value; }
    void setValue(const T& value) { m_value = value; }

    QString rootNode() const override { return QStringLiteral("ExtendedAttributes"); }

    // Reads the value from the element node.
    bool load(FavouriteContainer*, QDomNode node, bool) override
    {
        if (!node.isElement())
            return false;
        return restore(node.toElement(), m_value);
    }

    // Appends the escaped text of the value to the element node.
    bool save(QDomNode node, QDomDocument document, bool) override
    {
        QDomElement element = node.toElement();
        return store(element, m_value, document);
    }

    // Reads the value with a text function of the owner's (for enumerations).
    virtual bool load(FavouriteContainer*, QDomNode node, bool (*fromText)(QString, T&), bool)
    {
        if (!node.isElement())
            return false;
        QString text = node.toElement().text();
        return fromText(unescape(text), m_value);
    }

    virtual bool save(QDomNode node, QDomDocument document, QString (*toText)(T))
    {
        QDomElement element = node.toElement();
        QString text = toText(m_value);
        element.appendChild(document.createTextNode(escape(text)));
        return true;
    }

private:
    T m_value;
};
