/*
 * Opens the tag screen, then hands its presenter the animal and, where one was given, the new ID.
 * The animal comes from a list's current row or from a stored id; with neither, the command is
 * offered only in two states of the session state machine. Offering and triggering each ask for
 * the animal again, so a changed list row is followed.
 */
#include "contextaction/changeidtagcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/ianimallistpresenterforidretrieval.h"
#include "contextaction/namedpresenterinvoke.h"
#include "statemachine/isessionstatemachine.h"

#include <QCoreApplication>

ChangeIdTagContextAction::ChangeIdTagContextAction()
    : AbstractContextAction(UntitledOptionCategory, Role::EditProtectedData)
    , m_action(new ActionObject(actionObjectText(), this))
{
    connect(m_action, &QAction::triggered, this, &ChangeIdTagContextAction::eh_actionTriggered);
}

ChangeIdTagContextAction::ChangeIdTagContextAction(IAnimalListPresenterForIDRetrieval* presenter)
    : ChangeIdTagContextAction()
{
    m_presenter = presenter;
}

ChangeIdTagContextAction::ChangeIdTagContextAction(const QString& newId, qint64 animalId)
    : ChangeIdTagContextAction()
{
    m_newId = newId;
    m_animalId = animalId;
}

QString ChangeIdTagContextAction::actionObjectText()
{
    return QCoreApplication::translate("Menu", "Change Tag", "Popup");
}

qint64 ChangeIdTagContextAction::animalId() const
{
    return m_presenter ? m_presenter->animalIdOfCurrentRow() : m_animalId;
}

ActionObject* ChangeIdTagContextAction::actionImpl() const
{
    // The default id of -1 falls through to the state check below.
    if (animalId() >= 0)
        return m_action;
    // Without an animal of its own the command changes the tag of the animal
    // the state machine holds.
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return nullptr;
    if (machine->isInState(QStringLiteral("UnknownID")) || machine->isInState(QStringLiteral("AnimalRecordOpen")))
        return m_action;
    return nullptr;
}

void ChangeIdTagContextAction::eh_actionTriggered()
{
    {
        // The screen is opened before the presenter is looked up by name, so a presenter that
        // exists only while the screen is open can be found.
        QSharedPointer<AbstractContextAction> open = changeScreenToChangeIdTagAction();
        if (ActionObject* object = open ? open->action() : nullptr)
            object->activate(QAction::Trigger);
    }
    QObject* presenter = contextActionNamedObject(QStringLiteral("ChangeIdTagPresenter"));
    const qint64 id = animalId();
    // Without a record id of at least 1 the screen stays open, but no animal is handed over.
    if (id < 1 || !presenter)
        return;
    // Calls by name need the exact method name and argument types. The direct connection finishes
    // each call before the next, so the animal is set before the new ID is entered.
    QMetaObject::invokeMethod(presenter, "setAnimalRecordId", Qt::DirectConnection, Q_ARG(qint64, id));
    if (!m_newId.isEmpty()) {
        QMetaObject::invokeMethod(presenter, "switchViewForNewIdEntry", Qt::DirectConnection,
                                  Q_ARG(QString, m_newId));
        QMetaObject::invokeMethod(presenter, "setFirstPageAccessible", Qt::DirectConnection, Q_ARG(bool, false));
    }
}
