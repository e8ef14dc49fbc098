// The sizes, colours and style sheets of both panels: samples of each group,
// the rules that tie getters to each other, to the screen size and to the
// fonts, and the library's life (made for the fitted panel, changed, refused).

#include "style/seveninchscreenstyleattributelibrary_1024by600.h"
#include "style/seveninchscreenstyleattributelibrary_800by600.h"
#include "style/styleattributelibrary.h"
#include "customwidgets/colouredtextlabel.h"

#include "panel_fixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

// Checks a style library through two kinds of setup. Values that need no fonts are read from
// libraries built directly on the stack with a null parent. Font heights and the library in
// current use need a PanelFixture, and the style and font pointers are fetched only once it
// stands. Small subclasses override one getter each, so that a value derived from it can be told
// from one that merely has the right number. Expected font values are computed here with
// QFontMetrics, through this helper for heights, so they follow the fonts installed on the
// machine.
int heightOf(const QFont& font)
{
    return QFontMetrics(font).height();
}

// A library with another screen width, to show what follows from it.
class NarrowLibrary : public SevenInchScreenStyleAttributeLibrary_1024by600
{
public:
    using SevenInchScreenStyleAttributeLibrary_1024by600::SevenInchScreenStyleAttributeLibrary_1024by600;
    // Works because the inherited getters call this one virtually; a getter with its own literal
    // would not notice the change.
    int screenWidth() const override { return 700; }
};

// A library with another general grey.
class OtherGreyLibrary : public SevenInchScreenStyleAttributeLibrary_800by600
{
public:
    using SevenInchScreenStyleAttributeLibrary_800by600::SevenInchScreenStyleAttributeLibrary_800by600;
    const char* generalGreyBackgroundColour() const override { return "#123456"; }
};

// A widget painted as the top bar paints itself: the brush over its whole
// rectangle, under labels that let it show through.
class PaintedLookHost : public QWidget
{
public:
    // The brush is held by value, so the host does not depend on the library that supplied it.
    explicit PaintedLookHost(const QBrush& brush)
        : m_brush(brush)
    {
    }

protected:
    // Qt paints a parent before its children, so the fill lies beneath the labels.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_brush);
    }

private:
    QBrush m_brush;
};

} // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta-type system. The macro has to stand
// outside any namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(QMargins)

class TestStyleAttributeLibrary : public QObject
{
    Q_OBJECT

private slots:
    void panelGeometry_data();
    void panelGeometry();
    void sharedValuesAreTheSameOnBothPanels();
    void fontValuesFollowThePanelsFonts_data();
    void fontValuesFollowThePanelsFonts();
    void fontValuesDifferOnlyThroughTheFonts();
    void fontValuesFollowTheLanguage();
    void styleSheetsAndColours();
    void paintedLooksAsTheStyleSheets_data();
    void paintedLooksAsTheStyleSheets();
    void rulesFollowTheScreenWidth();
    void rulesFollowTheGeneralGrey();
    void changeLibraryFollowsTheNewPanel();
};

void TestStyleAttributeLibrary::panelGeometry_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("className");
    // The order of the numbers must match the list of getters in panelGeometry(), since the two
    // lists are compared position by position.
    QTest::addColumn<QList<int>>("sizes");
    // In QMargins order: left, top, right, bottom. Only the top differs between the panels, 80
    // against 64.
    QTest::addColumn<QMargins>("softKeyMargins");

    // screen width and height, menu height, wide and home-screen soft keys,
    // label width of animal details, wizard indent, slider length, key
    // spacing, icon spacing
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600) << "SevenInchScreenStyleAttributeLibrary_1024by600"
                              << QList<int>{1024, 600, 600, 768, 438, 170, 51, 40, 20, 10} << QMargins(0, 80, 5, 4);
    // Not every width is the same share of the screen on both panels. The wide soft keys take 3/4
    // of 1024, which is 768, but 640 of 800, where 3/4 would be 600. The label width is a sixth on
    // both: 170 and 133 after integer division. The class name says 800by600, while the height it
    // has to give is 480.
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480) << "SevenInchScreenStyleAttributeLibrary_800by600"
                             << QList<int>{800, 480, 480, 640, 352, 133, 40, 32, 14, 7} << QMargins(0, 64, 5, 4);
}

