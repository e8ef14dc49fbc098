/*
 * Checks how widget text is shortened to a pixel width or a character count, how a combo box is
 * filled, and how a widget's global geometry and focus ancestry are found. A slot with a _data
 * partner runs once per row of the table that the partner builds, fetching its columns by name.
 * init() and cleanup() wrap each of those runs in a new database fixture, which only the character
 * and placeholder tests read directly. The pixel tests share one font and mostly derive their
 * limits from widths measured with it.
 */
#include "customwidgets/customcombobox.h"
#include "customwidgets/widgetutils.h"
#include "database/ifieldattributetable.h"
#include "fieldlayout/layoutfield.h"

#include "editors_fixture.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Shortening by pixels marks the cut with this single character, whereas shortening by character
// count uses three full stops, as the characterShortening rows show.
const QString kWidgetUtilsTestEllipsis = QString(QChar(0x2026));

QFont widgetUtilsTestFont()
{
    QFont font(QStringLiteral("Roboto"));
    // A size in pixels does not change with the screen's DPI, as one in points would.
    font.setPixelSize(20);
    return font;
}

// Shortening as it was first written: one character dropped at a time,
// the rest measured each time. Right, but its cost grows with the square
// of the text's length.
QString widgetUtilsTestDropOneByOne(bool keepEnd, const QString& text, const QFont& font, int limit)
{
    const QFontMetrics metrics(font);
    QString candidate = text;
    int n = text.size();
    // The first pass measures the bare text, so a text that fits comes back without an ellipsis.
    // At n = 0 the loop ends with the ellipsis alone, even where that is wider than the limit.
    while (n > 0 && metrics.horizontalAdvance(candidate) > limit) {
        --n;
        // Each candidate is cut from the original text, not from the previous candidate, so it
        // holds just one ellipsis: "Holstein" gives "Holstei…", then "Holste…".
        candidate = keepEnd ? kWidgetUtilsTestEllipsis + text.right(n) : text.left(n) + kWidgetUtilsTestEllipsis;
    }
    return candidate;
}

} // namespace

class TestWidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void numericLike_data();
    void numericLike();
    void pixelShortening_data();
    void pixelShortening();
    void sameAsDroppingOneByOne_data();
    void sameAsDroppingOneByOne();
    void longTextCostsNoMore_data();
    void longTextCostsNoMore();
    void widthBound_data();
    void widthBound();
    void characterShortening_data();
    void characterShortening();
    void placeholderKept_data();
    void placeholderKept();
    void comboBoxFilling();
    void geometry();

private:
    std::unique_ptr<EditorsFixture> m_fixture;
};

void TestWidgetUtils::init()
{
    // A failed open ends the run here, before the test body can use the fixture.
    m_fixture = std::make_unique<EditorsFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestWidgetUtils::cleanup()
{
    // The assignment in init() constructs the new fixture before it destroys an old one. Emptying
    // the pointer here keeps two fixtures from existing at once.
    m_fixture.reset();
}

// Digits may be mixed with spaces, a minus sign and a point, but at least one digit is required
// and a single letter makes the text non-numeric. The answer decides which end of a text survives
// shortening.
void TestWidgetUtils::numericLike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("digits") << "123456789" << true;
    QTest::newRow("minus one point five") << "-1.5" << true;
    QTest::newRow("spaced EID") << "982 000123456789" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces only") << "   " << false;
    QTest::newRow("dots and dashes") << "-.-." << false;
    QTest::newRow("letter among digits") << "12a4" << false;
}

void TestWidgetUtils::numericLike()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(widgetutilsimpl::isNumericLikeText(text), numeric);
}

// The limit is the width of the expected result, so that exactly it fits.
void TestWidgetUtils::pixelShortening_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Pixels added to the measured width of the expected result to form the limit.
    QTest::addColumn<int>("extraPx");
    const QString e = kWidgetUtilsTestEllipsis;
    // The limit is the width of "…789"; keeping one more digit, "…6789", would exceed it.
    QTest::newRow("number keeps its end") << false << "123456789" << e + "789" << 0;
    QTest::newRow("text keeps its start") << false << "Holstein" << "Hol" + e << 0;
    // The same word as in the row above, but fromLeft drops characters from the start even though
    // the text is not numeric.
    QTest::newRow("ID keeps its end") << true << "Holstein" << e + "ein" << 0;
    QTest::newRow("EID keeps its last digits") << true << "982000123456789" << e + "6789" << 0;
    // The spare pixel is too little for the "s" of "Hols…", so the result stays the same as
    // without it.
    QTest::newRow("one pixel short of the next") << false << "Holstein" << "Hol" + e << 1;
    // The limit equals the text's own width, which shows that the comparison is inclusive and that
    // a fitting text gets no ellipsis.
    QTest::newRow("fits unchanged") << false << "Hol" << "Hol" << 0;
}

