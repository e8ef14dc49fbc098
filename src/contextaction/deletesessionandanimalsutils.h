#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QVector>
#include <QVariant>

// Deletes one session with its animals: its weight, treatment, field-layout
// and session rows; the animals weighed in it lose their records in other
// sessions (kept, without animal) and are deleted. The work goes in short
// slices, each its own transaction, and the event loop turns between them
// (user input held back), so that weighing, serial and web replies go on
// while a large session goes. Each slice takes a group of animals away, all
// of them whole with their records in the session or none of them, so that
// a deletion cut short (power lost, a failed slice) leaves a smaller session
// and no record, treatment or layout row that refers to something gone. At
// most one
// instance per session exists, from getInstance to removeInstance around
// one deletion.
class DeleteSessionAndAnimalsUtils : public QObject
{
    Q_OBJECT

public:
    static DeleteSessionAndAnimalsUtils* getInstance(quint64 sessionId);
    static void removeInstance(quint64 sessionId);

    explicit DeleteSessionAndAnimalsUtils(quint64 sessionId, QObject* parent = nullptr);
    ~DeleteSessionAndAnimalsUtils() override;

    // Records without animal taken per statement of a slice.
    static constexpr int kRecordsPerStatement = 100;
    // Animals a slice takes at most, each whole, by one statement of each
    // kind for all of them. An animal goes with some ten records in other
    // sessions, scattered over the file: some thirty-five pages (a page of
    // the records, of their versions and of the session index for each)
    // that the slice's commit journals, writes and syncs. Records weighed in
    // random order share no pages among a slice's animals, whatever order the
    // animals go in; a page that several slices touch is written by each.
    // Ten animals with their commit take some 8 ms of a PC's processor, 80 ms
    // on the unit, which leaves room in a turn of 200 ms for a slow sync of
    // the disk; twelve held a few turns past it.
    static constexpr int kAnimalsPerSlice = 10;

    // True when all was deleted and committed; false leaves what the
    // committed slices took deleted and the rest (with the session) in
    // place. The animal the state machine holds is ended first when it goes;
    // a deleted current session is followed by a new current one.
    virtual bool run();

    QVector<qint64> animalIds() const { return m_animalIds; }

signals:
    void sessionAndAnimalsAboutToDelete();
    // After each committed slice: done of total steps.
    void progressed(int done, int total);
    void sessionAndAnimalsDeleted();

private:
    // A group of animals with their records and treatments in the session;
    // their records elsewhere lose the animal.
    class AnimalStatements;
    // The animals the next slice takes: as many as the last slice's took of
    // the processor in the slice's time (its work and its commit), at least
    // one, at most kAnimalsPerSlice; the most for the first slice when a
    // slice has time at all.
    static int nextGroupSize(int sliceMs, int lastSize, qint64 lastNs);

    // The animals with a record in the session, by id.
    bool readAnimalIds(QVector<qint64>* ids) const;
    // Whether the animal has a record in the session.
    bool hasRecordInSession(qint64 animalId) const;
    // Up to kRecordsPerStatement of the session's records without animal;
    // *deleted their number.
    bool deleteRecordGroup(int* deleted);
    // The session's own rows, last.
    bool deleteSessionRows();
    bool runSlices();

    quint64 m_sessionId;
    // Plain numbers: a list of variants of a full session's animals took a
    // millisecond to free in the turn that reports the end.
    QVector<qint64> m_animalIds;
    static QMap<quint64, DeleteSessionAndAnimalsUtils*> m_deleteSessionAndAnimalsUtilsMap;
};
