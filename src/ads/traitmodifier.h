#pragma once

#include "ads/adsdocument.h"
#include "field/field.h"

#include <QList>

class IFeaturesModel;
class IFieldAttributeTable;
class IFieldLayoutSetupModel;
class IFieldManager;

// Applies a posted trait document (data field definitions) to the device's
// fields: creates custom fields (column, catalogue row and layout entries),
// revives deleted ones, updates and deletes them, each request in one
// transaction. Result codes: 0 success, 1 the trait exists, 2 invalid, 3
// create failed, 4 update refused or failed, 5 delete refused or failed, 7
// no such trait, 8 the custom-field limit would be passed.
class TraitModifier : public ADSDocument
{
public:
    TraitModifier(IFieldManager* fieldManager, IFeaturesModel* featuresModel, IFieldAttributeTable* fieldAttributeTable,
                  IFieldLayoutSetupModel* layout);

    // Writes no document of its own: empty.
    QString asXML() override;
    // One trait element per touched field, each with its own "ads:response".
    QString writeOutSuccessResponse(const QString& tag, int count) override;

    int processPostRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows);
    // The same operation as processMergeRequest.
    int processPutRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows);
    int processMergeRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows);
    int processDeleteRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows);

    int insertTraits(const QList<AVMap>& rows);
    int updateTraits(const QList<AVMap>& rows);
    int deleteTraits(const QList<AVMap>& rows);
    // Whether that many more custom animal and weight fields fit.
    bool satisfyTraitsInsertionCondition(int count);

    // Whether a posted internal identifier may name a new column of the
    // location: "atf" or "wtf" (as the location) and four digits.
    static bool isPostableCustomName(const QString& name, FieldLocation location);

    const QList<FieldPtr>& touchedFields() const { return m_touchedFields; }

private:
    int insertOneTrait(const AVMap& row);
    bool appendToLayout(const QString& key, const FieldPtr& field);

    QList<FieldPtr> m_touchedFields;
    IFieldManager* m_fieldManager;
    IFeaturesModel* m_featuresModel;
    IFieldAttributeTable* m_fieldAttributeTable;
    IFieldLayoutSetupModel* m_layout;
};
