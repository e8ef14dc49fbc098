#pragma once

#include "ads/dataexporter.h"
#include "ads/traitelement.h"
#include "field/field.h"
#include "fieldlayout/fieldlist.h"

#include <QList>

class IFieldLayoutSetupModel;
class IFieldManager;
class IRegionalSettingsModel;

// Writes data field definitions (traits) as an "ads:traits" document: the
// fields a request asks for (by label, type, location or all), ordered by the
// session's data table layout and the all-animal history layout.
class TraitExporter : public DataExporter
{
public:
    static inline const QString& kUse = AdsTraitElement::kUse;
    static inline const QString& kLifeData = AdsTraitElement::kLifeData;
    static inline const QString& kSessionData = AdsTraitElement::kSessionData;
    static inline const QString& kEnabled = AdsTraitElement::kEnabled;
    static inline const QString& kDeleted = AdsTraitElement::kDeleted;
    static inline const QString& kIsID = AdsTraitElement::kIsID;
    static inline const QString& kDuplicatesAllowed = AdsTraitElement::kDuplicatesAllowed;

    TraitExporter(IRegionalSettingsModel* regionalSettings, IFieldManager* fieldManager);
    ~TraitExporter() override;

    void setCountOnly(bool countOnly);
    // -1 (as FieldType::Unknown): any type.
    void setTraitType(FieldType type);
    // Unknown: the four record tables.
    void setLocation(FieldLocation location);
    // Only the field whose long label equals it; the other filters then do not apply.
    void setTraitName(const QString& name);
    // Reads the session's data table layout now; -1 empties it.
    void setSessionId(long long sessionId);

    QList<FieldPtr> _exportTraitsOnly();
    QString asXML() override;
    // Exactly these fields, in this order, without filtering.
    QString asXML(const QList<FieldPtr>& fields);
    QDomElement fieldToDom(QDomDocument& document, FieldPtr field);
    bool _fieldMatchesFilter(FieldPtr field);
    void _setTraitUse(QDomElement element, FieldLocation location);

private:
    FieldType m_traitType = FieldType::Unknown;
    FieldLocation m_location = FieldLocation::Unknown;
    bool m_countOnly = false;
    long long m_sessionId = -1;
    FieldList m_sessionLayout;
    QString m_traitName;
    IRegionalSettingsModel* m_regionalSettings;
    IFieldManager* m_fieldManager;
    IFieldLayoutSetupModel* m_layouts;
};
