// The save-to-USB screen on a simulated memory stick: its tick page, keys
// and title, "Save " with nothing ticked, the database saved and listed,
// "Cancel ", the stick pulled at any sub-page closing the screen after its
// pop-up, and the keys that do nothing meanwhile.

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customlistview.h"
#include "customwidgets/customrowselectabletableview.h"
#include "hardware/batterymonitor.h"
#include "hardware/usbhostportmanager.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/savetousbstickscreenlayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/savetousbstick/savetousbstickbasepagewidget.h"
#include "mvp/savetousbstick/savetousbstickpresenter.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedusb.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

// The pop-up after a pulled stick stays 3 s; generous on a busy machine.
constexpr int kSaveToUsbCloseMs = 20000;

// Returns the first sub-window page that is the save page, or null when the screen is not open.
// open() hands that null on, and each test checks it before going further.
SaveToUsbStickBasePageWidget* shownSavePage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<SaveToUsbStickBasePageWidget*>(sub->page()))
            return page;
    }
    return nullptr;
}

// The names come sorted, so a test can compare them with a fixed list. Folders are left out, and a
// stick folder that does not exist gives an empty list.
QStringList stickFiles()
{
    return QDir(SimulatedUsb::stateDirectory() + QStringLiteral("/stick"))
        .entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each test starts with open(), which plugs the stick in and waits for the screen. The tests then
// drive the page by keys and finish by pulling the stick where the closing of the screen is of
// interest.
class TestSaveToUsb : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tickPage_data();
    void tickPage();
    void savedListThenPulledStick();
    void cancelThenPulledStick();

private:
    SaveToUsbStickBasePageWidget* open(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480);

    // Declared before the watcher, so that even without cleanup() the watcher would be destroyed
    // first, while the window its opener points to still exists.
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<UsbHostPortManager> m_watcher;
};

void TestSaveToUsb::cleanup()
{
    // The watcher goes first because its opener holds a plain pointer to the fixture's window. In
    // the other order it could still call the opener on a destroyed window.
    m_watcher.reset();
    m_fixture.reset();
}

// Returns null if the simulated board or stick cannot be prepared, or if the screen does not come
// up in time. The stick is plugged in before the watcher exists, so the watcher starts with a
// stick already present.
SaveToUsbStickBasePageWidget* TestSaveToUsb::open(LcdDisplay::ScreenType panel)
{
    m_fixture = std::make_unique<ScreensFixture>(panel);
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    if (!SimulatedBoard::prepare() || !SimulatedUsb::control({QStringLiteral("stick-plug")}))
        return nullptr;
    // The watcher opens the screen as start-up wires it.
    m_watcher = std::make_unique<UsbHostPortManager>(nullptr);
    MainWindow* window = m_fixture->window.get();
    // The window is captured as a pointer and not owned, which is why cleanup() has to drop the
    // watcher before the fixture.
    m_watcher->setSaveScreenOpener(
        [window] { window->pushNewLayoutStrategy(new SaveToUsbStickScreenLayoutStrategy(window, nullptr)); });
    // qWaitFor() keeps the event loop running, so the watcher can notice the stick and call the
    // opener meanwhile.
    if (!QTest::qWaitFor([] { return IsOnScreen<SaveToUsbStickScreenLayoutStrategy>(); }, kSaveToUsbCloseMs))
        return nullptr;
    return shownSavePage(window);
}

void TestSaveToUsb::tickPage_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestSaveToUsb::tickPage()
{
    QFETCH(int, panel);
    SaveToUsbStickBasePageWidget* page = open(LcdDisplay::ScreenType(panel));
    QVERIFY(page);
    MainWindow* window = m_fixture->window.get();
    // The string lists F4 to F8: three blank keys, then "Cancel " on F7 and "Save +" on F8. The
    // blank after "Cancel" belongs to the label.
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel |Save +"));
    QCOMPARE(page->pageType(), BasePage::SaveToUsbStickPage);
    QCOMPARE(page->stack()->currentIndex(), int(SaveToUsbStickBasePageWidget::TickSubPage));
    // The focus may arrive only after some events have run, so this check retries instead of
    // asking once.
    QTRY_VERIFY(page->databaseCheckBox()->hasFocus());
    QVERIFY(!page->databaseCheckBox()->isChecked());
    // The session id is in the model but never shown.
    QVERIFY(page->sessionsTable()->isColumnHidden(SaveToUsbStickPresenter::IdColumn));
    QCOMPARE(page->sessionsTable()->columnWidth(SaveToUsbStickPresenter::TickColumn), 50);
    QVERIFY(!page->prohibitPowerDownWhenOnCharger());

    // Home, Escape, help and weigh leave nothing.
    for (Qt::Key key : {Qt::Key_F9, Qt::Key_Escape, Qt::Key_F1, Qt::Key_F11}) {
        m_fixture->press(key);
        // On failure the message gives the key code in hexadecimal, for example 1000038 for F9,
        // since the loop alone would not tell which key closed the screen.
        QVERIFY2(IsOnScreen<SaveToUsbStickScreenLayoutStrategy>(), qPrintable(QString::number(key, 16)));
    }
    // "Save " with nothing ticked changes nothing.
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(page->stack()->currentIndex(), int(SaveToUsbStickBasePageWidget::TickSubPage));
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel |Save +"));
    QVERIFY(stickFiles().isEmpty());
    // '1' ticks the database, '0' clears it, Return toggles it.
    page->databaseCheckBox()->setFocus(Qt::OtherFocusReason);
    // The digit and Return keys are meant for the focused box, so the focus has to be back there
    // before they are pressed.
    QTRY_VERIFY(page->databaseCheckBox()->hasFocus());
    m_fixture->press(Qt::Key_1);
    QVERIFY(page->databaseCheckBox()->isChecked());
    m_fixture->press(Qt::Key_0);
    QVERIFY(!page->databaseCheckBox()->isChecked());
    m_fixture->press(Qt::Key_Return);
    QVERIFY(page->databaseCheckBox()->isChecked());
}

