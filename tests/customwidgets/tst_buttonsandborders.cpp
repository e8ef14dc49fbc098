// The small widget bases driven by keys as at the keypad: check boxes, radio
// buttons, the push button's pressed moment, the sub-window borders and the
// scroll area's end tests.

#include "customwidgets/customabstractscrollarea.h"
#include "customwidgets/customborder.h"
#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcheckboxdelegate.h"
#include "customwidgets/customradiobutton.h"

#include "../style/panel_fixture.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Records the keys that reach it from a child.
class KeyRecorder : public QWidget
{
public:
    // Qt hands a key that the child ignores on to its parent, so a key listed here was not
    // consumed by the widget under test.
    QList<int> keys;

protected:
    // The event stays accepted, so a key that arrives here goes no further up.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

class TestScrollArea : public CustomAbstractScrollArea
{
public:
    using CustomAbstractScrollArea::CustomAbstractScrollArea;
    bool processUpDownArrowKeyForScrolling(bool) override { return false; }
};

QImage rendered(QWidget& widget)
{
    // grab() paints the widget without needing it on screen. The fixed 32-bit format gives opaque
    // pixel values that can be compared with qRgb() directly.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool isBlack(const QImage& image, int x, int y)
{
    // Exact black only: the dark grey edges of smoothed drawing do not count here, though inkOf()
    // takes them in.
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

// The bounding box of the dark pixels.
QRect inkOf(const QImage& image)
{
    // Starts as a null rectangle and grows by one pixel at a time. An image without a pixel darker
    // than grey 128 leaves it null.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestButtonsAndBorders : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxKeys_data();
    void checkBoxKeys();
    void checkBoxImageModes();
    void checkBoxDelegateEditsBooleans();
    void radioButtonKeys_data();
    void radioButtonKeys();
    void buttonShowsPressedBeforeClick();
    void bordersThinAndThick_data();
    void bordersThinAndThick();
    void scrollAreaEnds();
};

void TestButtonsAndBorders::checkBoxKeys_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("afterwards");
    // The number of toggled() signals: 0 when the key asks for the state the box already has.
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("parentGetsKey");

    // The digits set a state and still reach the parent, while Return, Enter and Space switch to
    // the other state and are used up by the box.
    QTest::newRow("'1' checks") << false << int(Qt::Key_1) << true << 1 << true;
    QTest::newRow("'1' on a checked box") << true << int(Qt::Key_1) << true << 0 << true;
    QTest::newRow("'0' clears") << true << int(Qt::Key_0) << false << 1 << true;
    QTest::newRow("'0' on a clear box") << false << int(Qt::Key_0) << false << 0 << true;
    QTest::newRow("Return toggles off") << true << int(Qt::Key_Return) << false << 1 << false;
    QTest::newRow("Enter toggles on") << false << int(Qt::Key_Enter) << true << 1 << false;
    QTest::newRow("Space: the standard toggle") << false << int(Qt::Key_Space) << true << 1 << false;
    QTest::newRow("another digit passes on") << false << int(Qt::Key_5) << false << 0 << true;
}

void TestButtonsAndBorders::checkBoxKeys()
{
    QFETCH(bool, checked);
    QFETCH(int, key);
    QFETCH(bool, afterwards);
    QFETCH(int, toggles);
    QFETCH(bool, parentGetsKey);
    KeyRecorder parent;
    auto* box = new CustomCheckBox(&parent, false);
    // Set before the spies exist, so that preparing the box is not counted as a toggle.
    box->setChecked(checked);
    QSignalSpy toggled(box, &QCheckBox::toggled);
    QSignalSpy clicked(box, &QCheckBox::clicked);
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->isChecked(), afterwards);
    QCOMPARE(toggled.count(), toggles);
    QCOMPARE(parent.keys.contains(key), parentGetsKey);
    // The box's own keys change the state without a clicked() signal. Space is left out because
    // Qt's standard handling does emit it.
    if (key != Qt::Key_Space)
        QCOMPARE(clicked.count(), 0);
}

void TestButtonsAndBorders::checkBoxImageModes()
{
    PanelFixture fixture(LcdDisplay::Screen800by480);
    QWidget parent;
    auto* box = new CustomCheckBox(&parent, true);
    // The image is 27 pixels wide, and the offsets worked out below use the same 27 for its
    // height.
    QCOMPARE(box->sizeHint().width(), 27);
    QVERIFY(box->sizeHint().height() >= 27);

    // Smaller than the image: scaled down, from the top-left corner.
    box->setCentreAlignIconAndNoText(true);
    box->setChecked(false);
    box->resize(20, 20);
    const QRect small = inkOf(rendered(*box));
    QCOMPARE(small.topLeft().x() <= 2 && small.topLeft().y() <= 2, true);
    QVERIFY(small.right() < 20 && small.bottom() < 20);

    // Centred in a larger box.
    box->resize(60, 40);
    const QRect centred = inkOf(rendered(*box));
    // One pixel of tolerance covers the rounding: (60 - 27) / 2 is 16, so an image filled with ink
    // covers 16 to 42 and its centre is 29, not 30. Vertically it covers 6 to 32, with the centre
    // at 19.
    QVERIFY(qAbs(centred.center().x() - 30) <= 1);
    QVERIFY(qAbs(centred.center().y() - 20) <= 1);

    // At the top offset, and the modes exclude each other.
    box->setHorizontalCentreAndTopAlignAndNoText(true, 5);
    QVERIFY(!box->isCentreImageMode());
    // A centred image starts at (40 - 27) / 2 = 6, so centred.top() - 6 is the blank margin above
    // the ink within the image. At the top offset 5, the ink has to begin at 5 plus that margin.
    QCOMPARE(inkOf(rendered(*box)).top(), 5 + centred.top() - (40 - 27) / 2);
    box->setCentreAlignIconAndNoText(true);
    QVERIFY(!box->isTopImageMode());
    // Returning to the centred mode also clears the offset of 5 set before.
    QCOMPARE(box->topOffset(), 0);

    // Disabled: the image in grey, no black.
    box->setEnabled(false);
    const QImage grey = rendered(*box);
    bool anyGrey = false;
    bool anyBlack = false;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            // One pixel of exactly Qt::gray is enough to show the grey image, while a single black
            // pixel anywhere fails the test.
            anyGrey = anyGrey || grey.pixel(x, y) == QColor(Qt::gray).rgb();
            anyBlack = anyBlack || isBlack(grey, x, y);
        }
    }
    QVERIFY(anyGrey);
    QVERIFY(!anyBlack);
}

