/*
 * Runs the user model against a real database that the fixture creates anew for each test and each
 * data row. Changes go through the model, while results are often read straight from the table or
 * from the bytes of the database file, so that a mistake in the model cannot hide itself. The
 * tests count on a fresh database holding roles 0, 50 and 100 and users 1 to 5, which makes 6 the
 * next user id. Much of the code follows one password through its forms: typed text, an older
 * digest, and the Argon2 hash that replaces the digest at the first successful check.
 */
#include "security/builtinaccounts.h"
#include "security/passwordhash.h"
#include "settings/settings.h"

#include "security_fixture.h"

#include <QtTest>

// The users model and the user and role tables on a real database.
class TestUserModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDatabaseHoldsBuiltInAccounts();
    void savesAndReadsUsersBack();
    void findsNamesIgnoringCaseOnly_data();
    void findsNamesIgnoringCaseOnly();
    void refusesMissingRowsAndNegativeIds();
    void savesRolesByInsertOrOverwrite();
    void hashesEveryClearTextPassword_data();
    void hashesEveryClearTextPassword();
    void keepsStoredPasswordsUnchanged();
    void replacesOlderDigestAtFirstMatch_data();
    void replacesOlderDigestAtFirstMatch();
    void leavesNoOldPasswordInTheFile_data();
    void leavesNoOldPasswordInTheFile();

private:
    // Owns the open database and the model for one test; init makes it and cleanup destroys it.
    std::unique_ptr<SecurityFixture> m_fixture;
};

// Qt Test calls this before every test function and again before every data row. If the check
// fails, the test itself is not run.
void TestUserModel::init()
{
    m_fixture = std::make_unique<SecurityFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestUserModel::cleanup()
{
    // The fixture has to go first: only then must both shared table model pointers be null. One
    // left over would carry the old database into the next test.
    m_fixture.reset();
    QVERIFY(!UserTableModel::_instance);
    QVERIFY(!RoleTableModel::_instance);
}

void TestUserModel::newDatabaseHoldsBuiltInAccounts()
{
    QStringList roles;
    for (const Role& role : m_fixture->model->availableRoles())
        roles << QStringLiteral("%1:%2:%3").arg(role.roleID()).arg(role.description()).arg(role.permissions());
    // Each role is flattened to id:description:permissions, so one comparison covers content,
    // number and order. 124 is 64 + 32 + 16 + 8 + 4, and 48 is 32 + 16.
    QCOMPARE(roles, (QStringList{"0:Master:65535", "50:Supervisor:124", "100:User:48"}));

    QStringList users;
    QSet<QString> passwords;
    for (const User& user : m_fixture->model->allUsers()) {
        users << QStringLiteral("%1:%2:%3").arg(user.userId()).arg(user.userName()).arg(user.role().roleID());
        // The user name is passed as the message, so a failure tells which account it was.
        QVERIFY2(PasswordHash::isStoredForm(user.password()), qPrintable(user.userName()));
        passwords.insert(user.password());
        // Nothing a person might try opens a built-in account.
        for (const QString& guess : {QString(), user.userName(), user.userName().toLower()})
            QVERIFY(!m_fixture->model->verifyPassword(guess, user));
    }
    QCOMPARE(users, (QStringList{"1:Master:0", "2:Supervisor:50", "3:Packer1:100", "4:Packer2:100",
                                 "5:Packer3:100"}));
    // A set drops duplicates, so five entries for five users means that no two accounts share a
    // stored password.
    QCOMPARE(passwords.size(), 5);
    // A user read by id comes with the whole role, description included, and not just the role id.
    QCOMPARE(m_fixture->model->getUser(2).role().description(), QStringLiteral("Supervisor"));
}

void TestUserModel::savesAndReadsUsersBack()
{
    const qint64 id = m_fixture->addUser(QStringLiteral("Shearer"), 50, QStringLiteral("wool"));
    // Users 1 to 5 are built in, so an added one must come after them.
    QVERIFY(id > 5);
    const User read = m_fixture->model->getUser(id);
    QCOMPARE(read.userName(), QStringLiteral("Shearer"));
    QCOMPARE(read.role().roleID(), qint64(50));
    QCOMPARE(read.role().permissions(), quint32(124));
    // Looking up the lower-case name must give the same user as looking up the id.
    QCOMPARE(read, m_fixture->model->getUser(QStringLiteral("shearer")));
    QCOMPARE(m_fixture->model->allUsers().size(), 6);

    // Saving what was read keeps the stored hash.
    User renamed = read;
    renamed.setUserName(QStringLiteral("Crutcher"));
    renamed.setRole(m_fixture->model->getRole(100));
    QVERIFY(m_fixture->model->saveUser(renamed));
    QCOMPARE(m_fixture->model->getUser(id), renamed);
    // If saveUser had hashed the stored hash once more, the old clear text would no longer match.
    QVERIFY(m_fixture->model->verifyPassword(QStringLiteral("wool"), renamed));

    // The role is a foreign key: a role that does not exist is refused.
    renamed.setRole(Role(75, 0));
    // A refused save must leave the row as it was: the role read back below is still 100, not 75.
    QVERIFY(!m_fixture->model->saveUser(renamed));
    QCOMPARE(m_fixture->model->getUser(id).role().roleID(), qint64(100));

    QVERIFY(m_fixture->model->deleteUser(id));
    QVERIFY(!m_fixture->model->getUser(QStringLiteral("Crutcher")).isValid());
}

// The expected id is -1 where no user may be found. User 6, named "50%", is added by the test body
// before the lookup.
void TestUserModel::findsNamesIgnoringCaseOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("found");

    QTest::newRow("exact") << "Master" << qint64(1);
    QTest::newRow("capitals") << "MASTER" << qint64(1);
    QTest::newRow("lower case") << "packer2" << qint64(4);
    QTest::newRow("percent names itself") << "50%" << qint64(6);
    // As an SQL LIKE pattern this would match Packer1, Packer2 and Packer3.
    QTest::newRow("percent is no wildcard") << "Pack%" << qint64(-1);
    // In LIKE an underscore stands for one character, so this would match the same three users.
    QTest::newRow("underscore is no wildcard") << "Packer_" << qint64(-1);
    QTest::newRow("prefix") << "Mast" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("unknown") << "Nobody" << qint64(-1);
}

