/*
 * Builds the application object anew on a board of its own for each test and checks what it hands
 * out and what it stores. Models are made on first request and belong to the parent object, and
 * the list of favourite clients has a fixed order. The settings tests follow the current and the
 * backup document through saving, restoring, damage and a favourite update. Board, log, parent and
 * application are set up in that order, and the parent is taken down before the board.
 */
#include "mvp/accounts/accountsettingsmanager.h"
#include "favourites/favourites.h"
#include "logging/debuglogger.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "startup/main.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "settings/favouritecontainer.h"
#include "settings/settingscontainer.h"
#include "statemachine/sessionstatemachine.h"
#include "testboard.h"
#include "testfavouriteclient.h"
#include "weighscale/weighscalefacade.h"

#include "fieldsetup/fieldsettingsmodel.h"

#include <QtTest>

class TestQuorvelApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handsOutModelsLazilyOnce();
    void listsTheClientsThatExist();
    void makesTheTwoSettingsDocuments();
    void savesAndRestoresCurrentSettings();
    void keepsDamagedCurrentSettings_data();
    void keepsDamagedCurrentSettings();
    void backupKeepsNoAccounts();
    void favouriteUpdateLeavesCurrentSettings();

private:
    std::unique_ptr<TestBoard> m_board;
    // Owns the application object and the models it makes, so resetting it clears them together.
    std::unique_ptr<QObject> m_parent;
    QuorvelApp* m_app = nullptr;
};

void TestQuorvelApp::init()
{
    // The board comes first, because the log and the application work with paths under its root.
    m_board = std::make_unique<TestBoard>();
    // The log of this board, written under its own root.
    Singleton<DebugLogger>::instance().openLogFile();
    m_parent = std::make_unique<QObject>();
    m_app = Singleton<QuorvelApp>::construct(m_parent.get());
}

void TestQuorvelApp::cleanup()
{
    // The application ends while its board still exists, so nothing it does on the way out meets a
    // root that is gone.
    m_parent.reset();
    // A singleton that outlived its parent would carry its models into the next test.
    QVERIFY(!Singleton<QuorvelApp>::exists());
    m_board.reset();
}

void TestQuorvelApp::handsOutModelsLazilyOnce()
{
    // Constructing the application makes no Favourites yet; the request below does.
    QCOMPARE(m_parent->findChildren<Favourites*>().size(), 0);
    Favourites* favourites = m_app->favouritesModel();
    QVERIFY(favourites);
    QCOMPARE(favourites->parent(), m_parent.get());
    // A second request returns the same object, and the count after it shows that no other was
    // made on the side.
    QCOMPARE(m_app->favouritesModel(), favourites);
    QCOMPARE(m_parent->findChildren<Favourites*>().size(), 1);
    QCOMPARE(&Singleton<QuorvelApp>::instance(), m_app);
}

void TestQuorvelApp::listsTheClientsThatExist()
{
    const QList<FavouriteClient*> clients = m_app->favouriteClients();
    QStringList roots;
    for (FavouriteClient* client : clients)
        roots << client->rootNode();
    // The order is part of the check, not just the set of names. Positions count from 0, so
    // "FieldLayoutSetup" is 0 and "AccountManager" is 13.
    QCOMPARE(roots, (QStringList{"FieldLayoutSetup", "WeighingSetupModel", "Vuda4WeighingSetupModel", "Favourites",
                                 "DraftingSetupModel", "GeneralSettings", "SessionStatisticsSettings", "RegionalSettings",
                                 "RecordingSetupModel", "FieldSettings", "SerialPortSettings", "WeighScale",
                                 "features", "AccountManager"}));
    // Both sides are compared as FavouriteClient pointers, since a model with several base classes
    // can have another address for each. The entries have to be the very objects that the
    // application hands out elsewhere.
    QCOMPARE(clients.at(13), static_cast<FavouriteClient*>(m_app->accountSettingsManager()));
    QCOMPARE(clients.at(9), static_cast<FavouriteClient*>(m_app->fieldSettingsModel()));
    QCOMPARE(clients.at(1), static_cast<FavouriteClient*>(m_app->weighingSetupModel()));
    QCOMPARE(clients.at(2), static_cast<FavouriteClient*>(m_app->vuda4WeighingSetupModel()));
    QCOMPARE(clients.at(3), static_cast<FavouriteClient*>(m_app->favouritesModel()));
    QCOMPARE(clients.at(6), static_cast<FavouriteClient*>(m_app->sessionStatisticsSettingsModel()));
    QCOMPARE(clients.at(11), static_cast<FavouriteClient*>(m_app->weighScaleFacade()));

    // The session state machine joins between the regional settings and
    // the recording setup once it exists.
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    // A naming service is made before this if none is active. The state machine gets the same
    // parent as the models and so ends with them in cleanup().
    SM::ISessionStateMachine::Initialise(m_parent.get());
    roots.clear();
    for (FavouriteClient* client : m_app->favouriteClients())
        roots << client->rootNode();
    // Takes positions 7 to 9. The state machine enters at 8, which moves "RecordingSetupModel"
    // from 8 to 9.
    QCOMPARE(roots.mid(7, 3), (QStringList {"RegionalSettings", "SessionStateMachine", "RecordingSetupModel"}));
    QCOMPARE(m_app->favouriteClients().at(8), static_cast<FavouriteClient*>(SM::SessionStateMachine::_instance));
}

