/*
 * Toggles the pause held by the weighing facade and relabels the key from the result. No copy of
 * the state is kept here: the constructor and the slot both go through updateText(), so a key
 * built during a pause starts with the unpause label. After a press the message bar is initialised
 * again too.
 */
#include "contextaction/pauseweighingcontextaction.h"

#include "contextaction/actionobject.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "topbar/messagebarpresenter.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {
WeighScaleFacade* pauseWeighingFacade()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
}
} // namespace

PauseWeighingContextAction::PauseWeighingContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_action(new ActionObject(QString(), this))
{
    setMomentary(true);
    updateText();
    connect(m_action, &QAction::triggered, this, &PauseWeighingContextAction::eh_pauseweighingtContextActionTriggered);
}

QString PauseWeighingContextAction::kPauseWeighingStr()
{
    return QCoreApplication::translate("WeighScreen", "Pause Weighing", "Softkey");
}

QString PauseWeighingContextAction::kUnpauseWeighingStr()
{
    return QCoreApplication::translate("WeighScreen", "Unpause Weighing", "Softkey");
}

void PauseWeighingContextAction::updateText()
{
    WeighScaleFacade* facade = pauseWeighingFacade();
    // Without a facade the key reads as the pause one, and pressing it does nothing.
    m_action->setText(facade && facade->isPausedWeighing() ? kUnpauseWeighingStr() : kPauseWeighingStr());
}

void PauseWeighingContextAction::eh_pauseweighingtContextActionTriggered()
{
    WeighScaleFacade* facade = pauseWeighingFacade();
    if (!facade)
        return;
    if (facade->isPausedWeighing()) {
        // A value being typed is kept before the weighing starts again.
        MainWindow::endActiveEditingOfDataFields();
        facade->setPausedWeighing(false);
    } else {
        facade->setPausedWeighing(true);
    }
    // Has to follow setPausedWeighing(), because the label is read back from the facade.
    updateText();
    if (INamingService::isActive()) {
        // The cast gives null when no presenter of this type is bound under the name, and the
        // message bar is then left as it is.
        if (auto* presenter = qobject_cast<MessageBarPresenter*>(
                INamingService::instance()->resolve(QStringLiteral("MessageBarPresenter"))))
            presenter->initialiseView();
    }
}
