#pragma once

#include <QString>

// Tells the user at start-up that "db" failed its validity check and waits
// for any key; the launcher then resets the data. Shown before the screen
// framework exists, as the crash notice with the database's message and the
// fonts and sizes of the fitted panel (the font factory and the style
// library must exist).
class CorruptDatabaseNotice
{
public:
    CorruptDatabaseNotice() = delete;

    static QString text();
    // Logs the notice, shows it and returns after a key press. On a platform
    // without keyboard input ("offscreen", "minimal") it returns at once.
    static void exec();
};