void TestButtonsAndBorders::checkBoxDelegateEditsBooleans()
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 1), QStringLiteral("true"));
    CustomCheckBoxDelegate delegate(nullptr);
    QWidget parent;
    // Declared after its parent, so the editor is destroyed first and takes itself off the
    // parent's list of children. The other way round it would be deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 1)));
    auto* box = qobject_cast<CustomCheckBox*>(editor.get());
    QVERIFY(box);
    delegate.setEditorData(box, model.index(0, 1));
    QVERIFY(box->isChecked());
    QTest::keyClick(box, Qt::Key_0);
    // The editor's state goes back into the model as false, replacing the text "true" that it was
    // filled from.
    delegate.setModelData(box, &model, model.index(0, 1));
    QCOMPARE(model.data(model.index(0, 1), Qt::EditRole), QVariant(false));
    // Upper case does not count as checked, although QVariant::toBool() would accept it.
    model.setData(model.index(0, 1), QStringLiteral("TRUE"));
    delegate.setEditorData(box, model.index(0, 1));
    QVERIFY(!box->isChecked());
}

void TestButtonsAndBorders::radioButtonKeys_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("afterwards");

    QTest::newRow("Space checks") << false << int(Qt::Key_Space) << true;
    QTest::newRow("Return checks") << false << int(Qt::Key_Return) << true;
    QTest::newRow("Enter clears") << true << int(Qt::Key_Enter) << false;
    QTest::newRow("a digit does nothing") << false << int(Qt::Key_1) << false;
}