void TestWidgetUtils::pixelShortening()
{
    QFETCH(bool, fromLeft);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, extraPx);
    const QFont font = widgetUtilsTestFont();
    const int limit = QFontMetrics(font).horizontalAdvance(expected) + extraPx;
    QCOMPARE(widgetutilsimpl::truncate(fromLeft, text, font, limit), expected);
    // Narrower than the ellipsis: the ellipsis alone. No limit (0 or
    // less): the whole text.
    QCOMPARE(widgetutilsimpl::truncate(fromLeft, text, font, 1), kWidgetUtilsTestEllipsis);
    QCOMPARE(widgetutilsimpl::truncate(fromLeft, text, font, 0), text);
    QCOMPARE(widgetutilsimpl::truncate(fromLeft, text, font, -5), text);
}

void TestWidgetUtils::sameAsDroppingOneByOne_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<QString>("text");
    QTest::newRow("session name") << false << "Weaners autumn mob, paddock 12 north";
    // Kerning makes a text narrower than the sum of its letters, so a search that added up single
    // letter widths would cut at a different place than one that measures whole candidates.
    QTest::newRow("kerned pairs") << false << "AVAWAY To Ty LT WAVY Yo";
    QTest::newRow("ID") << true << "NZ-123-ABC-456-XYZ";
    // fromLeft is false here, so it is the numeric check that makes the end survive.
    QTest::newRow("number") << false << "982 000123456789 000";
    QTest::newRow("accents and CJK") << false << QStringLiteral("\u00d1and\u00fa \u725b\u7fa4 \u00d6l");
    // Longer than what is measured at the narrow widths below.
    QTest::newRow("long text") << false << QString(QStringLiteral("Mixed mob of ewes, ")).repeated(10);
    QTest::newRow("long ID") << true << QString(QStringLiteral("ABC123")).repeated(30);
}

// Searching the length gives what dropping one character at a time gave,
// at every width from none to the whole text.
void TestWidgetUtils::sameAsDroppingOneByOne()
{
    QFETCH(bool, fromLeft);
    QFETCH(QString, text);
    const QFont font = widgetUtilsTestFont();
    // The reference helper has to be told which end to keep, so the rule is repeated here: the end
    // survives for IDs and for numeric text.
    const bool keepEnd = fromLeft || widgetutilsimpl::isNumericLikeText(text);
    const int whole = QFontMetrics(font).horizontalAdvance(text);
    // Tries about 60 widths per text: a width of 600 gives steps of 10. Below 60 the division
    // yields 0, and qMax then keeps the loop advancing.
    const int step = qMax(1, whole / 60);
    // Starts at 1 because 0 means no limit to truncate(), while the helper would shorten to the
    // bare ellipsis there.
    for (int limit = 1; limit <= whole + 2; limit += step) {
        QCOMPARE(widgetutilsimpl::truncate(fromLeft, text, font, limit),
                 widgetUtilsTestDropOneByOne(keepEnd, text, font, limit));
    }
}

void TestWidgetUtils::longTextCostsNoMore_data()
{
    QTest::addColumn<bool>("fromLeft");
    QTest::addColumn<QString>("unit");
    QTest::newRow("text keeps its start") << false << "Session name ";
    QTest::newRow("ID keeps its end") << true << "AB12";
    QTest::newRow("number keeps its end") << false << "1234 ";
}

// A session name of a megabyte came through the web API, and the sessions
// screen did not answer for minutes: shortened, it reads as a short text
// shortened, within a time that does not grow with its length.
void TestWidgetUtils::longTextCostsNoMore()
{
    QFETCH(bool, fromLeft);
    QFETCH(QString, unit);
    const QFont font = widgetUtilsTestFont();
    const int limit = 300;
    const QString shortText = unit.repeated(200);
    // The short text of 200 units supplies the expected result, so no shortened string has to be
    // written out for the font in use.
    const QString expected = widgetutilsimpl::truncate(fromLeft, shortText, font, limit);
    // Makes sure that shortening took place; if the short text fitted whole, it could not stand
    // for the longer ones.
    QVERIFY(expected.size() < shortText.size());
    for (const int characters : {30000, 1 << 20}) {
        // Integer division keeps to whole units: 30000 / 13 gives 2307 repeats of "Session name ",
        // or 29991 characters.
        const QString longText = unit.repeated(characters / unit.size());
        QElapsedTimer clock;
        clock.start();
        const QString shortened = widgetutilsimpl::truncate(fromLeft, longText, font, limit);
        // Read before the comparison, so that only truncate() is timed.
        const qint64 elapsedMs = clock.elapsed();
        // Both texts start and end with whole units.
        QCOMPARE(shortened, expected);
        QVERIFY2(elapsedMs < 1000, qPrintable(QStringLiteral("%1 characters: %2 ms").arg(characters).arg(elapsedMs)));
    }
}

