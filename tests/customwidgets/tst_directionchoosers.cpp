// The direction choosers of the drafting screens: the arrow and pen lists
// with their stored codes, the digit keys, and appending to a filled box.

#include "drafting/direction.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include "editors_fixture.h"

#include <QtTest>

// Builds the arrow and pen choosers through DraftingSetupWidgetUtils and checks them by the code
// stored with each entry. Arrows have negative codes and pens positive ones, while "S" for stop
// ends both lists. The tests share one fixture, but each makes its own box, so a selection cannot
// carry over from one to the next.
class TestDirectionChoosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void entries_data();
    void entries();
    void digitKeys_data();
    void digitKeys();
    void appendsAfterExistingEntries();
    void chooserSize();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestDirectionChoosers::initTestCase()
{
    m_fixture = std::make_unique<EditorsFixture>();
}

void TestDirectionChoosers::cleanupTestCase()
{
    m_fixture.reset();
}

void TestDirectionChoosers::entries_data()
{
    QTest::addColumn<bool>("arrows");
    // Codes and texts run in parallel: index i of both describes entry i of the box.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("icons"); // entries that show an icon, from the first

    // The five arrows are pictures with no text; stop is the reverse, a text with no icon.
    QTest::newRow("arrows") << true << QStringList{"-1", "-2", "-3", "-4", "-5", "S"}
                            << QStringList{"", "", "", "", "", Direction::kStopForView()} << 5;
    QTest::newRow("pens") << false << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "S"}
                          << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", Direction::kStopForView()}
                          << 0;
}

void TestDirectionChoosers::entries()
{
    QFETCH(bool, arrows);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, texts);
    QFETCH(int, icons);
    // The box comes back without a parent, so the caller owns it. The check at the end of this
    // test guards that, since a parent would be a second owner.
    std::unique_ptr<CustomDirectionComboBox> box(DraftingSetupWidgetUtils::createDirectionComboBox(arrows));
    // A wrong count ends the test here, before the loop could index past the expected lists.
    QCOMPARE(box->count(), codes.size());
    for (int i = 0; i < box->count(); ++i) {
        QCOMPARE(box->itemData(i).toString(), codes.at(i));
        QCOMPARE(box->itemText(i), texts.at(i));
        // For arrows, entries 0 to 4 must have an icon and entry 5 must not; for pens i < 0 never
        // holds, so no entry may have one.
        QCOMPARE(!box->itemIcon(i).isNull(), i < icons);
    }
    QVERIFY(!box->parent());
}

void TestDirectionChoosers::digitKeys_data()
{
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("picked"); // the code chosen; empty: no choice

    QTest::newRow("pen 7") << false << int(Qt::Key_7) << "7";
    QTest::newRow("pen 1") << false << int(Qt::Key_1) << "1";
    QTest::newRow("pen 9") << false << int(Qt::Key_9) << "9";
    // Stop is the tenth pen entry, at index 9, and 0 is the key that reaches it.
    QTest::newRow("pens: 0 is stop") << false << int(Qt::Key_0) << "S";
    QTest::newRow("arrow 1 is top") << true << int(Qt::Key_1) << "-1";
    QTest::newRow("arrow 5 is top right") << true << int(Qt::Key_5) << "-5";
    // The sixth arrow entry is stop, so a choice made purely by position would wrongly pick it for
    // key 6.
    QTest::newRow("arrows: 6 is no choice") << true << int(Qt::Key_6) << "";
    QTest::newRow("arrows: 9 is no choice") << true << int(Qt::Key_9) << "";
    QTest::newRow("arrows: 0 is stop") << true << int(Qt::Key_0) << "S";
    QTest::newRow("a letter is no choice") << false << int(Qt::Key_A) << "";
}

void TestDirectionChoosers::digitKeys()
{
    QFETCH(bool, arrows);
    QFETCH(int, key);
    QFETCH(QString, picked);
    std::unique_ptr<CustomDirectionComboBox> box(DraftingSetupWidgetUtils::createDirectionComboBox(arrows));
    // Start on an entry no key of the table picks.
    box->setCurrentIndex(1);
    // Index 1 holds "-2" for arrows and "2" for pens. No row expects either code, so an ignored
    // key cannot pass for a choice.
    const QString before = box->currentData().toString();
    QTest::keyClick(box.get(), Qt::Key(key));
    QCOMPARE(box->currentData().toString(), picked.isEmpty() ? before : picked);
}

void TestDirectionChoosers::appendsAfterExistingEntries()
{
    QComboBox box;
    box.addItem(QString(), QString());
    // The false asks for pens. A plain QComboBox will do, and what it already holds must be kept.
    DraftingSetupWidgetUtils::populateDraftDirectionComboBox(&box, 20, false);
    // One blank entry plus nine pens and stop. The blank one shifts the rest by one, so pen 1 is
    // at index 1 and stop at 10.
    QCOMPARE(box.count(), 11);
    QCOMPARE(box.itemData(0).toString(), QString());
    QCOMPARE(box.itemData(1).toString(), QStringLiteral("1"));
    QCOMPARE(box.itemData(10).toString(), QStringLiteral("S"));
}

void TestDirectionChoosers::chooserSize()
{
    std::unique_ptr<CustomDirectionComboBox> box(DraftingSetupWidgetUtils::createDirectionComboBox(true));
    // The height is read from the current style, so the test follows a change there, while the
    // width is pinned at 90.
    const int height = StyleAttributeLibrary::current()->draftingSetupFieldHeight();
    // Equal minimum and maximum fix the size, so a layout can neither stretch nor shrink the box.
    QCOMPARE(box->minimumHeight(), height);
    QCOMPARE(box->maximumHeight(), height);
    QCOMPARE(box->minimumWidth(), 90);
    QCOMPARE(box->maximumWidth(), 90);
    const QFont font = FontFactory::current()->draftingSetupFieldFont();
    QCOMPARE(box->font().pointSize(), font.pointSize());
    QCOMPARE(box->font().family(), font.family());
    // Each entry carries the same size as a hint, which keeps the rows of the open list as large
    // as the closed field.
    for (int i = 0; i < box->count(); ++i)
        QCOMPARE(box->itemData(i, Qt::SizeHintRole).toSize(), QSize(90, height));
}

QTEST_MAIN(TestDirectionChoosers)
#include "tst_directionchoosers.moc"
