#pragma once

#include "ads/adsdocument.h"
#include "database/documentwritemark.h"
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

class IFieldManager;
class QElapsedTimer;
class SessionsDomDocProcessor;
class WeightRecordWriter;
class IRegionalSettingsModel;
class SqlTransaction;

// What the web API's writers of posted documents share: the writers of
// animals (AnimalDocumentWriter), of sessions and their records
// (SessionDocumentWriter) and of imported sessions (SessionImportWriter)
// each derive from it. One object per request, one document operation, all
// of it in one transaction that is committed only when every record
// succeeded, or in slices of their own transactions for a large document.
// Every weight row goes through the one record writer (WeightRecordWriter),
// which works out the gains. Result codes are those of
// DomDocProcessor::Result.
class AnimalModifier : public QObject, public ADSDocument
{
    Q_OBJECT

public:
    // The database file size an import may start from (under 100 MB).
    static constexpr qint64 kAnimalModifierMaxDatabaseBytes = 99999999;

    AnimalModifier(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettings, QObject* parent = nullptr);
    ~AnimalModifier() override;

    // Whether the document's new rows keep within the unit's limits: success,
    // kCapacityExceeded, or kCreateFailed when the counts cannot be read.
    int insertionConditions(int newSessions, int newAnimals, int newWeightRecords);
    // One posted weight record added to the session.
    int addWeightRecord(const AVMap& weightRecord, qint64 sessionId);

    bool setFilterMap(const AVMap& filter);
    virtual void applyFilter(QList<AVMap>& records);
    // A document of more records than this is written in slices of their
    // own transactions, the event loop turning between them; -1 (the
    // default): in one transaction.
    void setSlicedAbove(int records) { m_slicedAbove = records; }
    // The posted body and its request ("POST /sessions"): a write in slices
    // is marked with its digest while it lasts (DocumentWriteMark).
    void setPostedDocument(const QByteArray& body, const QString& request)
    {
        setPostedDigest(DocumentWriteMark::digestOf(body), request);
    }
    // The same with the body's digest (DocumentWriteMark::digestOf()).
    void setPostedDigest(const QByteArray& digest, const QString& request)
    {
        m_postedDigest = digest;
        m_postedRequest = request;
    }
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
    const AVMap& filterMap() const { return m_filterMap; }
    // The element or field name that failed the last document read, empty
    // when none did.
    const QString& refusedName() const { return m_refusedName; }
    // Why the last operation was refused, for the client, when it failed
    // with kChangedAfterRead or kTradeWeight, or for a weight outside the
    // scale's range; empty otherwise.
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

protected:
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
    // The ID look-up map of the field manager with "animalid" added.
    AVMap idLookupMap() const;
    // Whether the transaction is usable: a transaction that cannot begin (or
    // would only nest in another) fails the operation.
    static bool transactionUsable(const SqlTransaction& transaction, const char* caller);
    // Undoes in memory what a rolled-back document left there.
    void forgetAfterRollback(const QList<qint64>& sessionIds);
    // Reads a sessions document into the processor's maps (records, and
    // the weight records of each) and validates the weight records; with a
    // step clock the loop turns in steps meanwhile.
    int readSessionsDocument(const QDomDocument& document, SessionsDomDocProcessor* processor,
                             QList<AVMap>& records, QElapsedTimer* steps);
    // Whether the column is a Date field, its values stored as local midnights.
    bool isDateColumn(const QString& column);
    // A write in slices of the posted document begins: its mark is noted
    // with each slice (recordsToWrite() records in all).
    void markSlicedWrite()
    {
        if (!m_postedDigest.isEmpty())
            m_writeMark = DocumentWriteMark(m_postedDigest, m_postedRequest, m_recordsToWrite);
    }
    // A document written in slices: each slice's records, their animals'
    // gains and, in the last slice, the statistics of every session written
    // go in one transaction; the loop turns between slices
    // (animalmodifierslices.h).
    class Slices;

    QList<qint64> m_sessionIds;
    QHash<QString, QSqlQuery*> m_statements;
    int m_cacheHits = 0;
    int m_cacheMisses = 0;
    AVMap m_filterMap;
    IFieldManager* m_fieldManager;
    IRegionalSettingsModel* m_regionalSettings;
    QHash<QString, QStringList> m_tableColumns;
    QString m_refusal;
    // Every weight row of the request is written through it.
    std::unique_ptr<WeightRecordWriter> m_writer;
    int m_slicedAbove = -1;
    QByteArray m_postedDigest;
    QString m_postedRequest;
    // The mark of a write in slices of the posted document.
    DocumentWriteMark m_writeMark;
    int m_recordsWritten = 0;
    int m_recordsToWrite = 0;
    QList<qint64> m_recordsKeptAsChanged;
    QHash<QString, bool> m_dateColumns;
    // While a sliced write plans and checks its document, and while the
    // reply of a sliced import is built: the clock of the step since the
    // loop last turned.
    QElapsedTimer* m_planSteps = nullptr;
    // The last import was written in slices: its reply is built in steps.
    bool m_importSliced = false;
    static int s_slicedWrites;
    QString m_refusedName;
    // Set by a builder that refused a value (a date that does not read).
    bool m_valueRefused = false;
};
