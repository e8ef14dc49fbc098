// The span calibration screen opened from the weighing setup with keys over
// the running engine: what it shows, the input it refuses, the trade warning
// before the protected steps (never before the no-load reading), and a whole
// calibration with a test weight on the simulated cell, after which the
// scale weighs to within one division.

#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/weighingsetuplayoutstrategy.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/spancal/spancalwidget.h"
#include "mvp/wandmsetup/wandmdialogwidget.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedeeprom_sim.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_service.h"
#include "screens_keys.h"

#include <QLabel>

namespace {

// 50 counts (about 3 readings) per division of 1 kg.
constexpr int kNoLoadReading = 7536;
constexpr int kTestWeightReading = kNoLoadReading + 3125; // 1000 kg
constexpr int kLoadReading = kNoLoadReading + 1875;       // 600 kg

} // namespace

class TestSpanCal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void reachedByKeys();
    void refusedInput_data();
    void refusedInput();
    void tradeWarning_data();
    void tradeWarning();
    void calibratesOnTheSimulatedCell();

private:
    // The window, the span calibration and trade models, the screen open.
    SpanCalWidget* open();
    void focus(QWidget* widget);
    // Return on the dialog's OK or CANCEL button; it opens on CANCEL.
    void answerDialog(bool ok);
    void type(CustomLineEdit* edit, const QString& text);

    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<WandMSetupModel> m_wandm;
    std::unique_ptr<SpanCalModel> m_spanCal;
};

// The engine runs once per process: one window, one engine, for all.
void TestSpanCal::initTestCase()
{
    using namespace WeighScalePortPrivate;
    m_fixture = std::make_unique<ScreensFixture>();
    ScreensService::writeBlankEeprom();
    m_spanCal.reset(SpanCalModel::Initialise());
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    SpanCalModel* model = m_spanCal.get();
    // As the start-up connects them.
    connect(model, &SpanCalModel::spanCalCapacityCountsChangedFromUI, facade,
            &WeighScaleFacade::eh_spanCalCapacityChanged);
    connect(model, &SpanCalModel::spanCalResolutionChangedFromUI, facade,
            &WeighScaleFacade::eh_spanCalResolutionChanged);
    connect(model, &SpanCalModel::spanCalTestWeightCountsChangedFromUI, facade,
            &WeighScaleFacade::eh_spanCalTestWeightChanged);
    connect(model, &SpanCalModel::spanCalScreenActiveStatusChangedFromUI, facade,
            &WeighScaleFacade::eh_spanCalScreenAtive);
    connect(facade, &WeighScaleFacade::spanCalSettingsChanged, model,
            &SpanCalModel::eh_spanCalSettingsChangedFromWeighScale);
    connect(facade, &WeighScaleFacade::spanCalMessageCodeChanged, model, &SpanCalModel::eh_messageChanged);
    VCELL_Code = 2;
    VCELL_Attached = true;
    VCELL_virtualAdcValue = kNoLoadReading;
    facade->initWeighScaleEngine();
    facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    facade->startWeighScaleEngine();
}

void TestSpanCal::cleanupTestCase()
{
    m_fixture.reset();
    m_spanCal.reset();
}

void TestSpanCal::init()
{
    // A new run of the trade counters for each test.
    m_wandm.reset(WandMSetupModel::Initialise(nullptr));
    m_wandm->setWAndMMode(WandMSetupModel::WandMModeOff);
}

void TestSpanCal::cleanup()
{
    m_fixture->window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(nullptr, nullptr));
    QTRY_VERIFY(!ScreensService::shownPage<SpanCalWidget>(m_fixture->window.get()));
    m_wandm.reset();
}

void TestSpanCal::answerDialog(bool ok)
{
    WAndMDialogWidget* dialog = ScreensService::tradeDialog();
    QVERIFY(dialog);
    auto* sub = qobject_cast<SubWindow*>(dialog->parentWidget());
    QVERIFY(sub);
    const QString text = ok ? QStringLiteral("OK") : QStringLiteral("CANCEL");
    CustomButton* button = nullptr;
    for (CustomButton* candidate : sub->findChildren<CustomButton*>())
        button = candidate->text() == text ? candidate : button;
    QVERIFY(button);
    focus(button);
    m_fixture->press(Qt::Key_Return);
}

