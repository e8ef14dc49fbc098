#pragma once

#include "security/isecuritymanager.h"
#include "security/logonthrottle.h"
#include "settings/favouriteclient.h"

class IFeaturesModel;
class IUsersModel;

// Knows whether security is on (both EEPROM flags of the features model),
// who is logged on, logs users on and off and stands in the first master
// user while security is off. As the settings client "SecurityManager" it
// merges roles and users from the current settings, the backup and the
// factory defaults into the database; it never writes the element.
class SecurityManager : public ISecurityManager, public FavouriteClient
{
    Q_OBJECT

public:
    static inline const QString kRootNode = QStringLiteral("SecurityManager");
    static inline const QString kRolesElement = QStringLiteral("Roles");
    static inline const QString kRoleElement = QStringLiteral("Role");
    static inline const QString kUsersElement = QStringLiteral("Users");
    static inline const QString kUserElement = QStringLiteral("User");
    static inline const QString kRoleIdAttribute = QStringLiteral("roleID");
    static inline const QString kPermissionAttribute = QStringLiteral("permission");
    static inline const QString kDescriptionAttribute = QStringLiteral("description");
    static inline const QString kUserNameAttribute = QStringLiteral("userName");
    static inline const QString kPasswordAttribute = QStringLiteral("password");

    // Logged off when security is on; otherwise the master is impersonated.
    SecurityManager(IUsersModel* usersModel, IFeaturesModel* featuresModel, QObject* parent = nullptr);
    ~SecurityManager() override;

    bool isSecurityFeatureEnabled() const override;
    bool isSecurityEnabled() override;
    User currentUser() const override { return m_currentUser; }
    bool isLoggedOn() const override { return m_currentUser.isValid(); }
    void impersonateMaster() override;
    QList<Role> availableRoles() const override;
    QList<User> availableUsers() const override;
    Role getRole(qint64 roleID) const override;
    User getUser(qint64 userID) const override;
    bool masterPasswordSet() const override;
    IUsersModel* model() const override { return m_usersModel; }

    // Keypad log-on attempts in a row; the log-on screen can show the wait.
    LogonThrottle& logonThrottle() { return m_throttle; }

    // FavouriteClient
    QString rootNode() const override { return kRootNode; }
    // Merges roles and users; favourites are ignored. Always true.
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    // Writes nothing: settings documents never hold accounts.
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

public slots:
    // Refused without a check while the throttle holds attempts back; any
    // failure logs off.
    bool logon(const QString& userName, const QString& password) override;
    void logOff() override;

protected:
    void reloadCurrentUser() override;

private:
    void loadRoles(const QDomElement& roles);
    void loadUsers(const QDomElement& users);

    IUsersModel* m_usersModel;
    IFeaturesModel* m_featuresModel;
    User m_currentUser;
    LogonThrottle m_throttle;
};
