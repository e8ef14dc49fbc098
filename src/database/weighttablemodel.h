#pragma once

#include "database/forwardingdatabasetable.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DatabaseTableEventPublisher;
class IFeaturesModel;
class IFieldAttributeTable;
class IFieldManager;
class ISecurityManager;
class QSqlQuery;

// The weighing and data records of "WeightTable", one row per animal and
// session: opens records without a weight, writes them with the conversions
// records need, deletes them singly, per animal or per session, and
// announces every change on the WeightTable publisher.
class WeightTableModel : public QObject, public ForwardingDatabaseTable
{
    Q_OBJECT

public:
    static inline const QString kWeightIdColumnName = QStringLiteral("weightid");
    static inline const QString kAnimalIdColumnName = QStringLiteral("animalid");
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kDateStampColumnName = QStringLiteral("datestamp");
    static inline const QString kTimeStampColumnName = QStringLiteral("timestamp");
    static inline const QString kWeightColumnName = QStringLiteral("weight");
    static inline const QString kWeightGainColumnName = QStringLiteral("weightgain");
    static inline const QString kDailyWeightGainColumnName = QStringLiteral("dailyweightgain");
    static inline const QString kOverallWeightGainColumnName = QStringLiteral("overallweightgain");
    static inline const QString kOverallDailyWeightGainColumnName = QStringLiteral("overalldailyweightgain");
    static inline const QString kGainDaysColumnName = QStringLiteral("gaindays");
    static inline const QString kCarcassWeightColumnName = QStringLiteral("carcassweight");
    static inline const QString kDraftDirectionColumnName = QStringLiteral("draftdirection");
    static inline const QString kRecalcDraftDirectionColumnName = QStringLiteral("recalcdraftdirection");
    static inline const QString kGroupCountColumnName = QStringLiteral("groupcount");
    static inline const QString kPreviousWeightColumnName = QStringLiteral("previousweight");
    static inline const QString kPreviousWeightGainColumnName = QStringLiteral("previousweightgain");
    static inline const QString kPreviousDailyWeightGainColumnName = QStringLiteral("previousdailyweightgain");
    static inline const QString kPreviousFleeceWeightColumnName = QStringLiteral("previousfleeceweight");
    static inline const QString kPreviousVelvetWeightColumnName = QStringLiteral("previousvelvetweight");
    static inline const QString kTotalDaysColumnName = QStringLiteral("totaldays");
    static inline const QString kAnimalNotesColumnName = QStringLiteral("animalnotes");
    static inline const QString kTargetWeightColumnName = QStringLiteral("targetweight");
    static inline const QString kTargetWeightDifferenceColumnName = QStringLiteral("targetweightdifference");
    static inline const QString kTargetWeightPercentageColumnName = QStringLiteral("targetweightpercentage");
    static inline const QString kDaysToWeightColumnName = QStringLiteral("daystoweight");
    static inline const QString kWeightOnDateColumnName = QStringLiteral("weightondate");
    static inline const QString kParentalStatusColumnName = QStringLiteral("parentalstatus");
    static inline const QString kOffspringCountColumnName = QStringLiteral("offspringcount");
    static inline const QString kModifiedCountColumnName = QStringLiteral("modified");
    static inline const QString kUserColumnName = QStringLiteral("userstamp");
    static inline const QString kAgeColumnName = QStringLiteral("age");
    static inline const QString kFleeceWeightColumnName = QStringLiteral("fleeceweight");
    static inline const QString kVelvetWeightColumnName = QStringLiteral("velvetweight");
    static inline const QString kDOFColumnName = QStringLiteral("daysonforage");
    // The columns the load cell's weighings are recorded in, one for each
    // weight recording type: on a trade unit only the cell writes them.
    static inline const QStringList kWeighedColumnNames = {kWeightColumnName, kFleeceWeightColumnName,
                                                           kVelvetWeightColumnName};
    // Calculated features, no columns of this table.
    static inline const QString kWeighingTimeLabelName = QStringLiteral("WeighingTime");
    static inline const QString kMultipleVuda4OutputsLabelName = QStringLiteral("MultiDampSys");

