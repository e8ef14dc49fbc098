#pragma once

#include "topbar/itopbarmessage.h"

#include <QBrush>
#include <QColor>
#include <QMargins>
#include <QObject>
#include <QString>

// Every size, spacing, colour and style sheet of the user interface for one
// screen size, so that widgets hold no literals of their own. Values that
// follow from a font are measured anew on every call in the current font
// factory's font, so they follow the interface language. Several names keep
// their historical spelling because other code calls them so.
class AbstractStyleAttributeLibrary : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractStyleAttributeLibrary() override;

    // Screen width in pixels
    virtual int screenWidth() const = 0;
    // Screen height in pixels
    virtual int screenHeight() const = 0;
    // Height of the top bar (message bar) of MainWindow
    virtual int topMessageBarHeight() const = 0;
    // Thickness of the separation lines of MainWindow
    virtual int mainScreenSeparationLineThickness() const = 0;
    // Margin around those lines
    virtual int mainScreenSeparationLineMargin() const = 0;
    // Offset of a separation line when it is placed
    virtual int mainScreenSeparationLineOffset() const = 0;
    // Style sheet of the separation lines
    virtual QString mainScreenSeparationLineColorStyleSheet() const = 0;
    // Style sheet of MainWindow
    virtual QString mainScreenStyleSheet() const = 0;
    // Maximum width of a field label on the data-entry form (DataEntryFormWidget)
    virtual int dataEntryFormFieldLabelMaxWidth() const = 0;
    // Maximum width of the label of an ID field on the data-entry form
    virtual int dataEntryFormIdFieldLabelMaxWidth() const = 0;
    // Height of a normal-size form row (FieldHeightInfo)
    virtual int dataEntryFormFieldHeight() const = 0;
    // Height of a big form row
    virtual int dataEntryFormBigFieldHeight() const = 0;
    // Height of an extra-large form row
    virtual int dataEntryFormExtraLargeFieldHeight() const = 0;
    // Height of a normal-size editor on the form
    virtual int dataEntryFormEditorWidgetHeight() const = 0;
    // Height of a big editor
    virtual int dataEntryFormBigEditorWidgetHeight() const = 0;
    // Height of an extra-large editor
    virtual int dataEntryFormExtraLargeEditorWidgetHeight() const = 0;
    // Maximum width of a form editor
    virtual int dataEntryFormEditorWidgetMaxWidth() const = 0;
    // Top and bottom margin of each form row
    virtual int dataEntryFormItemTopAndBottomMargins() const = 0;
    // Spacing between a field label and its editor
    virtual int dataEntryFormSpacingBetweenLabelAndEditor() const = 0;
    // Left text margin inside form editors (also the line editors built for fields elsewhere)
    virtual int dataEntryFormEditorTextLeftMargin() const = 0;
    // Right text margin inside form editors
    virtual int dataEntryFormEditorTextRightMargin() const = 0;
    // Background and border colour of a read-only editor on the form
    virtual QColor dataEntryFormNonEditableEditorWidgetBgColourAndBorderColour() const = 0;
    // Thickness of the line above a form heading
    virtual int dataEntryFormHeadingTopSeparationLineThickness() const = 0;
    // Height given to that line
    virtual int dataEntryFormHeadingTopSeparationLineHeight() const = 0;
    // Top margin of a heading that opens the form
    virtual int dataEntryFormHeadingTopMarginIfAtTheTopOfForm() const = 0;
    // Thickness of a separation line between form sections (DataEntryFormSeparationLine)
    virtual int dataEntryFormSeparationLineThickness() const = 0;
    // Height given to that line
    virtual int dataEntryFormSeparationLineHeight() const = 0;
    // Colour of the form separation lines
    virtual QColor dataEntryFormSeparationLineColour() const = 0;
    // Height of a form heading label
    virtual int dataEntryFormHeadingLabelHeight() const = 0;
    // Height of a whole form heading
    virtual int dataEntryFormHeadingHeight() const = 0;
    // Spacing between label and editor in a form row
    virtual int dataEntryFormFieldSpacingBetweenLabelAndEditor() const = 0;
    // Whether SubWindow draws its own CustomBorder; MainWindow uses it for its horizontal margin and separation-
    // line height
    virtual bool subWindowHasCustomBorder() const = 0;
    // Grey page background of setup screens
    virtual QString subWindowGrayBackgroundStyleSheet() const = 0;
    // White page background
    virtual QString subWindowWhiteBackgroundStyleSheet() const = 0;
    // Style sheet of a sub-window
    virtual QString subWindowStyleSheet() const = 0;
    // Width of the vertical edges of a custom border
    virtual int customBorderVerticalBorderWidth() const = 0;
    // Height of the horizontal edges of a custom border
    virtual int customBorderHorizontalBorderHeight() const = 0;
    // Sub-window margin when no custom border is drawn
    virtual int subWindowNoCustomBorderMargin() const = 0;
    // Width of a dialog button of SubWindow
    virtual int subWindowDialogButtonWidth() const = 0;
    // Height of that button
    virtual int subWindowDialogButtonHeight() const = 0;
    // Height of the button row
    virtual int subWindowDialogButtonWidgetHeight() const = 0;
    // First of the two alternating row backgrounds of tables (CustomTableViewDelegate)
    virtual QColor customTableViewAlternatingRowFirstColour() const = 0;
    // Second alternating row background
    virtual QColor customTableViewAlternatingRowSecondColour() const = 0;
    // Margin around an icon in a table cell
    virtual int customTableViewIconMargin() const = 0;
    // Background of table header sections (CustomHeaderView)
    virtual QColor customTableHeaderViewBackgroundColour() const = 0;
    // Width margin added when a column or field is sized to its text
    virtual int customTableColumnWidthMargin() const = 0;
    // Border colour of CustomComboBox and CustomLineEdit without focus
    virtual QColor customComboBoxAndCustomLineEditBorderColourWhenNoFocus() const = 0;
    // The same colour as text, for style sheets
    virtual const char* customComboBoxAndCustomLineEditBorderColourStrWhenNoFocus() const = 0;
    // Most entries a combo-box list shows at once
    virtual int customComboBoxMaxVisibleItems() const = 0;
    // Top margin of the data table
    virtual int dataTableTopMargin() const = 0;
    // Height of the data-table page title
    virtual int dataTablePageTitleHeight() const = 0;
    // Spacing between title label and name
    virtual int dataTablePageTitleSpacingBetweenLabelAndName() const = 0;
    // Height of a data-table row
    virtual int dataTableRowHeight() const = 0;
    // Text margin in data-table cells
    virtual int dataTableTextMargin() const = 0;
    // Width added to the widest entry of the session selection combo box of the full-screen data table
    virtual int dataTableSessionSelectionAddedWidth() const = 0;
    // Border margin of the live-weight panel (LiveWeightWidget)
    virtual int liveWeightPageBorderMargins() const = 0;
    // Width of the decimal-point cell as a fraction of a digit cell (LiveWeightNumberPanel)
    virtual double liveWeightDecimalPointLabelWidthToDigitLabelWidthRatio() const = 0;
    // Height-to-width ratio limit of a live-weight digit
    virtual double liveWeightDigitHeightToWidthRatioConstraint() const = 0;
    // Dark grey of the top bar; the status icon bar paints with it
    virtual QString getcolorDarkGray5() const = 0;
    // Normal top-bar style sheet
    virtual QString messageBarBgColourStyleSheet() const = 0;
    // Top bar showing a red message; also the shutting-down warning
    virtual QString messageBarBgColourStyleSheetForRedMessage() const = 0;
    // Top bar showing a yellow message
    virtual QString messageBarBgColourStyleSheetForYellowMessage() const = 0;
    // Top bar showing a green message; also the live-weight panel once a weight is recorded
    virtual QString messageBarBgColourStyleSheetForGreenMessage() const = 0;
    // The background and the text colour of those four style sheets, for the
    // widgets that paint them and change between them without a new style
    // sheet (the top bar, the live-weight panel): the brush fills a widget's
    // whole rectangle as the style sheet's background does.
    virtual QBrush messageBarBackgroundBrush(MessageCategory::Category category) const = 0;
    virtual QColor messageBarTextColour(MessageCategory::Category category) const = 0;
    // Background of a message with hyperlinks
    virtual QColor messageWithHyperLinksWidgetBgColour() const = 0;
    // Hyperlink text without focus
    virtual QColor hyperLinkTextColourWhenNoFocus() const = 0;
    // Hyperlink text with focus
    virtual QColor hyperLinkTextColourWhenFocus() const = 0;
    // Height of the view-records page title
    virtual int viewRecordsPageTitleHeight() const = 0;
    // Text margin of the ID fields of the animal full-history page
    virtual int animalFullHistoryIDTextMargin() const = 0;
    // Height of its ID heading
    virtual int animalFullHistoryIDHeadingHeight() const = 0;
    // Background of its read-only line editors
    virtual QColor animalFullHistoryNonEditableLineEditBgColour() const = 0;
    // Row height of its table
    virtual int animalFullHistoryTableRowHeight() const = 0;
    // Spacing of the box layouts made by WidgetHelper
    virtual int defaultLayoutSpacing() const = 0;
    // Vertical spacing of the full-history page
    virtual int animalFullHistoryVerticalSpacing() const = 0;
    // Left and right margin of its heading
    virtual int animalFullHistoryHeadingWidgetLeftRightMargin() const = 0;
    // Spacing inside its heading
    virtual int animalFullHistoryHeadingWidgetHLayoutSpacing() const = 0;
    // Margin of its label shown when no ID has been entered
    virtual int animalFullHistoryNoIdEnteredLabelMargin() const = 0;
    // Text margin of the ID fields of the animal details page
    virtual int animalDetailsIDTextMargin() const = 0;
    // Background of its read-only editors
    virtual QColor animalDetailsNonEditableLineEditBgColour() const = 0;
    // Text margin of its form editors
    virtual int animalDetailsFormFieldTextMargin() const = 0;
    // Maximum width of its field labels
    virtual int animalDetailsFormFieldLabelMaxWidth() const = 0;
    // Height of its editors
    virtual int animalDetailsFormEditorWidgetHeight() const = 0;
    // Top and bottom margin of its rows
    virtual int animalDetailsFormItemTopAndBottomMargins() const = 0;
    // Spacing between label and editor
    virtual int animalDetailsFormFieldSpacingBetweenLabelAndEditor() const = 0;
    // Height given to a separation line
    virtual int animalDetailsSeparationLineHeight() const = 0;
    // Thickness of its separation lines
    virtual int animalDetailsSeparationLineThickness() const = 0;
    // Right margin of its scroll area
    virtual int animalDetailsScrollAreaRightMargin() const = 0;
    // Text margin of editors made by WidgetHelper, the session summary and the move-animals form
    virtual int defaultTextMargin() const = 0;
    // Maximum label width of the session summary form
    virtual int sessionStatLabelMaxWidth() const = 0;
    // Left text margin of session statistics
    virtual int sessionStatTextLeftMargin() const = 0;
    // Height of the session selection
    virtual int sessionStatSessionSelectionHeight() const = 0;
    // Its top and bottom margin
    virtual int sessionStatSessionSelectionTopAndBottomMargins() const = 0;
    // Height of a session summary editor
    virtual int sessionStatFieldEditorWidgetHeight() const = 0;
    // Top and bottom margin of its rows (also the move-animals form)
    virtual int sessionStatFieldFormItemTopAndBottomMargins() const = 0;
    // Spacing between label and editor (also the move-animals form)
    virtual int sessionStatSpacingBetweenLabelAndEditor() const = 0;
    // Background of the icon of a summary row
    virtual QColor sessionStatFieldFormItemIconBgColour() const = 0;
    // Width added to the widest entry of a session selection combo box (SessionSelectorWidget)
    virtual int sessionStatSessionSelectionAddedWidth() const = 0;
    // Row height of the session list
    virtual int sessionListTableRowHeight() const = 0;
    // Row height of the animal list, data tables, full history and fix-tag tables
    virtual int animalListTableRowHeight() const = 0;
    // Maximum label width of the move-animals form (MoveAnimalWidget)
    virtual int moveAnimalsFormFieldLabelMaxWidth() const = 0;
    // Title height of the drafting panel (DraftingWidget)
    virtual int draftingQuadrantTitleHeight() const = 0;
    // Height of its automatic-drafting text
    virtual int draftingQuadrantAutoDraftingStrHeight() const = 0;
    // Height of one statistics row
    virtual int draftingQuadrantStatItemHeight() const = 0;
    // Its top and bottom margin
    virtual int draftingQuadrantStatItemTopAndBottomMargins() const = 0;
    // Spacing inside a statistics row
    virtual int draftingQuadrantStatItemSpacing() const = 0;
    // Border colour of a statistics row
    virtual QColor draftingQuadrantStatItemBorderColour() const = 0;
    // Width of the text left of the colon
    virtual int draftingQuadrantStatItemMaxWidthOnLeftOfColon() const = 0;
    // List of CustomSingleColumnContextMenu
    virtual QString customSingleColumnContextMenuListViewStyleSheet() const = 0;
    // Width added to the list when fitted to its contents
    virtual int customSingleColumnContextMenuListViewWidthMargin() const = 0;
    // Height added to the list
    virtual int customSingleColumnContextMenuListViewHeightMargin() const = 0;
    // Heading of the context menu
    virtual QString customSingleColumnContextMenuHeadingStyleSheet() const = 0;
    // Width added to the heading
    virtual int customSingleColumnContextMenuHeadingWidthMargin() const = 0;
    // Background of an option-category line
    virtual QColor customSingleColumnContextMenuOptionCategoryBgColour() const = 0;
    // Text of an option-category line
    virtual QColor customSingleColumnContextMenuOptionCategoryTextColour() const = 0;
    // Grey background of many setup and summary widgets
    virtual QString greyBackgroundStyleSheet() const = 0;
    // Heading of the full-screen data table
    virtual QString dataTableFullScreenWidgetHeadingStyleSheet() const = 0;
    // Vertical spacing of the full-screen table pages (data table, full history, session statistics, banana
    // report)
    virtual int dataTableFullScreenVerticalSpacing() const = 0;
    // Number of soft keys in the bar
    virtual int softKeyMenuNumItems() const = 0;
    // Width of the soft-key bar in its normal (narrow) form
    virtual int softKeyMenuNormalWidth() const = 0;
    // Width of the wide soft-key bar (MainWindow)
    virtual int softKeyMenuWideWidth() const = 0;
    // Width of the soft-key bar on the home screen (HomeWidget)
    virtual int softKeyMenuWidthOnHomeScreen() const = 0;
    // Soft key in its normal state (SoftKeyWidget)
    virtual QString softKeyDefaultColour() const = 0;
    // Disabled soft key
    virtual QString softKeyDisabledColour() const = 0;
    // Highlighted (pressed) soft key
    virtual QString softKeyHighlightColour() const = 0;
    // Soft key in its secondary highlight
    virtual QString softKeySecondaryHighlightColour() const = 0;
    // Soft key highlighted without background
    virtual QString softKeyNoBackgroundHighlightColour() const = 0;
    // Soft-key text colour
    virtual QColor softKeyTextColour() const = 0;
    // Margins of the soft-key bar (left, top, right, bottom) (SoftKeyMenuWidget)
    virtual QMargins softKeyMenuMargins() const = 0;
    // Space between two soft keys
    virtual int softKeyMenuInterKeySpace() const = 0;
    // Space between a soft key's icon and its text
    virtual int softKeyMenuIconTextSpace() const = 0;
    // Read-only widget
    virtual QString nonEditableWidgetColour() const = 0;
    // Editor in editing mode (CustomLineEdit, CustomDateEdit, CustomTextEdit)
    virtual QString defaultEditableWidgetStyleSheet() const = 0;
    // Disabled editor
    virtual QString defaultNonEditableWidgetStyleSheet() const = 0;
    // Selected (focused) editor
    virtual QString defaultSelectedWidgetStyleSheet() const = 0;
    // Editor without focus
    virtual QString defaultNotSelectedWidgetStyleSheet() const = 0;
    // Warning text (log-on and service log-on pages)
    virtual QString defaultWarningWidgetStyleSheet() const = 0;
    // The general grey
    virtual const char* generalGreyBackgroundColour() const = 0;
    // The darker grey
    virtual const char* generalDarkerGreyColour() const = 0;
    // Indent of the new-data-field wizard
    virtual int newDataFieldWizardDialogIndentWidth() const = 0;
    // Background of its hyperlinks without focus
    virtual QColor newDataFieldWizardDialogHyperLinkBgColourWhenNoFocus() const = 0;
    // Its table
    virtual QString newDataFieldWizardDialogStyleSheet() const = 0;
    // Text margin of drafting-limit editors
    virtual int draftingSetupLineEditTextMargin() const = 0;
    // Height of drafting setup editors and direction combo boxes
    virtual int draftingSetupFieldHeight() const = 0;
    // Width of a drafting-limit editor
    virtual int draftingLimitLineEditWidth() const = 0;
    // Width of a drafting-limit label
    virtual int draftingLimitLabelWidth() const = 0;
    // Width of a set-up button column for a given text; takes a QString
    virtual int dataTableSetupWidgetSetupButtonColumnWidth(const QString& text) const = 0;
    // Height of a set-up button
    virtual int dataTableSetupWidgetSetupButtonHeight() const = 0;
    // Row height of the set-up table
    virtual int dataTableSetupWidgetTableRowHeight() const = 0;
    // Width of the field-label column of the show/hide and treatment set-up tables
    virtual int dataTableSetupWidgetFieldDisplayLabelColumnWidth() const = 0;
    // Maximum frame width of system setup pages
    virtual int systemSetupMaximumFrameWidth() const = 0;
    // Height of the editors of the weighing, recording and drafting wizard setup pages
    virtual int liveWeightSetupFieldHeight() const = 0;
    // Maximum frame width of span calibration
    virtual int spanCalSetupMaxFrameWidth() const = 0;
    // Height of span calibration fields (SpanCalWidget; also the LCD test buttons)
    virtual int spanCalSetupFieldHeight() const = 0;
    // Height of its spacer label
    virtual int spanCalSetupDummyLabelHeight() const = 0;
    // Margin added to its button width
    virtual int spanCalSetupButtonMargin() const = 0;
    // Maximum width of its combo boxes and editors
    virtual int spanCalSetupComboBoxAndLineEditMaxWidth() const = 0;
    // Height of load-cell setup fields (LoadCellSetupWidget)
    virtual int loadCellSetupFieldHeight() const = 0;
    // Maximum width of its combo boxes and editors
    virtual int loadCellSetupComboBoxAndLineEditMaxWidth() const = 0;
    // Vertical spacing of its form
    virtual int loadCellSetupFormLayoutVerticalSpacing() const = 0;
    // Margin of its buttons
    virtual int loadCellSetupButtonMargin() const = 0;
    // Height of factory calibration fields (FactoryCalibrationWidget; also the logging page)
    virtual int factoryCalibrationFieldHeight() const = 0;
    // Margin added to its button width
    virtual int factoryCalibrationButtonMargin() const = 0;
    // Vertical spacing of its form
    virtual int factoryCalibrationFormLayoutVerticalSpacing() const = 0;
    // Height of the editors of the field setup, new field, treatment and banana report configuration pages
    virtual int individualFieldSetupFieldHeight() const = 0;
    // Width margin of the list-of-values table header
    virtual int individualFieldSetupLOVTableHeaderWidthMargin() const = 0;
    // Left text margin of the field-label editor
    virtual int individualFieldSetupFieldTextLeftMargin() const = 0;
    // Width of the carcass weight setup editor
    virtual int carcassWeightSetupLineEditWidth() const = 0;
    // Width of the prediction setup editor
    virtual int predictionSetupLineEditWidth() const = 0;
    // Width of pop-up dialogs (InfoPopup, ErrorPopup, custom dialogs)
    virtual int dialogWidth() const = 0;
    // Height of pop-up dialogs
    virtual int dialogHeight() const = 0;
    // Margin of the images of SymbolKeyboardDialog
    virtual int symbolImageMargin() const = 0;
    // Menu width
    virtual int menuWidth() const = 0;
    // Menu height
    virtual int menuHeight() const = 0;
    // Left space of the status icon bar (IconBarWidget)
    virtual int iconBarLeftSpace() const = 0;
    // Right space of the top bar
    virtual int messageBarRightSpace() const = 0;
    // Left space of the top bar text and of messages with hyperlinks
    virtual int messageBarLeftSpace() const = 0;
    // Field height of the create-new-session page
    virtual int createNewSessionPageFieldHeight() const = 0;
    // Height of its note field
    virtual int createNewSessionPageNoteFieldHeight() const = 0;
    // Information pop-up
    virtual QString infoPopupDialogStyleSheet() const = 0;
    // Second information pop-up (no match found, session created)
    virtual QString infoPopup2DialogStyleSheet() const = 0;
    // Warning pop-up
    virtual QString warningPopupDialogStyleSheet() const = 0;
    // Vertical offset of the full-screen base pages (animal details, summary, full history, data table)
    virtual int basePageVerticalOffset() const = 0;
    // Minimum slider length of CustomScrollBar
    virtual int customScrollBarSliderMinLength() const = 0;
    // Width of the name column of the favourites list
    virtual int favouritesNameColumnWidth() const = 0;
    // Row height of the Bluetooth device list
    virtual int bluetoothDeviceListTableRowHeight() const = 0;
};
