/*
 * Judges the credentials of web requests and keeps the slow password hash off the calling thread.
 * A request first passes prepare(), which queues it if it carries readable Basic credentials;
 * startNextCheck() settles what it can at once and gives the worker one check at a time, and
 * finishCheck() records the outcome and moves the queue on. The answer waits in m_checked until
 * the request completes, where check() and requestRole() find it by connection. Both can also
 * judge a request with no kept answer. Failure counts and remembered credentials are shared by
 * both paths and used only on this object's thread; the worker just runs the hash.
 */
#include "webapi/httpaccesscontrol.h"

#include "logging/debuglogger.h"
#include "platform/httpconnection.h"
#include "security/isecuritymanager.h"
#include "security/iusersmodel.h"
#include "security/passwordcheck.h"

#include <botan/mac.h>
#include <botan/mem_ops.h>
#include <botan/system_rng.h>

#include <sys/resource.h>

namespace {
constexpr int kHttpAccessSecretBytes = 32;
constexpr int kHttpAccessTagKeyBytes = 32;

// Nice value of the thread that checks passwords.
constexpr int kHttpAccessWorkerNice = 10;

HttpAccessControl* s_httpAccessInstance = nullptr;

// On the unit's one core the GUI thread (keys, the weighing) goes first; a
// check waits the little it takes. On Linux the nice value is the thread's.
void httpAccessYieldToTheGuiThread()
{
    // The flag is per thread, like the nice value: when the pool lets its idle thread go and later
    // makes another, the new one lowers itself again.
    static thread_local bool lowered = false;
    if (lowered)
        return;
    // Set before the call, so a refused setpriority() is logged once per thread and not with every
    // check.
    lowered = true;
    if (::setpriority(PRIO_PROCESS, 0, kHttpAccessWorkerNice) != 0)
        QLOG(Log::Warning | Log::Sys) << "HttpAccessControl - password checks run at the GUI thread's priority";
}

QByteArray httpAccessRandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    Botan::system_rng().randomize(reinterpret_cast<std::uint8_t*>(bytes.data()), std::size_t(bytes.size()));
    return bytes;
}

// The sizes must match first, because the comparison takes one length for both buffers. Its time
// does not depend on where the bytes differ.
bool httpAccessSameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size()
           && Botan::constant_time_compare(reinterpret_cast<const std::uint8_t*>(a.constData()),
                                           reinterpret_cast<const std::uint8_t*>(b.constData()),
                                           std::size_t(a.size()));
}
} // namespace

HttpAccessControl::HttpAccessControl(ISecurityManager* securityManager, QObject* parent)
    : QObject(parent)
    , m_securityManager(securityManager)
    , m_tagKey(httpAccessRandomBytes(kHttpAccessTagKeyBytes))
{
    m_worker.setMaxThreadCount(1);
    s_httpAccessInstance = this;
}

HttpAccessControl::~HttpAccessControl()
{
    // Only its own registration is withdrawn: if A is made, then B, and A goes first, instance()
    // still gives B.
    if (s_httpAccessInstance == this)
        s_httpAccessInstance = nullptr;
    // A check still running finishes; its answer, posted to this object,
    // goes with it.
    m_worker.clear();
    // The running task holds this object's pointer and posts to it, so the destructor must not go
    // on before the task has ended. This can block for the length of one hash.
    m_worker.waitForDone();
}

HttpAccessControl* HttpAccessControl::instance()
{
    return s_httpAccessInstance;
}

QByteArray HttpAccessControl::serialSecret()
{
    static const QByteArray secret = httpAccessRandomBytes(kHttpAccessSecretBytes).toHex();
    return secret;
}

QByteArray HttpAccessControl::serialSecretHeaderLine()
{
    // The line has no line end; whoever puts it into a request adds that.
    return QByteArray(kSerialSecretHeader) + ": " + serialSecret();
}

void HttpAccessControl::setThrottleClock(LogonThrottle::Clock clock)
{
    // Kept as well as handed out, because throttleOf() gives it to the throttles it makes later.
    m_clock = std::move(clock);
    for (LogonThrottle& throttle : m_throttles)
        throttle.setClock(m_clock);
}

