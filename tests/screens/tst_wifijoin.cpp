// The Wi-Fi screens over the real manager on the simulated board (stand-in
// supplicant, networks file, DHCP client): Settings > Connections > "WiFi"
// starts station mode and lists the networks file's networks; a network's
// passphrase typed on its configuration joins it and closes the screen, a
// wrong one says so, and a space at either end of a key is part of it; the
// passphrase is then in no log, telemetry, settings document or supplicant
// configuration.

#include "customwidgets/customlineedit.h"
#include "hardware/wifimanager.h"
#include "layoutstrategy/serialsetupscreenlayoutstrategy.h"
#include "layoutstrategy/wifiaccesspointconfigurelayoutstrategy.h"
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"
#include "mvp/wifilink/wpasupplicant.h"
#include "mvp/wifisetup/wifiaccesspointconfigurewidget.h"
#include "mvp/wifisetup/wifiaccesspointstabledelegate.h"
#include "mvp/wifisetup/wifiaccesspointstableview.h"
#include "mvp/wifisetup/wifisetupwidget.h"
#include "platform/simulatedwifi.h"

#include "screens_fixture.h"
#include "screens_keys.h"
#include "testboard.h"

#include <QDirIterator>
#include <QLabel>

namespace {
const QString kWiFiJoinRightKey = QStringLiteral("Shearing2024");
const QString kWiFiJoinWrongKey = QStringLiteral("Lambing1999");
const QString kWiFiJoinConnected = QStringLiteral("Connected to Wi-Fi network");

// Every file of the unit's that holds the text (the simulated world under
// "sim/", whose networks file knows the keys, is not the unit's).
QStringList wifiJoinFilesHolding(const QString& text)
{
    QStringList holding;
    QDirIterator files(BoardPaths::path(QStringLiteral("/")), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.fileName().contains(QLatin1String("/sim/")))
            continue;
        if (file.size() < 4 * 1024 * 1024 && file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            holding << file.fileName();
    }
    return holding;
}
} // namespace

class TestWiFiJoin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void joinFromTheKeypad_data();
    void joinFromTheKeypad();

private:
    QString status() const
    {
        auto* page = m_fixture->window->findChild<WiFiAccessPointConfigureWidget*>();
        return page ? page->findChild<QLabel*>(QStringLiteral("longStatus"))->text() : QStringLiteral("(no page)");
    }

    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<WiFiManager> m_wifi;
};

void TestWiFiJoin::init()
{
    qRegisterMetaType<IWiFiManager::AccessPoint>("IWiFiManager::AccessPoint");
    m_fixture = std::make_unique<ScreensFixture>();
    QVERIFY(SimulatedWiFi::install());
    WiFiManager::Timing timing;
    timing.leaseSignalDelayMs = 100;
    timing.dhcpClientWaitMs = 100;
    m_wifi = std::make_unique<WiFiManager>(timing);
    QSignalSpy initialised(m_wifi.get(), &IWiFiManager::initialised);
    QVERIFY(initialised.wait(10000));
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    TelemetryLogger::instance().setEnabled(true);
}

void TestWiFiJoin::cleanup()
{
    m_fixture.reset();
    if (m_wifi->wiFiMode() != IWiFiManager::WIFI_OFF)
        m_wifi->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("cleanup"));
    m_wifi.reset();
}

void TestWiFiJoin::joinFromTheKeypad_data()
{
    const QString spaced = kWiFiJoinRightKey + QLatin1Char(' ');
    QTest::addColumn<QString>("networkKey");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("right key") << kWiFiJoinRightKey << kWiFiJoinRightKey << kWiFiJoinConnected;
    QTest::newRow("wrong key") << kWiFiJoinRightKey << kWiFiJoinWrongKey << "Invalid password";
    QTest::newRow("key ending in a space") << spaced << spaced << kWiFiJoinConnected;
    QTest::newRow("its space left out") << spaced << kWiFiJoinRightKey << "Invalid password";
}

