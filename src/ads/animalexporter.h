#pragma once

#include "ads/dataexporter.h"
#include "database/idatabasetable.h"
#include "fieldlayout/fieldlist.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QSharedPointer>
#include <QTime>
#include <QVariant>
#include <QVector>

class TreatmentExporter;

// Writes the sessions document of the web API: a list of sessions with their
// weight records and treatments, the life data of the animals those records
// (or the caller) refer to, and the drugs their treatments use. Configured by
// setters for one request, asked once for asXML(), then discarded. Reads the
// database with its own statements on the default connection.
class AnimalExporter : public DataExporter
{
public:
    // What paging and the record cap apply to.
    enum PaginationSection {
        NoPaginationSection = 0,
        // The session list, and the records of one selected session.
        SessionsSection = 1,
        // The animals; records of animals not referenced are left out.
        AnimalsSection = 2,
    };


    // One treatment of a weight record.
    struct Treatment
    {
        qint64 drugId = -1;
        QString batch;
        double dose = 0.0;
        QString units;
        // Unix seconds; 0 or less: not set.
        qint32 withholdingDate = 0;
        qint32 exportSlaughterDate = 0;
        qint32 expiry = 0;
    };

    // The argument is not used (callers pass -1). The drugs and the regional
    // settings come from the application object.
    explicit AnimalExporter(qint64 unused = -1);
    ~AnimalExporter() override;

    // First and last record counted from 0, both inclusive; -1: unset.
    void setRecords(qint64 fromRecord, qint64 toRecord);
    void setCountOnly(bool countOnly);
    void setPaginationSection(PaginationSection section);
    // Local calendar days of the session start, both inclusive; an invalid
    // date leaves its end open.
    void setSessionDateRange(QDate from, QDate to);
    void setSessionIdRange(qint64 from, qint64 to);
    void setSessionId(qint64 sessionId);
    void setDisplayAnimalHistory(bool display);
    void setOutputAnimalInformation(bool output);
    void setOutputSessionInformation(bool output);
    void setPaginationDisabled(bool disabled);
    void setReferencedAnimals(const QList<qint64>& ids);
    // Selects one animal by an ID field ("animalid" for the row id); false
    // when the type has no column, the number is unreadable or no animal
    // has the ID.
    bool setAnimalId(const QString& value, const QString& idType);

    QString asXML() override;

    // The same document built in steps, so that the caller's event loop can
    // run between them: startXML() reads the sessions and the keys of their
    // records (every statement is finished before it returns, so no read
    // stays open between steps), each continueXML() formats at most
    // rowsPerStep records or animals, or kSessionsPerStep sessions of a list
    // (or reads the records or animals of one statement, or puts the
    // finished document's records into their places) and returns true once
    // the document is complete, and takeXML() gives it in UTF-8, byte for
    // byte what asXML() gives. takeXMLPieces() gives the same bytes in the
    // pieces they were made in, one after the other, without joining them.
    void startXML(int rowsPerStep);
    // The animals a step reads with one statement.
    static constexpr int kAnimalsPerStepStatement = 100;
    // The records a step reads with one statement (with their treatments
    // and their session's unit); the steps after it format them, at most
    // rowsPerStep a step. Few statements keep the whole read short, small
    // steps keep each turn of the loop short.
    static constexpr int kRecordsPerStepStatement = 40;
    // The sessions of a list (without their records) read and formatted in
    // one step.
    static constexpr int kSessionsPerStep = 50;
    bool hasStarted() const { return m_rowsPerStep > 0; }
    // The header's creation time of the stepped build, as written; empty
    // before startXML().
    QString dateTimeCreated() const;
    bool continueXML();
    QByteArray takeXML();
    QList<QByteArray> takeXMLPieces();

    // Set when the record cap was exceeded: the handler answers "Response too large".
    bool m_maxRecordCountExceeded = false;

