#pragma once

#include <QProcess>

// A child process (and whatever it starts) below the program's priority:
// a board script started after the first screen then takes the processor
// only while the program does not need it, on a unit with one core.
class BackgroundProcess : public QProcess
{
public:
    explicit BackgroundProcess(QObject* parent = nullptr, bool lowered = true);

    bool lowered() const { return m_lowered; }

protected:
    void setupChildProcess() override;

private:
    const bool m_lowered;
};
