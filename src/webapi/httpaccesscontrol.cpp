#include "webapi/httpaccesscontrol.h"

#include "logging/debuglogger.h"
#include "platform/httpconnection.h"
#include "security/isecuritymanager.h"
#include "security/iusersmodel.h"
#include "security/user.h"

#include <botan/mac.h>
#include <botan/mem_ops.h>
#include <botan/system_rng.h>

namespace {
constexpr int kHttpAccessSecretBytes = 32;
constexpr int kHttpAccessTagKeyBytes = 32;

HttpAccessControl* s_httpAccessInstance = nullptr;

QByteArray httpAccessRandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    Botan::system_rng().randomize(reinterpret_cast<std::uint8_t*>(bytes.data()), std::size_t(bytes.size()));
    return bytes;
}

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
    s_httpAccessInstance = this;
}

HttpAccessControl::~HttpAccessControl()
{
    if (s_httpAccessInstance == this)
        s_httpAccessInstance = nullptr;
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
    return QByteArray(kSerialSecretHeader) + ": " + serialSecret();
}

void HttpAccessControl::setThrottleClock(LogonThrottle::Clock clock)
{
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
    return check(rule, connection->requestHeaderValue("Authorization"),
                 connection->requestHeaderValue(kSerialSecretHeader), connection->remoteAddress());
}

HttpAccessControl::Verdict HttpAccessControl::check(const HttpAccessRule& rule, const QByteArray& authorization,
                                                    const QByteArray& serialSecret, const QHostAddress& address)
{
    if (rule.kind == HttpAccessRule::Open)
        return Verdict::Allowed;
    if (!securityOn() && !rule.evenWithSecurityOff)
        return Verdict::Allowed;

    const QString addressText = address.toString();
    const qint64 wait = retryAfterMs(address);
    if (wait > 0) {
        QLOG(Log::Warning | Log::Sys) << "HttpAccessControl::check - credentials from" << addressText
                                      << "refused unchecked, next check in" << wait << "ms";
        return Verdict::Unauthenticated;
    }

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
        QLOG(Log::Warning | Log::Sys) << "HttpAccessControl::check - user" << user.userName() << "from"
                                      << addressText << "lacks the permission";
        return Verdict::Forbidden;
    }
    return Verdict::Allowed;
}

qint64 HttpAccessControl::retryAfterMs(const QHostAddress& address) const
{
    const auto throttle = m_throttles.constFind(address.toString());
    return throttle == m_throttles.constEnd() ? 0 : throttle->remainingDelayMs();
}

User HttpAccessControl::authenticate(const QByteArray& authorization, bool* given)
{
    *given = false;
    const User none{Role(-1, 0)};
    static const QByteArray kBasic = "basic ";
    if (authorization.size() <= kBasic.size() || authorization.left(kBasic.size()).toLower() != kBasic)
        return none;
    *given = true;
    const auto decoded = QByteArray::fromBase64Encoding(authorization.mid(kBasic.size()).trimmed(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return none;
    const QString credentials = QString::fromUtf8(*decoded);
    const int colon = credentials.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return none;
    IUsersModel* users = m_securityManager ? m_securityManager->model() : nullptr;
    if (!users) {
        QLOG(Log::Error | Log::Sys) << "HttpAccessControl::authenticate - no users model";
        return none;
    }
    const User user = users->getUser(credentials.left(colon));
    if (!user.isValid() || !verifyPassword(user, credentials.mid(colon + 1)))
        return none;
    return user;
}

bool HttpAccessControl::verifyPassword(const User& user, const QString& password)
{
    const QString key = user.userName().toLower();
    const QByteArray tag = credentialTag(user.userName(), password, user.password());
    const auto known = m_verified.constFind(key);
    if (!tag.isEmpty() && known != m_verified.constEnd() && httpAccessSameBytes(*known, tag))
        return true;
    m_verified.remove(key);
    if (!m_securityManager->model()->verifyPassword(password, user))
        return false;
    // The check may have replaced an older digest: tag the stored form as it is now.
    const User stored = m_securityManager->model()->getUser(user.userId());
    m_verified.insert(key, credentialTag(stored.userName(), password, stored.password()));
    return true;
}

QByteArray HttpAccessControl::credentialTag(const QString& userName, const QString& password,
                                            const QString& stored) const
{
    std::unique_ptr<Botan::MessageAuthenticationCode> mac = Botan::MessageAuthenticationCode::create("HMAC(SHA-256)");
    if (!mac)
        return QByteArray();
    mac->set_key(reinterpret_cast<const std::uint8_t*>(m_tagKey.constData()), std::size_t(m_tagKey.size()));
    for (const QString& part : {userName, password, stored}) {
        const QByteArray bytes = part.toUtf8();
        const QByteArray length = QByteArray::number(bytes.size()) + ':';
        mac->update(reinterpret_cast<const std::uint8_t*>(length.constData()), std::size_t(length.size()));
        mac->update(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
    const Botan::secure_vector<std::uint8_t> digest = mac->final();
    return QByteArray(reinterpret_cast<const char*>(digest.data()), int(digest.size()));
}

LogonThrottle& HttpAccessControl::throttleOf(const QString& address)
{
    auto throttle = m_throttles.find(address);
    if (throttle != m_throttles.end())
        return *throttle;
    // Addresses that are not held back are forgotten first.
    if (m_throttles.size() >= kMaxThrottledAddresses) {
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
