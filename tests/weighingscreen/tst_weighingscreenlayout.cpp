/*
 * Checks the plan that Strategy::planLayout returns for a list of visible field names and a layout
 * area, without opening a window. One data-driven test compares the ordered pages and the focus
 * page, and the other compares how the fields are divided between the main and second lists. Both
 * run against program objects that the shared fixture starts once before the first test and stops
 * after the last. The second test also takes its field names from the running field manager, so
 * its rows hold counts, not names.
 */
#include "weighingscreen_fixture.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "weighingscreen/fieldheightinfo.h"

namespace {

using LayoutPages = QList<QPair<int, int> >;
using Strategy = WeighingScreenLayoutStrategy;

// Reduces the plan to plain (type, location) number pairs that QCOMPARE can compare in one go. The
// order of plan.pages is kept, so the same pages in another order fail the comparison.
LayoutPages layoutPagesOf(const Strategy::LayoutPlan& plan)
{
    LayoutPages pages;
    for (const Strategy::BasePageLayoutInfo& page : plan.pages)
        pages << qMakePair(int(page.type), int(page.location));
    return pages;
}

const QString kLayoutVid = AnimalTableModel::kVIDColumnName;
const QString kLayoutWeight = WeightTableModel::kWeightColumnName;
constexpr int kLayoutTallArea = 2000;
constexpr int kLayoutShortArea = 100;
constexpr int kLayoutMargin = 2;
constexpr int kLayoutLine = 1;

} // namespace

// Where the weighing screen puts its pages and how it splits the fields
// between its two forms, from the visible fields and the layout area.
class TestWeighingScreenLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void quadrantsDecidePagesAndFocus_data();
    void quadrantsDecidePagesAndFocus();
    void formsSplitByHeight_data();
    void formsSplitByHeight();

private:
    WeighingScreenFixture m_fixture;
};

void TestWeighingScreenLayout::initTestCase()
{
    // False means no main window. The start must still succeed, because namesOfCategory reads the
    // field manager it creates.
    QVERIFY(m_fixture.start(false));
}

void TestWeighingScreenLayout::cleanupTestCase()
{
    m_fixture.stop();
}

// Each pair in "pages" is (page type, location), in plan order, and "focus" is the number of the
// expected focus page.
void TestWeighingScreenLayout::quadrantsDecidePagesAndFocus_data()
{
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<int>("area");
    QTest::addColumn<LayoutPages>("pages");
    QTest::addColumn<int>("focus");
    const QString draft = fieldnames::kDraftArrow;
    const QString table = fieldnames::kSessionAnimalDataTable;
    const QString histogram = fieldnames::kHistogram;
    const QString graph = fieldnames::kWeighGraph;
    using P = QPair<int, int>;
    QTest::newRow("draft arrow, fields fit in half")
        << QStringList{kLayoutVid, draft} << kLayoutTallArea << LayoutPages{P(4, 10), P(1, 12), P(0, 3)} << 1;
    // Same fields as the row above, with the area cut from 2000 to 100: page 4 moves from location
    // 10 to 12 and page 1 from 12 to 16.
    QTest::newRow("draft arrow, fields too tall")
        << QStringList{kLayoutVid, draft} << kLayoutShortArea << LayoutPages{P(4, 12), P(1, 16), P(0, 2)} << 1;
    QTest::newRow("histogram, fields fit in half")
        << QStringList{histogram, kLayoutVid} << kLayoutTallArea << LayoutPages{P(12, 12), P(1, 10), P(0, 3)} << 1;
    QTest::newRow("session animals with a field")
        << QStringList{kLayoutVid, table} << kLayoutTallArea << LayoutPages{P(3, 14), P(1, 1), P(0, 2)} << 1;
    // The pages match the row above. Only the focus differs, 3 instead of 1, because the weight is
    // not a field the forms show.
    QTest::newRow("session animals and only the weight")
        << QStringList{kLayoutWeight, table} << kLayoutTallArea << LayoutPages{P(3, 14), P(1, 1), P(0, 2)} << 3;
    QTest::newRow("draft arrow and session animals")
        << QStringList{table, kLayoutVid, draft} << kLayoutTallArea
        << LayoutPages{P(4, 10), P(3, 1), P(1, 12), P(0, 2)} << 1;
    QTest::newRow("draft arrow and weight graph")
        << QStringList{graph, draft} << kLayoutTallArea << LayoutPages{P(4, 10), P(12, 1), P(1, 12), P(0, 2)} << 1;
    QTest::newRow("session animals and histogram")
        << QStringList{histogram, table} << kLayoutTallArea << LayoutPages{P(3, 12), P(12, 10), P(1, 1), P(0, 2)}
        << 1;
    QTest::newRow("histogram and weight graph")
        << QStringList{graph, histogram} << kLayoutTallArea << LayoutPages{P(12, 12), P(12, 10), P(1, 1), P(0, 2)}
        << 1;
    // Expects the same plan as "draft arrow and session animals": the graph and histogram get no
    // page, although they come first in the list.
    QTest::newRow("all four: the first two by priority")
        << QStringList{graph, histogram, table, draft} << kLayoutTallArea
        << LayoutPages{P(4, 10), P(3, 1), P(1, 12), P(0, 2)} << 1;
    QTest::newRow("only the weight: both forms empty, thirds")
        << QStringList{kLayoutWeight} << kLayoutTallArea << LayoutPages{P(1, 11), P(2, 9), P(0, 4)} << 1;
}

