/*
 * Puts a code in front of the service screens. Login on the log-in screen runs loginAttempt, which
 * opens the status screen on top; a service screen reached from elsewhere calls serviceScreenOpen,
 * whose Login key runs the gate functor and lays the same screen out again. Both paths go through
 * checkServiceCode and then set one shared flag, which serviceScreenOpen reads. The flag is
 * cleared when the status screen is popped or by forgetCodeUnlessInServiceArea.
 */
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"

#include "contextaction/actionobject.h"
#include "contextaction/basiccontextaction.h"
#include "contextaction/contextactionutils.h"
#include "layoutstrategy/servicescreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "misc/screentitles.h"
#include "namingservice/inamingservice.h"
#include "security/logonthrottle.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {
// A delay from the first wrong code on.
constexpr int kServiceLoginFreeFailures = 1;
// Kept outside the strategy objects, so clones and other service screens see the same answer.
bool serviceLoginCodeGiven = false;

QSharedPointer<AbstractContextAction> serviceLoginKey(IActionFunctor* functor)
{
    auto login = QSharedPointer<BasicContextAction>::create(QCoreApplication::translate("Settings_Service", "Login"),
                                                            functor);
    login->action()->setColorHighlight(ActionObject::SecondaryColorHighlight);
    login->setMomentary(true);
    return login;
}

// Five slots: Cancel is third and Login fifth. Both log-in variants use this row and differ only
// in the functor behind Login.
QList<QSharedPointer<AbstractContextAction>> serviceLoginKeys(IActionFunctor* functor)
{
    return {placeholderAction(), placeholderAction(), popScreenAction(QCoreApplication::translate("Common", "Cancel")),
            placeholderAction(), serviceLoginKey(functor)};
}

// The Login key of a service screen that asks for the code in its place.
class ServiceLoginGateFunctor : public IActionFunctor
{
public:
    void operator()() override
    {
        if (!ServiceLoginScreenLayoutStrategy::checkServiceCode())
            return;
        // Must be set before the pop below: laying the screen out again calls serviceScreenOpen,
        // which would show the log-in once more if the flag were still false.
        ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
        auto* window = asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
        window->popSavedLayoutStrategy(0);
    }
};

} // namespace

ServiceLoginScreenLayoutStrategy::ServiceLoginScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

LogonThrottle& ServiceLoginScreenLayoutStrategy::throttle()
{
    static LogonThrottle serviceLoginThrottle(kServiceLoginFreeFailures);
    return serviceLoginThrottle;
}

bool ServiceLoginScreenLayoutStrategy::serviceCodeGiven()
{
    return serviceLoginCodeGiven;
}

void ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(bool given)
{
    serviceLoginCodeGiven = given;
}

void ServiceLoginScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    // The status screen, when left, takes this entry beneath it along: the
    // log-in is not shown on the way back.
    if (qobject_cast<ServiceScreenLayoutStrategy*>(previous.data()))
        return;
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::ServiceLoginPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(serviceLoginKeys(
        new ActionFunctor<ServiceLoginScreenLayoutStrategy>(this, &ServiceLoginScreenLayoutStrategy::loginAttempt)));
    setTopBarTitle(ScreenTitles::ServiceLoginScreenTitle());
}

AbstractLayoutStrategy* ServiceLoginScreenLayoutStrategy::cloneStrategy()
{
    return new ServiceLoginScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

bool ServiceLoginScreenLayoutStrategy::checkServiceCode()
{
    LogonThrottle& guard = throttle();
    // Checked before the page is asked, so during the delay even the right code is turned down and
    // no further failure is counted.
    if (guard.isRefusing()) {
        QLOG(Log::Warning | Log::Win) << "ServiceLoginScreenLayoutStrategy::checkServiceCode - refused for another"
                                      << guard.remainingDelayMs() << "ms after a wrong code";
        return false;
    }
    QObject* found = INamingService::isActive()
                         ? INamingService::instance()->resolve(QStringLiteral("ServiceLoginWidget"))
                         : nullptr;
    // IServiceLoginPage is no QObject, so dynamic_cast crosses over from the QObject; it gives
    // null for a null pointer or an object of another type.
    auto* page = dynamic_cast<IServiceLoginPage*>(found);
    // A missing page fails the attempt without counting as a wrong code.
    if (!page) {
        QLOG(Log::Error | Log::Win) << "ServiceLoginScreenLayoutStrategy::checkServiceCode - no service log-in page";
        return false;
    }
    if (!page->passwordIsCorrect()) {
        guard.recordFailure();
        QLOG(Log::Warning | Log::Win) << "ServiceLoginScreenLayoutStrategy::checkServiceCode - wrong service code";
        return false;
    }
    guard.recordSuccess();
    return true;
}

void ServiceLoginScreenLayoutStrategy::loginAttempt()
{
    if (!checkServiceCode())
        return;
    setServiceCodeGiven(true);
    auto* window = asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
    window->pushNewLayoutStrategy(new ServiceScreenLayoutStrategy(nullptr, nullptr));
}

bool ServiceLoginScreenLayoutStrategy::serviceScreenOpen(AbstractLayoutStrategy* screen)
{
    if (serviceCodeGiven())
        return true;
    if (IMainLayoutWindow* window = screen->mainLayoutWindow()) {
        window->placeBasePage(BasePage::ServiceLoginPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
        // This method is static, so the keys and title go straight to the window of the given
        // screen.
        window->setSoftKeyActions(serviceLoginKeys(new ServiceLoginGateFunctor), true);
        window->setTopBarTitle(ScreenTitles::ServiceLoginScreenTitle());
    }
    // The caller must stop its own layout on false, or it would cover the log-in page; false also
    // comes back when there was no window to show it in.
    return false;
}

void ServiceLoginScreenLayoutStrategy::forgetCodeUnlessInServiceArea()
{
    QObject* found =
        INamingService::isActive() ? INamingService::instance()->resolve(QStringLiteral("MainWindow")) : nullptr;
    auto* window = qobject_cast<MainWindow*>(found);
    // No window, or a negative depth, counts as having left; a depth of 0 or more keeps the code.
    if (!window || window->layoutStrategyDepth(QStringLiteral("ServiceScreenLayoutStrategy")) < 0)
        setServiceCodeGiven(false);
}
