// The label classes' drawing rules: the form label keeps its colon, the elided
// label reports a change of its state once, the digit label fills its box
// with the whole digit (its foot inside the box at the live weight's size
// on both panels), the number label keeps its right edge and the focusable
// label hands focus on.

#include "customwidgets/customdigitlabel.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customnumberlabel.h"
#include "customwidgets/elidedlabel.h"
#include "style/applicationfonts.h"

#include "editors_fixture.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

QImage renderedLabel(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the dark pixels.
QRect labelInk(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// What a plain painter draws of the text in the label's place.
QImage expectedLabel(const QWidget& label, const QString& text, int alignment)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(label.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(QRect(QPoint(0, 0), label.size()), alignment, text);
    return image;
}

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return font;
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void formLabelFitsItsWidth_data();
    void formLabelFitsItsWidth();
    void formLabelSizes();
    void elidedLabelReportsOnce();
    void elidedLabelRightAligned();
    void digitLabelFillsItsBox();
    void digitLabelFollowsItsChanges_data();
    void digitLabelFollowsItsChanges();
    void digitFootInsideTheLabel_data();
    void digitFootInsideTheLabel();
    void numberLabelKeepsItsRightEdge();
    void focusableLabelHandsFocusOn();
};

void TestLabels::formLabelFitsItsWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitting"); // sized for this text
    QTest::addColumn<int>("extra");       // pixels more than that
    QTest::addColumn<QString>("drawn");

    QTest::newRow("whole text fits") << "Weight:" << "Weight:" << 0 << "Weight:";
    QTest::newRow("colon kept, prefix shortened") << "Weight:" << "Wei:" << 2 << "Wei:";
    QTest::newRow("colon alone") << "Weight:" << ":" << 0 << ":";
    QTest::newRow("not even the colon") << "Weight:" << ":" << -1 << "";
    QTest::newRow("no colon: longest prefix") << "Weight" << "Weig" << 1 << "Weig";
    QTest::newRow("no colon, nothing fits") << "Weight" << "W" << -1 << "";
}

void TestLabels::formLabelFitsItsWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, fitting);
    QFETCH(int, extra);
    QFETCH(QString, drawn);
    CustomFormFieldLabel label(text, nullptr);
    label.setFont(labelFont());
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.resize(QFontMetrics(labelFont()).horizontalAdvance(fitting) + extra, 30);
    QCOMPARE(renderedLabel(label), expectedLabel(label, drawn, Qt::AlignLeft | Qt::AlignVCenter));
}

void TestLabels::formLabelSizes()
{
    CustomFormFieldLabel label(QStringLiteral("Tag:"), nullptr);
    label.setFont(labelFont());
    label.setMaximumWidth(130);
    QCOMPARE(label.sizeHint().width(), 130);
    QCOMPARE(label.minimumSizeHint(), QSize(0, 0));
    label.setFixedSizeForText();
    const QFontMetrics metrics(labelFont());
    QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(QStringLiteral("Tag:")), metrics.height()));
}

void TestLabels::elidedLabelReportsOnce()
{
    ElidedLabel label(QString(), nullptr);
    label.setFont(labelFont());
    const QFontMetrics metrics(labelFont());
    // Two lines' worth of words.
    label.setText(QStringLiteral("Start a new session"));
    label.resize(metrics.horizontalAdvance(QStringLiteral("Start a new")) + 4, metrics.lineSpacing() * 3);
    QSignalSpy changes(&label, &ElidedLabel::elisionChanged);
    QVERIFY(!labelInk(renderedLabel(label)).isEmpty());
    QVERIFY(!label.isElided());
    QCOMPARE(changes.count(), 0);

    label.resize(label.width(), metrics.lineSpacing() + 2);
    renderedLabel(label);
    QVERIFY(label.isElided());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    renderedLabel(label);
    QCOMPARE(changes.count(), 1);
    // The one line ends in an ellipsis.
    QCOMPARE(labelInk(renderedLabel(label)).height() < metrics.lineSpacing() + 2, true);

    label.resize(label.width(), metrics.lineSpacing() * 3);
    renderedLabel(label);
    QVERIFY(!label.isElided());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(label.property("isElided").toBool(), false);
}

