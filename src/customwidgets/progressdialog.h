#pragma once

#include "customwidgets/customdialogbox.h"

#include <QElapsedTimer>

class QProgressBar;

// The wait dialog of a long operation: title, message, an optional progress
// bar, no way to cancel. Made as a local object: it stays on screen at least
// the minimum time given to show(), counted from show(), however soon the
// work ends (the destructor waits out the rest).
class ProgressDialog : public CustomDialogBox
{
    Q_OBJECT

public:
    ProgressDialog(const QString& title, const QString& message);
    ProgressDialog(const QString& title, const QString& message, int steps);
    ~ProgressDialog() override;

    using CustomDialogBox::show;
    void show(int minimumMilliseconds);
    void setProgress(int value);
    // The same for work that lets the event loop turn: the bar takes the
    // value now and is painted at the loop's next turn, not inside the work.
    void setProgressAtNextPaint(int value);
    void makeProgress();
    QProgressBar* progressBar() const { return m_progressBar; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* contents() override;

private:
    static constexpr int kProgressDialogWaitSliceMs = 10;

    QElapsedTimer m_shownClock;
    int m_minimumMs = 0;
    QProgressBar* m_progressBar = nullptr;
    int m_steps = -1;
};
