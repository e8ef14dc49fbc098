#pragma once

#include "security/role.h"

#include <QString>

class IGeneralSetupModel;
class IPowerSavings;
class ISecurityManager;

// What the USB gadgets, the memory-stick watcher and the save to a stick use
// of the rest of the program: the general setup (the USB mode, the first-time
// wizard), the power savings and the security state. Null members stand for
// the application object's own; tests give theirs.
struct UsbContext
{
    IGeneralSetupModel* generalSetup = nullptr;
    IPowerSavings* powerSavings = nullptr;
    ISecurityManager* security = nullptr;

    // The given object, else the application's; null when neither exists.
    IGeneralSetupModel* resolvedGeneralSetup() const;
    IPowerSavings* resolvedPowerSavings() const;
    ISecurityManager* resolvedSecurity() const;

    // The active USB mode is the given one (0 mass storage, 1 Ethernet, 2 serial).
    bool isUsbMode(int mode) const;
    bool isFirstTimeWizardFinished() const;
    // With security on and nobody logged on, the database and the current
    // settings must not leave the unit.
    bool isUserDataLocked() const;

    // What a database given back through the USB disk could change: the
    // accounts and roles, the records (added, edited, the protected ones
    // among them, deleted) and the setup it holds.
    static constexpr quint32 kDatabaseExchangeRights = Role::ManageUsers | Role::ChangeSetup | Role::AddData
        | Role::EditData | Role::EditProtectedData | Role::DeleteData;
    // Whether the database may go out to a PC and come back: with security
    // off always, with it on only while a user whose role holds
    // kDatabaseExchangeRights is logged on.
    bool mayExchangeDatabase() const;

    // A board path as a shell word: resolved through the board root and
    // single-quoted.
    static QString shellPath(const QString& boardPath);
};
