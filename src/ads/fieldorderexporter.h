#pragma once

#include "ads/dataexporter.h"
#include "ads/traitelement.h"
#include "field/field.h"
#include "fieldlayout/fieldlist.h"

#include <QDate>
#include <QList>
#include <QTime>

class IFieldLayoutSetupModel;
class IFieldManager;
class IRegionalSettingsModel;

// Writes the field order document of one session: the session (name, start,
// end, number of animals) and the definitions of the fields its data table
// shows, in the table's order.
class FieldOrderExporter : public DataExporter
{
public:
    static inline const QString& kUse = AdsTraitElement::kUse;
    static inline const QString& kLifeData = AdsTraitElement::kLifeData;
    static inline const QString& kSessionData = AdsTraitElement::kSessionData;
    static inline const QString& kEnabled = AdsTraitElement::kEnabled;
    static inline const QString& kIsID = AdsTraitElement::kIsID;
    static inline const QString& kDuplicatesAllowed = AdsTraitElement::kDuplicatesAllowed;

    // One row of the sessions statement.

    FieldOrderExporter(IRegionalSettingsModel* regionalSettings, IFieldManager* fieldManager);
    ~FieldOrderExporter() override;

    // Reads the session's data table layout now; -1 empties it.
    void setSessionId(qint64 id);

    QString asXML() override;
    // Exactly these fields, in this order, without selection.
    QString asXML(const QList<FieldPtr>& fields);
    QList<FieldPtr> _exportTraitsOnly();
    bool _fieldMatchesFilter(FieldPtr field);
    QDomElement fieldToDom(QDomDocument& document, FieldPtr field);
    void _setTraitUse(QDomElement element, FieldLocation location);

    // Null when the statement fails or finds no session.
    virtual QDomElement writeOutADSSessions(QDomDocument document);
    virtual QDomElement writeOutADSSession(QDomDocument document, SessionData record);
    // The chosen session, or the newest by stored start and end.
    virtual Statement _buildSessionsQuery();

private:
    qint64 m_sessionId = -1;
    FieldList m_sessionLayout;
    IRegionalSettingsModel* m_regionalSettings;
    IFieldManager* m_fieldManager;
    IFieldLayoutSetupModel* m_layouts;
};