bool HttpAccessControl::securityOn() const
{
    return m_securityManager && m_securityManager->isSecurityEnabled();
}

HttpAccessControl::Verdict HttpAccessControl::check(const HttpAccessRule& rule, Pillow::HttpConnection* connection)
{
    const QByteArray authorization = connection->requestHeaderValue("Authorization");
    // A connection can carry several requests, so a kept answer counts only for exactly the
    // Authorization text it was found for. With any other text the credentials are judged afresh
    // in decide().
    const auto checked = m_checked.constFind(connection);
    const bool answered = checked != m_checked.constEnd() && checked->authorization == authorization;
    // The pointer leads into m_checked. It holds because decide() and judgeRole() change nothing
    // in that hash.
    return decide(rule, authorization, connection->requestHeaderValue(kSerialSecretHeader),
                  connection->remoteAddress(), answered ? &*checked : nullptr);
}

HttpAccessControl::Verdict HttpAccessControl::check(const HttpAccessRule& rule, const QByteArray& authorization,
                                                    const QByteArray& serialSecret, const QHostAddress& address)
{
    return decide(rule, authorization, serialSecret, address, nullptr);
}

// The order of the steps matters. Open rules and switched-off security are settled before any
// credentials are looked at; a kept answer comes before the throttle, since its check has been
// counted already; and the throttle comes before both the secret and the password.
HttpAccessControl::Verdict HttpAccessControl::decide(const HttpAccessRule& rule, const QByteArray& authorization,
                                                     const QByteArray& serialSecret, const QHostAddress& address,
                                                     const CheckedCredentials* checked)
{
    if (rule.kind == HttpAccessRule::Open)
        return Verdict::Allowed;
    if (!securityOn() && !rule.evenWithSecurityOff)
        return Verdict::Allowed;

    const QString addressText = address.toString();
    // Checked on the worker: counted (and logged) there.
    if (checked) {
        if (!checked->user.isValid())
            return Verdict::Unauthenticated;
        return judgeRole(rule, checked->user, addressText);
    }

    // While the wait lasts even right credentials are refused. The refusal is not recorded as a
    // failure, so requests sent during the wait do not lengthen it.
    const qint64 wait = retryAfterMs(address);
    if (wait > 0) {
        QLOG(Log::Warning | Log::Sys) << "HttpAccessControl::check - credentials from" << addressText
                                      << "refused unchecked, next check in" << wait << "ms";
        return Verdict::Unauthenticated;
    }

    // A request with the secret header is decided by that header alone: if the secret is refused,
    // its Authorization header is not tried.
    if (!serialSecret.isEmpty()) {
        // Only the program itself knows the secret, and only from the unit.
        if (address.isLoopback() && httpAccessSameBytes(serialSecret, HttpAccessControl::serialSecret())) {
            throttleOf(addressText).recordSuccess();
            return Verdict::Allowed;
        }
        QLOG(Log::Warning | Log::Sys) << "HttpAccessControl::check - serial secret refused from" << addressText;
        recordFailure(addressText);
        return Verdict::Unauthenticated;
    }

    // Tells missing credentials from wrong ones. A request without a Basic header is answered
    // Unauthenticated but not counted, as clients commonly send credentials only after being asked
    // for them.
    bool given = false;
    const User user = authenticate(authorization, &given);
    if (!user.isValid()) {
        if (given) {
            QLOG(Log::Warning | Log::Sys) << "HttpAccessControl::check - wrong credentials from" << addressText;
            recordFailure(addressText);
        }
        return Verdict::Unauthenticated;
    }
    throttleOf(addressText).recordSuccess();
    return judgeRole(rule, user, addressText);
}

