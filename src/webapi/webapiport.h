#pragma once

#include <QtGlobal>

// The port the running program's web API serves on: the unit's own, or on
// the simulated board the one its port file names (a decimal number), so
// programs on several boards of one machine do not all contend for the
// unit's port. Anything else in that file leaves the unit's port.
namespace WebApiPort {
constexpr quint16 kUnitPort = 9000;
constexpr const char* kSimulatedPortFile = "/sim/web_api_port";

quint16 serving();
} // namespace WebApiPort
