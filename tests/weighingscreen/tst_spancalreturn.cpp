// A span calibration left with Escape or with the Home key, on the program's
// own start-up with the virtual load cell driven over the RS-232 line's far
// end: the weighing setup page shows the resolution its model holds, nothing
// of the page as it was before the calibration is written back into the
// model, and a light load still weighs at the chosen resolution.

#include "weighingscreen_fixture.h"

#include "../screens/screens_service.h"
#include "../serialport/serial_simend.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/custombutton.h"
#include "mvp/spancal/spancalmodel.h"
#include "mvp/spancal/spancalwidget.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupwidget.h"
#include "windowwidgets/subwindow.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

constexpr int kReturnReplyMs = 10000;
// A load in the lowest range of the cell's automatic ranges, where the
// chosen resolution of 0.5 kg is the display's step.
constexpr double kReturnLightLoadKg = 10.5;
constexpr double kReturnTestWeightKg = 600.0;

QWidget* returnKeyTarget(MainWindow* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

} // namespace

class TestSpanCalReturn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void leavingKeepsTheModelsResolution_data();
    void leavingKeepsTheModelsResolution();

private:
    // The virtual cell's reading for a load, sent as an operator's PC would.
    bool load(double kg);
    void press(Qt::Key key) { QTest::keyClick(returnKeyTarget(m_fixture.window), key); }
    void focus(QWidget* widget);
    // Settings > page 2 > Weighing, from home.
    WeighingSetupWidget* openWeighingSetup();
    // Presses a measurement button until the engine says it is done.
    void measure(SpanCalWidget* page, QWidget* button, const QString& done);

    WeighingScreenFixture m_fixture;
    std::unique_ptr<SimEnd> m_line;
};

void TestSpanCalReturn::initTestCase()
{
    QVERIFY(m_fixture.start(true));
    m_line = std::make_unique<SimEnd>(m_fixture.board().path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(m_line->isOpen());
    QVERIFY(m_line->write("{KVCE02}"));
    QCOMPARE(m_line->readAtLeast(2, kReturnReplyMs), QByteArray("[]"));
    QVERIFY(load(0));
    QVERIFY(QTest::qWaitFor([] { return WeighingScreenFixture::isZeroed() && WeighingScreenFixture::scale()->weight() == 0.0; },
                            WeighingScreenFixture::kWeighingSettleMs));
}

void TestSpanCalReturn::cleanupTestCase()
{
    m_line.reset();
    m_fixture.stop();
}

bool TestSpanCalReturn::load(double kg)
{
    const QByteArray counts = QByteArray::number(WeighingScreenFixture::counts(kg), 16).toUpper();
    if (!m_line->write("{KVVA" + counts + "}"))
        return false;
    return m_line->readAtLeast(2, kReturnReplyMs) == "[]";
}

void TestSpanCalReturn::focus(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

WeighingSetupWidget* TestSpanCalReturn::openWeighingSetup()
{
    press(Qt::Key_F7);
    press(Qt::Key_F8);
    press(Qt::Key_F4);
    WeighingSetupWidget* page = nullptr;
    const bool shown = QTest::qWaitFor([&page, this] {
        page = ScreensService::shownPage<WeighingSetupWidget>(m_fixture.window);
        return page != nullptr;
    });
    if (shown)
        ScreensService::waitForFocus(page->dampSystemBox());
    return page;
}

void TestSpanCalReturn::measure(SpanCalWidget* page, QWidget* button, const QString& done)
{
    SpanCalModel* model = SpanCalModel::instance();
    // A loaded machine may bring the samples too slowly for one reading; the
    // screen then asks for the key again, as an operator would press it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QSignalSpy messages(model, &SpanCalModel::spanCalMessageChanged);
        const auto outcome = [&messages] {
            for (const QList<QVariant>& message : qAsConst(messages)) {
                const QString text = message.at(0).toString();
                if (text.startsWith(QLatin1String("No load measurement is done"))
                    || text.startsWith(QLatin1String("Test Weight measurement is done"))
                    || text == QLatin1String("Error - Can't get good reading."))
                    return text;
            }
            return QString();
        };
        focus(button);
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!outcome().isEmpty(), 20000);
        if (outcome().startsWith(done))
            break;
    }
    QTRY_VERIFY2(page->messageLabel()->text().startsWith(done), qPrintable(page->messageLabel()->text()));
}