// Follows one full save: tick, save, browse the list of saved items, then pull the stick and wait
// for Home. The steps depend on each other, as the list exists to be browsed only after the save.
void TestSaveToUsb::savedListThenPulledStick()
{
    SaveToUsbStickBasePageWidget* page = open();
    QVERIFY(page);
    MainWindow* window = m_fixture->window.get();
    // The backup takes the current settings and the battery log along.
    QVERIFY(Singleton<QuorvelApp>::instance().saveCurrentSettings());
    QFile batteryLog(BoardPaths::path(QString::fromLatin1(BatteryMonitor::logFileName)));
    // Opening a QFile for writing does not create missing folders, so the folder of the log has to
    // be made first.
    QVERIFY(QDir().mkpath(QFileInfo(batteryLog).absolutePath()));
    QVERIFY(batteryLog.open(QIODevice::WriteOnly));
    batteryLog.write("t,mV\n1,4000\n");
    // Closing flushes the two lines to disk before the save starts; otherwise the copy could miss
    // them.
    batteryLog.close();
    QTRY_VERIFY(page->databaseCheckBox()->hasFocus());
    m_fixture->press(Qt::Key_1);
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(page->stack()->currentIndex(), int(SaveToUsbStickBasePageWidget::SavedSubPage));
    QCOMPARE(page->resultLabel()->text(), QStringLiteral("Files have been saved to the USB stick"));
    // The order is that of stickFiles(), sorted by name, so a further saved file has to be added
    // here at its sorted place.
    QCOMPARE(stickFiles(), (QStringList {"battery.csv", "db", "settings_current.kvfav"}));
    CustomListView* list = page->savedItemsList();
    // Two rows are the least the arrow test below needs: Down has to move from row 0 to row 1.
    QVERIFY(list->model()->rowCount() >= 2);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Database"));
    // The power key cannot switch the unit off until the stick is pulled.
    QVERIFY(page->prohibitPowerDownWhenOnCharger());

    // The arrows move through the list; Return starts nothing.
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentIndex().row(), 0);
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    m_fixture->press(Qt::Key_Return);
    // No editor took the focus from the list.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    QCOMPARE(page->stack()->currentIndex(), int(SaveToUsbStickBasePageWidget::SavedSubPage));
    m_fixture->press(Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0);
    // F7 is tried here as well, since it cancelled on the tick page but must do nothing once the
    // files are saved.
    for (Qt::Key key : {Qt::Key_F9, Qt::Key_Escape, Qt::Key_F7}) {
        m_fixture->press(key);
        QVERIFY(IsOnScreen<SaveToUsbStickScreenLayoutStrategy>());
    }

    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-pull")}));
    // Pulling the stick first switches to the message page with an empty text, unlike after a
    // cancel, and only later gives way to Home. Both steps come through the event loop, hence the
    // long retries.
    QTRY_COMPARE_WITH_TIMEOUT(page->stack()->currentIndex(), int(SaveToUsbStickBasePageWidget::MessageSubPage),
                              kSaveToUsbCloseMs);
    QVERIFY(page->messageLabel()->text().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<HomeScreenLayoutStrategy>(), kSaveToUsbCloseMs);
    // Keys must work again once Home is shown; this may follow a little later, so it is retried.
    QTRY_VERIFY(!window->keyListener()->disabled());
}

// The database is ticked before cancelling, so an empty stick at the end shows that "Cancel "
// dropped a real choice and not an empty one.
void TestSaveToUsb::cancelThenPulledStick()
{
    SaveToUsbStickBasePageWidget* page = open();
    QVERIFY(page);
    QTRY_VERIFY(page->databaseCheckBox()->hasFocus());
    m_fixture->press(Qt::Key_1);
    m_fixture->press(Qt::Key_F7);
    QCOMPARE(page->stack()->currentIndex(), int(SaveToUsbStickBasePageWidget::MessageSubPage));
    QCOMPARE(page->messageLabel()->text(),
             QStringLiteral("Cancelled.  Remove the USB stick to close this window."));
    QVERIFY(SimulatedUsb::control({QStringLiteral("stick-pull")}));
    QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<HomeScreenLayoutStrategy>(), kSaveToUsbCloseMs);
    // Nothing was written to the stick.
    QVERIFY(QDir(SimulatedUsb::stateDirectory() + QStringLiteral("/stick-pulled"))
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                .isEmpty());
}

// Supplies main() with a QApplication, which the widgets under test need; the moc include after it
// brings in the code for the Q_OBJECT class declared above.
QTEST_MAIN(TestSaveToUsb)
#include "tst_savetousb.moc"
