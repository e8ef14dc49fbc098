// The About, Terminal and Logging pages opened as the keypad opens them, at
// both panel sizes: their keys, titles and what they show, the terminal
// following the serial traffic and the logging page's switches and buttons
// acting on the ADC log.

#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customtextedit.h"
#include "customwidgets/customcombobox.h"
#include "layoutstrategy/aboutscreenlayoutstrategy.h"
#include "layoutstrategy/advancedsetupscreenlayoutstrategy.h"
#include "layoutstrategy/ambientlightscreenlayoutstrategy.h"
#include "layoutstrategy/lcdtestingscreenlayoutstrategy.h"
#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/servicescreenlayoutstrategy.h"
#include "layoutstrategy/terminalscreenlayoutstrategy.h"
#include "misc/buildinfo.h"
#include "mvp/about/aboutwidget.h"
#include "mvp/ambientlight/ambientlightwidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/lcdtester/framebufferwriter.h"
#include "mvp/lcdtester/lcdtestingwidget.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/service/advancedsetupwidget.h"
#include "mvp/service/serviceloginwidget.h"
#include "mvp/service/servicepresenter.h"
#include "mvp/service/servicewidget.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "database/database.h"
#include "hardware/battery.h"
#include "hardware/batterymonitor.h"
#include "hardware/temperaturesensor.h"
#include "hardware/thermistor.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedthermal.h"
#include "security/isecuritymanager.h"
#include "security/logonthrottle.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_tscadc.h"
#include "windowwidgets/errorpopup.h"
#include "serialport/serialportmanager.h"
#include "mvp/logging/loggingwidget.h"
#include "mvp/terminal/terminalmodel.h"
#include "mvp/terminal/terminalwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "windowwidgets/subwindow.h"

#include "platform/simulatedeeprom_sim.h"

#include "screens_fixture.h"
#include "screens_service.h"
#include "screens_keys.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimerEvent>

namespace {

template<typename Page>
Page* shownServicePage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Every label of the page lies inside the page's visible width: nothing is
// clipped at the right edge.
void verifyLabelsFit(QWidget* page)
{
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QPoint right = label->mapTo(page, QPoint(label->width(), 0));
        QVERIFY2(right.x() <= page->width(), qPrintable(label->text()));
        if (!label->wordWrap())
            QVERIFY2(label->fontMetrics().boundingRect(QRect(), 0, label->text()).width() <= label->width() + 1,
                     qPrintable(label->text()));
    }
}

// The colours of the first and the last pixel of the framebuffer stand-in,
// which must hold exactly the panel's pixels.
QPair<int, int> frameBufferCorners(const QSize& panel)
{
    QFile file(BoardPaths::path(QString::fromLatin1(FrameBufferWriter::kDevicePath)));
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != panel.width() * panel.height() * 2)
        return {-2, -2};
    const auto pixel = [&bytes](int index) {
        return int(quint8(bytes.at(index * 2))) | (int(quint8(bytes.at(index * 2 + 1))) << 8);
    };
    return {pixel(0), pixel(bytes.size() / 2 - 1)};
}

// With QUORVEL_SHOT_DIR set, the window as shown, for a person to look at.
// A blank board EEPROM, so that the service switches can keep their records.

// Writes one of the simulated board's state files.
bool writeBoardFile(const char* boardPath, const QByteArray& contents)
{
    QFile file(BoardPaths::path(QString::fromLatin1(boardPath)));
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// One run of an active object's poll timer.
void tickDevice(QObject* device, int timerId)
{
    QVERIFY(timerId > 0);
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(device, &event);
}

QString degrees(double celsius)
{
    return QString::number(celsius, 'f', 1) + QChar(0x2103);
}

void addServicePanels()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

} // namespace

class TestServicePages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void statusPage_data();
    void statusPage();
    void securityFeatureSwitch_data();
    void securityFeatureSwitch();
    void aboutPage_data() { addServicePanels(); }
    void aboutPage();
    void aboutPageInTradeMode();
    void terminalPage_data() { addServicePanels(); }
    void terminalPage();
    void loggingPage_data() { addServicePanels(); }
    void loggingPage();
    void advancedSetupPage_data() { addServicePanels(); }
    void advancedSetupPage();
    void lcdTestPage_data() { addServicePanels(); }
    void lcdTestPage();
    void ambientLightPage_data() { addServicePanels(); }
    void ambientLightPage();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
};

