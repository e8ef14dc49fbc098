// The home screen's five menu entries: their texts, descriptions and the
// screens they open; the second entry by application mode; the Wi-Fi entry
// with uploaders; the banana reports in banana mode; Settings and Wi-Fi greyed for a role without the
// settings permission.

#include "database/database.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "layoutstrategy/smartphonewifilinklayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "security/isecuritymanager.h"

#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_wifidouble.h"

// Each data row builds its own fixture, so no mode, role or user is carried over through it. F4 to
// F8 press the menu entries from first to fifth, and F9 goes to the home screen.
class TestHomeEntries : public QObject
{
    Q_OBJECT

private slots:
    void entriesOpenTheirScreens_data();
    void entriesOpenTheirScreens();
    void settingsPermission_data();
    void settingsPermission();
    void bananaStatistics_data();
    void bananaStatistics();
};

void TestHomeEntries::entriesOpenTheirScreens_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("screen");
    // The rows follow the menu's order. The screens are given as class names because the test
    // compares them with what the meta-object reports, which spares a cast for each type.
    QTest::newRow("New Session") << int(Qt::Key_F4) << "CreateNewSessionScreenLayoutStrategy";
    QTest::newRow("Animal") << int(Qt::Key_F5) << "AnimalSummaryScreenLayoutStrategy";
    QTest::newRow("View Sessions") << int(Qt::Key_F6) << "SessionSummaryScreenLayoutStrategy";
    QTest::newRow("Settings") << int(Qt::Key_F7) << "SetupLayoutStrategy";
    QTest::newRow("Wi-Fi Send Data with uploaders") << int(Qt::Key_F8) << "WiFiLinkLayoutStrategy";
}

void TestHomeEntries::entriesOpenTheirScreens()
{
    QFETCH(int, key);
    QFETCH(QString, screen);
    ScreensFixture fixture;
    ScreensWiFiDouble wifi;
    // The application is handed a pointer to a local object, so the double has to be in place
    // before F8 is pressed and withdrawn before the function ends.
    Singleton<QuorvelApp>::instance().replaceWiFiManager(&wifi);
    MainWindow* window = fixture.window.get();
    // The helper joins the shown key texts with "|" and, as the permission rows show, marks a
    // greyed key with a trailing "~".
    QCOMPARE(screensShownKeys(window), QStringLiteral("New Session|Animal|View Sessions|Settings|Wi-Fi Send Data"));
    const QList<QSharedPointer<AbstractContextAction>> keys = window->softKeyMenuManager()->contextActionList();
    QStringList descriptions;
    for (const QSharedPointer<AbstractContextAction>& entry : keys)
        descriptions << entry->extraDescription();
    QCOMPARE(descriptions, (QStringList{"Setup a new session", "View animal information", "View session information",
                                        "Modify weigh scale setup", "Connect to share data"}));
    // Only the presence of an icon is checked here, not which picture it is.
    for (const QSharedPointer<AbstractContextAction>& entry : keys)
        QVERIFY(!entry->action()->icon().isNull());

    fixture.press(Qt::Key(key));
    QCOMPARE(QString::fromLatin1(window->currentLayoutStrategy()->metaObject()->className()), screen);
    fixture.press(Qt::Key_F9);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    // Done once the home screen is back and before the double goes out of scope, so that the
    // application does not keep its address.
    Singleton<QuorvelApp>::instance().replaceWiFiManager(nullptr);
}

void TestHomeEntries::settingsPermission_data()
{
    QTest::addColumn<qint64>("role");
    QTest::addColumn<uint>("permissions");
    QTest::addColumn<QString>("keys");
    // The permissions value is not used in this row, since role 0 is not saved by the test.
    QTest::newRow("master role") << qint64(0) << 0u
                                 << QStringLiteral("New Session|Animal|View Sessions|Settings|Wi-Fi Send Data");
    // Both rows for role 300 include AddData, so ChangeSetup is the only difference between them
    // and alone decides whether the two keys are greyed.
    QTest::newRow("settings permission") << qint64(300) << uint(Role::ChangeSetup | Role::AddData)
                                         << QStringLiteral("New Session|Animal|View Sessions|Settings|Wi-Fi Send Data");
    // Greyed entries keep their text and their place, so the list still has five keys.
    QTest::newRow("no settings permission") << qint64(300) << uint(Role::AddData)
                                            << QStringLiteral("New Session|Animal|View Sessions|Settings~|Wi-Fi Send Data~");
}

