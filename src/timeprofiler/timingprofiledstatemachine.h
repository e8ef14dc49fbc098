#pragma once

#include <QStateMachine>

#include <functional>

// State machine that, after every event it handles, takes a sample of the
// "timerFromRecKeyToEndOfStateMachine" profiler while recording is locked out.
class TimingProfiledStateMachine : public QStateMachine
{
    Q_OBJECT
public:
    // Name under which the record lock-out state registers in the service locator.
    static constexpr const char* kRecordLockOutStateName = "RecordLockOut";

    // Told of an event before and after the machine tries its transitions
    // on it; nothing else changes.
    using SelectionObserver = std::function<void(QEvent* event)>;

    explicit TimingProfiledStateMachine(QObject* parent = nullptr);

    void setSelectionObservers(SelectionObserver begins, SelectionObserver ends);

protected:
    bool event(QEvent* event) override;
    void beginSelectTransitions(QEvent* event) override;
    void endSelectTransitions(QEvent* event) override;

private:
    bool isInRecordLockOut() const;

    SelectionObserver m_selectionBegins;
    SelectionObserver m_selectionEnds;
};
