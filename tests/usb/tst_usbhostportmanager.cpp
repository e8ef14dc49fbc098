/*
 * Checks which device a plugged stick resolves to, what mounting and ejecting leave behind on the
 * simulated board, and which conditions keep the save screen shut. init() builds a new
 * UsbTestBoard before every data row and cleanup() takes it down, so no row sees the stick of
 * another. A row sets the scene through UsbTestBoard::usbsim() and then questions the watcher. The
 * mount test calls the watcher directly, while the save screen tests must turn the event loop,
 * because polling starts on its first pass.
 */
#include "usbtestboard.h"

#include "hardware/usbhostportmanager.h"
#include "windowwidgets/aborteddialogbox.h"

#include <QFileInfo>
#include <QtTest>

namespace {
// Answers that nobody is logged on; with enabled set to true by the test, this makes the "locked"
// gate.
class HostPortTestLockedSecurity : public TestSecurityManager
{
public:
    bool isLoggedOn() const override { return false; }
};
} // namespace

// The memory-stick watcher on the simulated board: the stick's device files,
// the mount and eject commands, and when the save screen may open.
class TestUsbHostPortManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosesThePartition_data();
    void choosesThePartition();
    void mountsAndEjectsTheStick_data();
    void mountsAndEjectsTheStick();
    void opensTheSaveScreenOnlyWhenAllowed_data();
    void opensTheSaveScreenOnlyWhenAllowed();
    void pauseAndResume();

private:
    std::unique_ptr<UsbTestBoard> m_board;
};

void TestUsbHostPortManager::init()
{
    m_board = std::make_unique<UsbTestBoard>();
    QVERIFY(m_board->isReady());
}

void TestUsbHostPortManager::cleanup()
{
    // The flag is static and outlives the board. Left true after the "crash notice" row, it would
    // keep the screen shut in pauseAndResume(), which waits for an opening.
    AbortedDialogBox::m_isVisible = false;
    m_board.reset();
}

void TestUsbHostPortManager::choosesThePartition_data()
{
    QTest::addColumn<QStringList>("plug");
    QTest::addColumn<QString>("partition");
    QTest::newRow("partition table") << QStringList{"stick-plug"} << "/dev/sda1";
    // Without a partition table the whole device is the answer, sda and not sda1.
    QTest::newRow("no partition table") << QStringList{"stick-plug", "nopart"} << "/dev/sda";
    QTest::newRow("no stick") << QStringList{"stick-pull"} << "";
}

void TestUsbHostPortManager::choosesThePartition()
{
    QFETCH(QStringList, plug);
    QFETCH(QString, partition);
    QVERIFY(UsbTestBoard::usbsim(plug));
    QCOMPARE(UsbHostPortManager::determinePartitionName(), partition);
}

void TestUsbHostPortManager::mountsAndEjectsTheStick_data()
{
    QTest::addColumn<QStringList>("plug");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<bool>("ejected");
    QTest::newRow("partition table") << QStringList{"stick-plug"} << true << true;
    QTest::newRow("no partition table") << QStringList{"stick-plug", "nopart"} << true << true;
    // The eject reports false here as the mount does, yet the test still expects the link gone and
    // the device named in the eject record.
    QTest::newRow("no file system") << QStringList{"stick-plug", "broken"} << false << false;
}

