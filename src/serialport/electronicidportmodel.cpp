/*
 * Relays EIDs through one shared object: what reaches its slot and the entries of a fixed
 * simulation list leave by the same signal.
 */
#include "serialport/electronicidportmodel.h"

#include "logging/debuglogger.h"

ElectronicIDPortModel* ElectronicIDPortModel::m_instance = nullptr;

ElectronicIDPortModel::ElectronicIDPortModel(QObject* parent)
    : QObject(parent)
    , m_simulatedEids({QStringLiteral("111"), QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789")})
{
}

ElectronicIDPortModel::~ElectronicIDPortModel()
{
    // Lets instance() report null from here on and a later Initialise pass its assertion.
    m_instance = nullptr;
}

void ElectronicIDPortModel::Initialise(QObject* parent)
{
    QV_ASSERT(ElectronicIDPortModel::m_instance == NULL);
    m_instance = new ElectronicIDPortModel(parent);
}

void ElectronicIDPortModel::eh_EidReceived(const QString& eid)
{
    emit eidReceived(eid);
}

void ElectronicIDPortModel::simulateAnotherEID()
{
    QLOG(Log::Debug) << "ElectronicIDPort::simulateAnotherEID()";
    const QString eid = m_simulatedEids.at(m_simulationIndex);
    // Wraps after the last entry: with four EIDs the index runs 0, 1, 2, 3, 0.
    m_simulationIndex = (m_simulationIndex + 1) % m_simulatedEids.size();
    emit eidReceived(eid);
}