void TestButtonsAndBorders::radioButtonKeys()
{
    QFETCH(bool, checked);
    QFETCH(int, key);
    QFETCH(bool, afterwards);
    QWidget parent;
    auto* radio = new CustomRadioButton(QStringLiteral("Left"), &parent);
    // Qt does not let the checked button of an exclusive group be cleared. With exclusivity off,
    // the row in which Enter clears the button does not depend on other buttons.
    radio->setAutoExclusive(false);
    radio->setChecked(checked);
    QTest::keyClick(radio, Qt::Key(key));
    QCOMPARE(radio->isChecked(), afterwards);
}

void TestButtonsAndBorders::buttonShowsPressedBeforeClick()
{
    CustomButton button(nullptr, false, false);
    button.setText(QStringLiteral("OK"));
    button.resize(80, 30);
    // The hint is the fixed 100 by 10, whatever size the button has been given.
    QCOMPARE(button.sizeHint(), QSize(100, 10));
    QSignalSpy clicked(&button, &CustomButton::clicked);

    // Started before the key press, so it never shows less than the time the click delay has been
    // running. The check further down is therefore skipped too early rather than made too late.
    QElapsedTimer sincePress;
    sincePress.start();
    QTest::keyClick(&button, Qt::Key_Return);
    // keyClick() sends the release too, so the button has to stay down after the key is up, until
    // the delayed click.
    QVERIFY(button.isDown());
    QCOMPARE(clicked.count(), 0);
    // The text (inside the frame) while the button is down.
    const QRect inside = QRect(0, 0, 80, 30).adjusted(2, 2, -2, -2);
    // The two outer pixels on each side are cut off because the dark frame would count as ink.
    // translated() then turns the result back into the button's own coordinates.
    const QRect downText = inkOf(rendered(button).copy(inside)).translated(inside.topLeft());
    QVERIFY(!downText.isEmpty());
    QTest::qWait(CustomButton::kReturnClickMs / 2);
    // Not clicked before its delay; a busy machine may have used it all up
    // by now (a timer may fire 5 % early).
    if (sincePress.elapsed() < CustomButton::kReturnClickMs * 9 / 10)
        QCOMPARE(clicked.count(), 0);
    QTRY_COMPARE(clicked.count(), 1);
    QVERIFY(!button.isDown());
    // Released, the text is one pixel up and left of where it was.
    const QRect released = inkOf(rendered(button).copy(inside)).translated(inside.topLeft());
    // Moving the released text one pixel right and down has to give the pressed text exactly, in
    // position and in size.
    QCOMPARE(released.translated(1, 1), downText);

    // Other keys take the standard way: Space clicks on release.
    QTest::keyClick(&button, Qt::Key_Space);
    // The second click is there at once, without the delay that Return has.
    QCOMPARE(clicked.count(), 2);
}

void TestButtonsAndBorders::bordersThinAndThick_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("thinLine");  // black when thin
    // The outermost pixel of the strip: row 0 at the top, row 1 at the bottom, column 0 on the
    // left and column 3 on the right. The thin line lies one pixel further in.
    QTest::addColumn<QPoint>("thickOnly"); // black only when thick

    QTest::newRow("top") << int(CustomBorder::Top) << QSize(50, 2) << QPoint(25, 1) << QPoint(25, 0);
    QTest::newRow("bottom") << int(CustomBorder::Bottom) << QSize(50, 2) << QPoint(25, 0) << QPoint(25, 1);
    QTest::newRow("left") << int(CustomBorder::Left) << QSize(4, 40) << QPoint(1, 20) << QPoint(0, 20);
    QTest::newRow("right") << int(CustomBorder::Right) << QSize(4, 40) << QPoint(2, 20) << QPoint(3, 20);
}

