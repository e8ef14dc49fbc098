/*
 * Gives the 1024x600 panel its fonts, one role per method. Most methods pass a face and a size
 * straight to getFont(); the others call another role and so change whenever that role does. The
 * methods hold no state and are const, so they can be called in any order. Several of the fonts
 * are measured by SevenInchScreenStyleAttributeLibrary, where a new size also moves heights and
 * widths.
 */
#include "style/seveninchscreenfontfactory_1024by600.h"

QFont SevenInchScreenFontFactory_1024by600::defaultWeighScreenLabelFont() const
{
    return getFont(fontname::LIGHT, 24);
}

QFont SevenInchScreenFontFactory_1024by600::defaultPageTitleFont() const
{
    return getFont(fontname::CONDENSED, 32);
}

QFont SevenInchScreenFontFactory_1024by600::defaultSetupScreenLabelFont() const
{
    return getFont(fontname::CONDENSED, 28);
}

// Takes the language from the caller, for a label that has to be shown in a language of its own.
// The face and the size, 28, repeat those of the overload without an argument, so change both
// together.
QFont SevenInchScreenFontFactory_1024by600::defaultSetupScreenLabelFont(const QString& language) const
{
    return getFontForLanguage(language, fontname::CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_1024by600::defaultSetupScreenFieldFont() const
{
    return getFont(fontname::CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_1024by600::defaultSetupScreenTitleFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_1024by600::defaultDataTableFieldFont() const
{
    return getFont(fontname::CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_1024by600::defaultDescriptionFont() const
{
    return getFont(fontname::LIGHT, 24);
}

// Follows the data table font, as do the label and header fonts below: raising that one size from
// 28 to 30 raises all four roles. The 800x480 panel sets these roles one by one.
QFont SevenInchScreenFontFactory_1024by600::defaultFieldFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory_1024by600::defaultLabelFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory_1024by600::defaultHeaderFont() const
{
    return defaultDataTableFieldFont();
}

QFont SevenInchScreenFontFactory_1024by600::dataEntryFormDefaultFieldFont() const
{
    return getFont(fontname::CONDENSED, 32);
}

QFont SevenInchScreenFontFactory_1024by600::dataEntryFormEidAndSessionDescriptionsFieldFont() const
{
    return getFont(fontname::CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_1024by600::dataEntryFormBigFieldFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 48);
}

QFont SevenInchScreenFontFactory_1024by600::dataEntryFormExtraLargeFieldFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 60);
}

QFont SevenInchScreenFontFactory_1024by600::dataEntryFormHeadingFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 28);
}

// Same size as the table's fields, 28, but in the bold face, so header text runs wider than field
// text of the same length.
QFont SevenInchScreenFontFactory_1024by600::dataTableHeaderFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_1024by600::liveWeightLabelLongMessageBaseFont() const
{
    return getFont(fontname::CONDENSED, 32);
}

QFont SevenInchScreenFontFactory_1024by600::liveWeightOtherLabelFont() const
{
    return getFont(fontname::LIGHT, 24);
}

QFont SevenInchScreenFontFactory_1024by600::liveWeightWeighingTypeLabelFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 48);
}

// topMessageBarHeight() is 1.5 times the height of this font, and the soft key width is worked out
// from what the bar leaves of the screen.
QFont SevenInchScreenFontFactory_1024by600::messageBarFont() const
{
    return getFont(fontname::CONDENSED, 32);
}

QFont SevenInchScreenFontFactory_1024by600::draftQuardrantStopFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 96);
}

QFont SevenInchScreenFontFactory_1024by600::draftQuardrantPenNumberFont() const
{
    return getFont(fontname::BOLD_CONDENSED, 180);
}

QFont SevenInchScreenFontFactory_1024by600::contextMenuFont() const
{
    return getFont(fontname::CONDENSED, 28);
}

QFont SevenInchScreenFontFactory_1024by600::contextMenuCategoryHeadingFont() const
{
    return getFont(fontname::LIGHT, 24);
}

QFont SevenInchScreenFontFactory_1024by600::softKeyMenuFont() const
{
    return getFont(fontname::CONDENSED, 30);
}

QFont SevenInchScreenFontFactory_1024by600::softKeyMenuExtraDesciptionFont() const
{
    return getFont(fontname::LIGHT, 24);
}

QFont SevenInchScreenFontFactory_1024by600::iconBarFont() const
{
    return getFont(fontname::LIGHT, 24);
}

// Shares the table font of the data table setup, so the two lists look alike; a panel that needs
// another size here must stop delegating.
QFont SevenInchScreenFontFactory_1024by600::dataFieldShowHideSetupModelUsualFont() const
{
    return dataTableSetupWidgetTableFont();
}

QFont SevenInchScreenFontFactory_1024by600::customHistogramFont() const
{
    return getFont(fontname::LIGHT, 20);
}

// Goes through the description role, which makes this LIGHT 24 at present.
QFont SevenInchScreenFontFactory_1024by600::bluetoothDevicesListPageTroubleTipFont() const
{
    return defaultDescriptionFont();
}

QFont SevenInchScreenFontFactory_1024by600::saveSessionsToUsbTableFont() const
{
    return dataTableSetupWidgetTableFont();
}
