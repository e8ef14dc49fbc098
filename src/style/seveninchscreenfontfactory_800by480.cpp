/*
 * Gives the 800x480 panel its fonts, each method naming a face and a size for getFont() directly.
 * No role here calls another, so a size has to be changed in each role that should follow it. Many
 * sizes are close to the larger panel's times the ratio of the widths, for example 32 x 800 / 1024
 * = 25 for the page title. Others, such as the default fields of the data entry form, keep the
 * larger panel's number.
 */
#include "style/seveninchscreenfontfactory_800by480.h"

QFont SevenInchScreenFontFactory_800by480::defaultWeighScreenLabelFont() const
{
    return getFont(fontname::LIGHT, 19);
}

QFont SevenInchScreenFontFactory_800by480::defaultPageTitleFont() const
{
    return getFont(fontname::CONDENSED, 25);
}

QFont SevenInchScreenFontFactory_800by480::defaultSetupScreenLabelFont() const
{
    return getFont(fontname::CONDENSED, 22);
}

// Must keep the face and size of the overload above, CONDENSED 22, or a label would change size
// when its language is given explicitly.
QFont SevenInchScreenFontFactory_800by480::defaultSetupScreenLabelFont(const QString& language) const
{
    return getFontForLanguage(language, fontname::CONDENSED, 22);
}

QFont SevenInchScreenFontFactory_800by480::defaultSetupScreenFieldFont() const
{
    return getFont(fontname::CONDENSED, 22);
}

QFont SevenInchScreenFontFactory_800by480::defaultSetupScreenTitleFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 22);
}

QFont SevenInchScreenFontFactory_800by480::defaultDataTableFieldFont() const
{
    return getFont(fontname::CONDENSED, 22);
}

QFont SevenInchScreenFontFactory_800by480::defaultDescriptionFont() const
{
    return getFont(fontname::LIGHT, 18);
}

QFont SevenInchScreenFontFactory_800by480::defaultFieldFont() const
{
    return getFont(fontname::CONDENSED, 22);
}

QFont SevenInchScreenFontFactory_800by480::defaultLabelFont() const
{
    return getFont(fontname::CONDENSED, 22);
}

// Two smaller than the field and label fonts (20 against 22), whereas on the 1024x600 panel all
// three are the same font.
QFont SevenInchScreenFontFactory_800by480::defaultHeaderFont() const
{
    return getFont(fontname::CONDENSED, 20);
}

// Not scaled down: 32 as on the larger panel. The form's editor height and the dialog button
// height are measured from this font, so they take a larger share of this smaller screen.
QFont SevenInchScreenFontFactory_800by480::dataEntryFormDefaultFieldFont() const
{
    return getFont(fontname::CONDENSED, 32);
}

QFont SevenInchScreenFontFactory_800by480::dataEntryFormEidAndSessionDescriptionsFieldFont() const
{
    return getFont(fontname::CONDENSED, 28);
}

// Scaled by about 0.9, less than the page fonts: 48 becomes 43 here, and 60 becomes 54 for the
// extra large field.
QFont SevenInchScreenFontFactory_800by480::dataEntryFormBigFieldFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 43);
}

QFont SevenInchScreenFontFactory_800by480::dataEntryFormExtraLargeFieldFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 54);
}

QFont SevenInchScreenFontFactory_800by480::dataEntryFormHeadingFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_800by480::dataTableHeaderFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 22);
}

QFont SevenInchScreenFontFactory_800by480::liveWeightLabelLongMessageBaseFont() const
{
    return getFont(fontname::CONDENSED, 32);
}

QFont SevenInchScreenFontFactory_800by480::liveWeightOtherLabelFont() const
{
    return getFont(fontname::LIGHT, 24);
}

QFont SevenInchScreenFontFactory_800by480::liveWeightWeighingTypeLabelFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 48);
}

// Differs from the larger panel in face as well as size: BOLD_CONDENSED 28 instead of CONDENSED
// 32. The height of the message bar follows from it.
QFont SevenInchScreenFontFactory_800by480::messageBarFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_800by480::draftQuardrantStopFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 90);
}

QFont SevenInchScreenFontFactory_800by480::draftQuardrantPenNumberFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 170);
}

QFont SevenInchScreenFontFactory_800by480::contextMenuFont() const
{
    return getFont(fontname::CONDENSED, 25);
}

QFont SevenInchScreenFontFactory_800by480::contextMenuCategoryHeadingFont() const
{
    return getFont(fontname::LIGHT, 21);
}

QFont SevenInchScreenFontFactory_800by480::softKeyMenuFont() const
{
    return getFont(fontname::CONDENSED, 24);
}

QFont SevenInchScreenFontFactory_800by480::softKeyMenuExtraDesciptionFont() const
{
    return getFont(fontname::LIGHT, 19);
}

QFont SevenInchScreenFontFactory_800by480::iconBarFont() const
{
    return getFont(fontname::LIGHT, 19);
}

// Set on its own at 26, so it does not follow dataTableSetupWidgetTableFont() as it does on the
// larger panel. saveSessionsToUsbTableFont() has the same number and is equally independent.
QFont SevenInchScreenFontFactory_800by480::dataFieldShowHideSetupModelUsualFont() const
{
    return getFont(fontname::CONDENSED, 26);
}

QFont SevenInchScreenFontFactory_800by480::customHistogramFont() const
{
    return getFont(fontname::LIGHT, 16);
}

QFont SevenInchScreenFontFactory_800by480::bluetoothDevicesListPageTroubleTipFont() const
{
    return getFont(fontname::LIGHT, 16);
}

QFont SevenInchScreenFontFactory_800by480::saveSessionsToUsbTableFont() const
{
    return getFont(fontname::CONDENSED, 26);
}
