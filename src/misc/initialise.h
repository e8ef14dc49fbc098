#pragma once

#include <QList>

class ActiveObject;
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

    // Appends to the list (no check for null or duplicates); objects appended
    // after startActiveObjects() has run are started by whoever made them.
    static void addActiveObject(ActiveObject* object);
    // Calls start() on a copy of the list, in the order of addition.
    static void startActiveObjects();

    static QList<ActiveObject*> m_activeObjects;
};
