/*
 * Saves, loads, undoes and deletes favourites as real files, through a host that plays the
 * application's part. The host hands the same two clients to each save and restore, so the test
 * client's number shows whose settings are in force. Loading an ordinary favourite backs up the
 * present settings, applies the favourite and stores the current settings document; the tests make
 * single steps of this fail and check what is left. Results are read from the files themselves or
 * restored into a separate client, so that checking does not disturb the host.
 */
#include "favourites/favouritefileslist.h"
#include "favourites/favourites.h"
#include "favourites/ifavouriteshost.h"
#include "logging/telemetrylogger.h"
#include "settings/favouritecontainer.h"
#include "settings/settingscontainer.h"
#include "testboard.h"
#include "testfavouriteclient.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QString kBackup = QStringLiteral("Settings Backup");

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
// Comparing before and after therefore means something only when the file is known to exist.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The application's side of a favourite load, with a test client beside the
// favourites model.
class TestHost : public IFavouritesHost
{
public:
    // The current settings document has a relative name and so lies in the working directory,
    // while the backup lies among the favourites and is listed with them. Favourites::path() is
    // asked for here, so the board must already exist. The model is handed a host still under
    // construction; it is declared after the containers and the client, which are therefore
    // complete by then.
    TestHost()
        : current(QStringLiteral("settings_current.kvfav"), QString(), QString())
        , backup(Favourites::path() + QLatin1Char('/') + kBackup + QStringLiteral(".kvfav"), kBackup,
                 QString())
        , model(nullptr, this)
    {
    }

    QList<FavouriteClient*> favouriteClients() const override
    {
        // The interface asks for modifiable clients from a const method, hence the casts. The
        // model is a client itself: that is how the name of the last used favourite gets into the
        // stored documents and back.
        return {const_cast<TestFavouriteClient*>(&client), const_cast<Favourites*>(&model)};
    }
    QString backupSettingsName() const override { return backup.name(); }
    // The comma counts the attempt first and then returns the result of the save, so failed saves
    // are counted too.
    bool saveCurrentSettings() override { return ++currentSaves, current.save(favouriteClients()); }
    bool restoreCurrentSettings() override { return current.restore(favouriteClients()); }
    bool saveBackupSettings() override { return backup.save(favouriteClients()); }
    bool restoreBackupSettings() override { return backup.restore(favouriteClients()); }

    SettingsContainer current;
    SettingsContainer backup;
    TestFavouriteClient client;
    Favourites model;
    int currentSaves = 0;
};
} // namespace

class TestFavourites : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveListLoadAndUndo();
    void unreadableFavouriteChangesNothing_data();
    void unreadableFavouriteChangesNothing();
    void failedBackupStopsTheLoad();
    void favouriteNotStoredIsPutBack_data();
    void favouriteNotStoredIsPutBack();
    void loadRecordsTheFileOnce_data();
    void loadRecordsTheFileOnce();
    void loadingTheBackupKeepsIt();
    void refusesNamesThatAreNotFileNames_data();
    void refusesNamesThatAreNotFileNames();
    void loadsAnAbsolutePath();
    void deletes();
    void deletesAll();
    void listsAndDeletesHiddenFavourites_data();
    void listsAndDeletesHiddenFavourites();
    void loadStack();
    void lastUsedElement();

private:
    // Joins the parts without checking the name, so it can also point into a subdirectory or, with
    // an empty extension, at a directory.
    QString favouritePath(const QString& name, const QString& ext = QStringLiteral(".kvfav")) const
    {
        return Favourites::path() + QLatin1Char('/') + name + ext;
    }
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<TestHost> m_host;
};

void TestFavourites::init()
{
    // The host's constructor asks for the favourites path, so the board has to be there first;
    // cleanup() goes the other way round.
    m_board = std::make_unique<TestBoard>();
    m_host = std::make_unique<TestHost>();
}

void TestFavourites::cleanup()
{
    m_host.reset();
    m_board.reset();
}

