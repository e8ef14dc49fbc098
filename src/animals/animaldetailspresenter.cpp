/*
 * Connects the session state machine with the details view. An opened or unknown animal refills
 * the heading and the form, a clear request or the lookup of another animal empties them, and a
 * changed ID state updates the lookup view. A refill chooses the fields, has the view build their
 * rows and then sets the values the state machine holds. Edits travel the other way as userData
 * and userEditStarted signals.
 */
#include "animals/animaldetailspresenter.h"

#include "animals/ianimaldetailsview.h"
#include "contextaction/changescreentofieldsetupfromfieldcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/preidlookupbubblemediator.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/tooltipmanager.h"

#include <QCoreApplication>

namespace {
// Null while the application object does not exist, so each caller checks the result.
IFieldManager* detailsFields()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

// Moves the first field of that name and keeps the order of the others; without a match the list
// stays unchanged.
void moveToFront(QList<QSharedPointer<Field>>& fields, const QString& name)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i)->name() == name) {
            fields.move(i, 0);
            return;
        }
    }
}

void moveToEnd(QList<QSharedPointer<Field>>& fields, const QString& name)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i)->name() == name) {
            fields.move(i, fields.size() - 1);
            return;
        }
    }
}
} // namespace

AnimalDetailsPresenter::AnimalDetailsPresenter(IAnimalDetailsView* view, IdLookupView* lookupView, QObject* parent)
    : IdLookupPresenter(lookupView, parent)
    , m_view(view)
{
    // Without a main window the action stays null, and availableActions() leaves it out.
    if (MainWindow* window = contextActionMainWindow())
        m_fieldSetupAction = QSharedPointer<ChangeScreenToFieldSetupFromFieldContextAction>::create(m_view, window);
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    // Without a state machine or signaller nothing is connected, and the form then changes only
    // through direct calls.
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, this,
                &AnimalDetailsPresenter::eh_animalRecordOpened);
        connect(signaller, &SM::StateMachineSignaller::unknownAnimal, this, &AnimalDetailsPresenter::eh_unknownAnimal);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this, &AnimalDetailsPresenter::eh_endOfAnimal);
        connect(signaller, &SM::StateMachineSignaller::clearForm, this, &AnimalDetailsPresenter::eh_clearForm);
        // Looking up another animal empties the form through the same slot as clearForm, so no
        // values of the previous animal stay beside the new lookup.
        connect(signaller, &SM::StateMachineSignaller::preIdLookupOfAnotherAnimal, this,
                &AnimalDetailsPresenter::eh_clearForm);
        connect(signaller, &SM::StateMachineSignaller::animalIDStateChanged, this,
                &AnimalDetailsPresenter::eh_animalIDStateChanged);
    }
    // Stays null when no naming service is active or when the resolved object is no
    // ToolTipManager; the mediator is created in either case.
    IToolTipManagerStatus* tips =
        INamingService::isActive()
            ? qobject_cast<ToolTipManager*>(INamingService::instance()->resolve(QStringLiteral("ToolTipManager")))
            : nullptr;
    m_bubbleMediator = new PreIdLookupBubbleMediator(m_view, tips, this);
}

QList<QSharedPointer<AbstractContextAction>> AnimalDetailsPresenter::availableActions() const
{
    QList<QSharedPointer<AbstractContextAction>> actions = IdLookupPresenter::availableActions();
    if (m_fieldSetupAction && m_fieldSetupAction->action())
        actions << m_fieldSetupAction;
    return actions;
}

void AnimalDetailsPresenter::formValueChangedFromView(const QString& column, const QString& value)
{
    emit userData(column, value);
}

void AnimalDetailsPresenter::formDataEntryStarted(const QString& column)
{
    IFieldManager* fields = detailsFields();
    const FieldPtr field = fields ? fields->getField(column, true) : FieldPtr();
    // Only the start of a typed ID is news to the state machine.
    if (field && field->isIDType())
        emit userEditStarted(column);
}

