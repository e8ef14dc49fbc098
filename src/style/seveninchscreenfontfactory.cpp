/*
 * Answers font roles of the seven-inch screens by forwarding them to more general roles, down to a
 * small set of base fonts such as defaultPageTitleFont() and defaultSetupScreenFieldFont(). A
 * change to a base font so reaches the roles that lead to it, while a change to a role here
 * affects itself and those that forward to it. The live-weight font is the exception, put together
 * on the spot. Fonts are returned by value and no state is kept, so the calls need no order; the
 * forwarding must just not run in a circle, which would recurse without end.
 */
#include "style/seveninchscreenfontfactory.h"

// The font comes in by value, so the bold weight lands on a copy; family and size stay those of
// the font passed in.
QFont SevenInchScreenFontFactory::withBoldWeight(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

// sessionStatPageNotesFieldFont() goes to the description font directly, so a change made here
// does not reach it.
QFont SevenInchScreenFontFactory::defaultNotesFont() const
{
    return defaultDescriptionFont();
}

// The page and setup titles below ask for defaultPageTitleFont() themselves and do not follow this
// role.
QFont SevenInchScreenFontFactory::defaultTitleFont() const
{
    return defaultPageTitleFont();
}

// addingFieldDialogLabelFont() and createNewSessionPageLabelFont() lead here too, so a change for
// the entry form shows in both.
QFont SevenInchScreenFontFactory::dataEntryFormFieldLabelFont() const
{
    return defaultWeighScreenLabelFont();
}

QFont SevenInchScreenFontFactory::dataEntryFormEditableFieldFont() const
{
    return dataEntryFormDefaultFieldFont();
}

// The same font as an editable field, so the font alone does not tell the two apart;
// draftingQuadrantStatItemBaseFont() follows this role.
QFont SevenInchScreenFontFactory::dataEntryFormCalculatedFieldFont() const
{
    return dataEntryFormDefaultFieldFont();
}

// animalFullHistoryPageTableFont() follows this role; the session, animal and device lists go
// straight to defaultDataTableFieldFont().
QFont SevenInchScreenFontFactory::dataTableFieldFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::dataTablePageTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::liveWeightLabelBaseFont() const
{
    // Where this family is not installed, the substitution made by ApplicationFonts::install()
    // shows DejaVu Sans Mono, while family() still answers with the name given here.
    QFont font(fontname::COURIER_10_PITCH, kLiveWeightPointSize);
    font.setWeight(QFont::Bold);
    return font;
}

QFont SevenInchScreenFontFactory::viewRecordsPageTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::animalFullHistoryPageVIDFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::animalFullHistoryPageEIDFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::animalFullHistoryPageTableFont() const
{
    return dataTableFieldFont();
}

QFont SevenInchScreenFontFactory::animalFullHistoryPageNoIdEnteredLabelFont() const
{
    return softKeyMenuExtraDesciptionFont();
}

QFont SevenInchScreenFontFactory::animalDetailsPageVIDFont() const
{
    return defaultPageTitleFont();
}

// The VID takes the page title font; this heading and the form's fields and labels share the table
// font.
QFont SevenInchScreenFontFactory::animalDetailsPageNonVIDHeadingFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::animalDetailsPageFormFieldFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::animalDetailsPageFormFieldLabelFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::sessionStatPageFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::sessionStatSessionSelectionFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::sessionStatPageLabelFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::sessionStatPageNotesFieldFont() const
{
    return defaultDescriptionFont();
}

QFont SevenInchScreenFontFactory::sessionListPageTableFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::animalListPageTableFont() const
{
    return defaultDataTableFieldFont();
}

// Headed by the entry form's heading font, not the page title font. The filter dialog makes the
// same pair of choices on its own, so the two match as long as both are changed together.
QFont SevenInchScreenFontFactory::findInTableColumnDialogTitleFont() const
{
    return dataEntryFormHeadingFont();
}

QFont SevenInchScreenFontFactory::findInTableColumnDialogFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::filterTableColumnDialogTitleFont() const
{
    return dataEntryFormHeadingFont();
}

QFont SevenInchScreenFontFactory::filterTableColumnDialogFont() const
{
    return defaultSetupScreenFieldFont();
}

// The quadrant draws on three bases: setup label for the title, description for the waiting text
// and entry-form field for the statistics.
QFont SevenInchScreenFontFactory::draftingQuadrantTitleFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::draftingQuadrantAutodraftingAWaitingFont() const
{
    return defaultDescriptionFont();
}

QFont SevenInchScreenFontFactory::draftingQuadrantStatItemBaseFont() const
{
    return dataEntryFormCalculatedFieldFont();
}

QFont SevenInchScreenFontFactory::dataTableSetupWidgetTitleFont() const
{
    return defaultPageTitleFont();
}

// favouriteNameFont() leads here, so the table's font also sets that of the favourite names.
QFont SevenInchScreenFontFactory::dataTableSetupWidgetTableFont() const
{
    return defaultSetupScreenFieldFont();
}

// The usual pattern of the setup pages: page title font, setup label font, setup field font. Each
// page still has roles of its own, so one page can be changed without touching the others.
QFont SevenInchScreenFontFactory::systemSetupPageTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::systemSetupPageLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::systemSetupPageFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::liveWeightSetupTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::liveWeightSetupLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::liveWeightSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::spanCalTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::spanCalFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

// Not made bold here, and neither is the span calibration message, while the load cell setup makes
// its number and message bold.
QFont SevenInchScreenFontFactory::spanCalNumberFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::spanCalMessageFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::spanCalLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::loadCellSetupTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::loadCellSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

// Starts from loadCellSetupFieldFont(), not from the base font, so the bold variants keep the
// family and size of this page's fields if those change. The number and message fonts are built
// the same way and come out equal.
QFont SevenInchScreenFontFactory::loadCellSetupBoldFieldFont() const
{
    return withBoldWeight(loadCellSetupFieldFont());
}

QFont SevenInchScreenFontFactory::loadCellSetupNumberFont() const
{
    return withBoldWeight(loadCellSetupFieldFont());
}

QFont SevenInchScreenFontFactory::loadCellSetupMessageFont() const
{
    return withBoldWeight(loadCellSetupFieldFont());
}

QFont SevenInchScreenFontFactory::loadCellSetupLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::factoryCalibrationTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::factoryCalibrationLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::factoryCalibrationFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::commsSetupTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::commsSetupLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::commsSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::aboutWidgetTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::aboutWidgetLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::aboutWidgetFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::draftingSetupTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::draftingSetupLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::draftingSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::draftingSetupNumberFont() const
{
    return withBoldWeight(draftingSetupFieldFont());
}

// An exception among the setup titles: it takes the soft-key menu's extra description font, the
// same as favouriteDescriptionFont(), so title and description share one look.
QFont SevenInchScreenFontFactory::favouriteSetupTitleFont() const
{
    return softKeyMenuExtraDesciptionFont();
}

QFont SevenInchScreenFontFactory::favouriteSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::favouriteNameFont() const
{
    return dataTableSetupWidgetTableFont();
}

QFont SevenInchScreenFontFactory::favouriteDescriptionFont() const
{
    return softKeyMenuExtraDesciptionFont();
}

QFont SevenInchScreenFontFactory::individualFieldSetupTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::individualFieldSetupLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::individualFieldSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::carcassWeightSetupTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::carcassWeightSetupLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::carcassWeightSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::predictionSetupTitleFont() const
{
    return defaultPageTitleFont();
}

QFont SevenInchScreenFontFactory::predictionSetupLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::predictionSetupFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::createNewSessionDialogTitleFont() const
{
    return defaultPageTitleFont();
}

// The dialog's labels use the setup label font, while createNewSessionPageLabelFont() uses the
// entry form's; a change to one does not show in the other.
QFont SevenInchScreenFontFactory::createNewSessionDialogLabelFont() const
{
    return defaultSetupScreenLabelFont();
}

QFont SevenInchScreenFontFactory::createNewSessionDialogFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::dialogButtonFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::addingFieldDialogLabelFont() const
{
    return dataEntryFormFieldLabelFont();
}

QFont SevenInchScreenFontFactory::addingFieldDialogFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::addingFieldDialogBoldFieldFont() const
{
    return withBoldWeight(addingFieldDialogFieldFont());
}

QFont SevenInchScreenFontFactory::menuFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::createNewSessionPageLabelFont() const
{
    return dataEntryFormFieldLabelFont();
}

QFont SevenInchScreenFontFactory::createNewSessionPageFieldFont() const
{
    return defaultSetupScreenFieldFont();
}

QFont SevenInchScreenFontFactory::infoDialogLabelFont() const
{
    return dataEntryFormHeadingFont();
}

QFont SevenInchScreenFontFactory::weighScreenShowHideSetupInstructionFont() const
{
    return softKeyMenuExtraDesciptionFont();
}

QFont SevenInchScreenFontFactory::dataFieldSetupInstructionFont() const
{
    return softKeyMenuExtraDesciptionFont();
}

QFont SevenInchScreenFontFactory::dataFieldShowHideSetupModelDescriptionFont() const
{
    return softKeyMenuExtraDesciptionFont();
}

// Follows the show/hide description role, which leads on to softKeyMenuExtraDesciptionFont(); a
// change to either shows in the tool tips.
QFont SevenInchScreenFontFactory::customToolTipFont() const
{
    return dataFieldShowHideSetupModelDescriptionFont();
}

// Curves and histograms share one font, set in customHistogramFont().
QFont SevenInchScreenFontFactory::customCurvePlotFont() const
{
    return customHistogramFont();
}

// The same font as the session and animal lists; wifiDevicesListPageTableFont() repeats the
// choice, so a different look for device lists has to be given in both.
QFont SevenInchScreenFontFactory::bluetoothDevicesListPageTableFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory::wifiDevicesListPageTableFont() const
{
    return defaultDataTableFieldFont();
}
