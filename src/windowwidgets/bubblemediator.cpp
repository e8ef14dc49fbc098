/*
 * Times a bubble with one single-shot timer and leaves the drawing to the send functions of the
 * derived class. Showing sends the request and then starts the countdown; a time-out and a key
 * press both end in hideBubble, which stops the timer and sends the hide request.
 */
#include "windowwidgets/bubblemediator.h"

#include "windowwidgets/mainwindow.h"

#include <QTimer>

QList<BubbleMediator*> BubbleMediator::mediatorList;

BubbleMediator::BubbleMediator(IToolTipManagerStatus* status, QObject* parent)
    : QObject(parent)
    , m_status(status)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kBubbleShowMs);
    connect(m_timer, &QTimer::timeout, this, &BubbleMediator::eh_timeout);
    if (!mediatorList.contains(this))
        mediatorList.append(this);
}

BubbleMediator::~BubbleMediator()
{
    mediatorList.removeAll(this);
}

void BubbleMediator::anyKeyPressed()
{
    // A bubble whose time is up has hidden itself already.
    if (m_timer->isActive())
        hideBubble();
}

void BubbleMediator::showBubble()
{
    if (MainWindow::isClosingDown || !hasNoHelpToolTip())
        return;
    stopTimerIfActive();
    sendShowBubbleRequest();
    startTimer();
    m_shown = true;
}

void BubbleMediator::hideBubble()
{
    stopTimerIfActive();
    m_shown = false;
    sendHideBubbleRequest();
}

void BubbleMediator::showHelpBubble()
{
    if (!hasNoHelpToolTip())
        return;
    // Help text restarts the countdown but leaves m_shown alone; anyKeyPressed asks the timer, not
    // m_shown, so a key hides this text too.
    stopTimerIfActive();
    sendShowBubbleHelpRequest();
    startTimer();
}

void BubbleMediator::stopTimerIfActive()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void BubbleMediator::startTimer()
{
    m_timer->start();
}

bool BubbleMediator::hasNoHelpToolTip() const
{
    return !m_status || !m_status->isToolTipVisible();
}

void BubbleMediator::eh_timeout()
{
    hideBubble();
}
