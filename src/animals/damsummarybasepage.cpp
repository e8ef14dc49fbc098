/*
 * Keeps a dam summary in step with the state machine. The dam and weight record ids come from the
 * damIsSet signal, or are read from the machine at construction and after a weight record is
 * deleted. All three paths end in one slot, which clears the widget and refills it from the animal
 * and weight tables.
 */
#include "animals/damsummarybasepage.h"

#include "animals/damsummarywidget.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "logging/telemetrylogger.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QVBoxLayout>

DamSummaryBasePage::DamSummaryBasePage(QWidget* parent)
    : BasePage(parent)
    , m_widget(new DamSummaryWidget(this))
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_widget);
    setWidgetResizable(true);
    setWidget(body);

    if (SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance()) {
        // The signal reports only later changes, so a dam that is already set is loaded here
        // first.
        eh_damInfoChanged(machine->getDamID(), machine->getDamWeightRecordID());
        if (SM::StateMachineSignaller* signaller = machine->getSignaller())
            connect(signaller, &SM::StateMachineSignaller::damIsSet, this, &DamSummaryBasePage::eh_damInfoChanged);
    }
    if (Database::m_instance && Database::m_instance->m_weightTablePublisher)
        connect(Database::m_instance->m_weightTablePublisher, &DatabaseTableEventPublisher::rowDeleted, this,
                &DamSummaryBasePage::eh_weightRecordDeleted);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("dam summary screen loaded"));
}

// Clears before testing the id, so -1, meaning no dam, leaves the summary blank and no data of the
// previous dam remains.
void DamSummaryBasePage::eh_damInfoChanged(qint64 damId, qint64 damWeightRecordId)
{
    m_widget->clearDamInfo();
    if (damId == -1)
        return;
    const AVMap animalData =
        AnimalTableModel::m_instance ? AnimalTableModel::m_instance->getAllDataOfAvailableColumns(damId) : AVMap();
    // A table model that does not exist gives an empty map, and the widget is still filled with
    // what the other one supplies.
    const AVMap weightData = WeightTableModel::_instance
                                 ? WeightTableModel::_instance->getAllFieldsExceptForeignKeys(damWeightRecordId)
                                 : AVMap();
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    FieldList layout = fields && fields->layouts()
                           ? fields->layouts()->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1)
                           : FieldList();
    m_widget->setDamInfo(animalData, weightData, layout);
}

// The slot takes no row id, so it reloads after any deletion, whether or not the record was the
// dam's. The ids are read afresh from the machine instead of being kept here.
void DamSummaryBasePage::eh_weightRecordDeleted()
{
    if (SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance())
        eh_damInfoChanged(machine->getDamID(), machine->getDamWeightRecordID());
}
