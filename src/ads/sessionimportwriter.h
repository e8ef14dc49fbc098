#pragma once

#include "ads/animalmodifier.h"

// Creates the sessions of a posted document with their records. Everything
// that can refuse the document is asked before anything is written; a
// document of more records than setSlicedAbove() is then written in slices
// (recordsWritten() after a failure in a later slice), and its reply
// (asXML()) is built with the loop turning. Such a document's tree is then
// taken apart in steps (releaseInSteps()): the caller is left its root
// element only.
class SessionImportWriter : public AnimalModifier
{
    Q_OBJECT

public:
    using AnimalModifier::AnimalModifier;

    int importSessionsFromXML(const QDomDocument& document, QList<AVMap>& records);
    int addSessionRecord(const AVMap& session, const QList<AVMap>& weightRecords);

private:
    // Asks, without writing, what would refuse creating the sessions: ids
    // taken or given twice (records then ends with the session met), values
    // that do not read, records without an animal.
    int checkImport(QList<AVMap>& records, const QList<QList<AVMap>>& weightList);
    // The new session's row and its layouts, its id noted in sessionIds().
    // A session without a start date takes one (sessionWithStart()).
    int insertSession(const AVMap& session, const QList<AVMap>& weightRecords, qint64* sessionId);
    AVMap sessionWithStart(const AVMap& session, const QList<AVMap>& weightRecords) const;
    int importSessionsInSlices(const QList<AVMap>& records, const QList<QList<AVMap>>& weightList);
};
