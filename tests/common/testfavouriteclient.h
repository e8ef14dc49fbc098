/*
 * A FavouriteClient whose values live in public fields, so a test can set them, save, change them
 * and load them back. save() writes the element that load() reads, and both record how they were
 * last called. The two failure switches act on load() alone.
 */
#pragma once

#include "settings/favouriteclient.h"
#include "settings/favouritecontainer.h"

#include <QStringList>

// A settings client for tests: one element with a number, a text and a list,
// counting its loads; its load result can be forced to false, and a
// favourite's writes refused (as on a full NAND).
class TestFavouriteClient : public FavouriteClient
{
public:
    explicit TestFavouriteClient(const QString& root = QStringLiteral("TestClient"))
        : m_root(root)
    {
    }

    QString rootNode() const override { return m_root; }

    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override
    {
        ++loads;
        lastContainer = container;
        loadedAsFavourite = isFavourite;
        const QDomElement element = node.toElement();
        restore(element.firstChildElement(QStringLiteral("number")), number);
        // Child names here must match those in save(), or a value would not survive the round
        // trip.
        restore(element.firstChildElement(QStringLiteral("text")), text);
        restore(element.firstChildElement(QStringLiteral("list")), list);
        // Checked after the values are restored, so a refused favourite still changes number, text
        // and list. With a null container, or outside a favourite, the refusal is skipped and
        // loadResult decides.
        if (storeRefused && isFavourite && container) {
            container->noteElementNotStored(m_root);
            return false;
        }
        return loadResult;
    }

    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override
    {
        ++saves;
        savedAsFavourite = isFavourite;
        QDomElement element = document.createElement(m_root);
        element.setAttribute(QStringLiteral("version"), 1);
        element.appendChild(store(QStringLiteral("number"), number, document));
        element.appendChild(store(QStringLiteral("text"), text, document));
        element.appendChild(store(QStringLiteral("list"), list, document));
        parent.appendChild(element);
        // Succeeds whatever storeRefused and loadResult hold.
        return true;
    }

    int number = 0;
    QString text;
    QStringList list;
    bool loadResult = true;
    bool storeRefused = false;
    int loads = 0;
    int saves = 0;
    bool loadedAsFavourite = false;
    bool savedAsFavourite = false;
    // Not owned; holds the pointer from the latest load(), which may be null or outlived by this
    // client.
    FavouriteContainer* lastContainer = nullptr;

private:
    QString m_root;
};
