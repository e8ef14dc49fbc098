/*
 * Fixes the 1024 by 600 panel's screen size and soft key geometry, with menu widths taken as
 * fractions of screenWidth().
 */
#include "style/seveninchscreenstyleattributelibrary_1024by600.h"

int SevenInchScreenStyleAttributeLibrary_1024by600::screenWidth() const
{
    return 1024;
}

int SevenInchScreenStyleAttributeLibrary_1024by600::screenHeight() const
{
    return 600;
}

int SevenInchScreenStyleAttributeLibrary_1024by600::softKeyMenuWideWidth() const
{
    // Multiplying first matters, as 3 / 4 alone is 0 in int: 3072 / 4 = 768.
    return screenWidth() * 3 / 4;
}

int SevenInchScreenStyleAttributeLibrary_1024by600::softKeyMenuWidthOnHomeScreen() const
{
    // Truncates: 3072 / 7 gives 438.
    return screenWidth() * 3 / 7;
}

QMargins SevenInchScreenStyleAttributeLibrary_1024by600::softKeyMenuMargins() const
{
    // Order is left, top, right, bottom, so 80 is the top.
    return QMargins(0, 80, 5, 4);
}

int SevenInchScreenStyleAttributeLibrary_1024by600::softKeyMenuInterKeySpace() const
{
    return 20;
}

int SevenInchScreenStyleAttributeLibrary_1024by600::softKeyMenuIconTextSpace() const
{
    return 10;
}
