#include "statemachine/statemachinesignaller.h"

#include "database/animaltablemodel.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "quorvelapp.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionstatemachine.h"

#include <QDebug>

namespace SM {

StateMachineSignaller::StateMachineSignaller(ISessionStateMachine* machine)
    : QObject(nullptr)
    , m_machine(machine)
{
}

StateMachineSignaller::~StateMachineSignaller() = default;

void StateMachineSignaller::emitAnimalRecordOpened(qint64 animalId)
{
    emit animalRecordOpened(animalId);
}

void StateMachineSignaller::emitDataEnteredForAnimalTable(qint64 animalId)
{
    emit dataEnteredForAnimalTable(animalId);
}

void StateMachineSignaller::emitEndOfAnimal(qint64 animalId)
{
    emit endOfAnimal(animalId);
}

void StateMachineSignaller::emitFeaturesUpdated(const AVMap& values)
{
    // The text is built only when it is logged.
    if (Singleton<DebugLogger>::exists() && Singleton<DebugLogger>::instance().isEnabled(Log::Debug | Log::State)) {
        QString text;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (!it.value().isNull())
                text += QStringLiteral(" [") + it.key() + QStringLiteral("]=") + it.value().toString();
        }
        QLOG(Log::Debug | Log::State) << "StateMachineSignaller::emitFeaturesUpdated:" << text;
    }
    emit featuresUpdated(values);
}

bool StateMachineSignaller::isSameEid(const QString& eid) const
{
    return m_machine->getAllData().value(AnimalTableModel::kEIDColumnName).toString() == eid;
}

void StateMachineSignaller::eh_EIDReceived(QString eid)
{
    if (isSameEid(eid)) {
        qDebug() << "void StateMachineSignaller::eh_EIDReceived(): same EID:" << eid;
        return;
    }
    m_machine->enqueueEventNormalPri(new QEvent(static_cast<QEvent::Type>(PreID)));
    m_machine->enqueueEventNormalPri(new IDReceived(AnimalTableModel::kEIDColumnName, eid));
}

void StateMachineSignaller::eh_DataEntry(QString field, QString value)
{
    const FieldPtr entered = Singleton<QuorvelApp>::instance().fieldManager()->getField(field, true);
    if (!entered || !entered->isIDType()) {
        m_machine->enqueueEventNormalPri(new DataEntryEvent(field, value));
        return;
    }
    if (value.isEmpty()) {
        m_machine->enqueueEventNormalPri(new IDClearedEvent(field));
        return;
    }
    m_machine->enqueueEventNormalPri(new QEvent(static_cast<QEvent::Type>(PreID)));
    m_machine->enqueueEventNormalPri(new IDReceived(field, value));
}

void StateMachineSignaller::eh_ScannedDataEntry(QString field, QString value)
{
    eh_DataEntry(field, value);
    emitFeaturesUpdated(AVMap {{field, value}});
}

} // namespace SM
