#pragma once

#include "ads/domdocprocessor.h"

class IDrugManager;

// Reads the "ads:treatment" elements (drug definitions) of a posted
// "ads:treatments" body into maps keyed by Drug Attribute Table columns, for
// requests that create treatments. The request path is not used.
class DrugsDomDocProcessor : public DomDocProcessor
{
public:
    DrugsDomDocProcessor();
    ~DrugsDomDocProcessor() override;

    AVMap getAttributesFromDom(const QDomNode& node) override;
    // The id of the stored drug that has the map's "name" and is not
    // deleted; -1 otherwise.
    qint64 getRowId(const AVMap& map) override;

protected:
    IDrugManager* m_drugManager;
};

// Updating, merging and deleting treatments: only drugs that exist and are
// not deleted are accepted (7 otherwise). A path naming a treatment type
// skips the drugs of other types.
class DrugsDomDocUpdateProcessor : public DrugsDomDocProcessor
{
public:
    bool setSpecifiedInternalID(const QString& path) override;
    // The map's "drugid" when a drug of that id is stored and not deleted;
    // -1 otherwise.
    qint64 getRowId(const AVMap& map) override;
    int appendNewRow(const AVMap& map) override;
    bool isFilteredBySpecifiedInternalID(AVMap& map) override;

    // The treatment type a request path names (/treatments/{type},
    // /merge/treatments/{type}); empty otherwise.
    static QString getDrugTypeFromURL(const QString& path);
    // Whether a row of the Drug Attribute Table has the id.
    static bool drugRowExists(qint64 drugId);

    QString specifiedInternalID() const { return m_specifiedInternalID; }

private:
    QString m_specifiedInternalID;
};
