// The favourites list and save screens by keys: the backup last, delete and
// the next current row, the selection-only mode, and saving under a name.

#include "screens_fixture.h"
#include "screens_keys.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/customrowselectabletableview.h"
#include "favourites/favourites.h"
#include "favourites/favouritesscreens.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"
#include "layoutstrategy/savefavouritelayoutstrategy.h"
#include "namingsevice/inamingservice.h"
#include "settings/favouritecontainer.h"

#include <QtTest>

namespace {
QByteArray favouriteDocument()
{
    return "<Korvath-Quorvel-Settings><Header><Description>d</Description>"
           "<LastModifiedDateTime>2026-03-04T05:06:07</LastModifiedDateTime></Header>"
           "<Settings/></Korvath-Quorvel-Settings>";
}

void writeFavourites(const QStringList& names)
{
    QDir().mkpath(Favourites::path());
    for (const QString& name : names) {
        QFile file(Favourites::path() + QLatin1Char('/') + name + FavouriteContainer::kFileExtension);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(favouriteDocument());
    }
}

favourites::ListWidget* listWidget()
{
    return qobject_cast<favourites::ListWidget*>(
        INamingService::instance()->resolve(QStringLiteral("favourites::ListWidget")));
}

QStringList listedNames()
{
    QStringList names;
    favourites::ListModel* model = listWidget()->presenter()->getModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->name(row);
    return names;
}
} // namespace

class TestFavouriteScreens : public QObject
{
    Q_OBJECT

private slots:
    void listShowsBackupLast();
    void deleteMovesCurrentRow_data();
    void deleteMovesCurrentRow();
    void selectionOnlyQueuesTheName();
    void saveUnderName_data();
    void saveUnderName();
};

void TestFavouriteScreens::listShowsBackupLast()
{
    ScreensFixture fixture;
    writeFavourites({QStringLiteral("Settings Backup"), QStringLiteral("Ewes"), QStringLiteral("Lambs")});
    fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(fixture.window.get(), nullptr, false));
    QCOMPARE(screensShownTitle(fixture.window.get()), QStringLiteral("Settings > Favourites"));
    QCOMPARE(screensShownKeys(fixture.window.get()), QStringLiteral("Use|Delete|Save New||"));
    QCOMPARE(listedNames(), (QStringList{"Ewes", "Lambs", "Settings Backup"}));
    favourites::ListModel* model = listWidget()->presenter()->getModel();
    QVERIFY(model->data(model->index(2, 0), Qt::FontRole).value<QFont>().italic());
    QVERIFY(!model->data(model->index(0, 0), Qt::FontRole).value<QFont>().italic());
    QCOMPARE(listWidget()->currentIndex().row(), 0);
}

void TestFavouriteScreens::deleteMovesCurrentRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<QString>("keys");

    QTest::newRow("first") << 3 << 0 << 0 << "Use|Delete|Save New||";
    QTest::newRow("middle") << 3 << 1 << 0 << "Use|Delete|Save New||";
    QTest::newRow("last") << 3 << 2 << 1 << "Use|Delete|Save New||";
    QTest::newRow("only") << 1 << 0 << -1 << "Use~|Delete~|Save New||";
}

void TestFavouriteScreens::deleteMovesCurrentRow()
{
    QFETCH(int, count);
    QFETCH(int, deleted);
    QFETCH(int, nextRow);
    QFETCH(QString, keys);
    ScreensFixture fixture;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("F%1").arg(i);
    writeFavourites(names);
    fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(fixture.window.get(), nullptr, false));
    listWidget()->tableView()->setCurrentIndex(listWidget()->presenter()->getModel()->index(deleted, 0));
    fixture.press(Qt::Key_F5);
    names.removeAt(deleted);
    QCOMPARE(listedNames(), names);
    QVERIFY(!QFile::exists(Favourites::path() + QStringLiteral("/F%1.kvfav").arg(deleted)));
    QCOMPARE(listWidget()->currentIndex().row(), nextRow);
    QCOMPARE(screensShownKeys(fixture.window.get()), keys);
}

void TestFavouriteScreens::selectionOnlyQueuesTheName()
{
    ScreensFixture fixture;
    writeFavourites({QStringLiteral("Ewes"), QStringLiteral("Lambs")});
    Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel();
    fixture.window->pushNewLayoutStrategy(new CreateNewSessionScreenLayoutStrategy(fixture.window.get(), nullptr));
    fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(fixture.window.get(), nullptr, true));
    QCOMPARE(screensShownTitle(fixture.window.get()), QStringLiteral("New Session > Favourites"));
    QCOMPARE(screensShownKeys(fixture.window.get()), QStringLiteral("Use|Cancel|||"));
    listWidget()->tableView()->setCurrentIndex(listWidget()->presenter()->getModel()->index(1, 0));
    fixture.press(Qt::Key_F4);
    QCOMPARE(favourites->peekFromLoadStack(), QStringLiteral("Lambs"));
    QVERIFY(IsOnScreen<CreateNewSessionScreenLayoutStrategy>());
}

void TestFavouriteScreens::saveUnderName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");

    QTest::newRow("plain") << "Ewes at home" << true;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("nul") << QStringLiteral("a%1b").arg(QChar(0)) << false;
}

void TestFavouriteScreens::saveUnderName()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    ScreensFixture fixture;
    writeFavourites({});
    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(window, nullptr, false));
    fixture.press(Qt::Key_F6);
    QVERIFY(IsOnScreen<SaveFavouriteLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Save ~"));
    auto* page = qobject_cast<favourites::SaveWidget*>(QApplication::focusWidget()->parentWidget());
    QVERIFY(page);
    page->setName(name);
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Save +"));
    auto* presenter = qobject_cast<favourites::DetailsPresenter*>(
        INamingService::instance()->resolve(QStringLiteral("favourites::DetailsPresenter")));
    fixture.press(Qt::Key_F8);
    QVERIFY(presenter->popup());
    QCOMPARE(presenter->popup()->styleSheet().contains(QLatin1String("red")), !saved);
    // The pop-up deletes itself as it closes, before the screen is left.
    QPointer<InfoPopup> popup = presenter->popup();
    popup->eh_close();
    QTRY_VERIFY_WITH_TIMEOUT(!popup, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!IsOnScreen<SaveFavouriteLayoutStrategy>(), 5000);
    QCOMPARE(IsOnScreen<FavouritesListScreenLayoutStrategy>(), !saved);
    QCOMPARE(QDir(Favourites::path()).entryList(QDir::Files).size(), saved ? 1 : 0);
    if (saved) {
        fixture.window->pushNewLayoutStrategy(new FavouritesListScreenLayoutStrategy(window, nullptr, false));
        QCOMPARE(listedNames(), QStringList{name});
    }
}

QTEST_MAIN(TestFavouriteScreens)
#include "tst_favouritescreens.moc"