void TestServicePages::cleanup()
{
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    m_fixture.reset();
    QFile::remove(LoggingModel::logFilePath());
}

void TestServicePages::statusPage_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("fuelGauge");
    QTest::newRow("800x480, no fuel gauge") << int(LcdDisplay::Screen800by480) << false;
    QTest::newRow("1024x600, fuel gauge") << int(LcdDisplay::Screen1024by600) << true;
}

void TestServicePages::statusPage()
{
    QFETCH(int, panel);
    QFETCH(bool, fuelGauge);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    QVERIFY(SimulatedBoard::prepare());
    ScreensService::writeBlankEeprom();
    QVERIFY(writeBoardFile("/sim/external_power", "1\n"));
    QVERIFY(writeBoardFile("/sim/charger_state", "2\n"));
    QVERIFY(writeBoardFile("/sim/battery_ma", "-250\n"));
    QVERIFY(writeBoardFile("/sim/battery_percent", "64\n"));
    // The devices register themselves in the naming service, as at start-up.
    auto* battery = new Battery(m_fixture->window.get());
    auto* sensor = new TemperatureSensor(m_fixture->window.get());
    BatteryMonitor* monitor = fuelGauge ? new BatteryMonitor(m_fixture->window.get()) : nullptr;
    ServiceLoginScreenLayoutStrategy::throttle().recordSuccess();

    // Settings, Service, the code and Login.
    MainWindow* window = m_fixture->window.get();
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClicks(m_fixture->keyTarget(), ServiceLoginWidget::kDefaultServiceCode);
    m_fixture->press(Qt::Key_F8);
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Status"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status*|Logging|Terminal|Load Cell|Options"));
    QPointer<ServiceWidget> page = shownServicePage<ServiceWidget>(window);
    QVERIFY(page);
    QCOMPARE(page->captions(),
             (QStringList{QStringLiteral("Charge:"), QStringLiteral("Battery Voltage:"),
                          QStringLiteral("Battery Current:"), QStringLiteral("SOC Temperature:"),
                          QStringLiteral("Charger Temperature:"), QStringLiteral("Main Board Temperature:"),
                          QStringLiteral("Keyboard Temperature:"), QStringLiteral("Battery Charging Status:"),
                          QStringLiteral("External Power:"), QStringLiteral("Backlight PWM (Hz):"),
                          QStringLiteral("ADC Noise:"), QStringLiteral("Raw ADC:"), QStringLiteral("DB Size:")}));
    QCOMPARE(QApplication::focusWidget(), page->multipleSpanCalBox());

    // Until a device reports, its rows show "---"; the main board's
    // thermistor and the database are read at once.
    const QString none = QStringLiteral("---");
    QCOMPARE(page->valueFor(QStringLiteral("ADC Noise:")), none);
    QCOMPARE(page->valueFor(QStringLiteral("Raw ADC:")), none);
    QCOMPARE(page->valueFor(QStringLiteral("Backlight PWM (Hz):")), none);
    QCOMPARE(page->valueFor(QStringLiteral("Main Board Temperature:")),
             QString::number(Thermistor::internalTemperature()) + QChar(0x2103));
    QCOMPARE(page->valueFor(QStringLiteral("DB Size:")),
             QStringLiteral("%1 bytes").arg(Database::getDatabaseFileSize()));
    QVERIFY(Database::getDatabaseFileSize() > 0);

    // The devices' readings arrive as they take them.
    battery->start();
    tickDevice(battery, battery->timerId());
    QCOMPARE(page->valueFor(QStringLiteral("External Power:")), QStringLiteral("Connected"));
    QCOMPARE(page->valueFor(QStringLiteral("Battery Charging Status:")),
             Battery::chargingStatusEnumToStringr(Battery::ConstantCurrent));
    QCOMPARE(page->valueFor(QStringLiteral("Charger Temperature:")), degrees(battery->ntcTemperature()));
    QVERIFY(writeBoardFile(SimulatedThermal::kTemperatureFile, "31.5\n"));
    sensor->takeReading();
    QCOMPARE(page->valueFor(QStringLiteral("Keyboard Temperature:")), QStringLiteral("31.5") + QChar(0x2103));
    if (monitor) {
        monitor->start();
        tickDevice(monitor, monitor->timerId());
        QCOMPARE(page->valueFor(QStringLiteral("Charge:")), QStringLiteral("%1%").arg(monitor->chargeStatePercent()));
        QCOMPARE(page->valueFor(QStringLiteral("Battery Voltage:")), QStringLiteral("%1 mV").arg(monitor->voltage()));
        QVERIFY(monitor->voltage() > 0);
        // A discharge keeps its minus sign before the digits.
        QVERIFY(monitor->current() < 0);
        QCOMPARE(page->valueFor(QStringLiteral("Battery Current:")), QStringLiteral("%1 mA").arg(monitor->current()));
        QCOMPARE(page->valueFor(QStringLiteral("SOC Temperature:")), degrees(monitor->temperature()));
    } else {
        for (const char* caption : {"Charge:", "Battery Voltage:", "Battery Current:", "SOC Temperature:"})
            QCOMPARE(page->valueFor(QString::fromLatin1(caption)), none);
    }
    emit Singleton<QuorvelApp>::instance().weighScaleFacade()->adcNoiseMeasurementChanged(17);
    QCOMPARE(page->valueFor(QStringLiteral("ADC Noise:")), QStringLiteral("17"));
    // The raw ADC channels once the page's second has passed, four digits
    // each: channel 6 holds the board revision's 2150, channel 3 the
    // thermistor's count; a channel the board lacks reads -1.
    QTRY_VERIFY_WITH_TIMEOUT(page->valueFor(QStringLiteral("Raw ADC:")) != none, 10000);
    QStringList expected;
    for (int channel = 0; channel < ServicePresenter::kRawAdcChannels; ++channel) {
        const bool present = QFile::exists(BoardPaths::path(WeighScalePortPrivate::TscAdc::channelFilename(channel)));
        expected << (present ? QStringLiteral("%1").arg(WeighScalePortPrivate::TscAdc::readOnce(channel), 4, 10,
                                                        QLatin1Char('0'))
                             : QStringLiteral("-001"));
    }
    QCOMPARE(expected.at(6), QStringLiteral("2150"));
    QCOMPARE(page->valueFor(QStringLiteral("Raw ADC:")), expected.join(QStringLiteral(", ")));
    // Laid out again for the new texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    saveShot(window, QStringLiteral("status"));
    verifyLabelsFit(page);

    // Multiple span calibration is stored in the settings document at once.
    WeighingSetupModel* weighing = Singleton<QuorvelApp>::instance().weighingSetupModel();
    const bool before = weighing->multiSpanCal();
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(page->multipleSpanCalBox()->isChecked(), !before);
    QCOMPARE(weighing->multiSpanCal(), !before);
    weighing->setMultiSpanCal(before);
    QVERIFY(Singleton<QuorvelApp>::instance().restoreCurrentSettings());
    QCOMPARE(weighing->multiSpanCal(), !before);

    // The Logging key and back to a page built anew; going back from there
    // leaves the service menu past the log-in.
    m_fixture->press(Qt::Key_F5);
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
    QTRY_VERIFY(!page);
    QTRY_VERIFY(QApplication::focusWidget());
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    page = shownServicePage<ServiceWidget>(window);
    QVERIFY(page);
    QCOMPARE(page->multipleSpanCalBox()->isChecked(), !before);
    QCOMPARE(page->valueFor(QStringLiteral("Raw ADC:")), none);
    QTRY_VERIFY(QApplication::focusWidget());
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!shownServicePage<ServiceWidget>(window));
    QCOMPARE(window->layoutStrategyDepth(QStringLiteral("ServiceLoginScreenLayoutStrategy")), -1);
}

