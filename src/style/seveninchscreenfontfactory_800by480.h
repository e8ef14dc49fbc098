/*
 * Declares the 800x480 panel's part of the font roles; a role not listed is answered by
 * SevenInchScreenFontFactory or by the class above it. A call through a base pointer reaches these
 * overrides because the roles are virtual, so code that asks for a font need not know the panel.
 */
#pragma once

#include "style/seveninchscreenfontfactory.h"

// The fonts of the 800x480 panel: its base fonts and the roles whose font
// differs from the other panel's by more than the size.
class SevenInchScreenFontFactory_800by480 : public SevenInchScreenFontFactory
{
    Q_OBJECT

public:
    using SevenInchScreenFontFactory::SevenInchScreenFontFactory;

    QFont defaultWeighScreenLabelFont() const override;
    QFont defaultPageTitleFont() const override;
    QFont defaultSetupScreenLabelFont() const override;
    // Both overloads are declared on purpose: a class that declares only one of them hides the
    // other from calls made through its own type.
    QFont defaultSetupScreenLabelFont(const QString& language) const override;
    QFont defaultSetupScreenFieldFont() const override;
    QFont defaultSetupScreenTitleFont() const override;
    QFont defaultDataTableFieldFont() const override;
    QFont defaultDescriptionFont() const override;
    QFont defaultFieldFont() const override;
    QFont defaultLabelFont() const override;
    QFont defaultHeaderFont() const override;
    QFont dataEntryFormDefaultFieldFont() const override;
    QFont dataEntryFormEidAndSessionDescriptionsFieldFont() const override;
    QFont dataEntryFormBigFieldFont() const override;
    QFont dataEntryFormExtraLargeFieldFont() const override;
    QFont dataEntryFormHeadingFont() const override;
    QFont dataTableHeaderFont() const override;
    QFont liveWeightLabelLongMessageBaseFont() const override;
    QFont liveWeightOtherLabelFont() const override;
    QFont liveWeightWeighingTypeLabelFont() const override;
    // Feeds topMessageBarHeight() and, through it, softKeyMenuNormalWidth(), so check the soft
    // keys too after changing it.
    QFont messageBarFont() const override;
    QFont draftQuardrantStopFont() const override;
    QFont draftQuardrantPenNumberFont() const override;
    QFont contextMenuFont() const override;
    QFont contextMenuCategoryHeadingFont() const override;
    QFont softKeyMenuFont() const override;
    QFont softKeyMenuExtraDesciptionFont() const override;
    QFont iconBarFont() const override;
    QFont dataFieldShowHideSetupModelUsualFont() const override;
    QFont customHistogramFont() const override;
    QFont bluetoothDevicesListPageTroubleTipFont() const override;
    QFont saveSessionsToUsbTableFont() const override;
};
