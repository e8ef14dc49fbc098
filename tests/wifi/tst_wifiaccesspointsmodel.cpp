/*
 * Checks the list model of the Wi-Fi setup screen: its row order, its texts and roles, and how it
 * merges repeated discoveries of a network. A stub manager stands behind the model; a test emits
 * discoveries through it, which reach the model by the same string-based connection the screen
 * uses, and then reads the rows back. Board, manager, model and model tester are built anew for
 * each test function or data row. The fixed "Other..." entry for a manual connection is expected
 * as the last row throughout.
 */
#include "mvp/wifisetup/wifiaccesspointsmodel.h"

#include "testboard.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

namespace {
// A manager that hands out a fixed list of configured networks and counts the
// calls the model makes; scans are reported by the test through discover().
class WifiModelTestManager : public IWiFiManager
{
public:
    // Handed to the model when it asks for the configured networks; a test fills it before calling
    // reset().
    QList<AccessPoint> configured;
    int resets = 0;
    int scans = 0;

    // Emits synchronously: with the direct connection made in init() the model has handled the
    // discovery when this returns.
    void discover(const AccessPoint& ap) { emit accessPointDiscovered(ap); }

    WiFiMode wiFiMode() const override { return WIFI_STATION; }
    void setWiFiMode(WiFiMode, QString, QString) override {}
    QString getMacAddress() override { return QString(); }
    QHostAddress getIPAddress() override { return QHostAddress(); }
    QList<Client> clients() const override { return {}; }
    Client client(const QString&) const override { return Client(); }
    bool stationModeConfigured() override { return !configured.isEmpty(); }
    void resetListOfAccessPoints() override { ++resets; }
    QList<AccessPoint> configuredAccessPoints() override { return configured; }
    void scanForAccessPoints() override { ++scans; }
    AccessPoint accessPoint(const QString&) override { return AccessPoint(); }
    void forgetAP(AccessPoint&) override {}
    void configureAP(AccessPoint&) override {}
    void connectToAP(AccessPoint&) override {}
    void testAP(AccessPoint&) override {}
    void connectToAnyAP() override {}
    void disconnectFromAP() override {}
    void cancelConnect() override {}
};

// Builds a discovery record. Without an explicit bssid one is derived from the name, so two calls
// with "Alpha" both give "bssid-Alpha" and describe the same base station.
IWiFiManager::AccessPoint wifiModelTestAp(const QString& ssid, int strength, bool configured = false,
                                          const QString& bssid = QString())
{
    IWiFiManager::AccessPoint ap;
    ap.ssid = ssid;
    ap.strength = strength;
    ap.configured = configured;
    ap.bssid = bssid.isEmpty() ? QStringLiteral("bssid-") + ssid : bssid;
    return ap;
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so no
// rows or call counts carry over from one to the next.
class TestWiFiAccessPointsModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyModel();
    void rowOrder_data();
    void rowOrder();
    void updatesMoveRows_data();
    void updatesMoveRows();
    void configuredSurvivesScans();
    void namesDifferingInCaseKeepTwoRows();
    void resetRebuildsAndScans();
    void statusTexts_data();
    void statusTexts();

private:
    QStringList names() const;
    void discover(const IWiFiManager::AccessPoint& ap) { m_manager->discover(ap); }

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<WifiModelTestManager> m_manager;
    std::unique_ptr<WiFiAccessPointsModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestWiFiAccessPointsModel::init()
{
    m_board = std::make_unique<TestBoard>();
    m_manager = std::make_unique<WifiModelTestManager>();
    // The model gets a plain pointer to the manager, which therefore has to exist first and be
    // destroyed later.
    m_model = std::make_unique<WiFiAccessPointsModel>(m_manager.get());
    // As the setup screen's presenter connects them.
    QVERIFY(connect(m_manager.get(), SIGNAL(accessPointDiscovered(IWiFiManager::AccessPoint)), m_model.get(),
                    SLOT(eh_deviceDiscovered(IWiFiManager::AccessPoint))));
    // The tester watches the model's signals from here on and turns a broken rule, such as an
    // insert without its begin and end calls, into a test failure, also in tests that only look at
    // names.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestWiFiAccessPointsModel::cleanup()
{
    // Torn down in reverse order of creation: the tester refers to the model and the model to the
    // manager.
    m_tester.reset();
    m_model.reset();
    m_manager.reset();
    m_board.reset();
}

// Reads the first column from top to bottom, the fixed "Other..." row included, so that one
// comparison checks both the order and the number of rows.
QStringList TestWiFiAccessPointsModel::names() const
{
    QStringList result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result << m_model->data(m_model->index(row, 0)).toString();
    return result;
}

// With no discovery the model still has its manual-connection row. That row stands for no network,
// so its strength and name roles give an invalid QVariant rather than zero or an empty text.
void TestWiFiAccessPointsModel::emptyModel()
{
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->columnCount(), 2);
    QCOMPARE(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("Other..."));
    QCOMPARE(m_model->data(m_model->index(0, 1)).toString(), QStringLiteral("Manually connect to a network"));
    QVERIFY(!m_model->data(m_model->index(0, 0), WiFiAccessPointsModel::StrengthRole).isValid());
    QVERIFY(!m_model->data(m_model->index(0, 0), WiFiAccessPointsModel::SsidRole).isValid());
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name (SSID)"));
    QCOMPARE(m_model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
    QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());
    // Section 2 lies just past the two columns and must give no text.
    QVERIFY(!m_model->headerData(2, Qt::Horizontal).isValid());
}

void TestWiFiAccessPointsModel::rowOrder_data()
{
    using APs = QList<IWiFiManager::AccessPoint>;
    QTest::addColumn<APs>("arrivals");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("stronger first") << APs{wifiModelTestAp("Sixty", 60), wifiModelTestAp("Eighty", 80)}
                                    << QStringList{"Eighty", "Sixty", "Other..."};
    QTest::newRow("equal strength by name, case ignored")
        << APs{wifiModelTestAp("Beta", 50), wifiModelTestAp("alpha", 50)} << QStringList{"alpha", "Beta", "Other..."};
    // Being configured outweighs strength here: Home at 0 is listed before Strong at 90.
    QTest::newRow("configured out of range before unconfigured")
        << APs{wifiModelTestAp("Strong", 90), wifiModelTestAp("Home", 0, true)}
        << QStringList{"Home", "Strong", "Other..."};
    // Among configured networks strength decides again, so Office at 10 comes before Home at 0,
    // and both precede the unconfigured Strong at 90.
    QTest::newRow("configured in range first")
        << APs{wifiModelTestAp("Home", 0, true), wifiModelTestAp("Office", 10, true), wifiModelTestAp("Strong", 90)}
        << QStringList{"Office", "Home", "Strong", "Other..."};
    // A negative strength loses the advantage of being configured: Odd at -5 is placed after the
    // unconfigured Silent at 0.
    QTest::newRow("no signal last")
        << APs{wifiModelTestAp("Silent", 0), wifiModelTestAp("Weak", 2), wifiModelTestAp("Odd", -5, true)}
        << QStringList{"Weak", "Silent", "Odd", "Other..."};
    // A discovery without a name must add no row at all.
    QTest::newRow("nameless ignored") << APs{wifiModelTestAp(QString(), 80)} << QStringList{"Other..."};
}

void TestWiFiAccessPointsModel::rowOrder()
{
    QFETCH(QList<IWiFiManager::AccessPoint>, arrivals);
    QFETCH(QStringList, order);
    for (const IWiFiManager::AccessPoint& ap : arrivals)
        discover(ap);
    QCOMPARE(names(), order);
}

// The starting rows are Alpha 80, Bravo 70 and Charlie 60. Each case gives one of them a new
// strength and the order expected afterwards; 65 for Alpha, for example, puts it between Bravo and
// Charlie.
void TestWiFiAccessPointsModel::updatesMoveRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("unchanged") << "Bravo" << 70 << QStringList{"Alpha", "Bravo", "Charlie", "Other..."};
    QTest::newRow("first moves down") << "Alpha" << 65 << QStringList{"Bravo", "Alpha", "Charlie", "Other..."};
    QTest::newRow("middle moves last") << "Bravo" << 50 << QStringList{"Alpha", "Charlie", "Bravo", "Other..."};
    QTest::newRow("middle moves first") << "Bravo" << 90 << QStringList{"Bravo", "Alpha", "Charlie", "Other..."};
}

void TestWiFiAccessPointsModel::updatesMoveRows()
{
    QFETCH(QString, name);
    QFETCH(int, strength);
    QFETCH(QStringList, order);
    discover(wifiModelTestAp(QStringLiteral("Alpha"), 80));
    discover(wifiModelTestAp(QStringLiteral("Bravo"), 70));
    discover(wifiModelTestAp(QStringLiteral("Charlie"), 60));
    // The spies are created after the three arrivals, so they count only what the update itself
    // causes.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    // Found again by its base station, under the same name.
    discover(wifiModelTestAp(name, strength));
    QCOMPARE(names(), order);
    // A known network is moved, not added a second time. One dataChanged is expected even when the
    // strength is the same as before.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 1);
    const int row = order.indexOf(name);
    QCOMPARE(m_model->data(m_model->index(row, 0), WiFiAccessPointsModel::StrengthRole).toInt(), strength);
    // The reported range may span more rows than the one that changed, but it has to include the
    // row's final position and both columns, or a view would keep showing old text.
    const QModelIndex from = changed.first().at(0).toModelIndex();
    const QModelIndex to = changed.first().at(1).toModelIndex();
    QVERIFY(from.row() <= row && row <= to.row());
    QCOMPARE(from.column(), 0);
    QCOMPARE(to.column(), 1);
}

void TestWiFiAccessPointsModel::configuredSurvivesScans()
{
    discover(wifiModelTestAp(QStringLiteral("Farm"), 0, true));
    // This scan result differs from the stored entry in its bssid and is not marked as configured.
    // It must still land on the existing Farm row, matched by name, and leave the configured state
    // set while the other values are taken over.
    IWiFiManager::AccessPoint scanned = wifiModelTestAp(QStringLiteral("Farm"), 80, false, QStringLiteral("00:11:22:33:44:55"));
    scanned.frequency = 2412;
    scanned.signalLevel = -60;
    scanned.securityModes = QStringList{"WPA/WPA2", "None"};
    discover(scanned);
    // Two rows: Farm and the fixed "Other..." entry.
    QCOMPARE(m_model->rowCount(), 2);
    const QModelIndex farm = m_model->index(0, 1);
    QVERIFY(m_model->data(farm, WiFiAccessPointsModel::ConfiguredRole).toBool());
    QCOMPARE(m_model->data(farm).toString(), QStringLiteral("Configured and in range"));
    QCOMPARE(m_model->data(farm, WiFiAccessPointsModel::BssidRole).toString(), QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(m_model->data(farm, WiFiAccessPointsModel::FrequencyRole).toInt(), 2412);
    QCOMPARE(m_model->data(farm, WiFiAccessPointsModel::SignalLevelRole).toInt(), -60);
    QCOMPARE(m_model->data(farm, WiFiAccessPointsModel::SecurityModesRole).toStringList(), scanned.securityModes);
}

// Sorting ignores case but identity does not: farm and FARM tie in strength and sorting name, yet
// both rows stay. The network called "Other" makes sure that a similar name is not mixed up with
// the fixed row.
void TestWiFiAccessPointsModel::namesDifferingInCaseKeepTwoRows()
{
    discover(wifiModelTestAp(QStringLiteral("farm"), 50));
    discover(wifiModelTestAp(QStringLiteral("Other"), 40));
    discover(wifiModelTestAp(QStringLiteral("FARM"), 50));
    QCOMPARE(names(), (QStringList{"farm", "FARM", "Other", "Other..."}));
}

void TestWiFiAccessPointsModel::resetRebuildsAndScans()
{
    discover(wifiModelTestAp(QStringLiteral("Gone"), 70));
    // Gone is absent from this list, so it has to disappear with the reset although it was
    // discovered before.
    m_manager->configured = {wifiModelTestAp(QStringLiteral("Home"), 0, true), wifiModelTestAp(QStringLiteral("Shed"), 0, true)};
    QSignalSpy resetDone(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->reset();
    // The rebuild is announced as a single model reset, and the manager is told once to clear its
    // list and once to scan.
    QCOMPARE(resetDone.count(), 1);
    QCOMPARE(m_manager->resets, 1);
    QCOMPARE(m_manager->scans, 1);
    QCOMPARE(names(), (QStringList{"Home", "Shed", "Other..."}));
    // A scan of a configured network carries its configured state (the
    // manager's registry holds it since the reset).
    discover(wifiModelTestAp(QStringLiteral("Shed"), 30, true));
    // At strength 30 Shed now passes Home, which is still at 0.
    QCOMPARE(names(), (QStringList{"Shed", "Home", "Other..."}));
}

// The strengths lie on both sides of the limit: 1 already counts as in range, 0 does not.
void TestWiFiAccessPointsModel::statusTexts_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("text");
    QTest::newRow("configured, in range") << true << 1 << "Configured and in range";
    QTest::newRow("configured, no signal") << true << 0 << "Not in range";
    QTest::newRow("configured, below zero") << true << -1 << "NYI";
    QTest::newRow("not configured, in range") << false << 1 << "Not configured";
    QTest::newRow("not configured, no signal") << false << 0 << "NYI";
}

void TestWiFiAccessPointsModel::statusTexts()
{
    QFETCH(bool, configured);
    QFETCH(int, strength);
    QFETCH(QString, text);
    discover(wifiModelTestAp(QStringLiteral("Net"), strength, configured));
    QCOMPARE(m_model->data(m_model->index(0, 1)).toString(), text);
    QCOMPARE(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("Net"));
    QVERIFY(!m_model->data(m_model->index(0, 0), Qt::DecorationRole).isValid());
    // The network took row 0; the fixed entry has moved to row 1 and keeps its own status text.
    QCOMPARE(m_model->data(m_model->index(1, 1)).toString(), QStringLiteral("Manually connect to a network"));
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestWiFiAccessPointsModel)
#include "tst_wifiaccesspointsmodel.moc"
