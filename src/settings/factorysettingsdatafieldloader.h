#pragma once

#include "settings/favouriteclient.h"

#include <QList>
#include <QString>

namespace factorysettings {

// A settings client made for one restore of a factory document: accepts the
// field layouts' element, keeps only its data-field definitions (those of the
// given names, or all for an empty list) and hands them to the field layouts,
// so that fields are brought up to date without changing any layout.
class SpecifiedDataFieldLoader : public FavouriteClient
{
public:
    explicit SpecifiedDataFieldLoader(const QList<QString>& names);
    ~SpecifiedDataFieldLoader() override;

    QString rootNode() const override;
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    // Forwards to the field layouts (never used for saving).
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

private:
    QList<QString> m_names;
};

} // namespace factorysettings
