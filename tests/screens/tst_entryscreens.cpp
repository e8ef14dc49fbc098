// The screens that choose at entry what they show: the field setup by its
// column, the treatment setup by its id, the Bluetooth settings by the
// screen they are entered from, and the upload pages.

#include "field/field.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/bluetoothsettingscreenlayoutstrategy.h"
#include "layoutstrategy/fieldsetuplayoutstrategy.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/modifytreatmentsetuplayoutstrategy.h"
#include "layoutstrategy/renametreatmentlayoutstrategy.h"
#include "layoutstrategy/serialsetupscreenlayoutstrategy.h"
#include "layoutstrategy/uploadlayoutstrategy.h"

#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_wifidouble.h"

// Lays out screens whose content depends on a column, an id, a page type or the previous screen,
// and checks the page, data, keys and title that come out. Where the layout alone matters, a
// strategy runs against a recording window and the test reads back what it collected. Where key
// presses or a return to a screen matter, the strategy is pushed on the fixture's window instead.
// init gives each test and data row a new window and Wi-Fi double, with the double in the app
// singleton before a screen is laid out. Clones are checked too, since a copy has to keep the
// argument that chose its page.
class TestEntryScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fieldSetup_data();
    void fieldSetup();
    void treatmentSetup();
    void bluetoothScanOnEntry();
    void uploadPage();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ScreensWiFiDouble> m_wifi;
};

void TestEntryScreens::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_wifi = std::make_unique<ScreensWiFiDouble>();
    // The app gets a plain pointer while m_wifi keeps ownership, so the double has to live as long
    // as a screen can still reach it.
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
}

void TestEntryScreens::cleanup()
{
    // The window goes before the double, because laying out a screen on it can send Wi-Fi requests
    // through the app.
    m_fixture.reset();
    m_wifi.reset();
}

void TestEntryScreens::fieldSetup_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("page");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("keys");
    // Expected where the page is not told its column: a variant holding an empty string, not a
    // variant without a type.
    const QVariant none = QVariant(QString());
    QTest::newRow("carcass weight") << "carcassweight" << int(BasePage::FieldCarcassSetupPage) << none << "";
    // Key texts are joined with bars, so "Reset||||" is Reset on the first of five keys and
    // nothing on the other four.
    QTest::newRow("target weight") << "targetweight" << int(BasePage::FieldTargetWeightSetupPage) << none
                                   << "Reset||||";
    QTest::newRow("target weight percentage")
        << "targetweightpercentage" << int(BasePage::FieldTargetWeightSetupPage) << none << "Reset||||";
    // Both prediction columns share one page, so the column name travels as its data to tell them
    // apart.
    QTest::newRow("weight on date") << "weightondate" << int(BasePage::PredictionFieldSetupPage)
                                    << QVariant(QStringLiteral("weightondate")) << "";
    QTest::newRow("days to weight") << "daystoweight" << int(BasePage::PredictionFieldSetupPage)
                                    << QVariant(QStringLiteral("daystoweight")) << "";
    QTest::newRow("a custom field") << "wtf1" << int(BasePage::IndividualFieldSetupPage)
                                    << QVariant(QStringLiteral("wtf1")) << "";
    // Differs from the first row only in its capitals, yet gets the page of an individual field
    // with the name passed on unchanged.
    QTest::newRow("names are case-sensitive") << "CarcassWeight" << int(BasePage::IndividualFieldSetupPage)
                                              << QVariant(QStringLiteral("CarcassWeight")) << "";
}

void TestEntryScreens::fieldSetup()
{
    QFETCH(QString, column);
    QFETCH(int, page);
    QFETCH(QVariant, data);
    QFETCH(QString, keys);
    ScreensRecordingWindow recorder;
    FieldSetupLayoutStrategy screen(&recorder, nullptr, column);
    // The empty braces make a null previous screen; the column alone decides here.
    screen.runLayoutAlgorithm({});
    QCOMPARE(recorder.placements.size(), 1);
    QCOMPARE(int(recorder.placements.first().type), page);
    QCOMPARE(int(recorder.placements.first().location), int(IMainLayoutWindow::LayoutArea));
    QCOMPARE(recorder.placements.first().data, data);
    QCOMPARE(screensKeysText(recorder.keys), keys);
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getField(column, true);
    QVERIFY(field);
    // With an empty label the title check below would pass on the bare prefix, so the label is
    // checked first.
    QVERIFY(!field->longLabel().isEmpty());
    QCOMPARE(recorder.title, QStringLiteral("Settings > Modify ") + field->longLabel());

    // cloneStrategy hands over a new object that the caller has to delete.
    std::unique_ptr<AbstractLayoutStrategy> clone(screen.cloneStrategy());
    QCOMPARE(qobject_cast<FieldSetupLayoutStrategy*>(clone.get())->columnName(), column);
}

