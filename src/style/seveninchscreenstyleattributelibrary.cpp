/*
 * Supplies the sizes, colours and style sheets that the widgets of the 7-inch screens are laid out
 * and painted with. Sizes are either fixed pixel numbers, fractions of screenWidth() or
 * screenHeight(), or measurements of a font asked from FontFactory::current() at the time of the
 * call. Because nothing is stored, a result follows the current factory, but a widget that has
 * kept an earlier number must ask again. The pointer from current() is used without a check, so a
 * factory has to be in place before a measured size is requested. Colours come as QColor for
 * painting code and as text for style sheets, and some are written in both forms.
 */
#include "style/seveninchscreenstyleattributelibrary.h"

#include "style/fontfactory.h"

#include <QFontMetrics>
#include <QLinearGradient>

// Returns ascent plus descent, which is enough for one line of text. The leading between lines is
// not included, so several lines need more than a multiple of this. QFontMetrics needs a running
// QGuiApplication.
int SevenInchScreenStyleAttributeLibrary::fontHeight(const QFont& font)
{
    return QFontMetrics(font).height();
}

// Returns the advance, that is, how far the pen moves, not the bounding box of the ink. A slanted
// last letter can therefore reach slightly beyond it.
int SevenInchScreenStyleAttributeLibrary::textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// Turns a colour text, such as "#E0E0E0" or an SVG colour name, into a QColor. A text that Qt
// cannot parse gives an invalid colour rather than an error, so a typing mistake shows only on the
// screen.
QColor SevenInchScreenStyleAttributeLibrary::namedColour(const char* name)
{
    QColor colour;
    colour.setNamedColor(QLatin1String(name));
    return colour;
}

int SevenInchScreenStyleAttributeLibrary::topMessageBarHeight() const
{
    // The cast cuts off the fraction: a font height of 37 gives 55.5 and so a bar of 55 pixels.
    return static_cast<int>(fontHeight(FontFactory::current()->messageBarFont()) * 1.5);
}

int SevenInchScreenStyleAttributeLibrary::mainScreenSeparationLineThickness() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::mainScreenSeparationLineMargin() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::mainScreenSeparationLineOffset() const
{
    return 0;
}

QString SevenInchScreenStyleAttributeLibrary::mainScreenSeparationLineColorStyleSheet() const
{
    return QStringLiteral("color: #0072BC");
}