void TestStyleAttributeLibrary::panelGeometry()
{
    QFETCH(int, panel);
    QFETCH(QString, className);
    QFETCH(QList<int>, sizes);
    QFETCH(QMargins, softKeyMargins);
    // The braces matter: with round brackets this line would declare a function taking a parameter
    // called panel, and no fixture would be made.
    PanelFixture fixture{LcdDisplay::ScreenType(panel)};
    const AbstractStyleAttributeLibrary* style = PanelFixture::style();
    // The pointer is of the abstract type, so the meta-object is asked which class was really
    // created for the panel.
    QCOMPARE(QString::fromLatin1(style->metaObject()->className()), className);
    // The library is a child of the fixture's parent object, which therefore owns it.
    QCOMPARE(style->parent(), fixture.parent());
    const QList<int> actual{style->screenWidth(),
                            style->screenHeight(),
                            style->menuHeight(),
                            style->softKeyMenuWideWidth(),
                            style->softKeyMenuWidthOnHomeScreen(),
                            style->animalDetailsFormFieldLabelMaxWidth(),
                            style->newDataFieldWizardDialogIndentWidth(),
                            style->customScrollBarSliderMinLength(),
                            style->softKeyMenuInterKeySpace(),
                            style->softKeyMenuIconTextSpace()};
    QCOMPARE(actual, sizes);
    QCOMPARE(style->softKeyMenuMargins(), softKeyMargins);
    // The narrow soft-key bar: the height below the top bar shared by five
    // keys, plus 16.
    QCOMPARE(style->softKeyMenuNumItems(), 5);
    // The division is in whole pixels and comes before the 16 is added. With a top bar of 48, say,
    // the 480 panel gives 432 / 5 = 86, plus 16 = 102. The literal 5 is the key count checked just
    // above, so the two change together.
    QCOMPARE(style->softKeyMenuNormalWidth(), (style->screenHeight() - style->topMessageBarHeight()) / 5 + 16);
}

void TestStyleAttributeLibrary::sharedValuesAreTheSameOnBothPanels()
{
    // Stack objects with no parent: nothing else deletes them, and no fixture is needed for the
    // getters read here.
    const SevenInchScreenStyleAttributeLibrary_1024by600 large(nullptr);
    const SevenInchScreenStyleAttributeLibrary_800by600 small(nullptr);
    // Both are read through the abstract type, so an override added to just one of the classes
    // shows up here. A failure reports the line but not which of the two libraries was being read.
    for (const AbstractStyleAttributeLibrary* style :
         QList<const AbstractStyleAttributeLibrary*>{&large, &small}) {
        QCOMPARE(style->dialogWidth(), 550);
        QCOMPARE(style->dialogHeight(), 300);
        QCOMPARE(style->customBorderVerticalBorderWidth(), 4);
        QCOMPARE(style->customBorderHorizontalBorderHeight(), 2);
        QCOMPARE(style->subWindowHasCustomBorder(), false);
        QCOMPARE(style->customComboBoxMaxVisibleItems(), 15);
        QCOMPARE(style->dataEntryFormHeadingTopSeparationLineHeight(), 4);
        QCOMPARE(style->dataEntryFormSeparationLineHeight(), 5);
        QCOMPARE(style->animalDetailsSeparationLineHeight(), 3);
        QCOMPARE(style->loadCellSetupComboBoxAndLineEditMaxWidth(), 120);
        QCOMPARE(style->liveWeightDecimalPointLabelWidthToDigitLabelWidthRatio(), 0.3);
        QCOMPARE(style->liveWeightDigitHeightToWidthRatioConstraint(), 1.1);
        QCOMPARE(style->customTableViewAlternatingRowSecondColour(), QColor(224, 224, 224, 255));
        // Only the transparency is fixed; the red, green and blue parts are left open.
        QCOMPARE(style->messageWithHyperLinksWidgetBgColour().alpha(), 0);
        QCOMPARE(QString::fromLatin1(style->customComboBoxAndCustomLineEditBorderColourStrWhenNoFocus()),
                 QStringLiteral("#0072BC"));
        // The same border colour exists as text and as a QColor. Both are pinned to one value, so
        // that changing only one of the pair fails.
        QCOMPARE(style->customComboBoxAndCustomLineEditBorderColourWhenNoFocus(), QColor(0x00, 0x72, 0xBC));
        QCOMPARE(style->softKeyDefaultColour(), QStringLiteral("QFrame { color: black; background-color: #E0E0E0; }"));
    }
}

