#pragma once

#include <QString>

class QObject;

namespace TestSupport {

// The program's start-up run inside the test process, on the test's own
// board (a TestBoard made first): the simulated board, the naming service,
// the database file and every start-up object under a new parent, with the
// telemetry logger when asked. Returns the parent, which the test deletes,
// or null with what failed in reason.
QObject* startProgramObjects(bool withTelemetry, QString* reason);

} // namespace TestSupport
