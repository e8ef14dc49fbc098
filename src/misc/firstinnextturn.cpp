#include "misc/firstinnextturn.h"

#include "hardware/keypadhold.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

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

void showScreenAndMessageInTurnsOfTheirOwn(std::function<void()> screen, std::function<void()> message)
{
    auto keys = std::make_shared<KeyPadHold>();
    // Owned by the application: an exit before their turn drops the work and
    // lets the keypad go.
    new FirstInNextTurn(
        [keys, screen = std::move(screen), message = std::move(message)]() mutable {
            screen();
            new FirstInNextTurn([keys, message = std::move(message)] { message(); }, qApp);
        },
        qApp);
}
