// The keypad combo box: digit and '.' picks, the pop-up's keys, Backspace to
// the blank entry, read-only boxes, and the headings the context menu shows.

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlistview.h"

#include "editors_fixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Records the keys that reach it from a child.
class ComboKeyRecorder : public QWidget
{
public:
    // In order of arrival. A key the child accepts is not passed up, so the list holds just what
    // the child let go.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// The number in each text equals the entry's index. With a null parent the caller owns the box;
// otherwise the parent deletes it.
CustomComboBox* comboWithEntries(QWidget* parent, int entries)
{
    auto* box = new CustomComboBox(nullptr, parent, 5, false, false, false, true, 10);
    for (int i = 0; i < entries; ++i)
        box->addItem(QStringLiteral("Entry %1").arg(i));
    return box;
}

} // namespace

// Qt Test runs the private slots in the order declared; one ending in _data fills the table for
// its namesake, which then runs once per row. Each test builds its own boxes, so no selection
// carries over from one to the next.
class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void digitPicks_data();
    void digitPicks();
    void backspaceToBlank_data();
    void backspaceToBlank();
    void otherKeysOfClosedBox();
    void popupKeys_data();
    void popupKeys();
    void popupEscape();
    void popupHighlightsFirstRow();
    void readOnlyBox();
    void headings();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestComboBox::initTestCase()
{
    m_fixture = std::make_unique<EditorsFixture>();
}

void TestComboBox::cleanupTestCase()
{
    m_fixture.reset();
}

// Digits are zero-based indexes: 9 picks the tenth entry, and '.' carries on with index 10. A
// current of 1 means that the key is expected to do nothing.
void TestComboBox::digitPicks_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("current"); // after the key; the box starts at 1

    QTest::newRow("9 of 10 picks the last") << 10 << int(Qt::Key_9) << 9;
    QTest::newRow("0 picks the first") << 10 << int(Qt::Key_0) << 0;
    QTest::newRow("'.' needs 11 entries") << 10 << int(Qt::Key_Period) << 1;
    QTest::newRow("'.' picks entry 10") << 11 << int(Qt::Key_Period) << 10;
    QTest::newRow("beyond the entries nothing") << 3 << int(Qt::Key_3) << 1;
}

void TestComboBox::digitPicks()
{
    QFETCH(int, entries);
    QFETCH(int, key);
    QFETCH(int, current);
    std::unique_ptr<CustomComboBox> box(comboWithEntries(nullptr, entries));
    box->setCurrentIndex(1);
    // The spies are set up after setCurrentIndex(1), so they count the key's effect alone.
    // QOverload names the int version, as Qt 5 also has one that sends the text.
    QSignalSpy activated(box.get(), QOverload<int>::of(&QComboBox::activated));
    QSignalSpy next(box.get(), &CustomComboBox::gotoNextField);
    QTest::keyClick(box.get(), Qt::Key(key));
    QCOMPARE(box->currentIndex(), current);
    // A row must not expect a pick of entry 1: it would look the same as no pick, and the counts
    // would be compared with 0.
    const bool picked = current != 1;
    QCOMPARE(activated.count(), picked ? 1 : 0);
    if (picked)
        QCOMPARE(activated.at(0).at(0).toInt(), current);
    QCOMPARE(next.count(), picked ? 1 : 0);
}

void TestComboBox::backspaceToBlank_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("current");

    QTest::newRow("picks the empty entry") << QStringList{"Angus", "", "Hereford"} << 2 << 1;
    // The current entry's text decides: entry 2 is blank itself, so the blank entry 0 is not
    // taken.
    QTest::newRow("already empty: nothing") << QStringList{"", "Angus", ""} << 2 << 2;
    QTest::newRow("no empty entry: nothing") << QStringList{"Angus", "Hereford"} << 1 << 1;
}

void TestComboBox::backspaceToBlank()
{
    QFETCH(QStringList, texts);
    QFETCH(int, start);
    QFETCH(int, current);
    CustomComboBox box(nullptr, nullptr, 5, false, false, false, true, 10);
    box.addItems(texts, QFont());
    box.setCurrentIndex(start);
    QSignalSpy activated(&box, QOverload<int>::of(&QComboBox::activated));
    QSignalSpy next(&box, &CustomComboBox::gotoNextField);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.currentIndex(), current);
    QCOMPARE(activated.count(), current != start ? 1 : 0);
    // Unlike a digit pick, going blank keeps the user in the field, even in the row where the
    // entry changes from 2 to 1.
    QCOMPARE(next.count(), 0);
}

void TestComboBox::otherKeysOfClosedBox()
{
    ComboKeyRecorder parent;
    CustomComboBox* box = comboWithEntries(&parent, 4);
    box->setCurrentIndex(2);
    // Up and Down can change the entry of a plain closed QComboBox; this box has to stay at 2.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_A})
        QTest::keyClick(box, key);
    QCOMPARE(box->currentIndex(), 2);
    QTest::keyClick(box, Qt::Key_Escape);
    // Comparing the whole list also shows that the five keys before Escape stayed with the box.
    QCOMPARE(parent.keys, QList<int>{Qt::Key_Escape});
}

