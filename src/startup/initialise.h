#pragma once

#include <QList>
#include <QStringList>

class ActiveObject;
class IFieldLayoutSetupModel;
class QObject;

// Builds the program's long-lived object graph at start-up in its fixed order,
// and keeps the list of active objects that start once the main window exists.
class Initialise
{
public:
    Initialise() = delete;

    // Called once by main() after the database has been opened. Every object
    // made here gets `parent` as QObject parent. Returns false when start-up
    // must stop: the database has no usable schema (Database::startupFailure()
    // says why) or the database's start-up repair refused.
    static bool everything(QObject* parent, bool favouriteUpdate);
    // Destroys what everything() made: the shared weight-recording history
    // first (it uses models the parent owns), then the parent, then the role,
    // user, session and weight tables, which have no Qt parent because the
    // rest of the program reaches them through their instances until the
    // parent is gone. Nothing is left registered in the naming service.
    static void releaseEverything(QObject* parent);
    // What start-up leaves until its first screen is shown, started from the
    // event loop once it is: the simulated board's Bluetooth services
    // (BluetoothTools::startServices) and the radios' board scripts
    // (FirstScreenHold, held from the start of everything() and released one
    // at a time; a start-up that stops forgets them in releaseEverything);
    // the shared weight-recording
    // history's read of the current session, in a turn of its own; then, a
    // slice per turn of the loop, the repair's look for dates kept as text
    // (Database::deferTextDateCheck) and the widest values of the records'
    // fields that start-up did not measure (FieldLayoutTable::deferWidths).
    // The read and the slices stop with `parent`, or once the program's exit
    // has begun (FirstScreenHold::exitBegins). Once all of it has ended, a
    // line says so in the log.
    static void afterFirstScreen(QObject* parent);

    // Installs the translation file of the regional language and country
    // ("quorvel_<code>.qm" in the working directory, or its bananas variant),
    // replacing the one installed before; a missing file is logged and the
    // source texts show. Needs the application object.
    static void installLanguageTranslations();
    // Sets the application style sheet (only the first time) and makes the
    // program's font families available. Before the first widget.
    static void loadStyleSheetAndFonts();

    // The start-up phase that runs ("3 session, ..."), empty outside them.
    static QString currentPhase();
    // Between two steps of start-up the event loop answers what came in
    // (serial commands, keys), unless a database transaction is open; true
    // when it turned.
    static bool letEventLoopTurn();

    // Appends to the list (no check for null or duplicates); objects appended
    // after startActiveObjects() has run are started by whoever made them.
    static void addActiveObject(ActiveObject* object);
    // Calls start() on a copy of the list, in the order of addition; an
    // object that starts after the first screen does so when the first
    // screen is shown (FirstScreenHold), if start-up holds it until then.
    static void startActiveObjects();

    // Fields flagged as new in the field catalogue (created by schema
    // upgrades or from outside the setup screens) join the end of the
    // data-entry form and data table layouts, hidden; the history and list
    // layouts are cleared, the current settings document is saved and the
    // flags are cleared last, so that an interrupted start repeats the work.
    static void checkXMLForExternallyCreatedFields(IFieldLayoutSetupModel* layoutSetupModel);
    static void _processNewlyCreatedFields(IFieldLayoutSetupModel* layoutSetupModel, const QStringList& fields);

    static QList<ActiveObject*> m_activeObjects;
};