void TestHomeEntries::settingsPermission()
{
    QFETCH(qint64, role);
    QFETCH(uint, permissions);
    QFETCH(QString, keys);
    ScreensFixture fixture(LcdDisplay::Screen800by480, true, true);
    const QString password = QStringLiteral("Home-Key-7");
    // A role other than 0 is stored first, so that it exists when the user is created with it.
    if (role != 0)
        QVERIFY(fixture.security()->model->saveRole(Role(role, permissions)));
    QVERIFY(fixture.security()->addUser(QStringLiteral("Operator"), role, password) > 0);
    // The window was laid out before this logon, so its keys do not yet reflect the new user's
    // role.
    QVERIFY(Singleton<QuorvelApp>::instance().securityManager()->logon(QStringLiteral("Operator"), password));
    // The entries are made each time the home screen is laid out.
    fixture.press(Qt::Key_F9);
    MainWindow* window = fixture.window.get();
    QCOMPARE(screensShownKeys(window), keys);
    // A greyed Settings does nothing.
    fixture.press(Qt::Key_F7);
    // Works in both directions: with "Settings~" expected, F7 must leave the setup screen closed;
    // with plain "Settings", the same key must open it.
    QCOMPARE(IsOnScreen<SetupLayoutStrategy>(), !keys.contains(QLatin1String("Settings~")));
}

void TestHomeEntries::bananaStatistics_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("screen");
    QTest::newRow("ribbon report configured") << true << "BananaRibbonReportLayoutStrategy";
    QTest::newRow("not configured") << false << "BananaReportConfigurationLayoutStrategy";
}

void TestHomeEntries::bananaStatistics()
{
    QFETCH(bool, configured);
    QFETCH(QString, screen);
    // The window is held back until the mode and the report settings are in place, because the
    // entries are made when the home screen is laid out.
    ScreensFixture fixture(LcdDisplay::Screen800by480, false);
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    app.generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_BANANAS);
    SessionStatisticsSettingsModel* statistics = app.sessionStatisticsSettingsModel();
    const QString report = ISessionStatisticsSettingsModel::kRibbonReport;
    // The report's names are custom fields of the unit; their columns go in
    // through the weight table's model.
    std::unique_ptr<WeightTableModel> weights(
        WeightTableModel::Initialise(nullptr, app.fieldManager(), app.fieldAttributeTable(),
                                     Database::m_instance->m_weightTablePublisher, nullptr, app.featureModel()));
    // Collects the columns in label order: 0 for Lot, 1 for Workers, 2 for Caliber and 3 for
    // Length. The report settings below pick them by these positions.
    QStringList names;
    for (const char* label : {"Lot", "Workers", "Caliber", "Length"}) {
        const FieldPtr field = app.fieldManager()->addField(FieldLocation::WeightTable, QString::fromLatin1(label));
        QVERIFY(field);
        names << field->dbColumn();
    }
    statistics->setGroupBy1(names.at(0), report);
    statistics->setDataField(QStringLiteral("weight"), report);
    // The unconfigured row leaves only the Caliber column empty and keeps the list at three
    // places. A single missing column is thus enough for F5 to open the configuration screen
    // instead of the report.
    statistics->setAdditionalFields({names.at(1), configured ? names.at(2) : QString(), names.at(3)}, report);
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    // Index 1 is the entry on F5, since F4 has the first one. The shared pointer keeps the action
    // alive while its texts are read.
    const QSharedPointer<AbstractContextAction> second = window->softKeyMenuManager()->contextActionList().at(1);
    QCOMPARE(second->action()->text(), QStringLiteral("Statistics"));
    QCOMPARE(second->extraDescription(), QStringLiteral("View DA9 Reports"));
    fixture.press(Qt::Key_F5);
    QCOMPARE(QString::fromLatin1(window->currentLayoutStrategy()->metaObject()->className()), screen);
    // The window goes first, so that none of its screens is left when the weight model is deleted.
    // The static pointer is cleared last, as it would otherwise hold the address of the deleted
    // model.
    fixture.window.reset();
    weights.reset();
    WeightTableModel::_instance = nullptr;
}

QTEST_MAIN(TestHomeEntries)
#include "tst_homeentries.moc"