void TestWiFiJoin::joinFromTheKeypad()
{
    QFETCH(QString, networkKey);
    QFETCH(QString, key);
    QFETCH(QString, outcome);
    // The networks file gives Woolshed the key, every byte of it.
    QFile networks(SimulatedWiFi::stateDirectory() + QStringLiteral("/networks"));
    QVERIFY(networks.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = networks.readAll().split('\n');
    networks.close();
    for (QByteArray& line : lines) {
        const int name = line.indexOf("\tWoolshed\t");
        if (name >= 0)
            line = line.left(name) + "\tWoolshed\t" + networkKey.toUtf8();
    }
    QVERIFY(networks.open(QIODevice::WriteOnly | QIODevice::Truncate));
    networks.write(lines.join('\n'));
    networks.close();
    const int logStart = TestSupport::logText().size();
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new SerialSetupScreenLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F7);
    QVERIFY(IsOnScreen<WiFiSetupScreenLayoutStrategy>());
    QCOMPARE(m_wifi->wiFiMode(), IWiFiManager::WIFI_STATION);

    // The networks file's networks, strongest first, each with its icon.
    auto* page = window->findChild<WiFiSetupWidget*>();
    QTRY_VERIFY(page->tableView()->model() && page->tableView()->model()->rowCount() == 5);
    QAbstractItemModel* model = page->tableView()->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    QCOMPARE(names, (QStringList{"Farm", "Woolshed", "YardsGuest", "OldBarn", "Other..."}));

    // Down to "Woolshed", Enter: its configuration, the password focused.
    // The first row is chosen once the scan is complete.
    QTRY_COMPARE(page->tableView()->currentIndex().row(), 0);
    page->tableView()->setFocus();
    QTest::keyClick(page->tableView(), Qt::Key_Down);
    QCOMPARE(page->tableView()->currentIndex().row(), 1);
    QTest::keyClick(page->tableView(), Qt::Key_Return);
    QVERIFY(IsOnScreen<WiFiAccessPointConfigureLayoutStrategy>());
    auto* password = qobject_cast<CustomLineEdit*>(QApplication::focusWidget());
    QVERIFY(password);
    QCOMPARE(password->objectName(), QStringLiteral("Password"));
    m_fixture->press(Qt::Key_Return);
    // A capital letter is typed as on the keypad: Shift, then the letter.
    for (const QChar c : key) {
        if (c.isUpper())
            QTest::keyClick(password, Qt::Key_Shift);
        QTest::keyClicks(password, QString(c));
    }
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    m_fixture->press(Qt::Key_F8);

    QTRY_COMPARE_WITH_TIMEOUT(status(), outcome, 30000);
    if (outcome == kWiFiJoinConnected) {
        QTRY_VERIFY_WITH_TIMEOUT(IsOnScreen<WiFiSetupScreenLayoutStrategy>(), 10000);
        // Opened again, the stored passphrase shows masked, never read back.
        page = window->findChild<WiFiSetupWidget*>();
        QTRY_VERIFY(page->tableView()->model() && page->tableView()->model()->rowCount() == 5);
        window->pushNewLayoutStrategy(new WiFiAccessPointConfigureLayoutStrategy(nullptr, QStringLiteral("Woolshed")));
        password = window->findChild<WiFiAccessPointConfigureWidget*>()->findChild<CustomLineEdit*>(QStringLiteral("Password"));
        QCOMPARE(password->placeholderText(), QStringLiteral("********"));
        QVERIFY(password->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), password);

        // "Forget" from its menu: the table is rebuilt without its configuration.
        m_fixture->press(Qt::Key_F5);
        // The page shown before the configuration goes from the event loop.
        QTRY_COMPARE(window->findChildren<WiFiSetupWidget*>().size(), 1);
        page = window->findChild<WiFiSetupWidget*>();
        QTRY_VERIFY(page->tableView()->model() && page->tableView()->model()->rowCount() == 5);
        model = page->tableView()->model();
        const auto statusOf = [&model](const QString& name) {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->index(row, 0).data().toString() == name)
                    return model->index(row, 1).data().toString();
            }
            return QString();
        };
        QTRY_COMPARE(statusOf(QStringLiteral("Woolshed")), QStringLiteral("Configured and in range"));
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == QLatin1String("Woolshed"))
                page->tableView()->setCurrentIndex(model->index(row, 0));
        }
        auto* delegate = qobject_cast<WiFiAccessPointsTableDelegate*>(page->tableView()->itemDelegate());
        const QList<QSharedPointer<AbstractContextAction>> actions = delegate->contextActions();
        QCOMPARE(screensKeysText(actions), QStringLiteral("Configuration...|Forget"));
        actions.last()->action()->trigger();
        QTRY_COMPARE(statusOf(QStringLiteral("Woolshed")), QStringLiteral("Not configured"));
        QVERIFY(!m_wifi->stationModeConfigured());
    } else {
        QTRY_COMPARE(screensShownKeys(window), QStringLiteral("|Cancel|||Finish"));
        QVERIFY(IsOnScreen<WiFiAccessPointConfigureLayoutStrategy>());
    }

    // The passphrase went to the supplicant as its derived key only.
    Singleton<QuorvelApp>::instance().saveCurrentSettings();
    QVERIFY2(!TestSupport::logText().mid(logStart).contains(key), "the debug log");
    QCOMPARE(wifiJoinFilesHolding(key), QStringList());
}

QTEST_MAIN(TestWiFiJoin)
#include "tst_wifijoin.moc"
