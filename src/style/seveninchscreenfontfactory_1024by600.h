#pragma once

#include "style/abstractfontfactory.h"

// The fonts of the 1024x600 panel.
class SevenInchScreenFontFactory_1024by600 : public AbstractFontFactory
{
    Q_OBJECT

public:
    using AbstractFontFactory::AbstractFontFactory;

    QFont dataTableHeaderFont() const override;
};
