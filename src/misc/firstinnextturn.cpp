#include "misc/firstinnextturn.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
const QEvent::Type kFirstInNextTurnEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace

FirstInNextTurn::FirstInNextTurn(std::function<void()> work, QObject* parent)
    : QObject(parent)
    , m_work(std::move(work))
{
    QCoreApplication::postEvent(this, new QEvent(kFirstInNextTurnEvent), Qt::HighEventPriority);
}

bool FirstInNextTurn::event(QEvent* event)
{
    if (event->type() != kFirstInNextTurnEvent)
        return QObject::event(event);
    const std::function<void()> work = std::move(m_work);
    m_work = nullptr;
    deleteLater();
    if (work)
        work();
    return true;
}
