/*
 * Tests the live-weight display from the bare digit panel up to the page fed by the engine. Helper
 * functions turn what a panel or page shows into short strings, columns with their widths or
 * background and ink colours, which the tests compare. The panel tests drive a
 * LiveWeightNumberPanel alone. The page tests build a LiveWeightWidget on the shared fixture and
 * feed it through facade signals, the annunciator, the model, direct calls or a load on the
 * virtual cell. The fixture lives for the whole run, so tests that change load, units, trade mode
 * or the recorded state set them back at their end.
 */
#include "weighingpanel_fixture.h"

#include "misc/weightunits.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/editableliveweightwidget.h"
#include "weighingscreen/liveweightnumberpanel.h"
#include "weighingscreen/liveweightpresenter.h"
#include "weighingscreen/liveweightwidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// In pixels. QRect::right() is left plus width minus one, so a label flush with the panel's right
// edge ends at 599.
constexpr int kLiveWeightPanelTestWidth = 600;
constexpr int kLiveWeightPanelTestHeight = 200;

// The shown digit labels from left to right as "<char>" for a full-width
// position and "<char>," for a narrow one, all as one string.
QString liveWeightPanelShownColumns(const LiveWeightNumberPanel& panel)
{
    QString shown;
    for (QLabel* label : panel.digitLabels()) {
        // Asks isHidden() and not isVisible(): some panels here are never shown on screen, and
        // isVisible() would then be false for all their labels.
        if (label->isHidden())
            continue;
        shown += label->text();
        // The second condition leaves the mark off when both widths are equal, since a narrow
        // position could not be told from a full one then. With different widths "12.3" becomes
        // "12.,3", the point being the narrow one.
        if (label->width() == panel.decimalPointWidth() && label->width() != panel.digitWidth())
            shown += QLatin1Char(',');
    }
    return shown;
}

// The right edge of the shown label that holds the given character, counted from the right.
int liveWeightPanelRightEdgeOf(const LiveWeightNumberPanel& panel, const QString& character)
{
    // The first match in list order wins, so callers ask for a character that occurs once, such as
    // the 5 in "125.0". The result is an x coordinate within the panel, and -1 means that no shown
    // label holds the character.
    for (QLabel* label : panel.digitLabels()) {
        if (!label->isHidden() && label->text() == character)
            return label->geometry().right();
    }
    return -1;
}

// The page's background (in its margin, clear of every label) and the colour
// of its units' ink (the units label's pixel farthest from the background),
// as "background/ink".
QString liveWeightPanelLook(LiveWeightWidget& page)
{
    // Reads the colours from the painted pixels, so a colour that is set but overridden while
    // painting does not count.
    const QImage shown = page.grab().toImage();
    const QColor background = shown.pixelColor(1, 1);
    QColor ink = background;
    int farthest = -1;
    // geometry() is relative to the label's parent but is used as pixels of the whole page, so the
    // label has to lie directly in the page and the picture must not be scaled.
    const QRect units = page.findChild<QLabel*>(QStringLiteral("m_label_WeightUnits"))->geometry();
    for (int y = units.top(); y <= units.bottom(); ++y) {
        for (int x = units.left(); x <= units.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // The sum over the three channels picks the pure ink over its blended edges: on white,
            // black scores 765 and a #808080 edge pixel 381. If the label paints nothing, the ink
            // comes out equal to the background.
            const int distance = qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                                 + qAbs(c.blue() - background.blue());
            if (distance > farthest) {
                farthest = distance;
                ink = c;
            }
        }
    }
    return background.name() + QLatin1Char('/') + ink.name();
}

