#pragma once

#include <QDateTime>
#include <QString>

class QSqlError;

// While a copy of the database is lent (on the USB disk a PC holds, to come
// back and take the database's place), nothing may write the database: a
// change made meanwhile would go with the file when the copy is installed.
// SQLite itself refuses: an authorizer on the program's connection denies,
// when it is prepared, every statement that would change the file (rows,
// tables, indexes, triggers, views, a pragma stored in the file), those
// prepared before the lending too (SQLite prepares them again); the
// temporary schema, which is not in the file, stays writable. Each refusal
// is noted for SqlRefusal with the lending's reason, so that every writer
// that tells why it failed tells this. What still reaches the file (another
// process, a bug) is found when the copy comes back: the file's state at the
// lending is kept to compare. GUI thread, default connection.
class DatabaseLending
{
public:
    DatabaseLending() = delete;

    // Lends the database from now on; reason says why a write is refused,
    // as the user reads it. The file's state is noted.
    static void begin(const QString& reason);
    // The database is the unit's own again: writes are taken.
    static void end();
    static bool isLent() { return s_lent; }
    // Why writes are refused; empty while the database is not lent.
    static QString reason();

    // Refuses writes on the default connection, opened anew, while lent;
    // does nothing otherwise.
    static void guardConnection();

    // Whether the refusal was the lending's.
    static bool isRefusal(const QSqlError& error);

    // Whether the database file is not as it was when it was lent (its size,
    // its last change or SQLite's change counter in its header differ, or it
    // cannot be read); how says what differs. True while not lent: nothing
    // vouches for the file then.
    static bool fileChangedSinceLent(QString* how);

private:
    struct FileState
    {
        bool readable = false;
        qint64 size = -1;
        QDateTime modified;
        quint32 changeCounter = 0;
    };
    static FileState fileState();
    static void setAuthorizer(bool refusing);
    static int authorize(void*, int action, const char* first, const char* second, const char* schema,
                         const char* trigger);

    static bool s_lent;
    static bool s_temporaryTriggerChecked;
    static QString s_reason;
    static FileState s_lentState;
};
