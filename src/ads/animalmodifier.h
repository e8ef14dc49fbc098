#pragma once

#include "ads/adsdocument.h"
#include "database/idatabasetable.h"

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QVector>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AnimalSlicedWrites;
class AnimalsDomDocProcessor;
class IFieldManager;
class QElapsedTimer;
class SessionsDomDocProcessor;
class WeightRecordWriter;
class IRegionalSettingsModel;
class SqlTransaction;

// Writes posted animal and session documents (with their weight records)
// into the database: one object per request, one document operation, all of
// it in one transaction that is committed only when every record succeeded.
// Result codes are those of DomDocProcessor::Result.
class AnimalModifier : public QObject, public ADSDocument
{
    Q_OBJECT

public:
    // The database file size an import may start from (under 100 MB).
    static constexpr qint64 kAnimalModifierMaxDatabaseBytes = 99999999;

    AnimalModifier(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettings, QObject* parent = nullptr);
    ~AnimalModifier() override;

    // Imports.
    int importAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records);
    // Creates the posted sessions with their records. Everything that can
    // refuse the document is asked before anything is written; a document
    // of more records than setSlicedAbove() is then written in slices as
    // updateSessionsFromXML writes one (recordsWritten() after a failure
    // in a later slice), and its reply (asXML()) is built with the loop
    // turning. Such a document's tree is then taken apart in steps
    // (releaseInSteps()): the caller is left its root element only.
    int importSessionsFromXML(const QDomDocument& document, QList<AVMap>& records);
    int addSessionRecord(const AVMap& session, const QList<AVMap>& weightRecords);
    int addWeightRecord(const AVMap& weightRecord, qint64 sessionId);
    // Whether the document's new rows keep within the unit's limits: success,
    // kCapacityExceeded, or kCreateFailed when the counts cannot be read.
    int insertionConditions(int newSessions, int newAnimals, int newWeightRecords);

    // Updates and merges.
    bool setFilterMap(const AVMap& filter);
    virtual void applyFilter(QList<AVMap>& records);
    int updateAnimalsFromXML(const QDomDocument& document, bool merge, QList<AVMap>& records);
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
    // A document of more weight records than this is written in slices of
    // their own transactions, the event loop turning between them (see
    // updateSessionsFromXML); -1 (the default): in one transaction.
    void setSlicedAbove(int records) { m_slicedAbove = records; }
    // Whether a document is being written in slices: another document
    // must not be written between them.
    static bool isSlicedWriteRunning();
    // The weight records of the document's sessions.
    static int sessionRecordCount(const QDomDocument& document);
    // Marks a sliced write while it lives (also while its document is read).
    class SlicedWriteMark
    {
    public:
        SlicedWriteMark() { ++s_slicedWrites; }
        ~SlicedWriteMark() { --s_slicedWrites; }
        SlicedWriteMark(const SlicedWriteMark&) = delete;
        SlicedWriteMark& operator=(const SlicedWriteMark&) = delete;
    };
    // Lets the loop turn (user input held back) when the step the clock
    // times has taken a slice's time, or now; the clock starts again.
    static void turnLoopInSteps(QElapsedTimer* clock, bool now);
    // Takes the document's tree apart node by node, the loop turning as
    // turnLoopInSteps() lets it (clock given): a large tree freed whole
    // holds the loop for one long turn. Only its root element is left.
    static void releaseInSteps(const QDomDocument& document, QElapsedTimer* clock);
    // Reads a posted body into the document. One of more than bytesInOneStep
    // is marked as a sliced write from here on (through *mark) and lets the
    // loop turn while its markup is checked and its tree is built.
    static bool parsePostedInSteps(const QByteArray& body, int bytesInOneStep, QDomDocument* document,
                                   std::unique_ptr<SlicedWriteMark>* mark);
    // After a sliced write: the records the document changed in committed
    // slices, those it would have changed, and the records the unit
    // changed while it was written, which were left as the unit wrote them.
    int recordsWritten() const { return m_recordsWritten; }
    int recordsToWrite() const { return m_recordsToWrite; }
    const QList<qint64>& recordsKeptAsChanged() const { return m_recordsKeptAsChanged; }

    // Deletions.
    int deleteSessionsFromXML(const QDomDocument& document, QList<AVMap>& records);
    int deleteSessionsFromURL(const QString& path, QList<AVMap>& records);
    int deleteAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records);
    int deleteAnimalFromIdTypeAndValue(const QString& idType, const QString& value, QList<AVMap>& records);
    int deleteAnimalsFromURL(const QString& path, QList<AVMap>& records);
    int deleteAnimal(const AVMap& record);
    int deleteAnimalsInGivenSession(qint64 sessionId);
    int deleteSessionAndItsRecords(const AVMap& record);
    // Told of the animals removed by each committed slice of a deletion of
    // animals (of the one transaction of a small document), as soon as it
    // is committed; deletedAnimalIds() still lists them all.
    void setDeletionAnnouncer(std::function<void(const QList<qint64>&)> announce)
    {
        m_announceDeletions = std::move(announce);
    }

    // Statement builders: the text is built from the sorted column names,
    // prepared once per object and bound; the text is the statement's key.
    // Empty when nothing can be built (no table, values or conditions, a
    // condition that is not a column, a date that does not read).
    QString buildInsertQuery(const QString& table, const AVMap& values);
    QString buildUpdateQuery(const QString& table, const AVMap& values, const AVMap& conditions,
                             bool allConditions);
    QString buildDeleteQuery(const QString& table, const AVMap& conditions, bool allConditions);
    bool execPreparedQuery(const QString& statement);
    static QVariant _cleanUpBlankValue(const QVariant& value);

    // Reply document of a session import.
    QString asXML() override;
    virtual QDomElement writeOutADSSessions(QDomDocument document);
    virtual QDomElement writeOutADSSession(QDomDocument document, qint64 sessionId);
    virtual QDomElement writeOutADSAnimals(QDomDocument document, const QList<QVariant>& weightIds);
    virtual QDomElement writeOutADSAnimal(QDomDocument document, qint64 animalId, qint64 weightId);
    virtual QString _eid(qint64 animalId);
    virtual qint64 _animalIdOfWeightRecord(qint64 weightId);
    virtual QList<QVariant> _getAllWeightIdOfSession(qint64 sessionId);

    // Sessions inserted or updated, in the order written.
    const QList<qint64>& sessionIds() const { return m_sessionIds; }
    // Animals inserted by importAnimalsFromXML, in order.
    const QList<qint64>& insertedAnimalIds() const { return m_insertedAnimalIds; }
    // Animals removed by the last committed deletion of animals, in order
    // (the modifier announces nothing itself).
    const QList<qint64>& deletedAnimalIds() const { return m_deletedAnimalIds; }
    const AVMap& filterMap() const { return m_filterMap; }
    // The element or field name that failed the last document read, empty
    // when none did.
    const QString& refusedName() const { return m_refusedName; }
    // Why the last operation was refused, for the client, when it failed
    // with kChangedAfterRead or kTradeWeight; empty otherwise.
    const QString& refusal() const { return m_refusal; }
    int cacheSize() const { return m_statements.size(); }
    int cacheHits() const { return m_cacheHits; }
    int cacheMisses() const { return m_cacheMisses; }