void TestStyleAttributeLibrary::fontValuesFollowThePanelsFonts_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
}

void TestStyleAttributeLibrary::fontValuesFollowThePanelsFonts()
{
    QFETCH(int, panel);
    PanelFixture fixture{LcdDisplay::ScreenType(panel)};
    const AbstractStyleAttributeLibrary* style = PanelFixture::style();
    const AbstractFontFactory* fonts = PanelFixture::fonts();
    // The bare font height, without any frame. Several rules below start from it, each adding its
    // own margin.
    const int editor = heightOf(fonts->dataEntryFormDefaultFieldFont());
    QCOMPARE(style->dataEntryFormEditorWidgetHeight(), editor);
    QCOMPARE(style->dataEntryFormFieldHeight(), editor + 2);
    QCOMPARE(style->dataEntryFormBigFieldHeight(), heightOf(fonts->dataEntryFormBigFieldFont()) + 2);
    QCOMPARE(style->dataEntryFormHeadingHeight(), heightOf(fonts->dataEntryFormHeadingFont()) + 9);
    // The cast drops the fraction: a font height of 33 gives 49.5 and so a bar of 49.
    QCOMPARE(style->topMessageBarHeight(), int(heightOf(fonts->messageBarFont()) * 1.5));
    // Starts from the editor height, not from the field height, which already has 2 added.
    QCOMPARE(style->subWindowDialogButtonWidgetHeight(), editor + 4 + 10);
    QCOMPARE(style->dataTableRowHeight(), heightOf(fonts->dataTableFieldFont()));
    // Two whole fields, each with its own 2 pixels: a font height of 30 gives 64, not 62.
    QCOMPARE(style->createNewSessionPageNoteFieldHeight(),
             (heightOf(fonts->createNewSessionPageFieldFont()) + 2) * 2);
    // The label is as wide as six capital W in its own font, so its width moves with the font and
    // not with the screen.
    QCOMPARE(style->draftingLimitLabelWidth(),
             QFontMetrics(fonts->draftingSetupNumberFont()).horizontalAdvance(QStringLiteral("WWWWWW")));
    // An empty text has no advance, which leaves just the 4 pixels of margin.
    QCOMPARE(style->dataTableSetupWidgetSetupButtonColumnWidth(QString()), 4);
    QCOMPARE(style->dataTableSetupWidgetSetupButtonColumnWidth(QStringLiteral("Setup")),
             QFontMetrics(fonts->dataTableSetupWidgetTableFont()).horizontalAdvance(QStringLiteral("Setup")) + 4);
}

