#include "misc/firstscreenhold.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <utility>

namespace {

struct FirstScreenHoldWork
{
    QPointer<QObject> context;
    std::function<void()> work;
};

bool s_firstScreenHeld = false;
QList<FirstScreenHoldWork> s_firstScreenWork;

} // namespace

void FirstScreenHold::hold()
{
    s_firstScreenHeld = true;
}

void FirstScreenHold::release()
{
    s_firstScreenHeld = false;
    // Work may hand over more work; with the hold off that runs at once.
    const QList<FirstScreenHoldWork> waiting = std::exchange(s_firstScreenWork, {});
    for (const FirstScreenHoldWork& item : waiting) {
        if (item.context)
            item.work();
    }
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
    if (!s_firstScreenHeld) {
        work();
        return;
    }
    s_firstScreenWork.append({QPointer<QObject>(context), std::move(work)});
}