void TestButtonsAndBorders::bordersThinAndThick()
{
    QFETCH(int, position);
    QFETCH(QSize, size);
    QFETCH(QPoint, thinLine);
    QFETCH(QPoint, thickOnly);
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    QWidget parent;
    // A white ground makes sure that a black pixel was painted by the border.
    parent.setStyleSheet(QStringLiteral("background: white;"));
    auto* border = new CustomBorder(CustomBorder::BorderPosition(position), &parent);
    // The strip's own dimension comes from the style library.
    if (position <= CustomBorder::Bottom) {
        // The border fixes its own thickness and the test sets the length alone. The size check
        // below then covers both against the table's 2 and 4 pixels.
        QCOMPARE(border->maximumHeight(), PanelFixture::style()->customBorderHorizontalBorderHeight());
        border->setFixedWidth(size.width());
    } else {
        QCOMPARE(border->maximumWidth(), PanelFixture::style()->customBorderVerticalBorderWidth());
        border->setFixedHeight(size.height());
    }
    QCOMPARE(border->size(), size);
    QVERIFY(border->isThin());
    QImage image = rendered(*border);
    QVERIFY(isBlack(image, thinLine.x(), thinLine.y()));
    QVERIFY(!isBlack(image, thickOnly.x(), thickOnly.y()));

    border->setBorderThickness(true);
    image = rendered(*border);
    QVERIFY(isBlack(image, thinLine.x(), thinLine.y()));
    QVERIFY(isBlack(image, thickOnly.x(), thickOnly.y()));

    // Back to thin: the outer line has to disappear again, not just be added once.
    border->setBorderThickness(false);
    image = rendered(*border);
    QVERIFY(isBlack(image, thinLine.x(), thinLine.y()));
    QVERIFY(!isBlack(image, thickOnly.x(), thickOnly.y()));
}

void TestButtonsAndBorders::scrollAreaEnds()
{
    TestScrollArea area(nullptr);
    auto* content = new QWidget;
    // 1000 pixels of content in an area 200 high, so there is a long way to scroll between the two
    // ends.
    content->setFixedSize(100, 1000);
    area.setWidget(content);
    area.resize(150, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    QVERIFY(area.isVerticalScrollBarVisible());
    // The argument chooses the end: true asks for the top, false for the bottom. A new area stands
    // at the top.
    QVERIFY(area.isVerticalScrollBarVisibleAndReachOneEnd(true));
    QVERIFY(!area.isVerticalScrollBarVisibleAndReachOneEnd(false));
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    QVERIFY(!area.isVerticalScrollBarVisibleAndReachOneEnd(true));
    QVERIFY(area.isVerticalScrollBarVisibleAndReachOneEnd(false));
    area.scrollToTheTop();
    QCOMPARE(area.verticalScrollBar()->value(), 0);

    // Switched off: no end is reached, even at the top.
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QVERIFY(!area.isVerticalScrollBarVisible());
    // The value is still 0, but without a visible bar neither end counts as reached.
    QVERIFY(!area.isVerticalScrollBarVisibleAndReachOneEnd(true));
    area.verticalScrollBar()->setValue(50);
    area.scrollToTheTop();
    // A hidden scroll bar still holds a value, and scrollToTheTop() has to leave it at 50 while
    // the bar is switched off.
    QCOMPARE(area.verticalScrollBar()->value(), 50);

    // Content that fits needs no scroll bar.
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content->setFixedSize(100, 50);
    // The bar goes when the area lays itself out again, which may take a turn of the event loop.
    QTRY_VERIFY(!area.isVerticalScrollBarVisible());
    QVERIFY(!area.isVerticalScrollBarVisibleAndReachOneEnd(true));
}

QTEST_MAIN(TestButtonsAndBorders)
#include "tst_buttonsandborders.moc"
