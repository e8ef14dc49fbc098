// The session the start-up makes when no stored current session exists, and
// its name in the language chosen afterwards.
// QUORVEL_TEST_TIMEZONES

#include "database/recorddate.h"
#include "database/sessioncreation.h"

#include "startup_fixture.h"

#include <QTranslator>
#include <QtTest>

namespace {
// The session prefix of a language, without a translation file.
class PrefixTranslator : public QTranslator
{
public:
    explicit PrefixTranslator(const QString& prefix)
        : m_prefix(prefix)
    {
    }
    // No file is loaded, so the base class would call this translator empty, and Qt sends no
    // language change event when an empty one is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        // Answers for one text in one context. For everything else the null string tells Qt to ask
        // the next translator and finally to use the source text, so nothing but the session
        // prefix changes.
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return QLatin1String(context) == QLatin1String("SessionScreen") && QLatin1String(source) == QLatin1String("Session_")
            ? m_prefix
            : QString();
    }

private:
    QString m_prefix;
};
} // namespace

// The tests look at session creation from two sides: through a whole start, which decides whether
// a new current session is needed, and through direct calls to the creating and renaming functions
// on a started program. Each test or data row gets its own fixture from init().
class TestStartupSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStartMakesSessionOneCurrent();
    void replacesMissingCurrentSession_data();
    void replacesMissingCurrentSession();
    void existingCurrentSessionIsKept();
    void sessionNames_data();
    void sessionNames();
    void startDateIsLocalMidnight();
    void takenIdIsRefused();
    void startupSessionTakesTheLanguage_data();
    void startupSessionTakesTheLanguage();

private:
    std::unique_ptr<StartupFixture> m_fixture;
};

void TestStartupSession::init()
{
    m_fixture = std::make_unique<StartupFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestStartupSession::cleanup()
{
    // Destroys the fixture before the next init() builds another, also when a check has failed and
    // the test ended before its stop().
    m_fixture.reset();
}

void TestStartupSession::freshStartMakesSessionOneCurrent()
{
    m_fixture->start();
    QCOMPARE(StartupFixture::setting(Settings::kCurrentSessionKey), QStringLiteral("1"));
    // The list has one entry, so the comparison also proves that there is exactly one session. The
    // start date is NULL and needs ifnull, because one NULL operand would turn the whole joined
    // text into NULL.
    QCOMPARE(StartupFixture::column(QStringLiteral("SELECT sessionid || ':' || sessionname || ':' || sessiondirty || ':' "
                                                   "|| sessionresolution || ':' || sessioncount || ':' "
                                                   "|| ifnull(sessionstartdate, 'null') FROM SessionTable")),
             QStringList{QStringLiteral("1:Session_001:false:0.01:0:null")});
    // The environment check runs after the session is made, in the same start.
    QVERIFY(StartupFixture::value(QStringLiteral("SELECT sessionenv FROM SessionTable")).toString().contains(
        QStringLiteral("<DraftingSetupModel")));

    // A second start changes nothing.
    m_fixture->stop();
    // The current session now exists, so this start must neither add a second one nor move the
    // setting.
    m_fixture->start();
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM SessionTable")).toInt(), 1);
    QCOMPARE(StartupFixture::setting(Settings::kCurrentSessionKey), QStringLiteral("1"));
}

void TestStartupSession::replacesMissingCurrentSession_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no row
    QTest::addColumn<QString>("expected");

    // In each row the sessions 1, 5 and 12 exist but the setting leads to none of them. The start
    // then makes a new session with the highest ID plus one, 12 + 1 = 13, and does not fall back
    // on an existing one.
    QTest::newRow("names a deleted session") << QVariant(QStringLiteral("7")) << "13:Session_013";
    QTest::newRow("key missing, sessions exist") << QVariant() << "13:Session_013";
    QTest::newRow("not a number") << QVariant(QStringLiteral("seven")) << "13:Session_013";
}