// Shares the sheet of the white sub-windows, so an edit to that sheet changes the main screen too.
QString SevenInchScreenStyleAttributeLibrary::mainScreenStyleSheet() const
{
    return subWindowWhiteBackgroundStyleSheet();
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormFieldLabelMaxWidth() const
{
    return 130;
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormIdFieldLabelMaxWidth() const
{
    return 50;
}

// Adds the margin twice, once above and once below the editor: an editor of 40 pixels gives a
// field of 40 + 2 * 1 = 42. The big and extra large fields use the same sum with their own editor
// heights.
int SevenInchScreenStyleAttributeLibrary::dataEntryFormFieldHeight() const
{
    return dataEntryFormEditorWidgetHeight() + 2 * dataEntryFormItemTopAndBottomMargins();
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormBigFieldHeight() const
{
    return dataEntryFormBigEditorWidgetHeight() + 2 * dataEntryFormItemTopAndBottomMargins();
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormExtraLargeFieldHeight() const
{
    return dataEntryFormExtraLargeEditorWidgetHeight() + 2 * dataEntryFormItemTopAndBottomMargins();
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormEditorWidgetHeight() const
{
    return fontHeight(FontFactory::current()->dataEntryFormDefaultFieldFont());
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormBigEditorWidgetHeight() const
{
    return fontHeight(FontFactory::current()->dataEntryFormBigFieldFont());
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormExtraLargeEditorWidgetHeight() const
{
    return fontHeight(FontFactory::current()->dataEntryFormExtraLargeFieldFont());
}

// Wide enough for a fixed run of the digit 9 in the default field font plus the text margins, 2
// pixels on each side. The margins must be added here, since the measured text does not contain
// them.
int SevenInchScreenStyleAttributeLibrary::dataEntryFormEditorWidgetMaxWidth() const
{
    return textWidth(FontFactory::current()->dataEntryFormDefaultFieldFont(), QStringLiteral("9999999999999999"))
        + dataEntryFormEditorTextLeftMargin() + dataEntryFormEditorTextRightMargin();
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormItemTopAndBottomMargins() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormSpacingBetweenLabelAndEditor() const
{
    return 10;
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormEditorTextLeftMargin() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormEditorTextRightMargin() const
{
    return 2;
}

QColor SevenInchScreenStyleAttributeLibrary::dataEntryFormNonEditableEditorWidgetBgColourAndBorderColour() const
{
    return namedColour(generalGreyBackgroundColour());
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormHeadingTopSeparationLineThickness() const
{
    return 2;
}

// Height of the strip that holds the line, not of the line itself: 2 pixels of line and 2 spare,
// so 4.
int SevenInchScreenStyleAttributeLibrary::dataEntryFormHeadingTopSeparationLineHeight() const
{
    return dataEntryFormHeadingTopSeparationLineThickness() + 2;
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormHeadingTopMarginIfAtTheTopOfForm() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormSeparationLineThickness() const
{
    return 3;
}

// Again the line and 2 spare pixels, here 3 + 2 = 5. Make the line thicker in the thickness method
// and this follows.
int SevenInchScreenStyleAttributeLibrary::dataEntryFormSeparationLineHeight() const
{
    return dataEntryFormSeparationLineThickness() + 2;
}

QColor SevenInchScreenStyleAttributeLibrary::dataEntryFormSeparationLineColour() const
{
    return QColor(Qt::white);
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormHeadingLabelHeight() const
{
    return fontHeight(FontFactory::current()->dataEntryFormHeadingFont());
}

// Stacks the upper line's strip, the label and the lower line's strip. With a label of 36 pixels
// that is 4 + 36 + 5 = 45. The margin for a heading at the top of the form is not part of it.
int SevenInchScreenStyleAttributeLibrary::dataEntryFormHeadingHeight() const
{
    return dataEntryFormHeadingTopSeparationLineHeight() + dataEntryFormHeadingLabelHeight()
        + dataEntryFormSeparationLineHeight();
}

int SevenInchScreenStyleAttributeLibrary::dataEntryFormFieldSpacingBetweenLabelAndEditor() const
{
    return 10;
}

bool SevenInchScreenStyleAttributeLibrary::subWindowHasCustomBorder() const
{
    return false;
}

QString SevenInchScreenStyleAttributeLibrary::subWindowGrayBackgroundStyleSheet() const
{
    // A single arg() fills in all three %1 marks. The QLineEdit rules must stay after the QWidget
    // rule: a line edit is a QWidget too, both selectors weigh the same, and the later one wins.
    // Placed earlier, the line edits would turn grey. The focus rule swaps black and white to show
    // where typing goes.
    return QStringLiteral("QGroupBox {background-color: %1; border-width: 0px; border-style:solid;}"
                          "QLabel {background-color: %1;}"
                          "QWidget {background-color: %1;}"
                          "QLineEdit {border-style: solid; background-color: white; color: black; }"
                          "QLineEdit:focus {border-style: solid; background-color: black; color: white;}"
                          "QScrollBar {background-color: #FFFFFF}")
        .arg(QLatin1String(generalGreyBackgroundColour()));
}

QString SevenInchScreenStyleAttributeLibrary::subWindowWhiteBackgroundStyleSheet() const
{
    // Same rules as the grey sheet but with white written in and no rule for scroll bars, so a
    // change to the line edit colours has to be made in both sheets. Here too the order decides
    // that QLineEdit overrides QWidget.
    return QStringLiteral("QGroupBox {background-color: #FFFFFF; border-width: 0px; border-style:solid;}"
                          "QLabel {background-color: #FFFFFF;}QWidget {background-color: #FFFFFF;}"
                          "QLineEdit {border-style: solid; background-color: white; color: black; }"
                          "QLineEdit:focus {border-style: solid; background-color: black; color: white;}");
}

// Picks the white sheet as the usual one for sub-windows; a window that wants grey asks for the
// grey sheet by name.
QString SevenInchScreenStyleAttributeLibrary::subWindowStyleSheet() const
{
    return subWindowWhiteBackgroundStyleSheet();
}

int SevenInchScreenStyleAttributeLibrary::customBorderVerticalBorderWidth() const
{
    return 4;
}

int SevenInchScreenStyleAttributeLibrary::customBorderHorizontalBorderHeight() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::subWindowNoCustomBorderMargin() const
{
    return 0;
}

int SevenInchScreenStyleAttributeLibrary::subWindowDialogButtonWidth() const
{
    return 120;
}

int SevenInchScreenStyleAttributeLibrary::subWindowDialogButtonHeight() const
{
    return fontHeight(FontFactory::current()->dataEntryFormDefaultFieldFont()) + 4;
}

// Builds on the button height: a font of 40 pixels gives a button of 44 and a row of 54 around it,
// which leaves 10 pixels beside the button.
int SevenInchScreenStyleAttributeLibrary::subWindowDialogButtonWidgetHeight() const
{
    return subWindowDialogButtonHeight() + 10;
}

QColor SevenInchScreenStyleAttributeLibrary::customTableViewAlternatingRowFirstColour() const
{
    return QColor(Qt::white);
}

QColor SevenInchScreenStyleAttributeLibrary::customTableViewAlternatingRowSecondColour() const
{
    // The same grey as generalGreyBackgroundColour(), since 0xE0 is 224, but written separately.
    // Changing the general grey leaves the table rows as they are.
    return QColor(224, 224, 224, 255);
}

int SevenInchScreenStyleAttributeLibrary::customTableViewIconMargin() const
{
    return 4;
}

QColor SevenInchScreenStyleAttributeLibrary::customTableHeaderViewBackgroundColour() const
{
    return namedColour(generalGreyBackgroundColour());
}

int SevenInchScreenStyleAttributeLibrary::customTableColumnWidthMargin() const
{
    return 10;
}

QColor SevenInchScreenStyleAttributeLibrary::customComboBoxAndCustomLineEditBorderColourWhenNoFocus() const
{
    // Derived from the text version, so the painted border and the one set through a style sheet
    // cannot drift apart.
    return namedColour(customComboBoxAndCustomLineEditBorderColourStrWhenNoFocus());
}

const char* SevenInchScreenStyleAttributeLibrary::customComboBoxAndCustomLineEditBorderColourStrWhenNoFocus() const
{
    // A string literal lives as long as the program, so callers may keep the pointer and must not
    // free it.
    return "#0072BC";
}

int SevenInchScreenStyleAttributeLibrary::customComboBoxMaxVisibleItems() const
{
    return 15;
}

int SevenInchScreenStyleAttributeLibrary::dataTableTopMargin() const
{
    return 0;
}

int SevenInchScreenStyleAttributeLibrary::dataTablePageTitleHeight() const
{
    return fontHeight(FontFactory::current()->dataTablePageTitleFont());
}

int SevenInchScreenStyleAttributeLibrary::dataTablePageTitleSpacingBetweenLabelAndName() const
{
    return 10;
}

// Exactly one line of the field font. A delegate that adds vertical padding would cut off the text
// unless this grows as well.
int SevenInchScreenStyleAttributeLibrary::dataTableRowHeight() const
{
    return fontHeight(FontFactory::current()->dataTableFieldFont());
}

int SevenInchScreenStyleAttributeLibrary::dataTableTextMargin() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::dataTableSessionSelectionAddedWidth() const
{
    return 20;
}

int SevenInchScreenStyleAttributeLibrary::liveWeightPageBorderMargins() const
{
    return 5;
}

double SevenInchScreenStyleAttributeLibrary::liveWeightDecimalPointLabelWidthToDigitLabelWidthRatio() const
{
    // A fraction of the digit width: with digits 50 pixels wide the point gets 15.
    return 0.3;
}

double SevenInchScreenStyleAttributeLibrary::liveWeightDigitHeightToWidthRatioConstraint() const
{
    return 1.1;
}

// The one source of the normal message background: both the style sheet below and
// messageBarBackgroundBrush() read it, so the two stay equal.
QString SevenInchScreenStyleAttributeLibrary::getcolorDarkGray5() const
{
    return QStringLiteral("#505050");
}

QString SevenInchScreenStyleAttributeLibrary::messageBarBgColourStyleSheet() const
{
    return QStringLiteral("color: white; background-color: %1;").arg(getcolorDarkGray5());
}

QString SevenInchScreenStyleAttributeLibrary::messageBarBgColourStyleSheetForRedMessage() const
{
    // The gradient's coordinates run from 0 to 1 across the widget, here from top to bottom.
    // messageBarBackgroundBrush() repeats these two reds in numbers, so change them in both
    // places.
    return QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                          "stop: 0 #FF0000, stop: 1.0 #CD0000);color: white;");
}

QString SevenInchScreenStyleAttributeLibrary::messageBarBgColourStyleSheetForYellowMessage() const
{
    return QStringLiteral("background-color: rgb(255, 212, 0);color: black;");
}

QString SevenInchScreenStyleAttributeLibrary::messageBarBgColourStyleSheetForGreenMessage() const
{
    return QStringLiteral("background-color: green;color: white;");
}

// Gives painting code the same backgrounds that the messageBarBgColourStyleSheet methods give to
// widgets. Red, yellow and green are written out again here and have to be kept in step by hand;
// only the normal grey is shared. Use it together with messageBarTextColour(), which picks a text
// colour for the same category.
QBrush SevenInchScreenStyleAttributeLibrary::messageBarBackgroundBrush(MessageCategory::Category category) const
{
    switch (category) {
    case MessageCategory::Red: {
        // As the style sheet's gradient: from the top of the filled
        // rectangle to its bottom, whatever its height.
        QLinearGradient gradient(0, 0, 0, 1);
        // Without this mode the points would be pixels of the painter: the gradient would end
        // after one pixel and the rest of the bar would be plain dark red.
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, QColor(0xFF, 0x00, 0x00));
        gradient.setColorAt(1.0, QColor(0xCD, 0x00, 0x00));
        return QBrush(gradient);
    }
    case MessageCategory::Yellow:
        // The QColor converts to a solid QBrush on return, as it does for green and for the grey
        // at the end.
        return QColor(255, 212, 0);
    case MessageCategory::Green:
        return QColor(0x00, 0x80, 0x00); // "green" of the style sheets
    case MessageCategory::Normal:
        break;
    }
    // Reached for Normal and for a value that matches no case, so the function returns a usable
    // brush for any category. Having no default label lets the compiler warn when a new category
    // is not handled.
    return QColor(getcolorDarkGray5());
}

QColor SevenInchScreenStyleAttributeLibrary::messageBarTextColour(MessageCategory::Category category) const
{
    // Black is used on yellow alone, because white would be hard to read there. This agrees with
    // the color entries in the message bar style sheets.
    return category == MessageCategory::Yellow ? QColor(Qt::black) : QColor(Qt::white);
}

QColor SevenInchScreenStyleAttributeLibrary::messageWithHyperLinksWidgetBgColour() const
{
    // The last number is the alpha: 0 makes the background fully transparent, so whatever lies
    // behind the widget shows and the white itself is not seen.
    return QColor(255, 255, 255, 0);
}

QColor SevenInchScreenStyleAttributeLibrary::hyperLinkTextColourWhenNoFocus() const
{
    return QColor(0, 0, 255, 255);
}

QColor SevenInchScreenStyleAttributeLibrary::hyperLinkTextColourWhenFocus() const
{
    return QColor(255, 255, 255, 255);
}

int SevenInchScreenStyleAttributeLibrary::viewRecordsPageTitleHeight() const
{
    return fontHeight(FontFactory::current()->viewRecordsPageTitleFont());
}

int SevenInchScreenStyleAttributeLibrary::animalFullHistoryIDTextMargin() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::animalFullHistoryIDHeadingHeight() const
{
    return fontHeight(FontFactory::current()->animalFullHistoryPageVIDFont());
}

QColor SevenInchScreenStyleAttributeLibrary::animalFullHistoryNonEditableLineEditBgColour() const
{
    return namedColour(generalGreyBackgroundColour());
}

int SevenInchScreenStyleAttributeLibrary::animalFullHistoryTableRowHeight() const
{
    return fontHeight(FontFactory::current()->animalFullHistoryPageTableFont());
}

int SevenInchScreenStyleAttributeLibrary::defaultLayoutSpacing() const
{
    return 4;
}

int SevenInchScreenStyleAttributeLibrary::animalFullHistoryVerticalSpacing() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::animalFullHistoryHeadingWidgetLeftRightMargin() const
{
    return 5;
}

int SevenInchScreenStyleAttributeLibrary::animalFullHistoryHeadingWidgetHLayoutSpacing() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::animalFullHistoryNoIdEnteredLabelMargin() const
{
    return 20;
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsIDTextMargin() const
{
    return 2;
}

QColor SevenInchScreenStyleAttributeLibrary::animalDetailsNonEditableLineEditBgColour() const
{
    return namedColour(generalGreyBackgroundColour());
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsFormFieldTextMargin() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsFormFieldLabelMaxWidth() const
{
    // Integer division: 800 / 6 gives 133 and 1024 / 6 gives 170, so the labels take about a sixth
    // of either panel.
    return screenWidth() / 6;
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsFormEditorWidgetHeight() const
{
    return fontHeight(FontFactory::current()->animalDetailsPageFormFieldFont());
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsFormItemTopAndBottomMargins() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsFormFieldSpacingBetweenLabelAndEditor() const
{
    return 5;
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsSeparationLineHeight() const
{
    // One pixel of line and 2 spare, so 3 in all, by the same rule as in the data entry form.
    return animalDetailsSeparationLineThickness() + 2;
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsSeparationLineThickness() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::animalDetailsScrollAreaRightMargin() const
{
    return 5;
}

int SevenInchScreenStyleAttributeLibrary::defaultTextMargin() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::sessionStatLabelMaxWidth() const
{
    // Measures a sample with wide letters instead of the real text, so the limit stays the same
    // whatever session is shown. A name wider than the sample does not fit and must be shortened
    // or wrapped by the widget.
    return textWidth(FontFactory::current()->sessionStatSessionSelectionFont(), QStringLiteral("Draft 99 (WWWWWW)"));
}

int SevenInchScreenStyleAttributeLibrary::sessionStatTextLeftMargin() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::sessionStatSessionSelectionHeight() const
{
    return fontHeight(FontFactory::current()->sessionStatSessionSelectionFont());
}

int SevenInchScreenStyleAttributeLibrary::sessionStatSessionSelectionTopAndBottomMargins() const
{
    return 0;
}

int SevenInchScreenStyleAttributeLibrary::sessionStatFieldEditorWidgetHeight() const
{
    return fontHeight(FontFactory::current()->sessionStatPageFont());
}

int SevenInchScreenStyleAttributeLibrary::sessionStatFieldFormItemTopAndBottomMargins() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::sessionStatSpacingBetweenLabelAndEditor() const
{
    return 10;
}

QColor SevenInchScreenStyleAttributeLibrary::sessionStatFieldFormItemIconBgColour() const
{
    return namedColour(generalGreyBackgroundColour());
}

int SevenInchScreenStyleAttributeLibrary::sessionStatSessionSelectionAddedWidth() const
{
    return 20;
}

int SevenInchScreenStyleAttributeLibrary::sessionListTableRowHeight() const
{
    return fontHeight(FontFactory::current()->sessionListPageTableFont());
}

int SevenInchScreenStyleAttributeLibrary::animalListTableRowHeight() const
{
    return fontHeight(FontFactory::current()->dataTableHeaderFont());
}

int SevenInchScreenStyleAttributeLibrary::moveAnimalsFormFieldLabelMaxWidth() const
{
    // The label limit comes from a run of the wide letter w, so it grows with the field font and
    // differs between the panels.
    return textWidth(FontFactory::current()->defaultFieldFont(), QStringLiteral("wwwwwwww"));
}

int SevenInchScreenStyleAttributeLibrary::draftingQuadrantTitleHeight() const
{
    return fontHeight(FontFactory::current()->draftingQuadrantTitleFont());
}

int SevenInchScreenStyleAttributeLibrary::draftingQuadrantAutoDraftingStrHeight() const
{
    return fontHeight(FontFactory::current()->draftingQuadrantAutodraftingAWaitingFont());
}

int SevenInchScreenStyleAttributeLibrary::draftingQuadrantStatItemHeight() const
{
    return fontHeight(FontFactory::current()->draftingQuadrantStatItemBaseFont());
}

int SevenInchScreenStyleAttributeLibrary::draftingQuadrantStatItemTopAndBottomMargins() const
{
    return 0;
}

int SevenInchScreenStyleAttributeLibrary::draftingQuadrantStatItemSpacing() const
{
    return 1;
}

QColor SevenInchScreenStyleAttributeLibrary::draftingQuadrantStatItemBorderColour() const
{
    return QColor(Qt::white);
}

int SevenInchScreenStyleAttributeLibrary::draftingQuadrantStatItemMaxWidthOnLeftOfColon() const
{
    // Uses the label font of the data entry form, so a change to that font also changes how much
    // room this text gets.
    return textWidth(FontFactory::current()->dataEntryFormFieldLabelFont(), QStringLiteral("Pen 99 (WWWWWW)"));
}

QString SevenInchScreenStyleAttributeLibrary::customSingleColumnContextMenuListViewStyleSheet() const
{
    // There is no selector, so Qt applies the border to the widget and also to its child widgets.
    return QStringLiteral("border: 1px solid black");
}

int SevenInchScreenStyleAttributeLibrary::customSingleColumnContextMenuListViewWidthMargin() const
{
    return 20;
}

int SevenInchScreenStyleAttributeLibrary::customSingleColumnContextMenuListViewHeightMargin() const
{
    return 2;
}

QString SevenInchScreenStyleAttributeLibrary::customSingleColumnContextMenuHeadingStyleSheet() const
{
    return QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                          "stop: 0 #CAE1FF, stop: 1.0 #A2B5CD);");
}

int SevenInchScreenStyleAttributeLibrary::customSingleColumnContextMenuHeadingWidthMargin() const
{
    return 20;
}

QColor SevenInchScreenStyleAttributeLibrary::customSingleColumnContextMenuOptionCategoryBgColour() const
{
    return namedColour(generalGreyBackgroundColour());
}

QColor SevenInchScreenStyleAttributeLibrary::customSingleColumnContextMenuOptionCategoryTextColour() const
{
    return namedColour(generalDarkerGreyColour());
}

QString SevenInchScreenStyleAttributeLibrary::greyBackgroundStyleSheet() const
{
    // Without a selector the grey reaches child widgets as well. The text has no closing
    // semicolon, so code that appends another property must add one first.
    return QStringLiteral("background-color: %1").arg(QLatin1String(generalGreyBackgroundColour()));
}

QString SevenInchScreenStyleAttributeLibrary::dataTableFullScreenWidgetHeadingStyleSheet() const
{
    return greyBackgroundStyleSheet();
}

int SevenInchScreenStyleAttributeLibrary::dataTableFullScreenVerticalSpacing() const
{
    return 1;
}

int SevenInchScreenStyleAttributeLibrary::softKeyMenuNumItems() const
{
    // Divides the free height in softKeyMenuNormalWidth(), so it must not become 0.
    return 5;
}

// Splits the height below the message bar evenly among the soft keys and adds 16 pixels to one
// share to get the width. On a screen 480 high with a bar of 60 that is (480 - 60) / 5 + 16 = 100.
// The division drops a remainder, and a taller message font makes the menu narrower.
int SevenInchScreenStyleAttributeLibrary::softKeyMenuNormalWidth() const
{
    return (screenHeight() - topMessageBarHeight()) / softKeyMenuNumItems() + 16;
}

QString SevenInchScreenStyleAttributeLibrary::softKeyDefaultColour() const
{
    // The grey is typed into this sheet, the disabled one and the non-editable ones, so changing
    // generalGreyBackgroundColour() does not reach them.
    return QStringLiteral("QFrame { color: black; background-color: #E0E0E0; }");
}

QString SevenInchScreenStyleAttributeLibrary::softKeyDisabledColour() const
{
    return QStringLiteral("QFrame { color: #969696; background-color: #E0E0E0; }");
}

QString SevenInchScreenStyleAttributeLibrary::softKeyHighlightColour() const
{
    // The inner text replaces %1 and carries its own closing semicolon, so the result is a
    // complete QFrame rule.
    return QStringLiteral("QFrame { %1 }").arg(QStringLiteral("color: white; background-color: #707070;"));
}

QString SevenInchScreenStyleAttributeLibrary::softKeySecondaryHighlightColour() const
{
    return QStringLiteral("QFrame {color: white; background-color: green;}");
}

QString SevenInchScreenStyleAttributeLibrary::softKeyNoBackgroundHighlightColour() const
{
    return QStringLiteral("QFrame {color: black; background-color: white;}");
}

QColor SevenInchScreenStyleAttributeLibrary::softKeyTextColour() const
{
    return QColor(Qt::black);
}

QString SevenInchScreenStyleAttributeLibrary::nonEditableWidgetColour() const
{
    return QStringLiteral("QWidget { color: black; background-color: #E0E0E0; }");
}

// An editable widget looks like a selected one, white on black, so editing the selected sheet
// changes both.
QString SevenInchScreenStyleAttributeLibrary::defaultEditableWidgetStyleSheet() const
{
    return defaultSelectedWidgetStyleSheet();
}

QString SevenInchScreenStyleAttributeLibrary::defaultNonEditableWidgetStyleSheet() const
{
    return QStringLiteral("QWidget {color: black; background-color: #E0E0E0; border-width: 1px;"
                          " border-style: solid; border-color: #0072BC; }");
}

QString SevenInchScreenStyleAttributeLibrary::defaultSelectedWidgetStyleSheet() const
{
    // The border has the background's colour and so does not show, but it keeps the 1 pixel that
    // the unselected sheet uses. Dropping it would make the contents shift when the selection
    // changes.
    return QStringLiteral("QWidget {color: white; background-color: black; selection-background-color: #0072BC;"
                          " border-width: 1px; border-style: solid; border-color: black; }");
}

QString SevenInchScreenStyleAttributeLibrary::defaultNotSelectedWidgetStyleSheet() const
{
    return QStringLiteral("QWidget {color: black; background-color: white; border-width: 1px; border-style: solid;"
                          " border-color: #0072BC; }");
}

QString SevenInchScreenStyleAttributeLibrary::defaultWarningWidgetStyleSheet() const
{
    // Sets the text colour alone; background and border come from whatever else applies to the
    // widget.
    return QStringLiteral("QWidget { color: red; }");
}

const char* SevenInchScreenStyleAttributeLibrary::generalGreyBackgroundColour() const
{
    // Used both by namedColour() and inside style sheets, so it has to stay in a form that both
    // can read, such as "#RRGGBB".
    return "#E0E0E0";
}

const char* SevenInchScreenStyleAttributeLibrary::generalDarkerGreyColour() const
{
    return "#909090";
}

int SevenInchScreenStyleAttributeLibrary::newDataFieldWizardDialogIndentWidth() const
{
    // A twentieth of the screen, rounded down: 40 pixels at a width of 800 and 51 at 1024.
    return screenWidth() / 20;
}

QColor SevenInchScreenStyleAttributeLibrary::newDataFieldWizardDialogHyperLinkBgColourWhenNoFocus() const
{
    return namedColour(generalGreyBackgroundColour());
}

QString SevenInchScreenStyleAttributeLibrary::newDataFieldWizardDialogStyleSheet() const
{
    return QStringLiteral("QTableView {background-color: white; color: black; border-width: 0px; "
                          "border-style: solid; border-color: black; gridline-color: black; }"
                          "QTableView::item:focus {background-color: black; color: white;}"
                          "QHeaderView::section {background-color: white; color: black; border-width: 1px; "
                          "border-style: solid; border-color: black; }");
}

int SevenInchScreenStyleAttributeLibrary::draftingSetupLineEditTextMargin() const
{
    return 4;
}

int SevenInchScreenStyleAttributeLibrary::draftingSetupFieldHeight() const
{
    return fontHeight(FontFactory::current()->draftingSetupNumberFont());
}

int SevenInchScreenStyleAttributeLibrary::draftingLimitLineEditWidth() const
{
    return textWidth(FontFactory::current()->draftingSetupNumberFont(), QStringLiteral("WWWWW"));
}

// Measured with one W more than the line edit in the same font, so the label is always the wider
// of the two.
int SevenInchScreenStyleAttributeLibrary::draftingLimitLabelWidth() const
{
    return textWidth(FontFactory::current()->draftingSetupNumberFont(), QStringLiteral("WWWWWW"));
}

// The caller passes the button's text, so the column fits the wording in the language in use; the
// 4 extra pixels keep the text off the edges.
int SevenInchScreenStyleAttributeLibrary::dataTableSetupWidgetSetupButtonColumnWidth(const QString& text) const
{
    return textWidth(FontFactory::current()->dataTableSetupWidgetTableFont(), text) + 4;
}

int SevenInchScreenStyleAttributeLibrary::dataTableSetupWidgetSetupButtonHeight() const
{
    return fontHeight(FontFactory::current()->dataTableSetupWidgetTableFont());
}

int SevenInchScreenStyleAttributeLibrary::dataTableSetupWidgetTableRowHeight() const
{
    // Leaves 4 pixels beyond the button, so a button of 34 sits in a row of 38. Build on the
    // button height here, or a larger font could make the button overflow its row.
    return dataTableSetupWidgetSetupButtonHeight() + 4;
}

int SevenInchScreenStyleAttributeLibrary::dataTableSetupWidgetFieldDisplayLabelColumnWidth() const
{
    return 300;
}

int SevenInchScreenStyleAttributeLibrary::systemSetupMaximumFrameWidth() const
{
    return 600;
}

int SevenInchScreenStyleAttributeLibrary::liveWeightSetupFieldHeight() const
{
    // The 4 pixels leave room for the field's frame around the text. The span calibration, factory
    // calibration and individual field setups add the same amount.
    return fontHeight(FontFactory::current()->liveWeightSetupFieldFont()) + 4;
}

int SevenInchScreenStyleAttributeLibrary::spanCalSetupMaxFrameWidth() const
{
    return 800;
}

int SevenInchScreenStyleAttributeLibrary::spanCalSetupFieldHeight() const
{
    return fontHeight(FontFactory::current()->spanCalFieldFont()) + 4;
}

int SevenInchScreenStyleAttributeLibrary::spanCalSetupDummyLabelHeight() const
{
    // Kept equal to a real field, so an empty label takes up one full row of the form.
    return spanCalSetupFieldHeight();
}

int SevenInchScreenStyleAttributeLibrary::spanCalSetupButtonMargin() const
{
    return 4;
}

int SevenInchScreenStyleAttributeLibrary::spanCalSetupComboBoxAndLineEditMaxWidth() const
{
    return 100;
}

int SevenInchScreenStyleAttributeLibrary::loadCellSetupFieldHeight() const
{
    return fontHeight(FontFactory::current()->loadCellSetupBoldFieldFont());
}

int SevenInchScreenStyleAttributeLibrary::loadCellSetupComboBoxAndLineEditMaxWidth() const
{
    // Tied to the span calibration's limit and 20 wider, so 120 at present; a change to that limit
    // moves this one too.
    return spanCalSetupComboBoxAndLineEditMaxWidth() + 20;
}

int SevenInchScreenStyleAttributeLibrary::loadCellSetupFormLayoutVerticalSpacing() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::loadCellSetupButtonMargin() const
{
    return 4;
}

int SevenInchScreenStyleAttributeLibrary::factoryCalibrationFieldHeight() const
{
    return fontHeight(FontFactory::current()->factoryCalibrationFieldFont()) + 4;
}

int SevenInchScreenStyleAttributeLibrary::factoryCalibrationButtonMargin() const
{
    return 4;
}

int SevenInchScreenStyleAttributeLibrary::factoryCalibrationFormLayoutVerticalSpacing() const
{
    return 5;
}

int SevenInchScreenStyleAttributeLibrary::individualFieldSetupFieldHeight() const
{
    return fontHeight(FontFactory::current()->individualFieldSetupFieldFont()) + 4;
}

int SevenInchScreenStyleAttributeLibrary::individualFieldSetupLOVTableHeaderWidthMargin() const
{
    return 10;
}

int SevenInchScreenStyleAttributeLibrary::individualFieldSetupFieldTextLeftMargin() const
{
    return 4;
}

int SevenInchScreenStyleAttributeLibrary::carcassWeightSetupLineEditWidth() const
{
    // Stands for a number with three digits, a point and one decimal, measured with w because it
    // is usually wider than a digit.
    return textWidth(FontFactory::current()->carcassWeightSetupFieldFont(), QStringLiteral("www.w"));
}

int SevenInchScreenStyleAttributeLibrary::predictionSetupLineEditWidth() const
{
    return 85;
}

int SevenInchScreenStyleAttributeLibrary::dialogWidth() const
{
    return 550;
}

int SevenInchScreenStyleAttributeLibrary::dialogHeight() const
{
    return 300;
}

int SevenInchScreenStyleAttributeLibrary::symbolImageMargin() const
{
    return 20;
}

int SevenInchScreenStyleAttributeLibrary::menuWidth() const
{
    return 300;
}

int SevenInchScreenStyleAttributeLibrary::menuHeight() const
{
    // The full screen height, with nothing taken off for the message bar.
    return screenHeight();
}

int SevenInchScreenStyleAttributeLibrary::iconBarLeftSpace() const
{
    return 5;
}

int SevenInchScreenStyleAttributeLibrary::messageBarRightSpace() const
{
    return 5;
}

int SevenInchScreenStyleAttributeLibrary::messageBarLeftSpace() const
{
    return 5;
}

int SevenInchScreenStyleAttributeLibrary::createNewSessionPageFieldHeight() const
{
    return fontHeight(FontFactory::current()->createNewSessionPageFieldFont());
}

int SevenInchScreenStyleAttributeLibrary::createNewSessionPageNoteFieldHeight() const
{
    // Room for two lines, each with 2 extra pixels: a field height of 30 gives (30 + 2) * 2 = 64.
    return (createNewSessionPageFieldHeight() + 2) * 2;
}

QString SevenInchScreenStyleAttributeLibrary::infoPopupDialogStyleSheet() const
{
    return QStringLiteral("background-color: green;color: white;border-width: 5px;border-radius: 15px;"
                          "border-color: grey;");
}

QString SevenInchScreenStyleAttributeLibrary::infoPopup2DialogStyleSheet() const
{
    return QStringLiteral("background-color: grey;color: white;border-width: 5px;border-radius: 15px;"
                          "border-color: grey;");
}

QString SevenInchScreenStyleAttributeLibrary::warningPopupDialogStyleSheet() const
{
    // The popup takes over the yellow message bar's sheet, so warnings look the same in both
    // places and change together.
    return messageBarBgColourStyleSheetForYellowMessage();
}

int SevenInchScreenStyleAttributeLibrary::basePageVerticalOffset() const
{
    return 2;
}

int SevenInchScreenStyleAttributeLibrary::customScrollBarSliderMinLength() const
{
    // Keeps the slider large enough to see and touch in a long list: 32 pixels on a screen 480
    // high and 40 on one of 600.
    return screenHeight() / 15;
}

int SevenInchScreenStyleAttributeLibrary::favouritesNameColumnWidth() const
{
    return 300;
}

int SevenInchScreenStyleAttributeLibrary::bluetoothDeviceListTableRowHeight() const
{
    return fontHeight(FontFactory::current()->animalListPageTableFont());
}
