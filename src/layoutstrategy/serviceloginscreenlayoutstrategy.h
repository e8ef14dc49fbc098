#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

class LogonThrottle;

// What the service log-in screen asks of its page: whether the code typed
// is the service code. The page is bound in the naming service as
// "ServiceLoginWidget".
class IServiceLoginPage
{
public:
    virtual ~IServiceLoginPage() = default;
    virtual bool passwordIsCorrect() = 0;
};

// The log-in to the service screens: Login opens the service status
// screen on top of this one when the page holds the service code. After a
// wrong code further attempts are refused for a while, longer after each.
class ServiceLoginScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    ServiceLoginScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;

    void loginAttempt();

    // Wrong codes are counted for the whole run of the program, across
    // visits of the screen.
    static LogonThrottle& throttle();
    // Whether a correct code was given during the current visit of the
    // service area.
    static bool serviceCodeGiven();
    static void setServiceCodeGiven(bool given);
    // Asks the log-in page whether it holds the service code, unless wrong
    // codes have the attempt refused for now; true when it does.
    static bool checkServiceCode();
    // For the service screens that other menus lead to: true when the code
    // was given in this visit; otherwise the screen shows the log-in page
    // with Cancel and Login in its place, and a correct code lays it out
    // again, now open.
    static bool serviceScreenOpen(AbstractLayoutStrategy* screen);
    // Forgets the code when the service area has been left: no service
    // status screen remains on the stack.
    static void forgetCodeUnlessInServiceArea();
};
