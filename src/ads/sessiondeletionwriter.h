#pragma once

#include "ads/animalmodifier.h"

// Deletes stored sessions, with their records or the records alone, each
// record through the weight-row writer, in one transaction; a deleted
// current session is replaced by a new one once the deletion is committed.
class SessionDeletionWriter : public AnimalModifier
{
    Q_OBJECT

public:
    using AnimalModifier::AnimalModifier;

    int deleteSessionsFromXML(const QDomDocument& document, QList<AVMap>& records);
    int deleteSessionsFromURL(const QString& path, QList<AVMap>& records);
    int deleteAnimalsInGivenSession(qint64 sessionId);
    int deleteSessionAndItsRecords(const AVMap& record);

private:
    // After a committed deletion of the current session: a new current one.
    void replaceDeletedCurrentSession();
    int deleteSessionsInTransaction(const QList<AVMap>& records, bool weightRecordsOnly);

    // The current session was deleted by the running operation.
    bool m_currentSessionDeleted = false;
};