void TestStyleAttributeLibrary::fontValuesDifferOnlyThroughTheFonts()
{
    // The form's field font is the same on both panels, the table's is
    // smaller on the small one: the heights follow.
    QList<int> formHeights;
    QList<int> tableHeights;
    for (const LcdDisplay::ScreenType panel : {LcdDisplay::Screen1024by600, LcdDisplay::Screen800by480}) {
        // Each pass has its own fixture, gone before the next panel's is made. That is why plain
        // numbers are collected and no library pointer is kept.
        PanelFixture fixture(panel);
        formHeights << PanelFixture::style()->dataEntryFormEditorWidgetHeight();
        tableHeights << PanelFixture::style()->dataTableRowHeight();
    }
    // Index 0 is the large panel and 1 the small one, in the order of the loop.
    QCOMPARE(formHeights.at(0), formHeights.at(1));
    QVERIFY(tableHeights.at(1) < tableHeights.at(0));
}

void TestStyleAttributeLibrary::fontValuesFollowTheLanguage()
{
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    // The same pointer is used across both language changes. The heights must therefore be worked
    // out at each call: a height stored when the library was made would still be the English one
    // after the switch to Chinese.
    const AbstractStyleAttributeLibrary* style = PanelFixture::style();
    const int english = style->dataTableRowHeight();
    // The second argument of QFont is a point size, so 28 is not the height in pixels; the height
    // comes from the font's metrics.
    QCOMPARE(english, heightOf(QFont(fontname::ROBOTO_CONDENSED, 28)));
    fixture.setLanguage(QStringLiteral("zh"));
    QCOMPARE(style->dataTableRowHeight(), heightOf(QFont(fontname::NOTO_CHINESE_CONDENSED, 25)));
    // Going back has to restore the first height exactly, so nothing of the Chinese font may
    // linger.
    fixture.setLanguage(QStringLiteral("en"));
    QCOMPARE(style->dataTableRowHeight(), english);
}

void TestStyleAttributeLibrary::styleSheetsAndColours()
{
    const SevenInchScreenStyleAttributeLibrary_800by600 style(nullptr);
    // The sheet is a template with the general grey put in. The checks look for a leftover
    // placeholder, count the places filled, and pin the first and last rules, without repeating
    // the whole text.
    const QString grey = style.subWindowGrayBackgroundStyleSheet();
    QVERIFY(!grey.contains(QLatin1String("%1")));
    QCOMPARE(grey.count(QLatin1String("#E0E0E0")), 3);
    QVERIFY(grey.startsWith(QLatin1String("QGroupBox {background-color: #E0E0E0; border-width: 0px; ")));
    QVERIFY(grey.endsWith(QLatin1String("QScrollBar {background-color: #FFFFFF}")));
    // The main screen and the sub-windows have no sheet of their own: both must equal the white
    // one, whatever its text is.
    QCOMPARE(style.mainScreenStyleSheet(), style.subWindowWhiteBackgroundStyleSheet());
    QCOMPARE(style.subWindowStyleSheet(), style.subWindowWhiteBackgroundStyleSheet());
    QCOMPARE(style.messageBarBgColourStyleSheet(), QStringLiteral("color: white; background-color: #505050;"));
    QCOMPARE(style.greyBackgroundStyleSheet(), QStringLiteral("background-color: #E0E0E0"));
    QCOMPARE(style.dataTableFullScreenWidgetHeadingStyleSheet(), style.greyBackgroundStyleSheet());
    QCOMPARE(style.softKeyHighlightColour(), QStringLiteral("QFrame { color: white; background-color: #707070; }"));
    QCOMPARE(style.defaultEditableWidgetStyleSheet(), style.defaultSelectedWidgetStyleSheet());
    // Whole sheets are compared character by character, so even the missing space after the first
    // semicolon counts.
    QCOMPARE(style.warningPopupDialogStyleSheet(),
             QStringLiteral("background-color: rgb(255, 212, 0);color: black;"));
    // x stays 0 while y runs from 0 to 1, so the colour changes from top to bottom only. Every row
    // of pixels has one colour, which the painted comparison further down can rely on.
    QCOMPARE(style.messageBarBgColourStyleSheetForRedMessage(),
             QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #FF0000, "
                            "stop: 1.0 #CD0000);color: white;"));
    QCOMPARE(style.customSingleColumnContextMenuOptionCategoryBgColour(), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(style.customSingleColumnContextMenuOptionCategoryTextColour(), QColor(0x90, 0x90, 0x90));
    QCOMPARE(style.dataEntryFormSeparationLineColour(), QColor(Qt::white));
    QCOMPARE(style.softKeyTextColour(), QColor(Qt::black));
}

