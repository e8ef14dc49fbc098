#pragma once

#include <QString>

class MainWindow;
class QObject;

namespace SM {
class ISessionScreen;
}

namespace TestSupport {

// The simulated load cell's counts for a load in kilograms.
int simulatedCellCounts(double kg);

// The program as the tests that drive its weighing chart need it, on the
// test's own board (a TestBoard made first): the program's objects started,
// a virtual load cell settled at zero, the given screen standing for the
// weighing screen the key listener and the guards ask for, a unit already
// set up (recording by the record key when manualRecording), and the main
// window shown and active with its machine running.
// Stopped in the reverse order when destroyed, or by stop().
class WeighingWindow
{
public:
    WeighingWindow() = default;
    ~WeighingWindow();
    WeighingWindow(const WeighingWindow&) = delete;
    WeighingWindow& operator=(const WeighingWindow&) = delete;

    // False with what failed in reason.
    bool start(int cellCode, int settleMs, SM::ISessionScreen* screen, bool manualRecording, QString* reason);
    void stop();
    MainWindow* window() const { return m_window; }

private:
    QObject* m_parent = nullptr;
    MainWindow* m_window = nullptr;
    bool m_screenSet = false;
};

} // namespace TestSupport
