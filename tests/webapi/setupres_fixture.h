#pragma once

// What the tests of the traits, treatments and field order resources share:
// a private unit with its field catalogue, drugs and record tables (the
// document tests' unit), three users whose roles hold only ChangeSetup, only
// DeleteData or only AddData and EditData, security switched by the test, and
// the program's server kit on a free loopback port whose chain holds the
// resources under test followed by the documentation root and the not-found
// handler, as in the program.

#include "resources_fixture.h"

#include "../ads/ads_fixture.h"

#include "security/passwordhash.h"
#include "security/role.h"
#include "security/roletablemodel.h"
#include "security/usermodel.h"
#include "security/usertablemodel.h"

#include <functional>

namespace {

const QString kSetupResPassword = QStringLiteral("Setup-pass-1");
constexpr qint64 kSetupResDayMs = 24LL * 60 * 60 * 1000;

// Security on or off over the unit's users; nobody at the keypad.
class SetupResSecurity : public ISecurityManager
{
public:
    explicit SetupResSecurity(IUsersModel* model)
        : m_model(model)
    {
    }

    bool isSecurityEnabled() override { return enabled; }
    User currentUser() const override { return User(Role(-1, 0)); }
    IUsersModel* model() const override { return m_model; }

    bool enabled = false;

private:
    IUsersModel* m_model;
};

class SetupResBench
{
public:
    // makeResources makes the resources under test, in chain order, with
    // the given parent.
    explicit SetupResBench(const std::function<void(QObject*)>& makeResources)
    {
        PasswordHash::setCost({8, 1, 1});
        m_unit = std::make_unique<AdsTest::Unit>();
        if (!m_unit->isOpen())
            return;
        QuorvelApp* app = m_unit->app();
        m_roles = RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
        m_users = UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
        m_model = std::make_unique<UserModel>(m_users, m_roles);
        m_ok = addUser(QStringLiteral("Setter"), 60, Role::ChangeSetup)
            && addUser(QStringLiteral("Deleter"), 61, Role::DeleteData)
            && addUser(QStringLiteral("Viewer"), 62, Role::AddData | Role::EditData);
        m_security = std::make_unique<SetupResSecurity>(m_model.get());
        m_server = std::make_unique<ResServer>(m_security.get());
        // Every check a day later: failed credentials never delay the next row.
        m_server->access().setThrottleClock([this] { return m_nowMs += kSetupResDayMs; });
        makeResources(m_server->chain());
        m_server->close();
    }

    ~SetupResBench()
    {
        m_server.reset();
        m_security.reset();
        m_model.reset();
        delete m_users;
        delete m_roles;
        m_unit.reset();
    }

    bool isReady() const { return m_ok && m_server && m_server->isListening(); }
    AdsTest::Unit* unit() const { return m_unit.get(); }
    void setSecurity(bool on) { m_security->enabled = on; }
    quint16 port() const { return m_server->port(); }

    // One request; user empty: no credentials, else that user's Basic
    // credentials with the right password unless wrongPassword.
    ResReply request(const QByteArray& method, const QByteArray& target, const QByteArray& body = QByteArray(),
                     const QString& user = QString(), bool wrongPassword = false)
    {
        QList<QByteArray> headers;
        if (!user.isEmpty())
            headers << resBasic(user, wrongPassword ? QStringLiteral("not-it") : kSetupResPassword);
        return resRequest(m_server->port(), method, target, body, headers);
    }

private:
    bool addUser(const QString& name, qint64 roleId, quint32 permissions)
    {
        Role role(roleId, permissions);
        role.setDescription(name);
        if (!m_model->saveRole(role))
            return false;
        User user = m_model->newUser();
        user.setUserName(name);
        user.setRole(role);
        user.setPassword(kSetupResPassword);
        return user.isValid() && m_model->saveUser(user);
    }

    std::unique_ptr<AdsTest::Unit> m_unit;
    RoleTableModel* m_roles = nullptr;
    UserTableModel* m_users = nullptr;
    std::unique_ptr<UserModel> m_model;
    std::unique_ptr<SetupResSecurity> m_security;
    std::unique_ptr<ResServer> m_server;
    qint64 m_nowMs = 0;
    bool m_ok = false;
};

// The error document or failure reply of a request: "code|message".
inline QString setupResError(const QByteArray& body)
{
    return resElementText(body, QStringLiteral("ads:returnCode")) + QLatin1Char('|')
        + resElementText(body, QStringLiteral("ads:returnMessage"));
}

inline const QList<QByteArray>& setupResXmlHeaders()
{
    static const QList<QByteArray> headers = {"Access-Control-Allow-Origin: *", "Content-Type: application/xml"};
    return headers;
}

} // namespace