    virtual QDomElement insertAnimals(const QSet<qint64>& ids, QDomDocument document);
    virtual QDomElement insertDrugs(const QSet<qint64>& ids, QDomDocument document);
    virtual QDomElement writeOutADSSessions(QDomDocument document);
    virtual QDomElement writeOutADSSession(QDomDocument document, SessionData data);
    virtual bool writeOutADSAnimalsInSession(QDomDocument document, QDomElement animals, SessionData session,
                                             FieldInformationMap fields, qint64& written);
    virtual Statement _buildSessionFieldInformationQuery();
    virtual Statement _buildAnimalFieldInformationQuery();
    virtual Statement _buildSessionsQuery();
    // One statement for at most 999 ids.
    virtual Statement _buildSelectAnimalQuery(FieldInformationMap fields, QList<qint64> ids);
    virtual int _maxRecordCount();
    virtual FieldInformationMap _sessionFieldInformationForSession();
    virtual FieldInformationMap _animalFieldInformation();
    virtual FieldList _visibleFieldLayoutForSession();
    virtual QStringList _sessionFields();
    virtual FieldPtr _getField(const QString& name);
    virtual qint64 _lookupIdByIdFieldName(const QString& column, const QString& value);
    virtual AVMap _getIdFieldsMap();

    Statement _buildSessionQuery(FieldInformationMap fields, SessionData session);
    // The LIMIT and OFFSET of the records asked for, when any.
    void appendRecordPaging(Statement& statement);
    QMultiHash<qint64, Treatment> getTreatmentsForSessionKeyedByWeightId(qint64 sessionId);
    Statement _buildTreatmentsForSessionByWeightQuery(qint64 sessionId);
    // The stepped build's statements: the keys of a session's records in the
    // order _buildSessionQuery() gives them (with its paging), those records
    // by key, their treatments by key, and the drugs all the session's
    // treatments use.
    Statement _buildSessionRecordKeysQuery(SessionData session);
    Statement _buildRecordsByKeyQuery(FieldInformationMap fields, qint64 sessionId, const QList<qint64>& keys);
    Statement _buildTreatmentsByWeightQuery(qint64 sessionId, const QList<qint64>& keys);
    Statement _buildSessionDrugsQuery(qint64 sessionId);
    QDomElement _animalToDomElement(QDomDocument document, QMap<QString, QVariant> row, QList<Treatment> treatments);
    QDomElement _treatmentToDomElement(QDomDocument document, const Treatment& treatment);
    void initializeAnimalTraitValuesOrder();
    void initializeAnimalLifeDataOrder();

    // The document as text, with the records that were written aside put
    // in place. For a document built with the writers above.
    QString serialise(const QDomDocument& document);

protected:
    // The fields that a statement over the tables can read: others are
    // left out and logged.
    FieldInformationMap selectableFields(const FieldInformationMap& fields, const QStringList& tables,
                                         const char* caller);
    // Appends a record element to parent in its serialised form, kept aside
    // (a document of many thousand records would not fit in memory as one
    // tree); depth is the record's level below the root.
    void appendRecord(QDomDocument document, QDomElement parent, const QDomElement& record, int depth);