void TestEntryScreens::treatmentSetup()
{
    // A new treatment: the wizard, with no keys and no title of the screen's.
    ScreensRecordingWindow wizard;
    // The id -1 means there is no treatment yet, which selects the wizard.
    ModifyTreatmentSetupLayoutStrategy(&wizard, nullptr, -1).runLayoutAlgorithm({});
    QCOMPARE(int(wizard.placements.first().type), int(BasePage::NewTreatmentWizardPage));
    QCOMPARE(wizard.placements.first().data, QVariant(QString()));
    // Counts the key lists sent, so even a list of blank keys would fail here; comparing the texts
    // alone could not show that.
    QCOMPARE(wizard.keyLists, 0);
    QCOMPARE(wizard.titles, 0);

    // Treatment 7: its page, and Rename opens the rename screen for 7.
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new ModifyTreatmentSetupLayoutStrategy(nullptr, nullptr, 7));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Rename||||"));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Modify Treatment"));
    // F4 is the first of the five screen keys, F4 to F8, and so presses Rename.
    m_fixture->press(Qt::Key_F4);
    // Null when the current screen is of another type, hence the check before the id is read.
    const QSharedPointer<RenameTreatmentLayoutStrategy> rename = GetCurrentLayoutStrategy<RenameTreatmentLayoutStrategy>();
    QVERIFY(rename);
    QCOMPARE(rename->treatmentId(), qint64(7));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Rename Treatment"));
}

void TestEntryScreens::bluetoothScanOnEntry()
{
    // Entered from the connection keys or a menu: a scan; back from its own
    // I/O setup, diagnostics or help: none.
    const auto scanFrom = [](AbstractLayoutStrategy* previous) {
        ScreensRecordingWindow recorder;
        BluetoothSettingScreenLayoutStrategy screen(&recorder, nullptr);
        // The shared pointer takes over the screen made in the call and deletes it; nullptr stands
        // for entry with no previous screen. The first placement's data carries the scan flag.
        screen.runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>(previous));
        return recorder.placements.first().data.toBool();
    };
    QVERIFY(scanFrom(nullptr));
    QVERIFY(scanFrom(new SerialSetupScreenLayoutStrategy(nullptr, nullptr)));
    QVERIFY(!scanFrom(new HelpBrowserScreenLayoutStrategy(nullptr, nullptr)));

    // Wi-Fi goes off every time the screen is laid out.
    MainWindow* window = m_fixture->window.get();
    // Set directly on the double, which adds nothing to requests; the list then holds just what
    // the screen asked for.
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    window->pushNewLayoutStrategy(new BluetoothSettingScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(m_wifi->requests, (QList<IWiFiManager::WiFiMode>{IWiFiManager::WIFI_OFF}));
    // Switches Wi-Fi on again behind the screen's back. Help then covers the screen and the pop
    // lays it out anew, which has to bring the second request.
    m_wifi->mode = IWiFiManager::WIFI_ACCESS_POINT;
    window->pushNewLayoutStrategy(new HelpBrowserScreenLayoutStrategy(nullptr, nullptr));
    window->popSavedLayoutStrategy(1);
    QCOMPARE(m_wifi->requests.size(), 2);
    QCOMPARE(m_wifi->mode, IWiFiManager::WIFI_OFF);
    // Bluetooth is on (the manager starts so): the fifth key searches for devices.
    QVERIFY2(screensShownKeys(window).startsWith(QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|Bluetooth Search")),
             qPrintable(screensShownKeys(window)));
}

void TestEntryScreens::uploadPage()
{
    // The page type goes in through the constructor and has to come out in the placement and in
    // the clone.
    for (BasePage::PageType type : {BasePage::FarloUploadPage, BasePage::LICUploadPage, BasePage::CustomUploadPage}) {
        ScreensRecordingWindow recorder;
        UploadLayoutStrategy screen(&recorder, nullptr, type);
        screen.runLayoutAlgorithm({});
        QCOMPARE(recorder.placements.first().type, type);
        QCOMPARE(recorder.keyLists, 0);
        QCOMPARE(recorder.titles, 0);
        std::unique_ptr<AbstractLayoutStrategy> clone(screen.cloneStrategy());
        QCOMPARE(qobject_cast<UploadLayoutStrategy*>(clone.get())->uploadPage(), type);
    }
}

// The generated main runs the private slots in the order of their declaration, with init and
// cleanup around each data row. The moc include is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_MAIN(TestEntryScreens)
#include "tst_entryscreens.moc"