// Each stage has its own number: 1 is saved in Sheep, 2 in Cattle, and 3 is in force when Sheep is
// loaded. The load must therefore give 1, and undoing it must bring back 3.
void TestFavourites::saveListLoadAndUndo()
{
    TestHost& host = *m_host;
    host.client.number = 1;
    QVERIFY(host.model.saveFile(QStringLiteral("Sheep"), QStringLiteral("For sheep")));
    host.client.number = 2;
    QVERIFY(host.model.saveFile(QStringLiteral("Cattle"), QString()));

    const QList<favourites::FavouriteFile> files = favourites::FilesList(kBackup);
    QCOMPARE(files.size(), 2);
    // Cattle sorts first, so Sheep is at index 1. There is no backup yet, as nothing has been
    // loaded.
    QCOMPARE(files.at(1).name, QStringLiteral("Sheep"));
    QCOMPARE(files.at(1).description, QStringLiteral("For sheep"));

    host.client.number = 3;
    QSignalSpy loaded(&host.model, &Favourites::favouriteLoaded);
    QVERIFY(host.model.loadFile(QStringLiteral("Sheep")));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(host.client.number, 1);
    QVERIFY(host.client.loadedAsFavourite);
    QCOMPARE(host.model.lastUsed(), QStringLiteral("Sheep"));

    // The backup holds the settings from before the load; the current
    // settings document those after it.
    TestFavouriteClient probe;
    // Restored into a client of its own, so that reading the stored documents leaves the host's
    // number alone.
    QVERIFY(FavouriteContainer(favouritePath(kBackup)).restore(&probe, false));
    QCOMPARE(probe.number, 3);
    QVERIFY(FavouriteContainer(QStringLiteral("settings_current.kvfav")).restore(&probe, false));
    QCOMPARE(probe.number, 1);
    // The backup is listed last.
    QCOMPARE(favourites::FilesList(kBackup).last().name, kBackup);

    host.model.undoLoad();
    QCOMPARE(host.client.number, 3);
    // Undoing also rewrites the current settings document; otherwise it would still hold the 1
    // stored by the load.
    QVERIFY(FavouriteContainer(QStringLiteral("settings_current.kvfav")).restore(&probe, false));
    QCOMPARE(probe.number, 3);
}

void TestFavourites::unreadableFavouriteChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Empty contents mean that the test writes no file at all.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not xml") << QByteArray("<Korvath-Quorvel-Settings>");
    // Well-formed and with the right root, but without the element that holds the settings.
    QTest::newRow("no Settings") << QByteArray("<Korvath-Quorvel-Settings><Header/></Korvath-Quorvel-Settings>");
}

void TestFavourites::unreadableFavouriteChangesNothing()
{
    QFETCH(QByteArray, contents);
    if (!contents.isEmpty())
        QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/favourites/x.kvfav"), contents));
    TestHost& host = *m_host;
    host.client.number = 7;
    // A successful load comes first, so that there is a backup, a last used name and a count of
    // saves for the refused load to leave alone.
    QVERIFY(host.model.saveFile(QStringLiteral("Old"), QString()));
    QVERIFY(host.model.loadFile(QStringLiteral("Old")));
    const QByteArray backupBefore = readBytes(favouritePath(kBackup));
    const int savesBefore = host.currentSaves;
    // The stored documents hold 7, so restoring any of them would change the 8, and a backup taken
    // now would differ from the earlier one.
    host.client.number = 8;

    QSignalSpy errors(&host.model, &Favourites::errorOccurred);
    QVERIFY(!host.model.loadFile(QStringLiteral("x")));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Error \"x\" not restored"));
    QCOMPARE(host.client.number, 8);
    QCOMPARE(host.model.lastUsed(), QStringLiteral("Old"));
    QCOMPARE(readBytes(favouritePath(kBackup)), backupBefore);
    QCOMPARE(host.currentSaves, savesBefore);
}

void TestFavourites::failedBackupStopsTheLoad()
{
    TestHost& host = *m_host;
    host.client.number = 1;
    QVERIFY(host.model.saveFile(QStringLiteral("A"), QString()));
    // A directory where the backup file belongs makes its write fail.
    QVERIFY(QDir().mkpath(favouritePath(kBackup)));
    host.client.number = 2;
    QSignalSpy errors(&host.model, &Favourites::errorOccurred);
    QVERIFY(!host.model.loadFile(QStringLiteral("A")));
    QCOMPARE(errors.count(), 1);
    // The favourite holds 1, so the 2 shows that the client still has the settings from before the
    // load.
    QCOMPARE(host.client.number, 2);
    QVERIFY(host.model.lastUsed().isEmpty());
}

