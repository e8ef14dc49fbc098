#include "misc/initialise.h"

#include "database/database.h"
#include "hardware/activeobject.h"
#include "logging/debuglogger.h"
#include "platform/serialdevicefiles.h"
#include "quorvelapp.h"
#include "serialport/serial.h"

QList<ActiveObject*> Initialise::m_activeObjects;

bool Initialise::everything(QObject* parent, bool favouriteUpdate)
{
    // Each subsystem adds its creation and connection steps in its phase, in
    // this order:
    //   1. application object, key pad, style, database
    //   2. board devices and radios
    //   3. session, logging, terminal, table models, live weight
    //   4. calculated features
    //   5. session state machine and its listeners
    //   6. weighing engine, USB device gadgets, settings, history, translations
    //   7. splash screen and the database's start-up repair, whose refusal
    //      returns false
    //   8. after a successful repair (web API server unless favouriteUpdate)
    Q_UNUSED(favouriteUpdate)

    // Phase 1: the application object first of all.
    Singleton<QuorvelApp>::construct(parent);

    // Phase 1: the database object; installing or upgrading the schema comes
    // before anything else reads the file. The fields the upgrades created get
    // their factory settings after the start-up repair (phase 8).
    const QStringList createdFields = Database::Initialise(parent);
    Q_UNUSED(createdFields)

    // Phase 2: the serial device files (bridged lines on the simulated board)
    // exist before any port opens them. Until the port manager takes them
    // over, the three wired ports are made here so that they answer serial
    // commands.
    SerialDeviceFiles::prepare(parent);
    for (const char* path : {Serial::kPort1Path, Serial::kPort2Path, Serial::kUsbGadgetPath})
        new Serial(parent, QString::fromLatin1(path));

    // Phase 6, settings document: the clients take their stored settings; a
    // missing or unreadable document is replaced by one written from what
    // the clients now hold.
    if (!Singleton<QuorvelApp>::instance().restoreCurrentSettings()) {
        QLOG(Log::System | Log::Favs) << "Factory defaults failed to load settings_current.kvfav file";
        if (Singleton<QuorvelApp>::instance().saveCurrentSettings()) {
            QLOG(Log::System | Log::Favs) << "Factory defaults saved to new settings_current.kvfav file";
        }
    }

    return true;
}

void Initialise::addActiveObject(ActiveObject* object)
{
    m_activeObjects.append(object);
}

void Initialise::startActiveObjects()
{
    const QList<ActiveObject*> objects = m_activeObjects;
    for (ActiveObject* object : objects)
        object->start();
}
