#pragma once

#include <QStateMachine>

// State machine that, after every event it handles, takes a sample of the
// "timerFromRecKeyToEndOfStateMachine" profiler while recording is locked out.
class TimingProfiledStateMachine : public QStateMachine
{
    Q_OBJECT
public:
    // Name under which the record lock-out state registers in the service locator.
    static constexpr const char* kRecordLockOutStateName = "RecordLockOut";

    explicit TimingProfiledStateMachine(QObject* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    bool isInRecordLockOut() const;
};
