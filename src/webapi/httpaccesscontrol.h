#pragma once

#include "security/logonthrottle.h"
#include "webapi/httpaccessrule.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>

class ISecurityManager;
class User;

namespace Pillow {
class HttpConnection;
}

// Decides whether a web API request may go ahead. With security on, a
// request that needs a user carries HTTP Basic credentials of one of the
// security manager's users, checked against the users model without touching
// whoever is logged on at the keypad; the role then needs what the rule
// asks. Failed checks are counted per client address, and an address that
// failed too often is refused unchecked for a growing time (LogonThrottle),
// apart from the keypad's own count. The program's serial command adapter
// instead sends the serial secret, a random text made once per process and
// kept only in memory, which counts as a master user and is accepted from
// loopback addresses only. Credentials never reach the log.
//
// The web server makes one; resource handlers find it through instance().
// A handler without one refuses every request that is not open. Made with a
// null security manager, security counts as off (tests).
class HttpAccessControl : public QObject
{
    Q_OBJECT

public:
    enum class Verdict { Allowed, Unauthenticated, Forbidden };

    // The request header that carries the serial secret.
    static constexpr const char* kSerialSecretHeader = "X-Quorvel-Serial-Secret";
    // Distinct addresses whose failures are remembered at most.
    static constexpr int kMaxThrottledAddresses = 1024;

    HttpAccessControl(ISecurityManager* securityManager, QObject* parent);
    ~HttpAccessControl() override;

    // The access control most recently made and still alive; null when none.
    static HttpAccessControl* instance();

    // The secret of this process: 32 random bytes as 64 hexadecimal digits,
    // made on the first call.
    static QByteArray serialSecret();
    // The raw header line that authenticates the serial command adapter.
    static QByteArray serialSecretHeaderLine();

    Verdict check(const HttpAccessRule& rule, Pillow::HttpConnection* connection);
    // The same from the parts of a request.
    Verdict check(const HttpAccessRule& rule, const QByteArray& authorization, const QByteArray& serialSecret,
                  const QHostAddress& address);
    // Milliseconds before the address's credentials are checked again.
    qint64 retryAfterMs(const QHostAddress& address) const;

    // For tests: a clock the test moves on itself, for every address.
    void setThrottleClock(LogonThrottle::Clock clock);

private:
    bool securityOn() const;
    // The user of the credentials, or an invalid user.
    User authenticate(const QByteArray& authorization, bool* given);
    bool verifyPassword(const User& user, const QString& password);
    QByteArray credentialTag(const QString& userName, const QString& password, const QString& stored) const;
    LogonThrottle& throttleOf(const QString& address);
    void recordFailure(const QString& address);

    ISecurityManager* m_securityManager;
    QHash<QString, LogonThrottle> m_throttles;
    LogonThrottle::Clock m_clock;
    // Keyed digests of credentials checked recently, by user name in lower
    // case: the password hash costs tens of milliseconds per check, and an
    // API client sends its credentials with every request. The key is random
    // per process; a changed stored password makes the entry stale.
    QHash<QString, QByteArray> m_verified;
    QByteArray m_tagKey;
};