void TestQuorvelApp::makesTheTwoSettingsDocuments()
{
    QCOMPARE(m_app->currentSettings()->fileName(), QStringLiteral("settings_current.kvfav"));
    QCOMPARE(m_app->currentSettings()->name(), QString());
    // The backup has a full path in the favourites directory, while the current settings have a
    // bare name in the working directory.
    QCOMPARE(m_app->backupSettings()->fileName(), m_board->workDir() + QStringLiteral("/favourites/Settings Backup.kvfav"));
    QCOMPARE(m_app->backupSettingsName(), QStringLiteral("Settings Backup"));
    QCOMPARE(m_app->backupSettings()->container()->description(), QStringLiteral("Automatic backup of settings"));
    // Asking for the documents and their names writes no file.
    QVERIFY(!QFile::exists(QStringLiteral("settings_current.kvfav")));
}

void TestQuorvelApp::savesAndRestoresCurrentSettings()
{
    // With no file there is nothing to restore, which is reported as a failure.
    QVERIFY(!m_app->restoreCurrentSettings());
    // No document yet: nothing to keep.
    QCOMPARE(QDir(m_board->workDir()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());
    QVERIFY(m_app->saveCurrentSettings());
    QFile file(QStringLiteral("settings_current.kvfav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Checks the raw text, so that the root element and the line break after it stay as written.
    QVERIFY(text.startsWith("<Korvath-Quorvel-Settings>\n"));
    QVERIFY(text.contains("<Favourites>"));
    QVERIFY(m_app->restoreCurrentSettings());

    QVERIFY(m_app->saveBackupSettings());
    QVERIFY(m_app->restoreBackupSettings());
    QVERIFY(QFile::exists(m_app->backupSettings()->fileName()));
}

void TestQuorvelApp::keepsDamagedCurrentSettings_data()
{
    QTest::addColumn<QByteArray>("content");

    // The two rows fail at different stages: this one is not complete XML, while the next is well
    // formed but lacks the settings.
    QTest::newRow("cut off in the middle") << QByteArray("<Korvath-Quorvel-Settings>\n <Header>\n  <Na");
    QTest::newRow("no settings element")
        << QByteArray("<Korvath-Quorvel-Settings><Header/></Korvath-Quorvel-Settings>");
}

void TestQuorvelApp::keepsDamagedCurrentSettings()
{
    QFETCH(QByteArray, content);
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/settings_current.kvfav"), content));
    // The stamp in the file name has whole seconds. A start at 12:00:05.7 could give the stamp
    // 12:00:05, which would seem too early without the second taken off.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // The log position before the restore, so that only later lines are searched for the copies'
    // names.
    const int logBefore = TestSupport::logText().size();

    // Two attempts right after each other, most likely within one second, must leave two copies:
    // the second may not overwrite the first.
    QVERIFY(!m_app->restoreCurrentSettings());
    QVERIFY(!m_app->restoreCurrentSettings());
    // As start-up does next: the fallback is written over the damaged file.
    QVERIFY(m_app->saveCurrentSettings());

    const QString prefix = QStringLiteral("settings_current.kvfav.damaged-");
    const QStringList copies =
        QDir(m_board->workDir()).entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name);
    // One copy for each failed restore; the save that follows adds none.
    QCOMPARE(copies.size(), 2);
    for (const QString& copy : copies) {
        QFile file(m_board->workDir() + QLatin1Char('/') + copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The copy keeps the damaged content byte for byte.
        QCOMPARE(file.readAll(), content);
        // Fifteen characters are the date, the hyphen and the time. What follows them in the name
        // is left out, so a suffix that keeps two copies apart does not disturb the parsing.
        const QDateTime stamp = QDateTime::fromString(copy.mid(prefix.size(), 15), QStringLiteral("yyyyMMdd-HHmmss"));
        QVERIFY2(stamp >= before && stamp <= QDateTime::currentDateTime(), qPrintable(copy));
        QVERIFY(TestSupport::logText().mid(logBefore).contains(copy));
    }
    // The save has replaced the damaged file, so the restore now succeeds.
    QVERIFY(m_app->restoreCurrentSettings());
}

void TestQuorvelApp::backupKeepsNoAccounts()
{
    TestFavouriteClient accounts(FavouriteContainer::kAccountManager);
    QVERIFY(m_app->backupSettings()->save({m_app->favouritesModel(), &accounts}));
    QFile file(m_app->backupSettings()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<Favourites>"));
    // The client was passed to save() like the other one, so it is the backup document that leaves
    // it out.
    QVERIFY(!text.contains("AccountManager"));

    // The same client saved to the current settings is written, which shows that the omission
    // belongs to the backup alone.
    QVERIFY(m_app->currentSettings()->save({&accounts}));
    QFile current(QStringLiteral("settings_current.kvfav"));
    QVERIFY(current.open(QIODevice::ReadOnly));
    QVERIFY(current.readAll().contains("<AccountManager"));
}

void TestQuorvelApp::favouriteUpdateLeavesCurrentSettings()
{
    // The flag is static and outlives the application object, so it has to be put back within this
    // test.
    Main::doFavouriteUpdate = true;
    // The results are kept and checked after the flag is cleared. A failing QVERIFY returns at
    // once and would otherwise leave the flag set for later tests.
    const bool saved = m_app->saveCurrentSettings();
    const bool backupSaved = m_app->saveBackupSettings();
    Main::doFavouriteUpdate = false;
    QVERIFY(saved);
    // During a favourite update the save reports success but writes no current settings; the
    // backup below is still written.
    QVERIFY(!QFile::exists(QStringLiteral("settings_current.kvfav")));
    QVERIFY(backupSaved);
    QVERIFY(QFile::exists(m_app->backupSettings()->fileName()));
}

QTEST_GUILESS_MAIN(TestQuorvelApp)
#include "tst_quorvelapp.moc"