    // The "parentalstatus" values that dam pairing writes and compares.
    static QString kParentalStatus_Dam();
    static QString kParentalStatus_Offspring();

    // The one instance; null until Initialise().
    static WeightTableModel* _instance;

    // Makes the one instance, without a Qt parent, and binds it in the naming
    // service. The features model gives the capacity limit.
    static WeightTableModel* Initialise(QObject* parent, IFieldManager* fieldManager,
                                        IFieldAttributeTable* fieldAttributeTable,
                                        DatabaseTableEventPublisher* publisher, ISecurityManager* securityManager,
                                        IFeaturesModel* features);

    WeightTableModel(IFieldManager* fieldManager, IFieldAttributeTable* fieldAttributeTable,
                     DatabaseTableEventPublisher* publisher, ISecurityManager* securityManager,
                     IFeaturesModel* features);
    ~WeightTableModel() override;

    // The session whose records deleteWeightRecordForSession is deleting, -1
    // at all other times: listeners skip their per-record work meanwhile.
    qint64 m_sessionIdBeingDeleted = -1;
    // The session that moveRecordsToSession is moving records into, -1 at
    // all other times: the session table skips its per-record work and is
    // told once for the group (SessionTableModel::recordsMoved).
    qint64 m_recordsMovingToSession = -1;

    // IDatabaseTable: forwarded to the generic table, except the two row
    // updates, which announce the change and adjust the field layouts.
    // Both announce about-to-update and updated, the latter also when the
    // write failed; the values are written as given.
    // A change of session renews both sessions' statistics in the same
    // transaction; when that fails nothing is changed and false is returned.
    bool updateOneField(qint64 id, const QString& column, const QVariant& value) override;
    bool updateOneRow(qint64 id, const AVMap& values) override;
    // As the single updates, for every record whose match column equals the
    // value (ignoring case): each is announced, and a change of session
    // renews the statistics of every session involved in one transaction.
    int updateMultipleRows(const QString& matchColumn, const QVariant& matchValue, const QString& setColumn,
                           const QVariant& newValue) override;

    // Writes one column of record after record through one prepared
    // statement, each write announced and its layouts adjusted as
    // updateOneField does it: for jobs that write one column of many records,
    // where compiling the statement anew cost more than the write. Not for
    // the session column, whose writes move records between sessions.
    class ColumnWriter
    {
    public:
        ColumnWriter(WeightTableModel* table, const QString& column);
        ~ColumnWriter();
        ColumnWriter(const ColumnWriter&) = delete;
        ColumnWriter& operator=(const ColumnWriter&) = delete;

        // The value as given; false when the write failed (logged).
        bool write(qint64 weightId, const QVariant& value);

    private:
        WeightTableModel* m_table;
        QString m_column;
        // Null when the column cannot be written this way.
        std::unique_ptr<QSqlQuery> m_update;
    };

    // A new record of the session (animal id -1: none) stamped with today's
    // local midnight, the time and the logged-on user; -1 on failure or when
    // the table is full.
    qint64 addWeightRecordWithoutWeight(qint64 animalId, qint64 sessionId);
    // A weight or carcass weight of 0 or less is written as NULL; a non-empty
    // text of a Date field as its local midnight. A text that is no date, or
    // a number that is not finite, is refused: false and nothing written.
    bool updateWeightRow(qint64 weightId, const QString& column, const QVariant& value);
    bool updateWeightRow(qint64 weightId, const AVMap& values);
    // The column together with fresh date and time stamps, in one statement.
    bool updateWeightRowAndDateTimestamps(qint64 weightId, const QString& column, const QVariant& value);
    // The columns together with fresh date and time stamps, in one statement:
    // all are written or none. The write of the load cell's reading: on a
    // trade unit the only one that weighs a record (WeightRecordWriter).
    bool updateWeightRowAndDateTimestamps(qint64 weightId, const AVMap& values);
    // Prepares ahead the statements of the record key's writes: a new record
    // (addWeightRecordWithoutWeight) and the write of these columns with the
    // stamps (updateWeightRowAndDateTimestamps), so that the first record
    // after a start is written as fast as later ones. Nothing is written.
    // False (logged) when one could not be prepared.
    bool prepareRecordKeyWrites(const QList<QString>& weighedColumns) const;
    void setModified(qint64 weightId, bool modified);
    bool isModified(qint64 weightId) const;