void TestServicePages::securityFeatureSwitch_data()
{
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<bool>("masterPassword");
    QTest::addColumn<bool>("stored");
    QTest::newRow("security off") << false << false << true;
    QTest::newRow("security on, no master password") << true << false << false;
    QTest::newRow("security on, master password") << true << true << true;
}

void TestServicePages::securityFeatureSwitch()
{
    QFETCH(bool, securityOn);
    QFETCH(bool, masterPassword);
    QFETCH(bool, stored);
    m_fixture = std::make_unique<ScreensFixture>();
    ScreensFixture::writeSecurityFlags(false, securityOn);
    if (masterPassword) {
        User master = m_fixture->security()->model->getUser(QStringLiteral("Master"));
        master.setPassword(QStringLiteral("m4ster-Pass"));
        QVERIFY(m_fixture->security()->model->saveUser(master));
    }
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    security->logOff();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new ServiceScreenLayoutStrategy(nullptr, nullptr));
    ServiceWidget* page = shownServicePage<ServiceWidget>(window);
    QVERIFY(page);
    QVERIFY(!page->securityFeatureBox()->isChecked());
    page->securityFeatureBox()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->securityFeatureBox()->hasFocus());
    m_fixture->press(Qt::Key_Return);

    QCOMPARE(page->securityFeatureBox()->isChecked(), stored);
    QCOMPARE(Eeprom().securityFeatureEnabled(), stored);
    QCOMPARE(security->isSecurityEnabled(), stored && securityOn);
    // A stored switch makes the master the current user.
    QCOMPARE(security->currentUser().role().isMasterRole(), stored);
    if (!stored) {
        QTRY_VERIFY(window->findChild<ErrorPopupDialogWidget*>() != nullptr);
        return;
    }
    QVERIFY(!window->findChild<ErrorPopupDialogWidget*>());
    m_fixture->press(Qt::Key_Return);
    QVERIFY(!Eeprom().securityFeatureEnabled());
    QVERIFY(!security->isSecurityEnabled());
}