// A favourite that the NAND cannot take, in a client's writes or in the
// settings document, is not used: the farmer is told, and the settings are
// put back as the unit stored them.
void TestFavourites::favouriteNotStoredIsPutBack_data()
{
    QTest::addColumn<bool>("fromBackup");
    QTest::addColumn<bool>("clientRefused");
    QTest::newRow("a client's writes") << false << true;
    QTest::newRow("the settings document") << false << false;
    // No backup is taken before it: the settings put back are the stored ones.
    QTest::newRow("the automatic backup") << true << true;
}

void TestFavourites::favouriteNotStoredIsPutBack()
{
    QFETCH(bool, fromBackup);
    QFETCH(bool, clientRefused);
    TestHost& host = *m_host;
    host.client.number = 1;
    const QString name = fromBackup ? kBackup : QStringLiteral("A");
    // The backup is written through its own container, the ordinary favourite through the model.
    QVERIFY(fromBackup ? host.saveBackupSettings() : host.model.saveFile(name, QString()));
    // The favourite holds 1 and the current settings document 2, so finding 2 after the failed
    // load means the stored settings are in force again, and 1 would mean the favourite had
    // stayed.
    host.client.number = 2;
    QVERIFY(host.saveCurrentSettings());
    if (clientRefused) {
        host.client.storeRefused = true;
    } else {
        // A directory where the document is written makes its save fail.
        QVERIFY(QFile::remove(QStringLiteral("settings_current.kvfav")));
        QVERIFY(QDir().mkpath(QStringLiteral("settings_current.kvfav")));
    }
    QSignalSpy errors(&host.model, &Favourites::errorOccurred);
    QSignalSpy loaded(&host.model, &Favourites::favouriteLoaded);
    QVERIFY(!host.model.loadFile(name));
    QCOMPARE(errors.count(), 1);
    // A load that is put back reports one error and does not announce a loaded favourite.
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(host.client.number, 2);
    QVERIFY(host.model.lastUsed().isEmpty());
}

// One load of a favourite puts one copy of its file into the telemetry,
// whether it loads or is refused.
void TestFavourites::loadRecordsTheFileOnce_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: a favourite saved here
    QTest::addColumn<bool>("loads");
    QTest::newRow("saved favourite") << QByteArray() << true;
    QTest::newRow("not xml") << QByteArray("<Korvath-Quorvel-Settings>") << false;
}

void TestFavourites::loadRecordsTheFileOnce()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, loads);
    TestHost& host = *m_host;
    if (contents.isEmpty())
        QVERIFY(host.model.saveFile(QStringLiteral("Herd"), QString()));
    else
        QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/favourites/Herd.kvfav"), contents));
    // Logging starts only after the favourite is in place, so that the save above is not recorded
    // and the copies counted belong to the load.
    TelemetryLogger* telemetry = Singleton<TelemetryLogger>::construct(nullptr);
    telemetry->setEnabled(true);
    QCOMPARE(host.model.loadFile(QStringLiteral("Herd")), loads);
    // The path has to be asked for while the logger exists; the file is read once the logger is
    // gone and no longer writes to it.
    const QString file = telemetry->currentFilePath();
    delete telemetry;
    int copies = 0;
    for (const QByteArray& line : readBytes(file).split('\n')) {
        // Both texts must be on one line, so other records, or the same kind of record for another
        // file, are not counted.
        if (line.contains("config file load") && line.contains("Herd.kvfav"))
            ++copies;
    }
    QCOMPARE(copies, 1);
}

// Loading the backup must not take a new backup first. That would overwrite the stored 4 with the
// 9 in force, and the load would then bring back 9.
void TestFavourites::loadingTheBackupKeepsIt()
{
    TestHost& host = *m_host;
    host.client.number = 4;
    QVERIFY(host.saveBackupSettings());
    const QByteArray backup = readBytes(favouritePath(kBackup));
    host.client.number = 9;
    QVERIFY(host.model.loadFile(kBackup));
    QCOMPARE(host.client.number, 4);
    QCOMPARE(readBytes(favouritePath(kBackup)), backup);
}

