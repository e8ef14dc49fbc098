#pragma once

#include <QObject>

#include <functional>

// Runs a piece of work in the event loop's next turn, before the events
// already posted for that turn: a screen that must come before what the
// work of this turn has left to show over it. The object deletes itself
// once the work has run; destroyed before (the program's exit), it drops
// the work unrun.
class FirstInNextTurn : public QObject
{
    Q_OBJECT

public:
    explicit FirstInNextTurn(std::function<void()> work, QObject* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> m_work;
};

// Builds a screen in turns of its own, from the next turn on, before the first
// paint of it, with the keys waiting in the keypad until it and the message
// shown over it are there: the turn that called has already been filled by
// other work (a favourite's last slice and its settings saves). ahead() runs
// first in a turn each until it returns true (the screen's pages, built while
// the screen before still shows), then screen() first in the next turn and
// message() first in the turn after.
void showScreenAndMessageInTurnsOfTheirOwn(std::function<bool()> ahead, std::function<void()> screen,
                                           std::function<void()> message);

// Runs work now, or, while a screen is being built in turns of its own, right
// after that screen is there: a message meant for the screen the caller moves
// on to, which the change of screen would otherwise close.
void afterScreenInTurnsOfItsOwn(std::function<void()> work);