void TestServicePages::aboutPage()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AboutScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > General > About"));
    QCOMPARE(screensShownKeys(window), QString());

    AboutWidget* page = shownServicePage<AboutWidget>(window);
    QVERIFY(page);
    saveShot(window, QStringLiteral("about"));
    QCOMPARE(page->captions(), (QStringList{QStringLiteral("Software Version:"), QStringLiteral("Build Date:"),
                                            QStringLiteral("SVN Last Changed Date:"), QStringLiteral("Model:"),
                                            QStringLiteral("Serial number:"), QStringLiteral("Bluetooth Address:")}));
    QCOMPARE(page->valueFor(QStringLiteral("Software Version:")), QStringLiteral("4.8.2.12303"));
    QCOMPARE(page->valueFor(QStringLiteral("Build Date:")), QString::fromLatin1(BuildInfo::kBuildDate));
    QCOMPARE(page->valueFor(QStringLiteral("SVN Last Changed Date:")), QStringLiteral("2025-12-01 16:52:57 "));
    const QString serial = page->valueFor(QStringLiteral("Serial number:"));
    QCOMPARE(serial, serial.toUpper());
    QCOMPARE(page->findAllObjectsToSave(), QList<QWidget*>());
    // The notice names nobody.
    auto* notice = page->findChild<QLabel*>(QStringLiteral("aboutNotice"));
    QVERIFY(notice && notice->isVisible());
    verifyLabelsFit(page);

    // Escape goes back to where the About key was pressed.
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(!shownServicePage<AboutWidget>(window));
}

void TestServicePages::aboutPageInTradeMode()
{
    m_fixture = std::make_unique<ScreensFixture>();
    ScreensService::writeBlankEeprom();
    std::unique_ptr<WandMSetupModel> wandm(WandMSetupModel::Initialise(nullptr));
    wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(wandm->isWeightsAndMeasuresOn());
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AboutScreenLayoutStrategy(nullptr, nullptr));
    AboutWidget* page = shownServicePage<AboutWidget>(window);
    QVERIFY(page);
    QCOMPARE(page->captions().mid(6), (QStringList{QStringLiteral("Calibrations:"), QStringLiteral("Configurations:")}));
    QCOMPARE(page->valueFor(QStringLiteral("Calibrations:")), QString::number(wandm->calibrationCounter()));
    QCOMPARE(page->valueFor(QStringLiteral("Configurations:")), QString::number(wandm->configurationCounter()));
    m_fixture->press(Qt::Key_Escape);
}

