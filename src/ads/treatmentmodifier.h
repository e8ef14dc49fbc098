#pragma once

#include "database/documentwritemark.h"

#include "ads/adsdocument.h"
#include "database/idatabasetable.h"

#include <QList>
#include <QSet>

#include <functional>

class Drug;
class IDrugManager;

// Applies posted treatment documents (drug definitions) to the drug
// catalogue: creates drugs, overwrites or merges their definitions and marks
// them deleted. A document is checked whole first (names taken or repeated,
// drugs missing), then written in slices, each of whole drugs with their
// fields, layouts and settings in one transaction, the event loop turning
// between slices; a small document is one slice. Result codes as the document
// processors give them (0 success, 1 name taken, 2 invalid, 3 create failed,
// 4 update failed, 5 delete failed, 7 no such treatment).
class TreatmentModifier : public ADSDocument
{
public:
    // Made as a request's turn begins: its writes count the reading and
    // checking before them toward their first slice.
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

    // After a write: the drugs of committed slices, and the drugs of the
    // document. A failure after the first slice leaves those written.
    int drugsWritten() const { return m_drugsWritten; }
    int drugsInDocument() const { return m_drugsInDocument; }

    // True: an update replaces the whole definition (PUT); false: only the
    // attributes present change (merge). Set by the caller before updating.
    bool m_overwrite = false;

    // The posted body and its request: a write in slices of more than one
    // slice is marked with its digest while it lasts (DocumentWriteMark).
    void setPostedDocument(const QByteArray& body, const QString& request)
    {
        m_postedDigest = DocumentWriteMark::digestOf(body);
        m_postedRequest = request;
    }

private:
    // Writes each record's drug (writeDrug) in slices as the class comment
    // says; a failing drug undoes its slice and gives its code, a slice that
    // cannot begin or commit gives failureCode.
    int writeInSlices(const char* method, int failureCode, const QList<AVMap>& records,
                      const std::function<int(const AVMap&)>& writeDrug);
    // Whether a name the document gives is another drug's (deleted ones
    // included) or given twice in it, asked before anything is written.
    static int checkNames(const QList<QString>& names);
    // Whether the name is another drug's or among those given (then true),
    // else adds it to them.
    static bool nameTaken(const QString& name, QSet<QString>* given);
    int checkUpdates(const QList<AVMap>& records) const;

    IDrugManager* m_drugManager;
    int m_drugsWritten = 0;
    int m_drugsInDocument = 0;
    // The GUI thread's CPU time when made.
    double m_madeAtCpuMs = 0;
    QByteArray m_postedDigest;
    QString m_postedRequest;
};
