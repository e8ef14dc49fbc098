/*
 * Feeds directions into the shared DraftingModel and checks what the arrow widget paints, reports
 * and forgets, then how the drafting page is set up and where the statistics header draws its
 * rules and text. Painting is judged by grabbing a widget and looking for dark pixels, not by
 * comparing reference pictures. One fixture serves the whole run, so the model and the
 * arrows-or-pens setting carry over from test to test. Tests that change them therefore clear the
 * override or restore the setting before they end.
 */
#include "weighingpanel_fixture.h"

#include "drafting/customdraftstattableheaderview.h"
#include "drafting/draftingarrowwidget.h"
#include "drafting/draftingmodel.h"
#include "drafting/draftingwidget.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"

#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// Dark pixels of the unfocused arrow's picture (ink is black there).
int draftingViewInk(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The limit of 100 lies between black (0) and white (255), so light edge pixels do not
            // count. The "frame only" row expects no ink, which holds only while the frame is
            // painted lighter than this.
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
        }
    }
    return dark;
}

// The point has to lie inside the image; QImage::pixel() gives no defined result outside it.
bool draftingViewIsInk(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 100;
}

} // namespace

// The drafting quadrant: what the arrow paints for a direction, picking an
// override, and forgetting the pick at the end of the animal.
class TestDraftingView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void arrowPaints_data();
    void arrowPaints();
    void pickingOverridesTheDirection();
    void endOfAnimalForgetsThePick();
    void pageHasTitleArrowAndNoMemento();
    void statHeaderRulesAndText_data();
    void statHeaderRulesAndText();

private:
    std::unique_ptr<WeighingPanelFixture> m_fixture;
    // The shared instance, not owned here; initTestCase() fetches it once the fixture has been
    // built.
    DraftingModel* m_drafting = nullptr;
};

void TestDraftingView::initTestCase()
{
    m_fixture = std::make_unique<WeighingPanelFixture>(true);
    m_drafting = DraftingModel::instance();
}

void TestDraftingView::cleanupTestCase()
{
    m_fixture.reset();
}

void TestDraftingView::arrowPaints_data()
{
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<QString>("value");
    // The code is the value's part before the label: "-2 (Heavy)" gives "-2" and "3 (Pen)" gives
    // "3". It is checked apart from the ink, since "x" is returned as a code yet paints nothing.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ink");

    QTest::newRow("left arrow with a label") << true << "-2 (Heavy)" << "-2" << true;
    QTest::newRow("top arrow") << true << "-1 ()" << "-1" << true;
    QTest::newRow("stop with arrows") << true << "S" << "S" << true;
    QTest::newRow("unknown value: frame only") << true << "x" << "x" << false;
    QTest::newRow("pen 3") << false << "3 (Pen)" << "3" << true;
    QTest::newRow("pens: stop") << false << "S" << "S" << true;
    QTest::newRow("pens: two digits paint nothing") << false << "12" << "12" << false;
    QTest::newRow("pens: an arrow code paints nothing") << false << "-3" << "-3" << false;
}

void TestDraftingView::arrowPaints()
{
    QFETCH(bool, arrows);
    QFETCH(QString, value);
    QFETCH(QString, code);
    QFETCH(bool, ink);

    m_fixture->app->draftingSetupModel()->setUsesArrows(arrows);
    // The override is released first, because a locked model ignores setValue(). Setting and value
    // are in place before the arrow is built, so its starting state is tested.
    m_drafting->setOverride(false, QString());
    m_drafting->setValue(value);
    DraftingArrowWidget arrow(nullptr);
    arrow.resize(200, 160);
    QCOMPARE(arrow.getDraftDirection_testScriptOnly(), code);
    QCOMPARE(draftingViewInk(arrow) > 0, ink);
    // The same widget has to follow a later change of the model as well.
    m_drafting->setValue(QStringLiteral("-1 ()"));
    QCOMPARE(arrow.getDraftDirection_testScriptOnly(), QStringLiteral("-1"));
    // The last rows leave pens switched on, and the setting lives in the shared fixture; the tests
    // that follow would inherit it.
    m_fixture->app->draftingSetupModel()->setUsesArrows(true);
}

void TestDraftingView::pickingOverridesTheDirection()
{
    m_drafting->setOverride(false, QString());
    m_drafting->setValue(QStringLiteral("-1 ()"));
    DraftingArrowWidget arrow(nullptr);
    QCOMPARE(arrow.itemData(0).toString(), QString());
    const int right = arrow.findData(QStringLiteral("-3"));
    // Excludes both -1, for a code that was not found, and 0, the empty entry.
    QVERIFY(right > 0);
    QSignalSpy picked(&arrow, &DraftingArrowWidget::draftDirectionChanged);
    arrow.setCurrentIndex(right);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toString(), QStringLiteral("draftdirection"));
    const QString value = picked.last().at(1).toString();
    // Compared through direction(), so the test depends on the code and not on the label that may
    // accompany it.
    QCOMPARE(DraftingModel::direction(value), QStringLiteral("-3"));
    QCOMPARE(m_drafting->getValue(), value);
    QCOMPARE(arrow.getDraftDirection_testScriptOnly(), QStringLiteral("-3"));
    // Locked: the drafting rules cannot move it now.
    m_drafting->setValue(QStringLiteral("-2 ()"));
    QCOMPARE(m_drafting->getValue(), value);
    // The empty entry locks an empty direction.
    arrow.setCurrentIndex(0);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(DraftingModel::direction(picked.last().at(1).toString()), QString());
    QCOMPARE(m_drafting->getValue(), picked.last().at(1).toString());
    m_drafting->setOverride(false, QString());
}