void TestServicePages::terminalPage()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    auto* terminal = new TerminalModel(m_fixture->window.get());
    terminal->processRxData(QByteArrayLiteral("{VW}\r\n"), QStringLiteral("/dev/ttySP1"), true);
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new TerminalScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Terminal"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status|Logging|Terminal*|Load Cell|Options"));

    TerminalWidget* page = shownServicePage<TerminalWidget>(window);
    QVERIFY(page);
    QVERIFY(page->textView()->toPlainText().endsWith(QStringLiteral("/dev/ttySP1<: {VW}<0D><0A>")));
    // New traffic shows at once, newest line in view.
    terminal->processRxData(QByteArrayLiteral("[2.1e]\r"), QStringLiteral("/dev/ttySP1"), false);
    QVERIFY(page->textView()->toPlainText().endsWith(QStringLiteral("/dev/ttySP1>: [2.1e]<0D>")));
    for (int index = 0; index < 40; ++index)
        terminal->processRxData(QByteArray::number(index), QStringLiteral("/dev/ttySP0"), true);
    QCOMPARE(terminal->terminalText().size(), TerminalModel::kBufferLimit);
    QCOMPARE(page->textView()->QTextEdit::toPlainText(), terminal->terminalText());
    // The newest line is in view.
    QCoreApplication::processEvents();
    QScrollBar* bar = page->textView()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    const QRect cursor = page->textView()->cursorRect();
    QVERIFY(cursor.top() >= 0);
    QVERIFY(cursor.bottom() <= page->textView()->viewport()->height());
    // The whole view, its newest line included, is on the page.
    const QPoint viewBottom = page->textView()->mapTo(page->viewport(), QPoint(0, page->textView()->height()));
    QVERIFY(viewBottom.y() <= page->viewport()->height());
    QVERIFY(page->textView()->toPlainText().endsWith(QStringLiteral("/dev/ttySP0<: 39")));
    saveShot(window, QStringLiteral("terminal"));
    // The view takes no keys: the page keeps no focus in it.
    QCOMPARE(page->textView()->focusPolicy(), Qt::NoFocus);

    m_fixture->press(Qt::Key_F5);
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
}

void TestServicePages::loggingPage()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    QFile::remove(LoggingModel::logFilePath());
    LoggingModel::m_PlaybackPosition = 0;
    LoggingModel::Initialise(m_fixture->window.get());
    LoggingModel* model = LoggingModel::instance();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Logging"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status|Logging*|Terminal|Load Cell|Options"));

    LoggingWidget* page = shownServicePage<LoggingWidget>(window);
    QVERIFY(page);
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Stopped"));
    QCOMPARE(page->sizeLabel()->text(), QStringLiteral("0 bytes"));
    QCOMPARE(page->totalTimeLabel()->text(), QStringLiteral("00:00:00:000"));
    QCOMPARE(page->playbackTimeEdit()->text(), QStringLiteral("0.00"));
    verifyLabelsFit(page);
    // The first switch has the focus; Down walks to the logging switch.
    QCOMPARE(QApplication::focusWidget(), page->verboseLoggingBox());
    page->loggingBox()->setFocus();
    m_fixture->press(Qt::Key_Return);
    QVERIFY(page->loggingBox()->isChecked());
    QCOMPARE(model->status(), LoggingModel::Logging);
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Logging"));
    for (int sample = 0; sample < 50; ++sample)
        QCOMPARE(model->output(7536 + sample), 7536 + sample);
    QCOMPARE(page->totalTimeLabel()->text(), QStringLiteral("00:00:01:000"));
    QCOMPARE(page->sizeLabel()->text(), LoggingModel::logFileSizeText(model->getLogFileSize()));
    QVERIFY(model->getLogFileSize() > 50 * 8);
    saveShot(window, QStringLiteral("logging"));

    // Play while logging unchecks the switch, which pauses; Play again plays.
    page->playButton()->click();
    QCOMPARE(model->status(), LoggingModel::Paused);
    QVERIFY(!page->loggingBox()->isChecked());
    page->playButton()->click();
    QCOMPARE(model->status(), LoggingModel::Playing);
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Playing"));
    QCOMPARE(model->output(100), 7536);
    QCOMPARE(page->playbackTimeEdit()->text(), QStringLiteral("0.02"));

    // A playback time typed with the keypad moves the playback.
    page->playbackTimeEdit()->setFocus();
    QTest::keyClicks(m_fixture->keyTarget(), QStringLiteral("0.5"));
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(page->playbackTimeEdit()->text(), QStringLiteral("0.50"));
    // 0.5 s is 26 lines: the header, the status line and 24 samples.
    QCOMPARE(model->output(100), 7536 + 24);

    // Delete empties the log.
    page->deleteButton()->click();
    QCOMPARE(page->sizeLabel()->text(), QStringLiteral("0 bytes"));
    QCOMPARE(page->totalTimeLabel()->text(), QStringLiteral("00:00:00:000"));
    QVERIFY(!QFile::exists(LoggingModel::logFilePath()));
}

