#pragma once

#include "windowwidgets/ishowbubble.h"

#include <QList>
#include <QObject>
#include <QString>

class QTimer;

// The base of the notification bubbles: an event shows the bubble for
// three seconds; it hides on time-out, on the next key or when its event
// ends. No bubble shows while a help text is shown. Every living mediator
// is in mediatorList, which the key listener walks.
class BubbleMediator : public QObject, public IKeyPressed
{
    Q_OBJECT

public:
    static constexpr int kBubbleShowMs = 3000;
    static QList<BubbleMediator*> mediatorList;

    BubbleMediator(IToolTipManagerStatus* status, QObject* parent);
    ~BubbleMediator() override;

    void anyKeyPressed() override;

    void showBubble();
    void hideBubble();
    // The bubble's help text in place of its notice, on the help key.
    void showHelpBubble();
    bool isShown() const { return m_shown; }

protected:
    virtual void sendShowBubbleRequest() = 0;
    virtual void sendShowBubbleHelpRequest() = 0;
    virtual void sendHideBubbleRequest() = 0;
    virtual QString bubbleText() = 0;
    virtual QString bubbleHelpText() { return QString(); }

    void stopTimerIfActive();
    void startTimer();
    bool hasNoHelpToolTip() const;

private slots:
    void eh_timeout();

private:
    IToolTipManagerStatus* m_status;
    QTimer* m_timer;
    bool m_shown = false;
};
