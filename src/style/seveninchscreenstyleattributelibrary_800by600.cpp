/*
 * Supplies fixed pixel sizes for an 800 by 480 screen and derives both soft-key bar widths from
 * screenWidth().
 */
#include "style/seveninchscreenstyleattributelibrary_800by600.h"

int SevenInchScreenStyleAttributeLibrary_800by600::screenWidth() const
{
    return 800;
}

int SevenInchScreenStyleAttributeLibrary_800by600::screenHeight() const
{
    return 480;
}

int SevenInchScreenStyleAttributeLibrary_800by600::softKeyMenuWideWidth() const
{
    // Multiplied before dividing, as 4 / 5 alone is 0 in integers: 3200 / 5 = 640.
    return screenWidth() * 4 / 5;
}

int SevenInchScreenStyleAttributeLibrary_800by600::softKeyMenuWidthOnHomeScreen() const
{
    // 2400 / 7 is cut to 342, so the width is 352.
    return screenWidth() * 3 / 7 + 10;
}

QMargins SevenInchScreenStyleAttributeLibrary_800by600::softKeyMenuMargins() const
{
    return QMargins(0, 64, 5, 4);
}

int SevenInchScreenStyleAttributeLibrary_800by600::softKeyMenuInterKeySpace() const
{
    return 14;
}

int SevenInchScreenStyleAttributeLibrary_800by600::softKeyMenuIconTextSpace() const
{
    return 7;
}
