// The real program on a board that was never set up, started with
// "--autowizard": the first-time setup wizard finishes by itself and the
// program ends with the restart code. The settings document then marks the
// unit set up with the language and country it held, the board EEPROM's two
// security flags follow the application mode, the wizard's telemetry is
// written, and the next start opens the normal first screen. In every
// language the fields the factory made and the first session carry that
// language's names.

#include "session_program.h"
#include "testboard.h"

#include "../settings/factorydocumentlabels.h"

#include "platform/eeprom.h"
#include "startup/quorvelapp.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

const char kWizardLoaded[] = "fisrt time setup wizard loaded";

// A settings document that holds only what a row chooses: the application
// mode and the regional language and country, each when given.
QByteArray autoWizardDocument(const QString& mode, const QString& language, const QString& country)
{
    QString general;
    if (!mode.isEmpty())
        general = QStringLiteral("  <GeneralSettings version=\"1\"><applicationMode>%1</applicationMode>"
                                 "</GeneralSettings>\n")
                      .arg(mode);
    QString regional;
    if (!language.isEmpty())
        regional = QStringLiteral("  <RegionalSettings version=\"1\"><Language>%1</Language>"
                                  "<CountryCode>%2</CountryCode></RegionalSettings>\n")
                       .arg(language, country);
    const QString head = QStringLiteral("<Korvath-Quorvel-Settings>\n <Header><Version>1</Version></Header>\n"
                                        " <Settings>\n");
    return (head + general + regional + QStringLiteral(" </Settings>\n</Korvath-Quorvel-Settings>\n")).toUtf8();
}

QByteArray autoWizardFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of one element of the settings document; null when it has none.
QString autoWizardElement(const QByteArray& document, const QString& name)
{
    const QRegularExpression element(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
    const QRegularExpressionMatch match = element.match(QString::fromUtf8(document));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The board EEPROM's security record ("security=1,1"); empty when blank.
QByteArray autoWizardSecurityRecord()
{
    const QByteArray image = autoWizardFile(Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress));
    const QByteArray record = image.mid(Eeprom::kSecurityOffset, 32);
    return record.left(record.indexOf('\0')).startsWith("security=") ? record.left(record.indexOf('\0'))
                                                                      : QByteArray();
}

// One value of the board's database; null when there is none.
QVariant autoWizardDbValue(const TestBoard& board, const QString& statement, const QVariant& bound)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("autowizard"));
        db.setDatabaseName(board.path(QStringLiteral("/mnt/nand/db")));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            query.addBindValue(bound);
            if (query.exec() && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("autowizard"));
    return value;
}

// Runs the program with --autowizard on the board until it ends by itself:
// "finished, exit code N", or what went wrong.
QString autoWizardRun(const TestBoard& board)
{
    QProcess app;
    sessionProgramStart(app, board, sessionProgramPath(), {QStringLiteral("--autowizard")});
    if (!app.waitForStarted(5000))
        return QStringLiteral("not started");
    if (!app.waitForFinished(kSessionProgramStartMs)) {
        app.kill();
        app.waitForFinished(5000);
        sessionProgramEndStrayForks(board);
        return QStringLiteral("the wizard did not finish by itself");
    }
    if (app.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("crashed");
    return QStringLiteral("finished, exit code %1").arg(app.exitCode());
}

} // namespace

class TestAutoWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void finishesByItselfAndRestarts_data();
    void finishesByItselfAndRestarts();
    void namesInTheChosenLanguage_data();
    void namesInTheChosenLanguage();
};

void TestAutoWizard::initTestCase()
{
    TestBoard board;
    QVERIFY2(SessionProgram(board).exists(), qPrintable(sessionProgramPath()));
}

void TestAutoWizard::finishesByItselfAndRestarts_data()
{
    QTest::addColumn<QString>("mode");     // empty: no settings document at all
    QTest::addColumn<QString>("language"); // empty: the program's default
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("keptLanguage");
    QTest::addColumn<QString>("keptCountry");
    QTest::addColumn<QByteArray>("security");
    QTest::addColumn<QByteArray>("nextScreen"); // the telemetry of the next start's first screen

    QTest::newRow("fresh board") << QString() << QString() << QString() << "en"
                                 << "nz" << QByteArray("security=0,0") << QByteArray("home screen loaded");
    QTest::newRow("German, Australia") << "livestock"
                                       << "de"
                                       << "au"
                                       << "de"
                                       << "au" << QByteArray("security=0,0") << QByteArray("home screen loaded");
    // Log-on comes with bananas, and no account has a password yet: the next
    // start asks for the master's first.
    QTest::newRow("bananas") << "bananas" << QString() << QString() << "en"
                             << "nz" << QByteArray("security=1,1") << QByteArray("modify user screen loaded");
}

