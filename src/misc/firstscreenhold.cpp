#include "misc/firstscreenhold.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

struct FirstScreenHoldWork
{
    QPointer<QObject> context;
    std::function<void()> work;
};

bool s_firstScreenHeld = false;
bool s_exiting = false;
QList<FirstScreenHoldWork> s_firstScreenWork;
QList<FirstScreenHoldWork> s_exitStops;

void firstScreenHoldRun(QList<FirstScreenHoldWork>& list)
{
    // Work may hand over more work; that is run or dropped by the caller's
    // new state.
    const QList<FirstScreenHoldWork> waiting = std::exchange(list, {});
    for (const FirstScreenHoldWork& item : waiting) {
        if (item.context)
            item.work();
    }
}

} // namespace

void FirstScreenHold::hold()
{
    s_firstScreenHeld = true;
    s_exiting = false;
}

void FirstScreenHold::release()
{
    s_firstScreenHeld = false;
    if (s_exiting) {
        s_firstScreenWork.clear();
        return;
    }
    firstScreenHoldRun(s_firstScreenWork);
}

void FirstScreenHold::drop()
{
    s_firstScreenHeld = false;
    s_firstScreenWork.clear();
}

bool FirstScreenHold::held()
{
    return s_firstScreenHeld;
}

void FirstScreenHold::whenShown(QObject* context, std::function<void()> work)
{
    if (s_exiting)
        return;
    if (!s_firstScreenHeld) {
        work();
        return;
    }
    s_firstScreenWork.append({QPointer<QObject>(context), std::move(work)});
}

void FirstScreenHold::exitBegins()
{
    if (s_exiting)
        return;
    s_exiting = true;
    s_firstScreenWork.clear();
    firstScreenHoldRun(s_exitStops);
}

bool FirstScreenHold::exiting()
{
    return s_exiting;
}

void FirstScreenHold::atExit(QObject* context, std::function<void()> stop)
{
    if (s_exiting) {
        stop();
        return;
    }
    // Stops of contexts already gone (a tool that ended) are not kept.
    s_exitStops.erase(std::remove_if(s_exitStops.begin(), s_exitStops.end(),
                                     [](const FirstScreenHoldWork& item) { return !item.context; }),
                      s_exitStops.end());
    s_exitStops.append({QPointer<QObject>(context), std::move(stop)});
}
