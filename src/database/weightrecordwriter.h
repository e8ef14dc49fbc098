#pragma once

#include "database/idatabasetable.h"
#include "features/storedweightgains.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QSqlQuery;

// The one place that writes a weight record's row and the values the unit
// works out from it. Every route that changes a record's weight, animal,
// session or time (the keys and screens, the web API's create, replace,
// merge and delete, the serial upload that goes through it, deletions and
// moves) writes through an object of this class, made for one change and
// used inside that change's transaction: finish() then works out again the
// gains (previous weight, gain, daily gain, gain days ...) of each animal
// whose weighed records changed, in the same transaction, so that a power
// cut leaves old weights with old gains or new with new. A session's new
// start, which changes the gains of all its animals, leaves them to slices
// of their own that a mark in the same transaction keeps across a power cut
// (noteSessionStart()).
//
// On a trade-protected unit only the write of the load cell's reading
// (Route::Cell) puts a weight into one of the columns the cell records into
// (WeightTableModel::kWeighedColumnNames): every other write, of the unit's
// own (repeated values, buffered entries, edits) or of a document, that adds
// a weighed record or gives a record a weight other than the one stored is
// refused. A writer for outside documents (Route::Document) never takes a
// worked-out value from a document nor wipes one, and on a trade-protected
// unit also refuses to change, clear or delete a weight that is stored. The
// whole change is then to be rolled back by the caller, and refusal() names
// the record.
class WeightRecordWriter
{
public:
    enum class Route { Unit, Document, Cell };

    explicit WeightRecordWriter(Route route = Route::Unit);
    ~WeightRecordWriter();
    WeightRecordWriter(const WeightRecordWriter&) = delete;
    WeightRecordWriter& operator=(const WeightRecordWriter&) = delete;

    // The columns the unit works out itself from the weights.
    static const QStringList& workedOutColumns();
    // The values without the worked-out columns.
    static AVMap withoutWorkedOut(const AVMap& values);
    // Whether a change of these columns can change any gain.
    static bool changesGains(const QList<QString>& columns);
    // Whether two stored values of the column read the same, as the gains
    // compare them: numbers as numbers (60 is 60.0, "7" is 7), a weight of
    // 0 as none, a blank text as NULL and, with byDay, two moments of one
    // local day as that day (a document gives a date as its midnight).
    static bool sameValue(const QString& column, const QVariant& stored, const QVariant& given, bool byDay);

    // The values are in stored form and name columns of the table; a column
    // the table does not hold is refused (false, logged). A document
    // writer leaves worked-out values out.
    // The new record's id, -1 on failure.
    qint64 insert(const AVMap& values);
    bool update(qint64 weightId, const AVMap& values);
    // Every column not given (besides the id and the worked-out ones) goes
    // back to its default, then the given ones are written.
    bool replace(qint64 weightId, const AVMap& values);
    bool remove(qint64 weightId);
    // A change made by a statement of the caller: called before and after
    // it, so that the animals of both states are worked out again.
    void noteRecord(qint64 weightId);
    void noteAnimal(qint64 animalId);
    // The session's start date changed (by a statement of the caller): its
    // weighed records count other days, and are counted so. The session is
    // marked in the change's transaction, and every animal weighed in it is
    // worked out again in slices of their own after the change
    // (SessionGainsWorkOut); the animals this writer wrote are worked out
    // whole by finish(). False (logged) when the mark could not be written.
    bool noteSessionStart(qint64 sessionId);

    // Works out again the gains of every noted animal's weighed records,
    // earliest first, all of them for an animal weighed in a marked
    // session; then starts the slices of a session this writer marked.
    // False (logged) when one could not be written.
    // lookups (when given) are the caller's, kept over several finishes.
    bool finish(WeightGainModel::Lookups* lookups = nullptr);
    // How many animals finish() is to work out.
    int animalsNoted() const { return m_animals.size(); }
    // How many animals finish() worked out since the program started: a
    // change's cost grows with it, so tests bound it with this count.
    static int animalsWorkedOut() { return s_animalsWorkedOut; }

    // Prepares ahead, for the unit's own writes, the statements of an insert
    // and of an update of these columns and of the reads and the session
    // start that follow them, with the table's columns: the first write
    // after a start then runs as fast as later ones. Nothing is written.
    // False (logged) when one could not be prepared.
    static bool prepareUnitWrites(const QList<QString>& inserted, const QList<QString>& updated);

    // Whether a document may change the record's stored weighings (its
    // values of the weighed columns) to the written values (null pointer:
    // remove the record; whole: a weighed column not written is cleared);
    // false (refusal() says why) on a trade-protected unit. Checks before a
    // change is written.
    bool allowsWeightChange(qint64 weightId, const AVMap& stored, const AVMap* written, bool whole);

    // Whether a document may add a record of these values (in stored form);
    // false (refusal() says why) on a trade-protected unit when it holds a
    // weighing. Checks before a change is written.
    bool allowsInsert(const AVMap& values);

    // Why the last write was refused, empty when it was not.
    const QString& refusal() const { return m_refusal; }
    // True when the refusal was that of a trade-protected weight.
    bool refusedForTrade() const { return m_refusedForTrade; }
    // For tests: the trade guard as if the unit were (not) trade-protected.
    static void setTradeProtectedForTests(int protectedState);

private:
    bool tradeProtected() const;
    bool insertAllowed(const AVMap& values);
    // Checks a change of a record's weighed columns on a trade unit (a
    // weight the cell did not weigh, and of a document any change of a
    // stored weighing); stored null: read from the record.
    bool weightChangeAllowed(qint64 weightId, const AVMap* stored, const AVMap* written, bool whole);
    // The record's values of the weighed columns the table holds.
    AVMap storedWeighings(qint64 weightId);
    bool knownColumns(const char* caller, const QList<QString>& columns);
    QSqlQuery* statement(const QString& text);
    // Notes the record's animal when the record is (or was) weighed.
    // current: stored is the record as it is now, not as it was before a
    // write.
    void noteStored(const AVMap& stored, bool current);
    // Gives the session of a weighed record (stored, storedRow()) a start
    // when it has none; the start it took (seconds), -1 when it could not
    // be written.
    qint64 giveSessionStart(qint64 sessionId, const AVMap& stored);
    // Notes the animals of the record before and after a write when the
    // write changed what gains follow.
    void noteChange(const AVMap& before, qint64 weightId);
    AVMap storedRow(qint64 weightId);
    void loadColumns();

    Route m_route;
    QStringList m_columns;
    QHash<QString, QString> m_defaults;
    // Per animal, the earliest and latest place of a record a write touched
    // (before and after it).
    QHash<qint64, QPair<StoredWeightGains::Place, StoredWeightGains::Place>> m_animals;
    QHash<qint64, qint64> m_sessionStarts;
    // Sessions read without a start, not yet given one.
    QSet<qint64> m_startless;
    QSet<qint64> m_records;
    QString m_refusal;
    bool m_refusedForTrade = false;
    // A session start that had to be written was not: finish() fails.
    bool m_startFailed = false;
    // A session was marked for its animals' gains: finish() starts them.
    bool m_marked = false;

    static int s_animalsWorkedOut;
};
