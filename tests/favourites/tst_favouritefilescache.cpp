// The favourites screen and every listing of the web API read each stored
// document whole again: each file is read only as far as what is listed,
// and read again only once it has changed.

#include "favourites/favouritefileslist.h"
#include "favourites/favourites.h"
#include "testboard.h"

#include <QtTest>

class TestFavouriteFilesCache : public QObject
{
    Q_OBJECT

private slots:
    void filesAreReadOnceWhileUnchanged();
};

void TestFavouriteFilesCache::filesAreReadOnceWhileUnchanged()
{
    TestBoard board;
    const QString backup = QStringLiteral("Settings Backup");
    // Nested past the bound before its language: listed by its header, its
    // language unknown, and the refusal logged each time it is read.
    const QByteArray deep = "<Korvath-Quorvel-Settings><Header><Description>deep</Description></Header><Settings>"
        + QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40)
        + "<RegionalSettings><Language>de</Language></RegionalSettings></Settings></Korvath-Quorvel-Settings>";
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/favourites/Deep.kvfav"), deep));
    const auto refusals = [] { return TestSupport::logText().count(QStringLiteral("refused nesting deeper")); };
    const int before = refusals();
    for (int i = 0; i < 3; ++i) {
        const QList<favourites::FavouriteFile> files = favourites::FilesList(backup);
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().description, QStringLiteral("deep"));
        QCOMPARE(files.first().language, QString());
        // The web API's listing reads the header only.
        QCOMPARE(favourites::FilesList(backup, favourites::Listed::Header).size(), 1);
    }
    QCOMPARE(refusals(), before + 1);

    // Written again: read again.
    QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/favourites/Deep.kvfav"),
                            "<Korvath-Quorvel-Settings><Header><Description>shallow</Description></Header><Settings>"
                            "<RegionalSettings><Language>fr</Language></RegionalSettings></Settings>"
                            "</Korvath-Quorvel-Settings>"));
    const QList<favourites::FavouriteFile> files = favourites::FilesList(backup);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().description, QStringLiteral("shallow"));
    QCOMPARE(files.first().language, QStringLiteral("fr"));
    // Removed: no longer listed.
    QVERIFY(QFile::remove(Favourites::path() + QStringLiteral("/Deep.kvfav")));
    QVERIFY(favourites::FilesList(backup).isEmpty());
}

QTEST_GUILESS_MAIN(TestFavouriteFilesCache)
#include "tst_favouritefilescache.moc"