    // Name of the temporary table (oldid, newid) that moveRecordsToSession
    // fills while it runs.
    static inline const QString kMovedRecordsTable = QStringLiteral("MovedRecords");
    // The records become new records of the session: each new one is stamped
    // as addWeightRecordWithoutWeight stamps it, then takes the old record's
    // columns (deleted fields excepted) with the note appended to its notes,
    // then beforeDelete runs (old id -> new id, also in kMovedRecordsTable)
    // and the old records go. Each record's statements are prepared once
    // for the whole group; the caller holds the transaction and has checked
    // the capacity once for the whole move (canTakeMovedRecords). False on
    // any failure.
    bool moveRecordsToSession(const QList<qint64>& weightIds, qint64 sessionId, const QString& note,
                              const std::function<bool(const QHash<qint64, qint64>&)>& beforeDelete);
    // Whether a move may start: a move adds no records, but each of its
    // groups holds its copies for a moment before the old records go, so a
    // unit whose record table or file is full refuses it as it refuses a new
    // record. Counts the whole table only when the span of its record ids
    // reaches the limit.
    bool canTakeMovedRecords() const;
    bool deleteWeightRecordUsingWeightId(qint64 weightId);
    // Every record is attempted; true only when all were deleted.
    bool deleteWeightRecordForAnimal(qint64 animalId);
    // All or nothing, in one transaction.
    bool deleteWeightRecordForSession(qint64 sessionId);

    QVariant getWeightData(qint64 weightId, const QString& column) const;
    // -1 when the value is missing or not a number.
    qint64 sessionIdInWeightTable(qint64 weightId) const;
    qint64 animalIdInWeightTable(qint64 weightId) const;
    // Every column of the record except those of deleted fields, as stored.
    AVMap getAllDataOfAvailableColumns(qint64 weightId);
    // The same, of the given columns only; a column the table does not hold
    // is left out.
    AVMap getDataOfAvailableColumns(qint64 weightId, const QList<QString>& columns);
    static bool isGroupCountField(const QString& column);

    // Number of records of all sessions, -1 on failure.
    int getRowCount() const;
    // One column over the animal's (session's) records in weight-id order;
    // dates as local "yyyy-MM-dd" text. Empty for an unknown column or on failure.
    QList<QVariant> colValuesForThisAnimal(qint64 animalId, const QString& column, bool ascending) const;
    QList<QVariant> colValuesForThisSession(qint64 sessionId, const QString& column, bool ascending) const;