    QSet<qint64> m_referencedAnimals;
    QSet<qint64> m_referencedDrugs;
    // The unit ("kg", "lb") of the weights of the session whose records are
    // being written; each record states it.
    QString m_recordUnits;
    QDate m_fromDate;
    QDate m_toDate;
    qint64 m_fromSessionId = -1;
    qint64 m_toSessionId = -1;
    qint64 m_fromRecord = -1;
    qint64 m_toRecord = -1;
    bool m_countOnly = false;
    qint64 m_sessionId = -1;
    qint64 m_animalId = -1;
    bool m_displayAnimalHistory = false;
    bool m_outputAnimalInformation = true;
    bool m_outputSessionInformation = true;
    bool m_paginationDisabled = false;
    bool m_drugsReferenced = false;
    PaginationSection m_paginationSection = NoPaginationSection;
    QSharedPointer<TreatmentExporter> m_treatmentExporter;

private:
    // The records of one session waiting to be read and formatted: the keys
    // of the records the session held when the read began, in the reply's
    // order. A step reads the records of the next keys and their treatments
    // by key; a record gone from the session meanwhile is left out, and one
    // added meanwhile waits for the next read. The steps after it format
    // the records read.
    struct PendingRecords
    {
        QDomElement animals;
        qint64 sessionId = -1;
        FieldInformationMap fields;
        QStringList columns;
        QList<qint64> keys;
        int nextKey = 0;
        qint64 written = 0;
        // Read and not yet formatted: the rows in the keys' order, their
        // treatments and the unit of the session's weights at the read.
        QList<QVector<QVariant>> rows;
        int nextRow = 0;
        QMultiHash<qint64, Treatment> treatments;
        QString units;
    };
    // The life data of the referenced animals read and waiting likewise.
    struct PendingAnimals
    {
        QDomElement animals;
        // The ids in order, and the first of them not read yet.
        QList<qint64> ids;
        int nextId = 0;
        FieldInformationMap fields;
        QStringList columns;
        QList<QVector<QVariant>> rows;
        qint64 rowCount = 0;
        qint64 appended = 0;
        bool started = false;
        bool failed = false;
    };
    // The sessions' statement (_buildSessionsQuery()), or only their keys,
    // or the sessions of the keys given (in no order).
    Statement sessionsStatement(bool keysOnly, const QList<qint64>& keys);
    // Reads and formats the next sessions of a list; false when their
    // statement failed.
    bool writeSessionSlice();
    // Reads the records of the keys and their treatments, one statement
    // each, into pending's rows in the keys' order.
    void readRecordSlice(PendingRecords& pending, const QList<qint64>& keys);
    // Formats at most count of the records read; returns how many it took.
    int formatRecordRows(PendingRecords& pending, int count);
    QMultiHash<qint64, Treatment> readTreatments(const Statement& statement, const char* caller);
    // Formats one record of a session into animals; false when it is left out.
    bool writeRecordRow(QDomDocument document, QDomElement animals, const QMap<QString, QVariant>& row,
                        const QMultiHash<qint64, Treatment>& treatments);
    // Prepares the stepped build's read of the animals (the first half of
    // insertAnimals); readAnimalsChunk() then reads the rows of one
    // statement's worth of ids, false when none were left to read.
    void readAnimals(const QSet<qint64>& ids, QDomDocument document);
    bool readAnimalsChunk();
    // Where the records serialised aside go in a document's text: the
    // placeholder's line, in text order; partsSize their length in all.
    struct Splice
    {
        int begin;
        int end;
        int part;
    };
    QList<Splice> splices(const QString& text, qsizetype* partsSize) const;
    // The text with the records in their places, in UTF-8, in pieces: the
    // text between places and each place's records.
    QList<QByteArray> splicePieces(const QString& text);

    // The stepped build's state; m_rowsPerStep 0: building in one piece.
    int m_rowsPerStep = 0;
    QDomDocument m_stepDocument;
    QDomElement m_stepBody;
    QDomElement m_stepSessions;
    QList<PendingRecords> m_pendingRecords;
    // The keys of the sessions of a list, in its order as the build began:
    // the steps read and format them, each written aside as it is
    // formatted; the first not yet read, and how many were written.
    QList<qint64> m_pendingSessions;
    int m_nextSession = 0;
    int m_sessionsWritten = 0;
    PendingAnimals m_pendingAnimals;
    // The finished document's text before its records go in, once assembled.
    QString m_stepSkeleton;
    bool m_stepAssembled = false;
    QList<QByteArray> m_stepResult;
    bool m_stepDone = false;

    // The local calendar days of the treatments' Unix times, by time.
    QHash<qint32, QString> m_localDayTexts;
    // Records serialised aside, one text per placeholder.
    QList<QByteArray> m_recordParts;
    // Per depth, the outer and inner element of the wrapper that serialises
    // a record at that depth.
    QHash<int, QPair<QDomElement, QDomElement> > m_recordWrappers;
};
