/*
 * Cuts the field layouts' element down to the wanted data-field definitions and passes the rest to
 * the field layouts' own load(). It answers to the same element name as they do, so a container
 * can be given this client in their place. The cutting is done on the document tree itself, which
 * afterwards no longer holds the removed parts.
 */
#include "settings/factorysettingsdatafieldloader.h"

#include "field/fieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "startup/quorvelapp.h"
#include "settings/datafieldserializer.h"

namespace factorysettings {

namespace {
FieldLayoutSetupModel* layouts()
{
    return Singleton<QuorvelApp>::instance()._fieldManager(false)->layouts();
}

// The element's children that are elements, in document order (collected
// first: removing while walking would skip nodes).
QList<QDomElement> childElements(const QDomNode& node)
{
    QList<QDomElement> children;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child;
    return children;
}
} // namespace

SpecifiedDataFieldLoader::SpecifiedDataFieldLoader(const QList<QString>& names)
    : m_names(names)
{
}

SpecifiedDataFieldLoader::~SpecifiedDataFieldLoader() = default;

QString SpecifiedDataFieldLoader::rootNode() const
{
    return layouts()->rootNode();
}

bool SpecifiedDataFieldLoader::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    const QList<QDomElement> parts = childElements(node);
    for (const QDomElement& part : parts) {
        if (part.tagName() != FieldLayoutSetupModel::kDataFields) {
            // QDom nodes are handles on a shared tree, so this removal is seen by the layouts'
            // load() below.
            node.removeChild(part);
            continue;
        }
        if (m_names.isEmpty())
            continue;
        // Copies the handle, not the subtree; removing from it still changes the document.
        QDomElement dataFields = part;
        const QList<QDomElement> definitions = childElements(dataFields);
        for (const QDomElement& definition : definitions) {
            // A definition without the name attribute yields an empty string and is removed unless
            // the list contains one.
            if (!m_names.contains(definition.attribute(DataFieldSerializer::kName)))
                dataFields.removeChild(definition);
        }
    }
    return layouts()->load(container, node, isFavourite);
}

bool SpecifiedDataFieldLoader::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    return layouts()->save(parent, document, isFavourite);
}

} // namespace factorysettings
