/*
 * Keeps the history table and the ID heading in step with the session state machine's current
 * animal. Signals for an opened record, an unknown animal and a cleared form lead to
 * initializeView(), which refreshes the heading and changes the table model's animal when the ID
 * differs from m_animalId. The records pass from the history model through a decorator that adds
 * rows up to a minimum, and the view is given the decorator. A database update of the shown
 * animal's row refreshes the ID values alone.
 */
#include "animals/animalfullhistorypresenter.h"

#include "animals/ianimalfullhistoryview.h"
#include "contextaction/abstractcontextaction.h"
#include "database/animalfullhistorymodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "security/isecuritymanager.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "weighingscreen/preidlookupbubblemediator.h"
#include "weighingscreen/tablemenuactions.h"
#include "windowwidgets/tooltipmanager.h"

AnimalFullHistoryPresenter::AnimalFullHistoryPresenter(IAnimalFullHistoryView* view, IdLookupView* lookupView,
                                                       QObject* parent)
    : IdLookupPresenter(lookupView, parent)
    , m_view(view)
{
    // The presenter can be built without an application object; the model then receives null for
    // the field manager, the regional settings and the security manager.
    QuorvelApp* app = Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
    m_model = QSharedPointer<AnimalFullHistoryModel>::create(app ? app->fieldManager() : nullptr,
                                                              app ? app->regionalSettingsModel() : nullptr,
                                                              app ? app->securityManager() : nullptr, nullptr);
    m_model->setObjectName(QStringLiteral("Model"));
    // The shared pointer owns the model, while the decorator takes the raw pointer and belongs to
    // the presenter as a child object.
    m_decorator = new TableModelDecoratorWithMinRows(m_model.data(), this);
    // One row is the starting minimum until the view has been laid out and reports how many rows
    // fit.
    m_decorator->setMinRows(1);
    m_fieldSetupAction = TableMenuActions::fieldSetupFromTable(m_view);

    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    if (SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr) {
        connect(signaller, &SM::StateMachineSignaller::animalRecordOpened, this,
                &AnimalFullHistoryPresenter::eh_animalRecordOpened);
        connect(signaller, &SM::StateMachineSignaller::endOfAnimal, this, &AnimalFullHistoryPresenter::eh_endOfAnimal);
        connect(signaller, &SM::StateMachineSignaller::unknownAnimal, this,
                &AnimalFullHistoryPresenter::eh_unknownAnimal);
        // Both slots answer clearForm, and Qt calls them in the order they were connected. The ID
        // values must be cleared second, because eh_clearTableview() runs initializeView(), which
        // fills them in from the current state.
        connect(signaller, &SM::StateMachineSignaller::clearForm, this, &AnimalFullHistoryPresenter::eh_clearTableview);
        connect(signaller, &SM::StateMachineSignaller::clearForm, this, &AnimalFullHistoryPresenter::eh_clearFields);
        connect(signaller, &SM::StateMachineSignaller::animalIDStateChanged, this,
                &AnimalFullHistoryPresenter::eh_animalIDStateChanged);
    }
    if (Database::m_instance && Database::m_instance->m_animalTablePublisher)
        connect(Database::m_instance->m_animalTablePublisher, &DatabaseTableEventPublisher::rowUpdated, this,
                &AnimalFullHistoryPresenter::eh_animalTableRowUpdated);
    IToolTipManagerStatus* tips =
        INamingService::isActive()
            ? qobject_cast<ToolTipManager*>(INamingService::instance()->resolve(QStringLiteral("ToolTipManager")))
            : nullptr;
    m_bubbleMediator = new PreIdLookupBubbleMediator(m_view, tips, this);
}

// The heading is refreshed before the ID comparison, so ID changes show even when the animal stays
// the same. An ID of 0 or below becomes -1, which gives "no animal" a single value to compare.
void AnimalFullHistoryPresenter::initializeView()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    qint64 id = machine ? machine->getAnimalID() : -1;
    updateAnimalIDStateInLookupView();
    updateIdValuesInLookupView();
    if (id <= 0)
        id = -1;
    // The same animal again: nothing is queried or attached anew.
    if (id == m_animalId)
        return;
    m_animalId = id;
    m_model->setAnimalID(id);
    if (m_view)
        m_view->setTableModel(m_decorator);
}

QList<QSharedPointer<AbstractContextAction>> AnimalFullHistoryPresenter::availableActions() const
{
    QList<QSharedPointer<AbstractContextAction>> actions = IdLookupPresenter::availableActions();
    if (m_fieldSetupAction && m_fieldSetupAction->action())
        actions << m_fieldSetupAction;
    return actions;
}

// Returns the model without the padding, so a row number taken from the view can lie beyond its
// last row.
QSharedPointer<AbstractTableModelWithRowSessionId> AnimalFullHistoryPresenter::sourceModel() const
{
    return m_model;
}

void AnimalFullHistoryPresenter::tableViewMinNumOfRowsChanged(int rows)
{
    m_decorator->setMinRows(rows);
}

void AnimalFullHistoryPresenter::eh_animalRecordOpened(qint64 animalId)
{
    Q_UNUSED(animalId)
    QLOG(Log::Debug | Log::Data) << "AnimalFullHistoryPresenter::eh_animalRecordOpened()";
    initializeView();
}

void AnimalFullHistoryPresenter::eh_unknownAnimal()
{
    QLOG(Log::Debug | Log::Data) << "AnimalFullHistoryPresenter::eh_unknownAnimal()";
    initializeView();
}

// The finished animal stays on show; the table moves on with a later record, unknown animal or
// clear signal.
void AnimalFullHistoryPresenter::eh_endOfAnimal(qint64 animalId)
{
    Q_UNUSED(animalId)
    QLOG(Log::Debug | Log::Data) << "AnimalFullHistoryPresenter::eh_endOfAnimal()";
}

void AnimalFullHistoryPresenter::eh_animalTableRowUpdated(qint64 id, QList<QString> columns)
{
    // Updates to other animals are ignored, and the table's records are not queried again here.
    Q_UNUSED(columns)
    if (id == m_animalId)
        updateIdValuesInLookupView();
}

// The table is not emptied directly: the machine's current ID decides, and an unchanged ID leaves
// the rows as they are.
void AnimalFullHistoryPresenter::eh_clearTableview()
{
    initializeView();
}

void AnimalFullHistoryPresenter::eh_clearFields()
{
    clearAllIdValuesInLookupView();
}

void AnimalFullHistoryPresenter::eh_animalIDStateChanged()
{
    updateAnimalIDStateInLookupView();
}
