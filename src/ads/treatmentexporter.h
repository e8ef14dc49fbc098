#pragma once

#include "ads/dataexporter.h"
#include "drugs/drug.h"

#include <QList>
#include <QStringList>

class IDrugManager;
class IRegionalSettingsModel;

// Writes the drug catalogue (product, type, dosage, units, withholding
// periods) as an "ads:treatments" document or element, optionally only the
// drugs of a list of names.
class TreatmentExporter : public DataExporter
{
public:
    TreatmentExporter(IDrugManager* drugManager, IRegionalSettingsModel* regionalSettingsModel);
    ~TreatmentExporter() override;

    // The names filter: only drugs of these names (exact); empty: every drug.
    void setTreatmentNames(const QStringList& names);
    // The filter made of the names of the drugs with these ids.
    void setTreatmentNames(const QList<qint64>& drugIds);

    QString asXML() override;
    // The list element, created in the document but not attached.
    virtual QDomElement writeOutADSTreatments(QDomDocument document);
    // Null when the filter leaves the drug out.
    virtual QDomElement writeOutADSTreatment(QDomDocument document, Drug drug);
    // Every drug of the catalogue, deleted ones included.
    virtual QList<Drug> _allDrugs() const;
    virtual QString _weightUnitString() const;

    // Writes the number of drugs in the catalogue and no drug elements.
    bool m_countOnly = false;

private:
    QStringList m_treatmentNames;
    IDrugManager* m_drugManager;
    IRegionalSettingsModel* m_regionalSettingsModel;
};