void TestUserModel::findsNamesIgnoringCaseOnly()
{
    QFETCH(QString, typed);
    QFETCH(qint64, found);
    // The database is new for every row, so this user gets id 6 each time, as the "percent names
    // itself" row expects.
    QCOMPARE(m_fixture->addUser(QStringLiteral("50%"), 100, QStringLiteral("half")), qint64(6));
    const User user = m_fixture->model->getUser(typed);
    QCOMPARE(user.userId(), found);
    QCOMPARE(user.isValid(), found != -1);
}

void TestUserModel::refusesMissingRowsAndNegativeIds()
{
    User ghost(m_fixture->model->getRole(100));
    // A positive id without a row behind it: saveUser must refuse it and not insert one, so the
    // count stays at 5.
    ghost.setUserId(99);
    ghost.setUserAccount(QStringLiteral("Ghost"), QStringLiteral("boo"));
    QVERIFY(!m_fixture->model->saveUser(ghost));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM UserTable")).toInt(), 5);

    // A negative id is refused outright, and no row disappears.
    QVERIFY(!m_fixture->model->deleteUser(-5));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM UserTable")).toInt(), 5);

    // The row of a user that is not there still carries the asked id.
    const User missing = m_fixture->model->getUser(qint64(99));
    // The id alone therefore does not tell whether the row exists; the role id of -1 and the empty
    // name do. A lookup by an unknown name differs, as it returns id -1.
    QCOMPARE(missing.userId(), qint64(99));
    QCOMPARE(missing.role().roleID(), qint64(-1));
    QVERIFY(missing.userName().isEmpty());

    // Nothing protects the only master: deleting it is the caller's choice.
    QVERIFY(m_fixture->model->deleteUser(1));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM UserTable")).toInt(), 4);
}