void TestDraftingView::endOfAnimalForgetsThePick()
{
    DraftingArrowWidget arrow(nullptr);
    // The pick comes before the spy is created, so its own signal is not counted below.
    arrow.setCurrentIndex(arrow.findData(QStringLiteral("-2")));
    QSignalSpy picked(&arrow, &DraftingArrowWidget::draftDirectionChanged);
    // Invoked by name on the same thread, so the call has finished when the checks run. If no such
    // method were found, the index would stay on the pick and the next check would fail.
    QMetaObject::invokeMethod(&arrow, "eh_EOA");
    QCOMPARE(arrow.currentIndex(), 0);
    QCOMPARE(picked.count(), 0);
    // The reset is silent, and this makes sure that signals were not left blocked, which would
    // mute later picks.
    QVERIFY(!arrow.signalsBlocked());
    m_drafting->setOverride(false, QString());
}

void TestDraftingView::pageHasTitleArrowAndNoMemento()
{
    DraftingWidget page(nullptr);
    page.resize(400, 240);
    QCOMPARE(page.pageType(), BasePage::DraftingPage);
    QVERIFY(page.propertiesToSave().isEmpty());
    QVERIFY(page.arrowWidget());
    QCOMPARE(page.arrowWidget()->objectName(), QStringLiteral("draftDirection"));
    // Integer division: a screen height of 480 gives a minimum of 160.
    QCOMPARE(page.arrowWidget()->minimumHeight(), StyleAttributeLibrary::current()->screenHeight() / 3);
    // Without a session there are no statistics.
    QVERIFY(page.statItems().isEmpty());
}

void TestDraftingView::statHeaderRulesAndText_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("lastHidden");
    QTest::addColumn<bool>("rightRule");
    QTest::addColumn<bool>("text");
    QTest::newRow("first, with text") << 0 << false << true << true;
    QTest::newRow("middle, empty heading") << 1 << false << true << false;
    QTest::newRow("last: no rule on its right") << 2 << false << false << true;
    QTest::newRow("last shown while the last is hidden") << 1 << true << false << false;
}

// The draft-statistics header: a rule under every heading, one between
// headings but none after the last shown, the heading text centred.
void TestDraftingView::statHeaderRulesAndText()
{
    QFETCH(int, section);
    QFETCH(bool, lastHidden);
    QFETCH(bool, rightRule);
    QFETCH(bool, text);
    QStandardItemModel model(1, 3);
    // The wide letters leave plenty of ink, and the empty middle heading shows that the rules do
    // not depend on text.
    model.setHorizontalHeaderLabels({QStringLiteral("WWW"), QString(), QStringLiteral("MMM")});
    QTableView table;
    auto* header = new CustomDraftStatTableHeaderView(&table);
    table.setHorizontalHeader(header);
    table.setModel(&model);
    // On a white ground only rules and text fall below the ink limit.
    table.setStyleSheet(QStringLiteral("QHeaderView { background-color: white; }"));
    for (int c = 0; c < 3; ++c)
        header->resizeSection(c, 80);
    header->setFixedHeight(30);
    table.setColumnHidden(2, lastHidden);
    table.resize(400, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QImage image = header->viewport()->grab().toImage();
    // Section positions are used directly as image pixels, which matches at a device pixel ratio
    // of 1. With 80-pixel sections, section 1 runs from 80 to 159, and the middle row of the
    // 30-pixel header is 15.
    const int left = header->sectionViewportPosition(section);
    const int right = left + header->sectionSize(section) - 1;
    const int middle = header->height() / 2;
    QVERIFY(draftingViewIsInk(image, left + 5, header->height() - 1));
    QCOMPARE(draftingViewIsInk(image, right, middle), rightRule);
    int ink = 0;
    // The margins keep the rules out of the text count: for section 0 the scan covers x 2 to 77
    // and y 2 to 27, while the rules are probed at x 79 and y 29.
    for (int y = 2; y < header->height() - 2; ++y) {
        for (int x = left + 2; x < right - 1; ++x)
            ink += draftingViewIsInk(image, x, y) ? 1 : 0;
    }
    QCOMPARE(ink > 0, text);
}

QTEST_MAIN(TestDraftingView)
#include "tst_draftingview.moc"