// Counts the polishes and style changes of a widget and everything in it.
class LiveWeightPanelPolishCounter : public QObject
{
public:
    explicit LiveWeightPanelPolishCounter(QWidget* root)
    {
        root->installEventFilter(this);
        // Covers the widgets that exist now, at any depth; widgets added later are not counted.
        for (QWidget* child : root->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
            ++count;
        // The base class returns false, so the event still reaches the widget and counting does
        // not change what happens to it.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The live-weight panel: digits in fixed columns, engine messages in their
// place, the recorded background and the centre-of-zero mark, fed by the
// running engine on the virtual load cell.
class TestLiveWeightPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void digitColumns_data();
    void digitColumns();
    void digitsKeepTheirColumns();
    void engineMessageReplacesTheDigits_data();
    void engineMessageReplacesTheDigits();
    void recordedBackground();
    void centreZeroOnlyInTradeMode_data();
    void centreZeroOnlyInTradeMode();
    void loadOnTheVirtualCellShowsInThePanel();
    void weightWaitsWhileHidden_data();
    void weightWaitsWhileHidden();
    void unitsAreTheScalesNow();
    void editableFieldResetAndValidator();

private:
    std::unique_ptr<WeighingPanelFixture> m_fixture;
};

void TestLiveWeightPanel::initTestCase()
{
    m_fixture = std::make_unique<WeighingPanelFixture>();
    // Later tests rely on a zero reading from the start. When initTestCase() fails, Qt Test runs
    // none of the test functions.
    QVERIFY(m_fixture->waitForEmptyPlatform());
}

void TestLiveWeightPanel::cleanupTestCase()
{
    m_fixture.reset();
}

void TestLiveWeightPanel::digitColumns_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("withDecimalPlace");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("labels");
    QTest::addColumn<QString>("shown");

    // The label count is the digits plus one for the point, 5 + 1 = 6; without a decimal place it
    // is the digits alone, 4.
    QTest::newRow("12.3 in five digits and a point") << 5 << true << "12.3" << 6 << "12.,3";
    // The trailing space takes the narrow width a point would have, so a whole number keeps room
    // for the missing point.
    QTest::newRow("25 and a space for the point") << 5 << true << "25 " << 6 << "25 ,";
    QTest::newRow("no point on the display") << 4 << false << "1234" << 4 << "1234";
    QTest::newRow("negative weight") << 5 << true << "-4.5" << 6 << "-4.,5";
    // Just one position is narrow: the space after the 7 gets it, and the one before the 7 is as
    // wide as a digit.
    QTest::newRow("second space is a full digit") << 5 << true << " 7 " << 6 << " 7 ,";
}

void TestLiveWeightPanel::digitColumns()
{
    QFETCH(int, digits);
    QFETCH(bool, withDecimalPlace);
    QFETCH(QString, text);
    QFETCH(int, labels);
    QFETCH(QString, shown);

    LiveWeightNumberPanel panel(nullptr);
    panel.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    panel.setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(digits, withDecimalPlace);
    panel.setLiveWeightText(text);
    // The commas in the expected strings depend on this, as the helper marks no column when the
    // widths are equal.
    QVERIFY(panel.digitWidth() > panel.decimalPointWidth());
    QCOMPARE(panel.digitLabels().size(), labels);
    QCOMPARE(liveWeightPanelShownColumns(panel), shown);
    // There may be no message label as long as no message was shown, so a missing label passes as
    // well as a hidden one.
    QVERIFY(!panel.longMessageLabel() || panel.longMessageLabel()->isHidden());
    // The last character ends at the panel's right edge.
    QLabel* last = panel.digitLabels().last();
    QCOMPARE(last->geometry().right(), kLiveWeightPanelTestWidth - 1);
}

void TestLiveWeightPanel::digitsKeepTheirColumns()
{
    LiveWeightNumberPanel panel(nullptr);
    panel.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    panel.setMaxDisplayDigitsRequiredAndIsWithDecimalPlace(5, true);
    panel.setLiveWeightText(QStringLiteral("25.0"));
    const int unitsColumn = liveWeightPanelRightEdgeOf(panel, QStringLiteral("5"));
    // To the right of the 5 lie the narrow point and one full digit, so its edge is 599 less both
    // widths.
    QCOMPARE(unitsColumn, kLiveWeightPanelTestWidth - 1 - panel.digitWidth() - panel.decimalPointWidth());
    panel.setLiveWeightText(QStringLiteral("125.0"));
    // One more digit on the left must not move the 5, or the figures would jump sideways as the
    // weight grows.
    QCOMPARE(liveWeightPanelRightEdgeOf(panel, QStringLiteral("5")), unitsColumn);
    panel.setLiveWeightText(QStringLiteral("5.5"));
    // Shorter than the text before it: labels left over from "125.0" have to be hidden, or old
    // digits would stay in front.
    QCOMPARE(liveWeightPanelShownColumns(panel), QStringLiteral("5.,5"));
    // Too long for the positions: shown as a message across the panel.
    panel.setLiveWeightText(QStringLiteral("123456.7"));
    // Eight characters do not fit six positions. The panel itself is not shown, so visibility is
    // asked relative to it.
    QVERIFY(panel.longMessageLabel() && panel.longMessageLabel()->isVisibleTo(&panel));
    QCOMPARE(liveWeightPanelShownColumns(panel), QString());
}

void TestLiveWeightPanel::engineMessageReplacesTheDigits_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("text");

