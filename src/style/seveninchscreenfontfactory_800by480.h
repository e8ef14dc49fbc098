#pragma once

#include "style/abstractfontfactory.h"

// The fonts of the 800x480 panel.
class SevenInchScreenFontFactory_800by480 : public AbstractFontFactory
{
    Q_OBJECT

public:
    using AbstractFontFactory::AbstractFontFactory;

    QFont dataTableHeaderFont() const override;
};