void TestWeighingScreenLayout::quadrantsDecidePagesAndFocus()
{
    QFETCH(QStringList, visible);
    QFETCH(int, area);
    // The alias is needed here: the comma in QPair<int, int> would split the macro's arguments.
    QFETCH(LayoutPages, pages);
    QFETCH(int, focus);
    const Strategy::LayoutPlan plan = Strategy::planLayout(visible, false, area, kLayoutMargin, kLayoutLine);
    QCOMPARE(layoutPagesOf(plan), pages);
    QCOMPARE(int(plan.focusPage), focus);
    // Neither form may hold the weight or a quadrant field. Rows that leave both lists empty pass
    // this loop without a check.
    for (const QSharedPointer<Field>& field : plan.split.mainList + plan.split.secondList)
        QVERIFY2(field->name() != kLayoutWeight && !Strategy::kQuadrantFieldsInPriorityOrder.contains(field->name()),
                 qPrintable(field->name()));
}

// A mainCount of -1 means the size of the main list is not checked.
void TestWeighingScreenLayout::formsSplitByHeight_data()
{
    QTest::addColumn<int>("idCount");
    QTest::addColumn<int>("ordinaryCount");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<int>("mainCount");
    QTest::addColumn<bool>("exceeded");
    // Everything fits the main form: the last category goes to the second.
    QTest::newRow("two categories fit: the last moves over") << 2 << 3 << kLayoutTallArea << 0 << 2 << false;
    QTest::newRow("one category fits: all on the main form") << 0 << 3 << kLayoutTallArea << 0 << 3 << false;
    QTest::newRow("nothing fits anywhere: arrangement 3") << 2 << 12 << kLayoutShortArea << 3 << -1 << true;
}

void TestWeighingScreenLayout::formsSplitByHeight()
{
    QFETCH(int, idCount);
    QFETCH(int, ordinaryCount);
    QFETCH(int, area);
    QFETCH(int, arrangement);
    QFETCH(int, mainCount);
    QFETCH(bool, exceeded);
    QStringList ids = WeighingScreenFixture::namesOfCategory(0, idCount);
    // Asks for one name more than needed, since the weight may be among them. For 3 it fetches 4:
    // removing the weight leaves 3, otherwise mid() drops the fourth.
    QStringList ordinary = WeighingScreenFixture::namesOfCategory(1, ordinaryCount + 1);
    ordinary.removeAll(kLayoutWeight);
    ordinary = ordinary.mid(0, ordinaryCount);
    // namesOfCategory returns fewer names when the category runs short, so this stops the row
    // before the plan is judged on the wrong input.
    QCOMPARE(ids.size(), idCount);
    QCOMPARE(ordinary.size(), ordinaryCount);
    const Strategy::LayoutPlan plan = Strategy::planLayout(ids + ordinary, false, area, kLayoutMargin, kLayoutLine);
    QCOMPARE(plan.arrangement, arrangement);
    QCOMPARE(plan.split.exceeded, exceeded);
    // Holds for the exceeded row too: all 14 fields must still be placed on one form or the other.
    QCOMPARE(plan.split.mainList.size() + plan.split.secondList.size(), idCount + ordinaryCount);
    if (mainCount >= 0)
        QCOMPARE(plan.split.mainList.size(), mainCount);
    QCOMPARE(plan.split.secondStartsAtTop, !plan.split.secondList.isEmpty());
    // The main form takes the right-hand place.
    QCOMPARE(int(plan.pages.at(0).type), int(BasePage::DataEntryFormPage));
}

QTEST_MAIN(TestWeighingScreenLayout)
#include "tst_weighingscreenlayout.moc"
