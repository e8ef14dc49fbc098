#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class SqlTransaction;

// Runs a long database job on the GUI thread in short slices: the writes of
// one slice go in one transaction, and between slices the event loop turns
// (user input held back) so that timers such as the weighing engine's clock
// keep running. Events handled between slices run outside any transaction,
// so a record written meanwhile is committed on its own and never rolled
// back with a slice. Inside a transaction of the caller the job is one slice
// of that transaction and the loop does not turn.
//
//   SqlSlicedWork slices("Class::method");
//   for (...) { slices.begin(); work(); if (slices.isSliceUsedUp()) { slices.commit(); slices.turnLoop(); } }
//   slices.commit();
class SqlSlicedWork
{
public:
    // The time one slice may take before it is committed; with the commit and
    // one turn of the loop it stays well below the 200 ms the loop may stall.
    static constexpr int kSqlSliceMs = 60;
    // The time a commit may take on top of its slice. A slow disk makes
    // commits longer than that, and a unit of work may run past the slice's
    // time: the next slice works the excess of the whole slice, from begin()
    // to the end of its commit, less, down to kSqlShortestSliceMs, so that
    // work and commit together keep within kSqlSliceMs +
    // kSqlCommitAllowanceMs while the disk can.
    static constexpr int kSqlCommitAllowanceMs = 40;
    static constexpr int kSqlShortestSliceMs = 10;
    // The thread's CPU time a turn of a long job may take, its end's work
    // (a slice's commit) included. A processor held to a share of its time
    // runs the program in bursts, and the wall clock jumps over the time it
    // is held back: work ended by wall time alone runs to the end of a
    // burst, and what follows it in the turn holds the loop over the next
    // period too.
    static constexpr int kSqlTurnCpuMs = 6;

    // A slice time of -1 takes the default, kSqlSliceMs unless changed.
    explicit SqlSlicedWork(const QString& owner, int sliceMs = -1);
    // Commits a slice left open.
    ~SqlSlicedWork();

    SqlSlicedWork(const SqlSlicedWork&) = delete;
    SqlSlicedWork& operator=(const SqlSlicedWork&) = delete;

    // Opens the next slice's transaction unless one is open.
    void begin();
    // True when the open slice has used up its time: the slice time, less
    // what the last commit took beyond its allowance, or its CPU time when
    // it has one.
    bool isSliceUsedUp() const;
    // The same, counting laterMs of work still to be done in the slice
    // before its commit (what its units left for the end of the slice), of
    // wall time and of CPU time alike.
    bool isSliceUsedUp(qint64 laterMs) const;
    // The same, with the work left for the end measured apart in wall time
    // and in the thread's CPU time.
    bool isSliceUsedUp(qint64 laterMs, qint64 laterCpuMs) const;
    // The thread's CPU time each slice may take besides its wall time (none
    // unless given; 0 or less takes none). Where the thread gets its
    // processor in bursts, the wall clock jumps over the time it is held
    // back, and a slice ended by wall time alone may work a whole burst
    // before it notices; the work left for its end then runs into the next.
    void setSliceCpuMs(int cpuMs) { m_cpuMs = cpuMs; }
    // Commits the open slice (true when there is none). A failed commit is
    // logged with the owner's name and leaves the slice's writes undone.
    bool commit();
    // True while the open slice is a transaction of its own, which
    // rollback() can undo whole.
    bool ownsTransaction() const;
    // Undoes the open slice: every write since begin() is rolled back and
    // the next begin() opens a new slice. False (nothing undone) when the
    // slice is part of the caller's transaction or has none.
    bool rollback();
    // Runs one unit of the job (one record's changes) so that a unit that
    // fails (returns false) leaves none of its changes in the slice, even
    // those of a transaction of its own that the slice has swallowed.
    bool runUnit(const std::function<bool()>& unit);
    // Lets the event loop turn once, user input held back, unless the job
    // runs inside a transaction of the caller.
    void turnLoop();
    // The time one slice may take, as made.
    int sliceMs() const { return m_sliceMs; }
    // Whether every commit so far succeeded.
    bool allCommitted() const { return m_allCommitted; }

    // The calling thread's CPU time so far, in milliseconds (0 where the
    // system cannot say).
    static double threadCpuMs();
    // The thread's CPU time since a long job last let the loop turn
    // (turnLoop()), in milliseconds.
    static double cpuSinceTurnMs();
    // True while a long job lets the loop turn between its slices: work
    // that waits for an idle loop is not to run in that turn.
    static bool isTurningLoop() { return s_turning > 0; }

    // The default slice time from now on; returns the previous one. Tests
    // and benchmarks compare the results of different slicings with it.
    static int setDefaultSliceMs(int sliceMs);

private:
    QString m_owner;
    int m_sliceMs;
    QElapsedTimer m_sliceClock;
    // The thread's CPU time at the slice's begin.
    double m_sliceCpuStartMs = 0;
    int m_cpuMs = 0;
    // The time the open slice may work.
    qint64 m_workMs;
    std::unique_ptr<SqlTransaction> m_transaction;
    bool m_allCommitted = true;

    static int s_defaultSliceMs;
    static int s_turning;
    static thread_local double t_turnEndCpuMs;
};
