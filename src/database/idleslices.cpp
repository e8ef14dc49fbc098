#include "database/idleslices.h"

#include "database/sqlitehandle.h"
#include "misc/firstscreenhold.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QTimer>

#include <memory>

namespace {
// Long enough for an ordinary write to commit meanwhile.
constexpr int kTransactionWaitMs = 50;

void idleSlicesNext(const QPointer<QObject>& context, const std::shared_ptr<std::function<bool()>>& slice,
                    int delayMs)
{
    if (!context)
        return;
    QTimer::singleShot(delayMs, context, [context, slice] {
        // Once the exit has begun the work stops where it is: each slice has
        // committed, and the next start does the rest.
        if (FirstScreenHold::exiting())
            return;
        if (SqliteHandle::isInTransaction(QSqlDatabase::database())) {
            idleSlicesNext(context, slice, kTransactionWaitMs);
            return;
        }
        if (!(*slice)())
            idleSlicesNext(context, slice, 0);
    });
}
} // namespace

void IdleSlices::run(QObject* context, std::function<bool()> slice)
{
    idleSlicesNext(context, std::make_shared<std::function<bool()>>(std::move(slice)), 0);
}
