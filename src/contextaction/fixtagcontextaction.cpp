#include "contextaction/fixtagcontextaction.h"

#include "animals/fixtagfiltersource.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/isessionstatemachine.h"

#include <QCoreApplication>

FixTagContextAction::FixTagContextAction()
    : AbstractContextAction(UntitledOptionCategory, Role::EditProtectedData)
    , m_action(new ActionObject(actionObjectText(), this))
{
    connect(m_action, &QAction::triggered, this, &FixTagContextAction::eh_actionTriggered);
}

FixTagContextAction::FixTagContextAction(IAnimalListPresenterForIDRetrieval* presenter)
    : FixTagContextAction()
{
    m_presenter = presenter;
}

FixTagContextAction::FixTagContextAction(const QString& column, const QString& value)
    : FixTagContextAction()
{
    m_column = column;
    m_value = value;
}

QString FixTagContextAction::actionObjectText()
{
    return QCoreApplication::translate("Menu", "Fix Tag", "Popup");
}

qint64 FixTagContextAction::animalId() const
{
    return m_presenter ? m_presenter->animalIdOfCurrentRow() : m_animalId;
}

ActionObject* FixTagContextAction::actionImpl() const
{
    if (animalId() >= 0)
        return m_action;
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return nullptr;
    if (machine->isInState(SM::ChartNames::kUnknownID) || machine->isInState(SM::ChartNames::kAnimalRecordOpen))
        return m_action;
    return nullptr;
}

void FixTagContextAction::eh_actionTriggered()
{
    FixTagFilterSource* filter = Singleton<QuorvelApp>::instance().fixTagFilterSource();
    if (m_column.isEmpty())
        filter->clear();
    else
        filter->setFilter(m_column, m_value);
    QSharedPointer<AbstractContextAction> open = changeScreenToFixTagAction();
    if (ActionObject* object = open ? open->action() : nullptr)
        object->activate(QAction::Trigger);
}
