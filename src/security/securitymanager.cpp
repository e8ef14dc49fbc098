#include "security/securitymanager.h"

#include "features/ifeaturesmodel.h"
#include "logging/debuglogger.h"
#include "security/iusersmodel.h"
#include "security/passwordhash.h"

#include <QSet>

SecurityManager::SecurityManager(IUsersModel* usersModel, IFeaturesModel* featuresModel, QObject* parent)
    : ISecurityManager(parent)
    , m_usersModel(usersModel)
    , m_featuresModel(featuresModel)
    , m_currentUser(Role(-1, 0))
{
    QV_ASSERT(m_usersModel != nullptr);
    QV_ASSERT(m_featuresModel != nullptr);
    // With security on somebody must log on; without it the master stands in,
    // so that every permission test passes.
    if (!isSecurityEnabled())
        impersonateMaster();
}

SecurityManager::~SecurityManager() = default;

bool SecurityManager::isSecurityFeatureEnabled() const
{
    return m_featuresModel->securityFeatureEnabled();
}

bool SecurityManager::isSecurityEnabled()
{
    return isSecurityFeatureEnabled() && m_featuresModel->securityEnabled();
}

void SecurityManager::impersonateMaster()
{
    const QList<User> users = availableUsers();
    for (const User& user : users) {
        if (user.role().isMasterRole()) {
            m_currentUser = user;
            return;
        }
    }
    QLOG(Log::Warning | Log::Sys) << "SecurityManager::impersonateMaster - no user has the master role";
}

bool SecurityManager::masterPasswordSet() const
{
    // Only a hash made here comes from a password typed on this unit; the
    // digests of the built-in accounts and of older databases do not.
    const QList<User> users = availableUsers();
    for (const User& user : users) {
        if (user.role().isMasterRole() && PasswordHash::isArgon2Hash(user.password()))
            return true;
    }
    return false;
}

QList<Role> SecurityManager::availableRoles() const
{
    return m_usersModel->availableRoles();
}

QList<User> SecurityManager::availableUsers() const
{
    return m_usersModel->allUsers();
}

Role SecurityManager::getRole(qint64 roleID) const
{
    return m_usersModel->getRole(roleID);
}

User SecurityManager::getUser(qint64 userID) const
{
    return m_usersModel->getUser(userID);
}

bool SecurityManager::logon(const QString& userName, const QString& password)
{
    const qint64 wait = m_throttle.remainingDelayMs();
    if (wait > 0) {
        logOff();
        QLOG(Log::Warning | Log::Sys) << "SecurityManager::logon - attempt for" << userName << "refused, next in"
                                      << wait << "ms";
        return false;
    }
    // An unknown name is checked too, at the cost of a real check: a quick
    // refusal would tell which names exist.
    const User user = m_usersModel->getUser(userName);
    const bool matches = m_usersModel->verifyPassword(password, user);
    if (matches && user.isValid()) {
        m_throttle.recordSuccess();
        // Read again: the check may have replaced an older stored digest.
        m_currentUser = m_usersModel->getUser(user.userId());
        QLOG(Log::Info | Log::Sys) << "SecurityManager::logon -" << m_currentUser.userName() << "logged on";
        return isLoggedOn();
    }
    logOff();
    m_throttle.recordFailure();
    QLOG(Log::Warning | Log::Sys) << "SecurityManager::logon - failed for" << userName << "("
                                  << m_throttle.failuresInARow() << "in a row)";
    return false;
}

void SecurityManager::reloadCurrentUser()
{
    // A saved password or name must not leave a stale copy behind: anything
    // that compares it with the stored account would take it for another.
    if (m_currentUser.isValid())
        m_currentUser = m_usersModel->getUser(m_currentUser.userId());
}

void SecurityManager::logOff()
{
    m_currentUser = User(Role(-1, 0));
    emit loggedOff();
}

bool SecurityManager::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    Q_UNUSED(container)
    // Accounts come only from the unit's own settings, its backup and the
    // factory defaults; a favourite never brings users.
    if (isFavourite)
        return true;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == kRolesElement)
            loadRoles(child);
        else if (child.tagName() == kUsersElement)
            loadUsers(child);
    }
    return true;
}

bool SecurityManager::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    Q_UNUSED(parent)
    Q_UNUSED(document)
    Q_UNUSED(isFavourite)
    return true;
}

void SecurityManager::loadRoles(const QDomElement& roles)
{
    for (QDomElement element = roles.firstChildElement(kRoleElement); !element.isNull();
         element = element.nextSiblingElement(kRoleElement)) {
        bool ok = false;
        const qint64 roleId = element.attribute(kRoleIdAttribute).toLongLong(&ok);
        if (!ok) {
            QLOG(Log::Warning | Log::Favs) << "SecurityManager::load - role without a numeric roleID skipped:"
                                           << element.attribute(kDescriptionAttribute);
            continue;
        }
        Role role(roleId, element.attribute(kPermissionAttribute).toULongLong());
        role.setDescription(element.attribute(kDescriptionAttribute));
        if (!m_usersModel->saveRole(role)) {
            QLOG(Log::Error | Log::Favs) << "SecurityManager::load - role" << roleId << "not saved";
        }
    }
}

void SecurityManager::loadUsers(const QDomElement& users)
{
    QSet<qint64> roleIds;
    const QList<Role> roles = m_usersModel->availableRoles();
    for (const Role& role : roles)
        roleIds.insert(role.roleID());
    // Names are unique whatever their case: a second account of a name
    // would show twice on the log-on screen and never log on, since a
    // log-on finds the first.
    QSet<QString> names;
    const QList<User> existing = m_usersModel->allUsers();
    for (const User& user : existing)
        names.insert(user.userName().toCaseFolded());

    for (QDomElement element = users.firstChildElement(kUserElement); !element.isNull();
         element = element.nextSiblingElement(kUserElement)) {
        const QString userName = element.attribute(kUserNameAttribute);
        bool ok = false;
        const qint64 roleId = element.attribute(kRoleIdAttribute).toLongLong(&ok);
        if (!ok || !roleIds.contains(roleId)) {
            QLOG(Log::Warning | Log::Favs) << "SecurityManager::load - user" << userName << "skipped: no role"
                                           << element.attribute(kRoleIdAttribute);
            continue;
        }
        if (names.contains(userName.toCaseFolded())) {
            QLOG(Log::Warning | Log::Favs) << "SecurityManager::load - user" << userName
                                           << "skipped: an account of that name exists";
            continue;
        }
        User user = m_usersModel->newUser();
        if (!user.isValid()) {
            QLOG(Log::Error | Log::Favs) << "SecurityManager::load - no row for user" << userName;
            continue;
        }
        // Only a settings document may bring a stored form (a hash, or the
        // digest of an older unit); any other text is clear text, hashed on
        // saving.
        const QString password = element.attribute(kPasswordAttribute);
        user.setUserName(userName);
        if (PasswordHash::isStoredForm(password))
            user.setStoredPassword(password);
        else
            user.setPassword(password);
        user.setRole(m_usersModel->getRole(roleId));
        if (!m_usersModel->saveUser(user)) {
            QLOG(Log::Error | Log::Favs) << "SecurityManager::load - user" << userName << "not saved";
            m_usersModel->deleteUser(user.userId());
            continue;
        }
        names.insert(userName.toCaseFolded());
    }
}
