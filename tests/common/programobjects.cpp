/*
 * Brings up the program's objects step by step, the database opened before its file is examined
 * and both before any start-up object is made, and gives up at the first step that fails.
 */
#include "programobjects.h"

#include "database/database.h"
#include "logging/telemetrylogger.h"
#include "startup/initialise.h"
#include "singleton/singleton.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"

#include <QCoreApplication>

namespace TestSupport {

// `reason` must point to a string: it is written on failure only, so success shows in the returned
// pointer, not in an empty text.
QObject* startProgramObjects(bool withTelemetry, QString* reason)
{
    QString failure;
    if (!SimulatedBoard::prepare()) {
        *reason = QStringLiteral("the simulated board could not be prepared");
        return nullptr;
    }
    createT<INamingService>(QCoreApplication::instance());
    if (!Database::openConnection(&failure)) {
        *reason = QStringLiteral("database not opened: ") + failure;
        return nullptr;
    }
    if (Database::examineFile(&failure) != Database::FileState::Usable) {
        *reason = QStringLiteral("database not usable: ") + failure;
        return nullptr;
    }
    // Made only once the database is usable, so the earlier failures return with no parent to
    // delete.
    auto* parent = new QObject;
    if (withTelemetry)
        Singleton<TelemetryLogger>::construct(parent);
    if (!Initialise::everything(parent, false)) {
        // Left to the failing test: objects made so far may still be wired.
        *reason = QStringLiteral("the start-up objects were not all made");
        return nullptr;
    }
    return parent;
}

} // namespace TestSupport
