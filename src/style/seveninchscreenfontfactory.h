/*
 * Sits between AbstractFontFactory and a panel's own factory and answers the font roles that the
 * panels can share. Each role is a const virtual that takes no argument and returns a QFont by
 * value, so a caller can alter its copy without touching the factory. A panel class such as
 * SevenInchScreenFontFactory_800by480 derives from this one, supplies the base fonts and can
 * override a shared role again. SevenInchScreenStyleAttributeLibrary measures several of these
 * fonts, so changing a role can also change row heights and column widths on the screen.
 */
#pragma once

#include "style/abstractfontfactory.h"

// What the fonts of the two 7-inch panels have in common: the roles that are
// another role's font (so that a panel's own size carries over) and the
// live-weight digits. The panels give their own base fonts.
class SevenInchScreenFontFactory : public AbstractFontFactory
{
    Q_OBJECT

public:
    using AbstractFontFactory::AbstractFontFactory;

    QFont defaultNotesFont() const override;
    QFont defaultTitleFont() const override;
    // Besides the form's labels this sets a width in the drafting quadrant:
    // draftingQuadrantStatItemMaxWidthOnLeftOfColon() measures its sample text in this font.
    QFont dataEntryFormFieldLabelFont() const override;
    QFont dataEntryFormEditableFieldFont() const override;
    QFont dataEntryFormCalculatedFieldFont() const override;
    // The height of this font is the whole row height in dataTableRowHeight(), with no padding
    // added, so a larger font makes taller rows and fewer of them fit.
    QFont dataTableFieldFont() const override;
    QFont dataTablePageTitleFont() const override;
    QFont liveWeightLabelBaseFont() const override;
    QFont viewRecordsPageTitleFont() const override;
    // animalFullHistoryIDHeadingHeight() is the height of this font, not of the EID font, so the
    // EID font has to fit within it.
    QFont animalFullHistoryPageVIDFont() const override;
    QFont animalFullHistoryPageEIDFont() const override;
    QFont animalFullHistoryPageTableFont() const override;
    QFont animalFullHistoryPageNoIdEnteredLabelFont() const override;
    QFont animalDetailsPageVIDFont() const override;
    QFont animalDetailsPageNonVIDHeadingFont() const override;
    QFont animalDetailsPageFormFieldFont() const override;
    QFont animalDetailsPageFormFieldLabelFont() const override;
    QFont sessionStatPageFont() const override;
    // Measured twice by the style library: its height gives the height of the session selection,
    // and the width of a sample text in it limits the session statistics label.
    QFont sessionStatSessionSelectionFont() const override;
    QFont sessionStatPageLabelFont() const override;
    QFont sessionStatPageNotesFieldFont() const override;
    QFont sessionListPageTableFont() const override;
    QFont animalListPageTableFont() const override;
    QFont findInTableColumnDialogTitleFont() const override;
    QFont findInTableColumnDialogFont() const override;
    QFont filterTableColumnDialogTitleFont() const override;
    QFont filterTableColumnDialogFont() const override;
    QFont draftingQuadrantTitleFont() const override;
    QFont draftingQuadrantAutodraftingAWaitingFont() const override;
    QFont draftingQuadrantStatItemBaseFont() const override;
    QFont dataTableSetupWidgetTitleFont() const override;
    // The 1024x600 fonts return this role for two others, dataFieldShowHideSetupModelUsualFont()
    // and saveSessionsToUsbTableFont(), so a change here reaches those as well. The 800x480 panel
    // gives both a font of its own.
    QFont dataTableSetupWidgetTableFont() const override;
    QFont systemSetupPageTitleFont() const override;
    QFont systemSetupPageLabelFont() const override;
    QFont systemSetupPageFieldFont() const override;
    QFont liveWeightSetupTitleFont() const override;
    QFont liveWeightSetupLabelFont() const override;
    QFont liveWeightSetupFieldFont() const override;
    QFont spanCalTitleFont() const override;
    QFont spanCalFieldFont() const override;
    QFont spanCalNumberFont() const override;
    QFont spanCalMessageFont() const override;
    QFont spanCalLabelFont() const override;
    QFont loadCellSetupTitleFont() const override;
    QFont loadCellSetupFieldFont() const override;
    // loadCellSetupFieldHeight() is measured from this bold font, so the regular field font should
    // not be taller than this one.
    QFont loadCellSetupBoldFieldFont() const override;
    QFont loadCellSetupNumberFont() const override;
    QFont loadCellSetupMessageFont() const override;
    QFont loadCellSetupLabelFont() const override;
    QFont factoryCalibrationTitleFont() const override;
    QFont factoryCalibrationLabelFont() const override;
    QFont factoryCalibrationFieldFont() const override;
    QFont commsSetupTitleFont() const override;
    QFont commsSetupLabelFont() const override;
    QFont commsSetupFieldFont() const override;
    QFont aboutWidgetTitleFont() const override;
    QFont aboutWidgetLabelFont() const override;
    QFont aboutWidgetFieldFont() const override;
    QFont draftingSetupTitleFont() const override;
    QFont draftingSetupLabelFont() const override;
    QFont draftingSetupFieldFont() const override;
    // Sets the field height of the drafting setup and the widths of both its limit label and its
    // limit edit, so those three grow together with this font.
    QFont draftingSetupNumberFont() const override;
    QFont favouriteSetupTitleFont() const override;
    QFont favouriteSetupFieldFont() const override;
    QFont favouriteNameFont() const override;
    QFont favouriteDescriptionFont() const override;
    QFont individualFieldSetupTitleFont() const override;
    QFont individualFieldSetupLabelFont() const override;
    QFont individualFieldSetupFieldFont() const override;
    QFont carcassWeightSetupTitleFont() const override;
    QFont carcassWeightSetupLabelFont() const override;
    QFont carcassWeightSetupFieldFont() const override;
    QFont predictionSetupTitleFont() const override;
    QFont predictionSetupLabelFont() const override;
    QFont predictionSetupFieldFont() const override;
    QFont createNewSessionDialogTitleFont() const override;
    QFont createNewSessionDialogLabelFont() const override;
    QFont createNewSessionDialogFieldFont() const override;
    QFont dialogButtonFont() const override;
    QFont addingFieldDialogLabelFont() const override;
    QFont addingFieldDialogFieldFont() const override;
    QFont addingFieldDialogBoldFieldFont() const override;
    QFont menuFont() const override;
    QFont createNewSessionPageLabelFont() const override;
    QFont createNewSessionPageFieldFont() const override;
    QFont infoDialogLabelFont() const override;
    QFont weighScreenShowHideSetupInstructionFont() const override;
    QFont dataFieldSetupInstructionFont() const override;
    QFont dataFieldShowHideSetupModelDescriptionFont() const override;
    QFont customToolTipFont() const override;
    QFont customCurvePlotFont() const override;
    QFont bluetoothDevicesListPageTableFont() const override;
    QFont wifiDevicesListPageTableFont() const override;

protected:
    // The live-weight digits are the same in every language and on both panels.
    static constexpr int kLiveWeightPointSize = 96;

    // The font with the bold weight (75), whatever face the language chose.
    static QFont withBoldWeight(QFont font);
};
