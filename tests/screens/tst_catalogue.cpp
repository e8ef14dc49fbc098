// The screen catalogue over the real main window: for each screen its page,
// place and data, its title, its five keys with their highlight and state,
// the wide soft-key column, the telemetry record of the service pages, and
// its clone; a prototype without a window places and sets nothing.

#include "database/weightrecordinghistorymodel.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "hardware/iwifimanager.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_catalogue.h"
#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_wifidouble.h"

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void screen_data();
    void screen();
    void prototypeSetsNothing_data();
    void prototypeSetsNothing();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ScreensWiFiDouble> m_wifi;
};

void TestCatalogue::initTestCase()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_wifi = std::make_unique<ScreensWiFiDouble>();
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    // The session animals page shows the current session's records.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    if (!CurrentSessionModel::_instance)
        CurrentSessionModel::Initialise(this);
    WeightRecordingHistoryModel::Initialise(app.fieldManager(), app.regionalSettingsModel(), app.securityManager());
}

void TestCatalogue::cleanupTestCase()
{
    WeightRecordingHistoryModel::m_instance.reset();
    m_fixture.reset();
    m_wifi.reset();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
}

void TestCatalogue::screen_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < catalogueRows().size(); ++i)
        QTest::newRow(catalogueRows().at(i).name) << i;
}

void TestCatalogue::screen()
{
    QFETCH(int, row);
    const CatalogueRow& expected = catalogueRows().at(row);
    // The service pages other menus lead to are open after the code.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);

    // What the screen asks of a window.
    ScreensRecordingWindow recorder;
    std::unique_ptr<AbstractLayoutStrategy> strategy(expected.make(&recorder));
    strategy->runLayoutAlgorithm({});
    QCOMPARE(recorder.placements.size(), 1);
    QCOMPARE(int(recorder.placements.first().type), expected.page);
    QCOMPARE(int(recorder.placements.first().location), expected.location);
    QVERIFY(recorder.placements.first().focus);
    QCOMPARE(recorder.placements.first().data, expected.data);
    if (expected.title == kCatalogueNoTitle) {
        QCOMPARE(recorder.titles, 0);
    } else {
        QCOMPARE(recorder.titles, 1);
        QCOMPARE(recorder.title, expected.title);
    }
    if (expected.keys == kCatalogueNoKeys)
        QCOMPARE(recorder.keyLists, 0);
    else
        QCOMPARE(screensKeysText(recorder.keys), expected.keys);
    QCOMPARE(strategy->isSKListWide(), expected.wide);

    // Its clone: the same class and answers, the same window, no parent.
    std::unique_ptr<AbstractLayoutStrategy> clone(strategy->cloneStrategy());
    QCOMPARE(QByteArray(clone->metaObject()->className()), QByteArray(strategy->metaObject()->className()));
    QCOMPARE(clone->mainLayoutWindow(), static_cast<IMainLayoutWindow*>(&recorder));
    QVERIFY(!clone->parent());
    ScreensRecordingWindow cloneRecorder;
    clone->setMainLayoutWindow(&cloneRecorder);
    clone->runLayoutAlgorithm({});
    QCOMPARE(cloneRecorder.placements.first().data, expected.data);
    QCOMPARE(cloneRecorder.title, recorder.title);

    // On the real window, as a user sees it.
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    const auto records = [&telemetry, &expected] {
        if (expected.telemetry.isEmpty())
            return 0;
        QFile log(telemetry.currentFilePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll().count(expected.telemetry.toUtf8()) : -1;
    };
    const int before = records();
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(expected.make(nullptr));
    QCOMPARE(window->currentLayoutStrategy()->metaObject()->className(), strategy->metaObject()->className());
    QCOMPARE(window->subWindowList().size(), 1);
    if (expected.keys != kCatalogueNoKeys)
        QCOMPARE(screensShownKeys(window), expected.keys);
    if (expected.title != kCatalogueNoTitle)
        QCOMPARE(screensShownTitle(window), expected.title.simplified());
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QCOMPARE(window->softKeyMenuWidget()->width(),
             expected.wide ? style->softKeyMenuWideWidth() : style->softKeyMenuNormalWidth());
    if (!expected.telemetry.isEmpty()) {
        QCOMPARE(records(), before + 1);
        // Again each time the screen is laid out.
        window->popSavedLayoutStrategy(0);
        QCOMPARE(records(), before + 2);
    }
    // Home again for the next screen.
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
}

void TestCatalogue::prototypeSetsNothing_data()
{
    screen_data();
}

void TestCatalogue::prototypeSetsNothing()
{
    QFETCH(int, row);
    // Built with no window, as a key's prototype: nothing placed, nothing set
    // (the window's keys and title stay those of the home screen).
    MainWindow* window = m_fixture->window.get();
    const QString keys = screensShownKeys(window);
    const QString title = screensShownTitle(window);
    std::unique_ptr<AbstractLayoutStrategy> prototype(catalogueRows().at(row).make(nullptr));
    prototype->runLayoutAlgorithm({});
    QCOMPARE(window->subWindowList().size(), 1);
    QCOMPARE(screensShownKeys(window), keys);
    QCOMPARE(screensShownTitle(window), title);
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