// Expects a valid user, which decide() has made sure of; that is why AnyUser needs no test here. A
// refusal is Forbidden and no throttle failure, because the password was right and only the role
// falls short.
HttpAccessControl::Verdict HttpAccessControl::judgeRole(const HttpAccessRule& rule, const User& user,
                                                        const QString& address) const
{
    const Role role = user.role();
    bool allowed = true;
    switch (rule.kind) {
    case HttpAccessRule::Open:
    case HttpAccessRule::AnyUser:
        break;
    case HttpAccessRule::Permission:
        allowed = role.hasPermission(rule.permission);
        break;
    case HttpAccessRule::Master:
        allowed = role.isMasterRole();
        break;
    }
    if (!allowed) {
        QLOG(Log::Warning | Log::Sys) << "HttpAccessControl::check - user" << user.userName() << "from" << address
                                      << "lacks the permission";
        return Verdict::Forbidden;
    }
    return Verdict::Allowed;
}

Role HttpAccessControl::requestRole(Pillow::HttpConnection* connection)
{
    // The secret goes before the Authorization header, as in decide(), so that the role matches
    // the verdict when a request carries both.
    const QByteArray secret = connection->requestHeaderValue(kSerialSecretHeader);
    if (!secret.isEmpty()) {
        if (connection->remoteAddress().isLoopback() && httpAccessSameBytes(secret, serialSecret()))
            return Role(0, ~quint32(0));
        return Role(-1, 0);
    }
    const QByteArray authorization = connection->requestHeaderValue("Authorization");
    const auto checked = m_checked.constFind(connection);
    // The kept user may be the invalid one of a failed check; its role is then the one with id -1.
    if (checked != m_checked.constEnd() && checked->authorization == authorization)
        return checked->user.role();
    // Not prepared (a resource asked on its own): checked here.
    if (retryAfterMs(connection->remoteAddress()) > 0)
        return Role(-1, 0);
    bool given = false;
    const User user = authenticate(authorization, &given);
    return user.isValid() ? user.role() : Role(-1, 0);
}

qint64 HttpAccessControl::retryAfterMs(const QHostAddress& address) const
{
    // Looked up without throttleOf(), so that asking about an unknown address makes no entry for
    // it.
    const auto throttle = m_throttles.constFind(address.toString());
    return throttle == m_throttles.constEnd() ? 0 : throttle->remainingDelayMs();
}