void TestUserModel::savesRolesByInsertOrOverwrite()
{
    // Role 50 exists already, so this overwrites its row. The description was not set and is lost,
    // which the check below expects: a caller must fill in every field before saving.
    QVERIFY(m_fixture->model->saveRole(Role(50, 124)));
    const Role supervisor = m_fixture->model->getRole(50);
    QCOMPARE(supervisor.permissions(), quint32(124));
    QVERIFY(supervisor.description().isEmpty());

    // Bit 40 does not fit in 32 bits and is dropped, so the role is stored with 16 + 32 = 48.
    Role shearer(75, Role::AddData | Role::EditData | (quint64(1) << 40));
    shearer.setDescription(QStringLiteral("Shearer"));
    QVERIFY(m_fixture->model->saveRole(shearer));
    QCOMPARE(m_fixture->model->getRole(75).permissions(), quint32(48));
    QCOMPARE(m_fixture->model->getRole(75).description(), QStringLiteral("Shearer"));
    // Three built-in roles plus role 75; saving role 50 again added no row.
    QCOMPARE(m_fixture->model->availableRoles().size(), 4);

    // A missing role comes back with the id that was asked for and no permissions, much as a
    // missing user does.
    const Role none = m_fixture->model->getRole(12);
    QCOMPARE(none.roleID(), qint64(12));
    QCOMPARE(none.permissions(), quint32(0));
}

// The first column is the password to set, the second a similar text that must not open the
// account.
void TestUserModel::hashesEveryClearTextPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("other");

    QTest::newRow("short") << "sheep" << "Sheep";
    // The second text is the first without its last character, so a password cut at 31 characters
    // would be noticed.
    QTest::newRow("32 characters") << "thirty-two characters long text!" << "thirty-two characters long text";
    // An empty text that was set on purpose is a password too: it is hashed, and a space does not
    // match it.
    QTest::newRow("empty") << "" << " ";
    // A detour through Latin-1 would turn both characters into question marks, and the second text
    // would then match.
    QTest::newRow("outside Latin-1") << QString::fromUtf8("羊羊") << "??";
    QTest::newRow("looks like a hash") << "$argon2id$v=19$m=8,t=1,p=1$short" << "$argon2id$";
    // Typed text is what the user will type again, whatever it looks like.
    QTest::newRow("32 hexadecimal digits") << "0123456789abcdef0123456789ABCDEF"
                                           << "0123456789abcdef0123456789abcdef";
    // The digest is itself the password here. Were it taken for a stored value, "ewe" would open
    // the account.
    QTest::newRow("an older digest") << PasswordHash::legacyDigest(QStringLiteral("ewe"), UserModel::k_key) << "ewe";
    QTest::newRow("a whole hash") << PasswordHash::hash(QStringLiteral("lamb")) << "lamb";
}

void TestUserModel::hashesEveryClearTextPassword()
{
    QFETCH(QString, password);
    QFETCH(QString, other);
    const qint64 id = m_fixture->addUser(QStringLiteral("Shearer"), 100, password);
    QVERIFY(id > 0);
    // Read directly from the table, so the check sees what was written and not what the model
    // makes of it.
    const QString stored = SecurityFixture::storedPassword(id);
    QVERIFY2(PasswordHash::isArgon2Hash(stored), qPrintable(stored));
    QVERIFY(stored != password);

    const User user = m_fixture->model->getUser(id);
    QVERIFY(m_fixture->model->verifyPassword(password, user));
    QVERIFY(!m_fixture->model->verifyPassword(other, user));
    // Whoever reads the stored hash cannot log on by typing it.
    QVERIFY(!m_fixture->model->verifyPassword(stored, user));

    // The same password saved again gets a salt of its own.
    QVERIFY(m_fixture->addUser(QStringLiteral("Twin"), 100, password) > id);
    // Relies on the second user getting the very next id.
    QVERIFY(SecurityFixture::storedPassword(id + 1) != stored);
}

