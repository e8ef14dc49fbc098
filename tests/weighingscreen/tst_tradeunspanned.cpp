// A trade mode stored on a unit whose cell row is not span-calibrated (what a
// settings document lost or reset leaves behind), in the program's own
// start-up with its screens: the engine weighs without the trade rules, and
// the unit says so once its first screen is up and on the service About page.

#include "weighingscreen_fixture.h"

#include "layoutstrategy/aboutscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "mvp/about/aboutwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/eeprom.h"
#include "platform/simulatedeeprom_sim.h"
#include "style/applicationfonts.h"
#include "testshots.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTranslator>

// The slots run in the order declared, against one started program: the EEPROM record goes in
// before the start, the start message is met and closed next, and the About page is then opened in
// the same window once per language row.
class TestTradeUnspanned : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startSaysSo();
    void aboutPageSaysSo_data();
    void aboutPageSaysSo();

private:
    WeighingScreenFixture m_fixture;
    // Passed by address to Initialise::afterFirstScreen(), so it is a member that lives through
    // all the tests and not a local of initTestCase().
    QObject m_context;
};

void TestTradeUnspanned::initTestCase()
{
    QVERIFY(m_fixture.board().isValid());
    QVERIFY(SimulatedEeprom::ensureImage());
    // Written before start(), so that the program comes up with the trade mode already stored. No
    // span calibration is done in this test. m_mode=3 is read back as OIML III in startSaysSo(),
    // and CalibCount=4 is the count the English About page has to show.
    QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kWandMOffset,
                               "m_mode=3\nCalibCount=4\nConfigCount=7\nPowerupZero=1\nZeroTrack=1\nHiResolMode=0\n",
                               true));
    QVERIFY(m_fixture.start(true));
    // As main() does once the first screen is up.
    Initialise::afterFirstScreen(&m_context);
}

void TestTradeUnspanned::cleanupTestCase()
{
    // The flag is static and set by aboutPageSaysSo(), so it would otherwise outlive the fixture.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    m_fixture.stop();
}

void TestTradeUnspanned::startSaysSo()
{
    // The stored mode stays OIML III even though its rules do not apply, so the mode alone cannot
    // tell the two states apart.
    QCOMPARE(WandMSetupModel::instance()->mode(), WandMSetupModel::WandMModeOIMLIII);
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    QTRY_VERIFY_WITH_TIMEOUT(scale->tradeRulesNotInForce(), WeighingScreenFixture::kWeighingSettleMs);
    QTRY_VERIFY(weighingErrorTexts(m_fixture.window).contains(WandMSetupModel::tradeRulesNotInForceText()));
    // Said once: Continue closes it for this run.
    QTest::keyClick(weighingKeyTarget(m_fixture.window), Qt::Key_Return);
    // This wait ends at the first moment without a message; the second check, half a second later,
    // catches one that comes back.
    QTRY_VERIFY(weighingErrorTexts(m_fixture.window).isEmpty());
    QTest::qWait(500);
    QVERIFY(weighingErrorTexts(m_fixture.window).isEmpty());
}

// The caption is the key by which the page's value is looked up, and both are compared as
// translated text, so a changed translation must be changed here too.
void TestTradeUnspanned::aboutPageSaysSo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("en") << "en" << "Trade rules:" << "Not in force, load cell not span-calibrated";
    // Not span-calibrated, not uncalibrated: the cell may hold a zero.
    QTest::newRow("hu") << "hu" << "Kereskedelmi szabályok:"
                        << "Nincs érvényben, a mérőcella nincs méréshatárra kalibrálva";
    QTest::newRow("de") << "de" << "Eichregeln:" << "Nicht wirksam, Wägezelle nicht spannenkalibriert";
    QTest::newRow("ja") << "ja" << "取引ルール：" << "無効、ロードセル未スパン校正";
}

void TestTradeUnspanned::aboutPageSaysSo()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QTranslator translator;
    QVERIFY(translator.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR")
                            + QStringLiteral("/translations/quorvel_%1.qm").arg(language)));
    // Installed before the page is constructed, so that texts translated during its construction
    // come out in this row's language.
    QCoreApplication::installTranslator(&translator);
    // Runs on an early return from a failed check as well, so the next row does not inherit this
    // language.
    const auto english = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    ApplicationFonts::installFacesForLanguage(language);
    MainWindow* window = m_fixture.window;
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new AboutScreenLayoutStrategy(nullptr, nullptr));
    const auto shown = [window] {
        for (AboutWidget* page : window->findChildren<AboutWidget*>()) {
            if (page->isVisible())
                return page;
        }
        // The cast gives both returns the type AboutWidget*; a bare nullptr would break the
        // lambda's return type deduction.
        return static_cast<AboutWidget*>(nullptr);
    };
    QTRY_VERIFY(shown());
    QCOMPARE(shown()->valueFor(caption), value);
    // The caption is English, so this lookup fits the English row only.
    if (language == QLatin1String("en"))
        QCOMPARE(shown()->valueFor(QStringLiteral("Calibrations:")), QStringLiteral("4"));
    // Pending layout requests are carried out first, since the positions and sizes below are only
    // final after them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    // All of it on the screen.
    for (const QLabel* label : shown()->findChildren<QLabel*>()) {
        if (label->text() != value)
            continue;
        // In window coordinates: in a window 1024 wide, a label at x 700 with width 400 would end
        // at 1099 and fail.
        const QRect onScreen(label->mapTo(window, QPoint(0, 0)), label->size());
        QVERIFY2(window->rect().contains(onScreen), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(onScreen.x())
                                                                   .arg(onScreen.y())
                                                                   .arg(onScreen.width())
                                                                   .arg(onScreen.height())));
        // The text must fit on one line or, laid out at the label's width, within its height: a
        // 520 wide hint in a 300 wide label passes only if heightForWidth(300) is no more than the
        // height.
        QVERIFY(label->sizeHint().width() <= label->width() || label->heightForWidth(label->width()) <= label->height());
    }
    saveShot(window, language + QStringLiteral("-about"));
    // Matches the push above, so the next row builds its own page.
    window->popSavedLayoutStrategy(1);
}

QTEST_MAIN(TestTradeUnspanned)
#include "tst_tradeunspanned.moc"
