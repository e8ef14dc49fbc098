#pragma once

#include "style/seveninchscreenstyleattributelibrary.h"

// The sizes of the 1024x600 panel: the screen and the soft-key bar's geometry.
class SevenInchScreenStyleAttributeLibrary_1024by600 : public SevenInchScreenStyleAttributeLibrary
{
    Q_OBJECT

public:
    using SevenInchScreenStyleAttributeLibrary::SevenInchScreenStyleAttributeLibrary;

    int screenWidth() const override;
    int screenHeight() const override;
    int softKeyMenuWideWidth() const override;
    int softKeyMenuWidthOnHomeScreen() const override;
    QMargins softKeyMenuMargins() const override;
    int softKeyMenuInterKeySpace() const override;
    int softKeyMenuIconTextSpace() const override;
};