void TestUserModel::keepsStoredPasswordsUnchanged()
{
    // What the settings document reader hands over, and a row read back.
    const QString hash = PasswordHash::hash(QStringLiteral("lamb"));
    const QString digest = PasswordHash::legacyDigest(QStringLiteral("ewe"), UserModel::k_key);
    // The same length as the 32-digit passwords above, so the text alone cannot tell a digest from
    // typed input. The caller decides by using setStoredPassword or setPassword.
    QCOMPARE(digest.size(), 32);
    for (const QString& stored : {hash, digest}) {
        // Both passes use the same name in one database, so the row is read back by its id and not
        // by name.
        User keeper = m_fixture->model->newUser();
        keeper.setUserName(QStringLiteral("Keeper"));
        keeper.setStoredPassword(stored);
        keeper.setRole(m_fixture->model->getRole(100));
        QVERIFY(m_fixture->model->saveUser(keeper));
        QCOMPARE(SecurityFixture::storedPassword(keeper.userId()), stored);
        const User read = m_fixture->model->getUser(keeper.userId());
        QVERIFY(read.isPasswordStored());
        QVERIFY(!m_fixture->model->verifyPassword(stored, read));
        // The user read back is marked as holding a stored password, so a second save writes the
        // same text and does not hash it.
        QVERIFY(m_fixture->model->saveUser(read));
        QCOMPARE(SecurityFixture::storedPassword(keeper.userId()), stored);
    }
}

// An empty saltSetting leaves the setting unset. digestSalt is the salt the digest is made with,
// and matches tells whether the right password is then accepted.
void TestUserModel::replacesOlderDigestAtFirstMatch_data()
{
    QTest::addColumn<QString>("saltSetting");
    QTest::addColumn<QString>("digestSalt");
    QTest::addColumn<bool>("matches");

    QTest::newRow("built-in salt") << "" << UserModel::k_key << true;
    // The test body finds this row by its tag, so the two texts must change together.
    QTest::newRow("upper-case digest") << "" << UserModel::k_key << true;
    QTest::newRow("salt from the setting") << "0123456789abcdef0123456789abcdef"
                                           << "0123456789abcdef0123456789abcdef" << true;
    // Once the setting is present the built-in salt is not tried as well, so a digest made with it
    // no longer matches.
    QTest::newRow("setting replaces built-in") << "0123456789abcdef0123456789abcdef" << UserModel::k_key << false;
}

void TestUserModel::replacesOlderDigestAtFirstMatch()
{
    QFETCH(QString, saltSetting);
    QFETCH(QString, digestSalt);
    QFETCH(bool, matches);
    if (!saltSetting.isEmpty())
        QVERIFY(Settings().setSetting(QString::fromLatin1(UserModel::kLegacySaltSetting), saltSetting));
    QString digest = PasswordHash::legacyDigest(QStringLiteral("ram"), digestSalt);
    if (QByteArray(QTest::currentDataTag()) == "upper-case digest")
        digest = digest.toUpper();
    // Written by plain SQL, past the model, which would otherwise store a hash. User 3 is the
    // built-in Packer1.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE UserTable SET password = ? WHERE userid = 3"), {digest}));
    const User packer = m_fixture->model->getUser(3);
    QCOMPARE(packer.password(), digest);

    // The digest itself and a wrong password never match, and change nothing.
    QVERIFY(!m_fixture->model->verifyPassword(digest, packer));
    QVERIFY(!m_fixture->model->verifyPassword(QStringLiteral("Ram"), packer));
    QCOMPARE(SecurityFixture::storedPassword(3), digest);

    // More than a check: when it succeeds, it also replaces the digest in the table with an Argon2
    // hash.
    QCOMPARE(m_fixture->model->verifyPassword(QStringLiteral("ram"), packer), matches);
    const QString after = SecurityFixture::storedPassword(3);
    if (!matches) {
        QCOMPARE(after, digest);
        return;
    }
    QVERIFY2(PasswordHash::isArgon2Hash(after), qPrintable(after));
    // The packer object still holds the digest, so the user is read again to test the new hash.
    const User upgraded = m_fixture->model->getUser(3);
    QVERIFY(m_fixture->model->verifyPassword(QStringLiteral("ram"), upgraded));
    QVERIFY(!m_fixture->model->verifyPassword(digest, upgraded));
}