void TestWidgetUtils::widthBound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bounded");
    QTest::newRow("session name") << "Session_001" << true;
    QTest::newRow("kerned pairs") << "AVAWAY To Ty LT" << true;
    // The ÿ is U+00FF, the last Latin-1 character, so the bound is expected to reach to the very
    // end of that range.
    QTest::newRow("accents and signs") << "Ñandú Öl ÿ ½ ©" << true;
    QTest::newRow("wide letters") << "WWWWMMMMWWWW" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("current session mark") << QStringLiteral("\u2217Session_001") << false;
    QTest::newRow("tab") << "Pen\t1" << false;
    // U+00AD lies within Latin-1 and still has no bound, so being in that range is not enough.
    QTest::newRow("soft hyphen") << QStringLiteral("Wea\u00adners") << false;
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u725b\u7fa4") << false;
}

// The bound never falls short of the shaped width, and a text taken on its
// bound reads as the measured one would at every width around its own.
void TestWidgetUtils::widthBound()
{
    QFETCH(QString, text);
    QFETCH(bool, bounded);
    const QFont font = widgetUtilsTestFont();
    const TextWidthBound bound(font);
    const int exact = QFontMetrics(font).horizontalAdvance(text);
    if (!bounded) {
        // A width cannot be -1, so the value tells a caller that there is no bound and that the
        // text must be measured.
        QCOMPARE(bound.of(text), -1);
    } else {
        QVERIFY2(bound.of(text) >= exact, qPrintable(QStringLiteral("%1 < %2").arg(bound.of(text)).arg(exact)));
        // Close enough to spare the shaping of a text with room to spare.
        QVERIFY(bound.of(text) <= exact + 2 * text.size() + 2);
    }
    // The room at width 0 is the fixed part of the sum, so exact - room is the widget width at
    // which the text just fits.
    const int room = WidgetUtils::fieldTextRoom(0);
    // The range begins three pixels too narrow and ends 3n + 3 pixels beyond the fit for n
    // characters. That lies past the largest bound accepted above, 2n + 2, so widths on both sides
    // of the bound are compared.
    for (int width = exact - room - 3; width <= exact - room + 3 * text.size() + 3; ++width) {
        QCOMPARE(WidgetUtils::formatAsField({}, text, font, width, bound),
                 WidgetUtils::formatAsField({}, text, font, width));
    }
}

void TestWidgetUtils::characterShortening_data()
{
    QTest::addColumn<bool>("idField");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The three full stops count towards the limit: of 5 characters, 2 are left for the text, here
    // "78".
    QTest::newRow("number keeps its end") << false << 5 << "12345678" << "...78";
    QTest::newRow("text keeps its start") << false << 5 << "Longname" << "Lo...";
    QTest::newRow("ID keeps its end") << true << 5 << "Longname" << "...me";
    // Five characters at a limit of 5 stay whole, so only a longer text is cut.
    QTest::newRow("at the limit") << false << 5 << "Short" << "Short";
    QTest::newRow("no limit") << false << -1 << "Longname" << "Longname";
    QTest::newRow("empty") << false << 5 << "" << "";
}

void TestWidgetUtils::characterShortening()
{
    QFETCH(bool, idField);
    QFETCH(int, limit);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    IFieldAttributeTable* fat = m_fixture->app()->fieldAttributeTable();
    auto layoutField = QSharedPointer<LayoutField>::create(QStringLiteral("vid"), true, fat,
                                                           m_fixture->app()->fieldManager());
    QVERIFY(layoutField->field());
    // Set on the field itself, as the ID flag alone separates the "Longname" rows that keep the
    // start and the end.
    layoutField->field()->setIDType(idField);
    // A stored 0 would fall back to the type's width; -1 is no limit.
    QVERIFY(fat->setAttribute(QStringLiteral("vid"), IFieldAttributeTable::kMaxNumOfDisplayCharsColumnName, limit));
    // The limit was written to the table after the field was made, so this confirms that the field
    // sees the new value before the shortening relies on it.
    QCOMPARE(layoutField->field()->maxDisplayChars(), limit);
    QCOMPARE(widgetutilsimpl::truncate(layoutField, QVariant(text)), expected);
    // Without a widget a general field is shortened by characters too.
    QCOMPARE(WidgetUtils::formatAsField(layoutField, QVariant(text), static_cast<const QWidget*>(nullptr)), expected);
}

