#pragma once

#include "ads/animalmodifier.h"

#include <QByteArray>

// Replaces or merges the records of stored sessions with posted ones. A replace
// changes no record the unit wrote after the document was read, and drops
// none the document's reader did not see.
class SessionDocumentWriter : public AnimalModifier
{
    Q_OBJECT

public:
    using AnimalModifier::AnimalModifier;

    // Replaces (or merges) the posted sessions' records. A document of more
    // records than setSlicedAbove() is first checked whole (everything that
    // can refuse it, before anything is written), then written in slices:
    // each slice's records with their animals' gains and their sessions'
    // statistics in one transaction; between slices the loop turns, and a
    // record the unit writes meanwhile is kept as the unit wrote it
    // (recordsKeptAsChanged()). A failure in a later slice leaves the
    // earlier slices written (recordsWritten()).
    int updateSessionsFromXML(const QString& path, const QDomDocument& document, bool merge, QList<AVMap>& records);
    int updateSessionRecord(const AVMap& session, const QList<AVMap>& weightRecords);
    // Replacing: a stored record with an id above lastRecordId was written
    // after the document was made. It stays unless the document names it,
    // and no posted record is matched to it. -1 (the default): every stored
    // record is older than the document.
    void setDocumentLastRecordId(qint64 lastRecordId) { m_documentLastRecordId = lastRecordId; }
    // Replacing without If-Match: the records' write stamp when the document
    // was read (SessionRecordVersions::writeStamp). A record written since
    // that the document would rewrite or drop fails the whole document with
    // kChangedAfterRead, naming it in refusal(). -1 (the default): unknown.
    void setDocumentWriteStamp(qint64 stamp) { m_documentWriteStamp = stamp; }
    // Replacing without If-Match a document whose read the unit cannot place
    // (made at a time of no document it sent): every stored record counts
    // as written after the read, so that the document changes none that
    // differs from it (kChangedAfterRead naming it).
    void setDocumentUnplaced() { m_documentUnplaced = true; }
    // Replacing a document whose age is not known: no stored record that it
    // does not name is deleted.
    void setKeepUnnamedRecords(bool keep) { m_keepUnnamedRecords = keep; }
    // The entity tags the client read the sessions with ("*" for any): a
    // session whose tag is none of them is left as it is and the document
    // fails with kChanged. None (the default): no tag is asked for.
    void setExpectedTags(const QList<QByteArray>& tags) { m_expectedTags = tags; }

private:
    // Whether the record was written after the document was read (PUT
    // without If-Match only).
    bool changedAfterDocument(qint64 weightId) const;
    int refuseChangedAfterDocument(qint64 weightId);
    // One write of a posted session's records, as planned before any is
    // written: the record's place in the session's posted records.
    struct WeightOperation
    {
        enum class Kind { Remove, Insert, Rewrite, Update };
        Kind kind;
        qint64 weightId;
        int record;
    };
    struct SessionPlan
    {
        qint64 sessionId = -1;
        AVMap session;
        QList<AVMap> weights;
        QList<WeightOperation> operations;
        // The stored weighings (the weighed columns' values) of each record
        // an operation changes.
        QHash<qint64, AVMap> storedWeights;
    };
    // The session's id, If-Match tag and records checked, the writes planned.
    int planSession(const AVMap& session, const QList<AVMap>& weightRecords, SessionPlan* plan);
    int planReplacement(SessionPlan* plan);
    int planMerge(SessionPlan* plan);
    int runWeightOperation(const SessionPlan& plan, const WeightOperation& operation);
    // Asks, without writing, what would refuse the plan; the rewrites of
    // records changed after the document's read are added to newer.
    int checkPlan(const SessionPlan& plan, QList<const WeightOperation*>* newer);
    int checkPlanOperations(const SessionPlan& plan, QList<const WeightOperation*>* newer);
    // Writes those rewrites in a transaction rolled back: whether one would
    // change a record written after the read.
    int tryChangedRecords(const QList<QPair<const SessionPlan*, const WeightOperation*>>& newer);
    int updateSessionsInSlices(const QList<AVMap>& records, const QList<QList<AVMap>>& weightList);
    // Whether the record is there and unwritten since the stamp.
    bool stillAsRead(qint64 weightId, qint64 startStamp);
    // How a posted record without a weight id is matched to a stored record
    // of its animal, in the order tried.
    enum class MatchRule { Equal, SameTime, Next };
    // Whether the posted session gives the stored one another start date:
    // its records' gains count other days then.
    bool restartsSession(qint64 sessionId, const AVMap& session);
    // A posted record's values that name stored columns, in stored form,
    // without the ones a replace does not take from it.
    AVMap comparableWeightValues(const AVMap& values);
    // The stored records of an animal in a session, in id order, those
    // already matched marked, found by the day and time of their weighing.
    struct StoredOfAnimal
    {
        QList<AVMap> rows;
        QVector<bool> taken;
        QHash<QString, QVector<int>> byWeighing;
        int next = 0;
    };
    // "day|time" of a weighing in stored form; empty without either.
    static QString weighingKey(const QVariant& day, const QVariant& time);
    // The place in stored.rows of the first record not yet taken that the
    // rule matches to posted, -1 when none does.
    int matchingStoredRecord(MatchRule rule, const AVMap& posted, StoredOfAnimal& stored);
    // Whether the stored record was written after the document was made.
    bool writtenAfterDocument(qint64 weightId) const
    {
        return m_documentLastRecordId >= 0 && weightId > m_documentLastRecordId;
    }
    // Runs write (the statements that rewrite one stored weight record) and
    // undoes it when it left every value of the row as it was: the database
    // marks a record modified on any update, and a document put back as it
    // was read must not mark every record. The write's result code.
    int rewriteWeightRecord(qint64 weightId, const std::function<int()>& write);

    bool m_merge = false;
    qint64 m_documentLastRecordId = -1;
    qint64 m_documentWriteStamp = -1;
    bool m_documentUnplaced = false;
    bool m_keepUnnamedRecords = false;
    // The stamps of one session's records while its plan is checked.
    QHash<qint64, qint64> m_recordStamps;
    bool m_recordStampsRead = false;
    QList<QByteArray> m_expectedTags;
};