void TestSpanCal::focus(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

void TestSpanCal::type(CustomLineEdit* edit, const QString& text)
{
    focus(edit);
    // The first character starts the editing over the old text.
    QTest::keyClicks(m_fixture->keyTarget(), text);
    m_fixture->press(Qt::Key_Return);
}

SpanCalWidget* TestSpanCal::open()
{
    // The weighing setup's Span Cal key.
    m_fixture->window->pushNewLayoutStrategy(new WeighingSetupLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F4);
    SpanCalWidget* page = ScreensService::shownPage<SpanCalWidget>(m_fixture->window.get());
    if (page)
        ScreensService::waitForFocus(page->resolutionBox());
    return page;
}

void TestSpanCal::reachedByKeys()
{
    SpanCalWidget* page = open();
    QVERIFY(page);
    MainWindow* window = m_fixture->window.get();
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Weighing > Span Calibration"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||Options"));
    QVERIFY(m_spanCal->isSpanCalActive());
    QCOMPARE(page->resolutionBox()->count(), 14);
    QCOMPARE(page->resolutionBox()->itemText(0), QStringLiteral("0.001"));
    QCOMPARE(page->resolutionBox()->itemText(13), QStringLiteral("20"));
    QCOMPARE(page->resolutionBox()->currentData().toInt(), m_spanCal->resolution());
    QCOMPARE(page->capacityEdit()->text(), QString::number(m_spanCal->capacity(), 'f', m_spanCal->decimalPlaces()));

    // What the engine reports reaches the page.
    m_spanCal->eh_spanCalSettingsChangedFromWeighScale(2000, 24, 0, 24, 8, false, 0x1A);
    QCOMPARE(page->cellCodeLabel()->text(), QStringLiteral("1a"));
    m_spanCal->eh_loadcellMeasurementChanged(0.12);
    QCOMPARE(page->measurementLabel()->text(), QStringLiteral(" 0.12000 mV/V"));
    m_spanCal->eh_loadcellMeasurementChanged(-0.12);
    QCOMPARE(page->measurementLabel()->text(), QStringLiteral("-0.12000 mV/V"));
    m_spanCal->eh_messageChanged(99);
    QCOMPARE(page->messageLabel()->text(), QStringLiteral("99"));
    saveShot(window, QStringLiteral("spancal"));
    for (QWidget* field : {static_cast<QWidget*>(page->spanButton()), static_cast<QWidget*>(page->clearButton()),
                           static_cast<QWidget*>(page->liveTestWeightBox())})
        QVERIFY(field->mapTo(page, QPoint(field->width(), 0)).x() <= page->width());

    // Leaving ends the engine's span calibration.
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!m_spanCal->isSpanCalActive());
}

void TestSpanCal::refusedInput_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("capacity") << "spanCalCapacity" << "1000" << true;
    QTest::newRow("capacity 0") << "spanCalCapacity" << "0" << false;
    QTest::newRow("capacity not a number") << "spanCalCapacity" << "abc" << false;
    QTest::newRow("capacity negative") << "spanCalCapacity" << "-50" << false;
    QTest::newRow("test weight 0") << "spanCalTestWeight" << "0" << true;
    QTest::newRow("test weight") << "spanCalTestWeight" << "40" << true;
    QTest::newRow("test weight negative") << "spanCalTestWeight" << "-5" << false;
}

void TestSpanCal::refusedInput()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    SpanCalWidget* page = open();
    QVERIFY(page);
    // Index 9 is 1: no decimals.
    focus(page->resolutionBox());
    m_fixture->press(Qt::Key_9);
    QCOMPARE(m_spanCal->resolution(), 9);
    const bool capacity = editor == QLatin1String("spanCalCapacity");
    const auto stored = [this, capacity] { return capacity ? m_spanCal->capacity() : m_spanCal->testWeight(); };
    // Away from the value typed, so that a taken value is a change.
    type(page->findChild<CustomLineEdit*>(editor), QStringLiteral("7"));
    QTRY_COMPARE(stored(), 7.0);
    auto* edit = page->findChild<CustomLineEdit*>(editor);
    QVERIFY(edit);
    type(edit, typed);
    QTRY_COMPARE(stored(), taken ? typed.toDouble() : 7.0);
    QCOMPARE(edit->text(), taken ? typed : QStringLiteral("7"));
}

void TestSpanCal::tradeWarning_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("calibration");
    QTest::newRow("capacity, OK") << "capacity" << true << true << false;
    QTest::newRow("capacity, exit") << "capacity" << false << true << false;
    QTest::newRow("span, OK") << "spanCalSpan" << true << true << true;
    // The no-load reading takes the zero from the load: a calibration.
    QTest::newRow("zero, OK") << "spanCalZero" << true << true << true;
    QTest::newRow("zero, exit") << "spanCalZero" << false << true << true;
}