// The entered column separates two ways of closing: Return or Enter on the highlight sends the
// signal, while a digit picks and closes without it.
void TestComboBox::popupKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("current"); // the box starts at 0
    QTest::addColumn<int>("entered"); // popupDestroyedByEnterOrEditKey

    QTest::newRow("a digit picks and closes") << QList<int>{Qt::Key_1} << false << 1 << 0;
    QTest::newRow("a digit beyond the rows is swallowed") << QList<int>{Qt::Key_3} << true << 0 << 0;
    QTest::newRow("'.' and letters are swallowed") << QList<int>{Qt::Key_Period, Qt::Key_B} << true << 0 << 0;
    QTest::newRow("down then return takes the highlight")
        << QList<int>{Qt::Key_Down, Qt::Key_Return} << false << 1 << 1;
    // With two entries the second Down has no row to go to, so row 1 is taken. Enter works like
    // Return.
    QTest::newRow("down at the end stays") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter} << false << 1 << 1;
}

void TestComboBox::popupKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, open);
    QFETCH(int, current);
    QFETCH(int, entered);
    QWidget window;
    CustomComboBox* box = comboWithEntries(&window, 2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    QSignalSpy enter(box, &CustomComboBox::popupDestroyedByEnterOrEditKey);
    QTest::keyClick(box, Qt::Key_Space);
    QTRY_VERIFY(box->isPopUpVisible());
    for (int key : keys)
        QTest::keyClick(box->view(), Qt::Key(key));
    QCOMPARE(box->isPopUpVisible(), open);
    QCOMPARE(box->currentIndex(), current);
    QCOMPARE(enter.count(), entered);
    // Rows with open set to true leave the list up, so it is closed here before the window
    // destroys the box.
    box->hidePopup();
}

void TestComboBox::popupEscape()
{
    QWidget window;
    CustomComboBox* box = comboWithEntries(&window, 3);
    box->setCurrentIndex(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy escape(box, &CustomComboBox::popupDestroyedByEscKey);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(box->isPopUpVisible());
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QTRY_VERIFY(!box->isPopUpVisible());
    QCOMPARE(escape.count(), 1);
    QCOMPARE(box->currentIndex(), 2);

    // The main window's way to close: unchanged entry, one signal.
    box->showPopup();
    QTRY_VERIFY(box->isPopUpVisible());
    // Returns true only when there was a list to close, so the second call gives false and sends
    // no further signal.
    QVERIFY(box->ignoreUserSelectionAndForceDropdownToClose());
    QCOMPARE(escape.count(), 2);
    QVERIFY(!box->ignoreUserSelectionAndForceDropdownToClose());
    QCOMPARE(escape.count(), 2);
}

void TestComboBox::popupHighlightsFirstRow()
{
    QWidget window;
    CustomComboBox* box = comboWithEntries(&window, 3);
    // With -1 the box has no current entry to highlight, so the pop-up has to fall back on row 0.
    box->setCurrentIndex(-1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->showPopup();
    QTRY_VERIFY(box->isPopUpVisible());
    QCOMPARE(box->view()->currentIndex().row(), 0);
    QVERIFY(box->acceptUserSelectionAndForceDropdownToClose());
    QCOMPARE(box->currentIndex(), 0);
}

void TestComboBox::readOnlyBox()
{
    QWidget window;
    CustomComboBox* box = comboWithEntries(&window, 3);
    box->resize(120, 30);
    box->setFocusPolicy(Qt::NoFocus); // drawn as without focus
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage withTriangle = box->grab().toImage();
    box->readOnly = true;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(box, key);
    QVERIFY(!box->isPopUpVisible());
    // The readOnly flag blocks opening the list but not a digit pick.
    QTest::keyClick(box, Qt::Key_2);
    QCOMPARE(box->currentIndex(), 2);
    // The triangle's place (from the right, left-aligned box) is blank now.
    box->setCurrentIndex(0);
    // Entry 0 is current in both pictures, so the text is the same and the triangle makes the
    // difference.
    const QImage without = box->grab().toImage();
    // For the 120 by 30 box the point is x = 119 - 10 = 109 and y = 29 / 2 = 14.
    const int cx = (box->width() - 1) - 10;
    const int cy = (box->height() - 1) / 2;
    QCOMPARE(QColor(withTriangle.pixel(cx, cy)), QColor(Qt::black));
    QCOMPARE(QColor(without.pixel(cx, cy)), QColor(Qt::white));
}

void TestComboBox::headings()
{
    QLabel breed(QStringLiteral("Breed"));
    QLabel empty;
    QLabel sire(QStringLiteral("of sire"));
    // Empty and null labels are skipped; the rest are joined with one space in the order given.
    CustomComboBox labelled(new LabelledComboBoxHeadingFinder({&breed, &empty, nullptr, &sire}, nullptr), nullptr,
                            5, false, false, false, true, 10);
    QCOMPARE(labelled.headingNameStr(), QStringLiteral("Breed of sire"));

    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Sex"), QStringLiteral("Breed")});
    CustomComboBox column(new ListOfValuesTableViewComboBoxHeadingFinder(&model, 1, nullptr), nullptr, 5, false,
                          false, false, true, 10);
    QCOMPARE(column.headingNameStr(), QStringLiteral("Breed"));
    // The finder was made without a parent, so finding it among the children shows that the box
    // adopted it.
    QCOMPARE(column.findChildren<AbstractComboBoxHeadingFinder*>().size(), 1);

    CustomComboBox none(nullptr, nullptr, 5, false, false, false, true, 10);
    QCOMPARE(none.headingNameStr(), QString());
}

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
