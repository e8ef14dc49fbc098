/*
 * Supplies the look of the user interface as a set of const getters: lengths and counts as int,
 * ratios as double, colours as QColor, QBrush or text, and whole style sheets as QString. A getter
 * called through an AbstractStyleAttributeLibrary pointer is dispatched to the panel object behind
 * it, so calling code need not know which panel is in use. The class declares no data members, so
 * it adds no state for a caller to set up first. The protected static helpers measure text and
 * turn colour names into QColor for the getters and for derived panels.
 */
#pragma once

#include "style/abstractstyleattributelibrary.h"

#include <QFont>

// The rules the two 7-inch panels share. Every value derived from another
// getter calls it through the interface, so a panel's own screen size or soft
// key geometry carries over; the panels give only those.
class SevenInchScreenStyleAttributeLibrary : public AbstractStyleAttributeLibrary
{
    Q_OBJECT

public:
    using AbstractStyleAttributeLibrary::AbstractStyleAttributeLibrary;

    // Each getter is marked override, so its name, parameters and constness must match the
    // interface exactly, and a signature change has to be made in both places or the build stops.
    // None is final, so a value that should differ on one panel can be overridden again in that
    // panel's class; changing it here changes both panels.
    int topMessageBarHeight() const override;
    int mainScreenSeparationLineThickness() const override;
    int mainScreenSeparationLineMargin() const override;
    int mainScreenSeparationLineOffset() const override;
    // Gives style sheet text, not a QColor, so it can go into a style sheet but not directly to a
    // QPainter. dataEntryFormSeparationLineColour() is the opposite case.
    QString mainScreenSeparationLineColorStyleSheet() const override;
    QString mainScreenStyleSheet() const override;
    int dataEntryFormFieldLabelMaxWidth() const override;
    int dataEntryFormIdFieldLabelMaxWidth() const override;
    int dataEntryFormFieldHeight() const override;
    int dataEntryFormBigFieldHeight() const override;
    int dataEntryFormExtraLargeFieldHeight() const override;
    int dataEntryFormEditorWidgetHeight() const override;
    int dataEntryFormBigEditorWidgetHeight() const override;
    int dataEntryFormExtraLargeEditorWidgetHeight() const override;
    int dataEntryFormEditorWidgetMaxWidth() const override;
    int dataEntryFormItemTopAndBottomMargins() const override;
    int dataEntryFormSpacingBetweenLabelAndEditor() const override;
    int dataEntryFormEditorTextLeftMargin() const override;
    int dataEntryFormEditorTextRightMargin() const override;
    QColor dataEntryFormNonEditableEditorWidgetBgColourAndBorderColour() const override;
    int dataEntryFormHeadingTopSeparationLineThickness() const override;
    int dataEntryFormHeadingTopSeparationLineHeight() const override;
    int dataEntryFormHeadingTopMarginIfAtTheTopOfForm() const override;
    int dataEntryFormSeparationLineThickness() const override;
    int dataEntryFormSeparationLineHeight() const override;
    QColor dataEntryFormSeparationLineColour() const override;
    int dataEntryFormHeadingLabelHeight() const override;
    int dataEntryFormHeadingHeight() const override;
    int dataEntryFormFieldSpacingBetweenLabelAndEditor() const override;
    // The border sizes and subWindowNoCustomBorderMargin() below return an int whatever this
    // answers. Nothing in their signatures ties them to it, so a caller has to ask here first to
    // know which of them applies.
    bool subWindowHasCustomBorder() const override;
    QString subWindowGrayBackgroundStyleSheet() const override;
    QString subWindowWhiteBackgroundStyleSheet() const override;
    QString subWindowStyleSheet() const override;
    int customBorderVerticalBorderWidth() const override;
    int customBorderHorizontalBorderHeight() const override;
    int subWindowNoCustomBorderMargin() const override;
    int subWindowDialogButtonWidth() const override;
    int subWindowDialogButtonHeight() const override;
    int subWindowDialogButtonWidgetHeight() const override;
    QColor customTableViewAlternatingRowFirstColour() const override;
    QColor customTableViewAlternatingRowSecondColour() const override;
    int customTableViewIconMargin() const override;
    QColor customTableHeaderViewBackgroundColour() const override;
    int customTableColumnWidthMargin() const override;
    QColor customComboBoxAndCustomLineEditBorderColourWhenNoFocus() const override;
    // Returns a bare pointer, so the characters must outlive the call, as a string literal does; a
    // pointer into a temporary QByteArray would dangle on return. The caller must not free it. The
    // QColor getter above gives the colour in its other form, and the two have to stay equal or
    // painted borders and style sheet borders will differ.
    const char* customComboBoxAndCustomLineEditBorderColourStrWhenNoFocus() const override;
    // A number of rows, not a length in pixels. A longer list is still complete, but the rest has
    // to be reached by scrolling.
    int customComboBoxMaxVisibleItems() const override;
    int dataTableTopMargin() const override;
    int dataTablePageTitleHeight() const override;
    int dataTablePageTitleSpacingBetweenLabelAndName() const override;
    int dataTableRowHeight() const override;
    int dataTableTextMargin() const override;
    int dataTableSessionSelectionAddedWidth() const override;
    int liveWeightPageBorderMargins() const override;
    // A double because a ratio below one would be lost in an int: 0.4 would become 0 and the label
    // would get no width. Code that multiplies a digit width by it gets a double back and has to
    // round or truncate it for a widget size.
    double liveWeightDecimalPointLabelWidthToDigitLabelWidthRatio() const override;
    // Height divided by width, so width times ratio gives height: at a ratio of 2.0, a digit 50
    // wide goes with a height of 100. Using it the other way round would give 25.
    double liveWeightDigitHeightToWidthRatioConstraint() const override;
    QString getcolorDarkGray5() const override;
    QString messageBarBgColourStyleSheet() const override;
    QString messageBarBgColourStyleSheetForRedMessage() const override;
    QString messageBarBgColourStyleSheetForYellowMessage() const override;
    QString messageBarBgColourStyleSheetForGreenMessage() const override;
    // Chooses by category, unlike the fixed style sheet getters above. The function has to return
    // on every path, including for a category added later, because running off the end of a
    // non-void function is undefined behaviour. A brush can also carry a gradient or pattern,
    // which a QColor cannot.
    QBrush messageBarBackgroundBrush(MessageCategory::Category category) const override;
    // Pass the same category as to messageBarBackgroundBrush(), since text and background are
    // chosen separately and a mismatch could leave the message hard to read.
    QColor messageBarTextColour(MessageCategory::Category category) const override;
    QColor messageWithHyperLinksWidgetBgColour() const override;
    QColor hyperLinkTextColourWhenNoFocus() const override;
    // Forms a pair with the no-focus colour above. If both gave the same value, colour alone would
    // no longer show which link has the focus.
    QColor hyperLinkTextColourWhenFocus() const override;
    int viewRecordsPageTitleHeight() const override;
    int animalFullHistoryIDTextMargin() const override;
    int animalFullHistoryIDHeadingHeight() const override;
    QColor animalFullHistoryNonEditableLineEditBgColour() const override;
    int animalFullHistoryTableRowHeight() const override;
    int defaultLayoutSpacing() const override;
    int animalFullHistoryVerticalSpacing() const override;
    int animalFullHistoryHeadingWidgetLeftRightMargin() const override;
    int animalFullHistoryHeadingWidgetHLayoutSpacing() const override;
    int animalFullHistoryNoIdEnteredLabelMargin() const override;
    int animalDetailsIDTextMargin() const override;
    QColor animalDetailsNonEditableLineEditBgColour() const override;
    int animalDetailsFormFieldTextMargin() const override;
    int animalDetailsFormFieldLabelMaxWidth() const override;
    int animalDetailsFormEditorWidgetHeight() const override;
    int animalDetailsFormItemTopAndBottomMargins() const override;
    int animalDetailsFormFieldSpacingBetweenLabelAndEditor() const override;
    int animalDetailsSeparationLineHeight() const override;
    int animalDetailsSeparationLineThickness() const override;
    int animalDetailsScrollAreaRightMargin() const override;
    int defaultTextMargin() const override;
    int sessionStatLabelMaxWidth() const override;
    int sessionStatTextLeftMargin() const override;
    int sessionStatSessionSelectionHeight() const override;
    int sessionStatSessionSelectionTopAndBottomMargins() const override;
    int sessionStatFieldEditorWidgetHeight() const override;
    int sessionStatFieldFormItemTopAndBottomMargins() const override;
    int sessionStatSpacingBetweenLabelAndEditor() const override;
    QColor sessionStatFieldFormItemIconBgColour() const override;
    int sessionStatSessionSelectionAddedWidth() const override;
    int sessionListTableRowHeight() const override;
    int animalListTableRowHeight() const override;
    int moveAnimalsFormFieldLabelMaxWidth() const override;
    int draftingQuadrantTitleHeight() const override;
    int draftingQuadrantAutoDraftingStrHeight() const override;
    int draftingQuadrantStatItemHeight() const override;
    int draftingQuadrantStatItemTopAndBottomMargins() const override;
    int draftingQuadrantStatItemSpacing() const override;
    QColor draftingQuadrantStatItemBorderColour() const override;
    int draftingQuadrantStatItemMaxWidthOnLeftOfColon() const override;
    QString customSingleColumnContextMenuListViewStyleSheet() const override;
    int customSingleColumnContextMenuListViewWidthMargin() const override;
    int customSingleColumnContextMenuListViewHeightMargin() const override;
    QString customSingleColumnContextMenuHeadingStyleSheet() const override;
    int customSingleColumnContextMenuHeadingWidthMargin() const override;
    QColor customSingleColumnContextMenuOptionCategoryBgColour() const override;
    QColor customSingleColumnContextMenuOptionCategoryTextColour() const override;
    QString greyBackgroundStyleSheet() const override;
    QString dataTableFullScreenWidgetHeadingStyleSheet() const override;
    int dataTableFullScreenVerticalSpacing() const override;
    // A count of items, not a width, so it must not be added to the pixel values around it.
    int softKeyMenuNumItems() const override;
    // This width is shared, while the wide and home screen widths come from the panel class, where
    // they are fractions of its screen width: 768 and 438 on the 1024-pixel panel. A change to the
    // menu's proportions may therefore touch both classes.
    int softKeyMenuNormalWidth() const override;
    QString softKeyDefaultColour() const override;
    QString softKeyDisabledColour() const override;
    QString softKeyHighlightColour() const override;
    QString softKeySecondaryHighlightColour() const override;
    QString softKeyNoBackgroundHighlightColour() const override;
    QColor softKeyTextColour() const override;
    QString nonEditableWidgetColour() const override;
    QString defaultEditableWidgetStyleSheet() const override;
    QString defaultNonEditableWidgetStyleSheet() const override;
    QString defaultSelectedWidgetStyleSheet() const override;
    QString defaultNotSelectedWidgetStyleSheet() const override;
    QString defaultWarningWidgetStyleSheet() const override;
    // As with the other const char* getters, the text must have static lifetime and stays owned by
    // the library. namedColour() turns such a name into a QColor when it has the "#RRGGBB" form.
    const char* generalGreyBackgroundColour() const override;
    const char* generalDarkerGreyColour() const override;
    int newDataFieldWizardDialogIndentWidth() const override;
    QColor newDataFieldWizardDialogHyperLinkBgColourWhenNoFocus() const override;
    QString newDataFieldWizardDialogStyleSheet() const override;
    int draftingSetupLineEditTextMargin() const override;
    int draftingSetupFieldHeight() const override;
    int draftingLimitLineEditWidth() const override;
    int draftingLimitLabelWidth() const override;
    // Takes the button text because the width may depend on it, so a caller that changes the text,
    // for instance after a language switch, should ask again and not reuse an earlier result.
    int dataTableSetupWidgetSetupButtonColumnWidth(const QString& text) const override;
    int dataTableSetupWidgetSetupButtonHeight() const override;
    int dataTableSetupWidgetTableRowHeight() const override;
    int dataTableSetupWidgetFieldDisplayLabelColumnWidth() const override;
    int systemSetupMaximumFrameWidth() const override;
    int liveWeightSetupFieldHeight() const override;
    int spanCalSetupMaxFrameWidth() const override;
    int spanCalSetupFieldHeight() const override;
    int spanCalSetupDummyLabelHeight() const override;
    int spanCalSetupButtonMargin() const override;
    int spanCalSetupComboBoxAndLineEditMaxWidth() const override;
    int loadCellSetupFieldHeight() const override;
    int loadCellSetupComboBoxAndLineEditMaxWidth() const override;
    int loadCellSetupFormLayoutVerticalSpacing() const override;
    int loadCellSetupButtonMargin() const override;
    int factoryCalibrationFieldHeight() const override;
    int factoryCalibrationButtonMargin() const override;
    int factoryCalibrationFormLayoutVerticalSpacing() const override;
    int individualFieldSetupFieldHeight() const override;
    int individualFieldSetupLOVTableHeaderWidthMargin() const override;
    int individualFieldSetupFieldTextLeftMargin() const override;
    int carcassWeightSetupLineEditWidth() const override;
    int predictionSetupLineEditWidth() const override;
    int dialogWidth() const override;
    // One definition answers for both panels. A fixed number has to fit the smaller screen,
    // whereas one worked out from screenWidth() or screenHeight() follows the panel; the
    // 1024-pixel panel leaves 600 pixels of height.
    int dialogHeight() const override;
    int symbolImageMargin() const override;
    int menuWidth() const override;
    int menuHeight() const override;
    int iconBarLeftSpace() const override;
    int messageBarRightSpace() const override;
    int messageBarLeftSpace() const override;
    int createNewSessionPageFieldHeight() const override;
    int createNewSessionPageNoteFieldHeight() const override;
    QString infoPopupDialogStyleSheet() const override;
    QString infoPopup2DialogStyleSheet() const override;
    QString warningPopupDialogStyleSheet() const override;
    int basePageVerticalOffset() const override;
    // A lower limit for the handle, whose length otherwise shrinks as the content grows. On a
    // 400-pixel bar showing one hundredth of a list, a proportional handle would be 4 pixels long,
    // too small to grab by touch.
    int customScrollBarSliderMinLength() const override;
    int favouritesNameColumnWidth() const override;
    // A row height must hold the font it is drawn with, plus any padding. The helpers below are
    // static and cannot call the getters, so the font has to be passed in, and it must be the one
    // used for painting or the measurement will not match.
    int bluetoothDeviceListTableRowHeight() const override;

protected:
    // QFontMetrics::height() of the font.
    static int fontHeight(const QFont& font);
    // The advance of the whole text in the font.
    static int textWidth(const QFont& font, const QString& text);
    // The colour a "#RRGGBB" name (Latin-1) gives.
    static QColor namedColour(const char* name);
};
