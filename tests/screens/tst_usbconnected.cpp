// The USB-connected screen: shown and left by the mass-storage gadget (and
// its test key "Alt+u"), over an open context menu and symbol keypad; keys
// held back while it is shown, the import's progress shown at once, and
// keys and the memory-stick watcher back after the PC has gone.

#include "contextaction/contextmenumanager.h"
#include "hardware/activeobject.h"
#include "hardware/massstoragegadget.h"
#include "hardware/usbhostportmanager.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/poweroffmenuscreenlayoutstrategy.h"
#include "layoutstrategy/usbconnectedlayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/usbconnected/usbconnectedbasepagewidget.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/symbolkeyboarddialog.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Stands for the gadgets a mode switch starts and stops.
class UsbConnectedGadget : public ActiveObject
{
    Q_OBJECT
public:
    using ActiveObject::ActiveObject;
    void start() override {}
};

UsbConnectedBasePageWidget* shownUsbConnectedPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<UsbConnectedBasePageWidget*>(sub->page()))
            return page;
    }
    return nullptr;
}

} // namespace

class TestUsbConnected : public QObject
{
    Q_OBJECT

private slots:
    void shownWhileThePcHasTheDisk_data();
    void shownWhileThePcHasTheDisk();
    void testKeyOnlyInMassStorageMode();
};

void TestUsbConnected::shownWhileThePcHasTheDisk_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestUsbConnected::shownWhileThePcHasTheDisk()
{
    QFETCH(int, panel);
    ScreensFixture fixture(LcdDisplay::ScreenType(panel), false);
    MassStorageGadget gadget(nullptr);
    UsbConnectedGadget others(nullptr);
    Singleton<QuorvelApp>::instance().generalSetupModel()->setUSBMode(IGeneralSetupModel::USB_MassStorage, &others,
                                                                      &others, &others);
    UsbHostPortManager watcher(nullptr);
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    QTRY_VERIFY(watcher.isPolling());

    // The symbol keypad of an editor, and a context menu, are open.
    auto* editor = new QLineEdit(window);
    editor->setGeometry(300, 200, 200, 40);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_F10);
    QVERIFY(window->keyListener()->symbolKeypad()->isVisible());
    window->contextMenuManager()->showContextMenuRequest();
    QVERIFY(window->contextMenuManager()->isContextMenuPresent());

    QTest::keyClick(fixture.keyTarget(), Qt::Key_U, Qt::AltModifier);
    QVERIFY(IsOnScreen<UsbConnectedLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("USB device is connected"));
    QCOMPARE(screensShownKeys(window), QString());
    UsbConnectedBasePageWidget* page = shownUsbConnectedPage(window);
    QVERIFY(page);
    QVERIFY(!window->contextMenuManager()->isContextMenuPresent());
    QVERIFY(!window->keyListener()->symbolKeypad()->isVisible());
    QVERIFY(window->keyListener()->disabled());
    QVERIFY(!watcher.isPolling());
    QVERIFY(page->statusLabel()->text().isEmpty());
    QVERIFY(INamingService::instance()->resolve(QStringLiteral("UsbConnectedPresenter")));

    // Keys change nothing; the power key is refused on mains.
    for (Qt::Key key : {Qt::Key_F9, Qt::Key_F11, Qt::Key_Escape, Qt::Key_F4, Qt::Key_F21}) {
        fixture.press(key);
        QVERIFY2(IsOnScreen<UsbConnectedLayoutStrategy>(), qPrintable(QString::number(key, 16)));
    }
    QVERIFY(window->_isProhibitPowerKey());

    // The import's progress shows at once.
    emit gadget.statusChanged(QStringLiteral("Checking for updates..."));
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Checking for updates..."));

    // The PC has gone: the screen before comes back, with keys and the
    // memory-stick watcher.
    QTest::keyClick(fixture.keyTarget(), Qt::Key_U, Qt::AltModifier);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTRY_VERIFY(!INamingService::instance()->resolve(QStringLiteral("UsbConnectedPresenter")));
    QTRY_VERIFY(!window->keyListener()->disabled());
    QVERIFY(watcher.isPolling());
    fixture.press(Qt::Key_F21);
    QVERIFY(IsOnScreen<PowerOffMenuScreenLayoutStrategy>());
}

void TestUsbConnected::testKeyOnlyInMassStorageMode()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false);
    MassStorageGadget gadget(nullptr);
    QCOMPARE(Singleton<QuorvelApp>::instance().generalSetupModel()->usbMode(), IGeneralSetupModel::USB_Ethernet);
    fixture.openWindow();
    QTest::keyClick(fixture.keyTarget(), Qt::Key_U, Qt::AltModifier);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

QTEST_MAIN(TestUsbConnected)
#include "tst_usbconnected.moc"