void TestServicePages::advancedSetupPage()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    ScreensService::writeBlankEeprom();
    {
        Eeprom eeprom;
        QVERIFY(eeprom.setSerialTerminalEnabled(true));
        eeprom.setUploadersEnabled(QFlags<IEEPROM::Uploader>(3));
    }
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AdvancedSetupScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Advanced Settings"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("|LCD Backlight|LCD Test||"));
    AdvancedSetupWidget* page = shownServicePage<AdvancedSetupWidget>(window);
    QVERIFY(page);
    saveShot(window, QStringLiteral("advanced"));
    verifyLabelsFit(page);
    QCOMPARE(QApplication::focusWidget(), page->serialConsoleBox());
    QVERIFY(page->serialConsoleBox()->isChecked());
    QVERIFY(Eeprom().readSerialTerminalEnabled());
    QVERIFY(page->farloUploaderBox()->isChecked());
    QVERIFY(!page->licUploaderBox()->isChecked());
    QVERIFY(page->customUploaderBox()->isChecked());
    QCOMPARE(page->usbStatusLabel()->text(), QStringLiteral("Not connected"));

    // Each switch is stored at once.
    m_fixture->press(Qt::Key_Return);
    QVERIFY(!Eeprom().readSerialTerminalEnabled());
    page->farloUploaderBox()->setFocus();
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(int(Eeprom().uploadedsEnabled()), 1);
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(int(Eeprom().uploadedsEnabled()), 3);

    // A USB mode set elsewhere moves the selector without writing back.
    GeneralSetupModel* general = Singleton<QuorvelApp>::instance().generalSetupModel();
    general->setCustomUSBMode(IGeneralSetupModel::USB_Ethernet);
    QCOMPARE(page->usbModeSelector()->currentText(), QStringLiteral("Ethernet"));
    page->usbModeSelector()->setCurrentIndex(2);
    QCOMPARE(general->customUsbMode(), IGeneralSetupModel::USB_Serial);

    // The UHF switch shows the stored reader set (switching it restarts the
    // program, which a test in this process cannot follow).
    SerialPortManager* ports = Singleton<QuorvelApp>::instance().serialPortManager();
    QCOMPARE(page->tslUhfBox()->isChecked(), ports->tslUhfEnabled());
}

