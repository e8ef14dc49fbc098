#include "security/role.h"
#include "security/user.h"

#include <QtTest>

class TestUserAndRole : public QObject
{
    Q_OBJECT

private slots:
    void keepsLowPermissionBits();
    void testsPermissions_data();
    void testsPermissions();
    void comparesUsers_data();
    void comparesUsers();
};

void TestUserAndRole::keepsLowPermissionBits()
{
    QCOMPARE(Role(50, (quint64(1) << 32) | 3).permissions(), quint32(3));
}

void TestUserAndRole::testsPermissions_data()
{
    QTest::addColumn<qint64>("roleId");
    QTest::addColumn<quint32>("permissions");
    QTest::addColumn<quint32>("asked");
    QTest::addColumn<bool>("granted");

    QTest::newRow("master without bits") << qint64(0) << 0u << quint32(Role::EditProtectedData) << true;
    QTest::newRow("supervisor manage users") << qint64(50) << 124u << quint32(Role::ManageUsers) << false;
    QTest::newRow("supervisor edit data") << qint64(50) << 124u << quint32(Role::EditData) << true;
    QTest::newRow("supervisor two held bits") << qint64(50) << 124u << 12u << true;
    QTest::newRow("supervisor one missing bit") << qint64(50) << 124u << 5u << false;
    QTest::newRow("no role, no permission") << qint64(-1) << 0u << quint32(Role::NoPermission) << true;
    QTest::newRow("no role, add data") << qint64(-1) << 0u << quint32(Role::AddData) << false;
}

void TestUserAndRole::testsPermissions()
{
    QFETCH(qint64, roleId);
    QFETCH(quint32, permissions);
    QFETCH(quint32, asked);
    QFETCH(bool, granted);
    QCOMPARE(Role(roleId, permissions).hasPermission(asked), granted);
}

void TestUserAndRole::comparesUsers_data()
{
    QTest::addColumn<qint64>("otherRole");
    QTest::addColumn<QString>("otherDescription");
    QTest::addColumn<bool>("equal");

    QTest::newRow("other role id") << qint64(100) << "Supervisor" << false;
    QTest::newRow("other description") << qint64(50) << "Boss" << true;
}

void TestUserAndRole::comparesUsers()
{
    QFETCH(qint64, otherRole);
    QFETCH(QString, otherDescription);
    QFETCH(bool, equal);
    Role supervisor(50, 124);
    supervisor.setDescription(QStringLiteral("Supervisor"));
    Role other(otherRole, 124);
    other.setDescription(otherDescription);
    User first(supervisor);
    User second(other);
    for (User* user : {&first, &second}) {
        user->setUserId(12);
        user->setUserAccount(QStringLiteral("Sam"), QStringLiteral("digest"));
    }
    QCOMPARE(first == second, equal);

    User invalid(Role(-1, 0));
    QVERIFY(!invalid.isValid());
    QVERIFY(invalid == User(Role(100, 48)));
    invalid.setUserId(0);
    QVERIFY(invalid.isValid());
}

QTEST_GUILESS_MAIN(TestUserAndRole)
#include "tst_userandrole.moc"