void TestSpanCal::tradeWarning()
{
    QFETCH(QString, step);
    QFETCH(bool, accept);
    QFETCH(bool, asks);
    QFETCH(bool, calibration);
    SpanCalWidget* page = open();
    QVERIFY(page);
    focus(page->resolutionBox());
    m_fixture->press(Qt::Key_9);
    type(page->capacityEdit(), QStringLiteral("500"));
    // The engine's answer, which rewrites the edit, is in.
    QTRY_COMPARE(m_spanCal->capacityCounts(), 500u);
    const double before = m_spanCal->capacity();
    m_wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
    // The counts live in the EEPROM record from test to test.
    const qint32 calibrations = m_wandm->calibrationCounter();
    const qint32 configurations = m_wandm->configurationCounter();
    if (step == QLatin1String("capacity")) {
        type(page->capacityEdit(), QStringLiteral("1000"));
    } else {
        focus(page->findChild<CustomButton*>(step));
        m_fixture->press(Qt::Key_Return);
        // The button clicks a moment after the key.
        QTRY_VERIFY(ScreensService::tradeDialog() || m_spanCal->pendingAction() == int(SpanCalModel::ZeroCalibration));
    }
    QPointer<WAndMDialogWidget> dialog = ScreensService::tradeDialog();
    QCOMPARE(!dialog.isNull(), asks);
    if (!asks) {
        QCOMPARE(m_wandm->calibrationCounter(), calibrations);
        QCOMPARE(m_wandm->configurationCounter(), configurations);
        return;
    }
    QCOMPARE(dialog->descriptionText(), calibration ? WAndMDialogWidget::weighsAndMeasuresCaliWarningMsg()
                                                    : WAndMDialogWidget::weighsAndMeasuresConfigWarningMsg());
    // The model holds the old capacity until the answer.
    QCOMPARE(m_spanCal->capacity(), before);
    answerDialog(accept);
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(m_wandm->calibrationCounter(), calibrations + (accept && calibration ? 1 : 0));
    QCOMPARE(m_wandm->configurationCounter(), configurations + (accept && !calibration ? 1 : 0));
    QCOMPARE(m_spanCal->pendingAction(), int(SpanCalModel::NoAction));
    if (step == QLatin1String("capacity")) {
        QTRY_COMPARE(m_spanCal->capacity(), accept ? 1000.0 : before);
        QCOMPARE(page->capacityEdit()->text(),
                 QString::number(m_spanCal->capacity(), 'f', m_spanCal->decimalPlaces()));
    }
}

void TestSpanCal::calibratesOnTheSimulatedCell()
{
    using namespace WeighScalePortPrivate;
    SpanCalModel* model = m_spanCal.get();
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    const auto settle = [](int reading) {
        VCELL_virtualAdcValue = reading;
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(DampFactory::GetDamp()->GetLiveOutputCounts() - long(reading) * 16) <= 16, 5000);
    };
    settle(kNoLoadReading);

    SpanCalWidget* page = open();
    QVERIFY(page);
    QTRY_COMPARE(page->cellCodeLabel()->text(), QStringLiteral("2"));
    focus(page->resolutionBox());
    m_fixture->press(Qt::Key_9); // "1"
    QTRY_COMPARE(model->capacityResolutionCode(), 21);
    type(page->capacityEdit(), QStringLiteral("2000"));
    QTRY_COMPARE(model->capacityCounts(), 2000u);
    // A measurement waits a bounded time for a stable reading; on a loaded
    // machine the samples can come too slowly for it, and the screen then
    // asks for the key again, as an operator would press it again.
    const QString noGoodReading = QStringLiteral("Error - Can't get good reading.");
    const auto measure = [this, page, model, &noGoodReading](QWidget* button, const QString& done) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Only what the model announces after this press counts.
            QSignalSpy messages(model, &SpanCalModel::spanCalMessageChanged);
            const auto outcome = [&messages, &done, &noGoodReading] {
                for (const QList<QVariant>& message : qAsConst(messages)) {
                    const QString text = message.at(0).toString();
                    if (text == done || text == noGoodReading)
                        return text;
                }
                return QString();
            };
            focus(button);
            m_fixture->press(Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!outcome().isEmpty(), 10000);
            if (outcome() == done)
                break;
        }
        QTRY_COMPARE(page->messageLabel()->text(), done);
    };
    measure(page->zeroButton(), QStringLiteral("No load measurement is done"));
    if (QTest::currentTestFailed())
        return;
    type(page->testWeightEdit(), QStringLiteral("1000"));
    QTRY_COMPARE(model->messageCode(), 0);
    settle(kTestWeightReading);
    measure(page->spanButton(), QStringLiteral("Test Weight measurement is done"));
    if (QTest::currentTestFailed())
        return;

    // Back on the weighing side, 600 kg weighs 600 kg to within a division.
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!ScreensService::shownPage<SpanCalWidget>(m_fixture->window.get()));
    settle(kLoadReading);
    QTRY_VERIFY_WITH_TIMEOUT(facade->isStable() && qAbs(facade->weight() - 600.0) <= 1.0, 10000);
}

QTEST_MAIN(TestSpanCal)
#include "tst_spancal.moc"