void TestStyleAttributeLibrary::paintedLooksAsTheStyleSheets_data()
{
    // The category travels as an int and is cast back in the test, which spares the enum a
    // meta-type declaration.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("sheet");
    // The sheets are taken from the library and not written out again, so a changed colour has to
    // be changed in the brush and text colour too, or the pictures differ.
    const SevenInchScreenStyleAttributeLibrary_800by600 style(nullptr);
    QTest::newRow("normal") << int(MessageCategory::Normal) << style.messageBarBgColourStyleSheet();
    QTest::newRow("red") << int(MessageCategory::Red) << style.messageBarBgColourStyleSheetForRedMessage();
    QTest::newRow("yellow") << int(MessageCategory::Yellow) << style.messageBarBgColourStyleSheetForYellowMessage();
    QTest::newRow("green") << int(MessageCategory::Green) << style.messageBarBgColourStyleSheetForGreenMessage();
}

// The top bar and the live-weight page paint a category's look themselves:
// pixel for pixel what its style sheet gives a bar of labels, under the
// program's rule that makes every label's text black.
void TestStyleAttributeLibrary::paintedLooksAsTheStyleSheets()
{
    QFETCH(int, category);
    QFETCH(QString, sheet);
    const SevenInchScreenStyleAttributeLibrary_800by600 style(nullptr);
    const auto shown = MessageCategory::Category(category);
    // The application is shared by all tests in the program, so its sheet is kept here to be put
    // back.
    const QString programSheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel:enabled {color : black ;}"));
    // The two labels, 200 and 100 wide, cover the host completely, and each has its full height. A
    // gradient from top to bottom therefore has the same rows whether it is drawn per label or
    // once over the host.
    const QSize size(300, 49);
    QFont font;
    // A size in pixels does not depend on the screen's resolution setting.
    font.setPixelSize(28);
    font.setBold(true);

    QWidget sheeted;
    sheeted.setStyleSheet(sheet);
    PaintedLookHost painted(style.messageBarBackgroundBrush(shown));
    // The labels inherit the transparent background; an opaque one would hide the brush painted
    // beneath them.
    painted.setStyleSheet(QStringLiteral("color: white; background-color: transparent;"));
    // The cast gives both entries one pointer type, without which the list could not be deduced.
    for (QWidget* host : {&sheeted, static_cast<QWidget*>(&painted)}) {
        // A widget subclass draws the background of its style sheet only with this attribute; it
        // is set on both hosts to keep them alike.
        host->setAttribute(Qt::WA_StyledBackground);
        host->resize(size);
        // One plain and one marked-up text, since the two may be drawn by different routes. The
        // host owns both labels.
        auto* plain = new ColouredTextLabel(QStringLiteral("Recorded 64.5"), host);
        auto* rich = new ColouredTextLabel(QStringLiteral("<b>ID</b> 42"), host);
        plain->setGeometry(0, 0, 200, size.height());
        rich->setGeometry(200, 0, 100, size.height());
        plain->setFont(font);
        rich->setFont(font);
        // Only the painted host's labels are told their colour. The others must get theirs from
        // the sheet, or the comparison would say nothing about the text.
        if (host == &painted) {
            plain->setTextColour(style.messageBarTextColour(shown));
            rich->setTextColour(style.messageBarTextColour(shown));
        }
    }
    // grab() renders a widget that was never shown. Both pictures are brought to one format
    // without alpha, because images of different formats do not compare equal.
    const QImage expected = sheeted.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage actual = painted.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Must come before the comparison: a failing QCOMPARE returns at once and would leave the
    // test's sheet on the application for later tests.
    qApp->setStyleSheet(programSheet);
    QCOMPARE(actual, expected);
}