    // The test casts these numbers to LiveWeightMessage, so the rows also tie the texts to the
    // enum's values. Message 0 still takes the digits away and puts an empty text in their place.
    QTest::newRow("0 zero pending: empty") << 0 << "";
    QTest::newRow("1 no load bar") << 1 << "No load bar connected";
    QTest::newRow("2 bad cell code") << 2 << "Bad cell code";
    QTest::newRow("3 overload") << 3 << "Overload (press ? for help)";
    QTest::newRow("4 underload") << 4 << "Underload (press ? for help)";
    QTest::newRow("5 zeroing") << 5 << "Zeroing";
    QTest::newRow("6 taring") << 6 << "Taring";
}

void TestLiveWeightPanel::engineMessageReplacesTheDigits()
{
    QFETCH(int, message);
    QFETCH(QString, text);

    LiveWeightWidget page(m_fixture->app->recordingSetupModel(), nullptr);
    page.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    page.show();
    LiveWeightNumberPanel* panel = page.numberPanel();
    emit m_fixture->facade->liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    // Waits until digits are up, so that their disappearance after the message is a real change.
    QTRY_COMPARE(liveWeightPanelShownColumns(*panel), QStringLiteral("0.,0"));

    // Nothing waits after this: the page must have switched over by the time the emit returns.
    emit m_fixture->facade->liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage(message));
    QVERIFY(panel->longMessageLabel());
    QVERIFY(panel->longMessageLabel()->isVisible());
    QCOMPARE(panel->longMessageLabel()->text(), text);
    QCOMPARE(panel->longMessageLabel()->geometry(), panel->rect());
    // The message font is sized so that thirty zeros fit the panel's width.
    QCOMPARE(panel->longMessageLabel()->font().pixelSize(), panel->longMessageFont().pixelSize());
    QVERIFY(QFontMetrics(panel->longMessageFont()).horizontalAdvance(QString(30, QLatin1Char('0'))) <= panel->width());
    QCOMPARE(liveWeightPanelShownColumns(*panel), QString());

    // The digits have to come back within this emit too, without waiting for the next weight.
    emit m_fixture->facade->liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    QCOMPARE(liveWeightPanelShownColumns(*panel), QStringLiteral("0.,0"));
    QVERIFY(panel->longMessageLabel()->isHidden());
}

