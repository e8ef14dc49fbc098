/*
 * Checks the rows, cells, header texts and flags of favourites::ListModel against real files in
 * the favourites directory. Each test function, and each data row, starts with a fresh board and
 * an empty directory. The tests write their documents with write() and document(), then build the
 * model, which lists what is there at that moment; files added later are looked for after
 * reload().
 */
#include "favourites/favouritefileslist.h"
#include "favourites/favourites.h"
#include "favourites/favouritesscreens.h"
#include "style/fontfactory.h"
#include "testboard.h"

#include <QtTest>

namespace {
// A settings document as the unit writes it, with the regional settings'
// language when one is given.
QByteArray document(const QString& description, const QString& language)
{
    // The header's name is a fixed "inside" that matches no file name used here, so a row showing
    // it would give away that the name came from the header. The description goes in unescaped and
    // so must not hold markup characters.
    QByteArray text = "<Korvath-Quorvel-Settings><Header><Name>inside</Name><Description>" + description.toUtf8()
                      + "</Description><LastModifiedDateTime>2026-03-04T05:06:07</LastModifiedDateTime>"
                        "</Header><Settings>";
    // An empty language leaves the whole element out, which is how a document that names no
    // language is made.
    if (!language.isEmpty())
        text += "<RegionalSettings><Language>" + language.toUtf8() + "</Language></RegionalSettings>";
    return text + "</Settings></Korvath-Quorvel-Settings>";
}
} // namespace

class TestFavouriteList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsInOrder_data();
    void listsInOrder();
    void missingDirectoryIsCreated();
    void cellsAndHeaders();
    void outOfRangeRows();

private:
    void write(const QString& fileName, const QByteArray& contents);
    std::unique_ptr<TestBoard> m_board;
    // Lives as long as the test object, so the fonts set up once in initTestCase() do not depend
    // on the board, which is replaced for each test.
    QObject m_fontParent;
};

void TestFavouriteList::initTestCase()
{
    FontFactory::Initialise(&m_fontParent);
}

void TestFavouriteList::init()
{
    // The board comes first, so that the favourites path belongs to it when the directory is made.
    m_board = std::make_unique<TestBoard>();
    QVERIFY(QDir().mkpath(Favourites::path()));
}

void TestFavouriteList::cleanup()
{
    m_board.reset();
}

// The file is closed when this returns, so a model built next reads the full contents. A failed
// check leaves only this helper; the calling test carries on.
void TestFavouriteList::write(const QString& fileName, const QByteArray& contents)
{
    QFile file(Favourites::path() + QLatin1Char('/') + fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

void TestFavouriteList::listsInOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("name order ignoring case") << QStringList{"b.kvfav", "A.kvfav", "c.kvfav"}
                                              << QStringList{"A", "b", "c"};
    // By name alone "Settings Backup" would come before "zeta".
    QTest::newRow("backup last") << QStringList{"zeta.kvfav", "Settings Backup.kvfav", "alpha.kvfav"}
                                 << QStringList{"alpha", "zeta", "Settings Backup"};
    // Only the extension is cut: cutting at the first dot would leave "v1".
    QTest::newRow("dots kept in the name") << QStringList{"v1.2 sheep.kvfav"} << QStringList{"v1.2 sheep"};
    QTest::newRow("other extensions left out") << QStringList{"a.kvfav", "a.meta", "b.xml"} << QStringList{"a"};
    // On a case-sensitive file system Up.kvfav is another file, which does not exist here, so no
    // row is expected.
    QTest::newRow("capital extension opened in lower case") << QStringList{"Up.KVFAV"} << QStringList{};
}

void TestFavouriteList::listsInOrder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    for (const QString& file : files)
        write(file, document(QStringLiteral("d"), QString()));

    favourites::ListModel model(nullptr);
    QStringList listed;
    for (int row = 0; row < model.rowCount(); ++row)
        listed << model.name(row);
    QCOMPARE(listed, names);
    // The backup's row is italic in each of its columns, and no other row is.
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool backup = model.name(row) == QLatin1String("Settings Backup");
        for (int column = 0; column < model.columnCount(); ++column)
            QCOMPARE(model.data(model.index(row, column), Qt::FontRole).value<QFont>().italic(), backup);
    }
}

void TestFavouriteList::missingDirectoryIsCreated()
{
    // Undoes what init() made, so that the directory found below was created by the model. The
    // writes that follow need it, as QFile does not create directories.
    QVERIFY(QDir(Favourites::path()).removeRecursively());
    favourites::ListModel model(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(QDir(Favourites::path()).exists());

    // A file that is not a settings document is not listed.
    write(QStringLiteral("broken.kvfav"), "<Other/>");
    write(QStringLiteral("text.kvfav"), "not xml");
    model.reload();
    QCOMPARE(model.rowCount(), 0);
    // A valid document does appear after the same reload, so the zero above came from the contents
    // of the two files.
    write(QStringLiteral("good.kvfav"), document(QStringLiteral("d"), QString()));
    model.reload();
    QCOMPARE(model.rowCount(), 1);
}

void TestFavouriteList::cellsAndHeaders()
{
    write(QStringLiteral("Home.kvfav"), document(QStringLiteral("Ewes at home"), QStringLiteral("en")));
    write(QStringLiteral("Other.kvfav"), document(QStringLiteral("Elsewhere"), QStringLiteral("de")));
    write(QStringLiteral("Plain.kvfav"), document(QStringLiteral("No regional"), QString()));
    favourites::ListModel model(nullptr);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);

    // Listed under the file's name, not the header's.
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Home"));
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Ewes at home"));
    // The date comes from the document's header, not from the file system: 2026-03-04T05:06:07 is
    // shown as "05:06 04/03/2026".
    QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(),
             QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toString(QStringLiteral("hh:mm dd/MM/yyyy")));
    QCOMPARE(model.fileName(0), QStringLiteral("Home.kvfav"));
    // Qt::AlignLeft (0x01) together with Qt::AlignVCenter (0x80).
    QCOMPARE(model.data(model.index(2, 1), Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Date Modified"));
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());

    // Another language's favourite is listed but not enabled; none named
    // falls back to the default language.
    QCOMPARE(model.language(1), QStringLiteral("de"));
    QVERIFY(!(model.flags(model.index(1, 0)) & Qt::ItemIsEnabled));
    QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsSelectable);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEnabled);
    QCOMPARE(model.language(2), QStringLiteral("en"));
    QVERIFY(model.flags(model.index(2, 0)) & Qt::ItemIsEnabled);
}

void TestFavouriteList::outOfRangeRows()
{
    write(QStringLiteral("One.kvfav"), document(QStringLiteral("d"), QString()));
    favourites::ListModel model(nullptr);
    // With one file listed these are rows -1 and 1, just either side of the only valid row, 0.
    for (int row : {-1, model.rowCount()}) {
        QVERIFY(model.name(row).isEmpty());
        QVERIFY(model.description(row).isEmpty());
        QVERIFY(model.modificationDate(row).isEmpty());
        QVERIFY(!model.signatureIsValid(row));
    }
    QVERIFY(model.signatureIsValid(0));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

// The model hands out fonts, and QFont needs a GUI application object, which the guiless main
// would not create.
QTEST_MAIN(TestFavouriteList)
#include "tst_favouritelist.moc"