void TestStartupSession::replacesMissingCurrentSession()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);

    m_fixture->start();
    m_fixture->stop();
    // The gaps in the IDs tell the possible rules apart: counting the sessions would give 4, the
    // first free ID would be 2, and the highest plus one is 13.
    QVERIFY(StartupFixture::exec(
        QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname, sessiondirty) VALUES (5, 'five', 'false'), "
                       "(12, 'twelve', 'false')")));
    // The row from the first start is removed in each case. That leaves the key missing when
    // nothing is stored, and otherwise makes room for the insert.
    QVERIFY(StartupFixture::exec(QStringLiteral("DELETE FROM SettingTable WHERE key = ?"),
                                 {QString::fromLatin1(Settings::kCurrentSessionKey)}));
    if (stored.isValid())
        QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO SettingTable (key, value) VALUES (?, ?)"),
                                     {QString::fromLatin1(Settings::kCurrentSessionKey), stored}));

    m_fixture->start();
    // The expected text has the form "13:Session_013"; its part before the colon is the ID that
    // the setting must hold.
    QCOMPARE(StartupFixture::setting(Settings::kCurrentSessionKey), expected.section(QLatin1Char(':'), 0, 0));
    // Existing sessions are kept as they were; the new one comes after them.
    QCOMPARE(StartupFixture::column(QStringLiteral("SELECT sessionid || ':' || sessionname FROM SessionTable "
                                                   "ORDER BY sessionid")),
             (QStringList{QStringLiteral("1:Session_001"), QStringLiteral("5:five"), QStringLiteral("12:twelve"),
                          expected}));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT sessiondirty FROM SessionTable WHERE sessionid = 13"))
                 .toString(),
             QStringLiteral("false"));
    // The store reads what the start-up wrote, not an earlier cached value.
    QCOMPARE(Settings().getSetting(QString::fromLatin1(Settings::kCurrentSessionKey)).toString(), QStringLiteral("13"));
}

void TestStartupSession::existingCurrentSessionIsKept()
{
    m_fixture->start();
    m_fixture->stop();
    // Session 4 is neither the first nor the one the start made, so keeping it shows that the
    // stored choice is respected. The count of 2 shows that no further session was added.
    QVERIFY(StartupFixture::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (4, 'four')")));
    QVERIFY(StartupFixture::exec(QStringLiteral("UPDATE SettingTable SET value = '4' WHERE key = ?"),
                                 {QString::fromLatin1(Settings::kCurrentSessionKey)}));
    m_fixture->start();
    QCOMPARE(StartupFixture::setting(Settings::kCurrentSessionKey), QStringLiteral("4"));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT count(*) FROM SessionTable")).toInt(), 2);
}

void TestStartupSession::sessionNames_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("name");

    // The number is padded to at least three digits: 7 becomes 007, 123 fits as it is, and 1000
    // keeps its four digits.
    QTest::newRow("one digit") << qint64(7) << "Session_007";
    QTest::newRow("three digits") << qint64(123) << "Session_123";
    QTest::newRow("four digits, not cut") << qint64(1000) << "Session_1000";
}

void TestStartupSession::sessionNames()
{
    QFETCH(qint64, id);
    QFETCH(QString, name);

    m_fixture->start();
    // Called after start(), because it writes through the open database. The invalid date and the
    // null environment are accepted.
    QVERIFY(CreateOneSessionInSessionTable(id, false, QDateTime(), QString(), 0.01));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT sessionname FROM SessionTable WHERE sessionid = ?"), {id})
                 .toString(),
             name);
}