void TestUsbHostPortManager::mountsAndEjectsTheStick()
{
    QFETCH(QStringList, plug);
    QFETCH(bool, mounted);
    QFETCH(bool, ejected);
    QVERIFY(UsbTestBoard::usbsim(plug));
    UsbHostPortManager watcher(nullptr);
    QCOMPARE(watcher.mountUsbStick(), mounted);
    const QString mountPoint = BoardPaths::path(QStringLiteral("/mnt/usb"));
    // A mount shows as a symbolic link on the simulated board, so the link must exist exactly when
    // the mount succeeded.
    QCOMPARE(QFileInfo(mountPoint).isSymLink(), mounted);
    if (mounted) {
        // Nothing on a stick may run on the unit.
        QVERIFY(UsbTestBoard::contents(UsbTestBoard::state(QStringLiteral("mounts"))).contains("nosuid,nodev,noexec"));
        // Written through the mount point and looked for in the stick's own directory, which
        // proves that the link leads there.
        QVERIFY(m_board->board().writeFile(QStringLiteral("/mnt/usb/file.txt"), "x"));
        QVERIFY(QFile::exists(UsbTestBoard::state(QStringLiteral("stick/file.txt"))));
    }
    QCOMPARE(watcher.unMountAndEjectUsbStick(), ejected);
    QVERIFY(!QFileInfo(mountPoint).isSymLink());
    // The eject always names the whole device.
    QCOMPARE(UsbTestBoard::contents(UsbTestBoard::state(QStringLiteral("ejected"))),
             BoardPaths::path(QStringLiteral("/dev/sda")).toLocal8Bit() + '\n');
    QVERIFY(!executeProcessAndWaitForResult(QStringLiteral("umount /nowhere"), 3000));
}

void TestUsbHostPortManager::opensTheSaveScreenOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("gate");
    QTest::addColumn<int>("opened");
    QTest::newRow("allowed") << "none" << 1;
    QTest::newRow("no stick") << "no stick" << 0;
    QTest::newRow("first-time wizard not finished") << "wizard" << 0;
    QTest::newRow("crash notice visible") << "crash notice" << 0;
    QTest::newRow("security on, nobody logged on") << "locked" << 0;
}

void TestUsbHostPortManager::opensTheSaveScreenOnlyWhenAllowed()
{
    QFETCH(QString, gate);
    QFETCH(int, opened);
    HostPortTestLockedSecurity locked;
    locked.enabled = true;
    UsbHostPortManager watcher(nullptr);
    watcher.setContext(gate == QLatin1String("locked") ? UsbContext{m_board->setup.get(), nullptr, &locked}
                                                       : m_board->context());
    int opens = 0;
    watcher.setSaveScreenOpener([&opens] { ++opens; });
    // The gates close before the stick is plugged in, so that no poll can meet a stick with its
    // gate still open.
    if (gate == QLatin1String("wizard"))
        m_board->setup->setFinishedFirstTimeSetupWizard(false);
    if (gate == QLatin1String("crash notice"))
        AbortedDialogBox::m_isVisible = true;
    if (gate != QLatin1String("no stick"))
        QVERIFY(UsbTestBoard::usbsim({QStringLiteral("stick-plug")}));
    QTest::qWait(3 * UsbHostPortManager::kPollPeriodMs);
    QVERIFY(watcher.isPolling());
    // The opener may run at more than one poll, so the count is folded to 0 or 1 first: three
    // openings compare as 1.
    QCOMPARE(opens > 0 ? 1 : 0, opened);
    // A gate that lifts lets the next poll open the screen.
    if (gate == QLatin1String("wizard")) {
        m_board->setup->setFinishedFirstTimeSetupWizard(true);
        QTRY_VERIFY(opens > 0);
    }
}

void TestUsbHostPortManager::pauseAndResume()
{
    UsbHostPortManager watcher(nullptr);
    watcher.setContext(m_board->context());
    // Before the first pass of the event loop there is no timer to resume.
    watcher.resume();
    QVERIFY(!watcher.isPolling());
    QTRY_VERIFY(watcher.isPolling());
    int opens = 0;
    watcher.setSaveScreenOpener([&opens] { ++opens; });
    // Paused before the plug, so that no poll can see the stick between the two steps.
    watcher.pause();
    QVERIFY(UsbTestBoard::usbsim({QStringLiteral("stick-plug")}));
    QTest::qWait(2 * UsbHostPortManager::kPollPeriodMs);
    QCOMPARE(opens, 0);
    watcher.resume();
    // The stick is still plugged in, so resuming must find it without a second plug.
    QTRY_VERIFY(opens > 0);
}

QTEST_MAIN(TestUsbHostPortManager)
#include "tst_usbhostportmanager.moc"
