#include "favourite_fuzzone.h"

#include "testboard.h"

#include <QtTest>

// The favourites fuzz target's seed corpus, run as an ordinary test: every
// seed goes through every reader of settings documents from outside. The
// seeds hold the refused shapes (deep nesting, a document type with an
// external entity, entity references) next to documents that are read.
class TestFavouriteFuzzSeeds : public QObject
{
    Q_OBJECT
private slots:
    void seeds_data();
    void seeds();
};

void TestFavouriteFuzzSeeds::seeds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    const QDir dir(qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR")
                   + QStringLiteral("/tests/settings/favourite-fuzz-seeds"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY2(names.size() >= 5, qPrintable(dir.path()));
    // A seed named "ok-..." is a settings document an upload takes; every
    // other one is refused.
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name) << name.startsWith(QLatin1String("ok-"));
}

void TestFavouriteFuzzSeeds::seeds()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    TestBoard board;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    FavouriteFuzz::fuzzOneDocument(bytes, board.path(QStringLiteral("/mnt/nand/fuzz.kvfav")));
    QCOMPARE(FavouriteContainer::isSettingsDocument(bytes), accepted);
}

QTEST_GUILESS_MAIN(TestFavouriteFuzzSeeds)
#include "tst_favouritefuzzseeds.moc"