void TestLabels::elidedLabelRightAligned()
{
    ElidedLabel label(QStringLiteral("Save"), nullptr);
    label.setFont(labelFont());
    label.resize(200, 40);
    const QRect left = labelInk(renderedLabel(label));
    label.setAlignment(Qt::AlignRight);
    const QRect right = labelInk(renderedLabel(label));
    QVERIFY(left.left() < 5);
    QVERIFY(right.right() >= 195);
    QCOMPARE(right.width(), left.width());
}

void TestLabels::digitLabelFillsItsBox()
{
    CustomDigitLabel label(nullptr);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(60);
    label.setFont(font);
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    label.resize(40, 80);
    label.setText(QStringLiteral("8"));
    const QRect ink = labelInk(renderedLabel(label));
    // The digit's ink reaches every edge (within the scaling's rounding).
    QVERIFY2(ink.left() <= 2 && ink.top() <= 3 && ink.right() >= 37 && ink.bottom() >= 77,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));

    // A decimal point is scaled uniformly and sits on the bottom edge.
    label.setText(QStringLiteral("."));
    const QRect point = labelInk(renderedLabel(label));
    QVERIFY(point.bottom() >= 77);
    QVERIFY(qAbs(point.width() - point.height()) <= 3);
    QVERIFY(point.left() <= 2 && point.right() >= 37);

    label.setText(QString());
    QVERIFY(labelInk(renderedLabel(label)).isEmpty());
}

void TestLabels::digitLabelFollowsItsChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("colour");
    // Drawn first as a black "3" at 40x80 in DejaVu Sans Mono, then changed to this.
    QTest::newRow("another digit") << "8" << QSize(40, 80) << "DejaVu Sans Mono" << "black";
    QTest::newRow("wider") << "3" << QSize(60, 80) << "DejaVu Sans Mono" << "black";
    QTest::newRow("another face") << "3" << QSize(40, 80) << "DejaVu Serif" << "black";
    QTest::newRow("another colour") << "3" << QSize(40, 80) << "DejaVu Sans Mono" << "green";
    QTest::newRow("unchanged") << "3" << QSize(40, 80) << "DejaVu Sans Mono" << "black";
}

void TestLabels::digitLabelFollowsItsChanges()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QString, family);
    QFETCH(QString, colour);
    const auto setUp = [](CustomDigitLabel& label, const QString& shown, const QSize& box, const QString& face,
                          const QString& ink) {
        QFont font(face);
        font.setPixelSize(60);
        label.setFont(font);
        label.setStyleSheet(QStringLiteral("background: white; color: %1;").arg(ink));
        label.resize(box);
        label.setText(shown);
    };
    CustomDigitLabel label(nullptr);
    setUp(label, QStringLiteral("3"), QSize(40, 80), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("black"));
    const QImage first = renderedLabel(label);
    setUp(label, text, size, family, colour);
    CustomDigitLabel fresh(nullptr);
    setUp(fresh, text, size, family, colour);
    const QImage expected = renderedLabel(fresh);
    QCOMPARE(renderedLabel(label), expected);
    // Each change shows.
    QCOMPARE(first == expected, QString(QTest::currentDataTag()) == QLatin1String("unchanged"));
}

void TestLabels::digitFootInsideTheLabel_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("digit");
    // The boxes of the live weight's digits on the weighing screen of each
    // panel; digits whose head and foot are both round.
    const QList<QPair<LcdDisplay::ScreenType, QSize>> boxes = {{LcdDisplay::Screen800by480, QSize(121, 246)},
                                                                {LcdDisplay::Screen1024by600, QSize(204, 321)}};
    for (const auto& [panel, box] : boxes) {
        for (const char* digit : {"0", "3", "8"})
            QTest::addRow("%dx%d %s", box.width(), box.height(), digit)
                << int(panel) << box << QString::fromLatin1(digit);
    }
}

