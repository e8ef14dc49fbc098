#include "database/idleslices.h"

#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "misc/firstscreenhold.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QTimer>

#include <deque>
#include <memory>

namespace {
// Long enough for an ordinary write to commit meanwhile.
constexpr int kTransactionWaitMs = 50;

struct SlicedJob
{
    QPointer<QObject> context;
    std::function<bool()> slice;
};

// One job runs at a time. Two jobs sliced side by side put a slice of each in
// one turn of the loop, and at the unit's speed such a turn outlasts the
// program's share of the processor, which then leaves the loop idle for
// several periods while keys and serial frames wait.
std::deque<SlicedJob> s_waitingJobs;
std::shared_ptr<SlicedJob> s_runningJob;

void startNextJob();

void scheduleTurn(const std::shared_ptr<SlicedJob>& job, int delayMs)
{
    std::weak_ptr<SlicedJob> weakJob = job;
    // The application, not the job's context, carries the timer: a context
    // destroyed meanwhile must still let the next job start.
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [weakJob] {
        const std::shared_ptr<SlicedJob> running = weakJob.lock();
        if (!running || running != s_runningJob)
            return;
        // Once the exit has begun the work stops where it is: each slice has
        // committed, and the next start does the rest.
        if (FirstScreenHold::exiting()) {
            s_runningJob.reset();
            s_waitingJobs.clear();
            return;
        }
        if (!running->context) {
            startNextJob();
            return;
        }
        // Nor in a turn that a long job lets the loop take between its
        // slices: that turn holds the job's slice already.
        if (SqliteHandle::isInTransaction(QSqlDatabase::database()) || SqlSlicedWork::isTurningLoop()) {
            scheduleTurn(running, kTransactionWaitMs);
            return;
        }
        if (running->slice())
            startNextJob();
        else
            scheduleTurn(running, 0);
    });
}

void startNextJob()
{
    s_runningJob.reset();
    while (!s_waitingJobs.empty()) {
        SlicedJob job = std::move(s_waitingJobs.front());
        s_waitingJobs.pop_front();
        if (!job.context)
            continue;
        s_runningJob = std::make_shared<SlicedJob>(std::move(job));
        scheduleTurn(s_runningJob, 0);
        return;
    }
}
} // namespace

void IdleSlices::run(QObject* context, std::function<bool()> slice)
{
    if (!context || FirstScreenHold::exiting())
        return;
    s_waitingJobs.push_back(SlicedJob{context, std::move(slice)});
    if (!s_runningJob)
        startNextJob();
}
