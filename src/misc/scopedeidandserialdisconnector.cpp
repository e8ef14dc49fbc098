/*
 * Cuts the signaller off from two input sources and reconnects them when the last cutting object
 * is destroyed. A static depth shared by the objects counts the cuts in force; cutInputs() runs in
 * disconnect() and again in the destructor, just before the reconnects. The guarded pointers taken
 * in disconnect() decide what the destructor can still restore.
 */
#include "misc/scopedeidandserialdisconnector.h"

#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "serialport/electronicidportmodel.h"
#include "serialport/serialportmanager.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

int ScopedEidAndSerialDisconnector::m_disconnectionDepth = 0;

ScopedEidAndSerialDisconnector::ScopedEidAndSerialDisconnector(QObject* parent)
    : QObject(parent)
{
}

ScopedEidAndSerialDisconnector::~ScopedEidAndSerialDisconnector()
{
    if (!m_counted)
        return;
    // Lowered before the test: with two nested objects the first to go leaves 1 and restores
    // nothing, the second leaves 0 and reconnects, whichever was made first.
    --m_disconnectionDepth;
    if (m_disconnectionDepth > 0 || !m_signaller)
        return;
    // Whatever was connected meanwhile is cut first: each input ends up
    // connected exactly once.
    cutInputs();
    if (m_eidSource)
        m_eidDisconnector.reconnect();
    if (m_scannedDataSource)
        m_scannedDataDisconnector.reconnect();
}

void ScopedEidAndSerialDisconnector::disconnect()
{
    // A second count would never be taken back, since the destructor lowers the depth once, and
    // the inputs would stay cut.
    if (m_counted)
        return;
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    SM::StateMachineSignaller* signaller = machine ? machine->getSignaller() : nullptr;
    if (!signaller) {
        QLOG(Log::Debug | Log::State) << "ScopedEidAndSerialDisconnector::disconnect - no state machine to keep IDs from";
        return;
    }
    m_signaller = signaller;
    m_eidSource = ElectronicIDPortModel::m_instance;
    if (Singleton<QuorvelApp>::exists())
        m_scannedDataSource = Singleton<QuorvelApp>::instance().serialPortManager();
    cutInputs();
    m_counted = true;
    ++m_disconnectionDepth;
}

void ScopedEidAndSerialDisconnector::cutInputs()
{
    auto* signaller = qobject_cast<SM::StateMachineSignaller*>(m_signaller.data());
    if (!signaller)
        return;
    if (auto* eids = qobject_cast<ElectronicIDPortModel*>(m_eidSource.data())) {
        m_eidDisconnector.disconnect(eids, SIGNAL(eidReceived(QString)), signaller, SLOT(eh_EIDReceived(QString)));
        // The signature form above does not match connections made by member pointer, so those are
        // cut separately.
        QObject::disconnect(eids, &ElectronicIDPortModel::eidReceived, signaller,
                            &SM::StateMachineSignaller::eh_EIDReceived);
    }
    if (auto* ports = qobject_cast<SerialPortManager*>(m_scannedDataSource.data())) {
        m_scannedDataDisconnector.disconnect(ports, SIGNAL(dataScanned(QString,QString)), signaller,
                                             SLOT(eh_ScannedDataEntry(QString,QString)));
        QObject::disconnect(ports, &SerialPortManager::dataScanned, signaller,
                            &SM::StateMachineSignaller::eh_ScannedDataEntry);
    }
}
