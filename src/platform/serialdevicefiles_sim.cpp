/*
 * Adds every wired port name to one SimulatedSerialPorts; a name that fails does not keep the
 * later ones from being added.
 */
#include "platform/serialdevicefiles.h"

#include "platform/simulatedserialports_sim.h"

bool SerialDeviceFiles::prepare(QObject* parent)
{
    auto* ports = new SimulatedSerialPorts(parent);
    bool allReady = true;
    for (const QString& name : wiredDeviceNames())
        allReady = ports->addDevice(name) && allReady;
    return allReady;
}
