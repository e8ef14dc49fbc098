#include "contextaction/switchtoanimalsummaryscreencontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/contextactionscreens.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

SwitchToAnimalSummaryScreenContextAction::SwitchToAnimalSummaryScreenContextAction(QMap<QString, QVariant> idMap,
                                                                                   MainWindow* window,
                                                                                   QObject* parent)
    : AbstractContextAction(AnimalRowOptionCategory, Role::NoPermission, parent)
    , m_inner(new ChangeScreenLayoutContextAction(
          QCoreApplication::translate("Menu", "View information for this animal...", "Item"), window,
          ContextActionScreens::animalDetailsScreen(window), AnimalRowOptionCategory, Role::NoPermission))
    , m_idMap(std::move(idMap))
{
}

ActionObject* SwitchToAnimalSummaryScreenContextAction::actionImpl() const
{
    for (auto it = m_idMap.cbegin(); it != m_idMap.cend(); ++it) {
        if (it.value().toString().isEmpty())
            continue;
        ActionObject* object = m_inner->action();
        if (object)
            connect(object, &QAction::triggered, this,
                    &SwitchToAnimalSummaryScreenContextAction::eh_encapActionObjectTriggered, Qt::UniqueConnection);
        return object;
    }
    return nullptr;
}

void SwitchToAnimalSummaryScreenContextAction::eh_encapActionObjectTriggered()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return;
    SM::StateMachineSignaller* signaller = machine->getSignaller();
    if (!signaller)
        return;
    for (auto it = m_idMap.cbegin(); it != m_idMap.cend(); ++it) {
        const QString value = it.value().toString();
        if (it.key().isEmpty() || value.isEmpty())
            continue;
        signaller->loadAnotherAnimal(it.key(), value);
        return;
    }
}