void TestWidgetUtils::placeholderKept_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("general") << "generaltype";
    QTest::newRow("date") << "datetype";
    QTest::newRow("time") << "timetype";
    QTest::newRow("relational") << "relationaltype";
}

// The placeholder "---" must come through whole for each field type, although the widget leaves
// almost no room for text.
void TestWidgetUtils::placeholderKept()
{
    QFETCH(QString, type);
    IFieldAttributeTable* fat = m_fixture->app()->fieldAttributeTable();
    auto layoutField = QSharedPointer<LayoutField>::create(QStringLiteral("vid"), true, fat,
                                                           m_fixture->app()->fieldManager());
    QVERIFY(layoutField->field());
    layoutField->field()->setType(Field::FATStringToFieldType(type));
    // Stops a row whose type string was not recognised, as it would not exercise the type it
    // names.
    QVERIFY(layoutField->field()->type() != FieldType::Unknown);
    QWidget narrow;
    narrow.resize(8, 20);
    QCOMPARE(WidgetUtils::formatAsField(layoutField, QVariant(QStringLiteral("---")), &narrow), QStringLiteral("---"));
    // A width limit of exactly 0 leaves any text whole.
    QCOMPARE(WidgetUtils::formatAsField(QSharedPointer<LayoutField>(), QVariant(QStringLiteral("Holstein")),
                                        widgetUtilsTestFont(), 4),
             QStringLiteral("Holstein"));
    // A null value gives an empty text and not the placeholder; QString's comparison treats null
    // and empty alike.
    QCOMPARE(WidgetUtils::formatAsField(layoutField, QVariant(), &narrow), QString());
}

void TestWidgetUtils::comboBoxFilling()
{
    CustomComboBox box(nullptr, nullptr, 5, false, false, false, true, 10);
    // The signal is overloaded, so qOverload picks the int form. The spy is attached before
    // filling, so that a signal sent meanwhile would be counted.
    QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    WidgetUtils::populateComboBox(&box, {QStringLiteral("Off"), QStringLiteral("On")}, {QVariant(0), QVariant(1)});
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemData(1, Qt::UserRole), QVariant(1));
    QCOMPARE(box.itemText(0), QStringLiteral("Off"));
    QVERIFY(box.itemData(0, Qt::FontRole).isValid());
    // Adding the first item to an empty combo box normally moves the current index from -1 to 0
    // and signals it; a count of 0 shows that filling keeps this silent.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!box.signalsBlocked());

    // Blocked before, blocked after.
    box.blockSignals(true);
    WidgetUtils::populateComboBox(&box, {QStringLiteral("A")}, {QVariant(7)});
    QVERIFY(box.signalsBlocked());
    // One item, not three: filling replaces the earlier items instead of appending to them.
    QCOMPARE(box.count(), 1);

    // Lists of different lengths change nothing.
    WidgetUtils::populateComboBox(&box, {QStringLiteral("B"), QStringLiteral("C")}, {QVariant(1)});
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.itemText(0), QStringLiteral("A"));
}

void TestWidgetUtils::geometry()
{
    QWidget window;
    window.setGeometry(40, 30, 300, 200);
    // Owned by the window through its parent, so it is not deleted here.
    auto* child = new QWidget(&window);
    child->setGeometry(10, 20, 50, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The expected origin is taken from where the window really is, since a window manager may not
    // honour the position asked for above.
    const QPoint origin = window.mapToGlobal(QPoint(10, 20));
    QCOMPARE(WidgetUtils::findWidgetGlobalGeometry(child), QRect(origin, QSize(50, 40)));

    child->setFocusPolicy(Qt::StrongFocus);
    // Keyboard focus only goes to a widget in the active window, so activation comes before
    // setFocus().
    QApplication::setActiveWindow(&window);
    child->setFocus();
    // Focus may arrive only once events are processed, so the check is retried until it holds or
    // times out.
    QTRY_COMPARE(QApplication::focusWidget(), child);
    // The list starts with the focused widget itself and goes outwards to its window.
    QCOMPARE(WidgetUtils::focusWidgetDirectAncestorList(), (QList<QWidget*>{child, &window}));
}

QTEST_MAIN(TestWidgetUtils)
#include "tst_widgetutils.moc"
