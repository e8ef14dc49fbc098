#pragma once

#include "ads/domdocprocessor.h"

class IFieldManager;

// Reads the trait elements ("ads:lov", "ads:numeric", "ads:text",
// "ads:dateTrait") of a posted "ads:traits" body into field-attribute maps
// keyed by Field Attribute Table columns, for requests that create traits.
// A request path naming one trait label restricts the records read.
class TraitsDomDocProcessor : public DomDocProcessor
{
public:
    explicit TraitsDomDocProcessor(IFieldManager* fieldManager);
    ~TraitsDomDocProcessor() override;

    bool setSpecifiedInternalID(const QString& path) override;
    AVMap getAttributesFromDom(const QDomNode& node) override;
    // 1 for a stored field of the map's "fieldname" that is not deleted, else -1.
    qint64 getRowId(const AVMap& map) override;
    int appendNewRow(const AVMap& map) override;
    bool isFilteredBySpecifiedInternalID(AVMap& map) override;

    // The trait label a request path names (/traits/{label},
    // /merge/traits/{label}); empty otherwise.
    static QString getLabelnameFromUrl(const QString& path);

    QString specifiedInternalID() const { return m_specifiedInternalID; }

protected:
    IFieldManager* m_fieldManager;
    QString m_specifiedInternalID;
};

// Updating, merging and deleting traits: only traits that exist and are not
// deleted are accepted (7 otherwise). The path's label designates the field
// whose name restricts the records read.
class TraitsDomDocUpdateProcessor : public TraitsDomDocProcessor
{
public:
    explicit TraitsDomDocUpdateProcessor(IFieldManager* fieldManager);

    bool setSpecifiedInternalID(const QString& path) override;
    int appendNewRow(const AVMap& map) override;
    bool isFilteredBySpecifiedInternalID(AVMap& map) override;
};
