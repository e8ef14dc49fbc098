// The charging screen: opened by the power key on mains, the icon of the
// charge (a plug when full), the backlight going off, the icon kept inside
// the screen when it moves, keys held back from pages, and the charger
// pulled out putting the unit to standby.

#include "hardware/battery.h"
#include "hardware/batterymonitor.h"
#include "layoutstrategy/chargingscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedcharger_sim.h"
#include "platform/simulatedfuelgauge_sim.h"
#include "powermanagement/chargingwidget.h"
#include "powermanagement/powersavings.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>

namespace {

// Replaces the whole content of one file of the simulated board. Truncating matters when a shorter
// or different value follows, and the QFile closes at the end of the function, so the text is
// written out before the caller ticks the battery.
void chargingWriteSim(const char* file, const QByteArray& text)
{
    QFile out(BoardPaths::path(QString::fromLatin1(file)));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
}

// Hands the object a timer event directly and returns once it is handled, so a test need not wait
// for the real interval. The id has to be the one the object runs its timer under; callers pass
// battery.timerId().
void chargingTick(QObject& object, int timerId)
{
    QTimerEvent tick(timerId);
    QCoreApplication::sendEvent(&object, &tick);
}

// Picks the page by its type among the window's subwindows and gives null when none is a charging
// page, so callers check the result before using it.
ChargingWidget* shownChargingPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<ChargingWidget*>(sub->page()))
            return page;
    }
    return nullptr;
}

} // namespace

// Each test sets up in the same order: fixture, simulated board, simulator files, then a battery
// with one tick, so that the readings are in place before the charging page opens. The battery and
// monitor are locals declared after the fixture and so are destroyed before it.
class TestChargingScreen : public QObject
{
    Q_OBJECT

private slots:
    void iconShowsTheCharge_data();
    void iconShowsTheCharge();
    void powerKeyOnMainsOpensIt();
    void iconMovesInsideTheScreen();
    void unpluggingPutsTheUnitToStandby();
};

// The percent and charger state columns hold the text exactly as it goes into the simulator files;
// the state is the enum's number written out in digits.
void TestChargingScreen::iconShowsTheCharge_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QByteArray>("percent");
    QTest::addColumn<QByteArray>("chargerState");
    QTest::addColumn<int>("icon"); // bar level, -1 the plug

    const QByteArray charging = QByteArray::number(int(Battery::ConstantCurrent));
    const QByteArray full = QByteArray::number(int(Battery::FullyCharged));
    QTest::newRow("empty, 800x480") << int(LcdDisplay::Screen800by480) << QByteArray("5") << charging << 0;
    QTest::newRow("two bars, 1024x600") << int(LcdDisplay::Screen1024by600) << QByteArray("40") << charging << 2;
    // At 95 percent the bars are expected and not the plug, because the charger still reports
    // charging.
    QTest::newRow("four bars still charging") << int(LcdDisplay::Screen800by480) << QByteArray("95") << charging
                                              << 4;
    // Same 40 percent as the two-bar row with just the charger state changed, so the row proves
    // that the state decides over the level.
    QTest::newRow("fully charged at any level") << int(LcdDisplay::Screen1024by600) << QByteArray("40") << full
                                                << -1;
}

void TestChargingScreen::iconShowsTheCharge()
{
    QFETCH(int, panel);
    QFETCH(QByteArray, percent);
    QFETCH(QByteArray, chargerState);
    QFETCH(int, icon);
    ScreensFixture fixture {LcdDisplay::ScreenType(panel)};
    QVERIFY(SimulatedBoard::prepare());
    chargingWriteSim(SimulatedCharger::kExternalPowerFile, "1");
    chargingWriteSim(SimulatedCharger::kChargerStateFile, chargerState);
    chargingWriteSim(SimulatedFuelGauge::kPercentFile, percent);
    Battery battery(nullptr);
    battery.start();
    // This tick makes the battery take in the files written above; the page opened below then has
    // the row's values from its first icon.
    chargingTick(battery, battery.timerId());
    BatteryMonitor monitor(nullptr);
    monitor.start();

    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new ChargingScreenLayoutStrategy(window, nullptr));
    ChargingWidget* page = shownChargingPage(window);
    QVERIFY(page);
    // QPixmap has no equality operator, so both sides are compared as images. An icon value of -1
    // asks levelPixmap for the plug.
    QCOMPARE(page->iconItem()->pixmap().toImage(), page->levelPixmap(icon).toImage());
    // Centred on the whole window, over which the page lies.
    const QRectF bounds = page->iconItem()->sceneBoundingRect();
    // Dividing by 2.0 keeps half pixels: a window 1024 wide gives 512, an odd width would give a
    // fraction.
    QCOMPARE(bounds.center(), QPointF(window->width() / 2.0, window->height() / 2.0));
    QCOMPARE(page->view()->sceneRect(), QRectF(0, 0, window->width(), window->height()));
}

