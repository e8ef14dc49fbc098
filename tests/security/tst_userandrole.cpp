/*
 * Checks roles, users and the two factories that build them, all in memory and without a database.
 * Apart from the check of the low permission bits, a test reads its inputs and its expected result
 * from the rows of its _data function. A user carries a role, so the rules for role ids tested
 * first matter again when users are compared and built. The hashing cost is set once before all of
 * this, because the user factory makes real password hashes.
 */
#include "security/passwordhash.h"
#include "security/role.h"
#include "security/rolefactory.h"
#include "security/user.h"
#include "security/userfactory.h"

#include <QtTest>

class TestUserAndRole : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The cost is static, so it also holds for the hashes made
    // later in buildsUsers, and a low one keeps those quick.
    void initTestCase() { PasswordHash::setCost({8, 1, 1}); }
    void keepsLowPermissionBits();
    void testsPermissions_data();
    void testsPermissions();
    void comparesUsers_data();
    void comparesUsers();
    void buildsRoles_data();
    void buildsRoles();
    void buildsUsers_data();
    void buildsUsers();
};

void TestUserAndRole::keepsLowPermissionBits()
{
    // The cast is needed because shifting a plain int by 32 is undefined. Bit 32 falls away when
    // the role narrows the value to 32 bits, which leaves 1 + 2 = 3.
    QCOMPARE(Role(50, (quint64(1) << 32) | 3).permissions(), quint32(3));
}

void TestUserAndRole::testsPermissions_data()
{
    QTest::addColumn<qint64>("roleId");
    QTest::addColumn<quint32>("permissions");
    QTest::addColumn<quint32>("asked");
    QTest::addColumn<bool>("granted");

    // Role id 0 passes without holding the bit it is asked for.
    QTest::newRow("master without bits") << qint64(0) << 0u << quint32(Role::EditProtectedData) << true;
    QTest::newRow("supervisor manage users") << qint64(50) << 124u << quint32(Role::ManageUsers) << false;
    QTest::newRow("supervisor edit data") << qint64(50) << 124u << quint32(Role::EditData) << true;
    // 124 is 64 + 32 + 16 + 8 + 4, so both bits of 12 (8 + 4) are held.
    QTest::newRow("supervisor two held bits") << qint64(50) << 124u << 12u << true;
    // 5 is 4 + 1: bit 4 is held, bit 1 is not. One missing bit refuses the whole request, so a
    // check for any shared bit would fail this row.
    QTest::newRow("supervisor one missing bit") << qint64(50) << 124u << 5u << false;
    // Asking for nothing is granted even to a role with id -1 and no bits.
    QTest::newRow("no role, no permission") << qint64(-1) << 0u << quint32(Role::NoPermission) << true;
    QTest::newRow("no role, add data") << qint64(-1) << 0u << quint32(Role::AddData) << false;
    QTest::newRow("no role, unused high bit") << qint64(-1) << 0u << 0x8000u << false;
    // 65535 covers the low 16 bits only; role id 0 is granted the upper 16 as well.
    QTest::newRow("master, every bit") << qint64(0) << 65535u << 0xffffffffu << true;
    QTest::newRow("user, bit it lacks") << qint64(100) << 48u << quint32(Role::ChangeSetup) << false;
    QTest::newRow("user, nothing asked") << qint64(100) << 48u << quint32(Role::NoPermission) << true;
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
    // The description takes no part in the comparison; the role id in the row above does.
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
    // The list holds pointers because the elements of an initializer list are const copies, so
    // changes to them would not reach first and second. With the same id and account on both, only
    // the role can make them differ.
    for (User* user : {&first, &second}) {
        user->setUserId(12);
        user->setUserAccount(QStringLiteral("Sam"), QStringLiteral("digest"));
    }
    QCOMPARE(first == second, equal);

    // A user without an id is invalid, and two such users are equal although their roles are -1
    // and 100. Setting id 0 is enough to make one valid, even with role -1.
    User invalid(Role(-1, 0));
    QVERIFY(!invalid.isValid());
    QVERIFY(invalid == User(Role(100, 48)));
    invalid.setUserId(0);
    QVERIFY(invalid.isValid());
}