bool HttpAccessControl::readBasic(const QByteArray& authorization, QString* userName, QString* password,
                                  bool* given)
{
    *given = false;
    static const QByteArray kBasic = "basic ";
    // The scheme is compared without regard to case. A header of just "Basic " has nothing after
    // it and counts as no credentials, leaving given false.
    if (authorization.size() <= kBasic.size() || authorization.left(kBasic.size()).toLower() != kBasic)
        return false;
    *given = true;
    // Strict decoding refuses foreign characters instead of skipping them, so blanks around the
    // text have to be trimmed first.
    const auto decoded = QByteArray::fromBase64Encoding(authorization.mid(kBasic.size()).trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    const QString credentials = QString::fromUtf8(*decoded);
    // The first colon divides, so a password may hold colons: "a:b:c" is user "a" with password
    // "b:c". "a:" gives an empty password, while ":b" has no user name and is refused.
    const int colon = credentials.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    *userName = credentials.left(colon);
    *password = credentials.mid(colon + 1);
    return true;
}

User HttpAccessControl::authenticate(const QByteArray& authorization, bool* given)
{
    const User none{Role(-1, 0)};
    QString userName;
    QString password;
    if (!readBasic(authorization, &userName, &password, given))
        return none;
    IUsersModel* users = m_securityManager ? m_securityManager->model() : nullptr;
    if (!users) {
        QLOG(Log::Error | Log::Sys) << "HttpAccessControl::authenticate - no users model";
        return none;
    }
    // An unknown name is checked too (against nothing, at the same cost).
    const User user = users->getUser(userName);
    if (!verifyPassword(user, password) || !user.isValid())
        return none;
    return user;
}

// Needs a security manager with a users model, which authenticate() has checked. The hash runs on
// the calling thread unless the credentials are remembered.
bool HttpAccessControl::verifyPassword(const User& user, const QString& password)
{
    if (isRemembered(user, password))
        return true;
    // The old entry goes before the check, so after a failure nothing is remembered for the name
    // and the next right password pays for the hash again.
    m_verified.remove(user.userName().toLower());
    if (!m_securityManager->model()->verifyPassword(password, user) || !user.isValid())
        return false;
    remember(user, password);
    return true;
}

bool HttpAccessControl::isRemembered(const User& user, const QString& password) const
{
    if (!user.isValid())
        return false;
    const QByteArray tag = credentialTag(user.userName(), password, user.password());
    const auto known = m_verified.constFind(user.userName().toLower());
    // credentialTag() is empty when the HMAC is not available, and remember() would store it so.
    // Without the isEmpty() test two empty tags would be equal and any password would match.
    return !tag.isEmpty() && known != m_verified.constEnd() && httpAccessSameBytes(*known, tag);
}

void HttpAccessControl::remember(const User& user, const QString& password)
{
    // The check may have replaced an older digest: tag the stored form as it is now.
    const User stored = m_securityManager->model()->getUser(user.userId());
    m_verified.insert(user.userName().toLower(), credentialTag(stored.userName(), password, stored.password()));
}

void HttpAccessControl::prepare(Pillow::HttpConnection* connection)
{
    QString userName;
    QString password;
    bool given = false;
    // Requests without Basic credentials, and those of the serial command
    // adapter, need no hash.
    if (!connection->requestHeaderValue(kSerialSecretHeader).isEmpty()
        || !readBasic(connection->requestHeaderValue("Authorization"), &userName, &password, &given)) {
        emit requestPrepared(connection);
        return;
    }
    // Header and address are copied, since the connection may be gone when its turn comes.
    m_waiting.enqueue({connection, connection->requestHeaderValue("Authorization"),
                       connection->remoteAddress().toString()});
    startNextCheck();
}

// Works through the queue until one request needs the worker. With a remembered, an unknown and
// another remembered request waiting, the first goes on at once, the second starts a check, and
// the third stays queued until finishCheck() calls here again. The throttle is asked when a
// request's turn comes, not when it was queued, so failures counted in between apply to it.
void HttpAccessControl::startNextCheck()
{
    IUsersModel* users = m_securityManager ? m_securityManager->model() : nullptr;
    while (!m_isChecking && !m_waiting.isEmpty()) {
        const PendingCheck next = m_waiting.dequeue();
        // The client went away while it waited.
        if (!next.connection)
            continue;
        QString userName;
        QString password;
        bool given = false;
        // Held back, or nobody to check against: check() answers as it would
        // without the worker.
        if (retryAfterMs(QHostAddress(next.address)) > 0 || !users
            || !readBasic(next.authorization, &userName, &password, &given)) {
            emit requestPrepared(next.connection);
            continue;
        }
        const User user = users->getUser(userName);
        if (isRemembered(user, password)) {
            throttleOf(next.address).recordSuccess();
            // The answer must be kept before the signal, as a directly connected slot may call
            // check() before emit returns.
            keepAnswer(next.connection, {next.authorization, user});
            emit requestPrepared(next.connection);
            continue;
        }
        // Set before the task starts, this also ends the loop. The task carries only the check, so
        // m_checking holds whose request it is.
        m_isChecking = true;
        m_checking = next;
        // The users model is asked here and in finishCheck(), both on this object's thread; the
        // worker touches only its own copy of the check.
        PasswordCheck check = users->preparePasswordCheck(password, user);
        m_worker.start(QRunnable::create([this, check]() mutable {
            httpAccessYieldToTheGuiThread();
            check.run();
            QMetaObject::invokeMethod(this, [this, check] { finishCheck(check); }, Qt::QueuedConnection);
        }));
    }
}

void HttpAccessControl::finishCheck(const PasswordCheck& check)
{
    // Copied and cleared first: a slot of requestPrepared may call prepare(), which can start the
    // next check and fill m_checking anew. The startNextCheck() at the end then finds a check
    // running and does nothing.
    const PendingCheck done = m_checking;
    m_checking = PendingCheck();
    m_isChecking = false;
    IUsersModel* users = m_securityManager ? m_securityManager->model() : nullptr;
    CheckedCredentials checked{done.authorization, User(Role(-1, 0))};
    if (users && users->finishPasswordCheck(check) && check.user().isValid()) {
        QString userName;
        QString password;
        bool given = false;
        // The result needs no test: startNextCheck() read this same text successfully before it
        // started the check.
        readBasic(done.authorization, &userName, &password, &given);
        m_verified.remove(check.user().userName().toLower());
        remember(check.user(), password);
        // The role and stored form as they are now.
        checked.user = users->getUser(check.user().userId());
        throttleOf(done.address).recordSuccess();
    } else {
        // Every wrong guess counts, whatever resource it was sent to.
        QLOG(Log::Warning | Log::Sys) << "HttpAccessControl::prepare - wrong credentials from" << done.address;
        recordFailure(done.address);
    }
    // Only the answer needs the connection. If the client has left, the success or failure above
    // has still been recorded.
    if (done.connection) {
        keepAnswer(done.connection, checked);
        emit requestPrepared(done.connection);
    }
    startNextCheck();
}

void HttpAccessControl::keepAnswer(Pillow::HttpConnection* connection, const CheckedCredentials& checked)
{
    m_checked.insert(connection, checked);
    // A connection that serves several requests comes here repeatedly; the unique connection keeps
    // the slots from being attached once more each time.
    connect(connection, &Pillow::HttpConnection::requestCompleted, this, &HttpAccessControl::eh_requestCompleted,
            Qt::UniqueConnection);
    connect(connection, &QObject::destroyed, this, &HttpAccessControl::eh_connectionDestroyed, Qt::UniqueConnection);
}

void HttpAccessControl::eh_requestCompleted(Pillow::HttpConnection* connection)
{
    m_checked.remove(connection);
}

void HttpAccessControl::eh_connectionDestroyed(QObject* connection)
{
    // By now only the QObject part is left, so the pointer serves as a key and is not followed. An
    // entry left behind could be taken for that of a new connection at the same memory address.
    m_checked.remove(connection);
}

QByteArray HttpAccessControl::credentialTag(const QString& userName, const QString& password,
                                            const QString& stored) const
{
    std::unique_ptr<Botan::MessageAuthenticationCode> mac = Botan::MessageAuthenticationCode::create("HMAC(SHA-256)");
    if (!mac)
        return QByteArray();
    mac->set_key(reinterpret_cast<const std::uint8_t*>(m_tagKey.constData()), std::size_t(m_tagKey.size()));
    // Each part is preceded by its length in bytes, so that different splits cannot give the same
    // input: "ab" and "c" go in as "2:ab1:c", "a" and "bc" as "1:a2:bc". The stored form is
    // included so that the tag no longer matches once the password is changed.
    for (const QString& part : {userName, password, stored}) {
        const QByteArray bytes = part.toUtf8();
        const QByteArray length = QByteArray::number(bytes.size()) + ':';
        mac->update(reinterpret_cast<const std::uint8_t*>(length.constData()), std::size_t(length.size()));
        mac->update(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
    const Botan::secure_vector<std::uint8_t> digest = mac->final();
    return QByteArray(reinterpret_cast<const char*>(digest.data()), int(digest.size()));
}

// Finds or makes the throttle of an address. Callers use the reference at once and do not keep it,
// since a later call may erase or insert entries.
LogonThrottle& HttpAccessControl::throttleOf(const QString& address)
{
    auto throttle = m_throttles.find(address);
    if (throttle != m_throttles.end())
        return *throttle;
    // Addresses that are not held back are forgotten first.
    if (m_throttles.size() >= kMaxThrottledAddresses) {
        // Runs only when a new address meets a full table. With 1024 entries of which 3 are
        // refusing, those 3 stay and the new one makes 4. Refusing entries are kept because
        // erasing one would end its wait early.
        for (auto it = m_throttles.begin(); it != m_throttles.end();) {
            if (!it->isRefusing())
                it = m_throttles.erase(it);
            else
                ++it;
        }
    }
    LogonThrottle fresh;
    if (m_clock)
        fresh.setClock(m_clock);
    return *m_throttles.insert(address, fresh);
}

void HttpAccessControl::recordFailure(const QString& address)
{
    throttleOf(address).recordFailure();
}
