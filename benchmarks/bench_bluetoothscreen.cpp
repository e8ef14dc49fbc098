// The Bluetooth settings screen with many known devices, run by hand:
//   bench_bluetoothscreen [--devices N] [--seconds S] [--menus M]
// Starts the program's own objects on a scratch simulated board whose
// Bluetooth side holds N devices in range (default 20), opens the Bluetooth
// settings (which scans) and keeps it open S seconds (default 60), opening a
// device's menu M times (default 10) along the way. Printed: the time to open
// and paint the screen, the longest gap between turns of the event loop while
// the screen was open, in milliseconds, and how many devices the table showed.

#include "contextaction/contextmenumanager.h"
#include "database/database.h"
#include "hardware/ibluetoothmanager.h"
#include "logging/telemetrylogger.h"
#include "startup/initialise.h"
#include "mvp/bluetoothsetting/bluetoothdevicestableview.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/fontresolution.h"
#include "platform/simulatedboard.h"
#include "startup/quorvelapp.h"
#include "layoutstrategy/bluetoothsettingscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "windowwidgets/mainwindow.h"
#include "testboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kBtBenchTickMs = 5;
constexpr int kBtBenchWaitMs = 30000;
// Gaps longer than this are listed one by one.
constexpr qint64 kBtBenchReportGapNs = 100 * 1000 * 1000;

bool btBenchWriteDevices(int count)
{
    QFile file(BoardPaths::root() + QStringLiteral("/sim/bluetooth/devices"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (int i = 0; i < count; ++i) {
        file.write(QStringLiteral("00:07:80:3A:%1:%2\tReader %3\t0x120114\t1\n")
                       .arg(i / 256, 2, 16, QLatin1Char('0'))
                       .arg(i % 256, 2, 16, QLatin1Char('0'))
                       .arg(i)
                       .toUpper()
                       .toLatin1());
    }
    return true;
}

QWidget* btBenchTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

} // namespace

int main(int argc, char** argv)
{
    FontResolution::useUnitResolution();
    QApplication app(argc, argv);
    int devices = 20;
    int seconds = 60;
    int menus = 10;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--devices"))
            devices = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--seconds"))
            seconds = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--menus"))
            menus = args.at(++i).toInt();
    }
    TestBoard board;
    if (!board.isValid() || !SimulatedBoard::prepare())
        return 1;
    createT<INamingService>(&app);
    QString reason;
    if (!Database::openConnection(&reason) || Database::examineFile(&reason) != Database::FileState::Usable) {
        fprintf(stderr, "bench_bluetoothscreen: %s\n", qPrintable(reason));
        return 1;
    }
    auto* parent = new QObject;
    Singleton<TelemetryLogger>::construct(parent);
    if (!Initialise::everything(parent, false))
        return 1;
    // As in the program: the radios' board scripts start once the first
    // screen is shown.
    Initialise::afterFirstScreen(parent);
    if (!btBenchWriteDevices(devices)) {
        fprintf(stderr, "bench_bluetoothscreen: the devices file could not be written\n");
        return 1;
    }
    IBluetoothManager* manager = Singleton<QuorvelApp>::instance().bluetoothForScreens();
    if (!QTest::qWaitFor([manager] { return manager->currentStatus() == IBluetoothManager::BT_ON; },
                         kBtBenchWaitMs)) {
        fprintf(stderr, "bench_bluetoothscreen: Bluetooth did not come on\n");
        return 1;
    }
    // A unit already set up: the window opens on home, not the first-time wizard.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setFinishedFirstTimeSetupWizard(true);
    auto* window = new MainWindow(nullptr, Qt::FramelessWindowHint);
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active");

    // The gap between two turns of the event loop, measured by a fast timer.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    qint64 longestAt = 0;
    QStringList gaps;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (now - last > kBtBenchReportGapNs)
            gaps << QStringLiteral("%1 ms at %2 s").arg((now - last) / 1e6, 0, 'f', 1).arg(last / 1e9, 0, 'f', 1);
        if (now - last > longest) {
            longest = now - last;
            longestAt = last;
        }
        last = now;
    });
    tick.start(kBtBenchTickMs);

    QElapsedTimer opening;
    opening.start();
    window->pushNewLayoutStrategy(new BluetoothSettingScreenLayoutStrategy(nullptr, nullptr));
    window->repaint();
    const double openMs = opening.nsecsElapsed() / 1e6;
    if (!IsOnScreen<BluetoothSettingScreenLayoutStrategy>())
        return 1;
    // From here on: the screen while it is open.
    QApplication::processEvents();
    longest = 0;
    gaps.clear();
    last = clock.nsecsElapsed();
    auto* table = window->findChild<BluetoothDevicesTableView*>();
    if (!table)
        return 1;
    if (!QTest::qWaitFor([table, devices] { return table->model() && table->model()->rowCount() >= devices; },
                         kBtBenchWaitMs))
        qWarning("the scan did not list every device");
    int opened = 0;
    const qint64 endMs = clock.elapsed() + qint64(seconds) * 1000;
    const qint64 stepMs = qMax<qint64>(1, qint64(seconds) * 1000 / qMax(1, menus + 1));
    ContextMenuManager* contextMenus = window->contextMenuManager().data();
    while (clock.elapsed() < endMs) {
        QTest::qWait(int(qMin<qint64>(stepMs, qMax<qint64>(1, endMs - clock.elapsed()))));
        if (opened >= menus || !table->model() || table->model()->rowCount() == 0)
            continue;
        table->setFocus(Qt::OtherFocusReason);
        table->setCurrentIndex(table->model()->index(opened % table->model()->rowCount(), 0));
        const qint64 menuAt = clock.nsecsElapsed();
        QTest::keyClick(btBenchTarget(window), Qt::Key_Return);
        printf("menu %d opened at %.1f s in %.1f ms\n", opened + 1, menuAt / 1e9, (clock.nsecsElapsed() - menuAt) / 1e6);
        if (!contextMenus || !contextMenus->isContextMenuPresent())
            continue;
        ++opened;
        QTest::qWait(kBtBenchTickMs * 20);
        QTest::keyClick(btBenchTarget(window), Qt::Key_Escape);
    }
    const int shown = table->model() ? table->model()->rowCount() : 0;
    if (!gaps.isEmpty())
        printf("gaps over 100 ms: %s\n", qPrintable(gaps.join(QStringLiteral(", "))));
    printf("devices %d: screen opened and painted in %.1f ms; %d s open, %d menus opened: longest event-loop gap "
           "%.1f ms (%.1f s after start), table rows %d\n",
           devices, openMs, seconds, opened, longest / 1e6, longestAt / 1e9, shown);
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    delete window;
    delete parent;
    return 0;
}
