/*
 * Checks through PasswordHash which texts are taken for stored passwords, how Argon2id hashes are
 * made and verified, and how the older salted MD5 digests are verified. The cost set in
 * initTestCase holds for the whole run, and hashesWithTheSetCost finds it again in the parameters
 * of the hash it makes.
 */
#include "security/passwordhash.h"

#include <QtTest>

// Which texts count as stored passwords, and the two ways they are checked.
class TestPasswordHash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recognisesStoredForms_data();
    void recognisesStoredForms();
    void hashesWithTheSetCost();
    void checksOlderDigests();
};

void TestPasswordHash::initTestCase()
{
    // 8 KiB of memory, one pass and one lane: the least memory Argon2 allows for a single lane.
    PasswordHash::setCost({8, 1, 1});
}

void TestPasswordHash::recognisesStoredForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("argon2");
    QTest::addColumn<bool>("legacy");

    const QString salt = QStringLiteral("c2FsdHNhbHRzYWx0c2FsdA");
    const QString out = QStringLiteral("yA3bgXBVfFMtUEVT+OPhj7GPYg43F7/uEpdXMpM2I4g");
    const auto argon = [&](const QString& params) {
        // One arg call fills all three places in a single pass. The params are the memory in KiB
        // (m), the passes (t) and the lanes (p).
        return QStringLiteral("$argon2id$v=19$%1$%2$%3").arg(params, salt, out);
    };
    QTest::newRow("argon2id") << argon("m=8192,t=3,p=1") << true << false;
    // Both limits are inclusive: 65536 KiB and 16 passes are accepted, 65537 KiB or 17 passes are
    // not. Verifying a hash spends the memory and passes its own text names, so the ceiling bounds
    // the work that a stored text can ask for.
    QTest::newRow("argon2id at the memory ceiling") << argon("m=65536,t=16,p=4") << true << false;
    QTest::newRow("argon2id asking too much memory") << argon("m=65537,t=1,p=1") << false << false;
    QTest::newRow("argon2id asking too many passes") << argon("m=8192,t=17,p=1") << false << false;
    QTest::newRow("argon2id without passes") << argon("m=8192,t=0,p=1") << false << false;
    QTest::newRow("argon2i") << QStringLiteral("$argon2i$v=19$m=8192,t=3,p=1$%1$%2").arg(salt, out) << false << false;
    QTest::newRow("argon2id without hash") << QStringLiteral("$argon2id$v=19$m=8192,t=3,p=1$%1").arg(salt) << false
                                           << false;
    QTest::newRow("lower-case digest") << "0123456789abcdef0123456789abcdef" << false << true;
    QTest::newRow("upper-case digest") << "0123456789ABCDEF0123456789ABCDEF" << false << true;
    // A digest is exactly 32 hexadecimal digits; one fewer, one more or a "g" among them makes it
    // an ordinary text.
    QTest::newRow("31 digits") << "0123456789abcdef0123456789abcde" << false << false;
    QTest::newRow("33 digits") << "0123456789abcdef0123456789abcdef0" << false << false;
    QTest::newRow("32 characters, not hexadecimal") << "0123456789abcdef0123456789abcdeg" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestPasswordHash::recognisesStoredForms()
{
    QFETCH(QString, text);
    QFETCH(bool, argon2);
    QFETCH(bool, legacy);
    QCOMPARE(PasswordHash::isArgon2Hash(text), argon2);
    QCOMPARE(PasswordHash::isLegacyDigest(text), legacy);
    // No row expects both forms, so a stored text leads to a single way of checking it.
    QCOMPARE(PasswordHash::isStoredForm(text), argon2 || legacy);
}

void TestPasswordHash::hashesWithTheSetCost()
{
    const QString hash = PasswordHash::hash(QStringLiteral("sheep"));
    QVERIFY2(hash.startsWith(QLatin1String("$argon2id$v=19$m=8,t=1,p=1$")), qPrintable(hash));
    QVERIFY(PasswordHash::isArgon2Hash(hash));
    QVERIFY(PasswordHash::verify(QStringLiteral("sheep"), hash));
    // The password is taken as typed: a trailing space makes it another one.
    QVERIFY(!PasswordHash::verify(QStringLiteral("sheep "), hash));
    // A different salt each time.
    QVERIFY(PasswordHash::hash(QStringLiteral("sheep")) != hash);
    // A damaged hash is refused, not thrown over.
    QString damaged = hash;
    // Cuts the end of the hash output and leaves the parameters and the salt whole.
    damaged.chop(4);
    QVERIFY(!PasswordHash::verify(QStringLiteral("sheep"), damaged));
    // A stored text in clear never matches, even when it equals the password.
    QVERIFY(!PasswordHash::verify(QStringLiteral("sheep"), QStringLiteral("sheep")));
}

void TestPasswordHash::checksOlderDigests()
{
    const QString salt = QStringLiteral("00112233445566778899aabbccddeeff");
    // MD5 of the Latin-1 bytes of "ewe" followed by the salt.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray("ewe") + salt.toLatin1(), QCryptographicHash::Md5).toHex());
    QCOMPARE(PasswordHash::legacyDigest(QStringLiteral("ewe"), salt), digest);
    QVERIFY(PasswordHash::verifyLegacy(QStringLiteral("ewe"), salt, digest));
    // The case of the digest does not matter, as it only spells the same bytes.
    QVERIFY(PasswordHash::verifyLegacy(QStringLiteral("ewe"), salt, digest.toUpper()));
    QVERIFY(!PasswordHash::verifyLegacy(QStringLiteral("Ewe"), salt, digest));
    // Knowing the stored digest is not enough: entered as the password, it is hashed like any
    // other text.
    QVERIFY(!PasswordHash::verifyLegacy(digest, salt, digest));
    // The salt's case does matter, because its characters themselves go into the MD5: "aa" and
    // "AA" give different digests.
    QVERIFY(!PasswordHash::verifyLegacy(QStringLiteral("ewe"), salt.toUpper(), digest));
    // Characters outside Latin-1 become "?" as they always did.
    QCOMPARE(PasswordHash::legacyDigest(QString::fromUtf8("é羊"), salt),
             PasswordHash::legacyDigest(QString::fromUtf8("é?"), salt));
}

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_passwordhash.moc"
