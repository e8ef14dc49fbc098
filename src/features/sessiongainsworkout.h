#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QObject;

// The gains of a session's animals worked out again after the session's
// start changed, in slices that each commit on their own, the event loop
// turning between them.
//
// A new start changes what every record of the session's animals counts,
// in this session and in later ones: a session of a large document would
// hold the unit for seconds if its animals were all worked out in the
// change's own transaction. That transaction instead marks the session
// (mark(), through WeightRecordWriter::noteSessionStart) and works out only
// the animals it wrote itself. The mark is in the database: each slice
// works out the session's next animals, in the order of their first weighed
// record in it, and stores in its own commit how far it came; the last
// slice's commit takes the mark away. A power cut leaves the mark and the
// committed slices, and the next start goes on from there (resume()).
//
// Each slice reads the records it works out in its own transaction, so a
// record written between two slices is never overwritten with gains worked
// out from what it was before. A writer that changes an animal of a marked
// session meanwhile works that animal out whole itself
// (WeightRecordWriter::finish, animalsToWorkOutWhole()).
class SessionGainsWorkOut
{
public:
    // The table of the marks where it is missing (a new database, the
    // upgrade to the schema that has it). False, logged, on failure.
    static bool createTable();

    // In the caller's transaction: the session's animals are to be worked
    // out again, all of them, from the first on (a session marked already
    // starts again from its first animal). False (logged) when the mark
    // could not be written: the caller's change is then not to be
    // committed.
    static bool mark(qint64 sessionId);

    // Of the animals, those with a weighed record in a marked session: a
    // change of one of them works it out whole, so that it does not take
    // gains that its marked session's start no longer gives. False (logged)
    // when it could not be read.
    static bool animalsToWorkOutWhole(const QList<qint64>& animals, QList<qint64>* whole);

    // Prepares ahead the statements of the marks and of the slices, so that
    // the first change after a start that marks a session runs them as later
    // ones do. False (logged) when one could not be prepared.
    static bool prepareStatements();

    // Works out the marked sessions in turns of the loop (IdleSlices), from
    // the next turn on, unless that work is on its way already. The work
    // reads the marks when it runs: a mark rolled back with its change is
    // no work.
    static void start();
    // At start: goes on with the sessions a power cut or the program's exit
    // left marked; and when a lent database is the unit's again, with those
    // the lending held up.
    static void resume();

    // One slice: works out the marked sessions' next animals until the
    // slice's time is used up, in one transaction of its own, committed.
    // True when no mark is left or the slice could not be committed (logged;
    // the marks stay for the next start).
    static bool workSlice();

    // Whether the work is on its way (started and not yet ended).
    static bool isRunning() { return s_started; }

    // How many slices have run since the program started, and how many
    // animals they worked out: tests bound them.
    static int slicesRun() { return s_slicesRun; }
    static int animalsWorkedOut() { return s_animalsWorkedOut; }

private:
    static bool s_started;
    static int s_slicesRun;
    static int s_animalsWorkedOut;
};
