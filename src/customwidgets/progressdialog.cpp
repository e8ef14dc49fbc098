#include "customwidgets/progressdialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

ProgressDialog::ProgressDialog(const QString& title, const QString& message)
    : ProgressDialog(title, message, -1)
{
}

ProgressDialog::ProgressDialog(const QString& title, const QString& message, int steps)
    : CustomDialogBox(message, title, Qt::WindowFlags(), true)
    , m_steps(steps)
{
    setFocusPolicy(Qt::NoFocus);
}

ProgressDialog::~ProgressDialog()
{
    // The rest of the minimum time on screen is waited out on a monotonic
    // clock. Keys are not delivered meanwhile: they would reach pages below
    // a dialog that is about to go, or start another wait inside this one.
    if (!m_shownClock.isValid())
        return;
    while (m_shownClock.elapsed() < m_minimumMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kProgressDialogWaitSliceMs);
        QThread::msleep(kProgressDialogWaitSliceMs);
    }
}

void ProgressDialog::show(int minimumMilliseconds)
{
    m_minimumMs = minimumMilliseconds;
    m_shownClock.start();
    QDialog::show();
    QCoreApplication::processEvents();
}

void ProgressDialog::setProgress(int value)
{
    if (m_progressBar)
        m_progressBar->setValue(value);
}

void ProgressDialog::setProgressAtNextPaint(int value)
{
    if (!m_progressBar || m_progressBar->value() == value)
        return;
    // QProgressBar::setValue paints at once, with whatever else of the screen
    // waits to be painted. With its updates held back the bar only takes the
    // value; letting them through again asks for the paint.
    m_progressBar->setUpdatesEnabled(false);
    m_progressBar->setValue(value);
    m_progressBar->setUpdatesEnabled(true);
}

void ProgressDialog::makeProgress()
{
    if (m_progressBar)
        m_progressBar->setValue(m_progressBar->value() + 1);
}

void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

QWidget* ProgressDialog::contents()
{
    if (m_steps < 0)
        return CustomDialogBox::contents();
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->addWidget(CustomDialogBox::contents());
    m_progressBar = new QProgressBar(holder);
    m_progressBar->setMinimum(0);
    m_progressBar->setMaximum(m_steps);
    m_progressBar->setValue(0);
    layout->addWidget(m_progressBar);
    return holder;
}
