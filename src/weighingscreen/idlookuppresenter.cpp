/*
 * Couples a heading of ID editors with the session state machine in both directions. The
 * constructor registers with the view and connects the two signals to the machine's signaller;
 * edits then go out through those signals, while the update methods read state and values from the
 * machine and push them into the view. Without a view the update methods do nothing, and without a
 * machine they deliver the non-ID state and blank values.
 */
#include "weighingscreen/idlookuppresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/idlookupview.h"
#include "weighingscreen/tablemenuactions.h"

IdLookupPresenter::IdLookupPresenter(IdLookupView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    // A derived presenter isn't built yet at this point, so a virtual call from the view during
    // registration would reach this class's version.
    if (m_view)
        m_view->registerPresenter(this);
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // The signaller is looked up only here: if there is none at this time, the two signals stay
    // unconnected.
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        connect(this, &IdLookupPresenter::userData, signaller, &SM::StateMachineSignaller::eh_DataEntry);
        connect(this, &IdLookupPresenter::userEditStarted, signaller, &SM::StateMachineSignaller::eh_IDEntryStarted);
    }
    // The animal's tag change is one of the animal commands.
    m_changeIdTagAction = TableMenuActions::changeActiveAnimalIdTag();
}

IdLookupPresenter::~IdLookupPresenter() = default;

QList<QSharedPointer<AbstractContextAction>> IdLookupPresenter::availableActions() const
{
    if (m_changeIdTagAction && m_changeIdTagAction->action())
        return {m_changeIdTagAction};
    return {};
}

CustomLineEdit::IDState IdLookupPresenter::getCurrentIdStateFromStateMachine() const
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (!machine)
        return CustomLineEdit::NonIdState;
    // The first state that holds decides: if WeightRecorded and AnimalRecordOpen both held, the
    // result would be the lookup state.
    if (machine->isInState(QStringLiteral("NoCurrentAnimalRecord")))
        return CustomLineEdit::LookupIdState;
    if (machine->isInState(QStringLiteral("WeightRecorded")))
        return CustomLineEdit::LookupIdState;
    if (machine->isInState(QStringLiteral("UnknownID")))
        return CustomLineEdit::UnknownIdState;
    if (machine->isInState(QStringLiteral("AnimalRecordOpen")))
        return CustomLineEdit::RecordOpenIdState;
    return CustomLineEdit::NonIdState;
}

void IdLookupPresenter::updateAnimalIDStateInLookupView()
{
    if (m_view)
        m_view->setIDFieldIDState(getCurrentIdStateFromStateMachine());
}

QList<QString> IdLookupPresenter::idFieldNamesInLookupView() const
{
    return m_view ? m_view->idNameList() : QList<QString>();
}

void IdLookupPresenter::updateIdValuesInLookupView()
{
    if (!m_view)
        return;
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    const AVMap data = machine ? machine->getAllData() : AVMap();
    QMap<QString, QString> values;
    // A name missing from the data still gets an entry, with an empty string as its value.
    for (const QString& name : idFieldNamesInLookupView())
        values.insert(name, data.value(name).toString());
    m_view->setIdFieldValues(values);
}

void IdLookupPresenter::clearAllIdValuesInLookupView()
{
    if (!m_view)
        return;
    QMap<QString, QString> values;
    for (const QString& name : idFieldNamesInLookupView())
        values.insert(name, QString());
    m_view->setIdFieldValues(values);
}

void IdLookupPresenter::valueChangedFromView(const QString& column, const QString& value)
{
    emit userData(column, value);
}

void IdLookupPresenter::dataEntryStarted(const QString& column)
{
    if (!Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().fieldManager())
        return;
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getField(column, true);
    // Only a known ID field is announced; valueChangedFromView has no such filter and passes on
    // edits of any column.
    if (field && field->isIDType())
        emit userEditStarted(column);
}
