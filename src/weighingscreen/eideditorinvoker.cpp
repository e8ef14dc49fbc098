/*
 * Diverts the next EID from the session state machine to one table cell. Arming cuts the relay's
 * connection to the state machine and remembers the cell; the next EID, or a call to disarm, ends
 * the wait and restores the connection where that is due. The object listens to the relay all its
 * life, and m_armed decides whether an EID is acted on.
 */
#include "weighingscreen/eideditorinvoker.h"

#include "logging/debuglogger.h"
#include "misc/scopedeidandserialdisconnector.h"
#include "serialport/electronicidportmodel.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

namespace {
SM::StateMachineSignaller* eidInvokerSignaller()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    return machine ? machine->getSignaller() : nullptr;
}
} // namespace

EIDEditorInvoker::EIDEditorInvoker()
{
    bool ok = false;
    if (ElectronicIDPortModel* eids = ElectronicIDPortModel::instance())
        ok = connect(eids, &ElectronicIDPortModel::eidReceived, this, &EIDEditorInvoker::eh_EIDReceived);
    if (!ok)
        QLOG(Log::Warning | Log::Win) << "EIDEditorInvoker::EIDEditorInvoker - no EID relay to listen to";
}

// A scan still waiting must be ended here, or the state machine would stay cut off from its EIDs.
EIDEditorInvoker::~EIDEditorInvoker()
{
    disarm();
}

bool EIDEditorInvoker::cutStateMachineEids()
{
    ElectronicIDPortModel* eids = ElectronicIDPortModel::instance();
    SM::StateMachineSignaller* signaller = eidInvokerSignaller();
    if (!eids || !signaller)
        return false;
    // However the start-up made it (by signature or by member pointer).
    const bool bySignature =
        QObject::disconnect(eids, SIGNAL(eidReceived(QString)), signaller, SLOT(eh_EIDReceived(QString)));
    const bool byMember = QObject::disconnect(eids, &ElectronicIDPortModel::eidReceived, signaller,
                                              &SM::StateMachineSignaller::eh_EIDReceived);
    return bySignature || byMember;
}

void EIDEditorInvoker::enableEIDScanToInitateEditor(const QModelIndex& index)
{
    QLOG(Log::Debug | Log::Win) << "Starting scan";
    const bool wasConnected = cutStateMachineEids();
    // Arming again keeps what the first arming must restore.
    if (!m_armed)
        m_restore = wasConnected || ScopedEidAndSerialDisconnector::disconnectionDepth() > 0;
    else
        m_restore = m_restore || wasConnected;
    m_armed = true;
    m_index = index;
}

void EIDEditorInvoker::disarm()
{
    if (!m_armed)
        return;
    m_armed = false;
    m_index = QPersistentModelIndex();
    // A screen that keeps EIDs for itself gives them back when it closes.
    if (!m_restore || ScopedEidAndSerialDisconnector::disconnectionDepth() > 0)
        return;
    ElectronicIDPortModel* eids = ElectronicIDPortModel::instance();
    SM::StateMachineSignaller* signaller = eidInvokerSignaller();
    if (!eids || !signaller)
        return;
    // Cutting once more before connecting leaves a single connection; with two, the state machine
    // would receive each EID twice.
    cutStateMachineEids();
    connect(eids, &ElectronicIDPortModel::eidReceived, signaller, &SM::StateMachineSignaller::eh_EIDReceived);
}

void EIDEditorInvoker::eh_EIDReceived(QString eid)
{
    if (!m_armed)
        return;
    // The index is copied first because disarm clears m_index. Being persistent, it has followed
    // its row through insertions and removals, and turns invalid if the row is removed.
    const QModelIndex index = m_index;
    // The row has gone: the scan is given up rather than left to swallow
    // every later EID.
    if (!index.isValid()) {
        QLOG(Log::Debug | Log::Win) << "EIDEditorInvoker::eh_EIDReceived - the scanned cell is gone";
        disarm();
        return;
    }
    QLOG(Log::Debug | Log::Win) << QStringLiteral("Scan finished \"%1\"").arg(eid);
    // Disarming comes before the signal so that a receiver finds the scan finished and may arm a
    // new one without having it cancelled here.
    disarm();
    emit startEditOnIndex(index, eid);
}