void TestLiveWeightPanel::recordedBackground()
{
    LiveWeightWidget page(m_fixture->app->recordingSetupModel(), nullptr);
    page.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    page.show();
    const QString white = QStringLiteral("#ffffff/#000000");
    const QString green = QStringLiteral("#008000/#ffffff");
    // This grab also gets the polishing that comes with the first showing done. Were the counter
    // attached earlier, those events would be counted as if the record had caused them.
    QCOMPARE(liveWeightPanelLook(page), white);
    {
        // A record repaints the page: it polishes none of its widgets again,
        // as a style sheet set on it would polish them all.
        LiveWeightPanelPolishCounter polishes(&page);
        m_fixture->annunciator->eh_weightRecordingStatusChangedFromStateMachine(true, AVMap(), false);
        QVERIFY(page.showsRecorded());
        QCOMPARE(liveWeightPanelLook(page), green);
        QCOMPARE(polishes.count, 0);
    }
    // A page made while the indication is raised starts green.
    LiveWeightWidget later(m_fixture->app->recordingSetupModel(), nullptr);
    later.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    later.show();
    QCOMPARE(liveWeightPanelLook(later), green);
    // Any engine message but a valid weight clears it.
    emit m_fixture->facade->liveWeightMessageChanged(WeighScaleFacade::Zeroing);
    QCOMPARE(liveWeightPanelLook(page), white);
    emit m_fixture->facade->liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    // Raised anew after the engine message cleared it, so that the other way down, a false report
    // from the state machine, can be checked below.
    m_fixture->annunciator->eh_weightRecordingStatusChangedFromStateMachine(true, AVMap(), false);
    QCOMPARE(liveWeightPanelLook(page), green);
    // A style sheet set again above the page (a polish of all of it) keeps
    // the recorded colours.
    page.setStyleSheet(page.styleSheet() + QLatin1Char(' '));
    QCOMPARE(liveWeightPanelLook(page), green);
    m_fixture->annunciator->eh_weightRecordingStatusChangedFromStateMachine(false, AVMap(), false);
    QCOMPARE(liveWeightPanelLook(page), white);
}

void TestLiveWeightPanel::centreZeroOnlyInTradeMode_data()
{
    QTest::addColumn<bool>("tradeMode");
    QTest::newRow("weights and measures off") << false;
    QTest::newRow("weights and measures on") << true;
}

void TestLiveWeightPanel::centreZeroOnlyInTradeMode()
{
    QFETCH(bool, tradeMode);
    WandMSetupModel* wandm = WandMSetupModel::instance();
    wandm->setWAndMMode(tradeMode ? WandMSetupModel::WandMModeOIMLIII : WandMSetupModel::WandMModeOff);
    QCOMPARE(wandm->isWeightsAndMeasuresOn(), tradeMode);
    // The empty, zeroed platform is at the centre of zero.
    QVERIFY(m_fixture->facade->CenterOfZero());

    LiveWeightWidget page(m_fixture->app->recordingSetupModel(), nullptr);
    page.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    page.show();
    // Told directly, so the check below does not depend on when the engine sends its next weight.
    page.setWeight(QStringLiteral("0.0"));
    QCOMPARE(page.numberPanel()->centreZeroLabel()->isVisible(), tradeMode);
    // The setup model is shared by the whole run; left on, the mode would carry over into the
    // tests that follow.
    wandm->setWAndMMode(WandMSetupModel::WandMModeOff);
}

void TestLiveWeightPanel::loadOnTheVirtualCellShowsInThePanel()
{
    LiveWeightWidget page(m_fixture->app->recordingSetupModel(), nullptr);
    page.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    page.show();
    QVERIFY(m_fixture->placeLoad(123.5));
    // Polls, because the weight reaches the page only after the running engine has taken in the
    // new load.
    QTRY_COMPARE(liveWeightPanelShownColumns(*page.numberPanel()), QStringLiteral("123.,5"));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("m_label_WeightUnits"))->text(), QStringLiteral("kg"));
    // The platform is shared, so the load comes off again and zero has to show before the next
    // test starts.
    QVERIFY(m_fixture->placeLoad(0.0));
    QTRY_COMPARE(liveWeightPanelShownColumns(*page.numberPanel()), QStringLiteral("0.,0"));
}

void TestLiveWeightPanel::weightWaitsWhileHidden_data()
{
    QTest::addColumn<bool>("visitedBefore");
    QTest::newRow("built ahead, never shown") << false;
    QTest::newRow("kept hidden after a visit") << true;
}

