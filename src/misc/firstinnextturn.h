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
