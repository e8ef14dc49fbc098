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

// Builds a screen first in the next turn and the message shown over it first
// in the turn after, before the first paint of either, with the keys waiting
// in the keypad until both are there: the turn that called has already been
// filled by other work (a favourite's last slice and its settings saves).
void showScreenAndMessageInTurnsOfTheirOwn(std::function<void()> screen, std::function<void()> message);