void TestUserAndRole::buildsRoles_data()
{
    // What the chain sets (an id of -2 is not set) and what the role holds.
    QTest::addColumn<qint64>("setId");
    QTest::addColumn<QString>("setDescription");
    QTest::addColumn<QList<int>>("addedBits");
    QTest::addColumn<qint64>("roleId");
    QTest::addColumn<quint32>("permissions");

    // -2 stands for "not set" because -1 is the id an unset role really has, and that is the
    // result expected here.
    QTest::newRow("nothing set") << qint64(-2) << QString() << QList<int>() << qint64(-1) << 0u;
    QTest::newRow("bits add up") << qint64(-2) << QString() << QList<int>{Role::AddData, Role::EditData} << qint64(-1)
                                 << 48u;
    // The bits are joined by OR: 8 | 8 stays 8, where adding would give 16.
    QTest::newRow("same bit twice") << qint64(-2) << QString() << QList<int>{Role::DeleteData, Role::DeleteData}
                                    << qint64(-1) << 8u;
    QTest::newRow("every field") << qint64(50) << QStringLiteral("Supervisor") << QList<int>{Role::ChangeSetup}
                                 << qint64(50) << 4u;
}

void TestUserAndRole::buildsRoles()
{
    QFETCH(qint64, setId);
    QFETCH(QString, setDescription);
    QFETCH(QList<int>, addedBits);
    QFETCH(qint64, roleId);
    QFETCH(quint32, permissions);

    // A factory used before starts again from the empty role.
    RoleFactory factory;
    // Fills all three fields, so that anything newRole failed to clear would show up in the rows
    // that leave a field unset.
    factory.withRoleID(7).withDescription(QStringLiteral("old")).withPermission(Role::ManageUsers);
    factory.newRole();
    if (setId != -2)
        factory.withRoleID(setId);
    if (!setDescription.isNull())
        factory.withDescription(setDescription);
    for (int bit : addedBits)
        factory.withPermission(static_cast<Role::Permission>(bit));
    const Role built = factory.build();
    QCOMPARE(built.roleID(), roleId);
    QCOMPARE(built.permissions(), permissions);
    QCOMPARE(built.description(), setDescription);
    // A factory on which newRole was never called starts from the empty role too.
    QCOMPARE(RoleFactory().build().roleID(), qint64(-1));
}

void TestUserAndRole::buildsUsers_data()
{
    QTest::addColumn<qint64>("setId");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<qint64>("setRole");
    QTest::addColumn<QString>("setPassword");

    // Here -1 and a null string mean "not set" and are also what an empty user returns, so one
    // column serves as input and as expected value.
    QTest::newRow("nothing set") << qint64(-1) << QString() << qint64(-1) << QString();
    QTest::newRow("every field") << qint64(12) << QStringLiteral("Sam") << qint64(50) << QStringLiteral("wether");
    // Has the length and the digits of an older digest, yet must be hashed like any other clear
    // text.
    QTest::newRow("32-character password") << qint64(4) << QStringLiteral("Kim") << qint64(100)
                                           << QStringLiteral("0123456789abcdef0123456789abcdef");
}

void TestUserAndRole::buildsUsers()
{
    QFETCH(qint64, setId);
    QFETCH(QString, setName);
    QFETCH(qint64, setRole);
    QFETCH(QString, setPassword);

    UserFactory factory;
    factory.withID(3).withUserName(QStringLiteral("Old")).withPassword(QStringLiteral("x"));
    factory.newUser();
    if (setId != -1)
        factory.withID(setId);
    if (!setName.isNull())
        factory.withUserName(setName);
    // The permissions are the same for every role id, since only the id is compared below.
    if (setRole != -1)
        factory.withRole(Role(setRole, 124));
    if (!setPassword.isNull())
        factory.withPassword(setPassword);
    const User built = factory.build();
    QCOMPARE(built.userId(), setId);
    QCOMPARE(built.userName(), setName);
    QCOMPARE(built.role().roleID(), setRole);
    QCOMPARE(built.isValid(), setId != -1);
    // With no password given the field stays empty rather than holding a hash of empty text, and
    // the one set before newUser is gone.
    if (setPassword.isNull()) {
        QVERIFY(built.password().isEmpty());
        return;
    }
    // The factory keeps only the hash of the clear text, whatever its length.
    QVERIFY(built.password() != setPassword);
    QVERIFY(PasswordHash::isArgon2Hash(built.password()));
    QVERIFY(PasswordHash::verify(setPassword, built.password()));
}

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUserAndRole)
#include "tst_userandrole.moc"
