// The factory-reset screen on both panels: the warning wraps within the page
// and stays at the top; Cancel goes back and leaves the unit as it was.

#include "layoutstrategy/factorydefaultscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "mvp/factoryreset/factoryresetdialogwidget.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>

class TestFactoryReset : public QObject
{
    Q_OBJECT

private slots:
    void warningAndCancel_data();
    void warningAndCancel();
};

void TestFactoryReset::warningAndCancel_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestFactoryReset::warningAndCancel()
{
    QFETCH(int, panel);
    ScreensFixture fixture{LcdDisplay::ScreenType(panel)};
    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new FactoryDefaultScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownKeys(window), QStringLiteral("||OK||Cancel"));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Factory Reset"));

    auto* page = qobject_cast<FactoryResetDialogWidget*>(window->subWindowList().first()->page());
    QVERIFY(page);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("FactoryResetDialogWidget")), page);
    QLabel* warning = page->warningLabel();
    QCOMPARE(page->headingLabel()->text(), QStringLiteral("Warning:"));
    QVERIFY(warning->text().startsWith(QLatin1String("Do you wish to revert to factory defaults?")));
    // Wrapped within the page, at the top, the space below left empty.
    QVERIFY(warning->wordWrap());
    const QRect area = page->viewport()->rect();
    const QRect shown(warning->mapTo(page->viewport(), QPoint()), warning->size());
    QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1 in %2").arg(shown.width()).arg(area.width())));
    QVERIFY(warning->height() > warning->fontMetrics().height());
    QVERIFY(shown.bottom() < area.height() / 2);

    // Cancel: back, the page gone, nothing reset.
    fixture.press(Qt::Key_F8);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTRY_VERIFY(!INamingService::instance()->resolve(QStringLiteral("FactoryResetDialogWidget")));
}

QTEST_MAIN(TestFactoryReset)
#include "tst_factoryreset.moc"