void TestChargingScreen::powerKeyOnMainsOpensIt()
{
    ScreensFixture fixture;
    QVERIFY(SimulatedBoard::prepare());
    chargingWriteSim(SimulatedCharger::kExternalPowerFile, "1");
    Battery battery(nullptr);
    battery.start();
    chargingTick(battery, battery.timerId());
    BatteryMonitor monitor(nullptr);
    monitor.start();
    MainWindow* window = fixture.window.get();
    PowerSavings* power = Singleton<QuorvelApp>::instance().powerSavings();
    // The spies are set before the key press, since the page already signals while it opens.
    QSignalSpy blanks(power, &PowerSavings::screenblank);
    QSignalSpy saves(power, &PowerSavings::screensave);
    QSignalSpy awakes(power, &PowerSavings::awake);

    fixture.press(Qt::Key_F20);
    QVERIFY(IsOnScreen<ChargingScreenLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QString());
    QCOMPARE(screensShownKeys(window), QString());
    ChargingWidget* page = shownChargingPage(window);
    QVERIFY(page);
    QCOMPARE(saves.size(), 1);
    QVERIFY(window->keyListener()->disabled());
    // The backlight goes off after the screen-blank time; the icon goes on
    // updating; the screen never switches itself off.
    QVERIFY(page->screenBlankTimer().isActive());
    QVERIFY(page->screenBlankTimer().isSingleShot());
    QCOMPARE(page->screenBlankTimer().interval(), power->screenBlankMilliseconds());
    QCOMPARE(page->iconUpdateTimer().interval(), 2500);
    QVERIFY(page->iconUpdateTimer().isActive());
    QVERIFY(!page->screenOffTimer().isActive());
    // The wait ends as soon as the signal arrives; four times the blank time is just the upper
    // limit before the test fails.
    QVERIFY(blanks.wait(power->screenBlankMilliseconds() * 4));
    QVERIFY(page->iconUpdateTimer().isActive());

    // No key reaches a page or a soft key: the home key leaves nothing.
    QSignalSpy keys(window, &MainWindow::keyPressed);
    fixture.press(Qt::Key_F9);
    // The window still reports the press, which shows that the key did arrive and was held back
    // from the screen.
    QVERIFY(!keys.isEmpty());
    QVERIFY(IsOnScreen<ChargingScreenLayoutStrategy>());

    // Gone, it gives the keys back and wakes the screen.
    window->popSavedLayoutStrategy(1);
    // Polled, because the keys may be given back later than the pop itself, once the event loop
    // has run.
    QTRY_VERIFY(!window->keyListener()->disabled());
    QVERIFY(!awakes.isEmpty());
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

void TestChargingScreen::iconMovesInsideTheScreen()
{
    ScreensFixture fixture(LcdDisplay::Screen1024by600);
    QVERIFY(SimulatedBoard::prepare());
    chargingWriteSim(SimulatedCharger::kExternalPowerFile, "1");
    Battery battery(nullptr);
    battery.start();
    chargingTick(battery, battery.timerId());
    BatteryMonitor monitor(nullptr);
    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new ChargingScreenLayoutStrategy(window, nullptr));
    ChargingWidget* page = shownChargingPage(window);
    QVERIFY(page);
    QCOMPARE(page->iconMoveTimer().interval(), 60000);
    const QRectF screen = page->view()->sceneRect();
    QSet<QPair<int, int>> places;
    for (int move = 0; move < 20; ++move) {
        // Calls the slot by name in place of waiting for the timer, as twenty moves at 60000 ms
        // would take twenty minutes. The call returns false if no such slot exists, so a renamed
        // slot fails here.
        QVERIFY(QMetaObject::invokeMethod(page, "eh_moveIcon"));
        const QRectF bounds = page->iconItem()->sceneBoundingRect();
        QVERIFY2(screen.contains(bounds), qPrintable(QStringLiteral("move %1").arg(move)));
        // Positions are cut to whole pixels, so 10.2 and 10.9 count as the same place, and the set
        // drops repeats.
        places.insert({int(bounds.x()), int(bounds.y())});
    }
    // At least 11 different places out of 20 moves: some may coincide, but an icon that stays put
    // or swaps between a few spots fails.
    QVERIFY(places.size() > 10);
}

void TestChargingScreen::unpluggingPutsTheUnitToStandby()
{
    ScreensFixture fixture;
    QVERIFY(SimulatedBoard::prepare());
    chargingWriteSim(SimulatedCharger::kExternalPowerFile, "1");
    Battery battery(nullptr);
    battery.start();
    chargingTick(battery, battery.timerId());
    BatteryMonitor monitor(nullptr);
    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new ChargingScreenLayoutStrategy(window, nullptr));
    ChargingWidget* page = shownChargingPage(window);
    QVERIFY(page);
    PowerSavings* power = Singleton<QuorvelApp>::instance().powerSavings();
    QSignalSpy idle(power, &PowerSavings::idle);
    // An update while mains power is still on must not signal idle; this ties the later signal to
    // the loss of power.
    QVERIFY(QMetaObject::invokeMethod(page, "updateChargingIcon"));
    QVERIFY(idle.isEmpty());

    chargingWriteSim(SimulatedCharger::kExternalPowerFile, "0");
    // The battery learns of the change at its tick, so the file is written first, then the battery
    // ticked, then the page updated.
    chargingTick(battery, battery.timerId());
    QVERIFY(!battery.externalPower());
    // The next icon update puts the unit to standby.
    QVERIFY(QMetaObject::invokeMethod(page, "updateChargingIcon"));
    // The spy has covered both updates, so exactly one signal means that the second one alone sent
    // it.
    QCOMPARE(idle.size(), 1);
}

QTEST_MAIN(TestChargingScreen)
#include "tst_chargingscreen.moc"