void TestStyleAttributeLibrary::rulesFollowTheScreenWidth()
{
    const NarrowLibrary style(nullptr);
    // In whole pixels: 525 for the wide keys, 300 on the home screen, 116 for the label and 35 for
    // the indent.
    QCOMPARE(style.softKeyMenuWideWidth(), 700 * 3 / 4);
    QCOMPARE(style.softKeyMenuWidthOnHomeScreen(), 700 * 3 / 7);
    QCOMPARE(style.animalDetailsFormFieldLabelMaxWidth(), 700 / 6);
    QCOMPARE(style.newDataFieldWizardDialogIndentWidth(), 700 / 20);
    // The menu height follows the screen height, which this subclass leaves at 600.
    QCOMPARE(style.menuHeight(), 600);
}

void TestStyleAttributeLibrary::rulesFollowTheGeneralGrey()
{
    const OtherGreyLibrary style(nullptr);
    const QColor other(0x12, 0x34, 0x56);
    // The same three places that hold #E0E0E0 by default; fewer would mean that a rule has the
    // grey written in.
    QCOMPARE(style.subWindowGrayBackgroundStyleSheet().count(QLatin1String("#123456")), 3);
    QCOMPARE(style.greyBackgroundStyleSheet(), QStringLiteral("background-color: #123456"));
    QCOMPARE(style.dataTableFullScreenWidgetHeadingStyleSheet(), QStringLiteral("background-color: #123456"));
    // Each of these getters must derive its colour from the general grey. One with its own #E0E0E0
    // would look right in the default library and fails only here.
    for (const QColor& colour :
         {style.dataEntryFormNonEditableEditorWidgetBgColourAndBorderColour(),
          style.customTableHeaderViewBackgroundColour(), style.animalFullHistoryNonEditableLineEditBgColour(),
          style.animalDetailsNonEditableLineEditBgColour(), style.sessionStatFieldFormItemIconBgColour(),
          style.customSingleColumnContextMenuOptionCategoryBgColour(),
          style.newDataFieldWizardDialogHyperLinkBgColourWhenNoFocus()})
        QCOMPARE(colour, other);
}

void TestStyleAttributeLibrary::changeLibraryFollowsTheNewPanel()
{
    PanelFixture fixture(LcdDisplay::Screen1024by600);
    // The value 2 stands for neither panel, and no library is made for it.
    QCOMPARE(StyleAttributeLibrary::createStyleAttributeLibrary(LcdDisplay::ScreenType(2)), nullptr);
    // A QPointer turns null when its object is deleted, so it shows whether the old library is
    // still alive.
    const QPointer<AbstractStyleAttributeLibrary> large = StyleAttributeLibrary::currentStyleAttributeLibrary;
    // A refused change must leave the current library in place, not delete it first and then find
    // that there is no successor.
    StyleAttributeLibrary::changeLibrary(LcdDisplay::ScreenType(2));
    QVERIFY(!large.isNull());
    QCOMPARE(StyleAttributeLibrary::current()->screenWidth(), 1024);

    StyleAttributeLibrary::changeLibrary(LcdDisplay::Screen800by480);
    // No event loop runs between the change and this check, so the old library is deleted at once.
    // A raw pointer taken before a successful change must not be used after it.
    QVERIFY(large.isNull());
    QCOMPARE(StyleAttributeLibrary::current()->screenWidth(), 800);
    // The new library hangs on the same parent as the one it replaced.
    QCOMPARE(StyleAttributeLibrary::current()->parent(), fixture.parent());
}

QTEST_MAIN(TestStyleAttributeLibrary)
#include "tst_styleattributelibrary.moc"
