#pragma once

#include "webapi/adshandler.h"

#include <QString>

class ISecurityManager;

// "/users": lists the roles and users (never their passwords) and resets one
// user's password. A reset always needs the credentials of a user holding
// ManageUsers, whether security is on or not; the new password is eight
// random lower-case letters, answered once and never logged.
class HttpUsers : public ADSHandler
{
    Q_OBJECT

public:
    static constexpr int kResetPasswordLength = 8;
    static inline const QString kUserNameParam = QStringLiteral("userName");
    static inline const QString kResetPasswordParam = QStringLiteral("resetPassword");

    HttpUsers(ISecurityManager* securityManager, QObject* parent);

    QString requestPathStem() const override { return QStringLiteral("/users"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override;
    bool handlePostRequest(Pillow::HttpConnection* connection) override;
    HttpAccessRule accessRule(const QByteArray& method, const QString& path) const override;

    // Eight lower-case letters from the system's random generator, each
    // letter equally likely; empty when no random bytes could be had.
    static QString newResetPassword();

private:
    ISecurityManager* m_securityManager;
};