void TestLabels::digitFootInsideTheLabel()
{
    QFETCH(int, panel);
    QFETCH(QSize, box);
    QFETCH(QString, digit);
    // The faces the program draws with, as start-up installs them, and the
    // live weight's font of the panel.
    ApplicationFonts::install();
    EditorsFixture fixture{LcdDisplay::ScreenType(panel)};
    CustomDigitLabel label(nullptr);
    label.setFont(FontFactory::current()->liveWeightLabelBaseFont());
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    label.resize(box);
    label.setText(digit);
    const QImage image = renderedLabel(label);

    // The ink of each row: where it starts and ends.
    int top = -1;
    int bottom = -1;
    QVector<int> widths(image.height(), 0);
    for (int y = 0; y < image.height(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        if (left < 0)
            continue;
        widths[y] = right - left + 1;
        if (top < 0)
            top = y;
        bottom = y;
    }
    QVERIFY(top >= 0);
    // The digit reaches from the top edge to the bottom edge...
    QVERIFY2(top <= 2 && bottom >= image.height() - 3,
             qPrintable(QStringLiteral("ink rows %1 to %2").arg(top).arg(bottom)));
    // ...and its lowest row of ink is the end of its round foot, as narrow as
    // the top of its round head, not a wide stroke cut off by the edge.
    const int widest = *std::max_element(widths.cbegin(), widths.cend());
    QVERIFY2(widths.at(bottom) <= widest / 3 && widths.at(bottom) <= 2 * widths.at(top) + 4,
             qPrintable(QStringLiteral("the foot's last row is %1 pixels wide, the head's first %2, the widest %3")
                            .arg(widths.at(bottom))
                            .arg(widths.at(top))
                            .arg(widest)));
}

void TestLabels::numberLabelKeepsItsRightEdge()
{
    CustomNumberLabel label(nullptr);
    label.setFont(labelFont());
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    label.resize(150, 40);
    label.setText(QStringLiteral("123.4"));
    const QRect longer = labelInk(renderedLabel(label));
    label.setText(QStringLiteral("7"));
    const QRect shorter = labelInk(renderedLabel(label));
    // The text's advance ends at the right edge: the ink, less the last
    // glyph's right bearing.
    QVERIFY2(longer.right() >= 144 && shorter.right() >= 144,
             qPrintable(QStringLiteral("%1 %2").arg(longer.right()).arg(shorter.right())));
    // The same baseline whatever the digits.
    QCOMPARE(shorter.bottom(), longer.bottom());

    // A percentage spacing widens the box by the rest of a '9'.
    QFont spaced = labelFont();
    spaced.setLetterSpacing(QFont::PercentageSpacing, 50);
    label.setFont(spaced);
    const QFontMetrics metrics(spaced);
    const int extra =
        int(metrics.horizontalAdvance(QStringLiteral("7")) + 0.5 * metrics.horizontalAdvance(QLatin1Char('9')));
    QVERIFY(qAbs(labelInk(renderedLabel(label)).left() - (150 - extra)) <= 3);
    label.setFont(labelFont());

    // Outside digit mode the text starts at the left.
    label.setDigitMode(false);
    QVERIFY(labelInk(renderedLabel(label)).left() <= 3);
}

void TestLabels::focusableLabelHandsFocusOn()
{
    QWidget window;
    auto* label = new CustomFocusableLabel(QStringLiteral("Tag:"), &window);
    auto* buddy = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    label->setBuddyWidgetToReceiveFocus(nullptr);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    label->setBuddyWidgetToReceiveFocus(buddy);
    QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    label->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), buddy);

    // A buddy that is gone leaves the focus with the label.
    other->setFocus();
    delete buddy;
    QCOMPARE(label->buddyWidget(), nullptr);
    label->setFocus();
    QCOMPARE(QApplication::focusWidget(), label);
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
