#pragma once

#include "security/logonthrottle.h"
#include "security/user.h"
#include "webapi/httpaccessrule.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QThreadPool>

class ISecurityManager;
class PasswordCheck;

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
// A password check costs a deliberately slow hash, which must not hold the
// GUI thread (keys, the weighing, the other clients). So the web server
// offers each request to prepare() before its resources: credentials that
// need a check are checked on a worker thread, one request at a time in
// arrival order (each failure counts before the next check starts, so
// parallel requests gain no extra guesses), and the request goes on
// (requestPrepared) with the answer kept for its resources' check() calls.
// An unknown user name costs the same check as a known one.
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

    // Uses the answer prepare() found for the request; without one the
    // password is checked here, on the calling thread.
    Verdict check(const HttpAccessRule& rule, Pillow::HttpConnection* connection);
    // The same from the parts of a request, checked on the calling thread.
    Verdict check(const HttpAccessRule& rule, const QByteArray& authorization, const QByteArray& serialSecret,
                  const QHostAddress& address);
    // The role the request acts in, as check() judged its credentials: the
    // master role for the serial secret from the unit itself, the role of
    // the user the credentials name, or none (id -1) without valid ones.
    Role requestRole(Pillow::HttpConnection* connection);
    // Milliseconds before the address's credentials are checked again.
    qint64 retryAfterMs(const QHostAddress& address) const;

    // For tests: a clock the test moves on itself, for every address.
    void setThrottleClock(LogonThrottle::Clock clock);

public slots:
    // Hands the request on through requestPrepared, at once or once its
    // credentials have been checked on the worker thread.
    void prepare(Pillow::HttpConnection* connection);

signals:
    // The request may go to the resources now.
    void requestPrepared(Pillow::HttpConnection* connection);

private:
    // The credentials of a request waiting for the worker, or being checked.
    struct PendingCheck
    {
        QPointer<Pillow::HttpConnection> connection;
        QByteArray authorization;
        QString address;
    };
    // What the worker found for a request's credentials.
    struct CheckedCredentials
    {
        QByteArray authorization;
        User user {Role(-1, 0)};
    };

    bool securityOn() const;
    Verdict decide(const HttpAccessRule& rule, const QByteArray& authorization, const QByteArray& serialSecret,
                   const QHostAddress& address, const CheckedCredentials* checked);
    Verdict judgeRole(const HttpAccessRule& rule, const User& user, const QString& address) const;
    // User name and password of Basic credentials; false when there are none
    // (no "Basic" header) or they cannot be read (given is then true).
    static bool readBasic(const QByteArray& authorization, QString* userName, QString* password, bool* given);
    // The user of the credentials, or an invalid user.
    User authenticate(const QByteArray& authorization, bool* given);
    bool verifyPassword(const User& user, const QString& password);
    bool isRemembered(const User& user, const QString& password) const;
    void remember(const User& user, const QString& password);
    QByteArray credentialTag(const QString& userName, const QString& password, const QString& stored) const;
    LogonThrottle& throttleOf(const QString& address);
    void recordFailure(const QString& address);
    void startNextCheck();
    void finishCheck(const PasswordCheck& check);
    void keepAnswer(Pillow::HttpConnection* connection, const CheckedCredentials& checked);
    void eh_requestCompleted(Pillow::HttpConnection* connection);
    void eh_connectionDestroyed(QObject* connection);

    ISecurityManager* m_securityManager;
    QHash<QString, LogonThrottle> m_throttles;
    LogonThrottle::Clock m_clock;
    // Keyed digests of credentials checked recently, by user name in lower
    // case: the password hash costs tens of milliseconds per check, and an
    // API client sends its credentials with every request. The key is random
    // per process; a changed stored password makes the entry stale.
    QHash<QString, QByteArray> m_verified;
    QByteArray m_tagKey;
    QQueue<PendingCheck> m_waiting;
    PendingCheck m_checking;
    bool m_isChecking = false;
    // Answers by connection, until its request is answered.
    QHash<QObject*, CheckedCredentials> m_checked;
    // One thread: checks run one after another.
    QThreadPool m_worker;
};
