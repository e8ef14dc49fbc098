#pragma once

// Saving and restoring the unit's two own settings documents (the current
// settings and the automatic backup) with every settings client.
class ICurrentSettings
{
public:
    virtual ~ICurrentSettings() = default;

    virtual bool saveCurrentSettings() = 0;
    virtual bool restoreCurrentSettings() = 0;
    virtual bool saveBackupSettings() = 0;
    virtual bool restoreBackupSettings() = 0;
};
