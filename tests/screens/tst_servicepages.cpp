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
#include "layoutstrategy/terminalscreenlayoutstrategy.h"
#include "misc/buildinfo.h"
#include "mvp/about/aboutwidget.h"
#include "mvp/ambientlight/ambientlightwidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/lcdtester/framebufferwriter.h"
#include "mvp/lcdtester/lcdtestingwidget.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/service/advancedsetupwidget.h"
#include "serialport/serialportmanager.h"
#include "mvp/logging/loggingwidget.h"
#include "mvp/terminal/terminalmodel.h"
#include "mvp/terminal/terminalwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "windowwidgets/subwindow.h"

#include "platform/simulatedeeprom_sim.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QLabel>
#include <QScrollBar>

namespace {

template<typename Page>
Page* shownPage(MainWindow* window)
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
void saveShot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUORVEL_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    window->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(window->width()).arg(window->height()));
}

// A blank board EEPROM, so that the service switches can keep their records.
void writeBlankEeprom()
{
    const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QDir().mkpath(QFileInfo(eeprom).absolutePath());
    SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(QStringLiteral("LW7300,100001")));
    const Eeprom reread;
}

void addPanels()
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
    void aboutPage_data() { addPanels(); }
    void aboutPage();
    void aboutPageInTradeMode();
    void terminalPage_data() { addPanels(); }
    void terminalPage();
    void loggingPage_data() { addPanels(); }
    void loggingPage();
    void advancedSetupPage_data() { addPanels(); }
    void advancedSetupPage();
    void lcdTestPage_data() { addPanels(); }
    void lcdTestPage();
    void ambientLightPage_data() { addPanels(); }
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

void TestServicePages::aboutPage()
{
    QFETCH(int, panel);
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AboutScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > General > About"));
    QCOMPARE(screensShownKeys(window), QString());

    AboutWidget* page = shownPage<AboutWidget>(window);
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
    QVERIFY(!shownPage<AboutWidget>(window));
}

void TestServicePages::aboutPageInTradeMode()
{
    m_fixture = std::make_unique<ScreensFixture>();
    writeBlankEeprom();
    std::unique_ptr<WandMSetupModel> wandm(WandMSetupModel::Initialise(nullptr));
    wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    QVERIFY(wandm->isWeightsAndMeasuresOn());
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AboutScreenLayoutStrategy(nullptr, nullptr));
    AboutWidget* page = shownPage<AboutWidget>(window);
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

    TerminalWidget* page = shownPage<TerminalWidget>(window);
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

    LoggingWidget* page = shownPage<LoggingWidget>(window);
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
    writeBlankEeprom();
    {
        Eeprom eeprom;
        QVERIFY(eeprom.setSerialTerminalEnabled(true));
        eeprom.setUploadersEnabled(QFlags<IEEPROM::Uploader>(3));
    }
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new AdvancedSetupScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Advanced Settings"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("|LCD Backlight|LCD Test||"));
    AdvancedSetupWidget* page = shownPage<AdvancedSetupWidget>(window);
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
    LcdTestingWidget* page = shownPage<LcdTestingWidget>(window);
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
    page->intervalEdit()->setFocus();
    QTest::keyClicks(m_fixture->keyTarget(), QStringLiteral("50"));
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(page->timer()->interval(), 50);

    // Cycling shows red at once, then green, blue, black and white.
    page->cyclingButton()->setFocus();
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(page->patternShowing());
    QCOMPARE(frameBufferCorners(size), qMakePair(0xF800, 0xF800));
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
    page = shownPage<LcdTestingWidget>(window);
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
    AmbientLightWidget* page = shownPage<AmbientLightWidget>(window);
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
