/*
 * Runs work ahead of normal events already waiting by posting a high-priority event to a
 * short-lived object. The screen sequence chains such objects, one per turn: ahead() until it is
 * done, the screen with the work kept for it, then the message. A shared state travels from turn
 * to turn, and a list of weak pointers lets other callers find a screen still to be built.
 */
#include "misc/firstinnextturn.h"

#include "hardware/keypadhold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>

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
    // The work is moved out of the object before the call, so it stays intact even if the object
    // is destroyed while it runs.
    const std::function<void()> work = std::move(m_work);
    m_work = nullptr;
    deleteLater();
    if (work)
        work();
    return true;
}

namespace {

struct ScreenInTurns {
    std::function<bool()> ahead;
    std::function<void()> screen;
    std::function<void()> message;
    QList<std::function<void()>> afterScreen;
    // Lives as long as the shared state, so the hold ends with the last turn's closure, after
    // message() has returned.
    KeyPadHold keys;
};

// The screens waiting for their turns, oldest first.
QList<std::weak_ptr<ScreenInTurns>>& screensInTurns()
{
    static QList<std::weak_ptr<ScreenInTurns>> screens;
    return screens;
}

void nextTurnOfScreen(std::shared_ptr<ScreenInTurns> turns)
{
    // Owned by the application: an exit before their turn drops the work and
    // lets the keypad go.
    new FirstInNextTurn(
        [turns]() {
            // With ahead() returning false, false, true, the screen is built in the third turn and
            // the message comes in the fourth.
            if (turns->ahead && !turns->ahead()) {
                nextTurnOfScreen(turns);
                return;
            }
            turns->ahead = nullptr;
            if (turns->screen) {
                // Emptied before the call: work handed over from within screen() no longer finds
                // this screen still to come.
                const std::function<void()> screen = std::move(turns->screen);
                turns->screen = nullptr;
                screen();
                QList<std::weak_ptr<ScreenInTurns>>& waiting = screensInTurns();
                for (int i = waiting.size() - 1; i >= 0; --i) {
                    const std::shared_ptr<ScreenInTurns> other = waiting.at(i).lock();
                    if (!other || other == turns)
                        waiting.removeAt(i);
                }
                const QList<std::function<void()>> after = std::move(turns->afterScreen);
                for (const std::function<void()>& work : after)
                    work();
                nextTurnOfScreen(turns);
                return;
            }
            turns->message();
        },
        qApp);
}

} // namespace

void showScreenAndMessageInTurnsOfTheirOwn(std::function<bool()> ahead, std::function<void()> screen,
                                           std::function<void()> message)
{
    auto turns = std::make_shared<ScreenInTurns>();
    turns->ahead = std::move(ahead);
    turns->screen = std::move(screen);
    turns->message = std::move(message);
    screensInTurns().append(turns);
    nextTurnOfScreen(turns);
}

void afterScreenInTurnsOfItsOwn(std::function<void()> work)
{
    for (const std::weak_ptr<ScreenInTurns>& waiting : qAsConst(screensInTurns())) {
        if (const std::shared_ptr<ScreenInTurns> screen = waiting.lock()) {
            // The oldest screen not yet begun takes the work, which then runs in order of arrival
            // once screen() has returned.
            if (screen->screen) {
                screen->afterScreen.append(std::move(work));
                return;
            }
        }
    }
    work();
}
