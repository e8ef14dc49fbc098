#include "webapi/httpusers.h"

#include "logging/debuglogger.h"
#include "security/isecuritymanager.h"
#include "security/iusersmodel.h"
#include "webapi/httpaccesscontrol.h"

#include <QDomDocument>

#include <botan/system_rng.h>

#include <cstdint>
#include <exception>

namespace {
constexpr int kUsersIndent = 1;
constexpr int kUsersAlphabetSize = 26;
// The largest multiple of 26 below 256: bytes from it up are drawn again, so
// that every letter is equally likely.
constexpr int kUsersUnbiasedByteLimit = 234;
const QString kUsersErrorCode = QStringLiteral("1001");

QDomElement usersUserElement(QDomDocument& document, const User& user)
{
    QDomElement element = document.createElement(QStringLiteral("User"));
    element.setAttribute(QStringLiteral("userName"), user.userName());
    element.setAttribute(QStringLiteral("roleID"), QString::number(user.role().roleID()));
    return element;
}
} // namespace

HttpUsers::HttpUsers(ISecurityManager* securityManager, QObject* parent)
    : ADSHandler(parent)
    , m_securityManager(securityManager)
{
    // Without one (a server made without users) nothing is listed and no
    // reset gets past the access check.
    if (!m_securityManager)
        QLOG(Log::Warning | Log::Scp) << "HttpUsers::HttpUsers - no security manager: no users served";
}

QString HttpUsers::newResetPassword()
{
    QString password;
    try {
        Botan::RandomNumberGenerator& rng = Botan::system_rng();
        while (password.size() < kResetPasswordLength) {
            std::uint8_t byte = 0;
            rng.randomize(&byte, 1);
            if (byte < kUsersUnbiasedByteLimit)
                password += QLatin1Char(char('a' + byte % kUsersAlphabetSize));
        }
    } catch (const std::exception& e) {
        QLOG(Log::Error | Log::Sys) << "HttpUsers::newResetPassword - no random bytes:" << e.what();
        return QString();
    }
    return password;
}

HttpAccessRule HttpUsers::accessRule(const QByteArray& method, const QString& path) const
{
    // A reset hands out a working password: never without a user who may
    // manage users, whether security is on or not.
    if (method == "POST")
        return HttpAccessRule::needing(Role::ManageUsers).always();
    return ADSHandler::accessRule(method, path);
}

bool HttpUsers::handleGetRequest(Pillow::HttpConnection* connection)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("SecurityManager"));
    document.appendChild(root);
    QDomElement roles = document.createElement(QStringLiteral("Roles"));
    QDomElement users = document.createElement(QStringLiteral("Users"));
    root.appendChild(roles);
    root.appendChild(users);
    const QList<Role> availableRoles = m_securityManager ? m_securityManager->availableRoles() : QList<Role>();
    const QList<User> availableUsers = m_securityManager ? m_securityManager->availableUsers() : QList<User>();
    for (const Role& role : availableRoles) {
        QDomElement element = document.createElement(QStringLiteral("Role"));
        element.setAttribute(QStringLiteral("roleID"), QString::number(role.roleID()));
        element.setAttribute(QStringLiteral("permission"), QString::number(role.permissions()));
        element.setAttribute(QStringLiteral("description"), role.description());
        roles.appendChild(element);
    }
    for (const User& user : availableUsers)
        users.appendChild(usersUserElement(document, user));
    connection->writeResponse(200, {}, document.toString(kUsersIndent).toUtf8());
    return true;
}

bool HttpUsers::handlePostRequest(Pillow::HttpConnection* connection)
{
    QString userName;
    getStringParam(connection, kUserNameParam, userName, false);
    bool reset = false;
    if (!getBoolParam(connection, kResetPasswordParam, reset, false)) {
        connection->writeResponse(400, {},
                                  createErrorXML(kUsersErrorCode, QStringLiteral("resetPassword is invalid")).toUtf8());
        return true;
    }
    IUsersModel* model = m_securityManager ? m_securityManager->model() : nullptr;
    User user = model && reset ? model->getUser(userName) : User(Role(-1, 0));
    if (!user.isValid()) {
        connection->writeResponse(
            400, {},
            createErrorXML(kUsersErrorCode, QStringLiteral("resetPassword is invalid or user does not exist")).toUtf8());
        return true;
    }
    // The rank rule of the screens: a role that manages users still resets
    // no password of an account that ranks above it.
    HttpAccessControl* access = HttpAccessControl::instance();
    const Role acting = access ? access->requestRole(connection) : Role(-1, 0);
    if (acting.roleID() < 0 || user.role().ranksAbove(acting)) {
        QLOG(Log::Warning | Log::Sys) << "HttpUsers::handlePostRequest - the password of" << user.userName()
                                      << "is not reset: the account ranks above the caller's role";
        replyError(connection, 403, kCodeNotPermitted, kMessageNotPermitted);
        return true;
    }
    const QString password = newResetPassword();
    if (password.isEmpty()) {
        connection->writeResponse(500, {},
                                  createErrorXML(kUsersErrorCode, QStringLiteral("Unable to make a new password")).toUtf8());
        return true;
    }
    user.setPassword(password);
    // Through the security manager: the account may be the one logged on
    // at the unit, whose copy is read again.
    if (!m_securityManager->saveUser(user)) {
        // The caller would hand out a password that does not work.
        QLOG(Log::Error | Log::Sys) << "HttpUsers::handlePostRequest - the new password of" << user.userName()
                                    << "was not stored";
        connection->writeResponse(500, {},
                                  createErrorXML(kUsersErrorCode, QStringLiteral("Unable to store the new password")).toUtf8());
        return true;
    }
    QLOG(Log::System | Log::Sys) << "HttpUsers::handlePostRequest - password of" << user.userName() << "reset";
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("SecurityManager"));
    document.appendChild(root);
    QDomElement users = document.createElement(QStringLiteral("Users"));
    root.appendChild(users);
    QDomElement element = usersUserElement(document, user);
    element.setAttribute(QStringLiteral("password"), password);
    users.appendChild(element);
    // The password is in the body: no cache may keep it.
    connection->writeResponse(200, {QByteArrayLiteral("Cache-Control: no-store")}, document.toString(kUsersIndent).toUtf8());
    return true;
}
