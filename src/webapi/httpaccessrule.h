#pragma once

#include <QtGlobal>

// What a web API request needs of its client: nothing, any user, a user
// whose role holds the permission bits (Role::Permission) or a user of the
// master role. While security is off every request is open, unless the rule
// says it is checked even then.
struct HttpAccessRule
{
    enum Kind { Open, AnyUser, Permission, Master };

    Kind kind = AnyUser;
    quint32 permission = 0;
    bool evenWithSecurityOff = false;

    static HttpAccessRule open() { return {Open, 0, false}; }
    static HttpAccessRule anyUser() { return {AnyUser, 0, false}; }
    static HttpAccessRule needing(quint32 permission) { return {Permission, permission, false}; }
    static HttpAccessRule master() { return {Master, 0, false}; }
    // The same rule, in force also while security is off.
    HttpAccessRule always() const { return {kind, permission, true}; }
};