void TestUserModel::leavesNoOldPasswordInTheFile_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("older digest replaced at log-on") << "log-on";
    QTest::newRow("password changed") << "new password";
    QTest::newRow("user deleted") << "delete";
}

// The database file goes onto memory sticks and the USB disk: a password
// the table no longer holds must not stay readable in its freed space.
void TestUserModel::leavesNoOldPasswordInTheFile()
{
    QFETCH(QString, change);
    // Searches the raw bytes of the whole file, including space the table no longer uses. A file
    // that cannot be opened counts as not holding the text, so the check before the change is what
    // proves that the path is right and the value was written there.
    const auto fileHolds = [](const QString& text) {
        QFile file(QDir::current().absoluteFilePath(QStringLiteral("db")));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
    };
    const QString oldPassword = QStringLiteral("OldWool-2931");
    const QString digest = PasswordHash::legacyDigest(oldPassword, UserModel::k_key);
    const qint64 id = m_fixture->addUser(QStringLiteral("Shearer"), 100, QStringLiteral("anything"));
    QVERIFY(id > 0);
    // Puts the older digest in place of the hash that addUser has just stored.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE UserTable SET password = ? WHERE userid = ?"), {digest, id}));
    // Other rows around it, as in a used table.
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_fixture->addUser(QStringLiteral("Packer%1").arg(10 + i), 100, QStringLiteral("p%1").arg(i)) > id);
    QString old = digest;
    // For the other two changes the value to look for is a hash: a first log-on turns the digest
    // into one, and it is read back from the table.
    if (change != QLatin1String("log-on")) {
        QVERIFY(m_fixture->model->verifyPassword(oldPassword, m_fixture->model->getUser(id)));
        old = SecurityFixture::storedPassword(id);
        QVERIFY(PasswordHash::isArgon2Hash(old));
    }
    QVERIFY2(fileHolds(old), "the file holds the value before the change");

    if (change == QLatin1String("log-on")) {
        QVERIFY(m_fixture->model->verifyPassword(oldPassword, m_fixture->model->getUser(id)));
        QVERIFY(PasswordHash::isArgon2Hash(SecurityFixture::storedPassword(id)));
    } else if (change == QLatin1String("new password")) {
        User user = m_fixture->model->getUser(id);
        // The new text is clear, so saveUser stores a fresh hash, and the former one must vanish
        // from the file.
        user.setPassword(QStringLiteral("NewWool-7710"));
        QVERIFY(m_fixture->model->saveUser(user));
        QVERIFY(m_fixture->model->verifyPassword(QStringLiteral("NewWool-7710"), m_fixture->model->getUser(id)));
    } else {
        QVERIFY(m_fixture->model->deleteUser(id));
    }
    // The same search found this value before the change, so not finding it now means that its
    // bytes were overwritten.
    QVERIFY2(!fileHolds(old), qPrintable(change));
    // The rest of the table, and the database's own setting, are as they were.
    QVERIFY(m_fixture->model->verifyPassword(QStringLiteral("p1"), m_fixture->model->getUser(QStringLiteral("Packer11"))));
    // With secure_delete on, SQLite overwrites deleted content with zeros. It must read 0 here, so
    // none of the three changes may leave it switched on.
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA secure_delete")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestUserModel)
#include "tst_usermodel.moc"
