/*
 * Declares the interface through which widgets obtain fonts: one pure virtual getter for each
 * role, answered by a concrete factory for its screen size, and two static helpers that turn a
 * weight and a size into a font. The family rule sits in the statics because it depends on the
 * language and not on the screen. A getter returns its QFont by value, so a widget that stores one
 * holds a snapshot; after a change of language or factory it has to ask again. The class declares
 * no data members of its own.
 */
#pragma once

#include "style/fontname.h"

#include <QFont>
#include <QObject>
#include <QString>

// Every font of the user interface by its role, for one screen size. No
// widget builds a font from a family or size of its own: it asks the current
// factory (FontFactory::current()) when it needs one. The getters keep the
// order in which the roles were first listed; several names keep their
// historical spelling because other code calls them so.
class AbstractFontFactory : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Virtual through QObject, so deleting a concrete factory through a base pointer runs the
    // derived destructor first. The inherited constructors accept a parent object, and a factory
    // given one is deleted by that parent.
    ~AbstractFontFactory() override;

    // Pure virtual like the getters that follow: a subclass that leaves one out stays abstract and
    // cannot be instantiated, so a new role has to be added to the concrete factories in the same
    // change.
    virtual QFont defaultWeighScreenLabelFont() const = 0;
    virtual QFont defaultPageTitleFont() const = 0;
    // Overloaded with the next getter. A subclass that declares just one of the two hides the
    // other for calls made through the subclass type, so implement them together.
    virtual QFont defaultSetupScreenLabelFont() const = 0;
    // Takes the language as an argument, so a label can be set in the face of a language that is
    // not the current one, for example "ja" while the interface runs in "en". getFontForLanguage()
    // accepts the same kind of code.
    virtual QFont defaultSetupScreenLabelFont(const QString& language) const = 0;
    virtual QFont defaultSetupScreenFieldFont() const = 0;
    virtual QFont defaultSetupScreenTitleFont() const = 0;
    // Distinct from dataTableFieldFont() further down despite the similar name. Nothing in this
    // class keeps the two equal, so check which one a widget calls before changing a size.
    virtual QFont defaultDataTableFieldFont() const = 0;
    virtual QFont defaultDescriptionFont() const = 0;
    virtual QFont defaultFieldFont() const = 0;
    virtual QFont defaultNotesFont() const = 0;
    virtual QFont defaultLabelFont() const = 0;
    virtual QFont defaultTitleFont() const = 0;
    virtual QFont defaultHeaderFont() const = 0;
    virtual QFont dataEntryFormDefaultFieldFont() const = 0;
    virtual QFont dataEntryFormFieldLabelFont() const = 0;
    virtual QFont dataEntryFormEditableFieldFont() const = 0;
    virtual QFont dataEntryFormCalculatedFieldFont() const = 0;
    virtual QFont dataEntryFormEidAndSessionDescriptionsFieldFont() const = 0;
    // The big and extra-large fonts have counterparts in AbstractStyleAttributeLibrary, such as
    // dataEntryFormBigFieldHeight() and dataEntryFormExtraLargeFieldHeight(). Heights and fonts
    // are set in separate classes, so a larger font here may need a larger row and editor there.
    virtual QFont dataEntryFormBigFieldFont() const = 0;
    virtual QFont dataEntryFormExtraLargeFieldFont() const = 0;
    virtual QFont dataEntryFormHeadingFont() const = 0;
    virtual QFont dataTableFieldFont() const = 0;
    virtual QFont dataTableHeaderFont() const = 0;
    virtual QFont dataTablePageTitleFont() const = 0;
    virtual QFont liveWeightLabelBaseFont() const = 0;
    virtual QFont liveWeightLabelLongMessageBaseFont() const = 0;
    virtual QFont liveWeightOtherLabelFont() const = 0;
    virtual QFont liveWeightWeighingTypeLabelFont() const = 0;
    virtual QFont messageBarFont() const = 0;
    virtual QFont viewRecordsPageTitleFont() const = 0;
    virtual QFont animalFullHistoryPageVIDFont() const = 0;
    virtual QFont animalFullHistoryPageEIDFont() const = 0;
    virtual QFont animalFullHistoryPageTableFont() const = 0;
    virtual QFont animalFullHistoryPageNoIdEnteredLabelFont() const = 0;
    virtual QFont animalDetailsPageVIDFont() const = 0;
    virtual QFont animalDetailsPageNonVIDHeadingFont() const = 0;
    virtual QFont animalDetailsPageFormFieldFont() const = 0;
    virtual QFont animalDetailsPageFormFieldLabelFont() const = 0;
    virtual QFont sessionStatPageFont() const = 0;
    virtual QFont sessionStatSessionSelectionFont() const = 0;
    virtual QFont sessionStatPageLabelFont() const = 0;
    virtual QFont sessionStatPageNotesFieldFont() const = 0;
    // Table row heights live in AbstractStyleAttributeLibrary. Its animalListTableRowHeight()
    // serves several tables at once, so enlarging the font of one of them can affect a height that
    // the others share.
    virtual QFont sessionListPageTableFont() const = 0;
    virtual QFont animalListPageTableFont() const = 0;
    virtual QFont findInTableColumnDialogTitleFont() const = 0;
    virtual QFont findInTableColumnDialogFont() const = 0;
    virtual QFont filterTableColumnDialogTitleFont() const = 0;
    virtual QFont filterTableColumnDialogFont() const = 0;
    virtual QFont draftingQuadrantTitleFont() const = 0;
    virtual QFont draftingQuadrantAutodraftingAWaitingFont() const = 0;
    virtual QFont draftingQuadrantStatItemBaseFont() const = 0;
    // The spelling differs from the draftingQuadrant getters above and must be repeated exactly in
    // a subclass. Marking the implementation override lets the compiler reject a mismatch; without
    // it, a corrected spelling would declare a new function and leave this one pure.
    virtual QFont draftQuardrantStopFont() const = 0;
    virtual QFont draftQuardrantPenNumberFont() const = 0;
    virtual QFont contextMenuFont() const = 0;
    virtual QFont contextMenuCategoryHeadingFont() const = 0;
    virtual QFont softKeyMenuFont() const = 0;
    virtual QFont softKeyMenuExtraDesciptionFont() const = 0;
    virtual QFont iconBarFont() const = 0;
    virtual QFont dataTableSetupWidgetTitleFont() const = 0;
    virtual QFont dataTableSetupWidgetTableFont() const = 0;
    // Set-up pages have getters of their own beside the defaultSetupScreen ones, so a factory can
    // resize one page and leave the others as they are.
    virtual QFont systemSetupPageTitleFont() const = 0;
    virtual QFont systemSetupPageLabelFont() const = 0;
    virtual QFont systemSetupPageFieldFont() const = 0;
    virtual QFont liveWeightSetupTitleFont() const = 0;
    virtual QFont liveWeightSetupLabelFont() const = 0;
    virtual QFont liveWeightSetupFieldFont() const = 0;
    virtual QFont spanCalTitleFont() const = 0;
    virtual QFont spanCalFieldFont() const = 0;
    virtual QFont spanCalNumberFont() const = 0;
    virtual QFont spanCalMessageFont() const = 0;
    virtual QFont spanCalLabelFont() const = 0;
    virtual QFont loadCellSetupTitleFont() const = 0;
    virtual QFont loadCellSetupFieldFont() const = 0;
    virtual QFont loadCellSetupBoldFieldFont() const = 0;
    virtual QFont loadCellSetupNumberFont() const = 0;
    virtual QFont loadCellSetupMessageFont() const = 0;
    virtual QFont loadCellSetupLabelFont() const = 0;
    virtual QFont factoryCalibrationTitleFont() const = 0;
    virtual QFont factoryCalibrationLabelFont() const = 0;
    virtual QFont factoryCalibrationFieldFont() const = 0;
    virtual QFont commsSetupTitleFont() const = 0;
    virtual QFont commsSetupLabelFont() const = 0;
    virtual QFont commsSetupFieldFont() const = 0;
    virtual QFont aboutWidgetTitleFont() const = 0;
    virtual QFont aboutWidgetLabelFont() const = 0;
    virtual QFont aboutWidgetFieldFont() const = 0;
    virtual QFont draftingSetupTitleFont() const = 0;
    virtual QFont draftingSetupLabelFont() const = 0;
    virtual QFont draftingSetupFieldFont() const = 0;
    virtual QFont draftingSetupNumberFont() const = 0;
    virtual QFont favouriteSetupTitleFont() const = 0;
    virtual QFont favouriteSetupFieldFont() const = 0;
    virtual QFont favouriteNameFont() const = 0;
    virtual QFont favouriteDescriptionFont() const = 0;
    virtual QFont individualFieldSetupTitleFont() const = 0;
    virtual QFont individualFieldSetupLabelFont() const = 0;
    virtual QFont individualFieldSetupFieldFont() const = 0;
    virtual QFont carcassWeightSetupTitleFont() const = 0;
    virtual QFont carcassWeightSetupLabelFont() const = 0;
    virtual QFont carcassWeightSetupFieldFont() const = 0;
    virtual QFont predictionSetupTitleFont() const = 0;
    virtual QFont predictionSetupLabelFont() const = 0;
    virtual QFont predictionSetupFieldFont() const = 0;
    virtual QFont createNewSessionDialogTitleFont() const = 0;
    virtual QFont createNewSessionDialogLabelFont() const = 0;
    virtual QFont createNewSessionDialogFieldFont() const = 0;
    virtual QFont dialogButtonFont() const = 0;
    virtual QFont addingFieldDialogLabelFont() const = 0;
    virtual QFont addingFieldDialogFieldFont() const = 0;
    virtual QFont addingFieldDialogBoldFieldFont() const = 0;
    virtual QFont menuFont() const = 0;
    virtual QFont createNewSessionPageLabelFont() const = 0;
    virtual QFont createNewSessionPageFieldFont() const = 0;
    virtual QFont infoDialogLabelFont() const = 0;
    virtual QFont weighScreenShowHideSetupInstructionFont() const = 0;
    virtual QFont dataFieldSetupInstructionFont() const = 0;
    virtual QFont dataFieldShowHideSetupModelDescriptionFont() const = 0;
    virtual QFont dataFieldShowHideSetupModelUsualFont() const = 0;
    virtual QFont customToolTipFont() const = 0;
    virtual QFont customHistogramFont() const = 0;
    virtual QFont customCurvePlotFont() const = 0;
    virtual QFont bluetoothDevicesListPageTableFont() const = 0;
    virtual QFont bluetoothDevicesListPageTroubleTipFont() const = 0;
    virtual QFont wifiDevicesListPageTableFont() const = 0;
    // The last role a subclass can override. The helpers below are static, so a subclass cannot
    // replace the family rule for callers of this class. With them, CONDENSED at 20 gives
    // ROBOTO_CONDENSED at 20 for "en" and NOTO_CHINESE_CONDENSED at 17 for "zh".
    virtual QFont saveSessionsToUsbTableFont() const = 0;

    // The face of the weight in the interface language: Noto Sans JP for
    // "ja" and Noto Sans SC for "zh", three points smaller, Roboto at the
    // given size for every other code. The language is read on every call;
    // without the application object (the corrupt-database notice) it is "en".
    static QFont getFont(fontname::FontWeight weight, int pointSize);
    // The same rule for a given language code instead of the current one.
    static QFont getFontForLanguage(const QString& language, fontname::FontWeight weight, int pointSize);
};
