#pragma once

#include "ads/adsdocument.h"
#include "database/idatabasetable.h"

#include <QList>

class Drug;
class IDrugManager;

// Applies posted treatment documents (drug definitions) to the drug
// catalogue: creates drugs, overwrites or merges their definitions and marks
// them deleted, each request in one transaction. Result codes as the document
// processors give them (0 success, 1 name taken, 2 invalid, 3 create failed,
// 4 update failed, 5 delete failed, 7 no such treatment).
class TreatmentModifier : public ADSDocument
{
public:
    explicit TreatmentModifier(IDrugManager* drugManager);

    // Writes no document of its own: empty.
    QString asXML() override;

    int processPostRequest(const QString& path, const QDomDocument& document, QList<AVMap>& records);
    int processUpdateRequest(const QString& path, const QDomDocument& document, QList<AVMap>& records);
    int processDeleteRequest(const QString& path, const QDomDocument& document, QList<AVMap>& records);

    int insertTreatment(const QList<AVMap>& records);
    int updateTreatment(const QList<AVMap>& records);
    int deleteTreatment(const QList<AVMap>& records);
    // How many drugs the request would write: the document's treatments, or
    // without a document the stored drugs of the type the path names (a
    // deletion by type). Read before any is written.
    int drugsToWrite(const QString& path, const QDomDocument& document) const;
    // Applies the map's drug attributes that it carries; the others stay.
    static void attributesToDrug(const AVMap& map, Drug& drug);

    // True: an update replaces the whole definition (PUT); false: only the
    // attributes present change (merge). Set by the caller before updating.
    bool m_overwrite = false;

private:
    IDrugManager* m_drugManager;
};