QList<QSharedPointer<Field>> AnimalDetailsPresenter::fieldsNotInViewHeader() const
{
    IFieldManager* manager = detailsFields();
    if (!manager)
        return {};
    // Names the heading already shows are left out below, so a field does not appear twice on the
    // screen.
    const QList<QString> heading = idFieldNamesInLookupView();
    QList<FieldPtr> fields = manager->getFields([&heading](const FieldPtr& field) {
        // A user defined field passes even if it is an ID or has no database column; a built-in
        // field passes only if it is neither.
        return field && field->location() == FieldLocation::AnimalTable && !heading.contains(field->name())
               && (field->isUserDefined() || (!field->isIDType() && !field->hasNoDBColumn()));
    });
    // ID fields first; each group keeps the field manager's order.
    std::stable_partition(fields.begin(), fields.end(), [](const FieldPtr& field) { return field->isIDType(); });
    // The later move wins the front place, so dob ends up before breed, and both before the ID
    // fields: tag, breed, sex, dob becomes dob, breed, tag, sex. At the end the export date
    // likewise comes after the domestic one.
    moveToFront(fields, QStringLiteral("breed"));
    moveToFront(fields, QStringLiteral("dob"));
    moveToEnd(fields, QStringLiteral("earliestdomesticslaughterdate"));
    moveToEnd(fields, QStringLiteral("earliestexportslaughterdate"));
    return fields;
}

void AnimalDetailsPresenter::initializeView()
{
    if (!m_view)
        return;
    // The heading is refreshed before the fields are chosen, so it is up to date even when only
    // the message is shown.
    updateAnimalIDStateInLookupView();
    updateIdValuesInLookupView();
    // Kept as a member because clearAllFields() later walks the same fields.
    m_fields = fieldsNotInViewHeader();
    if (m_fields.isEmpty()) {
        const QString message = QCoreApplication::translate("Animal_Summary", "No custom animal fields defined", "Label");
        m_view->addFormFieldMsg(message);
        QLOG(Log::Debug | Log::State) << "AnimalDetailsPresenter::initializeView: " << QStringLiteral("\"%1\"").arg(message);
        return;
    }
    // The rows have to exist before values are set, as the view finds each one by its column.
    m_view->createFormItemList(m_fields);
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    for (const FieldPtr& field : qAsConst(m_fields))
        m_view->setFieldValueInForm(field->dbColumn(),
                                    machine ? machine->getData(field->dbColumn()).toString() : QString());
    m_view->setInitialFocus();
}

void AnimalDetailsPresenter::clearAllFields()
{
    // Done before the view is checked, so the heading's values are cleared even without a view.
    clearAllIdValuesInLookupView();
    if (!m_view)
        return;
    for (const FieldPtr& field : qAsConst(m_fields)) {
        // A typed ID stays, and Escape cannot bring back the last animal's.
        if (field->isIDType() && m_view->isEditingForFormWidget(field->dbColumn()))
            m_view->clearFieldUndoBufferForFormWidget(field->dbColumn());
        else
            m_view->setFieldValueInForm(field->dbColumn(), QString());
    }
}

void AnimalDetailsPresenter::eh_unknownAnimal()
{
    QLOG(Log::Debug | Log::Data) << "AnimalDetailsPresenter::eh_unknownAnimal()";
    initializeView();
}

void AnimalDetailsPresenter::eh_animalRecordOpened(qint64 animalId)
{
    // The ID is not needed, since initializeView() reads the values from the state machine.
    Q_UNUSED(animalId)
    QLOG(Log::Debug | Log::Data) << "AnimalDetailsPresenter::eh_animalRecordOpened()";
    initializeView();
}

void AnimalDetailsPresenter::eh_endOfAnimal()
{
    // Only logged: the values stay on show until the form is cleared or the next animal refills
    // it.
    QLOG(Log::Debug | Log::Data) << "AnimalDetailsPresenter::eh_endOfAnimal()";
}

void AnimalDetailsPresenter::eh_clearForm()
{
    clearAllFields();
}

void AnimalDetailsPresenter::eh_animalIDStateChanged()
{
    updateAnimalIDStateInLookupView();
}