    // The animal's latest record in the session; a negative animal id is
    // returned as it is, -1 when there is none.
    qint64 weightRecordForAnimalInSession(qint64 animalId, qint64 sessionId) const;
    // -1 when the table is empty or on failure.
    qint64 getMaxWeightId() const;
    // Records of all sessions with a value in the column; -1 for an unknown
    // column or on failure.
    qint64 nonNullCount(const QString& column) const;
    // The session's records whose column equals the value as stored; -1 for
    // a negative session, an unknown column or on failure.
    qint64 countInSession(qint64 sessionId, const QString& column, const QVariant& value) const;
    // Rows of (value, count) over the session's non-null values, in no
    // particular order; dates as local "yyyy-MM-dd" text.
    QList<QList<QVariant>> nonNullValueWithCountInSession(qint64 sessionId, const QString& column) const;
    // (min, max) of the session's values above 0: two null values when there
    // are none; empty for an unknown column or on failure.
    QList<QVariant> minAndMaxInSession(qint64 sessionId, const QString& column) const;
    // Rows of (bin, count) over the session's values above 0: bin k holds
    // start + k*width (included) up to start + (k+1)*width (excluded), with a
    // millionth of slack so that a value on an edge falls into the bin that
    // begins there. Empty for a width of 0 or less or an unknown column.
    QList<QList<QVariant>> binCountInSession(qint64 sessionId, const QString& column, double start,
                                             double width) const;
    // Rows of the named columns of the animal's records, weight-table
    // columns first looked up, then session and animal columns (joined when
    // asked for); names that no table knows are left out. A valid fromDate
    // keeps the records dated on or after it.
    QList<QList<QVariant>> multiColValuesForThisAnimal(qint64 animalId, const QStringList& columns, bool ascending,
                                                       const QDate& fromDate) const;
    // (weight id, animal id) of every record of the session; a record
    // without an animal gives 0.
    QList<QPair<qint64, qint64>> weightIdAnimalIdPairsForSession(qint64 sessionId) const;
    // Weight ids of the records matching a condition over WeightTable
    // joined with AnimalTable. The condition is SQL text of the caller with
    // one "?" per value; values from outside are always passed as values.
    QList<qint64> primaryKeysMatchingConditionJoinAnimals(const QString& condition,
                                                          const QList<QVariant>& values = {}) const;
    // The same within one window of weight ids (from and to included), in
    // id order, walking the window down the table itself: a statement's
    // work is bounded by the window, whatever the condition. *ok false when
    // the statement failed.
    QList<qint64> primaryKeysMatchingConditionJoinAnimalsInWindow(const QString& condition,
                                                                  const QList<QVariant>& values, qint64 from,
                                                                  qint64 to, bool* ok) const;
    // The lowest and highest weight id of the session's records, read from
    // the session index alone; false when it has none or they were not read.
    bool sessionRecordIdSpan(qint64 sessionId, qint64* lowest, qint64* highest) const;
    // The animal's weighed records, newest first, at most limit rows when
    // limit is above 0. Names starting with "@" are left out; any other
    // unknown column gives an empty result.
    QList<QList<QVariant>> getWeightData(qint64 animalId, const QList<QString>& columns, int limit);
    // The animal's earliest-dated weighed record (at most one row).
    QList<QList<QVariant>> getFirstWeightData(qint64 animalId, const QList<QString>& columns) const;

private:
    // The value as stored; false (logged) for one the column cannot hold.
    bool convertForWrite(const QString& column, const QVariant& value, QVariant* converted) const;
    bool convertForWrite(const AVMap& values, AVMap* converted) const;
    // The values of a new record of the session (addWeightRecordWithoutWeight).
    AVMap newRecordValues(qint64 animalId, qint64 sessionId) const;
    // Today's local midnight and the time, as the record key stamps its write.
    static void stampNow(AVMap* values);
    // The column, or its local-date expression for a Date field.
    QString selectExpression(const QString& column, const QString& qualified) const;
    QString selectExpression(const QString& column) const { return selectExpression(column, column); }
    // Select list of the named columns; false when one is unknown.
    bool weighedRecordSelectList(const QList<QString>& columns, bool skipAtSign, QString* selectList) const;
    // Runs a write that may move the records to other sessions and renews
    // the statistics of every session they leave or join, in one transaction.
    bool writeMovingRecords(const QList<qint64>& weightIds, const std::function<bool()>& write);
    QList<QVariant> colValuesFor(const QString& keyColumn, qint64 id, const QString& column, bool ascending,
                                 bool* ok = nullptr) const;
    qint64 idColumnValue(qint64 weightId, const QString& column) const;
    // Every record deleted through one writer; the gains of their animals'
    // other records worked out again at the end.
    bool deleteEach(const QList<QVariant>& weightIds);
    // The record writer's update, with the gains it changes, in one
    // transaction (the caller's when one is open).
    // cell: the write of the load cell's reading (WeightRecordWriter::Route::Cell).
    bool writeRow(qint64 id, const AVMap& values, bool cell = false);
    bool announcedRowWrite(qint64 id, const AVMap& values, bool cell);
    void adjustLayouts(qint64 sessionId, const QString& column, const QVariant& value);
    bool isFull() const;
    // The current user's name for "userstamp"; NULL when nobody is current.
    QVariant userStamp() const;

    DatabaseTableEventPublisher* m_publisher;
    IFieldManager* m_fieldManager;
    IFieldAttributeTable* m_fieldAttributeTable;
    ISecurityManager* m_securityManager;
    IFeaturesModel* m_features;
};