void TestSpanCalReturn::leavingKeepsTheModelsResolution_data()
{
    QTest::addColumn<int>("exitKey");
    QTest::newRow("Escape back to the weighing setup") << int(Qt::Key_Escape);
    QTest::newRow("Home, then the weighing setup again") << int(Qt::Key_F9);
}

void TestSpanCalReturn::leavingKeepsTheModelsResolution()
{
    QFETCH(int, exitKey);
    MainWindow* window = m_fixture.window;
    WeighingSetupModel* setup = Singleton<QuorvelApp>::instance().weighingSetupModel();
    WeighScaleFacade* scale = WeighingScreenFixture::scale();
    // Fine mode, as the load-cell setup switches it on: 0.1, 0.2, 0.5, 1, 2
    // and 5 kg; a span calibration switches it off, leaving 0.5, 1, 2, 5.
    scale->eh_fineModeValidChanged(true);
    QTRY_VERIFY(setup->getResolutionStrList().indexOf(QStringLiteral("0.1")) == 0);
    QVERIFY(load(0));

    press(Qt::Key_F9);
    WeighingSetupWidget* page = openWeighingSetup();
    QVERIFY(page);
    const int half = page->resolutionBox()->findText(QStringLiteral("0.5"));
    QCOMPARE(half, 2);
    focus(page->resolutionBox());
    press(Qt::Key(Qt::Key_0 + half));
    QTRY_COMPARE(setup->currentResolution(), 0.5);

    // Span Cal: the no-load reading, a 600 kg test weight and its reading.
    press(Qt::Key_F4);
    SpanCalWidget* spanCal = nullptr;
    QTRY_VERIFY((spanCal = ScreensService::shownPage<SpanCalWidget>(window)) != nullptr);
    ScreensService::waitForFocus(spanCal->resolutionBox());
    measure(spanCal, spanCal->zeroButton(), QStringLiteral("No load measurement is done"));
    if (QTest::currentTestFailed())
        return;
    focus(spanCal->testWeightEdit());
    QTest::keyClicks(returnKeyTarget(window), QStringLiteral("600"));
    press(Qt::Key_Return);
    QTRY_COMPARE(SpanCalModel::instance()->testWeight(), kReturnTestWeightKg);
    QVERIFY(load(kReturnTestWeightKg));
    measure(spanCal, spanCal->spanButton(), QStringLiteral("Test Weight measurement is done"));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(setup->getResolutionStrList(), QStringList({"0.5", "1", "2", "5"}));
    QCOMPARE(setup->currentResolution(), 0.5);

    press(Qt::Key(exitKey));
    QTRY_VERIFY(!ScreensService::shownPage<SpanCalWidget>(window));
    if (exitKey == Qt::Key_F9)
        page = openWeighingSetup();
    else
        QTRY_VERIFY((page = ScreensService::shownPage<WeighingSetupWidget>(window)) != nullptr);
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());

    // A light load reads at 0.5 kg: no resolution of the page as it was
    // before the calibration reached the engine.
    QVERIFY(load(kReturnLightLoadKg));
    QTRY_VERIFY_WITH_TIMEOUT(scale->isStable() && scale->weight() == kReturnLightLoadKg,
                             WeighingScreenFixture::kWeighingSettleMs);
    QCOMPARE(setup->currentResolution(), 0.5);
    QCOMPARE(page->resolutionBox()->currentText(), QStringLiteral("0.5"));
    QVERIFY(load(0));
    press(Qt::Key_F9);
}

QTEST_MAIN(TestSpanCalReturn)
#include "tst_spancalreturn.moc"