// A hidden page places no digits for the weights it is told; the last one
// shows when the page does.
void TestLiveWeightPanel::weightWaitsWhileHidden()
{
    QFETCH(bool, visitedBefore);
    QWidget screen;
    screen.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    screen.show();
    // Owned by the screen. A child added to a parent that is already shown stays hidden until
    // show() is called on it, which gives the "never shown" case.
    auto* page = new LiveWeightWidget(m_fixture->app->recordingSetupModel(), &screen);
    page->resize(screen.size());
    if (visitedBefore) {
        page->show();
        page->setWeight(QStringLiteral("1.0"));
        page->hide();
    }
    // Compared with itself later instead of with a fixed text, because the two rows start from
    // different contents.
    const QString before = page->numberPanel()->text();
    page->setWeight(QStringLiteral("12.5"));
    // Two weights while hidden: an implementation that kept the first would show "12.,5" at the
    // end.
    page->setWeight(QStringLiteral("123.5"));
    QCOMPARE(page->numberPanel()->text(), before);
    page->show();
    // No polling: the digits must be placed by the time show() returns.
    QCOMPARE(liveWeightPanelShownColumns(*page->numberPanel()), QStringLiteral("123.,5"));
}

// The live weight is labelled with the unit the scale weighs in now, on a
// shown page and on one made afterwards, whatever the session holds.
void TestLiveWeightPanel::unitsAreTheScalesNow()
{
    LiveWeightWidget page(m_fixture->app->recordingSetupModel(), nullptr);
    page.resize(kLiveWeightPanelTestWidth, kLiveWeightPanelTestHeight);
    page.show();
    auto unitsOf = [](const LiveWeightWidget& shown) {
        return shown.findChild<QLabel*>(QStringLiteral("m_label_WeightUnits"))->text();
    };
    QCOMPARE(unitsOf(page), QStringLiteral("kg"));
    // Calls the model's handler as a units report would; the page already shown has to change its
    // label within the call.
    m_fixture->model->eh_liveWeightUnitsChanged(units::weight::Pounds);
    QCOMPARE(unitsOf(page), QStringLiteral("lb"));
    {
        // Made after the change, so it has to pick up pounds while being built and not from a
        // later signal. It is never shown either.
        LiveWeightWidget later(m_fixture->app->recordingSetupModel(), nullptr);
        QCOMPARE(unitsOf(later), QStringLiteral("lb"));
    }
    // Back to kilograms, which other tests on the same fixture expect.
    m_fixture->model->eh_liveWeightUnitsChanged(units::weight::Kilograms);
    QCOMPARE(unitsOf(page), QStringLiteral("kg"));
}

void TestLiveWeightPanel::editableFieldResetAndValidator()
{
    EditableLiveWeightWidget field(nullptr);
    QCOMPARE(field.text(), m_fixture->model->displayText());
    // Without this the comparison above would also pass with two empty texts.
    QVERIFY(!field.text().isEmpty());
    QSignalSpy manual(&field, &EditableLiveWeightWidget::weightChangedManually);
    QFont italic = field.font();
    italic.setItalic(true);
    field.setFont(italic);
    // Resetting does two things at once: it takes the italic off and announces an empty manual
    // weight, exactly once.
    field.reset();
    QVERIFY(!field.font().italic());
    QCOMPARE(manual.count(), 1);
    QCOMPARE(manual.first().first().toString(), QString());
    int position = 0;
    // validate() takes its text by non-const reference, hence the variable. An Intermediate result
    // passes the first two checks as well as Invalid does, since only Acceptable is ruled out.
    QString typed = QStringLiteral("-5");
    QVERIFY(field.validator()->validate(typed, position) != QValidator::Acceptable);
    // A QDoubleValidator left at its default scientific notation would take this as a number; here
    // the exponent must not be accepted.
    typed = QStringLiteral("1e3");
    QVERIFY(field.validator()->validate(typed, position) != QValidator::Acceptable);
    typed = QStringLiteral("12.5");
    QCOMPARE(field.validator()->validate(typed, position), QValidator::Acceptable);
}

QTEST_MAIN(TestLiveWeightPanel)
#include "tst_liveweightpanel.moc"