// None of these names a file directly inside the favourites directory, and loading, saving and
// deleting must each refuse them.
void TestFavourites::refusesNamesThatAreNotFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("parent") << "..";
    QTest::newRow("climbs out") << "../outside";
    QTest::newRow("subdirectory") << "sub/inner";
    QTest::newRow("absolute") << "/mnt/nand/outside";
}

void TestFavourites::refusesNamesThatAreNotFileNames()
{
    QFETCH(QString, name);
    TestHost& host = *m_host;
    host.client.number = 6;
    // Real documents holding 6 are put outside the directory and in a subdirectory, so that a
    // refusal is due to the name and not to a missing file. If one were loaded, the client's
    // number would turn from 0 to 6.
    QVERIFY(FavouriteContainer(m_board->workDir() + QStringLiteral("/outside.kvfav")).save(&host.client, true));
    QVERIFY(QDir().mkpath(favouritePath(QStringLiteral("sub"), QString())));
    QVERIFY(FavouriteContainer(favouritePath(QStringLiteral("sub/inner"))).save(&host.client, true));
    host.client.number = 0;

    QVERIFY(!host.model.loadFile(name));
    QCOMPARE(host.client.number, 0);
    QVERIFY(!host.model.saveFile(name, QString()));
    // Deleting is judged by its effect alone: both documents must still exist afterwards.
    host.model.delFile(name);
    QVERIFY(QFile::exists(m_board->workDir() + QStringLiteral("/outside.kvfav")));
    QVERIFY(QFile::exists(favouritePath(QStringLiteral("sub/inner"))));
}

void TestFavourites::loadsAnAbsolutePath()
{
    TestHost& host = *m_host;
    host.client.number = 12;
    QVERIFY(FavouriteContainer(m_board->path(QStringLiteral("/media/x.kvfav"))).save(&host.client, true));
    host.client.number = 0;
    // The path is given without its extension: "x" finds the x.kvfav saved above. A relative path
    // is refused.
    QVERIFY(host.model.loadAbsolutePath(m_board->path(QStringLiteral("/media/x"))));
    QCOMPARE(host.client.number, 12);
    QVERIFY(!host.model.loadAbsolutePath(QStringLiteral("relative/x")));
}

void TestFavourites::deletes()
{
    TestHost& host = *m_host;
    QVERIFY(host.model.saveFile(QStringLiteral("A"), QString()));
    QVERIFY(host.model.saveFile(QStringLiteral("B"), QString()));
    // Makes A the last used favourite, so that deleting B and deleting A can be told apart: the
    // first keeps the name, the second clears it.
    QVERIFY(host.model.loadFile(QStringLiteral("A")));
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/favourites/A.meta"), "m"));
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/favourites/Gone.meta"), "m"));

    host.model.delFile(QStringLiteral("B"));
    QVERIFY(!QFile::exists(favouritePath(QStringLiteral("B"))));
    QCOMPARE(host.model.lastUsed(), QStringLiteral("A"));

    // The companion goes even when the document is already gone.
    host.model.delFile(QStringLiteral("Gone"));
    QVERIFY(!QFile::exists(favouritePath(QStringLiteral("Gone"), QStringLiteral(".meta"))));

    const int saves = host.currentSaves;
    host.model.delFile(QStringLiteral("A"));
    QVERIFY(!QFile::exists(favouritePath(QStringLiteral("A"))));
    QVERIFY(!QFile::exists(favouritePath(QStringLiteral("A"), QStringLiteral(".meta"))));
    QVERIFY(host.model.lastUsed().isEmpty());
    // Clearing the last used name is stored at once, with exactly one save, so that the deleted
    // favourite is not named again when the settings are next restored.
    QCOMPARE(host.currentSaves, saves + 1);
    QVERIFY(!readBytes(QStringLiteral("settings_current.kvfav")).contains("<lastUsed>A</lastUsed>"));
}

void TestFavourites::deletesAll()
{
    TestHost& host = *m_host;
    QVERIFY(host.model.saveFile(QStringLiteral("A"), QString()));
    QVERIFY(host.saveBackupSettings());
    // Has the right extension but is not a settings document, so it is not listed, and deleting
    // all leaves it in place. The backup is deleted with the rest.
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/favourites/notadoc.kvfav"), "<x/>"));
    host.model.delAll();
    QCOMPARE(QDir(Favourites::path()).entryList(QDir::Files), QStringList{"notadoc.kvfav"});
}