void TestStartupSession::startDateIsLocalMidnight()
{
    m_fixture->start();
    // Much of Europe moves its clocks forward on this day. There the day has 23 hours, so 23:30 is
    // just 22.5 hours after midnight, and subtracting the time of day from the instant would miss
    // midnight by an hour.
    const QDateTime start(QDate(2024, 3, 31), QTime(23, 30));
    QVERIFY(CreateOneSessionInSessionTable(2, true, start, QStringLiteral("<Settings/>"), 0.5));
    const QList<QVariant> row = {
        StartupFixture::value(QStringLiteral("SELECT sessionstartdate FROM SessionTable WHERE sessionid = 2")),
        StartupFixture::value(QStringLiteral("SELECT sessionenv FROM SessionTable WHERE sessionid = 2")),
        StartupFixture::value(QStringLiteral("SELECT sessionresolution FROM SessionTable WHERE sessionid = 2"))};
    // The date is stored as a whole number and has to equal what recorddate gives for the day
    // alone, without the time.
    QCOMPARE(row.at(0).toLongLong(), recorddate::localMidnight(QDate(2024, 3, 31)));
    QCOMPARE(row.at(1).toString(), QStringLiteral("<Settings/>"));
    QCOMPARE(row.at(2).toDouble(), 0.5);
}

void TestStartupSession::takenIdIsRefused()
{
    m_fixture->start();
    // The new name makes an overwrite visible: replacing the row would bring back a generated
    // name.
    QVERIFY(StartupFixture::exec(QStringLiteral("UPDATE SessionTable SET sessionname = 'mine' WHERE sessionid = 1")));
    // Session 1 exists since the start. The function must report failure and leave the row alone,
    // not replace it or choose another ID.
    QVERIFY(!CreateOneSessionInSessionTable(1, false, QDateTime(), QString(), 0.01));
    QCOMPARE(StartupFixture::value(QStringLiteral("SELECT sessionname FROM SessionTable WHERE sessionid = 1")).toString(),
             QStringLiteral("mine"));
}

void TestStartupSession::startupSessionTakesTheLanguage_data()
{
    QTest::addColumn<QString>("prefix");  // the chosen language's
    QTest::addColumn<QString>("change");  // SQL run on the first start's session before
    QTest::addColumn<QString>("expected");

    QTest::newRow("untouched") << QStringLiteral("Sitzung_") << QString() << QStringLiteral("Sitzung_001");
    QTest::newRow("untouched, wide characters") << QStringLiteral("会话_") << QString() << QStringLiteral("会话_001");
    QTest::newRow("same prefix") << QStringLiteral("Session_") << QString() << QStringLiteral("Session_001");
    // A name that is no longer the generated one belongs to the user and must survive the change
    // of language.
    QTest::newRow("renamed by the user") << QStringLiteral("Sitzung_")
                                         << QStringLiteral("UPDATE SessionTable SET sessionname = 'Herbst'")
                                         << QStringLiteral("Herbst");
    // Here the name is still the generated one, but a weight record refers to the session, and
    // that alone is enough to keep it.
    QTest::newRow("holds a record") << QStringLiteral("Sitzung_")
                                    << QStringLiteral("INSERT INTO WeightTable (sessionid) VALUES (1)")
                                    << QStringLiteral("Session_001");
}

void TestStartupSession::startupSessionTakesTheLanguage()
{
    QFETCH(QString, prefix);
    QFETCH(QString, change);
    QFETCH(QString, expected);

    m_fixture->start();
    if (!change.isEmpty())
        QVERIFY(StartupFixture::exec(change));
    const QString query = QStringLiteral("SELECT sessionname FROM SessionTable WHERE sessionid = 1");
    // Read after the change and before the renaming, so that for the renamed session "Herbst" is
    // the name to compare with.
    const QString before = StartupFixture::value(query).toString();
    // The program has started without this translator, so session 1 was named with the source
    // text, "Session_001". Installing it now imitates a language chosen after the first start. Qt
    // does not take ownership, so the object stays on the stack and is taken out right after the
    // call.
    PrefixTranslator translator(prefix);
    QCoreApplication::installTranslator(&translator);
    const bool renamed = NameStartupSessionInCurrentLanguage(1);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(StartupFixture::value(query).toString(), expected);
    // The result must say whether the name really changed: true from "Session_001" to
    // "Sitzung_001", false when the prefix is the same or the session is left alone.
    QCOMPARE(renamed, before != expected);
}

QTEST_GUILESS_MAIN(TestStartupSession)
#include "tst_startupsession.moc"