signals:
    void animalsAboutToInsert();
    void animalsInserted();
    void animalsAboutToUpdate();
    void animalsUpdated();
    void sessionsAboutToInsert();
    void sessionsInserted();
    void sessionsAboutToUpdate();
    void sessionsUpdated();
    void sessionsAboutToDelete();
    void sessionsDeleted();

private:
    // The cached statement for the text (prepared on a miss); null when it
    // cannot be prepared.
    QSqlQuery* cachedStatement(const QString& text);
    // Binds a value column: blank as NULL, a Date field's text as the Unix
    // time of its local midnight. False when a date does not read.
    bool bindValue(QSqlQuery* query, const QString& placeholder, const QString& column, const QVariant& value,
                   bool clean);
    // The columns of the table, read once per object.
    const QStringList& tableColumns(const QString& table);
    // The value columns that are columns of the table, sorted; the others
    // are logged and left out.
    QStringList valueColumns(const char* caller, const QString& table, const AVMap& values);
    // Runs a built statement: 0, 2 for a value the builder refused, else the
    // failure code.
    int runBuilt(const QString& statement, int failureCode);
    // The value as the database stores it: blank as NULL (when clean), a Date
    // field's text as its local midnight. False when a date does not read.
    bool storedValue(const QString& column, const QVariant& value, bool clean, QVariant* stored);
    // The record's values that are columns of the table, in stored form.
    int storedWeightValues(const char* caller, const AVMap& values, AVMap* stored);
    // A weight row written through the record writer; replace: every column
    // not given goes back to its default.
    int insertWeightRow(const AVMap& values, int failureCode);
    int updateWeightRow(qint64 weightId, const AVMap& values, bool replace);
    // The writer's refusal as a result code, else failureCode.
    int writerFailure(int failureCode);
    // Works out the gains of the animals the document touched.
    int finishWeightRows(int failureCode);
    // Whether the record was written after the document was read (PUT
    // without If-Match only).
    bool changedAfterDocument(qint64 weightId) const;
    int refuseChangedAfterDocument(qint64 weightId);
    // The ID look-up map of the field manager with "animalid" added.
    AVMap idLookupMap() const;
    // Animal documents: a document of more animals than setSlicedAbove() is
    // read and checked whole with the loop turning, then written in slices
    // (AnimalSlicedWrites); recordsWritten() counts the animals committed.
    bool isSlicedAnimalsDocument(const QDomDocument& document) const;
    // Reads an animal document with the processor into records, letting the
    // loop turn between its animals through the slices when it is a sliced
    // one; the write's counts start again.
    int readAnimalsDocument(const QDomDocument& document, AnimalsDomDocProcessor* processor,
                            AnimalSlicedWrites& slices, bool sliced, QList<AVMap>& records);
    // One posted animal created; its id (the posted one, else the row's).
    int insertAnimal(const AVMap& record, qint64* animalId);
    // The stored animal each record names by its ID columns, in order: a
    // record whose IDs name no animal or more than one refuses the document.
    // With slices, the values are checked too and the loop turns meanwhile.
    int findAnimalsToUpdate(const QList<AVMap>& records, QList<qint64>* animalIds, AnimalSlicedWrites* slices);
    // One stored animal overwritten (merged) with the record, found by its
    // id; kChangedAfterRead when no animal has that id any more.
    int updateAnimal(const AVMap& record, qint64 animalId);
    // Tells the announcer of the deletions not yet announced.
    void announceDeletions();
    // Whether the transaction is usable: a transaction that cannot begin (or
    // would only nest in another) fails the operation.
    static bool transactionUsable(const SqlTransaction& transaction, const char* caller);
    // Undoes in memory what a rolled-back document left there.
    void forgetAfterRollback(const QList<qint64>& sessionIds);
    // After a committed deletion of the current session: a new current one.
    void replaceDeletedCurrentSession();
    int deleteSessionsInTransaction(const QList<AVMap>& records, bool weightRecordsOnly);
    // Reads a sessions document into the processor's maps (records, and
    // the weight records of each) and validates the weight records; with a
    // step clock the loop turns in steps meanwhile.
    int readSessionsDocument(const QDomDocument& document, SessionsDomDocProcessor* processor,
                             QList<AVMap>& records, QElapsedTimer* steps);
    // Asks, without writing, what would refuse creating the sessions: ids
    // taken or given twice (records then ends with the session met), values
    // that do not read, records without an animal.
    int checkImport(QList<AVMap>& records, const QList<QList<AVMap>>& weightList);
    // The new session's row and its layouts, its id noted in sessionIds().
    // A session without a start date takes one (sessionWithStart()).
    int insertSession(const AVMap& session, const QList<AVMap>& weightRecords, qint64* sessionId);
    AVMap sessionWithStart(const AVMap& session, const QList<AVMap>& weightRecords) const;
    int importSessionsInSlices(const QList<AVMap>& records, const QList<QList<AVMap>>& weightList);
    // A document written in slices: each slice's records, their animals'
    // gains and, in the last slice, the statistics of every session written
    // go in one transaction; the loop turns between slices.
    class Slices;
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
        // The stored weight of each record an operation changes.
        QHash<qint64, QVariant> storedWeights;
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
    // Whether the column is a Date field, its values stored as local midnights.
    bool isDateColumn(const QString& column);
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

    QList<qint64> m_sessionIds;
    QList<qint64> m_insertedAnimalIds;
    QList<qint64> m_deletedAnimalIds;
    bool m_merge = false;
    QHash<QString, QSqlQuery*> m_statements;
    int m_cacheHits = 0;
    int m_cacheMisses = 0;
    AVMap m_filterMap;
    IFieldManager* m_fieldManager;
    IRegionalSettingsModel* m_regionalSettings;
    QHash<QString, QStringList> m_tableColumns;
    qint64 m_documentLastRecordId = -1;
    qint64 m_documentWriteStamp = -1;
    bool m_documentUnplaced = false;
    QString m_refusal;
    // Every weight row of the request is written through it.
    std::unique_ptr<WeightRecordWriter> m_writer;
    bool m_keepUnnamedRecords = false;
    int m_slicedAbove = -1;
    int m_recordsWritten = 0;
    int m_recordsToWrite = 0;
    QList<qint64> m_recordsKeptAsChanged;
    // The stamps of one session's records while its plan is checked.
    QHash<qint64, qint64> m_recordStamps;
    bool m_recordStampsRead = false;
    QHash<QString, bool> m_dateColumns;
    // While a sliced write plans and checks its document, and while the
    // reply of a sliced import is built: the clock of the step since the
    // loop last turned.
    QElapsedTimer* m_planSteps = nullptr;
    // The last import was written in slices: its reply is built in steps.
    bool m_importSliced = false;
    static int s_slicedWrites;
    QString m_refusedName;
    QList<QByteArray> m_expectedTags;
    // Set by a builder that refused a value (a date that does not read).
    bool m_valueRefused = false;
    // The current session was deleted by the running operation.
    bool m_currentSessionDeleted = false;
    std::function<void(const QList<qint64>&)> m_announceDeletions;
    int m_deletionsAnnounced = 0;
};