void TestFavourites::listsAndDeletesHiddenFavourites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("all");
    // With the extension added these are plain file names: "." becomes "..kvfav" and ".." becomes
    // "...kvfav". The "%2f" is literal text, not a separator. All begin with a dot and so are
    // hidden.
    const QList<QPair<const char*, QString>> names = {
        {"hidden", QStringLiteral(".h01")},
        {"dot", QStringLiteral(".")},
        {"dot dot", QStringLiteral("..")},
        {"dot dot and an encoded slash", QStringLiteral("..%2fdb")},
    };
    for (const auto& entry : names) {
        QTest::addRow("%s, delete", entry.first) << entry.second << false;
        QTest::addRow("%s, delete all", entry.first) << entry.second << true;
    }
}

// An older web API stored favourites under hidden names that no screen
// listed, so that nothing could delete them: they are listed, and deleting
// one or all removes them.
void TestFavourites::listsAndDeletesHiddenFavourites()
{
    QFETCH(QString, name);
    QFETCH(bool, all);
    TestHost& host = *m_host;
    QVERIFY(host.model.saveFile(QStringLiteral("Visible"), QString()));
    // Copied into place because saveFile() does not accept such a name as "..". Deleting has to be
    // more lenient than saving here, since the file exists.
    QVERIFY(QFile::copy(favouritePath(QStringLiteral("Visible")), favouritePath(name)));

    QStringList listed;
    for (const favourites::FavouriteFile& file : favourites::FilesList(kBackup))
        listed << file.name;
    QVERIFY2(listed.contains(name), qPrintable(listed.join(QLatin1Char('|'))));

    if (all) {
        host.model.delAll();
        // Without QDir::Hidden the listing would leave out the very files under test and pass even
        // if they were still there.
        QCOMPARE(QDir(Favourites::path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    } else {
        host.model.delFile(name);
        QCOMPARE(QDir(Favourites::path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Visible.kvfav"});
    }
}

// The last name pushed comes out first. Peeking leaves it in place, so the pop that follows
// returns "b" again, and an empty stack gives an empty string for both calls.
void TestFavourites::loadStack()
{
    Favourites& model = m_host->model;
    QCOMPARE(model.peekFromLoadStack(), QString());
    QCOMPARE(model.popFromLoadStack(), QString());
    model.pushToLoadStack(QStringLiteral("a"));
    model.pushToLoadStack(QStringLiteral("b"));
    QCOMPARE(model.peekFromLoadStack(), QStringLiteral("b"));
    QCOMPARE(model.popFromLoadStack(), QStringLiteral("b"));
    QCOMPARE(model.popFromLoadStack(), QStringLiteral("a"));
    QCOMPARE(model.popFromLoadStack(), QString());
}

void TestFavourites::lastUsedElement()
{
    TestHost& host = *m_host;
    QVERIFY(host.model.saveFile(QStringLiteral("a,b"), QString()));
    QVERIFY(host.model.loadFile(QStringLiteral("a,b")));
    // A comma within the name is stored with a caret before it: "a,b" becomes "a^,b", and
    // restoring must turn it back.
    QVERIFY(readBytes(QStringLiteral("settings_current.kvfav")).contains("<lastUsed>a^,b</lastUsed>"));

    // A second model, which has loaded nothing itself, so the name it reports can only come from
    // the document.
    Favourites other(nullptr, m_host.get());
    QVERIFY(FavouriteContainer(QStringLiteral("settings_current.kvfav")).restore(&other, false));
    QCOMPARE(other.lastUsed(), QStringLiteral("a,b"));

    QDomDocument doc;
    // An element without a last used name loads successfully and leaves the present name as it
    // was.
    QDomElement element = doc.createElement(Favourites::kRootNode);
    QVERIFY(other.load(nullptr, element, false));
    QCOMPARE(other.lastUsed(), QStringLiteral("a,b"));
}

QTEST_GUILESS_MAIN(TestFavourites)
#include "tst_favourites.moc"