void TestAutoWizard::finishesByItselfAndRestarts()
{
    QFETCH(QString, mode);
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, keptLanguage);
    QFETCH(QString, keptCountry);
    QFETCH(QByteArray, security);
    QFETCH(QByteArray, nextScreen);

    TestBoard board;
    // The languages offered are those whose translation files lie beside
    // the program; empty files are enough.
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_en.qm"), QByteArray()));
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_de.qm"), QByteArray()));
    const QString documentPath = board.path(QStringLiteral("/mnt/nand/") + QuorvelApp::kCurrentSettingsFile);
    if (!mode.isEmpty())
        QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/") + QuorvelApp::kCurrentSettingsFile,
                                autoWizardDocument(mode, language, country)));

    QCOMPARE(autoWizardRun(board), QStringLiteral("finished, exit code 2"));

    const QByteArray document = autoWizardFile(documentPath);
    QCOMPARE(autoWizardElement(document, QStringLiteral("finishedFirstTimeSetupWizard")), QStringLiteral("true"));
    QCOMPARE(autoWizardElement(document, QStringLiteral("Language")), keptLanguage);
    QCOMPARE(autoWizardElement(document, QStringLiteral("CountryCode")), keptCountry);
    QCOMPARE(autoWizardSecurityRecord(), security);

    SessionProgram next(board);
    QCOMPARE(next.telemetryCount(kWizardLoaded), 1);
    QCOMPARE(next.telemetryCount(nextScreen), 0);
    QVERIFY(next.start());
    QVERIFY(QTest::qWaitFor([&] { return next.telemetryCount(nextScreen) > 0; }, kSessionProgramScreenMs));
    QCOMPARE(next.telemetryCount(kWizardLoaded), 1);
    QCOMPARE(next.stop(), 0);
}

void TestAutoWizard::namesInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("session"); // the first session's name after the wizard

    // The prefix of each language's translation; French keeps the English one.
    QTest::newRow("en") << "en" << QStringLiteral("Session_001");
    QTest::newRow("pt") << "pt" << QStringLiteral("Sessão_001");
    QTest::newRow("es") << "es" << QStringLiteral("Sesión_001");
    QTest::newRow("fr") << "fr" << QStringLiteral("Session_001");
    QTest::newRow("de") << "de" << QStringLiteral("Sitzung_001");
    QTest::newRow("nl") << "nl" << QStringLiteral("Sessie_001");
    QTest::newRow("hu") << "hu" << QStringLiteral("Munkamenet_001");
    QTest::newRow("zh") << "zh" << QStringLiteral("批次_001");
    QTest::newRow("ja") << "ja" << QStringLiteral("セッション_001");
}

// The first start makes its session and fields before a language is known;
// the wizard's finish gives them the chosen language's names.
void TestAutoWizard::namesInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, session);

    TestBoard board;
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_en.qm"), QByteArray()));
    if (language != QLatin1String("en")) {
        QFile translation(QCoreApplication::applicationDirPath()
                          + QStringLiteral("/../translations/quorvel_%1.qm").arg(language));
        QVERIFY2(translation.open(QIODevice::ReadOnly), qPrintable(translation.fileName()));
        QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/quorvel_%1.qm").arg(language), translation.readAll()));
    }
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/") + QuorvelApp::kCurrentSettingsFile,
                            autoWizardDocument(QStringLiteral("livestock"), language, QStringLiteral("nz"))));

    QCOMPARE(autoWizardRun(board), QStringLiteral("finished, exit code 2"));

    const QString label = QStringLiteral("SELECT labelname FROM FieldAttributeTable WHERE fieldname = ?");
    for (const char* name : {"weight", "animalnotes", "breed", "sessionname", "sessioncount", "eid"}) {
        QCOMPARE(autoWizardDbValue(board, label, QLatin1String(name)).toString(),
                 factorydocumentlabels::label(QLatin1String(name), language));
    }
    QCOMPARE(autoWizardDbValue(board, QStringLiteral("SELECT sessionname FROM SessionTable WHERE sessionid = ?"), 1)
                 .toString(),
             session);
}

QTEST_GUILESS_MAIN(TestAutoWizard)
#include "tst_autowizard.moc"
