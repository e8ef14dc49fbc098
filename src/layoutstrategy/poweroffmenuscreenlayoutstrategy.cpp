#include "layoutstrategy/poweroffmenuscreenlayoutstrategy.h"

#include "contextaction/actionobject.h"
#include "contextaction/chainingcontextaction.h"
#include "contextaction/confirmationscreencontextaction.h"
#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/restartcontextaction.h"
#include "layoutstrategy/userlogonlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/users/userlogoffcontextaction.h"
#include "security/isecuritymanager.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

PowerOffMenuScreenLayoutStrategy::PowerOffMenuScreenLayoutStrategy(ISecurityManager* securityManager,
                                                                   IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
    , m_securityManager(securityManager)
{
    QV_ASSERT(securityManager);
}

void PowerOffMenuScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    setSoftKeyActions({createShutdownAction(), _createStandbyAction(), _createLogOffAction(), placeholderAction(),
                       popScreenAction(QCoreApplication::translate("SettingsScreen", "Cancel"))});
    setTopBarTitle(QCoreApplication::translate("SettingsScreen", "Power off", "Title"));
}

AbstractLayoutStrategy* PowerOffMenuScreenLayoutStrategy::cloneStrategy()
{
    return new PowerOffMenuScreenLayoutStrategy(m_securityManager, mainLayoutWindow(), nullptr);
}

QSharedPointer<AbstractContextAction> PowerOffMenuScreenLayoutStrategy::createShutdownAction()
{
    auto shutdown = QSharedPointer<ConfirmationScreenContextAction>::create(
        QCoreApplication::translate("SettingsScreen", "Shutdown", "SoftKey"));
    shutdown->availabilityCondition = [] { return true; };
    shutdown->triggerCondition = [] { return true; };
    shutdown->okActionFactory = [] {
        return QSharedPointer<AbstractContextAction>(new RestartContextAction(IPowerSavings::Reboot));
    };
    shutdown->textGeneratorFactory = []() -> AbstractConfirmationTextGenerator* {
        return new ShutdownConfirmationTextGenerator(nullptr);
    };
    AbstractContextAction::appendExtraDesc(
        QCoreApplication::translate("SettingsScreen", "Completely power down the indicator", "SoftKey Description"),
        shutdown.data());
    return shutdown;
}

QSharedPointer<AbstractContextAction> PowerOffMenuScreenLayoutStrategy::_createStandbyAction() const
{
    auto standby = QSharedPointer<RestartContextAction>::create(IPowerSavings::Suspend);
    AbstractContextAction::appendExtraDesc(
        QCoreApplication::translate("SecuritySettings", "Sleep mode", "SoftKey Description"), standby.data());
    return standby;
}

QSharedPointer<AbstractContextAction> PowerOffMenuScreenLayoutStrategy::_createLogOffAction() const
{
    // Over the log-on screen nobody is logged on, and there is no one to log off.
    if (!m_securityManager->isSecurityEnabled() || !m_securityManager->isLoggedOn())
        return placeholderAction();
    const QList<QSharedPointer<AbstractContextAction>> steps = {
        QSharedPointer<AbstractContextAction>(new UserLogOffContextAction(m_securityManager)),
        changeScreenAction(QString(), new UserLogOnLayoutStrategy(mainLayoutWindow(), nullptr))};
    auto logOff = QSharedPointer<ChainingContextAction>::create(
        steps, QCoreApplication::translate("SecuritySettings", "Log off", "softkey label"));
    const QString description =
        QCoreApplication::translate("SecuritySettings", "Log off current user", "SoftKey Description")
        + QStringLiteral(": \"%1\"").arg(m_securityManager->currentUser().userName());
    AbstractContextAction::appendExtraDesc(description, logOff.data());
    return logOff;
}