void TestServicePages::lcdTestPage()
{
    QFETCH(int, panel);
    const QSize size = panel == LcdDisplay::Screen800by480 ? QSize(800, 480) : QSize(1024, 600);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    QFile::remove(BoardPaths::path(QString::fromLatin1(FrameBufferWriter::kDevicePath)));
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AdvancedSetupScreenLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F6);
    QVERIFY(IsOnScreen<LcdTestingScreenLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("LCD Testing"));
    QCOMPARE(screensShownKeys(window), QString());
    LcdTestingWidget* page = shownServicePage<LcdTestingWidget>(window);
    QVERIFY(page);
    verifyLabelsFit(page);
    saveShot(window, QStringLiteral("lcdtest"));
    // Nothing is drawn until a button is pressed.
    QVERIFY(!QFile::exists(BoardPaths::path(QString::fromLatin1(FrameBufferWriter::kDevicePath))));
    QCOMPARE(QApplication::focusWidget(), page->cyclingButton());

    // An interval that is no number becomes 2000.
    page->intervalEdit()->setFocus();
    QTest::keyClicks(m_fixture->keyTarget(), QStringLiteral("abc"));
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(page->intervalEdit()->text(), QStringLiteral("2000"));
    QCOMPARE(page->timer()->interval(), 2000);

    // Cycling shows red at once. The 2 s step leaves a slow machine time to
    // look before green comes.
    page->cyclingButton()->setFocus();
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(page->patternShowing());
    QCOMPARE(frameBufferCorners(size), qMakePair(0xF800, 0xF800));
    {
        // A key ends the pattern with a fresh test screen.
        QPointer<LcdTestingWidget> cycling = page;
        m_fixture->press(Qt::Key_Return);
        QTRY_VERIFY(!cycling);
        page = shownServicePage<LcdTestingWidget>(window);
        QVERIFY(page);
    }

    // At a 50 ms step the cycle shows green, blue, black and white too.
    page->intervalEdit()->setFocus();
    QTest::keyClicks(m_fixture->keyTarget(), QStringLiteral("50"));
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(page->timer()->interval(), 50);
    page->cyclingButton()->setFocus();
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(page->patternShowing());
    // The cycle goes round until each colour was seen at least once.
    QSet<int> seen;
    QElapsedTimer waited;
    waited.start();
    while (seen.size() < 5 && waited.elapsed() < 20000) {
        seen.insert(frameBufferCorners(size).first);
        QTest::qWait(5);
    }
    QCOMPARE(seen, (QSet<int>{0xF800, 0x07E0, 0x001F, 0x0000, 0xFFFF}));
    // Static white stops the cycle.
    page->whiteButton()->click();
    QVERIFY(!page->timer()->isActive());
    QCOMPARE(frameBufferCorners(size), qMakePair(0xFFFF, 0xFFFF));

    // The next key brings back a fresh test screen, and does not draw again.
    QPointer<LcdTestingWidget> old = page;
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(!old);
    QVERIFY(IsOnScreen<LcdTestingScreenLayoutStrategy>());
    page = shownServicePage<LcdTestingWidget>(window);
    QVERIFY(page);
    QVERIFY(!page->patternShowing());
    QCOMPARE(page->intervalEdit()->text(), QStringLiteral("1000"));
    QCOMPARE(frameBufferCorners(size), qMakePair(0xFFFF, 0xFFFF));
}

void TestServicePages::ambientLightPage()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AdvancedSetupScreenLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F5);
    QVERIFY(IsOnScreen<AmbientLightScreenLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("LCD Backlight"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||Options"));
    AmbientLightWidget* page = shownServicePage<AmbientLightWidget>(window);
    QVERIFY(page);
    // No light sensor on this board: "---" and an empty plot.
    QCOMPARE(page->lightLabel()->text(), QStringLiteral("---"));
    QCOMPARE(page->curves().size(), 4);
    QCOMPARE(page->curves().at(0)->dataSize(), size_t(0));
    QVERIFY(page->plot()->isVisible());
    QVERIFY(page->plot()->geometry().bottom() <= page->viewport()->height());

    // Five minutes of readings keep the last four.
    for (int second = 0; second < 300; ++second)
        QVERIFY(QMetaObject::invokeMethod(page, "eh_ambientLightChanged", Q_ARG(int, second), Q_ARG(int, second / 2)));
    for (QwtPlotCurve* curve : page->curves())
        QCOMPARE(curve->dataSize(), size_t(AmbientLightWidget::kMaxSamples));
    QCOMPARE(page->curves().at(0)->sample(0), QPointF(0, 60));
    QCOMPARE(page->curves().at(1)->sample(239), QPointF(239, 149));
    QCOMPARE(page->curves().at(2)->sample(239), QPointF(239, 50));
    QCOMPARE(page->curves().at(3)->sample(0), QPointF(0, 250));
    saveShot(window, QStringLiteral("ambient"));
}

QTEST_MAIN(TestServicePages)
#include "tst_servicepages.moc"
